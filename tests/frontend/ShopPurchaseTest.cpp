/*
 * Checks what a finished purchase does to the player's records, to the open shop and to its
 * listeners. The tests call itemBought with a button id, which acts on the selected tab, so no
 * touch or payment is involved. Equipment and machine upgrades keep the shop open and rebuild the
 * page, while a new machine or a drone closes it. Records live in the shared GameData and carry
 * over from one shop to the next within a test, so the order of purchases matters.
 */
#include "tests/frontend/ShopFixture.h"

#include "content/DroidInfo.h"
#include "content/MachineInfo.h"
#include "content/MissionData.h"
#include "state/GameData.h"
#include "state/GameDataForAccessory.h"
#include "state/GameDataForEquipment.h"
#include "state/GameDataForMachine.h"
#include "state/GameDataForMiscData.h"

namespace {

class ShopPurchaseTest : public ShopScreenTest {
protected:
    void SetUp() override {
        ShopScreenTest::SetUp();
        GameData::sharedData()->setPlayerLevel(30);
        // Adds the events that only these tests count to the list of received ones. The names are
        // string literals, so the captured pointers stay valid for as long as the listeners do.
        for (const char* name : {"ACCESSORY_BOUGHT", "DROID_BOUGHT", "MACHINE_PRODUCT_UPGRADED_0"})
            shopListeners.push_back(GNUtils::addCustomEventListenerCallWithEventCustom(
                name, [this, name](engine::CustomEvent* e) {
                    received.push_back({name, e->userData(), {}});
                    // The number is copied while the event is being delivered, since its data need
                    // not outlive the call. Only this event's data is read as an int.
                    if (std::string(name) == "MACHINE_PRODUCT_UPGRADED_0") upgradedMachine = *static_cast<int*>(e->userData());
                }));
    }
    static std::shared_ptr<GameDataForEquipment> equipment(EquipmentIds id) {
        return GameData::sharedData()->equipmentDataWithId(id);
    }
    // Stays 0 until an upgrade is reported, and 0 is not the machine number the test expects.
    int upgradedMachine = 0;
};

TEST_F(ShopPurchaseTest, EquipmentPurchasesChangeTheirRecordAndRebuildThePage) {
    const auto data = GameData::sharedData();
    struct Case {
        const char* name;
        TabButtons tab;
        int button;
        EquipmentIds item;
        bool owned;
        int line1, line2; // levels after
        // Buying the net gun also selects it; the tranquilizer bought after it must leave that
        // choice alone.
        int secondary;    // the selected gun after; -1 unchanged
        bool closeArrow;
    };
    // The rows build on each other. The ammunition row expects level 1 on the net gun that the
    // first row bought at level 0, so it cannot move ahead of it.
    const Case cases[] = {
        {"net gun", TabButtons(4), 5050, EquipmentIdNetGun, true, 0, 0, EquipmentIdNetGun, false},
        {"tranquilizer", TabButtons(5), 5050, EquipmentIdTranquilizer, true, 0, 0, -1, false},
        {"net gun ammunition", TabButtons(4), 5052, EquipmentIdNetGun, true, 1, 0, -1, false},
        {"harpoon length", TabButtons(1), 5053, EquipmentIdHarpoon1, true, 0, 1, -1, false},
        {"city jetpack", TabButtons(11), 5050, EquipmentIdCityJetpack, true, 0, 0, -1, false},
        {"jetpack", TabButtons(10), 5050, EquipmentIdJetpack, true, 0, 0, -1, true},
    };
    for (const Case& c : cases) {
        auto shop = openShop(ShopViewEquipment, c.tab);
        ASSERT_EQ(shop->selectedTab(), c.tab) << c.name;
        // Taken before the purchase, because a row with -1 compares the selection with this value.
        const int secondaryBefore = data->getMiscData()->selectedSecondaryWeaponId;
        const auto pageBefore = shop->pageBackground();
        shop->itemBought(c.button);
        const auto record = equipment(c.item);
        EXPECT_EQ(record->isOwned, c.owned) << c.name;
        EXPECT_EQ(record->generalLevel1, c.line1) << c.name;
        EXPECT_EQ(record->generalLevel2, c.line2) << c.name;
        EXPECT_EQ(data->getMiscData()->selectedSecondaryWeaponId, c.secondary < 0 ? secondaryBefore : c.secondary)
            << c.name;
        // Among these rows only the jetpack makes the shop point at its close button.
        EXPECT_EQ(shop->closeButtonArrow(), c.closeArrow) << c.name;
        EXPECT_NE(shop->pageBackground(), pageBefore) << c.name << ": the page shows the new state";
        EXPECT_EQ(shop->selectedTab(), c.tab) << c.name;
        // Equipment leaves the shop open, unlike the machine and drone purchases in the next test.
        EXPECT_FALSE(shop->isAnimatingOut()) << c.name;
        shop->removeFromParent();
    }
}

TEST_F(ShopPurchaseTest, MachinesAccessoriesAndDronesEachHaveTheirOwnEnd) {
    const auto data = GameData::sharedData();

    // A machine bought: the shop closes and reports it.
    auto squeezers = openShop(ShopViewSqueezers, TabButtons(47));
    // If the machine were already owned, the same button id would upgrade it instead of buying it.
    ASSERT_FALSE(data->machineDataWithIdNumber(MachineIds(2))->isBought);
    squeezers->itemBought(5050);
    EXPECT_TRUE(data->machineDataWithIdNumber(MachineIds(2))->isBought);
    EXPECT_EQ(squeezers->boughtMachineId(), 2);
    EXPECT_TRUE(squeezers->isAnimatingOut());
    // The purchase is reported by event, and the closing animation is given time to end before the
    // event is counted.
    harness.stepSeconds(0.5f);
    EXPECT_EQ(count("MACHINE_BOUGHT_0"), 1);
    squeezers.reset();
    // The counts below start again from zero for the second shop.
    received.clear();

    // A machine upgraded: the page is rebuilt with the growth flag.
    auto upgrade = openShop(ShopViewSqueezers, TabButtons(47));
    // Read here instead of assumed, so the test does not depend on the level a bought machine
    // starts with.
    const int level = data->machineDataWithIdNumber(MachineIds(2))->productLevel;
    upgrade->itemBought(5050);
    EXPECT_EQ(data->machineDataWithIdNumber(MachineIds(2))->productLevel, level + 1);
    EXPECT_EQ(count("MACHINE_PRODUCT_UPGRADED_0"), 1);
    EXPECT_EQ(upgradedMachine, 2);
    EXPECT_FALSE(upgrade->isAnimatingOut());

    // The missing parts: 2 of the first kind and 1 of the third.
    upgrade->missingMachineParts()->part1Count = 2;
    upgrade->missingMachineParts()->part3Count = 1;
    const int parts1 = data->currentMachinePart1Amount(), parts3 = data->currentMachinePart3Amount();
    upgrade->itemBought(5051);
    EXPECT_EQ(data->currentMachinePart1Amount(), parts1 + 2);
    EXPECT_EQ(data->currentMachinePart3Amount(), parts3 + 1);
    EXPECT_EQ(count("CASH_AMOUNT_UPDATED_0"), 1);
    upgrade->removeFromParent();

    auto extras = openShop(ShopViewAccessories);
    // The purchase applies to the accessory of the selected tab, so its id is taken from there.
    const AccessoryIds accessory = extras->tabButtonWithId(extras->selectedTab())->accessoryId();
    extras->itemBought(5050);
    EXPECT_TRUE(data->accessoryDataWithId(accessory)->isOwned);
    // Buying an accessory also puts it on.
    EXPECT_EQ(data->getMiscData()->selectedAccessoryId, accessory);
    EXPECT_EQ(count("ACCESSORY_BOUGHT"), 1);
    // Button 5054 belongs to the free accessories and must not report a purchase, so the count
    // stays at 1.
    extras->itemBought(5054);
    EXPECT_EQ(count("ACCESSORY_BOUGHT"), 1);
    extras->removeFromParent();

    auto drones = openShop(ShopViewDrones);
    const int droids = data->currentDroidCountForDroidType(DroidTypeSwamp, false);
    drones->itemBought(5050);
    EXPECT_EQ(data->currentDroidCountForDroidType(DroidTypeSwamp, false), droids + 1);
    EXPECT_EQ(count("DROID_BOUGHT"), 1);
    EXPECT_TRUE(drones->isAnimatingOut());
}

TEST_F(ShopPurchaseTest, MissionPointersFollowThePurchase) {
    // Level 6 asks for the net gun.
    GameData::sharedData()->setPlayerLevel(6);
    // Has to follow the level change, since the missions are chosen for the current level.
    LevelProgressionInfo::sharedInfo()->updateCurrentMissions();
    auto shop = openShop(ShopViewEquipment, TabButtons(4));
    const auto netGun = shop->tabButtonWithId(TabButtons(4));
    ASSERT_TRUE(netGun->hasPointer());
    // The pointer is a child of the tab button, so the number of children reveals a second pointer
    // that hasPointer() could not.
    const std::size_t withPointer = netGun->children().size();
    // Refreshed while the mission is open: still one pointer.
    shop->itemBought(5051);
    EXPECT_TRUE(netGun->hasPointer());
    EXPECT_EQ(netGun->children().size(), withPointer);

    shop->itemBought(5050);
    EXPECT_FALSE(netGun->hasPointer());
    // Exactly one child fewer: the pointer is really removed, and nothing else goes with it.
    EXPECT_EQ(netGun->children().size(), withPointer - 1);
}

} // namespace
