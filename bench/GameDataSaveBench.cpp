// Saving every group of a player's progress once, and loading every group once, against the real bridge: the
// desktop activity keeps the dictionaries in a temporary data folder. The progress is mid-game: all 38 machines,
// some fed, equipment and accessories owned, 30 completed tutorials.
#include "app/TimerController.h"
#include "bench/BridgeSession.h"
#include "content/AccessoryInfo.h"
#include "engine/testkit/Harness.h"
#include "platform/JNI.h"
#include "platform/SaveLoadWrapper.h"
#include "state/GameData.h"
#include "state/GameDataForAccessory.h"
#include "state/GameDataForEquipment.h"
#include "state/GameDataForGeneralInfo.h"
#include "state/GameDataForMachine.h"
#include "state/GameDataForMiscData.h"
#include "tests/support/Jvm.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using testing_support::Jvm;

// Sets up the state both benchmarks share: construction fills the shared GameData, writes every
// group once, then pumps the JVM side and discards the calls recorded so far, so setup traffic
// stays out of the first measurement. Since the saving happens here, the load benchmark has data
// to read even when a filter runs it alone.
class Session : public BridgeSession {
public:
    Session() : BridgeSession("gamedata-bench", [] { return 1700000000.0; }) {
        fill(GameData::sharedData());
        saveAll(GameData::sharedData());
        Jvm::pump();
        Jvm::takeCalls();
    }

    // Appends to the slots and the opened cards instead of replacing them, so a second call on the
    // same data would double both and change the size of what is saved.
    static void fill(const std::shared_ptr<GameData>& game) {
        auto general = game->getGeneralInfo();
        general->cashAmount = 123456;
        general->playerLevel = 40;
        // Beyond the 32-bit range, hence the LL suffix.
        general->cashEarnedTotal = 9000000000LL;
        for (auto& machine : game->machineDataArray()) {
            // Odd ids only: machine 7 is bought, machine 8 is not.
            machine->isBought = machine->machineId % 2 == 1;
            // Bought or not, each machine gets twelve zombies: four of 101 in slot 0, four of 102
            // in slot 1, four of 103 in slot 2.
            for (int slot = 0; slot < 3; ++slot) {
                for (int k = 0; k < 4; ++k) {
                    auto zombie = std::make_shared<ZombieDataObject>();
                    zombie->zombieId = 101 + slot;
                    machine->slotZombies[slot].push_back(zombie);
                }
            }
        }
        for (auto& item : game->getEquipmentData())
            item->isOwned = true;
        for (int id = 3; id <= 12; ++id)
            game->accessoryDataWithId(AccessoryIds(id))->isOwned = true;
        for (int id = 0; id < 30; ++id)
            game->updateTutorialAsCompleted("jjdibdsf" + std::to_string(id));
        auto misc = game->getMiscData();
        for (int id = 101; id <= 125; ++id)
            misc->openedZombieCards.emplace_back(id);
    }

    // Machines are saved one record per call, while the other groups take a single call each, so
    // the machine count weighs on the measured time.
    static void saveAll(const std::shared_ptr<GameData>& game) {
        game->saveGeneralData();
        game->saveMiscData();
        game->saveCompletedTutorials();
        game->saveEquipmentData();
        game->saveAccessoryData();
        for (auto& machine : game->machineDataArray())
            game->saveMachineDataWithObject(machine);
    }

    static void loadAll(const std::shared_ptr<GameData>& game) {
        game->completedTutorials();
        game->loadGeneralInfo();
        game->loadEquipmentData();
        game->loadAccessoryData();
        game->loadMachineData();
        game->loadMiscData();
    }

    // As the preloader does at start: every save key from the Java side.
    static void preloadAll() {
        gn::SaveLoadWrapper::resetForTesting();
        // All keys are requested before the answers are flushed and pumped.
        for (const std::string& key : GameData::sharedData()->getDataSaveKeys())
            gn::SaveLoadWrapper::preloadDictionary(key);
        Jvm::flushAnswers();
        Jvm::pump();
    }

};

// Destroyed at exit, which removes the data folder.
Session& session() {
    // Built on the first call, so a benchmark calls session() before it touches GameData.
    static Session instance;
    return instance;
}

void BM_SaveAllGroups(benchmark::State& state) {
    Session& s = session();
    auto game = GameData::sharedData();
    for (auto _ : state) {
        Session::saveAll(game);
        // Only saveAll is timed; dropping the recorded calls and stepping the harness fall outside
        // the clock.
        state.PauseTiming();
        Jvm::takeCalls();
        s.harness->step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveAllGroups)->Unit(benchmark::kMillisecond);

void BM_LoadAllGroups(benchmark::State& state) {
    Session& s = session();
    // Done once, before the loop, so the preload is not part of the measured load.
    Session::preloadAll();
    for (auto _ : state) {
        state.PauseTiming();
        // Drops the shared instance so that each pass loads into a new one.
        GameData::resetSharedDataForTesting();
        s.harness->step();
        state.ResumeTiming();
        // Inside the timed part, so creating the GameData counts towards the load.
        auto game = GameData::sharedData();
        Session::loadAll(game);
        benchmark::DoNotOptimize(game->getGeneralInfo()->cashAmount);
    }
}
BENCHMARK(BM_LoadAllGroups)->Unit(benchmark::kMillisecond);

} // namespace
