/*
 * Follows the droid popup on the world map: which view it opens with, the trip to the shop and
 * back, and the orders given from it. The map holds each popup in a slot, remembers the droid
 * while the player is in the shop, and lends one dim layer to whichever popup is in front. Most
 * checks are about who has that layer and whether the droid is still remembered. Popups take time
 * to come and go, so the tests step the harness after opening or closing one and then ask the map
 * again what it holds.
 */
#include "app/GameState.h"
#include "frontend/ShopScreen.h"
#include "frontend/TutorialLayer.h"
#include "state/GameDataForAccessory.h"
#include "state/GameDataForEquipment.h"
#include "state/GameDataForMiscData.h"
#include "tests/support/Pictures.h"
#include "tests/worldmap/WorldMapFixture.h"
#include "ui/BuyButton.h"
#include "ui/ButtonGraphics.h"
#include "ui/GNButtonData.h"
#include "ui/TouchPointInfo.h"
#include "frontend/ShopTabButton.h"
#include "worldmap/Droid.h"
#include "worldmap/PopupDroid.h"
#include "worldmap/WeaponSelectionRoll.h"
#include "worldmap/WorldMapSearchProgress.h"

#include <algorithm>

using engine::Vec2;

namespace {

// A map with two droids in the swamp, the first of them back with zombies; by default a veteran's.
class WorldMapDroidPopupTest : public WorldMapSceneTest {
protected:
    // Opens the map for the tests, unless a derived fixture says it starts itself because it needs
    // other data in place before the map exists.
    void SetUp() override {
        WorldMapSceneTest::SetUp();
        if (!startsItself()) start();
    }
    virtual bool startsItself() const { return false; }
    // Level and finished tutorials are set before the map opens, so that it is built for a player
    // who is past them.
    void start() {
        veteran();
        for (const char* id : {"jjdibdsf14", "jjdibdsf18"}) data()->updateTutorialAsCompleted(id);
        openWithTwoDroids();
    }
    // Index 0 is the droid that has found zombies and index 1 the one still searching; the tests
    // below rely on that order.
    void openWithTwoDroids() {
        setDroids({{0, true}, {0, false}});
        map = openMap();
        harness.stepSeconds(0.5f);
    }
    // Null when the slot is empty or holds another kind of popup, so a false result means that no
    // droid popup is held. Ask again after a close instead of keeping the pointer, because the
    // popup may be gone by then.
    PopupDroid* droidPopup() const { return dynamic_cast<PopupDroid*>(map->heldPopup(WorldMap::HeldPopup::Droid)); }
    ShopScreen* shop() const { return dynamic_cast<ShopScreen*>(map->heldPopup(WorldMap::HeldPopup::Shop)); }
    std::shared_ptr<Droid> droid(int index) const { return map->droids()[std::size_t(index)]; }
    // Opens the popup as a tap on the droid would lead to, waits for it to come in and returns it,
    // or null if none was held.
    PopupDroid* openFor(int index) {
        map->openDroidPopupWithDroidData(droid(index)->getDroidData(), droid(index));
        harness.stepSeconds(0.4f);
        return droidPopup();
    }
    // A finger lifted on the held shop's first tab that is not the selected one; answers that tab.
    TabButtons tapAnotherTab() {
        const auto& tabs = shop()->tabButtons();
        const TabButtons selected = shop()->selectedTab();
        // Takes the first tab whose id differs from the selected one, so the helper works whatever
        // tab the shop opened at.
        auto tab = std::find_if(tabs.begin(), tabs.end(), [selected](const auto& t) { return t->tabId() != selected; });
        if (tab == tabs.end()) {
            ADD_FAILURE() << "the shop has one tab";
            return selected;
        }
        // Tab positions are relative to the tab list, so the list converts them to world
        // coordinates. Start and current point are made equal, which makes the touch a tap and not
        // a drag.
        auto touch = TouchPointInfo::create(shop()->tabList()->toWorld((*tab)->position()));
        touch->startPoint = touch->currentPoint;
        shop()->touchEndedWithTouchInfo(touch);
        return (*tab)->tabId();
    }

    // Kept by the fixture so that the map outlives the helpers and the raw popup pointers they
    // hand out.
    std::shared_ptr<WorldMap> map;
};

TEST_F(WorldMapDroidPopupTest, AFoundDroidOpensTheEquipmentViewAndASearchingOneTheAreaView) {
    ASSERT_TRUE(openFor(0));
    // The view is chosen by the droid's state: one that is back with zombies needs equipment for
    // the hunt, one still searching can only be sent elsewhere.
    EXPECT_TRUE(droidPopup()->isEquipmentSelectionPopup());
    EXPECT_EQ(droidPopup()->getDroidData(), droid(0)->getDroidData());
    droidPopup()->animateOut();
    // The slot is emptied only when the closing animation is over, so the check for null has to
    // wait for it.
    harness.stepSeconds(0.4f);
    EXPECT_FALSE(droidPopup());
    ASSERT_TRUE(openFor(1));
    EXPECT_FALSE(droidPopup()->isEquipmentSelectionPopup());
}

// The upgrade button of a roll: the popup closes with the dim layer dark, the shop opens at the weapon's tab, and
// closing the shop brings back a popup of the same droid.
TEST_F(WorldMapDroidPopupTest, UpgradeLeadsToTheShopAndBackToTheSameDroid) {
    auto tranquilizer = data()->equipmentDataWithId(EquipmentIdTranquilizer);
    // The weapon must be both owned and selected as the secondary one, so that the upgrade button
    // of that roll stands for it.
    tranquilizer->isOwned = true;
    data()->getMiscData()->selectedSecondaryWeaponId = EquipmentIdTranquilizer;
    PopupDroid* first = openFor(0);
    ASSERT_TRUE(first);
    first->buttonClicked(PopupDroid::kUpgradeSecondaryButtonId);
    EXPECT_TRUE(first->isAnimatingOut());
    EXPECT_FALSE(first->dimLayer()) << "its closing leaves the dim layer alone";
    // This remembered record is the only thing that leads back: the map reopens the droid popup
    // from it once the shop has closed.
    EXPECT_EQ(map->cachedDroid(), droid(0)->getDroidData());
    ASSERT_TRUE(shop());
    EXPECT_EQ(shop()->currentView(), ShopViewEquipment);
    EXPECT_EQ(shop()->selectedTab(), TabButtons(5));
    EXPECT_EQ(shop()->dimLayer().get(), map->dimLayer()) << "the shop fades it in again";
    // For this half second the droid popup is still leaving while the shop is already coming in;
    // afterwards only the shop is left.
    harness.stepSeconds(0.5f);
    EXPECT_FALSE(droidPopup());

    shop()->animateOut();
    // The layer has to stay dark here because the droid popup is about to use it. Fading it out
    // and in again would make the screen flicker between the two popups.
    EXPECT_TRUE(map->dimLayer()->isVisible()) << "dark while the shop leaves";
    harness.stepSeconds(0.4f);
    EXPECT_FALSE(shop());
    ASSERT_TRUE(droidPopup());
    EXPECT_EQ(droidPopup()->getDroidData(), droid(0)->getDroidData());
    EXPECT_EQ(droidPopup()->dimLayer().get(), map->dimLayer());
    // Used up by the return. If it stayed set, the next shop opened from elsewhere would also end
    // in this droid's popup.
    EXPECT_FALSE(map->cachedDroid());
}

// The shop reports its first button press, a purchase included, as a changed view and a tab tap not at all: buying
// the upgrade the player came for keeps the way back to the droid, switching to another tab drops it.
TEST_F(WorldMapDroidPopupTest, APurchaseKeepsTheWayBackToTheDroidAndATabSwitchDropsIt) {
    data()->equipmentDataWithId(EquipmentIdTranquilizer)->isOwned = true;
    data()->getMiscData()->selectedSecondaryWeaponId = EquipmentIdTranquilizer;
    // Enough cash that the purchase goes through; a refused one would open another popup instead.
    data()->addCashWithAmount(1000000, false);
    int changedViews = 0;
    // Counts how often the shop reports a changed view. Both passes share the counter, so it is
    // set back to zero at the start of each.
    EventListenerHandle counter = GNUtils::addCustomEventListenerCallWithEventCustom(
        "CHANGED_VIEW_0", [&changedViews](engine::CustomEvent*) { ++changedViews; });
    // The purchase pass comes first and ends with a droid popup open, which is closed at the
    // bottom of the loop so that the second pass starts from a bare map.
    for (bool tabSwitch : {false, true}) {
        SCOPED_TRACE(tabSwitch ? "tab switch" : "purchase");
        changedViews = 0;
        openFor(0)->buttonClicked(PopupDroid::kUpgradeSecondaryButtonId);
        harness.stepSeconds(0.5f);
        ASSERT_TRUE(shop());
        if (tabSwitch) {
            const TabButtons tapped = tapAnotherTab();
            EXPECT_EQ(shop()->selectedTab(), tapped);
            // No view change was reported, yet the way back is dropped below. The map must
            // therefore learn of a tab switch by another route than this event.
            EXPECT_EQ(changedViews, 0);
        } else {
            const int level = data()->equipmentDataWithId(EquipmentIdTranquilizer)->generalLevel1;
            auto buy = shop()->buttonWithId(5052);
            ASSERT_TRUE(buy);
            harness.tap(buy->getContainerNode()->toWorld(Vec2(0, 0)));
            harness.step();
            // Proves that the tap really bought the upgrade; without this, a missed tap would also
            // keep the way back and the pass would prove nothing.
            EXPECT_EQ(data()->equipmentDataWithId(EquipmentIdTranquilizer)->generalLevel1, level + 1);
            // The purchase is reported as a changed view exactly once, and the map must not take
            // that for the player moving on.
            EXPECT_EQ(changedViews, 1);
        }
        shop()->animateOut();
        // Read right after the close begins. A shop that still has the layer fades it out with
        // itself; one that leads back to the droid has had it taken away.
        EXPECT_EQ(shop()->dimLayer() != nullptr, tabSwitch) << "a shop that gives the droid back leaves the dim layer dark";
        harness.stepSeconds(0.5f);
        EXPECT_FALSE(shop());
        EXPECT_FALSE(map->cachedDroid());
        EXPECT_EQ(droidPopup() != nullptr, !tabSwitch);
        // The map counts as having a popup open only where the droid popup came back: true after
        // the purchase, false after the tab switch.
        EXPECT_EQ(map->popupOpen(), !tabSwitch);
        if (droidPopup()) {
            EXPECT_EQ(droidPopup()->getDroidData(), droid(0)->getDroidData());
            droidPopup()->animateOut();
            harness.stepSeconds(0.5f);
        }
    }

    GNUtils::IntIdInfo wish{EquipmentIdNetGun}; // from elsewhere: the shop opens, nothing is cached
    map->wantsToUpgradeEquipment(wish);
    EXPECT_TRUE(shop());
    EXPECT_FALSE(map->cachedDroid());
}

// A purchase the player cannot pay opens the missing-currency popup over the shop; its closing must not take the
// dim layer from the shop, or a shop that then loses the way back leaves the map dark for good.
TEST_F(WorldMapDroidPopupTest, TheMissingCurrencyPopupClosingOverTheShopLeavesItTheDimLayer) {
    data()->equipmentDataWithId(EquipmentIdTranquilizer)->isOwned = true;
    data()->getMiscData()->selectedSecondaryWeaponId = EquipmentIdTranquilizer;
    // Both currencies are emptied, so the upgrade cannot be paid for and the tap leads to the
    // missing-currency popup.
    data()->updateCurrentCashAmount(0);
    data()->updateCurrentPremiumCurrencyAmount(0);
    openFor(0)->buttonClicked(PopupDroid::kUpgradeSecondaryButtonId);
    harness.stepSeconds(0.5f);
    ASSERT_TRUE(shop());
    auto buy = shop()->buttonWithId(5052);
    ASSERT_TRUE(buy);
    harness.tap(buy->getContainerNode()->toWorld(Vec2(0, 0)));
    harness.step();
    PopupController* missing = map->heldPopup(WorldMap::HeldPopup::NotEnoughResources);
    ASSERT_TRUE(missing);
    harness.stepSeconds(0.4f);
    // Two popups are open now and share one dim layer. The upper one is closing, but the shop
    // beneath still needs the layer.
    missing->animateOut();
    EXPECT_EQ(shop()->dimLayer().get(), map->dimLayer());
    harness.stepSeconds(0.5f);
    EXPECT_TRUE(map->cachedDroid()) << "the trip to the shop still leads back";

    // Drops the way back, so no droid popup follows and the shop itself has to fade the layer out.
    tapAnotherTab();
    shop()->animateOut();
    harness.stepSeconds(0.5f);
    EXPECT_FALSE(shop());
    EXPECT_FALSE(droidPopup());
    EXPECT_FALSE(map->popupOpen());
    EXPECT_FALSE(map->dimLayer()->isVisible()) << "the dim layer fades with the shop";
}

TEST_F(WorldMapDroidPopupTest, AWorldButtonMovesTheDroidAndRefreshesTheBars) {
    PopupDroid* popup = openFor(1);
    ASSERT_TRUE(popup);
    auto record = droid(1)->getDroidData();
    // Button ids of the area view run on from the first world's, so adding 1 gives the button of
    // world 1, the beach.
    popup->buttonClicked(PopupDroid::kFirstWorldButtonId + 1);
    EXPECT_EQ(record->worldTheme, 1);
    // A fresh record put on the same world supplies the expected interval, so the test holds when
    // the balancing numbers change.
    auto expected = GameDataForDroids::create();
    expected->updateCurrentTheme(1);
    EXPECT_FLOAT_EQ(record->findInterval, expected->findInterval);
    EXPECT_TRUE(droid(1)->isChangingWorld()) << "off at once";
    EXPECT_EQ(GameState::sharedState()->currentDroidForWorld[1], droid(1)->droidId()) << "the beach's bar took it";

    // 999 stands for a droid the map does not have. The order must be dropped without touching the
    // droid that has just moved to world 1.
    GNUtils::DoubleIntIdInfo unknown{999, 2};
    map->droidSwappedToOtherTheme(unknown);
    EXPECT_EQ(record->worldTheme, 1);
}

TEST_F(WorldMapDroidPopupTest, ARadarUpgradeRaisesAKnownDroidAndIgnoresOthers) {
    // The unknown id goes first: the droid still landing afterwards shows that the call left it
    // alone, and only then can the known id be seen to raise it.
    GNUtils::IntIdInfo unknown{999};
    map->droidRadarUpgraded(unknown);
    harness.stepSeconds(2);
    ASSERT_TRUE(droid(0)->isLanded());
    GNUtils::IntIdInfo known{droid(0)->droidId()};
    map->droidRadarUpgraded(known);
    EXPECT_FALSE(droid(0)->isLanded()) << "the landed droid rises";
}

TEST_F(WorldMapDroidPopupTest, TheCurrencyButtonStopsAdvertisingOnceTheBundleIsOwned) {
    GNButtonData* currency = map->cornerButtonData(2);
    ASSERT_TRUE(currency);
    // Switched on by hand, so that the test does not depend on whether the map would advertise at
    // this moment.
    currency->highlightButton();
    GNUtils::dispatchCustomEvent("ACCESSORY_BOUGHT");
    EXPECT_TRUE(currency->isHighlighted()) << "another accessory";
    // The event is the same both times and does not say what was bought, so the map has to look up
    // whether the bundle is owned.
    data()->accessoryDataWithId(AccessoryIds(data()->bundleSaleAccessoryId()))->isOwned = true;
    GNUtils::dispatchCustomEvent("ACCESSORY_BOUGHT");
    EXPECT_FALSE(currency->isHighlighted());
}

TEST_F(WorldMapDroidPopupTest, AnOpenAreaViewClosesWhenItsDroidFindsZombies) {
    PopupDroid* popup = openFor(1);
    ASSERT_TRUE(popup);
    // The id decides: news about droid 0 must not close a popup that belongs to droid 1.
    map->droidFoundZombies(droid(0)->droidId());
    EXPECT_FALSE(popup->isAnimatingOut()) << "another droid";
    map->droidFoundZombies(droid(1)->droidId());
    EXPECT_TRUE(popup->isAnimatingOut());
}

// At the snow world's level with the transfer step open: a droid's equipment view leaves it, its area view ends it.
class WorldMapTransferStepTest : public WorldMapDroidPopupTest {
protected:
    // Keeps the base from opening the map, because the level and the tutorials of this test must
    // be set first.
    bool startsItself() const override { return true; }
};

TEST_F(WorldMapTransferStepTest, TheAreaViewOfASearchingDroidEndsTheTransferStep) {
    data()->setPlayerLevel(40);
    for (const char* id : {"jjdibdsf6", "jjdibdsf9", "jjdibdsf17", "jjdibdsf22"}) data()->updateTutorialAsCompleted(id);
    openWithTwoDroids();
    // Opening and closing the equipment view first shows that not every droid popup ends the step;
    // only the area view below does.
    openFor(0)->animateOut();
    harness.stepSeconds(0.4f);
    EXPECT_FALSE(data()->isTutorialCompleted("jjdibdsf25"));
    openFor(1);
    EXPECT_TRUE(data()->isTutorialCompleted("jjdibdsf25"));
    EXPECT_FALSE(map->tutorialLayer()->arrowShown());
}

// Both views over the map, as build/pictures/droid-popup-equipment.png and droid-popup-area.png.
TEST_F(WorldMapDroidPopupTest, BothViewsLeaveAPicture) {
    // One round of the net gun is left, so the equipment view has something to restock and shows
    // its offer.
    data()->equipmentDataWithId(EquipmentIdNetGun)->isOwned = true;
    data()->equipmentDataWithId(EquipmentIdNetGun)->ammoCount = 1;
    data()->getMiscData()->selectedSecondaryWeaponId = EquipmentIdNetGun;
    PopupDroid* equipment = openFor(0);
    ASSERT_TRUE(equipment);
    harness.stepSeconds(0.5f);
    // The tree a person sees: four rolls, their upgrade buttons, the go button and the restock offer.
    EXPECT_EQ(equipment->roll(1)->selectedEquipment(), EquipmentIdNetGun);
    EXPECT_TRUE(equipment->buyButtonWithButtonId(EquipmentTypeGun)->isVisible());
    EXPECT_TRUE(equipment->goButton()->isVisible());
    for (int id : {PopupDroid::kUpgradePrimaryButtonId, PopupDroid::kUpgradeSecondaryButtonId,
                   PopupDroid::kBuyAccessoryButtonId})
        EXPECT_TRUE(equipment->buttonWithId(id)->getContainerNode()->isVisible()) << id;
    ASSERT_TRUE(harness.renderPNG(picturePath("droid-popup-equipment")));
    // The first popup has to be gone before the next one opens, so that the second picture shows
    // the area view alone.
    equipment->animateOut();
    harness.stepSeconds(0.5f);

    PopupDroid* area = openFor(1);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->worldItems().size(), 6u);
    EXPECT_TRUE(area->buttonWithId(PopupDroid::kFirstWorldButtonId + 1));
    // There is no button for the world the droid is already in. It searches world 0, so the first
    // id is missing while the one after it exists.
    EXPECT_FALSE(area->buttonWithId(PopupDroid::kFirstWorldButtonId)) << "the droid is in the swamp";
    ASSERT_TRUE(harness.renderPNG(picturePath("droid-popup-area")));
}

} // namespace
