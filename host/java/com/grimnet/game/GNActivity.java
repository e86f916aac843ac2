package com.grimnet.game;

import java.io.IOException;
import java.io.Reader;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import java.util.ArrayList;
import java.util.List;
import java.util.Properties;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.TimeUnit;

/**
 * Desktop stand-in of the game's activity. It answers the library the way a desktop would: saved
 * dictionaries are files in a data folder, strings come from a text table, dialogs are answered by a
 * setting, and the services a desktop lacks (store, ads, sign-in, offerwall, social) are logged and
 * answered as on a device without them. Answers to requests come from a thread of its own, as on a phone.
 */
public class GNActivity {
    private final Properties settings = new Properties();
    private final List<String> calls = new ArrayList<>();
    private final ExecutorService answers = Executors.newSingleThreadExecutor(r -> {
        Thread t = new Thread(r, "GNActivity-answers");
        t.setDaemon(true);
        return t;
    });
    private final long startNanos = System.nanoTime();
    private Properties strings = new Properties();
    private String locale;

    /** Settings are read from system properties "game.<name>" unless set later through setSetting. */
    public GNActivity() {
        for (String name : System.getProperties().stringPropertyNames()) {
            if (name.startsWith("game.")) settings.setProperty(name.substring(5), System.getProperty(name));
        }
        locale = setting("locale", "en");
        loadStrings();
    }

    /** Binds the activity to the library; the launcher calls it before the first frame. */
    public void onCreate() {
        initActivity();
    }

    // ---- desktop controls (not part of the bridge) ----

    public void setSetting(String name, String value) {
        synchronized (settings) {
            settings.setProperty(name, value);
        }
        if (name.equals("locale")) {
            locale = value;
            loadStrings();
        }
        if (name.equals("strings")) loadStrings();
    }

    public String setting(String name, String fallback) {
        synchronized (settings) {
            return settings.getProperty(name, fallback);
        }
    }

    /** The calls received since the last take, one "method(arguments)" line each. */
    public String takeCalls() {
        synchronized (calls) {
            String all = String.join("\n", calls);
            calls.clear();
            return all;
        }
    }

    /** Waits until every answer queued so far has been handed to the library. */
    public void flushAnswers() throws Exception {
        answers.submit(() -> {}).get(10, TimeUnit.SECONDS);
    }

    private void record(String method, Object... args) {
        // Lets a session or a test see how the library copes with a failing platform call.
        if (method.equals(setting("fail", ""))) throw new IllegalStateException("desktop failure in " + method);
        StringBuilder line = new StringBuilder(method).append('(');
        for (int i = 0; i < args.length; i++) {
            if (i > 0) line.append(", ");
            Object a = args[i];
            line.append(a instanceof String[] ? String.join("|", (String[]) a) : String.valueOf(a));
        }
        String text = line.append(')').toString();
        synchronized (calls) {
            calls.add(text);
        }
        if (Boolean.parseBoolean(setting("echo", "false"))) System.out.println("I/GNActivity: " + text);
    }

    private void answer(Runnable r) {
        answers.execute(r);
    }

    private Path dataFolder() {
        return Paths.get(setting("dataDir", "data"));
    }

    private Path dictionaryPath(String name) {
        // Names come from the library: keep them to one plain file name inside the data folder.
        StringBuilder safe = new StringBuilder();
        for (byte b : name.getBytes(StandardCharsets.UTF_8)) {
            char c = (char) (b & 0xff);
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-') {
                safe.append(c);
            } else {
                safe.append(String.format("%%%02X", b & 0xff));
            }
        }
        return dataFolder().resolve("dictionaries").resolve(safe.length() == 0 ? "%" : safe.toString());
    }

    private void loadStrings() {
        Properties table = new Properties();
        Path file = Paths.get(setting("strings", "host/strings")).resolve(locale + ".txt");
        if (Files.isReadable(file)) {
            try (Reader in = Files.newBufferedReader(file, StandardCharsets.UTF_8)) {
                table.load(in);
            } catch (IOException e) {
                System.err.println("W/GNActivity: cannot read " + file + ": " + e.getMessage());
            }
        }
        strings = table;
    }

    // ---- natives of the library ----

    private native void initActivity();
    native void nativeCallback(long callback);
    native void nativeCallbackBool(boolean value, long callback);
    native void loadSnapshotCallback(boolean success, byte[] data, long callback);
    native void preloadDictionaryCallback(boolean success, String text, long callback);
    native void dialogResult(int value, long callback);

    /** The byte-safe string conversion the library uses for names and saved texts. */
    public static String convertCStringToJniSafeString(byte[] bytes) {
        return new String(bytes, StandardCharsets.UTF_8);
    }

    // ---- store, sign-in, achievements, leaderboards: no store or game service on a desktop ----

    public void connectStore(long callback) { record("connectStore", callback); }
    public void queryInventory(String[] ids, long callback) { record("queryInventory", ids, callback); }
    public void purchase(String id, long callback) { record("purchase", id, callback); }
    public void consume(String[] tokens) { record("consume", (Object) tokens); }
    public void unlockAchievement(String id, long callback) { record("unlockAchievement", id, callback); }

    public void incrementAchievement(String id, int steps, long callback) {
        record("incrementAchievement", id, steps, callback);
        answerBool(false, callback);
    }

    public void setAchievementSteps(String id, int steps, long callback) {
        record("setAchievementSteps", id, steps, callback);
        answerBool(false, callback);
    }

    public void showAchievements(long callback) {
        record("showAchievements", callback);
        answerBool(false, callback);
    }

    public void showLeaderboard(String id, long callback) {
        record("showLeaderboard", id, callback);
        answerBool(false, callback);
    }

    public void getPlayerScoreOnLeaderboard(String id, long callback) { record("getPlayerScoreOnLeaderboard", id, callback); }
    public void submitScore(String id, int score, long callback) { record("submitScore", id, score, callback); }
    public boolean isSignedIn() { record("isSignedIn"); return false; }
    public String getPlayerId() { record("getPlayerId"); return ""; }
    public boolean isAutoLoginEnabled() { record("isAutoLoginEnabled"); return false; }
    public void signIn(long callback) { record("signIn", callback); }
    public void setSignInCallback(long callback) { record("setSignInCallback", callback); }
    public void resetSignInCallback() { record("resetSignInCallback"); }
    public void signOut() { record("signOut"); }

    private void answerBool(boolean value, long callback) {
        if (callback != 0) answer(() -> nativeCallbackBool(value, callback));
    }

    // ---- language, digest, links ----

    public String getLocalizedString(String key) {
        record("getLocalizedString", key);
        return strings.getProperty(key, key);
    }

    public String getDefaultLocale() {
        record("getDefaultLocale");
        return locale;
    }

    public void setDefaultLocale(String code) {
        record("setDefaultLocale", code);
        setSetting("locale", code);
    }

    public String getSHA256(String text) {
        record("getSHA256", text);
        try {
            byte[] digest = MessageDigest.getInstance("SHA-256").digest(text.getBytes(StandardCharsets.UTF_8));
            StringBuilder hex = new StringBuilder();
            for (byte b : digest) hex.append(String.format("%02x", b & 0xff));
            return hex.toString();
        } catch (NoSuchAlgorithmException e) {
            return "";
        }
    }

    public void openUrl(String address) { record("openUrl", address); }

    // ---- dialogs ----

    public void showDialog(String title, String message, String cancel, String other, long callback) {
        record("showDialog", title, message, cancel, other, callback);
        int value = Integer.parseInt(setting("dialogAnswer", "0"));
        if (callback != 0) answer(() -> dialogResult(value, callback));
    }

    // ---- ads, offerwall, attribution, notifications, Facebook: none on a desktop ----

    public void ironSourceInit() { record("ironSourceInit"); }
    public boolean ironSourceisInitialised() { record("ironSourceisInitialised"); return false; }
    public boolean hasVideosAvailable() { record("hasVideosAvailable"); return false; }
    public void loadIronSourceBanner() { record("loadIronSourceBanner"); }
    public void showIronSourceInterstitial() { record("showIronSourceInterstitial"); }
    public void destroyBanner() { record("destroyBanner"); }
    public void showBanner() { record("showBanner"); }
    public void hideBanner() { record("hideBanner"); }
    public void ironSourcePlayAd() { record("ironSourcePlayAd"); }

    public void ironSourceSetCallbacks(long a, boolean aKeep, long b, boolean bKeep, long c, boolean cKeep) {
        record("ironSourceSetCallbacks", a, aKeep, b, bKeep, c, cKeep);
    }

    public void scheduleNotification(int id, String title, String text, String sound, boolean repeat, int delay) {
        record("scheduleNotification", id, title, text, sound, repeat, delay);
    }

    public void cancelAllNotifications() { record("cancelAllNotifications"); }
    public void registerForRemoteNotifications() { record("registerForRemoteNotifications"); }
    public void initTapJoy() { record("initTapJoy"); }
    public void callShowTJOfferWall() { record("callShowTJOfferWall"); }
    public void updateTapjoyCurrency() { record("updateTapjoyCurrency"); }
    public void tapjoySetCallbacks(long a, long b, long c, long d) { record("tapjoySetCallbacks", a, b, c, d); }
    public boolean isInitialised() { record("isInitialised"); return false; }
    public boolean isOfferwallReady() { record("isOfferwallReady"); return false; }
    public void trackAdjustEvent(String token) { record("trackAdjustEvent", token); }
    public void trackAdjustRevenue(String token, float amount, String currency) { record("trackAdjustRevenue", token, amount, currency); }
    public void initFacebook() { record("initFacebook"); }
    public void facebookLogin() { record("facebookLogin"); }
    public void facebookLogout() { record("facebookLogout"); }
    public void requestPostPermission() { record("requestPostPermission"); }
    public boolean isLoginOnGoing() { record("isLoginOnGoing"); return false; }
    public void facebookSetCallbacks(long a, long b, long c, long d) { record("facebookSetCallbacks", a, b, c, d); }
    public boolean hasUserGrantedPublishPermission() { record("hasUserGrantedPublishPermission"); return false; }
    public void setPreferredProfilePictureSize(int size) { record("setPreferredProfilePictureSize", size); }
    public void postScore(long score, boolean flag) { record("postScore", score, flag); }
    public void requestScoresFromServer(boolean flag) { record("requestScoresFromServer", flag); }
    public void fbShareUrl(String address) { record("fbShareUrl", address); }

    // ---- device facts and app controls ----

    public String getVersionName() { record("getVersionName"); return setting("versionName", "1.0.0"); }
    public void discardSplashDialog(int delay) { record("discardSplashDialog", delay); }
    public void quitApplication() { record("quitApplication"); }
    public boolean isAmazonBuild() { record("isAmazonBuild"); return Boolean.parseBoolean(setting("amazonBuild", "false")); }
    public String getDeviceName() { record("getDeviceName"); return setting("deviceName", "Desktop"); }
    public String getDeviceModelName() { record("getDeviceModelName"); return setting("deviceModel", System.getProperty("os.arch", "")); }
    public String getDeviceManufacturerName() { record("getDeviceManufacturerName"); return setting("deviceManufacturer", ""); }
    public String getDeviceOsVersionName() { record("getDeviceOsVersionName"); return setting("osVersion", System.getProperty("os.version", "")); }
    public String getDeviceId() { record("getDeviceId"); return setting("deviceId", ""); }
    public boolean isReachable() { record("isReachable"); return Boolean.parseBoolean(setting("reachable", "false")); }
    public boolean hasWritePermission() {
        record("hasWritePermission");
        return Boolean.parseBoolean(setting("writePermission", "true"));
    }
    public void ShowRateDialogIfMeetsConditions() { record("ShowRateDialogIfMeetsConditions"); }
    public long getElapsedRealTime() {
        if (setting("fail", "").equals("getElapsedRealTime")) record("getElapsedRealTime");
        String fixed = setting("elapsedRealTime", "");
        if (!fixed.isEmpty()) return Long.parseLong(fixed);
        return (System.nanoTime() - startNanos) / 1_000_000L;
    }
    public boolean checkSetWasBooted() {
        record("checkSetWasBooted");
        return Boolean.parseBoolean(setting("wasBooted", "false"));
    }

    // ---- saved games: no cloud on a desktop ----

    public void loadSnapshot(boolean first, String name, boolean second, long callback) {
        record("loadSnapshot", first, name, second, callback);
        if (callback != 0) answer(() -> loadSnapshotCallback(false, new byte[0], callback));
    }

    public void saveSnapshot(String name, String desc, long progress, long played, byte[] data, boolean flag, long callback) {
        record("saveSnapshot", name, desc, progress, played, data == null ? -1 : data.length, flag, callback);
        answerBool(false, callback);
    }

    public void deleteSnapshot(String name, boolean flag, long callback) {
        record("deleteSnapshot", name, flag, callback);
        answerBool(false, callback);
    }

    // ---- saved dictionaries: one file per name in the data folder ----

    public void preloadDictionary(String name, long callback) {
        record("preloadDictionary", name, callback);
        Path file = dictionaryPath(name);
        answer(() -> {
            String text = null;
            try {
                if (Files.isRegularFile(file)) text = new String(Files.readAllBytes(file), StandardCharsets.UTF_8);
            } catch (IOException e) {
                System.err.println("W/GNActivity: cannot read " + file + ": " + e.getMessage());
            }
            if (callback != 0) preloadDictionaryCallback(text != null, text, callback);
        });
    }

    public void saveDictionary(String name, String text) {
        record("saveDictionary", name, text.length());
        Path file = dictionaryPath(name);
        try {
            Files.createDirectories(file.getParent());
            Path temporary = file.resolveSibling(file.getFileName() + ".tmp");
            Files.write(temporary, text.getBytes(StandardCharsets.UTF_8));
            Files.move(temporary, file, StandardCopyOption.REPLACE_EXISTING, StandardCopyOption.ATOMIC_MOVE);
        } catch (IOException e) {
            System.err.println("W/GNActivity: cannot write " + file + ": " + e.getMessage());
        }
    }

    public void deleteDictionary(String name) {
        record("deleteDictionary", name);
        try {
            Files.deleteIfExists(dictionaryPath(name));
        } catch (IOException e) {
            System.err.println("W/GNActivity: cannot delete " + name + ": " + e.getMessage());
        }
    }
}
