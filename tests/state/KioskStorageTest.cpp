/*
 * Exercises the kiosk's zombie storage and the production that machines catch up on after time
 * away. Zombies enter through the game data's add, return and replace calls, and the tests check
 * the entries, the saves sent to the Java side and what a restart reads back. The machine tests
 * start a batch, move the clock and let updateKioskSceneDataToCurrentTime() work out products and
 * cash. The last test adds the kept file copy, used when the Java text is damaged.
 */
#include "content/MachineInfo.h"
#include "actors/ActorTemplates.h"
#include "content/MachineIds.h"
#include "content/ProductsInfo.h"
#include "content/ZombieIds.h"
#include "content/ZombieInfoForGameplay.h"
#include "state/GameDataForGeneralInfo.h"
#include "state/GameDataForKiosk.h"
#include "state/GameDataForMachine.h"
#include "platform/SaveLoadWrapper.h"
#include "state/StoredZombiesDataObject.h"
#include "tests/state/EconomyFixture.h"
#include "tests/support/Jvm.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

class KioskStorageTest : public EconomyTest {
protected:
    static std::shared_ptr<ZombieInfoForGameplay> zombie(int id) {
        auto info = ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(1));
        info->setZombieId(ZombieIds(id));
        return info;
    }
    // Keeps storage order, so comparisons check order as well as amounts. It asks data() anew and
    // so also works after a restart.
    std::vector<std::pair<int, int>> storage() {
        std::vector<std::pair<int, int>> out;
        for (const auto& e : data()->getKioskInfo()->storedZombies)
            out.emplace_back(e->zombieId, e->zombieCount);
        return out;
    }
    ValueMap storedKiosk() {
        ValueMap out;
        // ASSERT_TRUE would not compile in a function that returns a value, so a missing kiosk is
        // recorded as a failure and the test goes on.
        EXPECT_TRUE(javaStored("ujfhvndjnjn", out));
        return out;
    }
    // Ids and counts are parallel lists that replace those keys in more. The restart is part of
    // the helper, so the next data() call reads the planted kiosk.
    void storeKiosk(ValueVector ids, ValueVector counts, ValueMap more = {}) {
        more["gngjjgde2"] = Value(std::move(ids));
        more["gngjjgde3"] = Value(std::move(counts));
        storeOnJavaSide("ujfhvndjnjn", more);
        restart();
    }
};

TEST_F(KioskStorageTest, StoredEntriesAreCleanedWhenRead) {
    storeKiosk({Value(101), Value(126), Value(140)}, {Value(2), Value(3), Value(1)},
               {{"gngjjgde5", Value(7)}, {"gngjjgde4", Value(kStartTime + 3600)}});
    // Id 126 comes back with 1 in place of 3, and 140 is dropped. The counter is held between 0
    // and 3: 7 becomes 3 here, and -2 becomes 0 below.
    EXPECT_EQ(storage(), (std::vector<std::pair<int, int>>{{101, 2}, {126, 1}}));
    EXPECT_EQ(data()->getKioskInfo()->kioskCounter, 3);
    EXPECT_EQ(data()->getKioskInfo()->lastSaveTime, kStartTime) << "a time from the future is now";
    EXPECT_TRUE(data()->getKioskInfo()->firstBoostPending);

    storeKiosk({Value(102)}, {Value(1), Value(4)}, {{"gngjjgde5", Value(-2)}});
    EXPECT_EQ(storage(), (std::vector<std::pair<int, int>>{{102, 1}}));
    EXPECT_EQ(data()->getKioskInfo()->kioskCounter, 0);
}

// The ids of a dictionary name the entries that dictionary's counts made, not those already stored.
TEST_F(KioskStorageTest, ADictionaryReadOntoAFilledStorageKeepsItsPairs) {
    auto game = data();
    game->addZombieToStorageWithZombieInfo(zombie(101), 2);
    // Entry 0 is already taken by 101, so the dictionary's first id belongs to entry 1. Naming
    // from index 0 would turn the stored 101s into 104s.
    game->updateKioskDataWithDictionary({{"gngjjgde2", Value(ValueVector{Value(104), Value(105)})},
                                         {"gngjjgde3", Value(ValueVector{Value(7), Value(1)})}});
    EXPECT_EQ(storage(), (std::vector<std::pair<int, int>>{{101, 2}, {104, 7}, {105, 1}}));
}

TEST_F(KioskStorageTest, ANewGameKioskIsSavedAtOnce) {
    auto kiosk = data()->getKioskInfo();
    EXPECT_TRUE(kiosk->storedZombies.empty());
    EXPECT_EQ(kiosk->firstBoostTime, kStartTime);
    EXPECT_EQ(kiosk->kioskCounter, 3);
    EXPECT_DOUBLE_EQ(kiosk->boostCooldown, 3600);
    ValueMap stored = storedKiosk();
    EXPECT_EQ(stored.at("gngjjgde4"), Value(kStartTime));
    EXPECT_EQ(stored.at("gngjjgde7"), Value(true));
}

// A machine giving zombies back is no catch: nothing that counts catches moves.
TEST_F(KioskStorageTest, ZombiesGivenBackAreStoredWithoutCountingACatch) {
    auto game = data();
    game->addZombieToStorageWithZombieInfo(zombie(102), 1);
    testing_support::Jvm::takeCalls();
    game->returnZombiesToStorageWithZombieInfo(zombie(102), 2);
    game->returnZombiesToStorageWithZombieInfo(zombie(104), 1);
    // An amount of 0 does nothing: no third save is sent and 105 has no entry after the restart.
    game->returnZombiesToStorageWithZombieInfo(zombie(105), 0);
    EXPECT_EQ(javaSaves("ujfhvndjnjn"), 2);
    EXPECT_EQ(game->getGeneralInfo()->zombiesCaughtTotal, 1);
    EXPECT_EQ(game->getGeneralInfo()->zombiesCaughtSinceLevelup, 1);
    restart();
    EXPECT_EQ(storage(), (std::vector<std::pair<int, int>>{{102, 3}, {104, 1}}));
}

TEST_F(KioskStorageTest, CaughtZombiesAreStoredAndSavedAtOnce) {
    auto game = data();
    // Fetching the kiosk first gets its new-game save out of the way; otherwise it would be
    // counted with the catch.
    game->getKioskInfo();
    testing_support::Jvm::takeCalls();
    game->addZombieToStorageWithZombieInfo(zombie(103), 5);
    EXPECT_EQ(javaSaves("ujfhvndjnjn"), 1);
    EXPECT_EQ(game->getGeneralInfo()->zombiesCaughtTotal, 1) << "once per catch, whatever the amount";
    EXPECT_EQ(game->getGeneralInfo()->zombiesCaughtSinceLevelup, 1);

    // More of a kind already stored must reach storage too, not wait for the kiosk to be left.
    game->addZombieToStorageWithZombieInfo(zombie(103));
    EXPECT_EQ(javaSaves("ujfhvndjnjn"), 1);
    // A catch of 0 adds no entry and no count, so 5 and 1 make 6 zombies from 2 catches.
    game->addZombieToStorageWithZombieInfo(zombie(101), 0);
    restart();
    EXPECT_EQ(storage(), (std::vector<std::pair<int, int>>{{103, 6}}));
    EXPECT_EQ(data()->getGeneralInfo()->zombiesCaughtTotal, 2);

    data()->addZombieToStorageWithZombieInfo(zombie(127));
    EXPECT_TRUE(data()->bossCatchedAtleastOnce(1)) << "storing a boss marks its world";
    EXPECT_TRUE(data()->playerHasBossZombie());

    // Replacing sets the count of an entry with the same id, so 103 drops from 6 to 2. No entry
    // has id 135, so that call adds nothing.
    auto entry = std::make_shared<StoredZombiesDataObject>();
    entry->zombieId = 103;
    entry->zombieCount = 2;
    data()->replaceStoredZombieWithDataObject(entry);
    entry = std::make_shared<StoredZombiesDataObject>();
    entry->zombieId = 135;
    entry->zombieCount = 2;
    data()->replaceStoredZombieWithDataObject(entry);
    // This adds a new entry of 1 at the end although 103 already has one, whose 2 stays as it is.
    data()->increaseZombieInStorage(ZombieIds(103));
    restart();
    EXPECT_EQ(storage(), (std::vector<std::pair<int, int>>{{103, 2}, {127, 1}, {103, 1}}));
    data()->sortStoredZombies();
    EXPECT_EQ(storage().back().first, 127);
    data()->raiseLevelStartTimeCount();
    EXPECT_EQ(data()->getGeneralInfo()->levelStartsTotal, 1);
}

// Starts a batch on machine 1 before each test and takes its size, duration and product price from
// the tables, so the expected amounts follow them.
class CatchUpTest : public KioskStorageTest {
protected:
    void SetUp() override {
        KioskStorageTest::SetUp();
        machine = data()->machineDataWithIdNumber(MachineIds(1));
        auto info = MachineInfo::infoWithMachineId(MachineIds(1), 0, 0);
        batch = info->productsPerBatch;
        seconds = info->productionSeconds;
        price = ProductsInfo::infoWithProductId(MachineInfo::productIdWithMachineId(MachineIds(1), 0))->value;
        // The first test has 2 products made and expects the machine to be still running, which
        // needs a batch of at least 3.
        ASSERT_GE(batch, 3);
        data()->getKioskInfo();
        data()->startMachineProduction(machine);
    }
    std::shared_ptr<GameDataForMachine> machine;
    int batch = 0;
    int seconds = 0;
    int price = 0;
};

TEST_F(CatchUpTest, RunningMachinesMakeAndSellWhatTheTimeAwayAllows) {
    auto game = data();
    machine->productsMade = 1;
    const double perProduct = double(seconds) / batch;
    // Time for 2.5 products has passed since the start, so 2 are due. One was already made, which
    // leaves 1 to make and sell. With 60 seconds and a batch of 4, that is 37.5 seconds at 15
    // seconds a product.
    advanceClock(2.5 * perProduct);
    const int cash = game->currentCashAmount();
    game->updateKioskSceneDataToCurrentTime();
    EXPECT_EQ(machine->productsMade, 2);
    EXPECT_EQ(machine->productsMadeWhileAway, 1);
    EXPECT_EQ(game->currentCashAmount(), cash + price);
    EXPECT_EQ(game->earnedCashSinceLastLevelup(), price);
    EXPECT_TRUE(machine->isRunning);
    EXPECT_EQ(storedKiosk().at("gngjjgde4"), Value(now));

    // Thirty days away: the batch is made, sold and finished, never more.
    advanceClock(30 * 24 * 3600);
    game->updateKioskSceneDataToCurrentTime();
    // The away count adds up over both calls to batch - 1, because the product set by hand at the
    // start is neither counted nor paid for.
    EXPECT_EQ(machine->productsMade, batch);
    EXPECT_EQ(machine->productsMadeWhileAway, batch - 1);
    EXPECT_EQ(game->currentCashAmount(), cash + (batch - 1) * price);
    EXPECT_FALSE(machine->isRunning);
    game->updateKioskSceneDataToCurrentTime();
    EXPECT_EQ(game->currentCashAmount(), cash + (batch - 1) * price) << "an idle machine makes nothing";
}

TEST_F(CatchUpTest, ABoostedBatchCompletesOnceAnyTimePassed) {
    auto game = data();
    game->machineBoosted(machine);
    // Moves the kiosk's save time to now, so the first catch-up sees no time passed; one second
    // later the boost completes the whole batch.
    game->saveKioskData();
    game->updateKioskSceneDataToCurrentTime();
    EXPECT_EQ(machine->productsMade, 0) << "no time passed since the last kiosk save";
    advanceClock(1);
    game->updateKioskSceneDataToCurrentTime();
    EXPECT_EQ(machine->productsMade, batch);
    EXPECT_FALSE(machine->isRunning);
    EXPECT_FALSE(machine->isBoosted);
}

} // namespace

// A net's catch in one hunt frame: each zombie's save is handed to the Java side at once, the kiosk's kept copy is
// written once when the frame's work is done, and a later run whose Java text is damaged reads the whole catch.
TEST_F(KioskStorageTest, ACatchOfThreeInOneHuntFrameKeepsTheKiosksLastTextOnce) {
    auto game = data();
    game->getKioskInfo();
    testing_support::Jvm::takeCalls();
    // From here the file copy waits for the end of the frame, while the Java side still gets a
    // save per zombie.
    gn::SaveLoadWrapper::holdFrameWrites();
    for (int id : {101, 102, 103})
        game->addZombieToStorageWithZombieInfo(zombie(id));
    EXPECT_EQ(javaSaves("ujfhvndjnjn"), 3);
    ValueMap kept;
    ASSERT_TRUE(fileStored("ujfhvndjnjn.kept", kept));
    EXPECT_EQ(kept.at("gngjjgde2"), Value(ValueVector{})) << "held until the frame's end";

    stepFrames(1);
    ASSERT_TRUE(fileStored("ujfhvndjnjn.kept", kept));
    EXPECT_EQ(kept, game->createKioskDataDictionary());
    // Cut-off text cannot be parsed as a kiosk, so what the restart reads has to come from the
    // kept file.
    storeTextOnJavaSide("ujfhvndjnjn", "<plist");
    restart();
    EXPECT_EQ(storage(), (std::vector<std::pair<int, int>>{{101, 1}, {102, 1}, {103, 1}}));
}
