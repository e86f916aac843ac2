#pragma once

#include <jni.h>

// Process-wide state of the Java bridge.
namespace Env {

extern JavaVM* jvm;
extern JNIEnv* jni;      // null until the bridge is initialised
extern jobject activity; // global reference to the activity every call targets

} // namespace Env
