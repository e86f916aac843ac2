/*
 * Checks what opening and closing popups does to the kiosk: its touch locks, the slide of its
 * interface, the popup slots and the events a popup sends back. A test puts a popup into a slot,
 * opens it through the scene and steps the clock until the animation has ended, then closes it and
 * reads the same state again. The last two tests start from player data instead, complete the
 * current missions and let the scene raise the level. Popup events carry the popup's type as a
 * suffix, which is why two popups of one type need a test of their own.
 */
#include "app/GNUtils.h"
#include "content/LevelProgressionInfo.h"
#include "content/MissionData.h"
#include "engine/nodes/FrameCache.h"
#include "kiosk/KioskGraphics.h"
#include "kiosk/ZombieMachine.h"
#include "state/GameDataForMachine.h"
#include "tests/kiosk/KioskSceneFixture.h"
#include "ui/ButtonGraphics.h"
#include "ui/PopupController.h"

namespace {

// Popups over the kiosk, with the popup frames of the interface tests.
class KioskPopupsTest : public KioskSceneTest {
protected:
    // The base set-up runs first and the popup atlases are added to the shared cache after it. A
    // fatal failure here keeps the test body from running.
    void SetUp() override {
        KioskSceneTest::SetUp();
        ASSERT_TRUE(engine::FrameCache::shared().loadAtlas("../../ui/fixtures/ui_popups.plist"));
        ASSERT_TRUE(engine::FrameCache::shared().loadAtlas("../../ui/fixtures/ui_buttons.plist"));
    }
    // The two animations take 0.35 s together, so 0.45 s leaves a margin before the state is read.
    static void closeAndSettle(const std::shared_ptr<PopupController>& popup, engine::Harness& harness) {
        popup->animateOut(); // 0.15 s, then the interface slides back in 0.2 s
        harness.stepSeconds(0.45f);
    }
    // Depth-first search that tests the node itself before its children and returns null when the
    // tree holds no building. The node passed in must not be null.
    static KioskGraphics* findBuilding(engine::Node* node) {
        if (auto* building = dynamic_cast<KioskGraphics*>(node)) return building;
        for (engine::Node* child : node->children())
            if (KioskGraphics* building = findBuilding(child)) return building;
        return nullptr;
    }
};

TEST_F(KioskPopupsTest, AStackDimsOnceLocksTouchesAndTheLastCloseBringsTheInterfaceBack) {
    ASSERT_TRUE(open());
    harness.step();
    auto shop = PopupController::create();
    ASSERT_TRUE(shop);
    // The slot is filled by hand before the opening; the close is expected to empty it again.
    kiosk->popupSlot(KioskScene::PopupSlot::Shop) = shop;
    kiosk->openPopupWithPopupController(shop);
    harness.stepSeconds(0.4f);
    EXPECT_TRUE(kiosk->popupOpen());
    EXPECT_FALSE(kiosk->uiTouchEnabled());
    EXPECT_FLOAT_EQ(kiosk->uiHideRatio(), 1);
    const KioskUIButton* menu = kiosk->uiButton(KioskScene::kMainMenuButtonId);
    EXPECT_EQ(menu->graphics->position(), menu->home + engine::Vec2(0, 250));
    EXPECT_TRUE(kiosk->machineWithId(MachineIds(1))->_isPopupOpen);
    EXPECT_EQ(shop->z(), PopupController::kPopupZOrder);

    // Not enough cash inside the shop: a second popup over it, which gets no dim layer of its own.
    PopupController::NotEnoughResourcesInfo missing;
    missing.amount = 120;
    missing.currencyType = CurrencyTypes(1);
    // The name is built from the shop's own type so that the kiosk's listener for this popup hears
    // it. The handler runs during the dispatch: the new popup is in its slot before the next
    // frame, and the local info object is still alive.
    GNUtils::dispatchCustomEvent(GNUtils::sprintf("NOT_ENOUGH_RESOURCES_%d", shop->popupType()), &missing);
    auto notEnough = kiosk->popupSlot(KioskScene::PopupSlot::NotEnoughResources);
    ASSERT_TRUE(notEnough);
    harness.stepSeconds(0.4f);
    EXPECT_EQ(kiosk->openPopupCount(), 2);

    closeAndSettle(notEnough, harness);
    EXPECT_FALSE(kiosk->popupSlot(KioskScene::PopupSlot::NotEnoughResources));
    EXPECT_TRUE(kiosk->popupOpen()) << "the shop is still open";
    EXPECT_FALSE(kiosk->uiTouchEnabled());

    closeAndSettle(shop, harness);
    EXPECT_FALSE(kiosk->popupSlot(KioskScene::PopupSlot::Shop));
    EXPECT_FALSE(kiosk->popupOpen());
    EXPECT_TRUE(kiosk->uiTouchEnabled());
    EXPECT_TRUE(kiosk->bgTouchEnabled());
    EXPECT_FLOAT_EQ(kiosk->uiHideRatio(), 0);
    EXPECT_EQ(menu->graphics->position(), menu->home);
    EXPECT_FALSE(kiosk->machineWithId(MachineIds(1))->_isPopupOpen);
    EXPECT_TRUE(shop->hostEventListeners().empty()) << "its listeners went with it";
}

TEST_F(KioskPopupsTest, AMachinePopupClosingUnderAShopOfItsTypeLeavesTheKioskLocked) {
    ASSERT_TRUE(open());
    harness.step();
    // The machine popup and the shop share a type, so each hears the other's close.
    auto machinePopup = PopupController::create(), shop = PopupController::create();
    // The case depends on equal types: with different suffixes neither popup would hear the
    // other's close.
    ASSERT_EQ(machinePopup->popupType(), shop->popupType());
    kiosk->popupSlot(KioskScene::PopupSlot::Machine) = machinePopup;
    kiosk->openPopupWithPopupController(machinePopup, engine::Vec2(100, 100));
    harness.stepSeconds(0.4f);
    kiosk->popupSlot(KioskScene::PopupSlot::Shop) = shop;
    kiosk->openPopupWithPopupController(shop);
    harness.stepSeconds(0.4f);

    // The machine's production ends while the shop is open over its popup, which closes itself.
    closeAndSettle(machinePopup, harness);
    // The slot of the closed popup is emptied while the locks and the hidden interface stay, as
    // they depend on whether a popup is still open and not on the close event alone.
    EXPECT_FALSE(kiosk->popupSlot(KioskScene::PopupSlot::Machine));
    EXPECT_TRUE(kiosk->popupOpen()) << "the shop is still open";
    EXPECT_FALSE(kiosk->uiTouchEnabled());
    EXPECT_FALSE(kiosk->bgTouchEnabled());
    EXPECT_FLOAT_EQ(kiosk->uiHideRatio(), 1);

    closeAndSettle(shop, harness);
    EXPECT_FALSE(kiosk->popupOpen());
    EXPECT_TRUE(kiosk->uiTouchEnabled());
    EXPECT_TRUE(kiosk->bgTouchEnabled());
    EXPECT_FLOAT_EQ(kiosk->uiHideRatio(), 0);
}

TEST_F(KioskPopupsTest, APopupsEventsReachTheKioskOnlyWithItsOwnSuffix) {
    ASSERT_TRUE(open());
    auto popup = PopupController::create();
    kiosk->popupSlot(KioskScene::PopupSlot::Machine) = popup;
    kiosk->openPopupWithPopupController(popup, engine::Vec2(100, 100));
    EXPECT_EQ(popup->hostEventListeners().size(), 16u);
    const int id = 1;
    // The payload is passed as a pointer to non-const data, hence the cast. Machine 1 would be the
    // one boosted if the suffix were ignored.
    GNUtils::dispatchCustomEvent("MACHINE_BOOSTED_5", const_cast<int*>(&id));
    EXPECT_FALSE(kiosk->machineWithId(MachineIds(1))->machineData()->isBoosted) << "another popup's event";
    GNUtils::dispatchCustomEvent(GNUtils::sprintf("RESTART_SCENE_EVENT"));
    EXPECT_TRUE(kiosk->restartPending());
}

TEST_F(KioskPopupsTest, ALevelUpRaisesTheLevelGrantsItsRewardAndHidesTheOffer) {
    data()->setPlayerLevel(5);
    data()->updateTutorialAsCompleted("jjdibdsf8");
    ASSERT_TRUE(open());
    // With the current missions complete, the check below finds the level finished and goes from 5
    // to 6.
    for (const auto& mission : LevelProgressionInfo::sharedInfo()->currentMissionArray()) mission->_isCompleted = true;
    const int premium = data()->currentPremiumCurrencyAmount();
    kiosk->checkIfPlayerLeveled();
    EXPECT_EQ(data()->playerLevel(), 6);
    // Not less than before, so a reward without premium currency passes too.
    EXPECT_GE(data()->currentPremiumCurrencyAmount(), premium);
    EXPECT_FALSE(kiosk->levelUpButton()->isVisible());
}

TEST_F(KioskPopupsTest, AfterALevelUpTheBuildingRebuildsItselfHalfASecondLater) {
    data()->setPlayerLevel(9);
    data()->updateTutorialAsCompleted("jjdibdsf8");
    ASSERT_TRUE(open());
    // The raw pointer is kept across the rebuild, which changes the building's sprites and not the
    // building node itself.
    KioskGraphics* building = findBuilding(kiosk);
    ASSERT_NE(building, nullptr);
    // At level 9 this sprite is absent and at level 10 present, which makes it the sign that the
    // rebuild has run.
    ASSERT_FALSE(building->middleLeftSprite());
    for (const auto& mission : LevelProgressionInfo::sharedInfo()->currentMissionArray()) mission->_isCompleted = true;
    kiosk->checkIfPlayerLeveled();
    ASSERT_EQ(data()->playerLevel(), 10);
    auto popup = kiosk->popupSlot(KioskScene::PopupSlot::LevelUp);
    ASSERT_TRUE(popup);
    popup->animateOut();
    harness.stepSeconds(0.2f); // closed after 0.15 s
    // The timer belongs to the building, which it rebuilds.
    EXPECT_TRUE(building->hasTimer("updateGraphics"));
    EXPECT_FALSE(kiosk->hasTimer("updateGraphics"));
    // The popup closes at 0.15 s and the timer runs for half a second, so the rebuild is due at
    // about 0.65 s. The checks stand on both sides of it, at 0.5 s and 0.75 s.
    harness.stepSeconds(0.3f);
    EXPECT_FALSE(building->middleLeftSprite());
    harness.stepSeconds(0.25f);
    EXPECT_TRUE(building->middleLeftSprite());
}

} // namespace
