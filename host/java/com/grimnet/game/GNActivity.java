package com.grimnet.game;

import java.io.IOException;
import java.io.Reader;
import java.nio.charset.StandardCharsets;
import java.nio.file.DirectoryStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.Properties;
import java.util.TreeMap;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.TimeUnit;

/**
 * Desktop stand-in of the game's activity. It answers the library the way a desktop would: saved
 * dictionaries are files in a data folder, strings come from a text table, dialogs are answered by a
 * setting, the store, sign-in, achievements, leaderboards and saved games are local simulations driven by
 * settings, ads and the offerwall are simulations that stay off unless a setting turns them on, and the
 * social services are logged and answered as on a device without them. Answers to requests come from a thread of its own, as on a phone.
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
    // The machine's time since boot when the activity was made (-1 where the machine does not tell it).
    private long bootMillisAtStart = uptimeMillis();
    // The fixed clock (fixClock): the elapsed real time it reads, or -1 for the real one.
    private volatile long fixedElapsedMillis = -1;
    // Under the fixed clock answers wait here, in order, for deliverAnswers, rather than come from the thread.
    private final List<Runnable> heldAnswers = new ArrayList<>();
    // Time the launcher's "away" lines added to the elapsed real time.
    private long awayMillis = 0;
    private Properties strings = new Properties();
    private String locale;

    // Calls are kept for takeCalls only while "recordCalls" is true (tests ask for it): a long session keeps
    // nothing, and neither formats a line unless "echo" prints it.
    private volatile boolean recordCalls = false;
    private volatile boolean echo = false;

    /** Settings are read from system properties "game.<name>" unless set later through setSetting. */
    public GNActivity() {
        resetSettings();
    }

    /** Binds the activity to the library; the launcher calls it before the first frame. */
    public void onCreate() {
        removeStaleTemporaryFiles();
        initActivity();
    }

    /** Drops the ".tmp" files that a run killed in the middle of a write left beside the data it kept. */
    public void removeStaleTemporaryFiles() {
        for (String folder : new String[] {"dictionaries", "snapshots"}) {
            Path dir = dataFolder().resolve(folder);
            if (!Files.isDirectory(dir)) continue;
            try (DirectoryStream<Path> stale = Files.newDirectoryStream(dir, "*.tmp")) {
                for (Path file : stale) Files.deleteIfExists(file);
            } catch (IOException e) {
                System.err.println("W/GNActivity: cannot clear temporary files in " + dir + ": " + e.getMessage());
            }
        }
    }

    // ---- desktop controls (not part of the bridge) ----

    /** Forgets what setSetting changed: back to the system properties' settings. */
    public void resetSettings() {
        synchronized (settings) {
            settings.clear();
            for (String name : System.getProperties().stringPropertyNames()) {
                if (name.startsWith("game.")) settings.setProperty(name.substring(5), System.getProperty(name));
            }
        }
        locale = setting("locale", "en");
        recordCalls = Boolean.parseBoolean(setting("recordCalls", "false"));
        echo = Boolean.parseBoolean(setting("echo", "false"));
        loadStrings();
    }

    /** Refuses (IllegalArgumentException) a name the activity does not know or a value it cannot use. */
    public void setSetting(String name, String value) {
        String problem = DesktopSettings.problem(name, value);
        if (problem != null) throw new IllegalArgumentException(problem);
        synchronized (settings) {
            settings.setProperty(name, value);
        }
        if (name.equals("recordCalls")) {
            recordCalls = Boolean.parseBoolean(value);
            if (!recordCalls) {
                synchronized (calls) {
                    calls.clear();
                }
            }
        }
        if (name.equals("echo")) echo = Boolean.parseBoolean(value);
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

    /** The calls received since the last take while "recordCalls" was true, one "method(arguments)" line each. */
    public String takeCalls() {
        synchronized (calls) {
            String all = String.join("\n", calls);
            calls.clear();
            return all;
        }
    }

    /** Waits until every answer queued so far has been handed to the library. */
    public void flushAnswers() throws Exception {
        if (fixedElapsedMillis >= 0) {
            deliverAnswers();
            return;
        }
        answers.submit(() -> {}).get(10, TimeUnit.SECONDS);
    }

    /**
     * The fixed clock: the elapsed real time reads the milliseconds (plus the time away) until the next call,
     * and answers are handed to the library only by deliverAnswers, on the caller's thread, in the order asked.
     */
    public void fixClock(long elapsedMillis) {
        fixedElapsedMillis = elapsedMillis;
    }

    /** Under the fixed clock, hands the library every answer held so far (the launcher calls it before a frame). */
    public void deliverAnswers() {
        List<Runnable> due;
        synchronized (heldAnswers) {
            due = new ArrayList<>(heldAnswers);
            heldAnswers.clear();
        }
        for (Runnable r : due) r.run();
    }

    private void record(String method, Object... args) {
        // Lets a session or a test see how the library copes with a failing platform call.
        if (method.equals(setting("fail", ""))) throw new IllegalStateException("desktop failure in " + method);
        if (!recordCalls && !echo) return;
        StringBuilder line = new StringBuilder(method).append('(');
        for (int i = 0; i < args.length; i++) {
            if (i > 0) line.append(", ");
            Object a = args[i];
            line.append(a instanceof String[] ? String.join("|", (String[]) a) : String.valueOf(a));
        }
        String text = line.append(')').toString();
        if (recordCalls) {
            synchronized (calls) {
                calls.add(text);
            }
        }
        if (echo) System.out.println("I/GNActivity: " + text);
    }

    private void answer(Runnable r) {
        if (fixedElapsedMillis >= 0) {
            synchronized (heldAnswers) {
                heldAnswers.add(r);
            }
            return;
        }
        answers.execute(r);
    }

    private Path dataFolder() {
        return Paths.get(setting("dataDir", "data"));
    }

    private Path dictionaryPath(String name) {
        return dataFolder().resolve("dictionaries").resolve(safeFileName(name));
    }

    // Names come from the library: keep them to one plain file name inside the data folder.
    private static String safeFileName(String name) {
        StringBuilder safe = new StringBuilder();
        for (byte b : name.getBytes(StandardCharsets.UTF_8)) {
            char c = (char) (b & 0xff);
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-') {
                safe.append(c);
            } else {
                safe.append(String.format("%%%02X", b & 0xff));
            }
        }
        return safe.length() == 0 ? "%" : safe.toString();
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
    native void connectionResult(boolean success, String error, long callback);
    native void queryResult(boolean success, Object[] products, String error, long callback);
    native void purchaseResult(boolean success, boolean alreadyOwned, String message, String token, long callback);
    native void signInResult(boolean success, String playerId, long callback);
    native void unlockResult(boolean unlocked, long callback);
    native void submitScoreResult(boolean success, long callback);
    native void getPlayerScoreResult(long points, long callback);
    native void ironSourceCallback(boolean takesBool, boolean value, long listener);
    native void tapJoyCurrencyCallback(long amount, long listener);
    native void tapJoyConnectSuccessCallback(long listener);
    native void tapJoyConnectFailureCallback(long listener);
    native void tapJoyConnectCloseCallback(long listener);
    native void fbLoginCallback(boolean success, Object user, long listener);
    native void fbBestScoreCallback(long score, long listener);
    native void fbScoreFetchCallback(boolean success, Object[] scores, long listener);
    native void fbShareSuccessCallback(long listener);

    /** The byte-safe string conversion the library uses for names and saved texts. */
    public static String convertCStringToJniSafeString(byte[] bytes) {
        return new String(bytes, StandardCharsets.UTF_8);
    }

    // ---- store: a local simulation that sells every product it is asked about ----

    /** One store product, with the fields the library reads. */
    public static class Product {
        public String productId;
        public String title;
        public String desc;
        public String priceString;
        public float price;
        public String unit;
        public boolean owned;
        public String purchaseToken;
        public String receiptData;
    }

    private final Map<String, String> purchases = new HashMap<>();
    private int purchaseCount = 0;

    public void connectStore(long callback) {
        record("connectStore", callback);
        boolean available = Boolean.parseBoolean(setting("storeAvailable", "true"));
        if (callback != 0) answer(() -> connectionResult(available, available ? "" : "store unavailable", callback));
    }

    public void queryInventory(String[] ids, long callback) {
        record("queryInventory", ids, callback);
        boolean available = Boolean.parseBoolean(setting("storeAvailable", "true"));
        List<Product> products = new ArrayList<>();
        if (ids != null) {
            for (String id : ids) {
                Product p = new Product();
                p.productId = id;
                p.title = id;
                p.desc = "";
                p.price = Float.parseFloat(setting("price." + id, "0.99"));
                p.unit = setting("currency", "USD");
                p.priceString = String.format(java.util.Locale.ROOT, "%.2f %s", p.price, p.unit);
                synchronized (purchases) {
                    p.owned = purchases.containsKey(id);
                    p.purchaseToken = purchases.getOrDefault(id, "");
                }
                p.receiptData = "";
                products.add(p);
            }
        }
        Object[] array = products.toArray();
        if (callback != 0) {
            answer(() -> queryResult(available, available ? array : null, available ? "" : "store unavailable", callback));
        }
    }

    public void purchase(String id, long callback) {
        record("purchase", id, callback);
        boolean available = Boolean.parseBoolean(setting("storeAvailable", "true"));
        // What the buyer does: pays ("success"), finds it already bought ("owned"), backs out or hits an error.
        String outcome = available ? setting("purchaseOutcome", "success") : "fail";
        String token = "";
        boolean owned;
        synchronized (purchases) {
            owned = purchases.containsKey(id) || outcome.equals("owned");
            if (owned && !purchases.containsKey(id)) {
                purchases.put(id, "desktop-purchase-token-" + (++purchaseCount) + "-" + id);
            }
            if (outcome.equals("success") && !owned) {
                purchases.put(id, "desktop-purchase-token-" + (++purchaseCount) + "-" + id);
            }
            if (outcome.equals("success") || owned) token = purchases.get(id);
        }
        boolean ok = outcome.equals("success") && !owned;
        String message;
        if (!available) {
            message = "store unavailable";
        } else if (owned) {
            message = "already owned";
        } else if (outcome.equals("cancel")) {
            message = "cancelled";
        } else if (outcome.equals("fail")) {
            message = "purchase failed";
        } else {
            message = "purchased";
        }
        final String answerToken = token;
        final boolean answerOwned = owned;
        if (callback != 0) answer(() -> purchaseResult(ok, answerOwned, message, answerToken, callback));
    }

    public void consume(String[] tokens) {
        // Tokens are secrets of the buyer: only their number is recorded.
        record("consume", tokens == null ? 0 : tokens.length);
        if (tokens == null) return;
        synchronized (purchases) {
            for (String token : tokens) purchases.values().remove(token);
        }
    }

    // ---- sign-in: a local player who signs in when asked, as the settings allow ----

    private boolean signedIn() {
        return Boolean.parseBoolean(setting("signedIn", "false"));
    }

    private long signInListener = 0;

    public boolean isSignedIn() { record("isSignedIn"); return signedIn(); }
    public String getPlayerId() { record("getPlayerId"); return signedIn() ? setting("playerId", "desktop-player") : ""; }
    public boolean isAutoLoginEnabled() { record("isAutoLoginEnabled"); return Boolean.parseBoolean(setting("autoLogin", "false")); }

    public void signIn(long callback) {
        record("signIn", callback);
        boolean ok = Boolean.parseBoolean(setting("signInSucceeds", "true"));
        if (ok) setSetting("signedIn", "true");
        String player = ok ? setting("playerId", "desktop-player") : "";
        if (callback != 0) answer(() -> signInResult(ok, player, callback));
        answerSignInListener(ok, player);
    }

    /** The callback set last hears the next change of the sign-in state, once. */
    public void setSignInCallback(long callback) {
        record("setSignInCallback", callback);
        synchronized (settings) {
            signInListener = callback;
        }
    }

    public void resetSignInCallback() {
        record("resetSignInCallback");
        synchronized (settings) {
            signInListener = 0;
        }
    }

    public void signOut() {
        record("signOut");
        setSetting("signedIn", "false");
        answerSignInListener(false, "");
    }

    private void answerSignInListener(boolean ok, String player) {
        long listener;
        synchronized (settings) {
            listener = signInListener;
            signInListener = 0;
        }
        if (listener != 0) answer(() -> signInResult(ok, player, listener));
    }

    // ---- achievements and leaderboards: kept in memory while signed in ----

    private final Map<String, Integer> achievementSteps = new TreeMap<>();
    private final Map<String, Long> leaderboardScores = new HashMap<>();

    public void unlockAchievement(String id, long callback) {
        record("unlockAchievement", id, callback);
        boolean ok = signedIn();
        if (ok) {
            synchronized (achievementSteps) {
                achievementSteps.put(id, 100);
            }
        }
        if (callback != 0) answer(() -> unlockResult(ok, callback));
    }

    public void incrementAchievement(String id, int steps, long callback) {
        record("incrementAchievement", id, steps, callback);
        boolean ok = signedIn();
        if (ok) {
            synchronized (achievementSteps) {
                achievementSteps.merge(id, steps, (a, b) -> Math.min(100, a + b));
            }
        }
        answerBool(ok, callback);
    }

    public void setAchievementSteps(String id, int steps, long callback) {
        record("setAchievementSteps", id, steps, callback);
        boolean ok = signedIn();
        if (ok) {
            synchronized (achievementSteps) {
                achievementSteps.merge(id, Math.min(100, steps), Math::max); // steps never go back
            }
        }
        answerBool(ok, callback);
    }

    public void showAchievements(long callback) {
        record("showAchievements", callback);
        answerBool(signedIn(), callback);
    }

    public void showLeaderboard(String id, long callback) {
        record("showLeaderboard", id, callback);
        answerBool(signedIn(), callback);
    }

    /** The player's score: the best submitted, else the setting "leaderboardScore.<id>" (0 when signed out). */
    public void getPlayerScoreOnLeaderboard(String id, long callback) {
        record("getPlayerScoreOnLeaderboard", id, callback);
        long score = 0;
        if (signedIn()) {
            synchronized (leaderboardScores) {
                score = leaderboardScores.getOrDefault(id, Long.parseLong(setting("leaderboardScore." + id, "0")));
            }
        }
        long points = score;
        if (callback != 0) answer(() -> getPlayerScoreResult(points, callback));
    }

    public void submitScore(String id, int score, long callback) {
        record("submitScore", id, score, callback);
        boolean ok = signedIn();
        if (ok) {
            synchronized (leaderboardScores) {
                leaderboardScores.merge(id, (long) score, Math::max);
            }
        }
        if (callback != 0) answer(() -> submitScoreResult(ok, callback));
    }

    /** Desktop control: the achievements' steps (100 once unlocked), "id=steps" lines in id order. */
    public String achievementState() {
        synchronized (achievementSteps) {
            StringBuilder out = new StringBuilder();
            for (Map.Entry<String, Integer> e : achievementSteps.entrySet()) {
                if (out.length() > 0) out.append('\n');
                out.append(e.getKey()).append('=').append(e.getValue());
            }
            return out.toString();
        }
    }

    /** Desktop control: forgets purchases, achievements and scores; tokens count from 1 again. */
    public void resetGameServices() {
        synchronized (purchases) {
            purchases.clear();
            purchaseCount = 0;
        }
        synchronized (achievementSteps) {
            achievementSteps.clear();
        }
        synchronized (leaderboardScores) {
            leaderboardScores.clear();
        }
        synchronized (settings) {
            signInListener = 0;
        }
    }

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
        // The text may hold a shared secret: only its length is recorded.
        record("getSHA256", text.length() + " chars");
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
        // Without an other text the dialog has only its cancel button, which answers -2.
        int value = other == null || other.isEmpty() ? -2 : Integer.parseInt(setting("dialogAnswer", "0"));
        if (callback != 0) answer(() -> dialogResult(value, callback));
    }

    // ---- ads: a simulated network, off unless "ads" is true; "videoOutcome" says how each video ends ----

    private boolean ads() {
        return Boolean.parseBoolean(setting("ads", "false"));
    }

    private long videoStarted = 0, videoFailed = 0, videoEnded = 0;
    // Whether each listener takes a bool, as the library said with its address: every answer tells it back.
    private boolean startedTakesBool = false, failedTakesBool = false, endedTakesBool = true;

    public void ironSourceInit() { record("ironSourceInit"); }
    public boolean ironSourceisInitialised() { record("ironSourceisInitialised"); return ads(); }
    public boolean hasVideosAvailable() {
        record("hasVideosAvailable");
        if (!ads()) return false;
        // "videoAsks" n >= 0: the ready video expires after n more asks, as a network's can between offer and play.
        synchronized (settings) {
            int left = Integer.parseInt(settings.getProperty("videoAsks", "-1"));
            if (left < 0) return true;
            if (left == 0) return false;
            settings.setProperty("videoAsks", String.valueOf(left - 1));
            return true;
        }
    }
    public void loadIronSourceBanner() { record("loadIronSourceBanner"); }
    public void showIronSourceInterstitial() { record("showIronSourceInterstitial"); }
    public void destroyBanner() { record("destroyBanner"); }
    public void showBanner() { record("showBanner"); }
    public void hideBanner() { record("hideBanner"); }

    public void ironSourcePlayAd() {
        record("ironSourcePlayAd");
        if (!ads()) return;
        String outcome = setting("videoOutcome", "watched");
        long started, failed, ended;
        boolean startedBool, failedBool, endedBool;
        synchronized (this) {
            started = videoStarted;
            failed = videoFailed;
            ended = videoEnded;
            startedBool = startedTakesBool;
            failedBool = failedTakesBool;
            endedBool = endedTakesBool;
        }
        answer(() -> {
            if (outcome.equals("failStart")) {
                if (failed != 0) ironSourceCallback(failedBool, false, failed);
                return;
            }
            if (started != 0) ironSourceCallback(startedBool, false, started);
            if (ended != 0) ironSourceCallback(endedBool, outcome.equals("watched"), ended);
        });
    }

    public void ironSourceSetCallbacks(long started, boolean startedBool, long failed, boolean failedBool, long ended,
                                       boolean endedBool) {
        record("ironSourceSetCallbacks", started, startedBool, failed, failedBool, ended, endedBool);
        synchronized (this) {
            videoStarted = started;
            videoFailed = failed;
            videoEnded = ended;
            startedTakesBool = startedBool;
            failedTakesBool = failedBool;
            endedTakesBool = endedBool;
        }
    }

    // ---- notifications and attribution: logged, as on a device that only sends them ----

    public void scheduleNotification(int delaySeconds, String message, String action, String sound, boolean repeat,
                                     int number) {
        record("scheduleNotification", delaySeconds, message, action, sound, repeat, number);
    }

    public void cancelAllNotifications() { record("cancelAllNotifications"); }
    public void registerForRemoteNotifications() { record("registerForRemoteNotifications"); }
    // ---- offerwall: simulated, off unless "offerwall" is true; showing it earns "offerwallEarn" once ----

    private boolean offerwall() {
        return Boolean.parseBoolean(setting("offerwall", "false"));
    }

    private long offerwallCurrency = 0, offerwallConnected = 0, offerwallConnectFailed = 0, offerwallClosed = 0;
    private long offerwallEarned = 0;

    // The SDK connects once it has listeners to tell: the library registers them right after the start.
    private boolean offerwallConnectPending = false;

    public void initTapJoy() {
        record("initTapJoy");
        synchronized (this) {
            offerwallConnectPending = true;
        }
    }

    private void answerOfferwallConnect() {
        offerwallConnectPending = false;
        long success = offerwallConnected, failure = offerwallConnectFailed;
        boolean on = offerwall();
        answer(() -> {
            if (on && success != 0) tapJoyConnectSuccessCallback(success);
            if (!on && failure != 0) tapJoyConnectFailureCallback(failure);
        });
    }

    public void callShowTJOfferWall() {
        record("callShowTJOfferWall");
        if (!offerwall()) return;
        long closed;
        synchronized (this) {
            offerwallEarned += Long.parseLong(setting("offerwallEarn", "0"));
            closed = offerwallClosed;
        }
        if (closed != 0) answer(() -> tapJoyConnectCloseCallback(closed));
    }

    public void updateTapjoyCurrency() {
        record("updateTapjoyCurrency");
        if (!offerwall()) return;
        long listener, earned;
        synchronized (this) {
            listener = offerwallCurrency;
            earned = offerwallEarned;
            offerwallEarned = 0;
        }
        if (listener != 0 && earned != 0) answer(() -> tapJoyCurrencyCallback(earned, listener));
    }

    public void tapjoySetCallbacks(long a, long b, long c, long d) {
        record("tapjoySetCallbacks", a, b, c, d);
        synchronized (this) {
            offerwallCurrency = a;
            offerwallConnected = b;
            offerwallConnectFailed = c;
            offerwallClosed = d;
            if (offerwallConnectPending) answerOfferwallConnect();
        }
    }

    public boolean isInitialised() { record("isInitialised"); return offerwall(); }
    public boolean isOfferwallReady() { record("isOfferwallReady"); return offerwall(); }
    public void trackAdjustEvent(String token) { record("trackAdjustEvent", token); }
    public void trackAdjustRevenue(String token, float amount, String currency) { record("trackAdjustRevenue", token, amount, currency); }
    // ---- Facebook: answers a login only when "facebookLogin" says how it ends (success, cancel or error) ----

    /** What a login answers, with the fields the library reads. */
    public static class FacebookUser {
        public String userId = "";
        public String token = "";
        public boolean error;
        public boolean cancel;
    }

    /** One friend's score, with the fields the library reads. */
    public static class FacebookScore {
        public String userId = "";
        public long points;
    }

    private long fbLoginListener = 0, fbScoresListener = 0;
    private boolean fbLoggedIn = false;

    public void initFacebook() { record("initFacebook"); }

    public void facebookLogin() {
        record("facebookLogin");
        String outcome = setting("facebookLogin", "");
        if (outcome.isEmpty()) return;
        FacebookUser user = new FacebookUser();
        boolean ok = outcome.equals("success");
        if (ok) {
            user.userId = setting("facebookUserId", "1000000001");
            user.token = "desktop-facebook-token";
        }
        user.cancel = outcome.equals("cancel");
        user.error = outcome.equals("error");
        long listener;
        synchronized (this) {
            fbLoggedIn = ok;
            listener = fbLoginListener;
        }
        if (listener != 0) answer(() -> fbLoginCallback(ok, user, listener));
    }

    public void facebookLogout() {
        record("facebookLogout");
        synchronized (this) {
            fbLoggedIn = false;
        }
    }

    public void requestPostPermission() { record("requestPostPermission"); }
    public boolean isLoginOnGoing() { record("isLoginOnGoing"); return false; }

    public void facebookSetCallbacks(long a, long b, long c, long d) {
        record("facebookSetCallbacks", a, b, c, d);
        synchronized (this) {
            fbLoginListener = a;
            fbScoresListener = c;
        }
    }

    public boolean hasUserGrantedPublishPermission() { record("hasUserGrantedPublishPermission"); return false; }
    public void setPreferredProfilePictureSize(int size) { record("setPreferredProfilePictureSize", size); }
    public void postScore(long score, boolean flag) { record("postScore", score, flag); }
    public void requestScoresFromServer(boolean flag) {
        record("requestScoresFromServer", flag);
        long listener;
        boolean loggedIn;
        synchronized (this) {
            listener = fbScoresListener;
            loggedIn = fbLoggedIn;
        }
        // A desktop player has no friends with scores.
        if (listener != 0) answer(() -> fbScoreFetchCallback(loggedIn, new Object[0], listener));
    }
    public void fbShareUrl(String address) { record("fbShareUrl", address); }

    // ---- device facts and app controls ----

    public String getVersionName() { record("getVersionName"); return setting("versionName", "1.0.0"); }
    public void discardSplashDialog(int delay) { record("discardSplashDialog", delay); }
    private volatile boolean quitAsked = false;

    /** The game asked to quit: the launcher ends the session after the frame that asked, as a device ends the app. */
    public void quitApplication() {
        record("quitApplication");
        quitAsked = true;
    }

    public boolean quitAsked() { return quitAsked; }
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
        if (fixedElapsedMillis >= 0) return fixedElapsedMillis + awayMillis;
        String fixed = setting("elapsedRealTime", "");
        if (!fixed.isEmpty()) return Long.parseLong(fixed) + awayMillis;
        return sinceBootMillis() + awayMillis;
    }

    // Since the machine booted, as a phone's elapsed real time: the uptime (which counts a suspend) moved on by the
    // process's finer clock; without an uptime, since the activity was made.
    private synchronized long sinceBootMillis() {
        long sinceStart = (System.nanoTime() - startNanos) / 1_000_000L;
        if (bootMillisAtStart < 0) return sinceStart;
        long fine = bootMillisAtStart + sinceStart;
        long uptime = uptimeMillis();
        // A suspend stops the process's clock but not the uptime.
        if (uptime - fine > 1000) {
            bootMillisAtStart += uptime - fine;
            fine = uptime;
        }
        return fine;
    }

    private static long uptimeMillis() {
        try {
            String text = new String(Files.readAllBytes(Paths.get("/proc/uptime")), StandardCharsets.US_ASCII);
            return (long) (Double.parseDouble(text.trim().split("\\s+")[0]) * 1000.0);
        } catch (IOException | RuntimeException e) {
            return -1;
        }
    }
    /** The device stayed on for this long while the app was away (the launcher's "away" line). */
    public void moveElapsedRealTime(long millis) {
        awayMillis += millis;
    }

    public boolean checkSetWasBooted() {
        record("checkSetWasBooted");
        return Boolean.parseBoolean(setting("wasBooted", "false"));
    }

    // ---- saved games: one file per name in the data folder, reachable while signed in ----

    private Path snapshotPath(String name) {
        return dataFolder().resolve("snapshots").resolve(safeFileName(name));
    }

    public void loadSnapshot(boolean first, String name, boolean second, long callback) {
        record("loadSnapshot", first, name, second, callback);
        boolean online = signedIn();
        Path file = snapshotPath(name);
        answer(() -> {
            byte[] data = new byte[0];
            // Read as the answer leaves: a service that became unreachable while the load was on its way fails it.
            boolean ok = online && Boolean.parseBoolean(setting("snapshotLoadSucceeds", "true"));
            try {
                if (ok && Files.isRegularFile(file)) data = Files.readAllBytes(file);
            } catch (IOException e) {
                System.err.println("W/GNActivity: cannot read " + file + ": " + e.getMessage());
                ok = false;
            }
            // A saved game never written yet opens empty, as a new one does on a phone.
            if (callback != 0) loadSnapshotCallback(ok, ok ? data : null, callback);
        });
    }

    public void saveSnapshot(String name, String desc, long progress, long played, byte[] data, boolean flag, long callback) {
        record("saveSnapshot", name, desc, progress, played, data == null ? -1 : data.length, flag, callback);
        boolean ok = signedIn() && data != null && writeAtomically(snapshotPath(name), data);
        answerBool(ok, callback);
    }

    public void deleteSnapshot(String name, boolean flag, long callback) {
        record("deleteSnapshot", name, flag, callback);
        boolean ok = signedIn();
        if (ok) {
            try {
                Files.deleteIfExists(snapshotPath(name));
            } catch (IOException e) {
                System.err.println("W/GNActivity: cannot delete snapshot " + name + ": " + e.getMessage());
                ok = false;
            }
        }
        answerBool(ok, callback);
    }

    private boolean writeAtomically(Path file, byte[] data) {
        try {
            // Asking for folders that exist would throw and catch inside the library on every save.
            if (!Files.isDirectory(file.getParent())) Files.createDirectories(file.getParent());
            Path temporary = file.resolveSibling(file.getFileName() + ".tmp");
            Files.write(temporary, data);
            Files.move(temporary, file, StandardCopyOption.REPLACE_EXISTING, StandardCopyOption.ATOMIC_MOVE);
            return true;
        } catch (IOException e) {
            System.err.println("W/GNActivity: cannot write " + file + ": " + e.getMessage());
            return false;
        }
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
        writeAtomically(dictionaryPath(name), text.getBytes(StandardCharsets.UTF_8));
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
