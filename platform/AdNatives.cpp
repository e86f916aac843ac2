// Natives of the activity that report the ad network's and the offerwall's events to the listeners registered by
// the wrappers. Listeners stay registered for the process; each event is posted to the game thread.
#include "platform/GNLOG.h"
#include "platform/ListenerAnswers.h"
#include "platform/NativeSupport.h"

#include <cstdint>

namespace {

using JNI::checkNativeException;
using JNI::logListenerEntry;
using JNI::postToListener;

} // namespace

extern "C" {

// One native serves two listener forms: takesBool picks the signature, and value counts only when
// it is set. The registry hands out an entry only under the exact function type it was added with,
// so the form chosen here has to match the registration.
JNIEXPORT void JNICALL GN_NATIVE(ironSourceCallback)(JNIEnv* env, jobject, jboolean takesBool, jboolean value,
                                                     jlong listener) {
    const char* entry = GN_NATIVE_NAME(ironSourceCallback);
    logListenerEntry(entry, listener);
    if (takesBool == JNI_TRUE) {
        postToListener<void(bool)>(listener, "ironSourceCallback", value == JNI_TRUE);
    } else {
        GNLOG::LOG("IronSourceWrapper::Converting callback");
        postToListener<void()>(listener, "ironSourceCallback");
    }
    // Comes last, so that an exception left pending by the steps above is logged and cleared
    // instead of being thrown in Java on return.
    checkNativeException(env, "JNI Exception detected in %s", entry);
}

// The amount travels by value with the posted event. jlong is a signed 64-bit integer, so the cast
// to the listener's int64_t loses nothing.
JNIEXPORT void JNICALL GN_NATIVE(tapJoyCurrencyCallback)(JNIEnv* env, jobject, jlong amount, jlong listener) {
    const char* entry = GN_NATIVE_NAME(tapJoyCurrencyCallback);
    logListenerEntry(entry, listener);
    postToListener<void(int64_t)>(listener, "tapJoyCurrencyCallback", static_cast<int64_t>(amount));
    checkNativeException(env, "JNI Exception detected in %s", entry);
}

JNIEXPORT void JNICALL GN_NATIVE(tapJoyConnectSuccessCallback)(JNIEnv* env, jobject, jlong listener) {
    const char* entry = GN_NATIVE_NAME(tapJoyConnectSuccessCallback);
    logListenerEntry(entry, listener);
    // The three connect events share the form void(), so the type alone cannot tell their
    // listeners apart; the native's name passed along is what differs.
    postToListener<void()>(listener, "tapJoyConnectSuccessCallback");
    checkNativeException(env, "JNI Exception detected in %s", entry);
}

JNIEXPORT void JNICALL GN_NATIVE(tapJoyConnectFailureCallback)(JNIEnv* env, jobject, jlong listener) {
    const char* entry = GN_NATIVE_NAME(tapJoyConnectFailureCallback);
    logListenerEntry(entry, listener);
    postToListener<void()>(listener, "tapJoyConnectFailureCallback");
    checkNativeException(env, "JNI Exception detected in %s", entry);
}

JNIEXPORT void JNICALL GN_NATIVE(tapJoyConnectCloseCallback)(JNIEnv* env, jobject, jlong listener) {
    const char* entry = GN_NATIVE_NAME(tapJoyConnectCloseCallback);
    logListenerEntry(entry, listener);
    postToListener<void()>(listener, "tapJoyConnectCloseCallback");
    checkNativeException(env, "JNI Exception detected in %s", entry);
}

} // extern "C"
