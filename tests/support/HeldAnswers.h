#pragma once

#include "engine/base/GameThread.h"
#include "tests/support/Jvm.h"

#include <gtest/gtest.h>

namespace testing_support {

// While one lives, the activity holds its answers until deliver() hands them over, so a test decides whether an
// answer comes before or after a frame's timers. The activity's elapsed real time stands at 0 meanwhile.
class HeldAnswers {
public:
    HeldAnswers() {
        JNIEnv* env = Jvm::env();
        jclass cls = env->GetObjectClass(Jvm::activity());
        _fixClock = env->GetMethodID(cls, "fixClock", "(J)V");
        _deliver = env->GetMethodID(cls, "deliverAnswers", "()V");
        env->DeleteLocalRef(cls);
        call(_fixClock, 0);
    }
    ~HeldAnswers() { call(_fixClock, -1); }
    HeldAnswers(const HeldAnswers&) = delete;
    HeldAnswers& operator=(const HeldAnswers&) = delete;

    // Hands every held answer to the library and runs what they posted to the game thread.
    void deliver() {
        Jvm::env()->CallVoidMethod(Jvm::activity(), _deliver);
        EXPECT_FALSE(Jvm::env()->ExceptionCheck());
        engine::GameThread::drain();
    }

private:
    void call(jmethodID method, jlong value) {
        Jvm::env()->CallVoidMethod(Jvm::activity(), method, value);
        EXPECT_FALSE(Jvm::env()->ExceptionCheck());
    }
    jmethodID _fixClock, _deliver;
};

} // namespace testing_support
