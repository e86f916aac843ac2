package com.grimnet.engine;

import com.grimnet.game.DesktopSettings;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.regex.Pattern;

/**
 * A session script: one step a line, "FRAME COMMAND ARGUMENTS", '#' starting a comment. Every line is checked
 * when the script is read, so a session never stops halfway on a bad one.
 */
public final class Script {
    /** The commands and the arguments each takes, in the order given. */
    public enum Command {
        DOWN("down", "ID X Y"),
        MOVE("move", "ID X Y"),
        UP("up", "ID X Y"),
        TAP("tap", "X Y"),
        BACK("back", ""),
        BACKGROUND("background", ""),
        FOREGROUND("foreground", ""),
        AWAY("away", "SECONDS"),
        SET("set", "NAME VALUE"),
        SCENE("scene", "SCENE"),
        HUNT("hunt", "LEVEL"),
        HUNT_ZOMBIES("hunt-zombies", "LEVEL ZOMBIES"),
        SHOOT_ZOMBIE("shoot-zombie", "FRAMES"),
        BAIT("bait", ""),
        JUMP("jump", ""),
        WALK_TO_HOOK("walk-to-hook", "FRAMES"),
        WALK_TO("walk-to", "LEVELX FRAMES"),
        WALK_TO_HOLE("walk-to-hole", "DISTANCE FRAMES"),
        PICTURE("picture", "PICTURE"),
        PRESS("press", "BUTTON"),
        PROGRESS("progress", "PRESET"),
        QUIT("quit", "");

        final String word;
        final String[] arguments;

        Command(String word, String arguments) {
            this.word = word;
            this.arguments = arguments.isEmpty() ? new String[0] : arguments.split(" ");
        }

        static Command named(String word) {
            for (Command c : values()) {
                if (c.word.equals(word)) return c;
            }
            return null;
        }

        String usage() {
            return arguments.length == 0 ? word + " takes no arguments" : word + " takes " + String.join(" ", arguments);
        }
    }

    /** One checked line. */
    public static final class Step {
        public int frame;
        public Command command;
        /** The line after its frame number, as the session prints it. */
        public String text;
        public int id;
        public float x;
        public float y;
        /** set: the setting; picture: the picture's name; press: the button's frame or label text; progress: the
         * preset's. */
        public String name;
        public String value;
        /** scene: the game's scene id. */
        public int scene;
        /** hunt: the level number; hunt-zombies: its zombie count too (0: the record's own). */
        public int level;
        public int zombies;
        /** walk-to-hook: the longest walk; shoot-zombie: the longest wait for a zombie to shoot at. */
        public int frames;
        /** walk-to: where the walk ends, x in level pixels; walk-to-hole: how far short of the hole. */
        public int levelX;
        /** away: how long the app stays in the background. */
        public long seconds;

        /** Whether the line asks the game for a scene: scene, hunt or hunt-zombies. */
        boolean asksForScene() {
            return command == Command.SCENE || command == Command.HUNT || command == Command.HUNT_ZOMBIES;
        }
    }

    // The game's scene ids a script may ask for: main menu 1 to settings 5.
    static final int FIRST_SCENE = 1;
    static final int LAST_SCENE = 5;
    // The game's playable levels.
    static final int FIRST_LEVEL = 2;
    static final int LAST_LEVEL = 213;
    // A picture name stays a plain file name in the pictures folder.
    private static final Pattern PICTURE_NAME = Pattern.compile("[A-Za-z0-9_-]+");

    private Script() {}

    /** The steps in frame order (lines of one frame in file order). */
    public static List<Step> read(Path file) throws UsageError {
        List<String> lines;
        try {
            lines = Files.readAllLines(file, StandardCharsets.UTF_8);
        } catch (IOException e) {
            throw new UsageError("--script " + file + ": cannot be read (" + e.getMessage() + ")");
        }
        List<Step> steps = new ArrayList<>();
        for (int n = 0; n < lines.size(); n++) {
            String line = lines.get(n).replaceAll("#.*", "").trim();
            if (line.isEmpty()) continue;
            try {
                steps.add(parse(line.split("\\s+")));
            } catch (UsageError e) {
                throw new UsageError("script " + file + " line " + (n + 1) + " \"" + line + "\": " + e.getMessage());
            }
        }
        steps.sort((a, b) -> Integer.compare(a.frame, b.frame));
        return steps;
    }

    private static Step parse(String[] words) throws UsageError {
        Step step = new Step();
        step.frame = frame(words[0]);
        if (words.length < 2) throw new UsageError("a command must follow the frame");
        step.command = Command.named(words[1]);
        if (step.command == null) throw new UsageError("unknown command " + words[1]);
        String[] arguments = step.command.arguments;
        // A button's name is the rest of the line: a label's text may hold spaces.
        if (step.command == Command.PRESS && words.length > 3) {
            words = new String[] {words[0], words[1], String.join(" ", Arrays.copyOfRange(words, 2, words.length))};
        }
        if (words.length - 2 != arguments.length) throw new UsageError(step.command.usage());
        for (int i = 0; i < arguments.length; i++) {
            String word = words[i + 2];
            switch (arguments[i]) {
                case "ID": step.id = touchId(word); break;
                case "X": step.x = coordinate("X", word); break;
                case "Y": step.y = coordinate("Y", word); break;
                case "NAME": step.name = word; break;
                case "VALUE": step.value = word; break;
                case "SCENE": step.scene = scene(word); break;
                case "LEVEL": step.level = level(word); break;
                case "ZOMBIES": step.zombies = zombies(word); break;
                case "LEVELX": step.levelX = levelX(word); break;
                case "DISTANCE": step.levelX = wholeNumber(word, 0, MAX_LEVEL_X,
                        "the distance is a whole number of level pixels from 0 to " + MAX_LEVEL_X); break;
                case "FRAMES": step.frames = wholeNumber(word, 1, MAX_WALK_FRAMES,
                        "the wait or walk lasts a whole number of frames from 1 to " + MAX_WALK_FRAMES); break;
                case "PICTURE": step.name = pictureName(word); break;
                case "BUTTON": step.name = buttonName(word); break;
                case "PRESET": step.name = progressPreset(word); break;
                case "SECONDS": step.seconds = seconds(word); break;
                default: break;
            }
        }
        if (step.frame == 0 && step.command != Command.AWAY)
            throw new UsageError("only away stands at frame 0, before the launch");
        if (step.command == Command.SET) {
            String problem = DesktopSettings.problem(step.name, step.value);
            if (problem != null) throw new UsageError(problem);
        }
        step.text = String.join(" ", words).substring(words[0].length()).trim();
        return step;
    }

    // Frame 0 is before the launch: a time away there makes this launch a later one.
    private static int frame(String word) throws UsageError {
        return wholeNumber(word, 0, Integer.MAX_VALUE, "a line starts with its frame, a whole number from 0");
    }

    private static int scene(String word) throws UsageError {
        return wholeNumber(word, FIRST_SCENE, LAST_SCENE,
                "the scene is a whole number from " + FIRST_SCENE + " to " + LAST_SCENE);
    }

    // A place in a hunt's level: far beyond the widest level either way.
    static final int MAX_LEVEL_X = 100000;

    private static int levelX(String word) throws UsageError {
        return wholeNumber(word, -MAX_LEVEL_X, MAX_LEVEL_X,
                "the place is a whole number of level pixels from " + -MAX_LEVEL_X + " to " + MAX_LEVEL_X);
    }

    private static int level(String word) throws UsageError {
        return wholeNumber(word, FIRST_LEVEL, LAST_LEVEL,
                "the level is a whole number from " + FIRST_LEVEL + " to " + LAST_LEVEL);
    }

    // A hunt's zombie count, as the world map's droids find them.
    static final int MAX_ZOMBIES = 30;
    // A minute of walking or waiting at most.
    static final int MAX_WALK_FRAMES = 3600;

    private static int zombies(String word) throws UsageError {
        return wholeNumber(word, 1, MAX_ZOMBIES, "the zombie count is a whole number from 1 to " + MAX_ZOMBIES);
    }

    // Up to a year: far beyond any timer of the game, and safe to add to any clock in milliseconds.
    static final long MAX_AWAY_SECONDS = 366L * 24 * 3600;

    private static long seconds(String word) throws UsageError {
        return wholeNumber(word, 0, (int) MAX_AWAY_SECONDS, "the time away is a whole number of seconds from 0 to "
                + MAX_AWAY_SECONDS);
    }

    private static int touchId(String word) throws UsageError {
        return wholeNumber(word, 0, Integer.MAX_VALUE, "the touch ID is a whole number from 0");
    }

    private static int wholeNumber(String word, int min, int max, String problem) throws UsageError {
        try {
            int n = Integer.parseInt(word);
            if (n >= min && n <= max) return n;
        } catch (NumberFormatException e) {
            // reported below
        }
        throw new UsageError(problem);
    }

    // A button is named by its frame or its label's text: printable words, short enough for one log line.
    private static final Pattern BUTTON_NAME = Pattern.compile("[\\x21-\\x7e]([\\x20-\\x7e]{0,198}[\\x21-\\x7e])?");

    private static String buttonName(String word) throws UsageError {
        if (BUTTON_NAME.matcher(word).matches()) return word;
        throw new UsageError("a button's name is a frame or a label's text of up to 200 printable characters");
    }

    // The main menu's progress presets that the shipped configuration runs (platform/LauncherProgressPresets.cpp).
    static final List<String> PROGRESS_PRESETS = List.of("debug", "city-end", "lagoon-end", "qa");

    private static String progressPreset(String word) throws UsageError {
        if (PROGRESS_PRESETS.contains(word)) return word;
        throw new UsageError("the progress preset is one of " + String.join(", ", PROGRESS_PRESETS));
    }

    private static String pictureName(String word) throws UsageError {
        if (PICTURE_NAME.matcher(word).matches()) return word;
        throw new UsageError("a picture's name has letters, digits, '_' and '-' only");
    }

    // Frame pixels, y down.
    private static float coordinate(String axis, String word) throws UsageError {
        try {
            float v = Float.parseFloat(word);
            if (Float.isFinite(v)) return v;
        } catch (NumberFormatException e) {
            // reported below
        }
        throw new UsageError(axis + " is a finite number of frame pixels");
    }
}
