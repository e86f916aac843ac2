/*
 * Drives the ads debug panel by tapping its buttons and then reading which calls reached the
 * desktop ad network. SetUp builds the harness, the host scene and the panel in that order, and
 * TearDown releases them in reverse. The tests check which buttons obey the ad rules and that a
 * rewarded video hands the screen back.
 */
#include "app/GameState.h"
#include "app/TimerController.h"
#include "debug/AdvertismentDebugToolsLayer.h"
#include "engine/nodes/Sprite.h"
#include "services/FirebaseRCHelper.h"
#include "services/IronSourceHelper.h"
#include "state/GameData.h"
#include "tests/debug/DebugPanelFixture.h"
#include "tests/support/BridgeTest.h"

#include <memory>
#include <string>

using testing_support::Jvm;

namespace {

// Seconds since the epoch: 20619 whole days plus 43200, hence noon UTC. A fixed clock keeps the
// day from changing while plays are counted per day.
constexpr double kNoon = 1781524800;

// The ads panel against the desktop ad network behind the real bridge.
class AdsPanelTest : public testing_support::BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        harness = std::make_unique<engine::Harness>(harnessConfig());
        host = std::make_unique<PanelHost>();
        TimerController::setClockForTesting([] { return kNoon; });
        Jvm::setSetting("recordCalls", "true");
        Jvm::setSetting("ads", "true");
        auto rc = FirebaseRCHelper::sharedHelper();
        // Three plays a day with no delay let the three rewarded videos below run back to back.
        rc->setAdsPerDayLimitPlace1(3);
        rc->setDelayBetweenAdsPlace1(0);
        IronSourceHelper::sharedHelper()->initSDK();
        panel = std::make_unique<AdvertismentDebugToolsLayer>();
        panel->initDebugToolsLayerWithParentNode(host->node);
        panel->implementDebugToolsLayer();
        harness->step();
        // Drops the calls made during set-up, so that a test counts just its own.
        Jvm::takeCalls();
    }
    void TearDown() override {
        // The panel has its banner destroyed as it goes, so it is released while the host and the
        // bridge are still there.
        panel.reset();
        host.reset();
        harness.reset();
        BridgeTest::TearDown();
    }
    // Counts lines that begin with the method name and a bracket, so a longer name ending in the
    // same word does not match. Taking the log empties it, so a second count after the same tap
    // would find 0.
    int calls(const std::string& method) {
        const std::string lines = Jvm::takeCalls();
        int found = 0;
        for (size_t at = 0; (at = lines.find(method + "(", at)) != std::string::npos; at += method.size())
            if (at == 0 || lines[at - 1] == '\n') ++found;
        return found;
    }
    void tap(const std::string& title) { host->tap(*harness, host->button(title)); }

    std::unique_ptr<engine::Harness> harness;
    std::unique_ptr<PanelHost> host;
    std::unique_ptr<AdvertismentDebugToolsLayer> panel;
};

TEST_F(AdsPanelTest, TheBannerBypassesTheAdRulesAndTheOthersFollowThem) {
    // A paying player below every ad level: the helper refuses, the banner button does not ask it.
    GameData::sharedData()->setIsPaidUser(1);
    FirebaseRCHelper::sharedHelper()->setMinLevelToShowInterstitial(50);
    FirebaseRCHelper::sharedHelper()->setEnableInterstitialAds(true);
    ASSERT_TRUE(panel->_window->isVisible());
    tap("Banner");
    EXPECT_EQ(calls("loadIronSourceBanner"), 1);
    tap("Interstitial");
    EXPECT_EQ(calls("showIronSourceInterstitial"), 0);

    GameData::sharedData()->setIsPaidUser(0);
    FirebaseRCHelper::sharedHelper()->setMinLevelToShowInterstitial(1);
    tap("Interstitial");
    EXPECT_EQ(calls("showIronSourceInterstitial"), 1);
}

TEST_F(AdsPanelTest, ARewardedVideoPlaysForTheMapTimerPlacementAndGivesTheScreenBack) {
    struct Case {
        const char* outcome;
        int playsAfter;
    };
    // The order matters: the watched video brings the count to 1, and the skipped and failed ones
    // leave it there.
    for (const Case& c : {Case{"watched", 1}, Case{"skipped", 1}, Case{"failStart", 1}}) {
        SCOPED_TRACE(c.outcome);
        Jvm::setSetting("videoOutcome", c.outcome);
        tap("Rewarded");
        EXPECT_EQ(calls("ironSourcePlayAd"), 1);
        EXPECT_TRUE(GameState::sharedState()->externalScreenOpen) << "the video is up";
        // The outcome is held back until this flush, which is why the screen still counted as
        // taken just above.
        Jvm::flushAnswers();
        harness->step();
        IronSourceHelper::sharedHelper()->update();
        EXPECT_EQ(IronSourceHelper::sharedHelper()->playsToday(FAVideoPlacementMapTimer), c.playsAfter);
        // However it ended, the kiosk and the map may save and reload on the next trip to the background again.
        EXPECT_FALSE(GameState::sharedState()->externalScreenOpen);
    }
    // Going, the panel takes its banner down; its widgets stay with the host.
    panel.reset();
    EXPECT_EQ(calls("destroyBanner"), 1);
    EXPECT_TRUE(host->button("Banner"));
}

} // namespace
