#pragma once

#include <jni.h>

// Process-wide bridge globals: the Java VM, the game thread's environment (null until the bridge starts) and
// the activity every call targets.
namespace Env {
extern JavaVM* jvm;
extern JNIEnv* jni;
extern jobject activity;
} // namespace Env

class JNI {
public:
    // The activity's answer whether this is the Amazon-store build; false when it cannot be asked.
    static bool isAmazonBuild();
};
