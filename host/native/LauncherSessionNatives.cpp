// Natives of the desktop launcher for a whole scripted session: a press of a menu button by what it shows, the
// summary of the saved progress the launcher writes at the session's end, and the counters it logs as they grow.
#include "host/native/ProgressSummary.h"
#include "host/native/ScriptedPress.h"

#include <jni.h>

#include <string>

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_grimnet_engine_HostNatives_nativePress(JNIEnv* env, jclass, jstring name) {
    if (!name) return JNI_FALSE;
    const char* chars = env->GetStringUTFChars(name, nullptr);
    if (!chars) return JNI_FALSE;
    const std::string text = chars;
    env->ReleaseStringUTFChars(name, chars);
    return ScriptedPress::press(text) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jstring JNICALL Java_com_grimnet_engine_HostNatives_nativeProgressSummary(JNIEnv* env, jclass) {
    return env->NewStringUTF(ProgressSummary::text().c_str());
}

JNIEXPORT jstring JNICALL Java_com_grimnet_engine_HostNatives_nativeProgressChanges(JNIEnv* env, jclass) {
    return env->NewStringUTF(ProgressSummary::changes().c_str());
}

} // extern "C"
