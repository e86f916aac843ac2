#pragma once

#include <jni.h>

namespace engine {
namespace android {

// The game's start hook: the Java glue calls it once when the library starts. The game defines it.
void appInit(JNIEnv* env);

} // namespace android
} // namespace engine
