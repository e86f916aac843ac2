#include "tests/support/Jvm.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

namespace {

using testing_support::Jvm;

void callIsReachable(int times) {
    JNIEnv* env = Jvm::env();
    jclass cls = env->GetObjectClass(Jvm::activity());
    jmethodID method = env->GetMethodID(cls, "isReachable", "()Z");
    for (int i = 0; i < times; ++i) {
        env->CallBooleanMethod(Jvm::activity(), method);
        ASSERT_FALSE(env->ExceptionCheck());
    }
    env->DeleteLocalRef(cls);
}

// A headless session makes tens of thousands of calls a second: none is kept unless a test asks.
TEST(DesktopActivity, KeepsCallsOnlyWhileAsked) {
    Jvm::takeCalls();
    Jvm::setSetting("recordCalls", "false");
    callIsReachable(20000);
    Jvm::setSetting("recordCalls", "true");
    EXPECT_EQ(Jvm::takeCalls(), "");

    callIsReachable(2);
    EXPECT_EQ(Jvm::takeCalls(), "isReachable()\nisReachable()");
    EXPECT_EQ(Jvm::takeVmOutput(), "");
}

TEST(DesktopActivity, RefusesUnknownSettingsAndBadValues) {
    const std::pair<const char*, const char*> bad[] = {
        {"signedin", "true"}, {"signedIn", "yes"}, {"dialogAnswer", "1.5"}, {"price.coins", "NaN"}, {"price.", "1"}};
    for (const auto& [name, value] : bad)
        EXPECT_THROW(Jvm::setSetting(name, value), std::runtime_error) << name << "=" << value;
    EXPECT_NO_THROW(Jvm::setSetting("price.coins", "1.99"));
    EXPECT_NO_THROW(Jvm::setSetting("elapsedRealTime", ""));
    Jvm::takeVmOutput();
}

// The elapsed real time counts from the machine's boot, as a phone's does, not from the activity's start: a later
// launch then measures trusted time from the record an earlier one wrote rather than take itself for a reboot.
TEST(DesktopActivity, TheElapsedRealTimeCountsFromTheMachinesBoot) {
    double uptime = 0;
    if (!(std::ifstream("/proc/uptime") >> uptime)) GTEST_SKIP() << "this machine tells no time since boot";
    Jvm::setSetting("elapsedRealTime", "");
    JNIEnv* env = Jvm::env();
    jclass cls = env->GetObjectClass(Jvm::activity());
    const jlong millis = env->CallLongMethod(Jvm::activity(), env->GetMethodID(cls, "getElapsedRealTime", "()J"));
    env->DeleteLocalRef(cls);
    ASSERT_FALSE(env->ExceptionCheck());
    EXPECT_NEAR(double(millis), uptime * 1000, 2000);
}

} // namespace
