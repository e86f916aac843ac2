#pragma once

#include <jni.h>

namespace engine {

struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr; // a local reference: the caller deletes it
    jmethodID methodID = nullptr;
};

// The engine's JNI utility: the Java VM of the process and method lookups for the calling thread.
class JniHelper {
public:
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The environment of the calling thread, attaching it when needed; null without a VM.
    static JNIEnv* getEnv();
    // False (any pending exception cleared) when the class or the static method is missing.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);
};

} // namespace engine
