package com.grimnet.engine;

/** The engine's natives inside the game library: its start, frames, touches, the back key, background and pictures. */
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
    /**
     * Creates the view of the given frame size and runs the application's launch, with what the platform reports:
     * the screen's density, the largest texture size, and the app's version name and language (empty: the engine's
     * defaults).
     */
    public static native boolean nativeLaunch(int width, int height, float dpi, int maxTextureSize,
            String versionName, String language);
    /** Runs one frame of dt seconds. */
    public static native void nativeFrame(float dt);
    public static native void nativeTouch(int phase, int id, float x, float y);
    /** The device's back key, released. */
    public static native void nativeKeyBack();
    public static native void nativeEnterBackground();
    public static native void nativeEnterForeground();
    /** The running scene as text. */
    public static native String nativeSceneDump();
    /** Writes a PNG picture of the running scene to the path (its folder must exist); false when it could not. */
    public static native boolean nativeWritePicture(String path);
    /** The class name of the running scene, "" before the first. */
    public static native String nativeRunningSceneName();
}
