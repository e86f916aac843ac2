package com.grimnet.engine;

/** The engine's natives inside the game library. */
public final class EngineGlue {
    private EngineGlue() {}

    public static final int TOUCH_DOWN = 0;
    public static final int TOUCH_MOVE = 1;
    public static final int TOUCH_UP = 2;
    public static final int TOUCH_CANCEL = 3;

    /** Loads the game library for the classes of this class loader (the activity's natives bind to it). */
    public static void load(String path) {
        System.load(path);
    }

    /** Runs the game's start hook once. */
    public static native void nativeStart();
    /** The pixel size of a packaged image that may be missing here: the library stands it in at that size. */
    public static native void nativeDescribeImage(String name, int width, int height);
    /** Where the packaged assets lie and where the game may write its files. */
    public static native void nativeSetFolders(String assets, String writable);
    /** Reads the HTTP services' base addresses from a property list (service name to address). */
    public static native boolean nativeLoadServices(String file);
    /** Creates the view of the given frame size and runs the application's launch. */
    public static native boolean nativeLaunch(int width, int height, float dpi);
    /** Runs one frame of dt seconds. */
    public static native void nativeFrame(float dt);
    public static native void nativeTouch(int phase, int id, float x, float y);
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
    /**
     * A tap, as a finger's, on the centre of the topmost shown sprite, button or label of the running scene whose
     * frame (with or without ".png") or text is the name; false, with one log line, when none is shown.
     */
    public static native boolean nativePress(String name);
    /** The saved progress in short, a line a figure ("cash: 1200" ...), read from the game's own state. */
    public static native String nativeProgressSummary();
    /**
     * Applies the main menu's progress preset of that name while the menu runs, its progress saved as the game saves;
     * false (with a log line) for another name or elsewhere.
     */
    public static native boolean nativeApplyProgressPreset(String name);
    public static native void nativeEnterBackground();
    public static native void nativeEnterForeground();
    /** Moves the game's wall clock on by the seconds, as time passing while the app is away would. */
    public static native void nativeMoveWallClock(long seconds);
    /**
     * The fixed clock's tick (the first turns it on): the game's wall clock reads these seconds since 1970 until
     * the next, and the SDK's asynchronous work without network ends now, on this thread.
     */
    public static native void nativeFixedClockTick(double seconds);
    /** The running scene as text. */
    public static native String nativeSceneDump();
    /** Asks the game for scene ID (1 main menu ... 5 settings) through its loader, as a menu button would. */
    public static native void nativeChangeScene(int id);
    /** Writes a PNG picture of the running scene to the path (its folder must exist); false when it could not. */
    public static native boolean nativeWritePicture(String path);
    /** The class name of the running scene, "" before the first. */
    public static native String nativeRunningSceneName();
}
