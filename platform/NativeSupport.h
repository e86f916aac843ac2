#pragma once

#include <jni.h>

// Helpers shared by the activity's natives.
#define GN_NATIVE(name) Java_com_grimnet_game_GNActivity_##name
#define GN_NATIVE_NAME(name) "Java_com_grimnet_game_GNActivity_" #name

namespace JNI {

// When a Java exception is pending on the native's own environment: logs `format` with `entry`, then clears it.
void checkNativeException(JNIEnv* env, const char* format, const char* entry);

inline const char* boolText(bool value) {
    return value ? "true" : "false";
}

} // namespace JNI
