package com.grimnet.engine;

import com.grimnet.game.GNActivity;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.List;
import java.util.regex.Pattern;

/**
 * Loads the game library, starts it with a desktop activity and plays a script of frames headless:
 * touches, background and foreground at given frames, printing each change of the running scene, then prints
 * the scene and leaves a picture of it.
 *
 * Usage: Launcher [--lib PATH] [--script FILE] [--frames N] [--realtime] [--size WxH] [--dpi D] [--pictures DIR]
 * Script lines: "FRAME down|move|up ID X Y", "FRAME tap X Y", "FRAME background", "FRAME foreground",
 * "FRAME scene ID" (the game's scene ID, through its loader), "FRAME picture NAME" (DIR/NAME.png once that
 * frame is drawn), "FRAME quit"; '#' starts a comment. The script's last frame (or --frames) ends the run, with a
 * last picture, DIR/end.png. DIR defaults to DATADIR/pictures.
 */
public final class Launcher {
    private static final class Step {
        int frame;
        String[] words;
    }

    // A picture name stays a plain file name in the pictures folder.
    private static final Pattern PICTURE_NAME = Pattern.compile("[A-Za-z0-9_-]+");

    public static void main(String[] args) throws Exception {
        String lib = "build/libgame.so";
        String script = null;
        int frames = -1;
        boolean realtime = false;
        int width = 1280;
        int height = 720;
        float dpi = 320;
        String assets = "assets";
        String services = null;
        String dataDir = System.getProperty("game.dataDir", "data");
        Path pictures = Paths.get(dataDir, "pictures");
        for (int i = 0; i < args.length; i++) {
            switch (args[i]) {
                case "--lib": lib = args[++i]; break;
                case "--script": script = args[++i]; break;
                case "--frames": frames = Integer.parseInt(args[++i]); break;
                case "--realtime": realtime = true; break;
                case "--size": {
                    String[] wh = args[++i].split("x");
                    width = Integer.parseInt(wh[0]);
                    height = Integer.parseInt(wh[1]);
                    break;
                }
                case "--dpi": dpi = Float.parseFloat(args[++i]); break;
                case "--assets": assets = args[++i]; break;
                case "--services": services = args[++i]; break;
                case "--pictures": pictures = Paths.get(args[++i]); break;
                default:
                    System.err.println("unknown option " + args[i]);
                    System.exit(2);
            }
        }
        List<Step> steps = script == null ? new ArrayList<>() : readScript(script);
        if (frames < 0) frames = steps.isEmpty() ? 120 : steps.get(steps.size() - 1).frame;

        EngineGlue.load(Paths.get(lib).toAbsolutePath().toString());
        EngineGlue.nativeStart();
        GNActivity activity = new GNActivity();
        activity.setSetting("echo", "true");
        activity.onCreate();
        String files = Paths.get(dataDir, "files").toAbsolutePath().toString();
        EngineGlue.nativeSetFolders(Paths.get(assets).toAbsolutePath().toString(), files);
        if (services != null && !EngineGlue.nativeLoadServices(Paths.get(services).toAbsolutePath().toString())) {
            System.err.println("services file unusable: " + services);
        }
        if (!EngineGlue.nativeLaunch(width, height, dpi)) {
            System.err.println("launch failed");
            System.exit(1);
        }

        final float dt = 1f / 60f;
        long next = System.nanoTime();
        int index = 0;
        boolean quit = false;
        String scene = "";
        List<String> pictureNames = new ArrayList<>();
        for (int frame = 1; frame <= frames && !quit; frame++) {
            while (index < steps.size() && steps.get(index).frame <= frame) {
                quit |= apply(steps.get(index++), activity, pictureNames);
            }
            EngineGlue.nativeFrame(dt);
            String running = EngineGlue.nativeRunningSceneName();
            if (!running.equals(scene)) {
                System.out.println("I/Launcher: frame " + frame + ": scene " + running);
                scene = running;
            }
            for (String name : pictureNames) writePicture(pictures, name);
            pictureNames.clear();
            if (realtime) {
                next += 16_666_667L;
                long wait = next - System.nanoTime();
                if (wait > 0) Thread.sleep(wait / 1_000_000L, (int) (wait % 1_000_000L));
            }
        }
        activity.flushAnswers();
        EngineGlue.nativeFrame(dt);
        System.out.println("---- scene ----");
        System.out.println(EngineGlue.nativeSceneDump());
        writePicture(pictures, "end");
        System.out.flush();
        System.exit(0);
    }

    private static List<Step> readScript(String path) throws IOException {
        List<Step> steps = new ArrayList<>();
        for (String raw : Files.readAllLines(Paths.get(path), StandardCharsets.UTF_8)) {
            String line = raw.replaceAll("#.*", "").trim();
            if (line.isEmpty()) continue;
            String[] words = line.split("\\s+");
            Step step = new Step();
            step.frame = Integer.parseInt(words[0]);
            step.words = words;
            steps.add(step);
        }
        steps.sort((a, b) -> Integer.compare(a.frame, b.frame));
        return steps;
    }

    private static boolean apply(Step step, GNActivity activity, List<String> pictureNames) {
        String[] w = step.words;
        System.out.println("I/Launcher: frame " + step.frame + ": " + String.join(" ", w).substring(w[0].length()).trim());
        switch (w[1]) {
            case "down": touch(EngineGlue.TOUCH_DOWN, w); break;
            case "move": touch(EngineGlue.TOUCH_MOVE, w); break;
            case "up": touch(EngineGlue.TOUCH_UP, w); break;
            case "tap": {
                float x = Float.parseFloat(w[2]);
                float y = Float.parseFloat(w[3]);
                EngineGlue.nativeTouch(EngineGlue.TOUCH_DOWN, 0, x, y);
                EngineGlue.nativeTouch(EngineGlue.TOUCH_UP, 0, x, y);
                break;
            }
            case "background": EngineGlue.nativeEnterBackground(); break;
            case "foreground": EngineGlue.nativeEnterForeground(); break;
            case "set": activity.setSetting(w[2], w[3]); break;
            case "scene": EngineGlue.nativeChangeScene(Integer.parseInt(w[2])); break;
            case "picture": {
                String name = w.length > 2 ? w[2] : "frame-" + step.frame;
                if (PICTURE_NAME.matcher(name).matches()) {
                    pictureNames.add(name);
                } else {
                    System.err.println("W/Launcher: picture name " + name + " refused: letters, digits, '_' and '-' only");
                }
                break;
            }
            case "quit": return true;
            default: System.err.println("W/Launcher: unknown script command " + w[1]);
        }
        return false;
    }

    private static void writePicture(Path folder, String name) {
        Path path = folder.resolve(name + ".png").toAbsolutePath();
        try {
            Files.createDirectories(folder);
        } catch (IOException e) {
            System.err.println("W/Launcher: cannot make the pictures folder " + folder + ": " + e.getMessage());
            return;
        }
        if (EngineGlue.nativeWritePicture(path.toString())) {
            System.out.println("I/Launcher: picture " + path);
        } else {
            System.err.println("W/Launcher: no picture written to " + path);
        }
    }

    private static void touch(int phase, String[] w) {
        EngineGlue.nativeTouch(phase, Integer.parseInt(w[2]), Float.parseFloat(w[3]), Float.parseFloat(w[4]));
    }
}
