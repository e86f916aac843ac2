/*
 * Checks buying, upgrading, using and selecting equipment against the limits in the content table.
 * The tests set levels and stock straight on the record the game holds, make one call on the game,
 * and read back the record or the group stored on the Java side. Expected stocks are computed from
 * the table rather than written as numbers, so a changed table does not break them. Time comes
 * from the fixture's clock, which moves only when a test advances it.
 */
#include "content/ItemsInfo.h"
#include "content/AccessoryInfo.h"
#include "content/EquipmentIds.h"
#include "state/GameDataForEquipment.h"
#include "state/GameDataForMiscData.h"
#include "tests/state/EconomyFixture.h"

namespace {

class EquipmentTest : public EconomyTest {
protected:
    // An ammunition item with upgrades, and its full stock at a level.
    static constexpr EquipmentIds kItem = EquipmentIdNetGun;
    // Stock grows linearly with the level: a base of 5 and 2 per level would make 9 at level 2.
    int full(int level1) {
        auto info = ItemsInfo::infoWithEquipmentId(kItem);
        return info->baseAmmo + level1 * info->ammoPerLevel;
    }
    std::shared_ptr<GameDataForEquipment> item() { return data()->equipmentDataWithId(kItem); }
    // Reads the stock from the saved group, not from memory, so a purchase that was never saved
    // shows up. The result is -1 when no record carries the item's id, which keeps a missing
    // record apart from a stored stock of 0.
    int storedAmmo() {
        engine::ValueMap group;
        EXPECT_TRUE(javaStored("grgbdsserefs", group));
        for (const engine::Value& d : group["grgbdsserefs"].list())
            if (d.map().at("mffnbf1") == engine::Value(item()->idString)) return d.map().at("mffnbf2").toInt();
        return -1;
    }
};

TEST_F(EquipmentTest, AmmunitionIsBoughtUpToTenOverAFullStock) {
    auto info = ItemsInfo::infoWithEquipmentId(kItem);
    // The test puts the item at level 2 by hand, so the table must allow that level.
    ASSERT_GE(info->upgrade1Max, 2);
    auto game = data();
    item()->generalLevel1 = 2;
    item()->ammoCount = full(2);
    advanceClock(40);
    game->buyOneAmmoForEquipment(kItem);
    EXPECT_EQ(item()->ammoCount, full(2) + 1);
    EXPECT_EQ(item()->refillStartTime, kStartTime + 40);
    EXPECT_EQ(storedAmmo(), full(2) + 1);
    // The stock is already one over full. Twenty more purchases would make it 21 over, so the cap
    // at ten over has to stop them.
    for (int i = 0; i < 20; ++i)
        game->buyOneAmmoForEquipment(kItem);
    EXPECT_EQ(item()->ammoCount, full(2) + 10);

    // Starting from ten over full, the refill has to lower the stock.
    game->buyFullAmmoForEquipment(kItem);
    EXPECT_EQ(item()->ammoCount, full(2)) << "a full refill sets, never adds";
}

TEST_F(EquipmentTest, UpgradesStopAtTheirMaximaAndRaiseTheAmmunition) {
    auto info = ItemsInfo::infoWithEquipmentId(kItem);
    auto game = data();
    item()->generalLevel1 = 0;
    // One below full at level 0 must stay one below full at level 1, because the upgrade adds
    // exactly one level's worth of ammunition.
    item()->ammoCount = full(0) - 1;
    game->equipmentUpgradedAmmoCount(kItem);
    EXPECT_EQ(item()->generalLevel1, 1);
    EXPECT_EQ(item()->ammoCount, full(0) - 1 + info->ammoPerLevel);

    // At the top level the call still adds ammunition but no level. Starting at nine over full
    // leaves room for one more.
    item()->generalLevel1 = info->upgrade1Max;
    item()->ammoCount = full(info->upgrade1Max) + 9;
    game->equipmentUpgradedAmmoCount(kItem);
    EXPECT_EQ(item()->generalLevel1, info->upgrade1Max);
    EXPECT_EQ(item()->ammoCount, full(info->upgrade1Max) + 10) << "capped ten over full";
    game->equipmentUpgradedGeneralLevel1(kItem);
    EXPECT_EQ(item()->generalLevel1, info->upgrade1Max);

    // One call more than the maximum, so the last one must change nothing. Both this call and
    // equipmentUpgradedGeneralLevel2 below raise generalLevel2.
    for (int i = 0; i < info->upgrade2Max + 1; ++i)
        game->equipmentUpgradedRefillRate(kItem);
    EXPECT_EQ(item()->generalLevel2, info->upgrade2Max);
    item()->generalLevel2 = 0;
    game->equipmentUpgradedGeneralLevel2(kItem);
    // The minimum also covers a table whose maximum is 0, where the level must stay at 0.
    EXPECT_EQ(item()->generalLevel2, std::min(1, info->upgrade2Max));

    game->buyEquipmentWithId(kItem);
    EXPECT_TRUE(item()->isOwned);
}

TEST_F(EquipmentTest, UsingAFullStockStartsTheRefillTimer) {
    auto game = data();
    item()->generalLevel1 = 0;
    item()->ammoCount = full(0);
    advanceClock(100);
    game->itemUsedWithEquipmentWithId(kItem);
    EXPECT_EQ(item()->ammoCount, full(0) - 1);
    EXPECT_EQ(item()->refillStartTime, kStartTime + 100);
    advanceClock(100);
    game->itemUsedWithEquipmentWithId(kItem);
    EXPECT_EQ(item()->refillStartTime, kStartTime + 100) << "below full the timer runs on";
    // With nothing left, a use must leave 0 and not go to -1, in memory and in the saved group
    // alike.
    item()->ammoCount = 0;
    game->itemUsedWithEquipmentWithId(kItem);
    EXPECT_EQ(item()->ammoCount, 0);
    EXPECT_EQ(storedAmmo(), 0);
}

TEST_F(EquipmentTest, DefaultAnglesFollowTheHarpoonUpgradesAndTheWornAccessory) {
    auto game = data();
    auto harpoon = game->equipmentDataWithId(EquipmentIdHarpoon1);
    const int top = ItemsInfo::infoWithEquipmentId(EquipmentIdHarpoon1)->upgrade1Max;
    ASSERT_GT(top, 0);
    // The harpoon has to be the selected weapon before the power ratio is read, since that call
    // takes no id.
    game->updateSelectedPrimaryWeaponWithId(EquipmentIdHarpoon1);
    harpoon->generalLevel1 = 0;
    EXPECT_FLOAT_EQ(game->weaponDefaultAngleWithId(EquipmentIdHarpoon1), 5);
    harpoon->generalLevel1 = top;
    EXPECT_FLOAT_EQ(game->currentHarpoonPowerUpgradeRatio(), 1);
    EXPECT_FLOAT_EQ(game->weaponDefaultAngleWithId(EquipmentIdHarpoon1), 3);
    EXPECT_FLOAT_EQ(game->weaponDefaultAngleWithId(EquipmentIdHarpoon2), 3);
    EXPECT_FLOAT_EQ(game->weaponDefaultAngleWithId(EquipmentIdBossHarpoon), 2);
    EXPECT_FLOAT_EQ(game->weaponDefaultAngleWithId(EquipmentIdFreezerGun), 40);
    EXPECT_FLOAT_EQ(game->weaponDefaultAngleWithId(EquipmentIdBossTranquilizer), 2);
    EXPECT_FLOAT_EQ(game->weaponDefaultAngleWithId(EquipmentIdBait), 3);

    // The accessory lowers the two angles by different amounts: the freezer gun goes from 40 to
    // 30, the harpoon from 3 to 0.
    game->getMiscData()->selectedAccessoryId = AccessoryIdDobb;
    EXPECT_FLOAT_EQ(game->weaponDefaultAngleWithId(EquipmentIdFreezerGun), 30);
    EXPECT_FLOAT_EQ(game->weaponDefaultAngleWithId(EquipmentIdHarpoon1), 0);

    game->updateSelectedSecondaryWeaponWithId(EquipmentIdNetGun);
    game->updateSelectedSpecialEquipmentWithId(EquipmentIdTrap);
    game->updateSelectedShipWithId(AccessoryIdShip);
    restart();
    // Fetched anew, because the restart replaces the game instance and its groups.
    auto misc = data()->getMiscData();
    EXPECT_EQ(misc->selectedPrimaryWeaponId, EquipmentIdHarpoon1);
    EXPECT_EQ(misc->selectedSecondaryWeaponId, EquipmentIdNetGun);
    EXPECT_EQ(misc->selectedSpecialEquipmentId, EquipmentIdTrap);
    EXPECT_EQ(misc->selectedShipId, AccessoryIdShip);
}

} // namespace
