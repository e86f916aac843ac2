package com.grimnet.engine;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/**
 * The pixel sizes of packaged images that this checkout does not ship ("image-sizes.txt" beside a script): one
 * image a line, "NAME WIDTH HEIGHT", '#' starting a comment. The library stands a missing image in at its size,
 * so that pictures of scenes built from it are laid out as on a device. Every line is checked when read.
 */
public final class ImageSizes {
    /** The list's file name, looked for in the folder of the script. */
    public static final String FILE_NAME = "image-sizes.txt";

    /** One described image. */
    public static final class Size {
        public String name;
        public int width;
        public int height;
    }

    private ImageSizes() {}

    /** The list beside the script, or an empty one when there is no script or no list. */
    public static List<Size> besideScript(Path script) throws UsageError {
        if (script == null) return new ArrayList<>();
        Path parent = script.toAbsolutePath().getParent();
        Path file = parent == null ? null : parent.resolve(FILE_NAME);
        if (file == null || !Files.exists(file)) return new ArrayList<>();
        return read(file);
    }

    public static List<Size> read(Path file) throws UsageError {
        List<String> lines;
        try {
            lines = Files.readAllLines(file, StandardCharsets.UTF_8);
        } catch (IOException e) {
            throw new UsageError("image sizes " + file + ": cannot be read (" + e.getMessage() + ")");
        }
        List<Size> sizes = new ArrayList<>();
        for (int n = 0; n < lines.size(); n++) {
            String line = lines.get(n).replaceAll("#.*", "").trim();
            if (line.isEmpty()) continue;
            String[] words = line.split("\\s+");
            String problem = "takes NAME WIDTH HEIGHT in whole pixels from 1 to " + LaunchOptions.MAX_SIDE;
            Size size = new Size();
            if (words.length == 3) {
                size.name = words[0];
                size.width = side(words[1]);
                size.height = side(words[2]);
            }
            if (words.length != 3 || size.width == 0 || size.height == 0) {
                throw new UsageError("image sizes " + file + " line " + (n + 1) + " \"" + line + "\": " + problem);
            }
            sizes.add(size);
        }
        return sizes;
    }

    // A side in whole pixels, or 0 when the word is not one.
    private static int side(String word) {
        try {
            int n = Integer.parseInt(word);
            return n >= 1 && n <= LaunchOptions.MAX_SIDE ? n : 0;
        } catch (NumberFormatException e) {
            return 0;
        }
    }
}
