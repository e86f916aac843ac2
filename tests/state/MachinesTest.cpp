/*
 * Checks the life of a machine: buying and upgrading it, running a batch, shortening the batch
 * with a video, and listing the product types that bought machines unlock. The tests change a
 * record through the game data object and then compare both the record in memory and the copy
 * saved on the Java side. A batch is timed by its start time alone, so finishing early means
 * setting that time to 0, and cutting the wait means moving it back.
 */
#include "app/DataNode.h"
#include "content/MachineIds.h"
#include "content/MachineInfo.h"
#include "state/GameDataForMachine.h"
#include "tests/state/EconomyFixture.h"
#include "tests/support/Jvm.h"

using engine::Value;
using engine::ValueMap;

namespace {

class MachinesTest : public EconomyTest {
protected:
    // The record is shared with the game data, so the tests see the game's changes without
    // fetching it again.
    std::shared_ptr<GameDataForMachine> machine(int id) { return data()->machineDataWithIdNumber(MachineIds(id)); }
    int maxLevel(int id) { return MachineInfo::infoWithMachineId(MachineIds(id), 0, 0, true)->maxUpgradeLevel; }
    ValueMap stored(const std::shared_ptr<GameDataForMachine>& m) {
        ValueMap out;
        EXPECT_TRUE(javaStored(m->idString, out));
        return out;
    }
};

TEST_F(MachinesTest, BuyingAndUpgradingSaveAndStopAtTheMaximum) {
    auto game = data();
    auto m = machine(4);
    game->buyMachine(m);
    EXPECT_TRUE(m->isBought);
    EXPECT_EQ(stored(m).at("hjdu1"), Value(true));

    for (int i = 0; i < maxLevel(4) + 2; ++i)
        game->buyUpgradeForProduct(m);
    EXPECT_EQ(m->productLevel, maxLevel(4));
    // Clears the calls recorded by the upgrades so far, so the count below covers a single call.
    testing_support::Jvm::takeCalls();
    game->buyUpgradeForProduct(m);
    EXPECT_EQ(m->productLevel, maxLevel(4));
    EXPECT_EQ(javaSaves(m->idString), 1) << "saved even at the maximum";

    // The parts of every upgrade now count as spent.
    int part1 = 0;
    // A machine at level n has paid for upgrades 0 to n - 1. The total spent covers all bought
    // machines, so those that were bought before this test are summed separately and added.
    for (int j = 0; j < maxLevel(4); ++j)
        part1 += MachineInfo::partsNeededForUpgradeWithId(MachineIds(4), j)->part1Count;
    int otherPart1 = 0;
    for (const auto& record : game->machineDataArray())
        if (record->isBought && record.get() != m.get())
            for (int j = 0; j < record->productLevel; ++j)
                otherPart1 += MachineInfo::partsNeededForUpgradeWithId(MachineIds(record->machineId), j)->part1Count;
    EXPECT_EQ(game->totalMachinePartsSpent()->part1Count, part1 + otherPart1);

    game->buyUpgradeForSpeed(m);
    EXPECT_EQ(m->speedLevel, 0) << "no machine has speed upgrades";
}

TEST_F(MachinesTest, ProductionRunsFromStartToFinish) {
    auto game = data();
    auto m = machine(1);
    m->productsMade = 3;
    game->startMachineProduction(m);
    EXPECT_TRUE(m->isRunning);
    EXPECT_EQ(m->productionStartTime, kStartTime);
    EXPECT_EQ(m->productsMade, 0);
    EXPECT_EQ(stored(m).at("hjdu4"), Value(true));

    // Moving the clock makes a restart visible, since it would set the start time to kStartTime +
    // 30.
    advanceClock(30);
    game->startMachineProduction(m);
    EXPECT_EQ(m->productionStartTime, kStartTime) << "a running machine is not restarted";

    auto zombie = std::make_shared<ZombieDataObject>();
    zombie->zombieId = 101;
    for (auto& slot : m->slotZombies)
        slot.push_back(zombie);
    game->machineBoosted(m);
    EXPECT_EQ(m->productionStartTime, 0);
    game->machineProductionFinished(m);
    EXPECT_FALSE(m->isRunning);
    EXPECT_FALSE(m->isBoosted);
    for (const auto& slot : m->slotZombies)
        EXPECT_TRUE(slot.empty());
    ValueMap saved = stored(m);
    EXPECT_EQ(saved.at("hjdu6"), Value(false));
    EXPECT_TRUE(saved.at("hjdu7").list().empty());

    // Finishing cleared the boost, so it is given again, this time before the start. The start
    // then keeps 0 instead of taking the clock's time.
    game->machineBoosted(m);
    game->startMachineProduction(m);
    EXPECT_EQ(m->productionStartTime, 0) << "a boosted batch starts finished";
}

TEST_F(MachinesTest, TheTenthRunningMachineEarnsTheAchievement) {
    auto game = data();
    auto machines = game->machineDataArray();
    // Nine machines run without result and the tenth makes the difference. They are started
    // without buyMachine, so it is the running that counts here.
    for (int i = 0; i < 9; ++i)
        game->startMachineProduction(machines[i]);
    EXPECT_EQ(achievement(33), 0);
    game->startMachineProduction(machines[9]);
    EXPECT_EQ(achievement(33), 1);
}

TEST_F(MachinesTest, AVideoCutsTheBatchOrFinishesIt) {
    auto game = data();
    auto m = machine(2);
    game->startMachineProduction(m);
    // A video takes off a fifth of the time left: with 600 seconds to go the start moves back by
    // 120, leaving 480. At 60 seconds or less the batch finishes outright, while 61 is still cut,
    // by 12.2.
    const struct {
        int secondsLeft;
        bool finishes;
        double startMovedBy;
    } cases[] = {{600, false, 120}, {61, false, 12.2}, {60, true, 0}, {50, true, 0}};
    for (const auto& c : cases) {
        // Both fields are set back because the case before may have boosted the machine or moved
        // its start.
        m->isBoosted = false;
        m->productionStartTime = kStartTime;
        EXPECT_EQ(game->updateMachineDataOnVideoWatched(m, c.secondsLeft), c.finishes) << c.secondsLeft;
        EXPECT_EQ(m->isBoosted, c.finishes);
        if (c.finishes) {
            EXPECT_EQ(m->productionStartTime, 0);
        } else {
            EXPECT_NEAR(m->productionStartTime, kStartTime - c.startMovedBy, 1e-3);
        }
        EXPECT_EQ(stored(m).at("hjdu11"), Value(m->productionStartTime));
    }
}

TEST_F(MachinesTest, UnlockedProductTypesFollowTheBoughtMachines) {
    auto game = data();
    game->buyMachine(machine(3));
    auto types = game->unlockedProductTypes();
    // Two types are expected after one purchase because machine 1 is already bought at the start.
    // The list follows the order of the machine ids.
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0]->integer, machine(1)->productType);
    EXPECT_EQ(types[1]->integer, machine(3)->productType);
}

} // namespace
