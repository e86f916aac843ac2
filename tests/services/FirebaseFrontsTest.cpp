/*
 * Drives the shared helpers for the Firebase app, analytics and messaging through their start-up
 * order, and the attribution helper through its calls to the activity. The app has to exist before
 * analytics or messaging can start, and calls made earlier are lost, not kept for later. The SDK's
 * testing functions count starts and record events, while the captured log shows what the wrappers
 * report. Since the helpers keep their state for the whole process, the steps of the first test
 * depend on their order.
 */
#include "engine/testkit/Harness.h"
#include "sdk/firebase/Analytics.h"
#include "sdk/firebase/App.h"
#include "sdk/firebase/Messaging.h"
#include "services/AdjustHelper.h"
#include "services/FirebaseAnalyticsHelper.h"
#include "services/FirebaseAppHelper.h"
#include "services/FirebaseCloudMessagingHelper.h"
#include "tests/support/BridgeTest.h"
#include "tests/support/Jvm.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace analytics = sdk::analytics::testing;

using FirebaseFronts = testing_support::FreshTest;

// The fronts are process-wide and start once, so the whole start-up order runs in one test.
TEST_F(FirebaseFronts, EachStartsOnceAndDropsCallsMadeBeforeItsStart) {
    engine::Harness harness;
    testing_support::LogCapture log;
    auto app = gn::FirebaseAppHelper::sharedHelper();
    auto analyticsHelper = FirebaseAnalyticsHelper::sharedHelper();
    auto messaging = FirebaseCloudMessagingHelper::sharedHelper();

    // Before the app exists nothing can start, and early calls are dropped.
    analyticsHelper->logEvent(FirebaseAnalyticsHelper::levelUpLogEventName, 5);
    analyticsHelper->setUserPropertyCountry("DE");
    analyticsHelper->initAnalytics();
    messaging->initCloudMessagingConfig();
    // initAnalytics() did nothing without an app, so this call is dropped like the one before it.
    analyticsHelper->logEvent("LevelUp", 5);
    EXPECT_EQ(analytics::initializeCount(), 0);
    EXPECT_TRUE(analytics::events().empty());
    EXPECT_TRUE(analytics::userProperties().empty());
    // Result 1 is the failed start; the same line ends in 0 once the app exists.
    EXPECT_TRUE(log.contains("main: FirebaseCloudMessagingWrapper: InitCloudMessagingConfig Result: 1"));

    sdk::app_testing::setCreateFails(true);
    app->initializeFireBaseApp();
    EXPECT_EQ(app->getFirebaseApp(), nullptr);
    sdk::app_testing::setCreateFails(false);
    app->initializeFireBaseApp();
    sdk::App* created = app->getFirebaseApp();
    ASSERT_NE(created, nullptr);
    app->initializeFireBaseApp();
    EXPECT_EQ(app->getFirebaseApp(), created);
    // Three calls lead to a count of 1: the failed attempt is not counted, and the third call
    // finds the app and keeps the same pointer.
    EXPECT_EQ(sdk::app_testing::createCount(), 1);

    // A failed start is tried again; a successful one happens once.
    messaging->initCloudMessagingConfig();
    EXPECT_TRUE(log.contains("main: FirebaseCloudMessagingWrapper: InitCloudMessagingConfig Result: 0"));
    EXPECT_NE(sdk::messaging::testing::listener(), nullptr);
    messaging->initCloudMessagingConfig();
    // The second successful-path call stops at this message, so the SDK is not initialized again.
    EXPECT_EQ(log.count("main: FirebaseCloudMessagingHelper RemoteConfig already inited!"), 1);
    EXPECT_EQ(sdk::messaging::testing::initializeCount(), 1);

    analyticsHelper->initAnalytics();
    analyticsHelper->initAnalytics();
    EXPECT_EQ(analytics::initializeCount(), 1);
    EXPECT_TRUE(analytics::collectionEnabled());
    EXPECT_EQ(analytics::sessionTimeout(), 1800000);

    analyticsHelper->logEvent(FirebaseAnalyticsHelper::levelUpLogEventName, 5);
    analyticsHelper->logEvent(FirebaseAnalyticsHelper::huntStartedLogEventName, std::string("Swamp"));
    analyticsHelper->setUserPropertyLevel(-3);
    analyticsHelper->setUserPropertyCountry("FI");
    auto events = analytics::events();
    // Exactly two: the events logged before the start are not replayed. The assertion also guards
    // the indexing below.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "LevelUp");
    // The event name doubles as the name of its single parameter. isText tells whether the value
    // is in number, as for 5, or in text, as for "Swamp".
    EXPECT_EQ(events[0].parameterName, "LevelUp");
    EXPECT_FALSE(events[0].isText);
    EXPECT_EQ(events[0].number, 5);
    EXPECT_EQ(events[1].name, "HuntStarted");
    EXPECT_EQ(events[1].parameterName, "HuntStarted");
    EXPECT_EQ(events[1].text, "Swamp");
    // The level is passed as a number and arrives as text, with its sign kept.
    EXPECT_EQ(analytics::userProperties().at("level"), "-3");
    EXPECT_EQ(analytics::userProperties().at("country"), "FI");
}

TEST_F(FirebaseFronts, EventNames) {
    EXPECT_EQ(FirebaseAnalyticsHelper::rewardedAdImpresionLogEventName, "RewardedVideoImpression");
    EXPECT_EQ(FirebaseAnalyticsHelper::interstitialAdImpressionLogEventName, "InterstitialImpression");
    EXPECT_EQ(FirebaseAnalyticsHelper::levelUpLogEventName, "LevelUp");
    EXPECT_EQ(FirebaseAnalyticsHelper::huntStartedLogEventName, "HuntStarted");
    EXPECT_EQ(FirebaseAnalyticsHelper::rankupLogEventName, "RankUp");
}

using AttributionFront = testing_support::BridgeTest;

// No start call is needed here, and a repeated token is passed on each time: two equal events give
// two activity calls.
TEST_F(AttributionFront, EveryEventReachesTheActivity) {
    engine::Harness harness;
    auto adjust = AdjustHelper::sharedHelper();
    ASSERT_TRUE(adjust);
    EXPECT_EQ(AdjustHelper::sharedHelper(), adjust);
    adjust->trackEvent("m8tx4v");
    adjust->trackEvent("m8tx4v");
    adjust->trackRevenue("ab12cd", 4.5f, "EUR");
    EXPECT_EQ(testing_support::Jvm::takeCalls(),
              "trackAdjustEvent(m8tx4v)\ntrackAdjustEvent(m8tx4v)\ntrackAdjustRevenue(ab12cd, 4.5, EUR)");
    // The revenue call does not write this line, so the count is 2 and not 3.
    EXPECT_EQ(log.count("main: AdjustWrapper::trackEvent()"), 2);

    // Makes the named activity method fail; the wrapper logs the exception and the test carries on
    // after the call.
    testing_support::Jvm::setSetting("fail", "trackAdjustEvent");
    adjust->trackEvent("x4bm9r");
    testing_support::Jvm::setSetting("fail", "");
    EXPECT_TRUE(log.contains("main: JNI Exception detected in trackEvent"));
}
