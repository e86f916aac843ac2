// Native side of the engine's Java glue: the launcher loads the library, starts it and drives frames.
#include "engine/android/AppInit.h"
#include "engine/android/JniHelper.h"
#include "engine/base/GameThread.h"
#include "engine/base/Log.h"

#define ENGINE_GLUE(name) Java_com_grimnet_engine_EngineGlue_##name

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    engine::JniHelper::setJavaVM(vm);
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL ENGINE_GLUE(nativeStart)(JNIEnv* env, jclass) { engine::android::appInit(env); }

JNIEXPORT jboolean JNICALL ENGINE_GLUE(nativeLaunch)(JNIEnv*, jclass, jint width, jint height, jfloat dpi) {
    engine::log("glue: launch %dx%d at %.0f dpi", width, height, static_cast<double>(dpi));
    return JNI_TRUE;
}

JNIEXPORT void JNICALL ENGINE_GLUE(nativeFrame)(JNIEnv*, jclass, jfloat) { engine::GameThread::drain(); }

JNIEXPORT void JNICALL ENGINE_GLUE(nativeTouch)(JNIEnv*, jclass, jint phase, jint id, jfloat x, jfloat y) {
    engine::log("glue: touch %d #%d at (%.1f, %.1f)", phase, id, static_cast<double>(x), static_cast<double>(y));
}

JNIEXPORT void JNICALL ENGINE_GLUE(nativeEnterBackground)(JNIEnv*, jclass) { engine::log("glue: background"); }

JNIEXPORT void JNICALL ENGINE_GLUE(nativeEnterForeground)(JNIEnv*, jclass) { engine::log("glue: foreground"); }

JNIEXPORT jstring JNICALL ENGINE_GLUE(nativeSceneDump)(JNIEnv* env, jclass) { return env->NewStringUTF(""); }

} // extern "C"
