#include "app/GNUtils.h"
#include "content/MachineInfo.h"
#include "engine/labels/Label.h"
#include "engine/nodes/FrameCache.h"
#include "kiosk/PopupMachine.h"
#include "kiosk/ZombieMachine.h"
#include "services/FirebaseRCHelper.h"
#include "state/GameDataForMachine.h"
#include "tests/kiosk/KioskSceneFixture.h"
#include "tests/support/Pictures.h"
#include "ui/BuyButton.h"

#include <cmath>

namespace {

// Machine 1 over the kiosk of a level-7 player, with the popup frames of the interface tests.
class PopupMachineTest : public KioskSceneTest {
protected:
    void SetUp() override {
        KioskSceneTest::SetUp();
        ASSERT_TRUE(engine::FrameCache::shared().loadAtlas("../../ui/fixtures/ui_popups.plist"));
        ASSERT_TRUE(engine::FrameCache::shared().loadAtlas("../../ui/fixtures/ui_buttons.plist"));
    }
    std::shared_ptr<GameDataForMachine> record(int id = 1) { return data()->machineDataWithIdNumber(MachineIds(id)); }
    static int seconds(int id = 1) { return MachineInfo::infoWithMachineId(MachineIds(id), 0, 0)->productionSeconds; }
    // The machine bought and running with `left` seconds of its batch to go (machine 6 runs an hour).
    void runWithSecondsLeft(double left, int id = 1) {
        record(id)->isBought = true;
        record(id)->isRunning = true;
        record(id)->productsMade = 0;
        record(id)->isBoosted = false;
        record(id)->productionStartTime = now - (seconds(id) - left);
    }
    std::shared_ptr<PopupMachine> machinePopup() {
        return std::static_pointer_cast<PopupMachine>(kiosk->popupSlot(KioskScene::PopupSlot::Machine));
    }
};

TEST_F(PopupMachineTest, ATapOnALongRunningMachineOpensTheBoostAtOnePremiumPerStartedTwoMinutes) {
    struct Case {
        double left;
        int price; // 0: no boost offered
    } cases[] = {{50, 1}, {10, 0}, {11, 1}};
    for (const auto& c : cases) {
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
        auto popup = PopupMachine::createTurboPopupWithMachineId(MachineIds(6), nullptr);
        EXPECT_EQ(popup->boostButton()->price, price) << left;
    }
}

TEST_F(PopupMachineTest, BuyingTheBoostFinishesTheBatchTellsTheKioskAndCloses) {
    ASSERT_TRUE(open());
    runWithSecondsLeft(40);
    kiosk->machineClicked(kiosk->machineWithId(MachineIds(1)));
    auto popup = machinePopup();
    ASSERT_TRUE(popup);
    harness.stepSeconds(0.4f);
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
        const double start = record(6)->productionStartTime;
        auto popup = PopupMachine::createTurboPopupWithMachineId(MachineIds(6), nullptr);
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
    ASSERT_TRUE(machine->isBossZombieUnlocked());
    kiosk->machineClicked(machine);
    auto popup = machinePopup();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->isUseBossPopup());
    ASSERT_TRUE(popup->machineImage());
    ASSERT_TRUE(harness.renderPNG(picturePath("kiosk-use-boss-popup")));
    popup->buttonClicked(PopupMachine::kUseBossButtonId, nullptr, nullptr);
    EXPECT_TRUE(kiosk->sceneLeft()) << "no boss in storage: off to the map to catch it";
}

// The boost form over the kiosk, as build/pictures/kiosk-boost-popup.png.
TEST_F(PopupMachineTest, TheBoostPopupLeavesAPicture) {
    ASSERT_TRUE(open());
    runWithSecondsLeft(45);
    kiosk->worldNode()->setPositionY(kiosk->snapPositions()[1]);
    harness.step();
    kiosk->machineClicked(kiosk->machineWithId(MachineIds(1)));
    harness.stepSeconds(0.5f);
    auto popup = machinePopup();
    ASSERT_TRUE(popup && popup->productCountLabel() && popup->progressFill());
    EXPECT_EQ(popup->productCountLabel()->text(),
              std::to_string(MachineInfo::infoWithMachineId(MachineIds(1), 0, 0)->productsPerBatch));
    EXPECT_GT(popup->progressFill()->scaleX(), 0);
    ASSERT_TRUE(harness.renderPNG(picturePath("kiosk-boost-popup")));
}

} // namespace
