// The kiosk's catch-up after time away, against the real bridge: every one of the 38 machines is built and running
// when the player leaves. Each machine's progress follows from its start time, so thirty days away should cost
// about what one minute away costs (the saves of the touched records dominate both).
#include "app/TimerController.h"
#include "engine/testkit/Harness.h"
#include "platform/JNI.h"
#include "platform/SaveLoadWrapper.h"
#include "state/GameData.h"
#include "state/GameDataForKiosk.h"
#include "state/GameDataForMachine.h"
#include "tests/support/Jvm.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using testing_support::Jvm;

constexpr double kLeft = 1700000000.0; // trusted seconds
double clockNow = kLeft;

class Session {
public:
    Session() {
        Jvm::start();
        JNI::init();
        std::string pattern = (std::filesystem::temp_directory_path() / "catchup-bench-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) _folder = made;
        Jvm::setSetting("dataDir", _folder + "/data");
        harness = std::make_unique<engine::Harness>();
        TimerController::setClockForTesting([] { return clockNow; });
        gn::SaveLoadWrapper::resetForTesting();
        GameData::resetSharedDataForTesting();
        GameData::sharedData()->getKioskInfo();
    }
    ~Session() {
        GameData::resetSharedDataForTesting();
        harness.reset();
        TimerController::setClockForTesting({});
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    // Every machine running since the player left; the kiosk last saved then.
    static void leave(const std::shared_ptr<GameData>& game) {
        for (auto& machine : game->machineDataArray()) {
            machine->isBought = true;
            machine->isRunning = true;
            machine->isBoosted = false;
            machine->productsMade = 0;
            machine->productionStartTime = kLeft;
        }
        game->getKioskInfo()->lastSaveTime = kLeft;
    }

    std::unique_ptr<engine::Harness> harness;

private:
    std::string _folder;
};

Session& session() {
    static Session instance;
    return instance;
}

void catchUpAfter(benchmark::State& state, double secondsAway) {
    session();
    auto game = GameData::sharedData();
    for (auto _ : state) {
        state.PauseTiming();
        clockNow = kLeft;
        Session::leave(game);
        clockNow = kLeft + secondsAway;
        state.ResumeTiming();
        game->updateKioskSceneDataToCurrentTime();
    }
    Jvm::pump();
    Jvm::takeCalls();
}

void BM_KioskCatchUpAfterOneMinute(benchmark::State& state) {
    catchUpAfter(state, 60);
}
BENCHMARK(BM_KioskCatchUpAfterOneMinute)->Unit(benchmark::kMillisecond);

void BM_KioskCatchUpAfterThirtyDays(benchmark::State& state) {
    catchUpAfter(state, 30.0 * 24 * 3600);
}
BENCHMARK(BM_KioskCatchUpAfterThirtyDays)->Unit(benchmark::kMillisecond);

} // namespace
