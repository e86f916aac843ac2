/*
 * Keeps the process-wide VM pointer, from which each call derives the calling thread's
 * environment; setJavaVM has to run before any lookup can succeed.
 */
#include "engine/android/JniHelper.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<JavaVM*> javaVM{nullptr};
}

void JniHelper::setJavaVM(JavaVM* vm) {
    javaVM = vm;
}

JavaVM* JniHelper::getJavaVM() {
    return javaVM;
}

JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = javaVM;
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    // An environment belongs to one thread, so it is asked for anew instead of being cached.
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) return env;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
    return env;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature) {
    JNIEnv* env = getEnv();
    if (!env) return false;
    jclass cls = env->FindClass(className);
    if (!cls || env->ExceptionCheck()) {
        // A failed lookup leaves a Java exception pending, and most JNI calls are not allowed
        // until it is cleared.
        env->ExceptionClear();
        return false;
    }
    jmethodID method = env->GetStaticMethodID(cls, methodName, signature);
    if (!method || env->ExceptionCheck()) {
        env->ExceptionClear();
        env->DeleteLocalRef(cls);
        return false;
    }
    info.env = env;
    info.classID = cls;
    info.methodID = method;
    return true;
}

} // namespace engine
