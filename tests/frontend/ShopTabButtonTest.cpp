/*
 * Checks the shop's tab buttons without opening a shop: the mapping between tab numbers and items,
 * and what a tab displays for the state of its item. Most display tests follow the same path: they
 * change the shared GameData, call subViewUpdated on a tab and read which of its nodes are
 * visible. That call takes the tab now selected, so TabButtonNone refreshes a tab without
 * selecting it. As the game data is shared, the order of purchases, level changes and refreshes
 * within a test matters.
 */
#include "frontend/ShopTabButton.h"

#include "app/Allocators.h"
#include "app/TextContainer.h"
#include "content/MachineInfo.h"
#include "engine/nodes/FrameCache.h"
#include "state/GameData.h"
#include "state/GameDataForMachine.h"
#include "ui/ScalableBgSprite.h"
#include "ui/UpgradeProgressBar.h"
#include "tests/frontend/ShopPartsFixture.h"

#include <gtest/gtest.h>

namespace {

class ShopTabButtonTest : public ShopPartsTest {
protected:
    static std::shared_ptr<GameData> data() { return GameData::sharedData(); }
    // A missing node counts as not shown, so a negative check passes whether the tab never built
    // the node or merely hid it.
    template <typename T> static bool shown(const std::shared_ptr<T>& node) { return node && node->isVisible(); }
};

TEST_F(ShopTabButtonTest, MachinesAndEquipmentMapToTheirTabs) {
    struct MachineCase {
        int machine;
        int tab;
    };
    // Machines 1 to 38 lie 45 below their tabs: machine 16 gives tab 61 and machine 38 gives tab
    // 83. Ids outside that range, here -1, 0 and 39, fall back to the first squeezer tab, 46.
    for (const MachineCase& c : {MachineCase{1, 46}, {0, 46}, {39, 46}, {-1, 46}, {2, 47}, {16, 61}, {38, 83}})
        EXPECT_EQ(ShopTabButton::tabButtonIdWithMachineId(MachineIds(c.machine)), c.tab) << c.machine;

    struct TabCase {
        int tab;
        int machine;
    };
    // The way back subtracts 45, so tab 83 gives machine 38. Tabs on either side of 46 to 83, such
    // as 45 and 84, give machine 1.
    for (const TabCase& c : {TabCase{46, 1}, {84, 1}, {0, 1}, {45, 1}, {47, 2}, {83, 38}})
        EXPECT_EQ(ShopTabButton::machineIdWithTabId(TabButtons(c.tab)), c.machine) << c.tab;

    // Index: equipment id + 1, from -1 to 16; the jetpacks and the unlisted ids go to the first tab.
    const int tabOfEquipment[] = {1, 1, 2, 3, 1, 4, 5, 1, 6, 9, 1, 1, 1, 1, 7, 8, 1, 1};
    // Equipment 8 reads index 9 and expects tab 9. The mapping cannot simply be reversed: jetpacks
    // 15 and 16 lead to tab 1 here, although tabs 10 and 11 carry them in the next test.
    for (int equipment = -1; equipment <= 16; ++equipment)
        EXPECT_EQ(ShopTabButton::tabButtonIdWithEquipmentId(EquipmentIds(equipment)), tabOfEquipment[equipment + 1])
            << equipment;
}

TEST_F(ShopTabButtonTest, EachTabCarriesItsItemAndPageKind) {
    struct Case {
        int tab;
        ShopSubViewTypes type;
        int equipment;
        int accessory;
        int machine;
    };
    // "No equipment" is -2, because 0 is the real id carried by tab 1, while accessories and
    // machines use 0 for none. Accessory ids do not follow the tab order throughout: tabs 16 and
    // 17 hold 4 and 3, and tabs 37 and 38 hold 25 and 24. Tab 9 is a gun although it comes after
    // the traps.
    const Case cases[] = {
        {1, ShopSubViewHarpoons, 0, 0, 0},     {3, ShopSubViewHarpoons, 2, 0, 0},
        {4, ShopSubViewGuns, 4, 0, 0},         {6, ShopSubViewGuns, 7, 0, 0},
        {7, ShopSubViewTraps, 13, 0, 0},       {8, ShopSubViewTraps, 14, 0, 0},
        {9, ShopSubViewGuns, 8, 0, 0},         {10, ShopSubViewJetpacks, 15, 0, 0},
        {11, ShopSubViewJetpacks, 16, 0, 0},   {12, ShopSubViewNone, -2, 0, 0},
        {45, ShopSubViewNone, -2, 0, 0},       {16, ShopSubViewAccessories, -2, 4, 0},
        {17, ShopSubViewAccessories, -2, 3, 0}, {18, ShopSubViewAccessories, -2, 5, 0},
        {36, ShopSubViewAccessories, -2, 23, 0}, {37, ShopSubViewAccessories, -2, 25, 0},
        {38, ShopSubViewAccessories, -2, 24, 0}, {42, ShopSubViewAccessories, -2, 29, 0},
        {43, ShopSubViewAccessories, -2, 1, 0}, {44, ShopSubViewAccessories, -2, 2, 0},
        {46, ShopSubViewSqueezers, -2, 0, 1},  {83, ShopSubViewSqueezers, -2, 0, 38},
        {84, ShopSubViewNone, -2, 0, 0},       {85, ShopSubViewPlaceholder, -2, 0, 0},
        {200, ShopSubViewNone, -2, 0, 0},
    };
    for (const Case& c : cases) {
        auto tab = ShopTabButton::createWithItemId(TabButtons(c.tab));
        ASSERT_TRUE(tab) << c.tab;
        EXPECT_EQ(tab->tabId(), c.tab);
        EXPECT_EQ(tab->subViewType(), c.type) << c.tab;
        EXPECT_EQ(tab->equipmentId(), c.equipment) << c.tab;
        EXPECT_EQ(tab->accessoryId(), c.accessory) << c.tab;
        EXPECT_EQ(tab->machineId(), c.machine) << c.tab;
        EXPECT_FALSE(tab->hasPointer());
    }
}

TEST_F(ShopTabButtonTest, SelectingSinksTheIconAndShineAndSwapsTheBorders) {
    auto tab = ShopTabButton::createWithItemId(TabButtons(4));
    ASSERT_TRUE(tab);
    // Passing the tab's own id selects it, and passing another id, as with 5 below, releases it.
    // Selection lowers both nodes by 3: the icon from 20 to 17 and the shine from 33 to 30.
    tab->subViewUpdated(TabButtons(4));
    EXPECT_EQ(tab->iconHolder()->position(), engine::Vec2(0, 17));
    EXPECT_EQ(tab->shine()->position(), engine::Vec2(0, 30));
    EXPECT_FALSE(tab->border()->isVisible());
    EXPECT_TRUE(tab->pressedBorder()->isVisible());

    tab->subViewUpdated(TabButtons(5));
    EXPECT_EQ(tab->iconHolder()->position(), engine::Vec2(0, 20));
    EXPECT_EQ(tab->shine()->position(), engine::Vec2(0, 33));
    EXPECT_TRUE(tab->border()->isVisible());
    EXPECT_FALSE(tab->pressedBorder()->isVisible());

    // The squeezer's icon rests lower.
    auto squeezer = ShopTabButton::createWithItemId(TabButtons(46));
    squeezer->subViewUpdated(TabButtons(46));
    EXPECT_EQ(squeezer->iconHolder()->position(), engine::Vec2(0, -13));
}

TEST_F(ShopTabButtonTest, SqueezerTabShowsLockedBuyableOrBoughtState) {
    const MachineIds machine = MachineIds(5);
    const int unlockLevel = MachineInfo::infoWithMachineId(machine, 0, 0)->unlockLevel;
    // The locked case uses the level just below the unlock level, so a machine open from level 1
    // would leave no valid level to test with.
    ASSERT_GT(unlockLevel, 1);
    const TabButtons tabId = ShopTabButton::tabButtonIdWithMachineId(machine);

    data()->setPlayerLevel(unlockLevel - 1);
    auto locked = ShopTabButton::createWithItemId(tabId);
    locked->subViewUpdated(TabButtonNone);
    EXPECT_TRUE(shown(locked->lockIcon()));
    EXPECT_TRUE(shown(locked->unlockText()));
    EXPECT_FALSE(shown(locked->priceLabel()));
    EXPECT_FALSE(shown(locked->currencyIcon()));
    // A locked machine appears as a dark silhouette: its icon is tinted black and, like its
    // shadow, partly transparent.
    EXPECT_EQ(locked->icon()->colour(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(locked->icon()->opacity(), 178);
    EXPECT_EQ(locked->shadow()->opacity(), 25);

    data()->setPlayerLevel(unlockLevel);
    // A second tab is built after the level change, so this checks a tab created in the unlocked
    // state, not the refresh of a locked one.
    auto open = ShopTabButton::createWithItemId(tabId);
    open->subViewUpdated(TabButtonNone);
    EXPECT_FALSE(shown(open->lockIcon()));
    EXPECT_TRUE(shown(open->priceLabel()));
    EXPECT_TRUE(shown(open->currencyIcon()));
    EXPECT_FALSE(shown(open->upgradeStars()));

    // The same tab is used again: ownership has to be read anew on each update, since the purchase
    // happens after the tab was built.
    data()->machineDataWithIdNumber(machine)->isBought = true;
    open->subViewUpdated(TabButtonNone);
    EXPECT_TRUE(shown(open->upgradeStars()));
    EXPECT_FALSE(shown(open->priceLabel()));
    EXPECT_FALSE(shown(open->numberPlate()));
}

TEST_F(ShopTabButtonTest, AccessoryTabShowsPriceOrCheckMarkAndTheLikeUsReward) {
    auto cowboy = ShopTabButton::createWithItemId(TabButtons(16));
    cowboy->subViewUpdated(TabButtonNone);
    EXPECT_TRUE(shown(cowboy->priceLabel()));
    EXPECT_TRUE(shown(cowboy->currencyIcon()));
    EXPECT_FALSE(shown(cowboy->checkMark()));
    // Accessory 4 is the one tab 16 carries. The purchase alone is not expected to change the tab;
    // the checks follow another subViewUpdated call.
    data()->buyAccessoryWithId(AccessoryIds(4));
    cowboy->subViewUpdated(TabButtonNone);
    EXPECT_TRUE(shown(cowboy->checkMark()));
    EXPECT_FALSE(shown(cowboy->priceLabel()));
    EXPECT_FALSE(shown(cowboy->numberPlate()));

    // Tab 17 holds the like-us reward: a text where the price goes, the social icon, no currency icon.
    auto likeUs = ShopTabButton::createWithItemId(TabButtons(17));
    likeUs->subViewUpdated(TabButtonNone);
    EXPECT_TRUE(shown(likeUs->likeUsIcon()));
    EXPECT_TRUE(shown(likeUs->priceLabel()));
    // Tests the pointer itself and not its visibility: this tab must have no currency icon at all,
    // which shown() could not tell from a hidden one.
    EXPECT_FALSE(likeUs->currencyIcon());
    data()->buyAccessoryWithId(AccessoryIds(3));
    likeUs->subViewUpdated(TabButtonNone);
    EXPECT_FALSE(shown(likeUs->likeUsIcon()));
    EXPECT_TRUE(shown(likeUs->checkMark()));
}

TEST_F(ShopTabButtonTest, EquipmentTabShowsUnlockLevelPriceOrStars) {
    data()->setPlayerLevel(1);
    auto freezer = ShopTabButton::createWithItemId(TabButtons(9));
    freezer->subViewUpdated(TabButtonNone);
    EXPECT_TRUE(shown(freezer->unlockText()));
    EXPECT_TRUE(shown(freezer->lockIcon()));
    EXPECT_FALSE(shown(freezer->priceLabel()));

    // The level stays at 1, so owning the gun has to win over the level requirement: the lock goes
    // and the stars appear although the level was never reached.
    data()->buyEquipmentWithId(EquipmentIdFreezerGun);
    freezer->subViewUpdated(TabButtonNone);
    EXPECT_TRUE(shown(freezer->upgradeStars()));
    EXPECT_FALSE(shown(freezer->unlockText()));
    EXPECT_FALSE(shown(freezer->lockIcon()));
}

TEST_F(ShopTabButtonTest, HelperIconComesOffOnce) {
    auto tab = ShopTabButton::createWithItemId(TabButtons(1));
    auto pointer = gn_vantic_allocator<engine::Node>::wrap(engine::Node::create());
    tab->addChild(pointer);
    // Adding the node as a child and registering it as the pointer are separate steps.
    // removeHelperIcon has to undo both, which is why the parent is checked as well as
    // hasPointer().
    tab->setMissionPointer(pointer);
    EXPECT_TRUE(tab->hasPointer());
    tab->removeHelperIcon();
    EXPECT_FALSE(tab->hasPointer());
    EXPECT_EQ(pointer->parent(), nullptr);
    // With no pointer left, a repeated call must do nothing, so callers need not check
    // hasPointer() first.
    tab->removeHelperIcon();
    EXPECT_FALSE(tab->hasPointer());
}

} // namespace
