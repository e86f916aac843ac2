/*
 * Checks what the notification, ad, offerwall and Facebook wrappers hand to the Java side, by
 * comparing the recorded calls as text. The fixture turns recording on, each test calls a wrapper
 * and then takes the text, and taking it also empties the record. One test also sends a native
 * callback back in, to see that an empty listener stays silent.
 */
#include "platform/FacebookWrapper.h"
#include "platform/IronSourceWrapper.h"
#include "platform/LocalNotificationWrapper.h"
#include "platform/TapjoyWrapper.h"
#include "tests/support/BridgeTest.h"

#include <string>

using testing_support::Jvm;

namespace {

class AdAndNotificationCalls : public testing_support::BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        Jvm::setSetting("recordCalls", "true");
        // Drops whatever was recorded during set-up, as the tests compare whole call texts and an
        // extra line would fail them.
        Jvm::takeCalls();
    }
};

TEST_F(AdAndNotificationCalls, ANotificationRepeatsOnlyWhenAskedForDaily) {
    struct Case {
        gn::RepeatInterval repeat;
        const char* sent;
    };
    // The Java call carries a single flag for repeating, and only the daily interval sets it: a
    // weekly one is sent as false, just like none.
    for (const Case& c : {Case{gn::RepeatNone, "false"}, Case{gn::RepeatDaily, "true"}, Case{gn::RepeatWeekly, "false"}}) {
        gn::LocalNotificationWrapper::scheduleNotification(3600, "Zombies found", "catch",
                                                           "zombies_found_01_notification.wav", c.repeat, 1);
        EXPECT_EQ(Jvm::takeCalls(), std::string("scheduleNotification(3600, Zombies found, catch, "
                                                "zombies_found_01_notification.wav, ") +
                                        c.sent + ", 1)");
    }
    gn::LocalNotificationWrapper::cancelAllNotifications();
    gn::LocalNotificationWrapper::registerForRemoteNotifications();
    EXPECT_EQ(Jvm::takeCalls(), "cancelAllNotifications()\nregisterForRemoteNotifications()");
}

TEST_F(AdAndNotificationCalls, EmptyAdListenersGoAsZeroAndHearNothingWhileFacebookKeepsEverySlot) {
    EXPECT_TRUE(gn::IronSourceWrapper::isInitialised());
    int ended = 0;
    gn::IronSourceWrapper::setCallbacks(nullptr, nullptr, [&](bool) { ++ended; }, nullptr, nullptr, nullptr);
    const std::string ads = Jvm::takeCalls();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the two empty listeners show up as 0.
    EXPECT_EQ(ads.rfind("ironSourceSetCallbacks(0, false, 0, false, ", 0), 0u) << ads;
    // The expected ending is seven characters long, hence the 7.
    EXPECT_EQ(ads.substr(ads.size() - 7), ", true)") << ads;
    // Handle 0 is what an empty listener was sent as, so the answer must reach nobody, not even
    // the one listener that was set.
    callNative("ironSourceCallback", "(ZZJ)V", JNI_FALSE, JNI_FALSE, static_cast<jlong>(0));
    Jvm::pump();
    EXPECT_EQ(ended, 0);

    gn::TapjoyWrapper::setCallbacks(nullptr, nullptr, nullptr, [] {});
    const std::string offerwall = Jvm::takeCalls();
    EXPECT_EQ(offerwall.rfind("tapjoySetCallbacks(0, 0, 0, ", 0), 0u) << offerwall;
    EXPECT_EQ(offerwall.find(", 0)"), std::string::npos) << offerwall;

    gn::FacebookWrapper::SetCallBacks(nullptr, nullptr, nullptr, nullptr);
    const std::string facebook = Jvm::takeCalls();
    // A zero as a later argument would follow a space and a zero as the first one a bracket, so
    // the two searches cover every position.
    EXPECT_EQ(facebook.find(" 0"), std::string::npos) << facebook;
    EXPECT_EQ(facebook.find("(0"), std::string::npos) << facebook;
}

} // namespace
