// Natives of the activity that report the ad network's and the offerwall's events to the listeners registered by
// the wrappers. Listeners stay registered for the process; each event is posted to the game thread.
#include "engine/base/GameThread.h"
#include "platform/CallbackRegistry.h"
#include "platform/GNLOG.h"
#include "platform/NativeSupport.h"

#include <cstdint>

namespace {

using JNI::checkNativeException;

void logEntry(const char* entry, jlong listener) {
    GNLOG::LOG("Enter %s (%lld)", entry, static_cast<long long>(listener));
}

// A listener without arguments.
void postPlain(jlong listener, const char* answer) {
    if (listener == 0) return;
    engine::GameThread::post([listener, answer] {
        if (auto callback = JNI::CallbackRegistry::find<void()>(listener, answer)) (*callback)();
    });
}

} // namespace

extern "C" {

JNIEXPORT void JNICALL GN_NATIVE(ironSourceCallback)(JNIEnv* env, jobject, jboolean takesBool, jboolean value,
                                                     jlong listener) {
    const char* entry = GN_NATIVE_NAME(ironSourceCallback);
    logEntry(entry, listener);
    if (takesBool == JNI_TRUE) {
        const bool flag = value == JNI_TRUE;
        if (listener != 0) {
            engine::GameThread::post([listener, flag] {
                if (auto callback = JNI::CallbackRegistry::find<void(bool)>(listener, "ironSourceCallback"))
                    (*callback)(flag);
            });
        }
    } else {
        GNLOG::LOG("IronSourceWrapper::Converting callback");
        postPlain(listener, "ironSourceCallback");
    }
    checkNativeException(env, "JNI Exception detected in %s", entry);
}

JNIEXPORT void JNICALL GN_NATIVE(tapJoyCurrencyCallback)(JNIEnv* env, jobject, jlong amount, jlong listener) {
    const char* entry = GN_NATIVE_NAME(tapJoyCurrencyCallback);
    logEntry(entry, listener);
    if (listener != 0) {
        const int64_t earned = amount;
        engine::GameThread::post([listener, earned] {
            if (auto callback = JNI::CallbackRegistry::find<void(int64_t)>(listener, "tapJoyCurrencyCallback"))
                (*callback)(earned);
        });
    }
    checkNativeException(env, "JNI Exception detected in %s", entry);
}

JNIEXPORT void JNICALL GN_NATIVE(tapJoyConnectSuccessCallback)(JNIEnv* env, jobject, jlong listener) {
    const char* entry = GN_NATIVE_NAME(tapJoyConnectSuccessCallback);
    logEntry(entry, listener);
    postPlain(listener, "tapJoyConnectSuccessCallback");
    checkNativeException(env, "JNI Exception detected in %s", entry);
}

JNIEXPORT void JNICALL GN_NATIVE(tapJoyConnectFailureCallback)(JNIEnv* env, jobject, jlong listener) {
    const char* entry = GN_NATIVE_NAME(tapJoyConnectFailureCallback);
    logEntry(entry, listener);
    postPlain(listener, "tapJoyConnectFailureCallback");
    checkNativeException(env, "JNI Exception detected in %s", entry);
}

JNIEXPORT void JNICALL GN_NATIVE(tapJoyConnectCloseCallback)(JNIEnv* env, jobject, jlong listener) {
    const char* entry = GN_NATIVE_NAME(tapJoyConnectCloseCallback);
    logEntry(entry, listener);
    postPlain(listener, "tapJoyConnectCloseCallback");
    checkNativeException(env, "JNI Exception detected in %s", entry);
}

} // extern "C"
