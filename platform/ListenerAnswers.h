#pragma once

#include "engine/base/GameThread.h"
#include "platform/CallbackRegistry.h"
#include "platform/GNLOG.h"

#include <jni.h>

#include <tuple>

// How the activity's natives answer a registered listener: the entry is logged with the listener's id, and the call
// is posted to the game thread, where the listener (kept registered) hears the values. An id of 0 or one whose
// listener is gone or of another kind answers nothing.
namespace JNI {

inline void logListenerEntry(const char* entry, jlong listener) {
    GNLOG::LOG("Enter %s (%lld)", entry, static_cast<long long>(listener));
}

template <class Sig, class... Values> void postToListener(jlong listener, const char* answer, Values... values) {
    if (listener == 0) return;
    engine::GameThread::post([listener, answer, values = std::make_tuple(values...)] {
        if (auto callback = CallbackRegistry::find<Sig>(listener, answer)) std::apply(*callback, values);
    });
}

} // namespace JNI
