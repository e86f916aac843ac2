/*
 * Runs the ad helper against a log of activity calls, a clock held in the fixture and remote
 * limits that the tests set. A video request goes out to the activity, answers() brings the
 * outcome back into the game, and the helper's next update() hands it to the caller, so the tests
 * keep to that order. Counted plays are stored in one dictionary, read back by a new helper, and
 * decide with the clock whether a placement is limited. Interstitials and banners follow remote
 * flags, the player's level and payment instead.
 */
#include "app/DebugVariables.h"
#include "app/GameState.h"
#include "app/PauseManager.h"
#include "app/TimerController.h"
#include "engine/io/KeyValueStore.h"
#include "engine/testkit/Harness.h"
#include "platform/SaveLoadWrapper.h"
#include "sdk/firebase/Analytics.h"
#include "services/FirebaseAnalyticsHelper.h"
#include "services/FirebaseAppHelper.h"
#include "services/FirebaseRCHelper.h"
#include "services/IronSourceHelper.h"
#include "state/GameData.h"
#include "tests/support/BridgeTest.h"

#include <ctime>
#include <string>
#include <vector>

using testing_support::Jvm;

namespace {

// 2026-06-15 12:00 UTC; the tests compare days in the process's local time, so they read it the same way.
constexpr double kNoon = 1781524800;

// Gives the day of the month, 1 to 31, in the process's time zone; in UTC, kNoon gives 15.
int dayOfMonth(double time) {
    const time_t seconds = static_cast<time_t>(time);
    tm local{};
    localtime_r(&seconds, &local);
    return local.tm_mday;
}

// The desktop ad network behind the real bridge, a clock the test moves, and remote limits that a test sets.
class AdsTest : public testing_support::BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        harness = std::make_unique<engine::Harness>(harnessConfig());
        // The clock reads the member at every call, so a test moves time by changing now, also for
        // helpers that already exist.
        TimerController::setClockForTesting([this] { return now; });
        Jvm::setSetting("recordCalls", "true");
        Jvm::setSetting("ads", "true");
        auto rc = FirebaseRCHelper::sharedHelper();
        // Placement 1 allows 3 plays a day at least 600 seconds apart, placement 3 allows 10 with
        // no wait, and free coins 2. Placement 2 is left out here; the test that needs its limit
        // sets it.
        rc->setAdsPerDayLimitPlace1(3);
        rc->setDelayBetweenAdsPlace1(600);
        rc->setAdsPerDayLimitPlace3(10);
        rc->setDelayBetweenAdsPlace3(0);
        rc->setFreeCoinsRewardedAdVideoLimit(2);
    }

    void TearDown() override {
        harness.reset();
        BridgeTest::TearDown();
    }

    // Counters as a previous run saved them.
    void stored(const engine::ValueMap& map) { gn::SaveLoadWrapper::writeDictionary(map, "gjdjbdjjds", true); }
    // A test that needs saved counters calls stored() before this, so that the helper finds them
    // when it loads.
    std::shared_ptr<IronSourceHelper> started() {
        auto ads = IronSourceHelper::sharedHelper();
        ads->initSDK();
        return ads;
    }
    // Lets the activity answer and the game take the answers, without the helper's update.
    void answers() {
        // The flush has to come first: the step can only take answers that the activity has
        // already given.
        Jvm::flushAnswers();
        harness->step();
    }
    // The activity calls named `method` since the last look, taken with every other call.
    int calls(const std::string& method) { return countIn(Jvm::takeCalls(), method); }
    // Counts a name only at the start of a line and directly before a bracket. Looking for Banner
    // in a line that starts with showBanner( finds it at position 4, after a w, so it does not
    // count. The search moves on by the length of the name, which must not be empty.
    static int countIn(const std::string& lines, const std::string& method) {
        int found = 0;
        for (size_t at = 0; (at = lines.find(method + "(", at)) != std::string::npos; at += method.size())
            if (at == 0 || lines[at - 1] == '\n') ++found;
        return found;
    }

    double now = kNoon;
    std::unique_ptr<engine::Harness> harness;
};

TEST_F(AdsTest, AWatchedVideoCountsAndItsResultComesOnTheNextUpdate) {
    auto ads = started();
    ads->initSDK();
    const std::string start = Jvm::takeCalls();
    EXPECT_EQ(countIn(start, "ironSourceInit"), 1);
    EXPECT_EQ(countIn(start, "ironSourceSetCallbacks"), 1);

    std::vector<bool> results;
    struct Case {
        const char* outcome;
        bool watched;
        int playsAfter;
    };
    for (const Case& c : {Case{"watched", true, 1}, Case{"skipped", false, 1}, Case{"failStart", false, 1}}) {
        Jvm::setSetting("videoOutcome", c.outcome);
        // One second per round makes the times distinct: the watched video is stamped kNoon + 1,
        // and the two later rounds, at + 2 and + 3, must not move that stamp. Placement 3 has no
        // delay, so requests this close together are not refused.
        now += 1;
        ads->playAdWithPlacementId(FAVideoPlacementFreeZombies, [&](bool watched) { results.push_back(watched); });
        EXPECT_TRUE(GameState::sharedState()->externalScreenOpen);
        answers();
        EXPECT_TRUE(results.empty() || results.size() < 3) << c.outcome;
        // Measured after answers(): a result delivered before update() would already be in this
        // size, and the next check would fail.
        const size_t before = results.size();
        ads->update();
        ASSERT_EQ(results.size(), before + 1) << c.outcome;
        EXPECT_EQ(results.back(), c.watched) << c.outcome;
        EXPECT_EQ(ads->playsToday(FAVideoPlacementFreeZombies), c.playsAfter) << c.outcome;
        ads->update();
        EXPECT_EQ(results.size(), before + 1) << "one result, once";
    }
    EXPECT_EQ(ads->lastCountedPlay(FAVideoPlacementFreeZombies), kNoon + 1);
    EXPECT_FALSE(PauseManager::sharedManager()->isGamePaused());

    // The counters went to their file only.
    const engine::ValueMap saved = gn::SaveLoadWrapper::loadDictionary("gjdjbdjjds");
    EXPECT_EQ(saved.at("cfdng14").toInt(), 1);
    EXPECT_DOUBLE_EQ(saved.at("cfdng13").toDouble(), kNoon + 1);
    EXPECT_DOUBLE_EQ(saved.at("cfdng10").toDouble(), 300);
    EXPECT_EQ(saved.at("cfdng1").toInt(), dayOfMonth(now));
    EXPECT_EQ(saved.size(), 12u);
    EXPECT_EQ(calls("saveDictionary"), 0); // a file of this device only
}

TEST_F(AdsTest, DailyLimitsAndDelaysHoldAcrossARestart) {
    stored({{"cfdng1", engine::Value(dayOfMonth(now))},
            {"cfdng2", engine::Value(kNoon - 100.75)},
            {"cfdng3", engine::Value(2)},
            {"cfdng21d1d0", engine::Value(1)},
            {"cfdng19odasojdi", engine::Value(kNoon - 1)}});
    auto ads = IronSourceHelper::sharedHelper();
    // kNoon - 100.75 loses its fraction and becomes kNoon - 101. The delay of 600 therefore ends
    // at kNoon + 499, which the cases below test from both sides.
    EXPECT_EQ(ads->lastCountedPlay(FAVideoPlacementMapTimer), kNoon - 101); // whole seconds
    struct Case {
        FAVideoPlacementIds placement;
        double at; // seconds after noon
        bool limited;
    };
    const Case cases[] = {
        {FAVideoPlacementMapTimer, 0, true},     // 2 plays, within the 600 s delay
        {FAVideoPlacementMapTimer, 498, true},   // 599 s after
        {FAVideoPlacementMapTimer, 499, false},  // exactly the delay is free
        {FAVideoPlacementFreeCoins, 0, false},   // no delay rule, 1 of 2
        {FAVideoPlacementMiniGame, 0, true},     // no remote limit: 0
        {FAVideoPlacementDoubleZombies, 0, false},
        {FAVideoPlacementLevelEndSecond, 0, false},
    };
    for (const Case& c : cases) {
        now = kNoon + c.at;
        EXPECT_EQ(ads->limitReachedWithPlacementId(c.placement), c.limited) << c.placement << " at " << c.at;
        EXPECT_EQ(ads->canPlayAdWithPlacementId(c.placement), !c.limited) << c.placement;
    }

    // A third play fills placement 1's day, and a new process reads that back.
    now = kNoon + 499;
    ads->initSDK();
    ads->playAdWithPlacementId(FAVideoPlacementMapTimer, nullptr);
    answers();
    ads->update();
    EXPECT_EQ(ads->playsToday(FAVideoPlacementMapTimer), 3);
    now += 10000;
    // 10000 seconds is well past the 600 second delay, so the count, 3 of 3, is what still limits
    // the placement in the new helper.
    auto restarted = IronSourceHelper::create();
    EXPECT_EQ(restarted->playsToday(FAVideoPlacementMapTimer), 3);
    EXPECT_TRUE(restarted->limitReachedWithPlacementId(FAVideoPlacementMapTimer));

    // Videos at 6 and 7 are never limited and count as placement 3's.
    for (FAVideoPlacementIds placement : {FAVideoPlacementDoubleZombies, FAVideoPlacementLevelEndSecond}) {
        ads->playAdWithPlacementId(placement, nullptr);
        answers();
        ads->update();
    }
    EXPECT_EQ(ads->playsToday(FAVideoPlacementFreeZombies), 2);
    EXPECT_EQ(ads->lastCountedPlay(FAVideoPlacementFreeZombies), now);
}

TEST_F(AdsTest, ANewDayClearsTheCountsAndAClockSetBackClearsTheFutureTimes) {
    struct Case {
        const char* what;
        int storedDay;
        double placement2Time;
        bool countsKept;
    };
    // The other day is day % 28 + 1, which differs from the day for every value and exists in
    // every month: 15 gives 16, 28 gives 1, 31 gives 4. In the third case the stored day matches,
    // because May has 31 days, so the age of the last play has to show that it is another day.
    const Case cases[] = {
        {"same day", dayOfMonth(kNoon), kNoon - 3600, true},
        {"other day", dayOfMonth(kNoon) % 28 + 1, kNoon - 3600, false},
        {"same day a month later", dayOfMonth(kNoon), kNoon - 31 * 86400.0, false},
    };
    for (const Case& c : cases) {
        stored({{"cfdng1", engine::Value(c.storedDay)},
                {"cfdng6", engine::Value(c.placement2Time)},
                {"cfdng7", engine::Value(4)},
                {"cfdng19odasojdi", engine::Value(c.placement2Time - 3600)},
                {"cfdng21d1d0", engine::Value(2)},
                {"cfdng13", engine::Value(kNoon + 500)}}); // later than now
        auto ads = IronSourceHelper::create();
        EXPECT_EQ(ads->playsToday(FAVideoPlacementSqueezer), c.countsKept ? 4 : 0) << c.what;
        EXPECT_EQ(ads->playsToday(FAVideoPlacementFreeCoins), c.countsKept ? 2 : 0) << c.what;
        EXPECT_EQ(ads->lastCountedPlay(FAVideoPlacementFreeCoins), c.countsKept ? c.placement2Time - 3600 : 0) << c.what;
        EXPECT_EQ(ads->lastCountedPlay(FAVideoPlacementSqueezer), c.placement2Time) << c.what;
        // The stored time lies 500 seconds ahead of the clock, so it is dropped in all three
        // cases, the same day included. A future time that was kept would hold a delay open for
        // too long.
        EXPECT_EQ(ads->lastCountedPlay(FAVideoPlacementFreeZombies), 0) << c.what;
    }
}

// A progress reset (the settings' button, a cloud restore) clears the stored counters; the running helper must
// not write its old ones back at the next counted play.
TEST_F(AdsTest, AProgressResetClearsTheCountersTheHelperHadLoaded) {
    stored({{"cfdng1", engine::Value(dayOfMonth(now))},
            {"cfdng2", engine::Value(kNoon - 100)},
            {"cfdng3", engine::Value(3)},
            {"cfdng21d1d0", engine::Value(2)},
            {"cfdng19odasojdi", engine::Value(kNoon - 50)}});
    auto ads = started();
    // Two rules hold the placement before the reset: 3 of 3 plays are used, and only 100 of the
    // 600 seconds have passed. The checks after the reset need both to be gone.
    ASSERT_EQ(ads->playsToday(FAVideoPlacementMapTimer), 3);
    ASSERT_TRUE(ads->limitReachedWithPlacementId(FAVideoPlacementMapTimer));

    GameData::sharedData()->resetCurrentGameProgressWithDefaultData();
    for (FAVideoPlacementIds placement : {FAVideoPlacementMapTimer, FAVideoPlacementFreeCoins}) {
        EXPECT_EQ(ads->playsToday(placement), 0) << placement;
        EXPECT_EQ(ads->lastCountedPlay(placement), 0) << placement;
        EXPECT_FALSE(ads->limitReachedWithPlacementId(placement)) << placement;
    }

    Jvm::setSetting("videoOutcome", "watched");
    ads->playAdWithPlacementId(FAVideoPlacementMapTimer, nullptr);
    answers();
    ads->update();
    const engine::ValueMap saved = gn::SaveLoadWrapper::loadDictionary("gjdjbdjjds");
    EXPECT_EQ(saved.at("cfdng3").toInt(), 1);
    // Free coins was not played, but a counted play saves its values too. Had the helper kept what
    // it loaded, 2 and kNoon - 50 would be back in the file.
    EXPECT_EQ(saved.at("cfdng21d1d0").toInt(), 0);
    EXPECT_DOUBLE_EQ(saved.at("cfdng19odasojdi").toDouble(), 0);
}

TEST_F(AdsTest, ARefusedPlayIsAnsweredNotWatchedOnceAndOnlyTheLastOfTwoResultsCounts) {
    auto ads = started();
    struct Case {
        const char* why;
        const char* ads;
        const char* videoAsks; // availability asks that still see a video
        FAVideoPlacementIds placement;
    };
    // A limit of 0 allows no play at all, so the third case is refused although a video is there.
    FirebaseRCHelper::sharedHelper()->setAdsPerDayLimitPlace2(0);
    const Case cases[] = {{"nothing to show", "false", "-1", FAVideoPlacementFreeZombies},
                          {"the video went after the offer check", "true", "1", FAVideoPlacementFreeZombies},
                          {"the day's limit", "true", "-1", FAVideoPlacementSqueezer}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Jvm::setSetting("ads", c.ads);
        Jvm::setSetting("videoAsks", c.videoAsks);
        // This question uses up the one ask that sees a video, so the check inside the play
        // request finds none. Without it the request would reach the activity.
        if (std::string(c.videoAsks) == "1") {
            EXPECT_TRUE(ads->canPlayAdWithPlacementId(c.placement));
        }
        const int plays = ads->playsToday(c.placement);
        std::vector<bool> answers;
        ads->playAdWithPlacementId(c.placement, [&](bool watched) { answers.push_back(watched); });
        EXPECT_EQ(calls("ironSourcePlayAd"), 0);
        EXPECT_FALSE(GameState::sharedState()->externalScreenOpen);
        EXPECT_TRUE(answers.empty()) << "never inside the request";
        ads->update();
        EXPECT_EQ(answers, std::vector<bool>{false});
        EXPECT_EQ(ads->playsToday(c.placement), plays);
        ads->rewardedVideoControllerVideoEnded(true); // a video someone else asked for
        ads->update();
        EXPECT_EQ(answers.size(), 1u) << "answered once: no later video pays for it";
    }

    std::vector<bool> results;
    // Three results arrive before one update(). The last replaces the two before it, and the
    // callback runs once.
    ads->setCallback([&](bool watched) { results.push_back(watched); });
    ads->rewardedVideoControllerVideoEnded(false);
    ads->rewardedVideoControllerFailedToStartVideo();
    ads->rewardedVideoControllerVideoEnded(true);
    ads->update();
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(AdsTest, InterstitialsAndBannersFollowTheRemoteFlagsThePlayerLevelAndPayment) {
    auto ads = started();
    auto rc = FirebaseRCHelper::sharedHelper();
    auto game = GameData::sharedData();
    rc->setMinLevelToShowInterstitial(5);
    rc->setMinLevelforActivateBanner(5);
    struct Case {
        bool enabled, paid;
        int level;
        bool shown;
    };
    // The minimum level is inclusive: with a minimum of 5, level 5 is enough and 4 is not. The
    // last row repeats level 9 without payment, so the refusal in the row before it comes from
    // payment.
    const Case cases[] = {{true, false, 5, true},  {true, false, 4, false}, {false, false, 9, false},
                          {true, true, 9, false}, {true, false, 9, true}};
    for (const Case& c : cases) {
        rc->setEnableInterstitialAds(c.enabled);
        rc->setEnableBannerAds(c.enabled);
        game->setIsPaidUser(c.paid ? 1 : 0);
        game->setPlayerLevel(c.level);
        Jvm::takeCalls();
        ads->showIronSourceInterstitial();
        ads->loadIronSourceBanner();
        ads->showBanner();
        const std::string lines = Jvm::takeCalls();
        EXPECT_EQ(countIn(lines, "showIronSourceInterstitial"), c.shown ? 1 : 0) << c.level << c.paid << c.enabled;
        EXPECT_EQ(countIn(lines, "loadIronSourceBanner"), c.shown ? 1 : 0) << c.level << c.paid << c.enabled;
        // Showing depends on the remote flag alone: the call still goes out for level 4 and for
        // the paid player, where loading is held back.
        EXPECT_EQ(countIn(lines, "showBanner"), c.enabled ? 1 : 0);
    }
    ads->hideBanner();
    ads->destroyIronSourceBanner();
    const std::string lines = Jvm::takeCalls();
    EXPECT_EQ(countIn(lines, "hideBanner"), 1);
    EXPECT_EQ(countIn(lines, "destroyBanner"), 1);
}

TEST_F(AdsTest, AClosedInterstitialResetsTheSessionTimerAndThePlayedLevelsAndLogsItsPlace) {
    gn::FirebaseAppHelper::sharedHelper()->initializeFireBaseApp();
    FirebaseAnalyticsHelper::sharedHelper()->initAnalytics();
    auto ads = IronSourceHelper::sharedHelper();
    EXPECT_TRUE(ads->isTimeSpentInSessionTimerUp()); // first run: the interval counts as passed
    // A value other than 0 makes the reset visible, and the default of -1 used further down tells
    // a stored 0 from a missing entry.
    engine::KeyValueStore::shared().setInt("tap_count_catch_zombies", 3);
    for (bool shown : {false, true}) {
        ads->setCurrentInterstitialPlace(FAInterstitialPlaceLevelUp);
        ads->interstitialVideoDidClose(shown);
    }
    EXPECT_EQ(engine::KeyValueStore::shared().getInt("tap_count_catch_zombies", -1), 0);
    EXPECT_EQ(ads->getTimeSpentInSessionTimer(), int(kNoon));
    EXPECT_FALSE(ads->isTimeSpentInSessionTimerUp());
    now += FirebaseRCHelper::sharedHelper()->getTimeSpentInSessionInterval();
    EXPECT_TRUE(ads->isTimeSpentInSessionTimerUp());
    const auto events = sdk::analytics::testing::events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "InterstitialImpression");
    EXPECT_EQ(events[0].text, "levelUp");
}

TEST_F(AdsTest, AutomaticMiniGameOffersStopAfterTwoAndAdsOffLeavesEverythingInert) {
    auto ads = IronSourceHelper::sharedHelper();
    EXPECT_TRUE(ads->minigamePerSessionIsAvailalbe());
    ads->increaseMinigamePerSessionCount();
    // Asking does not use up an offer, only the increase does: one leaves the helper available,
    // the second closes it.
    EXPECT_TRUE(ads->minigamePerSessionIsAvailalbe());
    ads->increaseMinigamePerSessionCount();
    EXPECT_FALSE(ads->minigamePerSessionIsAvailalbe());

    DebugVariables::sharedVariables()->adsOff = true;
    auto off = IronSourceHelper::create();
    off->initSDK();
    EXPECT_FALSE(off->isSdkStarted());
    EXPECT_FALSE(off->minigamePerSessionIsAvailalbe());
    // Free coins has no play counted and ads are on in the activity, so the refusal comes from
    // adsOff.
    EXPECT_FALSE(off->canPlayAdWithPlacementId(FAVideoPlacementFreeCoins));
    const std::string lines = Jvm::takeCalls();
    EXPECT_EQ(countIn(lines, "ironSourceInit"), 0);
    EXPECT_EQ(countIn(lines, "hasVideosAvailable"), 0);
}

} // namespace
