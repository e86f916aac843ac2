package com.grimnet.engine;

import java.io.IOException;
import java.io.InputStream;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.Path;
import java.nio.file.Paths;

/**
 * The launcher's options, checked before anything starts:
 * --lib PATH, --script FILE, --frames N, --realtime, --size WxH, --dpi D, --assets DIR, --services FILE,
 * --pictures DIR, --clock real|fixed, --log-progress.
 */
public final class LaunchOptions {
    // Frame sides in pixels: the largest phone and tablet panels stay well inside this.
    static final int MAX_SIDE = 8192;
    // Screen densities in dots per inch: phones reach about 800.
    static final float MIN_DPI = 1;
    static final float MAX_DPI = 2000;

    public Path lib = Paths.get("build/libgame.so");
    public Path script = null;
    /** The frames to run; -1 runs until the script's last frame (120 without a script). */
    public int frames = -1;
    public boolean realtime = false;
    /** "--log-progress": each frame logs the lifetime counters of the progress that changed in it. */
    public boolean logProgress = false;
    /** "--clock fixed": the clocks start at one instant and move only with the frames and the script's time away. */
    public boolean fixedClock = false;
    public int width = 1280;
    public int height = 720;
    public float dpi = 320;
    public Path assets = Paths.get("assets");
    public Path services = null;
    /** Where pictures go (made when the first is written); null: DATADIR/pictures. */
    public Path pictures = null;

    private LaunchOptions() {}

    public static LaunchOptions parse(String[] args) throws UsageError {
        LaunchOptions o = new LaunchOptions();
        for (int i = 0; i < args.length; i++) {
            String option = args[i];
            if (option.equals("--realtime")) {
                o.realtime = true;
                continue;
            }
            if (option.equals("--log-progress")) {
                o.logProgress = true;
                continue;
            }
            if (!option.equals("--lib") && !option.equals("--script") && !option.equals("--frames")
                    && !option.equals("--size") && !option.equals("--dpi") && !option.equals("--assets")
                    && !option.equals("--services") && !option.equals("--pictures") && !option.equals("--clock")) {
                throw new UsageError("unknown option " + option);
            }
            if (i + 1 >= args.length) throw new UsageError(option + " needs a value");
            String value = args[++i];
            String named = option + " " + value + ": ";
            switch (option) {
                case "--lib": o.lib = file(named, value); break;
                case "--script": o.script = file(named, value); break;
                case "--services": o.services = file(named, value); break;
                case "--pictures": {
                    o.pictures = path(named, value);
                    if (Files.exists(o.pictures) && !Files.isDirectory(o.pictures))
                        throw new UsageError(named + "not a folder");
                    if (!canMake(o.pictures)) throw new UsageError(named + "cannot be written");
                    break;
                }
                case "--assets": {
                    o.assets = path(named, value);
                    if (!Files.isDirectory(o.assets)) throw new UsageError(named + "no such folder");
                    break;
                }
                case "--clock":
                    if (!value.equals("real") && !value.equals("fixed")) throw new UsageError(named + "takes real or fixed");
                    o.fixedClock = value.equals("fixed");
                    break;
                case "--frames":
                    o.frames = wholeNumber(named, value, 0, Integer.MAX_VALUE, "takes a whole number of frames from 0");
                    break;
                case "--size": {
                    String[] sides = value.split("x", -1);
                    String problem = "takes WIDTHxHEIGHT in whole pixels from 1 to " + MAX_SIDE;
                    if (sides.length != 2) throw new UsageError(named + problem);
                    o.width = wholeNumber(named, sides[0], 1, MAX_SIDE, problem);
                    o.height = wholeNumber(named, sides[1], 1, MAX_SIDE, problem);
                    break;
                }
                case "--dpi": {
                    String problem = "takes a density from " + (int) MIN_DPI + " to " + (int) MAX_DPI + " dots per inch";
                    float dpi;
                    try {
                        dpi = Float.parseFloat(value);
                    } catch (NumberFormatException e) {
                        throw new UsageError(named + problem);
                    }
                    // NaN fails both comparisons and so is refused too.
                    if (!(dpi >= MIN_DPI && dpi <= MAX_DPI)) throw new UsageError(named + problem);
                    o.dpi = dpi;
                    break;
                }
                default:
                    break;
            }
        }
        // The defaults must hold too: without the asset folder the remote-config defaults and consent texts
        // would quietly not be read.
        if (!Files.isDirectory(o.assets)) throw new UsageError("--assets " + o.assets + ": no such folder");
        if (!Files.isRegularFile(o.lib)) throw new UsageError("--lib " + o.lib + ": no such file");
        if (!isSharedObject(o.lib)) throw new UsageError("--lib " + o.lib + ": not a shared library");
        return o;
    }

    // An ELF file: anything else would only make the VM print its own complaints before failing to load it.
    private static boolean isSharedObject(Path file) {
        byte[] magic = new byte[4];
        try (InputStream in = Files.newInputStream(file)) {
            return in.readNBytes(magic, 0, 4) == 4 && magic[0] == 0x7f && magic[1] == 'E' && magic[2] == 'L'
                    && magic[3] == 'F';
        } catch (IOException e) {
            return false;
        }
    }

    // The folder, or the nearest one above it that exists (where it will be made), can be written.
    private static boolean canMake(Path folder) {
        for (Path at = folder.toAbsolutePath(); at != null; at = at.getParent()) {
            if (Files.exists(at)) return Files.isDirectory(at) && Files.isWritable(at);
        }
        return false;
    }

    private static Path path(String named, String value) throws UsageError {
        try {
            return Paths.get(value);
        } catch (InvalidPathException e) {
            throw new UsageError(named + "not a path");
        }
    }

    private static Path file(String named, String value) throws UsageError {
        Path path = path(named, value);
        if (!Files.isRegularFile(path)) throw new UsageError(named + "no such file");
        if (!Files.isReadable(path)) throw new UsageError(named + "cannot be read");
        return path;
    }

    private static int wholeNumber(String named, String text, int min, int max, String problem) throws UsageError {
        try {
            int n = Integer.parseInt(text);
            if (n >= min && n <= max) return n;
        } catch (NumberFormatException e) {
            // reported below
        }
        throw new UsageError(named + problem);
    }
}
