/*
 * Checks the stock of three kinds of machine parts: adding and spending them, the totals that
 * machine upgrades need, and the draw that decides which kind a zombie drops. The need for a kind
 * is summed over the machine table, and the draw weighs the kinds by that need while passing over
 * those in sufficient stock. A hunt goes in two steps: playerEnteredLevel settles whether a part
 * is due, then the zombies are asked one by one, with 0 meaning no part. A test that wants a
 * dropped part owned adds it to the stock itself.
 */
#include "content/MachineInfo.h"
#include "content/MachineIds.h"
#include "state/GameDataForGeneralInfo.h"
#include "state/GameDataForMachine.h"
#include "tests/state/EconomyFixture.h"

#include <map>

namespace {

class MachinePartsTest : public EconomyTest {
protected:
    // Writes the fields directly, so a test can set up a stock without going through the add
    // methods.
    void setStock(int a, int b, int c) {
        auto g = data()->getGeneralInfo();
        g->machinePart1Amount = a;
        g->machinePart2Amount = b;
        g->machinePart3Amount = c;
    }
    std::vector<int> stock() {
        auto game = data();
        return {game->currentMachinePart1Amount(), game->currentMachinePart2Amount(),
                game->currentMachinePart3Amount()};
    }
    static std::shared_ptr<MachinePartsInfo> parts(int a, int b, int c) {
        auto p = std::make_shared<MachinePartsInfo>();
        p->part1Count = a;
        p->part2Count = b;
        p->part3Count = c;
        return p;
    }
    // Runs one hunt of n zombies; the kinds their drops carried.
    std::vector<int> hunt(int zombies) {
        data()->playerEnteredLevel(zombies);
        std::vector<int> drops;
        for (int i = 0; i < zombies; ++i)
            if (int kind = data()->machinePartIdToDropFromZombie()) drops.push_back(kind);
        return drops;
    }
};

TEST_F(MachinePartsTest, StockNeverGoesBelowZero) {
    auto game = data();
    setStock(3, 1, 4);
    // None of these three calls changes the stock: 4 is no part kind, and amounts of 0 or below
    // are ignored.
    game->addMachinePartWithId(MachinePartIds(4), 5);
    game->addMachinePartWithId(MachinePart2, 0);
    game->addMachinePart3Amount(-2);
    EXPECT_EQ(stock(), (std::vector<int>{3, 1, 4}));
    // The kinds are cut separately and stop at 0: 3 - 5 gives 0, while 1 - 0 gives 1 and 4 - 2
    // gives 2. A null cost is accepted and removes nothing, so adding 6 to the empty first kind
    // then stores exactly 6.
    game->removeMachineParts(parts(5, 0, 2));
    EXPECT_EQ(stock(), (std::vector<int>{0, 1, 2}));
    game->removeMachineParts(nullptr);
    game->addMachinePart1Amount(6);
    EXPECT_EQ(storedGeneral().at("jgeuufjbn5"), engine::Value(6));
    EXPECT_EQ(game->machinePart3Cost(), 30);
}

TEST_F(MachinePartsTest, TotalsFollowTheMachines) {
    auto game = data();
    auto needed = game->totalMachinePartsNeeded();
    int expected = 0;
    for (int id = 1; id <= 38; ++id) {
        const int top = MachineInfo::infoWithMachineId(MachineIds(id), 0, 0, true)->maxUpgradeLevel;
        // Index j is the upgrade from level j to j + 1, so a machine with a maximum of 3 adds the
        // costs at 0, 1 and 2.
        for (int j = 0; j < top; ++j)
            expected += MachineInfo::partsNeededForUpgradeWithId(MachineIds(id), j)->part2Count;
    }
    EXPECT_EQ(needed->part2Count, expected);
    // Both calls return the same object, so a caller that changed its counts would change them for
    // later callers too.
    EXPECT_EQ(game->totalMachinePartsNeeded().get(), needed.get()) << "computed once";

    // Machine 1 at level 1: its next upgrade is affordable only with the cash for it.
    auto first = game->machineDataWithIdNumber(MachineIds(1));
    // At level 1 the next upgrade has index 1. With one unit of cash too little it adds no parts;
    // with the exact price it adds the parts it needs less those in stock, and never less than 0.
    // The total is worked out by the update call, which therefore follows the changes of cash and
    // stock.
    first->productLevel = 1;
    auto next = MachineInfo::partsNeededForUpgradeWithId(MachineIds(1), 1);
    game->updateCurrentCashAmount(MachineInfo::upgradeCostWithId(MachineIds(1), 1) - 1);
    game->updateTotalMachinePartsPlayerCouldSpent();
    EXPECT_EQ(game->totalMachinePartsPlayerCouldSpent()->part1Count, 0);
    game->updateCurrentCashAmount(MachineInfo::upgradeCostWithId(MachineIds(1), 1));
    setStock(1, 0, 0);
    game->updateTotalMachinePartsPlayerCouldSpent();
    EXPECT_EQ(game->totalMachinePartsPlayerCouldSpent()->part1Count, std::max(next->part1Count - 1, 0));
    EXPECT_EQ(game->totalMachinePartsPlayerCouldSpent()->part2Count, next->part2Count);
}

TEST_F(MachinePartsTest, ANewPlayerGetsKindOneFromTheFirstHuntFromLevelThirteen) {
    auto game = data();
    game->setPlayerLevel(13);
    // The flag is true while no drop is pending, so entering the next level draws a new interval.
    // For a player without parts that interval ends with this very hunt.
    ASSERT_TRUE(game->getGeneralInfo()->machinePartDropped);
    std::vector<int> drops = hunt(6);
    EXPECT_EQ(drops, std::vector<int>{1}) << "one part, of kind 1";
    EXPECT_TRUE(game->getGeneralInfo()->machinePartDropped);
    EXPECT_EQ(game->numberOfLevelsBeforeMachinePartDrop(), 0);

    // The next hunt draws a new interval (8 or 9 hunts up to level 14, now that a part is owned).
    game->addMachinePart1Amount(1);
    game->playerEnteredLevel(6);
    EXPECT_FALSE(game->getGeneralInfo()->machinePartDropped);
    // The hunt just entered is already counted, so a drawn interval of 8 or 9 leaves 7 or 8.
    const int left = game->numberOfLevelsBeforeMachinePartDrop();
    EXPECT_TRUE(left == 7 || left == 8) << left;
    EXPECT_EQ(game->machinePartIdToDropFromZombie(), 0);
}

TEST_F(MachinePartsTest, BelowLevelThirteenNoZombieCarriesAPart) {
    auto game = data();
    game->setPlayerLevel(12);
    for (int h = 0; h < 20; ++h)
        EXPECT_TRUE(hunt(5).empty());
}

TEST_F(MachinePartsTest, DropsComeAtDrawnIntervalsOnePerInterval) {
    auto game = data();
    game->setPlayerLevel(30);
    // Owning parts keeps the special first drop of a new player out of this run.
    setStock(2, 2, 2);
    int partsDropped = 0, huntsWithDrop = 0;
    for (int h = 0; h < 60; ++h) {
        std::vector<int> drops = hunt(8);
        EXPECT_LE(drops.size(), 1u);
        if (!drops.empty()) ++huntsWithDrop;
        partsDropped += int(drops.size());
        for (int kind : drops)
            EXPECT_TRUE(kind >= 1 && kind <= 3);
    }
    // Intervals of 1 to 6 hunts.
    EXPECT_GE(partsDropped, 60 / 6);
    // Reaching 60 would take an interval of 1 every single time, which is too unlikely to matter.
    EXPECT_LT(partsDropped, 60);
    EXPECT_EQ(huntsWithDrop, partsDropped);
}

TEST_F(MachinePartsTest, TheDrawSkipsKindsThePlayerHasEnoughOf) {
    auto game = data();
    game->setPlayerLevel(20);
    auto needed = game->totalMachinePartsNeeded();
    // Having exactly the needed amount is enough to rule a kind out, which leaves kind 3 as the
    // one possible answer. When all three are covered the draw ends with 0.
    setStock(needed->part1Count, needed->part2Count, 0);
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(game->randomMachinePartId(), 3);
    setStock(needed->part1Count, needed->part2Count, needed->part3Count);
    EXPECT_EQ(game->randomMachinePartId(), 0) << "nothing left to need";

    setStock(1, 0, 0);
    std::map<int, int> drawn;
    for (int i = 0; i < 3000; ++i)
        ++drawn[game->randomMachinePartId()];
    EXPECT_EQ(drawn[0], 0);
    // Kind 1 is drawn in proportion to its share of the need.
    const double share = double(needed->part1Count) / (needed->part1Count + needed->part2Count + needed->part3Count);
    // Over 3000 draws the standard error of the share is below 0.01, so a tolerance of 0.05 leaves
    // ample room for chance.
    EXPECT_NEAR(drawn[1] / 3000.0, share, 0.05);
}

TEST_F(MachinePartsTest, AKindThePlayerHasEnoughOfIsDrawnAndDrawnAgain) {
    auto game = data();
    game->setPlayerLevel(20);
    auto needed = game->totalMachinePartsNeeded();
    const double n1 = needed->part1Count, n2 = needed->part2Count, n3 = needed->part3Count;
    // Each kind is still short, so a drawn one is returned at once, unless it is the one given by `full`.
    for (int full : {1, 2, 3}) {
        setStock(full == 1 ? needed->part1Count : 0, full == 2 ? needed->part2Count : 0,
                 full == 3 ? needed->part3Count : 0);
        int redrawn = 0;
        for (unsigned seed = 1; seed <= 40; ++seed) {
            // The seed's first 64 numbers are recorded here, and the same seed is set again before
            // the game draws, so that both work from one sequence. Dividing by 2 to the power of
            // 31 scales the numbers to run from 0 up to, but not including, 1.
            std::srand(seed);
            std::vector<double> stream;
            for (int i = 0; i < 64; ++i)
                stream.push_back(std::rand() / 2147483648.0);
            // The kind of each draw by its share of the need; the first that is not the full one is the answer.
            size_t draws = 0;
            int expected = 0;
            while (expected == 0 || expected == full) {
                // The weights are relative to kind 1. With needs of 10, 20 and 10 they are 1, 2
                // and 1, so a random number of 0.5 gives t = 2, which lies between 1 and 3 and
                // means kind 2. The needs are held as doubles because integer division would cut
                // the ratios.
                const double t = (1 + n2 / n1 + n3 / n1) * stream[draws++];
                expected = t < 1 ? 1 : (t < 1 + n2 / n1 ? 2 : 3);
            }
            redrawn += draws > 1;
            std::srand(seed);
            EXPECT_EQ(game->randomMachinePartId(), expected) << "full kind " << full << " seed " << seed;
            // The next number matching the recording shows that the game used one random number
            // per draw and no others.
            EXPECT_EQ(std::rand() / 2147483648.0, stream[draws]) << "full kind " << full << " seed " << seed;
        }
        EXPECT_GT(redrawn, 0) << "some seed draws the full kind first";
    }
}

} // namespace
