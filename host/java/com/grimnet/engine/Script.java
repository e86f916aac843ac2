package com.grimnet.engine;

import com.grimnet.game.DesktopSettings;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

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
        BACKGROUND("background", ""),
        FOREGROUND("foreground", ""),
        SET("set", "NAME VALUE"),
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
        public String name;
        public String value;
    }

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
        if (words.length - 2 != arguments.length) throw new UsageError(step.command.usage());
        for (int i = 0; i < arguments.length; i++) {
            String word = words[i + 2];
            switch (arguments[i]) {
                case "ID": step.id = touchId(word); break;
                case "X": step.x = coordinate("X", word); break;
                case "Y": step.y = coordinate("Y", word); break;
                case "NAME": step.name = word; break;
                case "VALUE": step.value = word; break;
                default: break;
            }
        }
        if (step.command == Command.SET) {
            String problem = DesktopSettings.problem(step.name, step.value);
            if (problem != null) throw new UsageError(problem);
        }
        step.text = String.join(" ", words).substring(words[0].length()).trim();
        return step;
    }

    private static int frame(String word) throws UsageError {
        try {
            int frame = Integer.parseInt(word);
            if (frame >= 1) return frame;
        } catch (NumberFormatException e) {
            // reported below
        }
        throw new UsageError("a line starts with its frame, a whole number from 1");
    }

    private static int touchId(String word) throws UsageError {
        try {
            int id = Integer.parseInt(word);
            if (id >= 0) return id;
        } catch (NumberFormatException e) {
            // reported below
        }
        throw new UsageError("the touch ID is a whole number from 0");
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
