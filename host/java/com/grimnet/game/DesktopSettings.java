package com.grimnet.game;

import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.Paths;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * The desktop activity's settings and the values each accepts. The activity refuses a bad value when it is
 * set, and the launcher asks the same question of every setting before a session starts, so a typo never
 * surfaces later as an exception inside a platform call.
 */
public final class DesktopSettings {
    private DesktopSettings() {}

    // A device on for a hundred years: the fixed clock and the time away add to it without overflowing.
    public static final long MAX_ELAPSED_MILLIS = 100L * 36525L * 24L * 3600L * 10L;

    private enum Kind {
        TEXT,
        FLAG,       // "true" or "false"
        WHOLE,      // a 32-bit whole number
        PIXELS,     // a whole number of pixels from 1
        SCORE,      // a 64-bit whole number
        MILLIS,     // whole milliseconds from 0 to MAX_ELAPSED_MILLIS; empty for the real clock
        FOLDER,     // an existing folder
        METHOD,     // a platform call of the activity; empty for none
        PRICE,      // a finite number, at least 0
        CHOICE      // one of the values CHOICES lists for the name
    }

    private static final Map<String, Kind> NAMES = new HashMap<>();
    // Settings named by a prefix and an id (a product or a leaderboard).
    private static final Map<String, Kind> PREFIXES = new HashMap<>();
    private static final Map<String, List<String>> CHOICES = new HashMap<>();

    static {
        for (String name : new String[] {"dataDir", "locale", "strings", "versionName", "deviceName", "deviceId",
                "deviceModel", "deviceManufacturer", "osVersion", "playerId", "currency", "facebookUserId"}) {
            NAMES.put(name, Kind.TEXT);
        }
        for (String name : new String[] {"reachable", "amazonBuild", "writePermission", "wasBooted", "signedIn",
                "autoLogin", "signInSucceeds", "snapshotLoadSucceeds", "storeAvailable", "echo", "recordCalls", "ads",
                "offerwall"}) {
            NAMES.put(name, Kind.FLAG);
        }
        NAMES.put("dialogAnswer", Kind.WHOLE);
        NAMES.put("videoAsks", Kind.WHOLE);
        NAMES.put("maxTextureSize", Kind.PIXELS);
        NAMES.put("offerwallEarn", Kind.SCORE);
        NAMES.put("elapsedRealTime", Kind.MILLIS);
        NAMES.put("strings", Kind.FOLDER);
        NAMES.put("fail", Kind.METHOD);
        PREFIXES.put("leaderboardScore.", Kind.SCORE);
        PREFIXES.put("price.", Kind.PRICE);
        CHOICES.put("purchaseOutcome", Arrays.asList("success", "owned", "cancel", "fail"));
        CHOICES.put("videoOutcome", Arrays.asList("watched", "skipped", "failStart"));
        CHOICES.put("facebookLogin", Arrays.asList("", "success", "cancel", "error"));
        for (String name : CHOICES.keySet()) NAMES.put(name, Kind.CHOICE);
    }

    /** What is wrong with giving the setting this value, or null when nothing is. */
    public static String problem(String name, String value) {
        Kind kind = kindOf(name);
        if (kind == null) return "unknown setting " + name;
        if (value == null) return name + " needs a value";
        switch (kind) {
            case TEXT:
                return null;
            case CHOICE:
                return CHOICES.get(name).contains(value) ? null : name + " takes one of " + String.join("|", CHOICES.get(name));
            case FLAG:
                return value.equals("true") || value.equals("false") ? null : name + " takes true or false";
            case WHOLE:
                return isWhole(value, Integer.MIN_VALUE, Integer.MAX_VALUE) ? null : name + " takes a whole number";
            case PIXELS:
                return isWhole(value, 1, Integer.MAX_VALUE) ? null : name + " takes a whole number of pixels from 1";
            case SCORE:
                return isWhole(value, Long.MIN_VALUE, Long.MAX_VALUE) ? null : name + " takes a whole number";
            case MILLIS:
                return value.isEmpty() || isWhole(value, 0, MAX_ELAPSED_MILLIS)
                        ? null
                        : name + " takes a whole number of milliseconds from 0 to " + MAX_ELAPSED_MILLIS
                                + ", or nothing for the real clock";
            case FOLDER:
                return isFolder(value) ? null : name + " takes an existing folder";
            case METHOD:
                return value.isEmpty() || isPlatformCall(value) ? null : name + " takes the name of a platform call";
            case PRICE:
                try {
                    float price = Float.parseFloat(value);
                    if (Float.isFinite(price) && price >= 0) return null;
                } catch (NumberFormatException e) {
                    // reported below
                }
                return name + " takes a price from 0";
        }
        return null;
    }

    private static boolean isFolder(String value) {
        try {
            return !value.isEmpty() && Files.isDirectory(Paths.get(value));
        } catch (InvalidPathException e) {
            return false;
        }
    }

    // The activity's own public methods are the calls the library makes of it.
    private static boolean isPlatformCall(String value) {
        for (Method method : GNActivity.class.getDeclaredMethods()) {
            if (Modifier.isPublic(method.getModifiers()) && method.getName().equals(value)) return true;
        }
        return false;
    }

    private static boolean isWhole(String value, long min, long max) {
        try {
            long n = Long.parseLong(value);
            return n >= min && n <= max;
        } catch (NumberFormatException e) {
            return false;
        }
    }

    private static Kind kindOf(String name) {
        if (name == null) return null;
        Kind kind = NAMES.get(name);
        if (kind != null) return kind;
        for (Map.Entry<String, Kind> prefix : PREFIXES.entrySet()) {
            if (name.startsWith(prefix.getKey()) && name.length() > prefix.getKey().length()) return prefix.getValue();
        }
        return null;
    }
}
