/*
 * Runs the machine popup in its forms over the kiosk: the boost for a running batch, the boss
 * offer for an idle machine, and the plain form that builds or upgrades. The tests write the
 * machine's record first, then open the popup by a tap on the machine or by creating it directly,
 * and then act through button ids, itemBought or videoFinished. Results are read from the popup's
 * labels and from the same record, which popup and kiosk share. Remote settings and platform
 * answers are set by hand, and must be in place before the popup that depends on them is created.
 * The last tests cover answers and events that arrive after the popup is destroyed.
 */
#include "app/GNUtils.h"
#include "app/GameSettings.h"
#include "app/GameState.h"
#include "app/TextContainer.h"
#include "app/TimerController.h"
#include "content/LevelProgressionInfo.h"
#include "content/MachineInfo.h"
#include "content/MissionData.h"
#include "content/ProductsInfo.h"
#include "engine/net/Http.h"
#include "engine/net/HttpCall.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/labels/Label.h"
#include "engine/nodes/FrameCache.h"
#include "kiosk/PopupMachine.h"
#include "kiosk/ZombieMachine.h"
#include "kiosk/KioskZombieGraphics.h"
#include "services/AnalyticsTracker.h"
#include "services/FirebaseRCHelper.h"
#include "services/IronSourceHelper.h"
#include "services/JsonReaders.h"
#include "state/GameDataForMachine.h"
#include "tests/kiosk/KioskSceneFixture.h"
#include "tests/support/Jvm.h"
#include "tests/support/Pictures.h"
#include "ui/BuyButton.h"
#include "ui/GNButtonData.h"
#include "ui/UpgradeProgressBar.h"

#include <cmath>

namespace {

// Machine 1 over the kiosk of a level-7 player, with the popup frames of the interface tests.
class PopupMachineTest : public KioskSceneTest {
protected:
    void SetUp() override {
        KioskSceneTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so a missing atlas shows up
        // here and not as a missing sprite later. The paths are relative to the directory the
        // tests run in.
        ASSERT_TRUE(engine::FrameCache::shared().loadAtlas("../../ui/fixtures/ui_popups.plist"));
        ASSERT_TRUE(engine::FrameCache::shared().loadAtlas("../../ui/fixtures/ui_buttons.plist"));
    }
    // The record is shared, so what a test writes through it is what the kiosk and the popup read.
    std::shared_ptr<GameDataForMachine> record(int id = 1) { return data()->machineDataWithIdNumber(MachineIds(id)); }
    static int seconds(int id = 1) { return MachineInfo::infoWithMachineId(MachineIds(id), 0, 0)->productionSeconds; }
    // The machine bought and running with `left` seconds of its batch to go (machine 6 runs an hour).
    void runWithSecondsLeft(double left, int id = 1) {
        record(id)->isBought = true;
        record(id)->isRunning = true;
        // Cleared so that a record boosted or partly produced earlier starts as a fresh batch.
        record(id)->productsMade = 0;
        record(id)->isBoosted = false;
        // The start is dated back from the present. Machine 6 takes 3600 s, so 3000 s left means
        // it started 600 s ago. The time left must not exceed the batch's length, or the start
        // would lie in the future.
        record(id)->productionStartTime = now - (seconds(id) - left);
    }
    // As with the level-up slot, the cast trusts the slot's content, and an empty slot gives an
    // empty pointer.
    std::shared_ptr<PopupMachine> machinePopup() {
        return std::static_pointer_cast<PopupMachine>(kiosk->popupSlot(KioskScene::PopupSlot::Machine));
    }
};

TEST_F(PopupMachineTest, ATapOnALongRunningMachineOpensTheBoostAtOnePremiumPerStartedTwoMinutes) {
    struct Case {
        double left;
        // With 5 s left the tap opens no popup at all, while 6 s is enough for one at the lowest
        // price.
        int price; // 0: no boost offered
    } cases[] = {{50, 1}, {5, 0}, {6, 1}, {10, 1}};
    for (const auto& c : cases) {
        // The kiosk is opened anew for each case, and the record is written after that and before
        // the tap, as the tap decides from the time left.
        ASSERT_TRUE(open());
        runWithSecondsLeft(c.left);
        auto machine = kiosk->machineWithId(MachineIds(1));
        kiosk->machineClicked(machine);
        auto popup = machinePopup();
        ASSERT_EQ(static_cast<bool>(popup), c.price > 0) << c.left;
        if (!popup) continue;
        EXPECT_TRUE(popup->isBoostPopup());
        EXPECT_EQ(popup->boostButton()->price, c.price) << c.left;
        EXPECT_TRUE(popup->boostButton()->isVisible());
        EXPECT_FALSE(kiosk->boostHintEnabled());
    }
    // Priced by started two minutes: 120 s is one, 121 s two.
    for (const auto& [left, price] : {std::pair<double, int>{120, 1}, {121, 2}, {3000, 25}}) {
        ASSERT_TRUE(open());
        runWithSecondsLeft(left, 6);
        // Created directly, without the kiosk, since just the price matters here. Machine 6 is
        // used because its hour-long batch has room for 3000 s, which costs 3000 / 120 = 25.
        auto popup = PopupMachine::createTurboPopupWithMachineId(MachineIds(6), nullptr);
        EXPECT_EQ(popup->boostButton()->price, price) << left;
    }
}

// Beside the boost sits the video or the offerwall: the Amazon build, which asks the activity, never shows the video.
TEST_F(PopupMachineTest, TheSideButtonFollowsTheBuildTheOfferwallAndTheVideoLevel) {
    struct Case {
        // The offerwall, when enabled, takes the side place even if the video level is reached.
        // The video needs a build other than Amazon, a reached level and no offerwall. The boost
        // moves aside when either is shown and keeps the middle otherwise.
        bool amazon, wall, videoLevel;
        bool videoShown, wallShown, boostAside;
    } cases[] = {
        {true, true, true, false, true, true},     {true, false, true, false, false, false},
        {false, false, false, false, false, false}, {false, true, true, false, true, true},
        {false, false, true, true, false, true},
    };
    for (const auto& c : cases) {
        // These settings live in shared objects that outlast a case, so each case sets all three,
        // including the ones it wants off.
        testing_support::Jvm::setSetting("amazonBuild", c.amazon ? "true" : "false");
        rapidjson::Document wall;
        JsonReaders::parse(wall, c.wall ? R"({"isSqueezerOfferwallEnabled":true,"minLevelToShowOfferWall":1})" : "{}");
        FirebaseRCHelper::sharedHelper()->setOfferWallData(wall);
        // The player is at level 7, so an unlock level of 1 is reached and 99 is not.
        FirebaseRCHelper::sharedHelper()->setLevelWhenAdsUnlockAtPlace2(c.videoLevel ? 1 : 99);
        ASSERT_TRUE(open());
        runWithSecondsLeft(3000, 6);
        auto popup = PopupMachine::createTurboPopupWithMachineId(MachineIds(6), nullptr);
        ASSERT_TRUE(popup);
        const std::string at = std::string(c.amazon ? "amazon" : "play") + (c.wall ? " wall" : "") +
                               (c.videoLevel ? " video level" : "");
        EXPECT_EQ(popup->videoButton()->isVisible(), c.videoShown) << at;
        EXPECT_EQ(popup->offerwallButton()->isVisible(), c.wallShown) << at;
        // A negative x means the boost has made room for a neighbour; alone it does not stand left
        // of the centre.
        EXPECT_EQ(popup->boostButton()->position().x < 0, c.boostAside) << at;
        EXPECT_TRUE(popup->boostButton()->isVisible()) << at;
    }
}

TEST_F(PopupMachineTest, BuyingTheBoostFinishesTheBatchTellsTheKioskAndCloses) {
    ASSERT_TRUE(open());
    runWithSecondsLeft(40);
    kiosk->machineClicked(kiosk->machineWithId(MachineIds(1)));
    auto popup = machinePopup();
    ASSERT_TRUE(popup);
    // The opening animation gets time to end before the purchase, as a player would meet it.
    harness.stepSeconds(0.4f);
    // itemBought is called directly in place of a tap and payment. The record and the popup's flag
    // change at once, while leaving the slot and giving touches back wait for the closing
    // animation, hence the step after them.
    popup->itemBought(PopupMachine::kBoostButtonId);
    EXPECT_TRUE(record()->isBoosted);
    EXPECT_TRUE(popup->machineBoosted());
    harness.stepSeconds(0.5f);
    EXPECT_FALSE(kiosk->popupSlot(KioskScene::PopupSlot::Machine));
    EXPECT_FALSE(kiosk->popupOpen());
    EXPECT_TRUE(kiosk->uiTouchEnabled());
}

TEST_F(PopupMachineTest, AWatchedVideoFinishesAShortBatchOrTakesAFifthOffALongOne) {
    struct Case {
        double left;
        bool finished;
    } cases[] = {{60, true}, {61, false}, {1000, false}};
    auto remote = FirebaseRCHelper::sharedHelper();
    remote->setReducedPercentageTimerForSqueezer(20);
    remote->setMinRemainingTimeToFinish(60);
    for (const auto& c : cases) {
        ASSERT_TRUE(open());
        runWithSecondsLeft(c.left, 6);
        // Read before the video, because the reward shortens the wait by moving this start back.
        // With 1000 s left it moves 200 s into the past, and the batch itself goes on running
        // unboosted.
        const double start = record(6)->productionStartTime;
        auto popup = PopupMachine::createTurboPopupWithMachineId(MachineIds(6), nullptr);
        // The popup is put into the slot and opened by the kiosk, so that its closing reaches the
        // kiosk and popupOpen can be checked at the end.
        kiosk->popupSlot(KioskScene::PopupSlot::Machine) = popup;
        kiosk->openPopupWithPopupController(popup);
        harness.stepSeconds(0.4f);
        popup->videoFinished(true);
        EXPECT_EQ(popup->machineBoosted(), c.finished) << c.left;
        EXPECT_EQ(record(6)->isBoosted, c.finished) << c.left;
        if (!c.finished) {
            EXPECT_NEAR(record(6)->productionStartTime, start - c.left * 0.2, 0.01) << "a fifth of the time left";
        }
        harness.stepSeconds(0.5f);
        EXPECT_FALSE(kiosk->popupOpen()) << "the popup closes either way";
    }
}

TEST_F(PopupMachineTest, AnIdleMachineWithoutItsZombiesOffersItsBossAndTheButtonSendsThePlayerForIt) {
    data()->setPlayerLevel(40); // the swamp boss is open
    ASSERT_TRUE(open());
    auto machine = kiosk->machineWithId(MachineIds(1));
    // The boss offer depends on this, so a level that did not unlock the boss would fail here and
    // not at the popup's form.
    ASSERT_TRUE(machine->isBossZombieUnlocked());
    kiosk->machineClicked(machine);
    auto popup = machinePopup();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->isUseBossPopup());
    ASSERT_TRUE(popup->machineImage());
    ASSERT_TRUE(harness.renderPNG(picturePath("kiosk-use-boss-popup")));
    // With no boss in storage the button cannot start a batch, and the kiosk scene is left
    // instead.
    popup->buttonClicked(PopupMachine::kUseBossButtonId, nullptr, nullptr);
    EXPECT_TRUE(kiosk->sceneLeft()) << "no boss in storage: off to the map to catch it";
}

TEST_F(PopupMachineTest, ThePlainFormBuildsAMachineNotYetBoughtAndLeadsToItsMission) {
    ASSERT_TRUE(open());
    record(2)->isBought = false;
    auto missions = LevelProgressionInfo::sharedInfo()->currentMissionArray();
    ASSERT_FALSE(missions.empty());
    // The first mission is turned into one for building machine 2 before the popup is created,
    // since the button is expected to be highlighted as soon as the popup exists.
    missions[0]->_missionType = MissionTypeBuyMachine;
    missions[0]->_machineId = MachineIds(2);
    auto popup = PopupMachine::createWithMachineId(MachineIds(2));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->size(), engine::Size(640, 440));
    ASSERT_TRUE(popup->buildButton());
    EXPECT_EQ(popup->buildButton()->price, MachineInfo::buildCostWithId(MachineIds(2)));
    EXPECT_TRUE(popup->buttonWithId(PopupMachine::kBuildButtonId)->isHighlighted()) << "the mission points at it";
    EXPECT_TRUE(popup->zombieFigures().empty()) << "an unbought machine stands empty";
    EXPECT_FLOAT_EQ(popup->machineImage()->scale(), 0.8f);

    // Building marks the record as bought and starts the closing; an upgrade, in contrast, leaves
    // the popup open.
    popup->itemBought(PopupMachine::kBuildButtonId);
    EXPECT_TRUE(record(2)->isBought);
    EXPECT_TRUE(popup->machineBought());
    EXPECT_TRUE(popup->isAnimatingOut());
}

TEST_F(PopupMachineTest, ThePlainFormShowsABoughtMachinesNumbersAndWhatTheNextUpgradeAdds) {
    ASSERT_TRUE(open());
    record(1)->isBought = true;
    record(1)->productLevel = 0;
    auto popup = PopupMachine::createWithMachineId(MachineIds(1));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->size(), engine::Size(880, 636));
    auto info = [](int level) { return MachineInfo::infoWithMachineId(MachineIds(1), level, 0); };
    // The product depends on the machine's upgrade level, so the level is first turned into a
    // product id and the value is taken from that product.
    auto value = [](int level) {
        return ProductsInfo::infoWithProductId(MachineInfo::productIdWithMachineId(MachineIds(1), level))->value;
    };
    EXPECT_EQ(popup->batchValueLabel()->text(), std::to_string(value(0) * info(0)->productsPerBatch));
    EXPECT_EQ(popup->batchSizeLabel()->text(), std::to_string(info(0)->productsPerBatch));
    // The increase is the difference to the next level, here level 1 against level 0, with the
    // plus sign as part of the text.
    EXPECT_EQ(popup->batchSizeIncreaseLabel()->text(), "+" + std::to_string(info(1)->productsPerBatch - info(0)->productsPerBatch));
    EXPECT_EQ(popup->productValueLabel()->text(), std::to_string(value(0)));
    EXPECT_EQ(popup->productionTimeLabel()->text(), TimerController::formatTime(info(0)->productionSeconds));
    EXPECT_EQ(popup->upgradeButton()->price, MachineInfo::upgradeCostWithId(MachineIds(1), 0));
    EXPECT_EQ(popup->upgradeStars()->currentLevel(), 0);
    EXPECT_LT(popup->batchSizeLabel()->position().x, popup->batchSizeIncreaseLabel()->position().x);

    // The upgrade goes from level 0 to 1 and the same labels are rewritten in place, so the checks
    // below use the same popup.
    popup->itemBought(PopupMachine::kUpgradeButtonId);
    EXPECT_EQ(record(1)->productLevel, 1);
    EXPECT_FALSE(popup->isAnimatingOut()) << "an upgrade keeps the popup open";
    EXPECT_EQ(popup->batchSizeLabel()->text(), std::to_string(info(1)->productsPerBatch));
    EXPECT_EQ(popup->batchValueLabel()->text(), std::to_string(value(1) * info(1)->productsPerBatch));
    EXPECT_EQ(popup->batchValueLabel()->colour(), engine::Color3B(0, 255, 0)) << "a changed value lights up";
    EXPECT_EQ(popup->upgradeStars()->currentLevel(), 1);

    // At the top level the button shows it and no increase is offered.
    record(1)->productLevel = info(0)->maxUpgradeLevel;
    auto top = PopupMachine::createWithMachineId(MachineIds(1));
    ASSERT_TRUE(top);
    EXPECT_TRUE(top->upgradeButton()->maxLevelText() && top->upgradeButton()->maxLevelText()->isVisible());
    EXPECT_EQ(top->batchSizeIncreaseLabel()->text(), "");
    EXPECT_EQ(top->productValueIncreaseLabel()->text(), "");
    EXPECT_EQ(top->batchSizeLabel()->position().x, -60) << "alone, the value stands centred";
}

TEST_F(PopupMachineTest, TheMachinePictureStandsItsRecipesZombiesInTheGlass) {
    ASSERT_TRUE(open());
    // The first machines whose recipes take one, two and three or more zombies.
    auto recipeOf = [](int id) {
        auto info = MachineInfo::infoWithMachineId(MachineIds(id), 0, 0);
        return info->neededZombies[0] + info->neededZombies[1];
    };
    // Searches the machine ids upwards and returns the lowest whose total lies in the range, both
    // ends included. 0 means none was found, which the assertion in the loop below catches before
    // it is used as an id.
    auto firstWith = [&recipeOf](int low, int high) {
        for (int id = 1; id <= 38; ++id)
            if (recipeOf(id) >= low && recipeOf(id) <= high) return id;
        return 0;
    };
    struct Case {
        int machine;
        std::vector<float> x; // for one and two figures; rows of three or more are shuffled
    } cases[] = {{firstWith(1, 1), {0}}, {firstWith(2, 2), {-21, 21}}, {firstWith(3, 10), {}}};
    for (const auto& c : cases) {
        ASSERT_NE(c.machine, 0);
        // An unbought machine shows no figures, so it has to be bought before the popup is
        // created.
        record(c.machine)->isBought = true;
        auto popup = PopupMachine::createWithMachineId(MachineIds(c.machine));
        ASSERT_TRUE(popup) << c.machine;
        const auto& figures = popup->zombieFigures();
        const auto recipe = MachineInfo::infoWithMachineId(MachineIds(c.machine), 0, 0);
        ASSERT_EQ(int(figures.size()), recipe->neededZombies[0] + recipe->neededZombies[1]) << c.machine;
        for (std::size_t i = 0; i < c.x.size(); ++i) {
            EXPECT_FLOAT_EQ(figures[i]->position().x, c.x[i]) << c.machine;
            EXPECT_EQ(figures[i]->colour(), engine::Color3B(255, 255, 255)) << c.machine;
        }
        // An empty list of positions marks the shuffled rows, for which no exact x can be
        // expected; depth and height are checked instead.
        if (!c.x.empty()) continue;
        for (std::size_t i = 0; i < figures.size(); ++i) {
            // Figures at even places stand behind at z 0 and near y = 5, those at odd places in
            // front at z 1 and near y = -5. The tolerance of 1 leaves room for small differences
            // in height.
            EXPECT_EQ(figures[i]->z(), int(i % 2)) << "back and front in turn";
            EXPECT_NEAR(figures[i]->position().y, i % 2 ? -5 : 5, 1);
        }
    }
}

TEST_F(PopupMachineTest, TheVideoButtonLogsItsImpressionAndAWatchedVideoItsReward) {
    ASSERT_TRUE(open());
    runWithSecondsLeft(3000, 6);
    auto popup = PopupMachine::createTurboPopupWithMachineId(MachineIds(6), nullptr);
    ASSERT_TRUE(popup);
    // The event log held or sent: either way it went to the tracker.
    auto& transport = engine::Http::shared().useScriptedTransport();
    engine::Http::shared().setBaseAddress(AnalyticsTracker::kEventLogService, "https://events.test/log");
    // Collects the bodies of held requests first and then the sent ones, and names the ad events
    // found in them. Within one body the impression is looked for before the reward, so the
    // expected order also holds when both share a request.
    auto held = [&transport] {
        std::vector<std::string> bodies;
        for (engine::HttpCall* request : AnalyticsTracker::instance().heldRequests(2).requests())
            bodies.push_back(request->data());
        for (const auto& request : transport.requests()) bodies.push_back(request.body);
        std::vector<std::string> kinds;
        for (const auto& body : bodies)
            for (const char* kind : {"ad_impression", "ad_reward"})
                if (body.find(kind) != std::string::npos) kinds.push_back(kind);
        return kinds;
    };
    popup->buttonClicked(PopupMachine::kVideoButtonId, nullptr, nullptr);
    EXPECT_EQ(held(), std::vector<std::string>{"ad_impression"}) << "sent whether or not a video is ready";
    // The video's end is reported directly, so the reward event does not depend on an ad having
    // been played.
    popup->videoFinished(true);
    EXPECT_EQ(held(), (std::vector<std::string>{"ad_impression", "ad_reward"}));
}

// The boost form over the kiosk, as build/pictures/kiosk-boost-popup.png.
TEST_F(PopupMachineTest, TheBoostPopupLeavesAPicture) {
    ASSERT_TRUE(open());
    runWithSecondsLeft(45);
    // The kiosk is scrolled to one of its snap positions before the tap, and one step lets the
    // scene take up the move, so the picture has a settled background.
    kiosk->worldNode()->setPositionY(kiosk->snapPositions()[1]);
    harness.step();
    kiosk->machineClicked(kiosk->machineWithId(MachineIds(1)));
    harness.stepSeconds(0.5f);
    auto popup = machinePopup();
    // The boost form has to have these parts; the assertion keeps the test from reading through a
    // null label below.
    ASSERT_TRUE(popup && popup->productCountLabel() && popup->progressFill());
    EXPECT_EQ(popup->productCountLabel()->text(),
              std::to_string(MachineInfo::infoWithMachineId(MachineIds(1), 0, 0)->productsPerBatch));
    EXPECT_GT(popup->progressFill()->scaleX(), 0);
    ASSERT_TRUE(harness.renderPNG(picturePath("kiosk-boost-popup")));
}

// The popup may be gone when the video's answer comes: the answer still ends the video for the kiosk.
TEST_F(PopupMachineTest, AVideoAnswerAfterThePopupHasGoneStillHandsTheScreenBack) {
    // Ads are switched on and given a daily allowance before the SDK is started, so that a tap on
    // the video button can bring up a video.
    testing_support::Jvm::setSetting("ads", "true");
    FirebaseRCHelper::sharedHelper()->setAdsPerDayLimitPlace2(10);
    IronSourceHelper::sharedHelper()->initSDK();
    // Both endings are run, because a skipped video must give the screen back just as a watched
    // one does, reward or not.
    for (const char* outcome : {"watched", "skipped"}) {
        SCOPED_TRACE(outcome);
        ASSERT_TRUE(open());
        runWithSecondsLeft(3000, 6);
        auto popup = PopupMachine::createTurboPopupWithMachineId(MachineIds(6), nullptr);
        ASSERT_TRUE(popup);
        testing_support::Jvm::setSetting("videoOutcome", outcome);
        popup->buttonClicked(PopupMachine::kVideoButtonId, nullptr, nullptr);
        ASSERT_TRUE(GameState::sharedState()->externalScreenOpen) << "the video is up";
        ASSERT_FALSE(GameSettings::sharedSettings()->rewardedVideoAvailable);
        // The popup was not put into the kiosk's slot, and the test lets go of it while the video
        // is still up. The answer is delivered by flushAnswers after that, so the handling of it
        // must not rely on the popup still existing.
        popup.reset();
        testing_support::Jvm::flushAnswers();
        harness.step();
        // Both flags have to return: the external screen counts as closed, and a further video can
        // be offered.
        EXPECT_FALSE(GameState::sharedState()->externalScreenOpen);
        EXPECT_TRUE(GameSettings::sharedSettings()->rewardedVideoAvailable);
    }
}

// A listener may read the machine id of the event after the popup has gone.
TEST_F(PopupMachineTest, TheMachineIdAnEventPointsToOutlivesThePopup) {
    ASSERT_TRUE(open());
    runWithSecondsLeft(40);
    kiosk->machineClicked(kiosk->machineWithId(MachineIds(1)));
    auto popup = machinePopup();
    ASSERT_TRUE(popup);
    // Keeps the bare address from the event and not a copy of the number, as a listener that reads
    // it late would.
    const int* kept = nullptr;
    auto spy = GNUtils::addCustomEventListenerCallWithEventCustom(
        "MACHINE_BOOSTED_0", [&kept](engine::CustomEvent* e) { kept = static_cast<const int*>(e->userData()); });
    harness.stepSeconds(0.4f);
    popup->itemBought(PopupMachine::kBoostButtonId);
    ASSERT_TRUE(kept);
    // A weak pointer watches the popup without keeping it alive. The test drops its own reference,
    // and the half second lets the closing finish so that the kiosk drops its one too.
    std::weak_ptr<PopupMachine> gone = popup;
    popup.reset();
    harness.stepSeconds(0.5f);
    // Without this the last check would prove little, since the id could still be read from a
    // living popup.
    ASSERT_TRUE(gone.expired());
    EXPECT_EQ(*kept, 1);
}

} // namespace
