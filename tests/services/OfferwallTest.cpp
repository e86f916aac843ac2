/*
 * Tests the offerwall helper from its start on a remote configuration event, through opening and
 * closing, to the grant of premium currency and the alert that reports it. The remote document
 * must be set before the event that makes the helper read it. Answers from the activity arrive
 * through settle(), and alerts are looked up by tag in the running scene. Several tests compare
 * currency with the amount held at their start.
 */
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "app/PauseManager.h"
#include "engine/director/Director.h"
#include "engine/io/KeyValueStore.h"
#include "engine/nodes/Scene.h"
#include "engine/testkit/Harness.h"
#include "frontend/PopupInGame.h"
#include "services/FirebaseRCHelper.h"
#include "services/TapjoyHelper.h"
#include "state/GameData.h"
#include "tests/support/BridgeTest.h"

#include <rapidjson/document.h>

#include <string>

using testing_support::Jvm;

namespace {

// The desktop offerwall behind the real bridge, over a running scene that shows the helper's alerts.
class OfferwallTest : public testing_support::BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        harness = std::make_unique<engine::Harness>(harnessConfig());
        scene = engine::Scene::create();
        // The scene has to be running before a test triggers an alert, since alert() looks for
        // popups among its children.
        engine::Director::shared().start(scene);
        harness->step();
        Jvm::setSetting("recordCalls", "true");
        Jvm::setSetting("offerwall", "true");
        listener = GNUtils::addCustomEventListenerCallWithEventCustom("TAPJOY_CURRENCY_UPDATED",
                                                                      [this](engine::CustomEvent*) { ++updates; });
    }

    void TearDown() override {
        // The listener captures this fixture and the scene belongs to the harness's run, so both
        // end before the bridge does.
        listener.reset();
        harness.reset();
        BridgeTest::TearDown();
    }

    // The remote offerwall document.
    static void remote(const char* json) {
        rapidjson::Document document;
        document.Parse(json);
        FirebaseRCHelper::sharedHelper()->setOfferWallData(document);
    }
    void settle(int rounds = 4) {
        for (int i = 0; i < rounds; ++i) {
            // Answers are delivered before the frame that handles them. A reply that causes a
            // further request needs another round, so one round is not enough for starting,
            // connecting and asking for the balance.
            Jvm::flushAnswers();
            harness->step();
        }
    }
    // The helper started and connected on a remote update that enables the drive-thru place.
    std::shared_ptr<TapjoyHelper> connected() {
        remote(R"({"isDriveThruOfferwallEnabled": true})");
        auto tapjoy = TapjoyHelper::sharedHelper();
        tapjoy->initSDK();
        // initSDK() alone starts nothing; the event does, and by then the enabling flag has to be
        // in place.
        GNUtils::dispatchCustomEvent("REMOTE_CONFIG_UPDATED");
        settle();
        return tapjoy;
    }
    // The cast is unchecked, so the tag must be one of the helper's alert tags. The result is null
    // while no such alert is shown, which the tests use as a check.
    PopupInGame* alert(int tag) const { return static_cast<PopupInGame*>(scene->childByTag(tag)); }

    std::unique_ptr<engine::Harness> harness;
    engine::Scene* scene = nullptr;
    EventListenerHandle listener;
    int updates = 0;
};

TEST_F(OfferwallTest, ItStartsOnlyWhenARemoteUpdateEnablesAPlace) {
    remote(R"({"isOfferwallEnabledForSpender": true})");
    auto tapjoy = TapjoyHelper::sharedHelper();
    tapjoy->initSDK();
    settle();
    EXPECT_FALSE(tapjoy->isSdkStarted());
    GNUtils::dispatchCustomEvent("REMOTE_CONFIG_UPDATED"); // only the spender flag: never
    settle();
    EXPECT_FALSE(tapjoy->isSdkStarted());

    remote(R"({"isSqueezerOfferwallEnabled": true})");
    GNUtils::dispatchCustomEvent("REMOTE_CONFIG_UPDATED");
    GNUtils::dispatchCustomEvent("REMOTE_CONFIG_UPDATED");
    settle();
    EXPECT_TRUE(tapjoy->isSdkStarted());
    EXPECT_TRUE(tapjoy->isConnected());
    const std::string calls = Jvm::takeCalls();
    EXPECT_NE(calls.find("initTapJoy()"), std::string::npos);
    // The first and last positions agree only if the call was recorded exactly once.
    EXPECT_EQ(calls.find("initTapJoy()"), calls.rfind("initTapJoy()")) << "two events before a frame: one start";
    EXPECT_NE(calls.find("updateTapjoyCurrency()"), std::string::npos) << "connected: the balance is asked for";
}

TEST_F(OfferwallTest, TheFirstPressShowsTheNoteThenTheOfferwallOpensGrantsAndReAlertsUntilConfirmed) {
    auto tapjoy = connected();
    Jvm::setSetting("offerwallEarn", "25");
    const int premium = GameData::sharedData()->currentPremiumCurrencyAmount();
    // Drops the calls made while connecting, so the searches below see only what the presses
    // cause.
    Jvm::takeCalls();

    ASSERT_TRUE(tapjoy->isConnected());
    tapjoy->showOfferwall();
    ASSERT_TRUE(alert(TapjoyHelper::kFirstTimeNoteTag));
    // The note counts as seen as soon as it is shown, before OK is pressed, while the offerwall
    // itself has not been asked for yet.
    EXPECT_TRUE(engine::KeyValueStore::shared().getBool("isTapjoyOfferOpenedOnce", false));
    EXPECT_EQ(Jvm::takeCalls().find("callShowTJOfferWall"), std::string::npos);
    alert(TapjoyHelper::kFirstTimeNoteTag)->okPressed(); // opens it
    EXPECT_TRUE(GameState::sharedState()->externalScreenOpen);
    EXPECT_TRUE(PauseManager::sharedManager()->isGamePaused());
    settle(); // closed: the earnings are collected
    EXPECT_FALSE(GameState::sharedState()->externalScreenOpen);
    EXPECT_FALSE(PauseManager::sharedManager()->isGamePaused());
    EXPECT_EQ(GameData::sharedData()->currentPremiumCurrencyAmount(), premium + 25);
    EXPECT_EQ(updates, 1);
    ASSERT_TRUE(alert(TapjoyHelper::kEarnedAlertTag));
    EXPECT_TRUE(tapjoy->isPopupShown());
    EXPECT_EQ(tapjoy->rewardedAmount(), 25);

    // Unconfirmed, the alert comes back on the next balance refresh without a second grant.
    scene->removeChildByTag(TapjoyHelper::kEarnedAlertTag);
    tapjoy->updateTapjoyCurrencyBalance();
    settle();
    ASSERT_TRUE(alert(TapjoyHelper::kEarnedAlertTag));
    EXPECT_EQ(GameData::sharedData()->currentPremiumCurrencyAmount(), premium + 25);
    alert(TapjoyHelper::kEarnedAlertTag)->okPressed();
    EXPECT_FALSE(tapjoy->isPopupShown());

    // Later presses open it at once; with no offer ready the game resumes and says so.
    Jvm::setSetting("offerwall", "false");
    tapjoy->showOfferwall();
    // There is no settle() in between: the refusal is handled within the press itself. The call to
    // the activity was still made, as the record shows.
    EXPECT_FALSE(PauseManager::sharedManager()->isGamePaused());
    EXPECT_TRUE(alert(TapjoyHelper::kNoOffersAlertTag));
    EXPECT_NE(Jvm::takeCalls().find("callShowTJOfferWall()"), std::string::npos);
}

TEST_F(OfferwallTest, EachPlaceFollowsItsFlagFromTheMinimumLevelAndSpendersNeedTheirOwnFlag) {
    // The documents in the loop do not name a minimum level, so the rows for levels 7 and 8 rely
    // on the 8 given here staying in force.
    remote(R"({"isDriveThruOfferwallEnabled": true, "isInAppOfferwallEnabled": true, "minLevelToShowOfferWall": 8})");
    auto tapjoy = TapjoyHelper::sharedHelper();
    auto game = GameData::sharedData();
    struct Case {
        int level;
        bool paid;
        // Text and not a bool, because it is pasted unquoted into the JSON, giving for example
        // "isOfferwallEnabledForSpender": false.
        const char* spender;
        // The drive-thru flag opens driveThru and the in-app flag opens shop. No flag is set for
        // squeezer or ammo, so they stay closed in each row.
        bool driveThru, squeezer, ammo, shop;
    };
    const Case cases[] = {
        {7, false, "false", false, false, false, false},
        {8, false, "false", true, false, false, true},
        {9, true, "false", false, false, false, false},
        {9, true, "true", true, false, false, true},
    };
    for (const Case& c : cases) {
        remote((std::string(R"({"isDriveThruOfferwallEnabled": true, "isInAppOfferwallEnabled": true,)") +
                R"("isOfferwallEnabledForSpender": )" + c.spender + "}")
                   .c_str());
        game->setPlayerLevel(c.level);
        game->setIsPaidUser(c.paid ? 1 : 0);
        EXPECT_EQ(tapjoy->canShowOfferwallForType(OfferwallTypeDriveThru), c.driveThru) << c.level << c.paid;
        EXPECT_EQ(tapjoy->canShowOfferwallForType(OfferwallTypeSqueezer), c.squeezer) << c.level << c.paid;
        EXPECT_EQ(tapjoy->canShowOfferwallForType(OfferwallTypeAmmoRefill), c.ammo) << c.level << c.paid;
        EXPECT_EQ(tapjoy->canShowOfferwallForType(OfferwallTypeCurrencyShop), c.shop) << c.level << c.paid;
        // The value 4 is refused even in the rows where other places are open.
        EXPECT_FALSE(tapjoy->canShowOfferwallForType(OfferwallType(4)));
    }
}

TEST_F(OfferwallTest, NothingOrANegativeAmountGrantsNothingAndAHugeOneIsCapped) {
    auto tapjoy = TapjoyHelper::sharedHelper();
    auto game = GameData::sharedData();
    const int premium = game->currentPremiumCurrencyAmount();
    tapjoy->updateCurrencyWithTapjoy(0);
    tapjoy->updateCurrencyWithTapjoy(-40);
    EXPECT_EQ(game->currentPremiumCurrencyAmount(), premium);
    EXPECT_EQ(updates, 0);
    EXPECT_FALSE(tapjoy->isPopupShown());
    EXPECT_TRUE(log.contains("TapjoyHelper: an earned amount of -40 is ignored"));

    // The shift is done in 64 bits, as 2 to the power of 40 does not fit an int. The total stops
    // at 2147483647 and the reward is only the part that fitted: holding 100, the player would be
    // granted 2147483547.
    tapjoy->updateCurrencyWithTapjoy(int64_t(1) << 40);
    EXPECT_EQ(tapjoy->rewardedAmount(), 2147483647 - premium);
    EXPECT_EQ(game->currentPremiumCurrencyAmount(), 2147483647);
}

TEST_F(OfferwallTest, BeforeItConnectsAPressDoesNothingAndTheNoteStaysUnseen) {
    auto tapjoy = TapjoyHelper::sharedHelper();
    tapjoy->showOfferwall();
    EXPECT_FALSE(alert(TapjoyHelper::kFirstTimeNoteTag));
    // The press is not recorded, so the note is still to come on the first press after connecting.
    EXPECT_FALSE(engine::KeyValueStore::shared().getBool("isTapjoyOfferOpenedOnce", false));
}

} // namespace
