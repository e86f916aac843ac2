/*
 * Checks the shop as a screen: which tabs a view lists and selects, how taps, hints and the back
 * key move through it, and which events it sends. Player level and missions are set before a shop
 * is opened, because they decide the strip and the opening tab. Input arrives as button ids, as
 * touch data made for a tab, or as taps at world positions. Events and sounds are counted by name,
 * and time passes only when the harness is stepped.
 */
#include "tests/frontend/ShopFixture.h"

#include "content/LevelProgressionInfo.h"
#include "content/MachineInfo.h"
#include "content/MissionData.h"
#include "engine/events/EventListener.h"
#include "frontend/ShopTabButton.h"
#include "state/GameData.h"
#include "tests/support/Pictures.h"
#include "tests/ui/PopupFixture.h"
#include "ui/ButtonGraphics.h"
#include "ui/ScalableBgSprite.h"
#include "ui/ScrollController.h"
#include "ui/TouchPointInfo.h"

#include <vector>

namespace {

TEST_F(ShopScreenTest, ViewsListTheirTabsInOrderAlongTheStrip) {
    GameData::sharedData()->setPlayerLevel(1);
    struct Case {
        ShopViews view;
        std::vector<int> tabs;
        int selected;
    };
    // Views without a strip still have a selected tab id of their own, which stands for the view
    // itself.
    const Case cases[] = {
        {ShopViewEquipment, {1, 10, 4, 5, 2, 7, 6, 11, 3, 8, 9}, 1},
        {ShopViewAccessories, {16, 17, 24, 18, 19, 27, 25, 28, 30, 40, 20, 21, 22, 26, 29, 23}, 16},
        {ShopViewMain, {}, TabButtonMainView},
        {ShopViewDrones, {}, TabButtonDrones},
        {ShopViewZombieCards, {}, TabButtonZombieCardList},
    };
    for (const Case& c : cases) {
        auto shop = openShop(c.view);
        ASSERT_TRUE(shop);
        EXPECT_EQ(tabIds(*shop), c.tabs) << c.view;
        EXPECT_EQ(shop->selectedTab(), c.selected) << c.view;
        // Tab centres start at 92 and follow every 166, so the third one is at 92 + 332 = 424.
        for (std::size_t n = 0; n < shop->tabButtons().size(); ++n)
            EXPECT_EQ(shop->tabButtons()[n]->position(), engine::Vec2(92 + 166 * float(n), -83)) << c.view << n;
        // Eleven equipment tabs take 166 * 11 + 18 = 1844. With 820 visible, the strip can scroll
        // by 1024; an empty strip gives 0, not a negative range.
        const float width = c.tabs.empty() ? 0 : 166 * float(c.tabs.size()) + 18;
        EXPECT_FLOAT_EQ(shop->tabScroll()->maxScrollX(), std::max(0.0f, width - 820)) << c.view;
        EXPECT_EQ(shop->tabScroll()->isTouchDisabled(), c.tabs.empty()) << c.view;
        // The way back to the main view is hidden on the main view itself and on the zombie cards.
        EXPECT_EQ(shop->menuButton()->isVisible(), c.view != ShopViewMain && c.view != ShopViewZombieCards);
    }
}

TEST_F(ShopScreenTest, SqueezerStripShowsUnlockedMachinesAndTheFirstLockedOne) {
    GameData::sharedData()->setPlayerLevel(1);
    auto shop = openShop(ShopViewSqueezers);
    std::vector<int> expected;
    bool lockedShown = false;
    for (int tab = 46; tab <= 83; ++tab) {
        // The strip lists tab 62 before tab 61; all others follow their number.
        const int listed = tab == 61 ? 62 : tab == 62 ? 61 : tab;
        const int level = MachineInfo::infoWithMachineId(ShopTabButton::machineIdWithTabId(TabButtons(listed)), 0, 0)
                              ->unlockLevel;
        // Tab 46 is listed whatever its unlock level, so the strip is not empty for a new player.
        if (level <= 1 || listed == 46) {
            expected.push_back(listed);
        } else if (!lockedShown) {
            // Only the first locked machine is shown as a preview. The loop goes on, because a
            // later machine may still be unlocked.
            lockedShown = true;
            expected.push_back(listed);
        }
    }
    EXPECT_EQ(tabIds(*shop), expected);
    EXPECT_EQ(shop->selectedTab(), 46);
    EXPECT_EQ(count("SQUEEZER_VIEW_OPENED"), 1);
}

TEST_F(ShopScreenTest, MissionsAndPreselectionChooseTheOpeningTab) {
    GameData::sharedData()->setPlayerLevel(30);
    auto& missions = LevelProgressionInfo::sharedInfo()->currentMissionArray();
    // The mission's item has tab 5, while without a mission the equipment view opens on tab 1.
    missions.push_back(MissionData::missionDataForBuyingItem(EquipmentIdTranquilizer));
    auto guided = openShop(ShopViewEquipment);
    EXPECT_EQ(guided->selectedTab(), 5);

    // A preselected tab wins over the mission once; the next build follows the missions again.
    auto preselected = openShop(ShopViewEquipment, TabButtons(9));
    EXPECT_EQ(preselected->selectedTab(), 9);
    preselected->changeView(ShopViewEquipment);
    EXPECT_EQ(preselected->selectedTab(), 5);

    // The default equipment holds while an equipment mission is open.
    preselected->updateSubviewWithDefaultEquipment(EquipmentIdNetGun);
    EXPECT_EQ(preselected->selectedTab(), 4);
    preselected->changeView(ShopViewEquipment);
    EXPECT_EQ(preselected->selectedTab(), 5);

    missions.clear();
    // With no mission open the default equipment is ignored and the first tab is selected,
    // although the same call chose tab 4 before.
    preselected->updateSubviewWithDefaultEquipment(EquipmentIdNetGun);
    EXPECT_EQ(preselected->selectedTab(), 1);
}

TEST_F(ShopScreenTest, TapsSwitchTabsAndDragsDoNot) {
    auto shop = openShop(ShopViewEquipment);
    // The sound count is a running total, so the checks compare against its value at this point.
    const int before = soundsNamed("menu_select");
    // The tab at index 2 has id 4. A finger that moved 29 still counts as a tap, and the 30 used
    // further down is already a drag.
    shop->touchEndedWithTouchInfo(tapOnTab(*shop, 2, 29));
    EXPECT_EQ(shop->selectedTab(), 4);
    EXPECT_EQ(soundsNamed("menu_select"), before + 1);
    EXPECT_TRUE(shop->tabButtons()[2]->pressedBorder()->isVisible());
    EXPECT_FALSE(shop->tabButtons()[0]->pressedBorder()->isVisible());

    shop->touchEndedWithTouchInfo(tapOnTab(*shop, 3, 30));
    EXPECT_EQ(shop->selectedTab(), 4);
    // The selected tab again: nothing, not even the sound.
    shop->touchEndedWithTouchInfo(tapOnTab(*shop, 2, 0));
    // The total has not moved since the first tap, so neither the drag nor the repeated tap made a
    // sound.
    EXPECT_EQ(soundsNamed("menu_select"), before + 1);
}

TEST_F(ShopScreenTest, BackKeyReturnsToTheMainViewThenCloses) {
    auto fromMain = openShop(ShopViewMain);
    fromMain->buttonClicked(5058);
    EXPECT_EQ(fromMain->currentView(), ShopViewEquipment);
    // The back key's button depends on how the view was reached: 5057 returns to the main view,
    // 5068 closes the shop.
    EXPECT_EQ(fromMain->backKeyAction(), 5057);
    pressBack(*fromMain);
    EXPECT_EQ(fromMain->currentView(), ShopViewMain);
    EXPECT_EQ(fromMain->backKeyAction(), 5068);
    EXPECT_FALSE(fromMain->isAnimatingOut());
    pressBack(*fromMain);
    EXPECT_TRUE(fromMain->isAnimatingOut());

    // Opened straight on this view, the shop has no main view to return to, so one press closes
    // it.
    auto direct = openShop(ShopViewAccessories);
    pressBack(*direct);
    EXPECT_TRUE(direct->isAnimatingOut());
}

TEST_F(ShopScreenTest, FirstPressSendsChangedViewOnceAndClosingWithoutPurchaseSendsNothing) {
    auto shop = openShop(ShopViewMain);
    // Three view changes in one shop, of which only the first may send the event.
    shop->buttonClicked(5064);
    shop->buttonClicked(5057);
    shop->buttonClicked(5063);
    EXPECT_EQ(count("CHANGED_VIEW_0"), 1);
    shop->animateOut();
    // The closing event is counted after the animation has had time to end.
    harness.stepSeconds(0.5f);
    EXPECT_EQ(count("ANIMATED_OUT_0"), 1);
    EXPECT_EQ(count("MACHINE_BOUGHT_0"), 0);
}

// The hat hint's button takes no touch of its own: the touch that closes a bubble must not open the next one.
TEST_F(ShopScreenTest, AHintTapShowsTheHatHintUnlessTheTouchClosedOne) {
    GameData::sharedData()->setPlayerLevel(30);
    auto shop = openShop(ShopViewAccessories);
    // Lets the popup finish growing, so that the world position taken below is still right when it
    // is tapped.
    harness.stepSeconds(0.5f);
    const auto hint = shop->buttonWithId(5056);
    ASSERT_TRUE(hint && hint->getContainerNode() && hint->getContainerNode()->isVisible());
    const engine::Vec2 at = hint->getContainerNode()->toWorld(engine::Vec2(0, 0));
    harness.tap(at);
    ASSERT_EQ(shop->hintBubbles().size(), 1u);
    harness.tap(at);
    EXPECT_TRUE(shop->hintBubbles().empty()) << "the touch that closed the bubble opens none";
    harness.tap(at);
    EXPECT_EQ(shop->hintBubbles().size(), 1u) << "the next tap does";
}

TEST_F(ShopScreenTest, FigureSwaysBackAndForthWithinItsAmplitude) {
    auto shop = openShop(ShopViewMain);
    float lowest = 0, highest = 0;
    // Twelve seconds at 60 frames each, long enough for the sway to reach both sides.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        harness.step();
        lowest = std::min(lowest, shop->quixSkewAmount());
        highest = std::max(highest, shop->quixSkewAmount());
    }
    // Both extremes start at 0, so these strict comparisons prove that the figure really leaned
    // each way.
    EXPECT_GT(highest, 0.0f);
    EXPECT_LT(lowest, 0.0f);
    EXPECT_LE(highest, 0.6f);
    EXPECT_GE(lowest, -0.6f);
}

} // namespace

namespace {

TEST_F(ShopScreenTest, EquipmentViewLeavesAPictureOfItsStrip) {
    GameData::sharedData()->setPlayerLevel(1);
    auto shop = openShop(ShopViewEquipment);
    ASSERT_TRUE(harness.renderPNG(picturePath("shop-equipment-view")));
    // The strip's container clips its tabs to the popup's inner width.
    const engine::Vec2 first = shop->tabList()->toWorld(shop->tabButtons()[0]->position());
    const engine::Vec2 sixth = shop->tabList()->toWorld(shop->tabButtons()[5]->position());
    // Five steps of 166 lie between the first and the sixth tab, 830 in the popup's units, times
    // its scale in the world.
    EXPECT_NEAR(sixth.x - first.x, 5 * 166 * shop->popupScale(), 1);
    EXPECT_FLOAT_EQ(first.y, sixth.y);
}

} // namespace
