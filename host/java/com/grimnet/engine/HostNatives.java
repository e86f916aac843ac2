package com.grimnet.engine;

/**
 * The desktop drivers' natives, in libgame_host.so beside the game library: what a script asks of the game (a scene,
 * a hunt and its shots, walks and throws, a press of a shown button, a progress preset, the summary of the saved
 * progress) and the clocks the launcher moves. A device build has none of them.
 */
public final class HostNatives {
    private HostNatives() {}

    /** Loads the drivers' library; the game library must be loaded first (the drivers call it). */
    public static void load(String path) {
        System.load(path);
    }

    /** From now on pictures outline, with their names, the areas of a hunt's buttons that take touches. */
    public static native void nativeOutlineTouchAreas();
    /** Whether the game takes scene and hunt requests yet: not before the first scene after the preloader. */
    public static native boolean nativeTakesSceneRequests();
    /** A script's touch: in a hunt it plays by the hunt's script rules (host/README.md), elsewhere as nativeTouch. */
    public static native void nativeScriptTouch(int phase, int id, float x, float y);
    /** Starts a hunt of the level (2 to 213) through the game's state and loader, with the physics drawn. */
    public static native void nativeStartHunt(int level, int zombies);
    /**
     * In a hunt: a shot at the free zombie nearest the player once one is out, waiting for up to that many frames;
     * a walk of up to that many frames to the hook.
     */
    public static native void nativeShootZombie(int waitFrames);
    public static native void nativeThrowBait();
    public static native void nativeJump();
    public static native void nativeWalkToHook(int frames);
    /** In a hunt: a walk of up to that many frames to the level's x (level pixels). */
    public static native void nativeWalkTo(int x, int frames);
    /** In a hunt: the same walk to stand that far (level pixels) short of the armed hole nearest the player. */
    public static native void nativeWalkToHole(int distance, int frames);
    /**
     * A tap, as a finger's, on the centre of the topmost shown sprite, button or label of the running scene whose
     * frame (with or without ".png") or text is the name; false, with one log line, when none is shown.
     */
    public static native boolean nativePress(String name);
    /** The saved progress in short, a line a figure ("cash: 1200" ...), read from the game's own state. */
    public static native String nativeProgressSummary();
    /**
     * The lifetime counters of the progress that changed since the last call ("cash earned 10 -> 22", a line each);
     * the first call only takes them in. Only once the saved progress has answered (past the preloader).
     */
    public static native String nativeProgressChanges();
    /**
     * Applies the main menu's progress preset of that name while the menu runs, its progress saved as the game saves;
     * false (with a log line) for another name or elsewhere.
     */
    public static native boolean nativeApplyProgressPreset(String name);
    /** Moves the game's wall clock on by the seconds, as time passing while the app is away would. */
    public static native void nativeMoveWallClock(long seconds);
    /**
     * The fixed clock's tick (the first turns it on): the game's wall clock reads these seconds since 1970 until
     * the next, and the SDK's asynchronous work without network ends now, on this thread.
     */
    public static native void nativeFixedClockTick(double seconds);
    /** Asks the game for scene ID (1 main menu ... 5 settings) through its loader, as a menu button would. */
    public static native void nativeChangeScene(int id);
}
