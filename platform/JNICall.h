#pragma once

#include "platform/CallbackRegistry.h"
#include "platform/Env.h"
#include "platform/JNI.h"

#include <functional>
#include <string>

// The calling pattern shared by the bridge calls: call on the activity, log and clear a pending
// exception with the call's own line, convert the result. Arguments are Java values made by the caller,
// who deletes its local references afterwards.
namespace JNI {

// False when the call cannot be made or throws: a caller that waits for an answer then knows none will come.
template <class... Args> bool callVoid(jmethodID method, const char* exceptionFormat, const char* name, Args... args) {
    if (!canCall(name, method)) return false;
    Env::jni->CallVoidMethod(Env::activity, method, args...);
    return !checkException(exceptionFormat, name);
}

template <class... Args> bool callBool(jmethodID method, const char* exceptionFormat, const char* name, Args... args) {
    if (!canCall(name, method)) return false;
    jboolean result = Env::jni->CallBooleanMethod(Env::activity, method, args...);
    if (checkException(exceptionFormat, name)) return false;
    return result == JNI_TRUE;
}

template <class... Args> jlong callLong(jmethodID method, const char* exceptionFormat, const char* name, Args... args) {
    if (!canCall(name, method)) return 0;
    jlong result = Env::jni->CallLongMethod(Env::activity, method, args...);
    if (checkException(exceptionFormat, name)) return 0;
    return result;
}

template <class... Args>
std::string callString(jmethodID method, const char* exceptionFormat, const char* name, Args... args) {
    if (!canCall(name, method)) return std::string();
    jstring result = static_cast<jstring>(Env::jni->CallObjectMethod(Env::activity, method, args...));
    if (checkException(exceptionFormat, name)) {
        if (result) Env::jni->DeleteLocalRef(result);
        return std::string();
    }
    return jstringToString(Env::jni, result, true);
}

// A call that hands Java a callback for its answer, which only the native `answeredBy` (null: any one-shot answer of
// its type) may deliver.
template <class Sig, class... Args>
bool callWithCallbackAnsweredBy(jmethodID method, const char* exceptionFormat, const char* name,
                                const std::function<Sig>& answer, const char* answeredBy, Args... args) {
    if (!canCall(name, method)) return false;
    const jlong callback = CallbackRegistry::add(answer, answeredBy);
    Env::jni->CallVoidMethod(Env::activity, method, args..., callback);
    if (!checkException(exceptionFormat, name)) return true;
    CallbackRegistry::remove(callback);
    return false;
}

// A call that hands Java a callback for its answer: registered here and passed as the last argument. False when
// the call cannot be made or throws; the callback is then dropped and the caller answers the failure itself.
template <class Sig, class... Args>
bool callWithCallback(jmethodID method, const char* exceptionFormat, const char* name,
                      const std::function<Sig>& answer, Args... args) {
    return callWithCallbackAnsweredBy(method, exceptionFormat, name, answer, nullptr, args...);
}

} // namespace JNI
