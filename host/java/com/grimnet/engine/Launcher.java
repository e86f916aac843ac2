package com.grimnet.engine;

import com.grimnet.game.DesktopSettings;
import com.grimnet.game.GNActivity;

import java.io.BufferedOutputStream;
import java.io.FileDescriptor;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.List;
import java.util.Locale;
import java.util.function.Supplier;

/**
 * Loads the game library, starts it with a desktop activity and plays a script of frames headless:
 * touches, background and foreground at given frames, printing each change of the running scene, then prints
 * the scene and leaves a picture of it (PICTURES/end.png; "FRAME picture NAME" leaves PICTURES/NAME.png once that
 * frame is drawn), and writes the summary of the saved progress beside them (PICTURES/summary.txt).
 *
 * Usage: Launcher [--lib PATH] [--script FILE] [--frames N] [--realtime] [--size WxH] [--dpi D] [--assets DIR]
 * [--services FILE] [--pictures DIR] [--clock real|fixed] [--log-progress]. Script lines: see Script. The script's last frame (or --frames) ends the run.
 * The sizes of images the checkout does not ship come from the list beside the script (ImageSizes).
 * A bad option, setting, library or script line ends the launcher before anything starts, with one line naming it
 * and status 2.
 */
public final class Launcher {
    private static final int USAGE_STATUS = 2;
    // The desktop drivers' library, beside the game library.
    static final String DRIVERS_LIBRARY = "libgame_host.so";
    // The fixed clock's instant: 2026-01-01 00:00:00 UTC on the wall clock, an hour after the device booted
    // (unless the elapsedRealTime setting says otherwise). Each frame moves both on by 1/60 s.
    static final long FIXED_WALL_START_SECONDS = 1_767_225_600L;
    static final long FIXED_ELAPSED_START_MILLIS = 3_600_000L;
    // The largest texture a desktop's GPU takes unless the maxTextureSize setting says otherwise.
    static final String DEFAULT_MAX_TEXTURE_SIZE = "4096";

    public static void main(String[] args) throws Exception {
        writeWholeLines();
        LaunchOptions options;
        List<Script.Step> steps;
        List<ImageSizes.Size> imageSizes;
        try {
            options = LaunchOptions.parse(args);
            checkSettings();
            steps = options.script == null ? new ArrayList<>() : Script.read(options.script);
            imageSizes = ImageSizes.besideScript(options.script);
        } catch (UsageError e) {
            refuse(e.getMessage());
            return;
        }
        int frames = options.frames;
        if (frames < 0) frames = steps.isEmpty() ? 120 : steps.get(steps.size() - 1).frame;

        try {
            EngineGlue.load(options.lib.toAbsolutePath().toString());
        } catch (UnsatisfiedLinkError e) {
            refuse("--lib " + options.lib + ": not the game library (" + e.getMessage() + ")");
            return;
        }
        Path drivers = options.lib.toAbsolutePath().resolveSibling(DRIVERS_LIBRARY);
        try {
            HostNatives.load(drivers.toString());
        } catch (UnsatisfiedLinkError e) {
            refuse("--lib " + options.lib + ": no desktop drivers beside it (" + e.getMessage() + ")");
            return;
        }
        try {
            HostNatives.nativeOutlineTouchAreas();
            if (options.fixedClock) HostNatives.nativeFixedClockTick(FIXED_WALL_START_SECONDS);
            EngineGlue.nativeStart();
            for (ImageSizes.Size size : imageSizes) EngineGlue.nativeDescribeImage(size.name, size.width, size.height);
        } catch (UnsatisfiedLinkError e) {
            refuse("--lib " + options.lib + ": not the game library (" + e.getMessage() + ")");
            return;
        }
        if (options.services != null
                && !EngineGlue.nativeLoadServices(options.services.toAbsolutePath().toString())) {
            refuse("--services " + options.services + ": not a property list of service addresses");
            return;
        }
        GNActivity activity = new GNActivity();
        activity.setSetting("echo", "true");
        // An empty setting stands for the real elapsed time: here, the stated start.
        String elapsedSetting = activity.setting("elapsedRealTime", "");
        long elapsedStart = elapsedSetting.isEmpty() ? FIXED_ELAPSED_START_MILLIS : Long.parseLong(elapsedSetting);
        if (options.fixedClock) activity.fixClock(elapsedStart);
        // Time away before the launch (frame 0): the app starts that much later, both clocks moved on alike.
        int index = 0;
        for (; index < steps.size() && steps.get(index).frame == 0; index++) {
            System.out.println("I/Launcher: frame 0: " + steps.get(index).text);
            HostNatives.nativeMoveWallClock(steps.get(index).seconds);
            activity.moveElapsedRealTime(steps.get(index).seconds * 1000L);
        }
        activity.onCreate();
        String dataDir = System.getProperty("game.dataDir", "data");
        Path pictures = options.pictures != null ? options.pictures : Paths.get(dataDir, "pictures");
        String files = Paths.get(dataDir, "files").toAbsolutePath().toString();
        EngineGlue.nativeSetFolders(options.assets.toAbsolutePath().toString(), files);
        // What a device's engine asks its platform at launch.
        int maxTextureSize = Integer.parseInt(activity.setting("maxTextureSize", DEFAULT_MAX_TEXTURE_SIZE));
        if (!EngineGlue.nativeLaunch(options.width, options.height, options.dpi, maxTextureSize,
                platformAnswer(activity::getVersionName), platformAnswer(activity::getDefaultLocale))) {
            System.err.println("launch failed");
            System.exit(1);
        }

        final float dt = 1f / 60f;
        final long started = System.nanoTime();
        long next = started;
        boolean quit = false;
        String scene = "";
        List<String> pictureNames = new ArrayList<>();
        int played = 0;
        boolean takesSceneRequests = false;
        boolean waitReported = false;
        for (int frame = 1; frame <= frames && !quit; frame++) {
            played = frame;
            while (index < steps.size() && steps.get(index).frame <= frame) {
                Script.Step step = steps.get(index);
                // A scene or hunt asked for before the game takes requests waits for it, and the lines after it
                // wait behind it, so that the script's order holds.
                if (step.asksForScene() && !takesSceneRequests
                        && !(takesSceneRequests = HostNatives.nativeTakesSceneRequests())) {
                    if (!waitReported) {
                        System.out.println("I/Launcher: frame " + frame + ": " + step.text
                                + " waits until the game takes scene requests");
                        waitReported = true;
                    }
                    break;
                }
                quit |= apply(step, frame, activity, pictureNames);
                index++;
            }
            if (options.fixedClock) {
                // Whole milliseconds, so that the wall clock and the elapsed real time move on alike.
                long millis = frame * 1000L / 60L;
                HostNatives.nativeFixedClockTick(FIXED_WALL_START_SECONDS + millis / 1000.0);
                activity.fixClock(elapsedStart + millis);
                activity.deliverAnswers();
            }
            EngineGlue.nativeFrame(dt);
            if (activity.quitAsked() && !quit) {
                System.out.println("I/Launcher: frame " + frame + ": the game quit");
                quit = true;
            }
            String running = EngineGlue.nativeRunningSceneName();
            if (!running.equals(scene)) {
                System.out.println("I/Launcher: frame " + frame + ": scene " + running);
                scene = running;
            }
            // The saved progress has answered once the preloader has gone; its frame's saves are written by now.
            if (options.logProgress && !running.isEmpty() && !running.equals("PreloaderScene")) {
                for (String change : HostNatives.nativeProgressChanges().split("\n")) {
                    if (!change.isEmpty()) System.out.println("I/Launcher: frame " + frame + ": " + change);
                }
            }
            for (String name : pictureNames) writePicture(pictures, name);
            pictureNames.clear();
            if (options.realtime) {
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
        writeSummary(pictures);
        // A real time would make two runs on the fixed clock differ.
        if (!options.fixedClock) printFrameRate(played, System.nanoTime() - started);
        System.out.flush();
        System.exit(0);
    }

    // A platform call that fails answers nothing: the engine keeps its default.
    private static String platformAnswer(Supplier<String> call) {
        try {
            String answer = call.get();
            return answer == null ? "" : answer;
        } catch (RuntimeException e) {
            System.err.println("W/Launcher: the platform did not answer: " + e.getMessage());
            return "";
        }
    }

    private static void refuse(String message) {
        System.err.println("launcher: " + message);
        System.exit(USAGE_STATUS);
    }

    // The activity's settings given as system properties "game.NAME".
    private static void checkSettings() throws UsageError {
        for (String key : System.getProperties().stringPropertyNames()) {
            if (!key.startsWith("game.")) continue;
            String value = System.getProperty(key);
            String problem = DesktopSettings.problem(key.substring(5), value);
            if (problem != null) throw new UsageError("-D" + key + "=" + value + ": " + problem);
        }
    }

    // Each line reaches the file in one write, flushed at its end, so that it interleaves whole and in order
    // with the library's lines on the same file and survives a kill.
    private static void writeWholeLines() {
        System.setOut(lineStream(FileDescriptor.out));
        System.setErr(lineStream(FileDescriptor.err));
    }

    private static PrintStream lineStream(FileDescriptor fd) {
        return new PrintStream(new BufferedOutputStream(new FileOutputStream(fd), 1 << 16), true,
                StandardCharsets.UTF_8);
    }

    private static boolean apply(Script.Step step, int frame, GNActivity activity, List<String> pictureNames) {
        System.out.println("I/Launcher: frame " + frame + ": " + step.text);
        switch (step.command) {
            case DOWN: HostNatives.nativeScriptTouch(EngineGlue.TOUCH_DOWN, step.id, step.x, step.y); break;
            case MOVE: HostNatives.nativeScriptTouch(EngineGlue.TOUCH_MOVE, step.id, step.x, step.y); break;
            case UP: HostNatives.nativeScriptTouch(EngineGlue.TOUCH_UP, step.id, step.x, step.y); break;
            case TAP:
                HostNatives.nativeScriptTouch(EngineGlue.TOUCH_DOWN, 0, step.x, step.y);
                HostNatives.nativeScriptTouch(EngineGlue.TOUCH_UP, 0, step.x, step.y);
                break;
            case BACK: EngineGlue.nativeKeyBack(); break;
            case BACKGROUND: EngineGlue.nativeEnterBackground(); break;
            case FOREGROUND: EngineGlue.nativeEnterForeground(); break;
            case AWAY:
                // Both clocks move on together, as they do on a device left alone; the trusted time follows.
                EngineGlue.nativeEnterBackground();
                HostNatives.nativeMoveWallClock(step.seconds);
                activity.moveElapsedRealTime(step.seconds * 1000L);
                EngineGlue.nativeEnterForeground();
                break;
            case SET: activity.setSetting(step.name, step.value); break;
            case SCENE: HostNatives.nativeChangeScene(step.scene); break;
            case HUNT: HostNatives.nativeStartHunt(step.level, 0); break;
            case HUNT_ZOMBIES: HostNatives.nativeStartHunt(step.level, step.zombies); break;
            case SHOOT_ZOMBIE: HostNatives.nativeShootZombie(step.frames); break;
            case BAIT: HostNatives.nativeThrowBait(); break;
            case JUMP: HostNatives.nativeJump(); break;
            case WALK_TO_HOOK: HostNatives.nativeWalkToHook(step.frames); break;
            case WALK_TO: HostNatives.nativeWalkTo(step.levelX, step.frames); break;
            case WALK_TO_HOLE: HostNatives.nativeWalkToHole(step.levelX, step.frames); break;
            case PICTURE: pictureNames.add(step.name); break;
            case PRESS: HostNatives.nativePress(step.name); break;
            case PROGRESS: HostNatives.nativeApplyProgressPreset(step.name); break;
            case QUIT: return true;
        }
        return false;
    }

    // The saved progress in short, beside the pictures, and on the log.
    private static void writeSummary(Path folder) {
        String summary = HostNatives.nativeProgressSummary();
        Path path = folder.resolve("summary.txt").toAbsolutePath();
        try {
            Files.createDirectories(folder);
            Files.write(path, summary.getBytes(StandardCharsets.UTF_8));
            System.out.println("I/Launcher: summary " + path);
        } catch (IOException e) {
            System.err.println("W/Launcher: no summary written to " + path + ": " + e.getMessage());
        }
        for (String line : summary.split("\n")) System.out.println("I/Launcher:   " + line);
    }

    private static void printFrameRate(int frames, long nanos) {
        double seconds = nanos / 1e9;
        System.out.println(String.format(Locale.ROOT, "I/Launcher: %d frames in %.2f s (%.0f frames per second)",
                frames, seconds, seconds > 0 ? frames / seconds : 0.0));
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
}
