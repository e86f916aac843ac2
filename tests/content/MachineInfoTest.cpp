/*
 * Checks the fixed data of machines and the values derived from them: batch size, duration, costs,
 * products and upgrade parts for a machine id and a level. Ids without a row of their own and
 * levels outside the range have defined results, which many of the rows pin down. Accessory
 * bonuses come from the shared GameData, so the order in which a case makes accessories owned
 * matters. The player's machine records are needed only to find the machine of a product type.
 */
#include "content/MachineInfo.h"
#include "content/AccessoryInfo.h"
#include "content/MachineIds.h"
#include "content/ProductTypes.h"
#include "state/GameData.h"
#include "state/GameDataForAccessory.h"
#include "tests/support/TextsFromTheActivity.h"

#include <gtest/gtest.h>

namespace {

class MachineInfoTest : public testing_support::TextsFromTheActivity {
protected:
    // Setting the flag alone is not enough: updateStatIncreaseValues has to run afterwards, with
    // the ownership in place, for the bonus to reach the batch sizes.
    static void own(AccessoryIds id) {
        GameData::sharedData()->accessoryDataWithId(id)->isOwned = true;
        GameData::sharedData()->updateStatIncreaseValues();
    }
};

TEST_F(MachineInfoTest, RowsAtTheirLevels) {
    struct Case {
        int id, level;
        int perBatch, seconds, step, maxLevel;
        int productType, juice, boss, unlock, upgradeUnlock;
        const char* name;
    };
    // Levels out of range are clamped: machine 4 has a top level of 3, so level 7 gives its
    // largest batch of 60, and -3 gives the 10 of level 0. Ids 39 and 0 take the values of machine
    // 1 but keep the id that was asked for. Id 40 has values of its own, with an unlock level of
    // 83, one above the last level.
    const Case cases[] = {
        {1, 0, 10, 60, 1, 5, 100, 1, 126, 1, 5, "Machine1"},
        {1, 5, 60, 210, 4, 5, 100, 1, 126, 1, 5, "Machine1"},
        {2, 2, 20, 150, 2, 5, 110, 2, 126, 4, 6, "Machine2"},
        {4, 7, 60, 4800, 4, 3, 130, 6, 126, 10, 11, "Machine4"},
        {4, -3, 10, 2400, 1, 3, 130, 6, 126, 10, 11, "Machine4"},
        {17, 3, 40, 180, 3, 5, 260, 17, 128, 33, 35, "Machine17"},
        {38, 4, 40, 840, 3, 5, 470, 38, 130, 81, 82, "Machine38"},
        {40, 3, 40, 240, 3, 5, 100, 1, 0, 83, 0, "Undefined"},
        {39, 0, 10, 60, 1, 5, 100, 1, 126, 1, 5, "Machine1"},
        {0, 2, 20, 120, 2, 5, 100, 1, 126, 1, 5, "Machine1"},
    };
    for (const auto& c : cases) {
        auto info = MachineInfo::infoWithMachineId(MachineIds(c.id), c.level, 0, true);
        SCOPED_TRACE(testing::Message() << c.id << " at " << c.level);
        EXPECT_EQ(info->machineId, c.id);
        EXPECT_EQ(info->productsPerBatch, c.perBatch);
        EXPECT_EQ(info->productionSeconds, c.seconds);
        EXPECT_EQ(info->upgradeStep, c.step);
        EXPECT_EQ(info->maxUpgradeLevel, c.maxLevel);
        EXPECT_EQ(info->productType, c.productType);
        EXPECT_EQ(info->juiceType, c.juice);
        EXPECT_EQ(info->bossZombieId, c.boss);
        EXPECT_EQ(info->unlockLevel, c.unlock);
        EXPECT_EQ(info->upgradeUnlockLevel, c.upgradeUnlock);
        EXPECT_EQ(info->name, c.name);
    }
    EXPECT_EQ(MachineInfo::infoWithMachineId(MachineIds(12))->titleSpriteName, "product_12_title_graphics.png");
    EXPECT_EQ(MachineInfo::infoWithMachineId(MachineIdLate)->titleSpriteName, "product_1_title_graphics.png");
    auto fixed = MachineInfo::infoWithMachineId(MachineIds(9));
    EXPECT_FLOAT_EQ(fixed->fixedFloat, 2.0f);
    EXPECT_EQ(fixed->fixedInt1, 10);
    EXPECT_EQ(fixed->turboThreshold, 5);
    EXPECT_EQ(fixed->secondMaxLevel, 0);
}

TEST_F(MachineInfoTest, SlotsOfAThreeKindMachine) {
    // This machine takes three kinds of zombies, three of each, and still counts as a
    // single-product machine. A machine with one kind leaves the other slots with id 0 and a need
    // of 0.
    auto info = MachineInfo::infoWithMachineId(MachineIds(29));
    EXPECT_TRUE(info->isSingleProductMachine);
    EXPECT_EQ(info->slotZombieIds[0], 108);
    EXPECT_EQ(info->slotZombieIds[1], 113);
    EXPECT_EQ(info->slotZombieIds[2], 103);
    for (int need : info->neededZombies)
        EXPECT_EQ(need, 3);
    auto single = MachineInfo::infoWithMachineId(MachineIds(7));
    EXPECT_EQ(single->slotZombieIds[0], 105);
    EXPECT_EQ(single->neededZombies[0], 1);
    EXPECT_EQ(single->slotZombieIds[1], 0);
    EXPECT_EQ(single->neededZombies[2], 0);
}

TEST_F(MachineInfoTest, AccessoryBonusIsTheLargestOfTheMachinesWorlds) {
    EXPECT_EQ(MachineInfo::infoWithMachineId(MachineIds(1))->productsPerBatch, 10);
    // The bonus applies only to machines of the accessory's world: machine 8 goes from 10 to 15,
    // while machine 1 stays at 10.
    own(AccessoryIdChefHat); // beach +5
    EXPECT_EQ(MachineInfo::infoWithMachineId(MachineIds(1))->productsPerBatch, 10);
    EXPECT_EQ(MachineInfo::infoWithMachineId(MachineIds(8))->productsPerBatch, 15);
    EXPECT_EQ(MachineInfo::infoWithMachineId(MachineIds(29), 1, 0)->productsPerBatch, 25);
    own(AccessoryIdBusinessHat); // swamp +5: the largest, not the sum
    // Machine 29 makes 20 at level 1, so one bonus gives 25. Adding both would give 30.
    EXPECT_EQ(MachineInfo::infoWithMachineId(MachineIds(29), 1, 0)->productsPerBatch, 25);
    // With the last argument true the plain batch is returned, whatever accessories are owned.
    EXPECT_EQ(MachineInfo::infoWithMachineId(MachineIds(1), 0, 0, true)->productsPerBatch, 10);
}

TEST_F(MachineInfoTest, Costs) {
    EXPECT_EQ(MachineInfo::buildCostWithId(MachineIds(1)), 10);
    // An id without a row costs the same as machine 1.
    EXPECT_EQ(MachineInfo::buildCostWithId(MachineIds(39)), 10);
    EXPECT_EQ(MachineInfo::buildCostWithId(MachineIdLate), 10);
    EXPECT_EQ(MachineInfo::buildCostWithId(MachineIds(38)), 60000);
    EXPECT_EQ(MachineInfo::upgradeCostWithId(MachineIds(2), 4), 25000);
    // Levels outside the cost table, above or below, get the last cost: 9 and -1 both give the
    // 25000 of level 4. A negative level is thus not treated as level 0 here, unlike in
    // infoWithMachineId.
    EXPECT_EQ(MachineInfo::upgradeCostWithId(MachineIds(2), 9), 25000);
    EXPECT_EQ(MachineInfo::upgradeCostWithId(MachineIds(2), -1), 25000);
    EXPECT_EQ(MachineInfo::upgradeCostWithId(MachineIds(2), 3), 12000);
    EXPECT_EQ(MachineInfo::upgradeCostWithId(MachineIds(4), 2), 35000);
    EXPECT_EQ(MachineInfo::upgradeCostWithId(MachineIds(4), 7), 35000);
    EXPECT_EQ(MachineInfo::upgradeCostWithId(MachineIds(4), 1), 10000);
    EXPECT_FLOAT_EQ(MachineInfo::pumpingSpeedWithId(MachineIds(3), 1, 2, true), 0.3f);
    EXPECT_FLOAT_EQ(MachineInfo::pumpingSpeedWithId(MachineIds(3), 1, 2, false), 1.0f);
}

TEST_F(MachineInfoTest, ProductsOfMachines) {
    // The product changes at certain levels, not at each one: machine 2 makes 551 at level 0, 552
    // at level 3 and 553 at level 4.
    EXPECT_EQ(MachineInfo::productIdWithMachineId(MachineIds(2), 0), 551);
    EXPECT_EQ(MachineInfo::productIdWithMachineId(MachineIds(2), 3), 552);
    EXPECT_EQ(MachineInfo::productIdWithMachineId(MachineIds(2), 4), 553);
    EXPECT_EQ(MachineInfo::productIdWithMachineId(MachineIds(13), 5), 1601);
    EXPECT_EQ(MachineInfo::productIdWithMachineId(MachineIds(4), 0), 701);
    EXPECT_EQ(MachineInfo::productIdWithMachineId(MachineIds(1), 2), 501);
    EXPECT_EQ(MachineInfo::productIdWithMachineId(MachineIds(40), 5), 502);
    EXPECT_EQ(MachineInfo::productIdWithMachineId(MachineIds(38), 1), 4101);
    EXPECT_EQ(MachineInfo::productIdWithMachineId(MachineIds(38), 4), 4103);
}

TEST_F(MachineInfoTest, PartsForUpgrades) {
    struct Case {
        int id, level, p1, p2, p3;
    };
    // Level 0 needs no parts, and above the last row the counts stay put: machine 7 needs 4, 3 and
    // 2 at level 4 and at level 9. Machine 4 has fewer levels and reaches its last row at level 2.
    const Case cases[] = {
        {7, 0, 0, 0, 0}, {7, 1, 1, 0, 0}, {7, 4, 4, 3, 2},  {7, 9, 4, 3, 2},  {4, 1, 2, 2, 0},  {4, 2, 3, 2, 2},
        {4, 5, 3, 2, 2}, {1, 3, 2, 1, 0}, {39, 4, 2, 1, 1}, {40, 2, 1, 0, 0}, {38, 3, 3, 2, 1},
    };
    for (const auto& c : cases) {
        auto parts = MachineInfo::partsNeededForUpgradeWithId(MachineIds(c.id), c.level);
        EXPECT_EQ(parts->partCountWithMachinePartsId(MachinePart1), c.p1) << c.id << " " << c.level;
        EXPECT_EQ(parts->partCountWithMachinePartsId(MachinePart2), c.p2) << c.id << " " << c.level;
        EXPECT_EQ(parts->partCountWithMachinePartsId(MachinePart3), c.p3) << c.id << " " << c.level;
    }
}

TEST_F(MachineInfoTest, PartCounters) {
    MachinePartsInfo parts;
    parts.addPartsWithPartId(MachinePart2, 3);
    // Amounts of zero or less are ignored when adding and when removing, so a negative amount
    // can't be used to do the opposite. Ids outside the three parts are ignored too and read as 0.
    parts.addPartsWithPartId(MachinePart2, 0);
    parts.addPartsWithPartId(MachinePart2, -4);
    parts.addPartsWithPartId(MachinePartIds(4), 5);
    EXPECT_EQ(parts.partCountWithMachinePartsId(MachinePart2), 3);
    // Removal has no floor: 3 - 5 leaves -2, so a caller has to compare the counts before paying
    // with parts.
    parts.removePartsWithPartId(MachinePart2, 5);
    EXPECT_EQ(parts.partCountWithMachinePartsId(MachinePart2), -2);
    parts.removePartsWithPartId(MachinePart2, -1);
    EXPECT_EQ(parts.partCountWithMachinePartsId(MachinePart2), -2);
    EXPECT_EQ(parts.partCountWithMachinePartsId(MachinePartIds(0)), 0);
    EXPECT_EQ(parts.partCountWithMachinePartsId(MachinePartIds(4)), 0);
}

TEST_F(MachineInfoTest, MachineOfAProductTypeFromThePlayersRecords) {
    EXPECT_EQ(MachineInfo::machineIdWithProductType(ProductTypes(100)), 1);
    EXPECT_EQ(MachineInfo::machineIdWithProductType(ProductTypes(260)), 17);
    // A product type that no machine makes gives 0, which callers must treat as no machine.
    EXPECT_EQ(MachineInfo::machineIdWithProductType(ProductTypes(105)), 0);
    // Nothing is asserted about the output; the call only has to run through.
    MachineInfo::printPriceListForMachine(MachineIds(4));
}

} // namespace
