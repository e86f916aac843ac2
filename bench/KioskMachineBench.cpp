// A kiosk frame of twelve running machines (pumps cycling, figures squeezed, juice columns and timers updated)
// against a frame of the same node trees with the machines' own updates and actions stopped (`ratio`).
#include "app/GNUtils.h"
#include "app/TextContainer.h"
#include "app/TimerController.h"
#include "bench/BridgeSession.h"
#include "bench/ThreadClock.h"
#include "content/MachineInfo.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "kiosk/ZombieMachine.h"
#include "state/GameData.h"
#include "state/GameDataForMachine.h"
#include "tests/support/Jvm.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using testing_support::Jvm;

constexpr int kMachines = 12;
constexpr int kFrames = 600;
constexpr double kNow = 1700000000.0; // trusted seconds; the clock stands still, so no product is due

// Seconds of kFrames frames of a kiosk of running machines; with running false their own work is stopped.
double timeFrames(bool running) {
    auto game = GameData::sharedData();
    engine::Scene* scene = engine::Scene::create();
    engine::Director::shared().start(scene);
    std::vector<std::shared_ptr<ZombieMachine>> machines;
    for (int id = MachineIdFirst; id <= kMachines; ++id) {
        auto record = game->machineDataWithIdNumber(MachineIds(id));
        record->isBought = true;
        record->isRunning = false;
        for (auto& slot : record->slotZombies)
            slot.clear();
        auto amount = GNUtils::createTTFLabel("0", "Arial", 20);
        auto price = GNUtils::createTTFLabel("0", "Arial", 20);
        auto icon = GNUtils::createSprite("empty_kiosk.png");
        auto timer = TextContainer::create("", TextStyles(1), 0.3f, false);
        for (engine::Node* node : {static_cast<engine::Node*>(amount.get()), static_cast<engine::Node*>(price.get()),
                                   static_cast<engine::Node*>(icon.get()), static_cast<engine::Node*>(timer.get())})
            scene->addChild(node);
        auto machine = ZombieMachine::createWithMachineId(MachineIds(id), amount, price, icon, timer);
        scene->addChild(machine.get());
        for (int slot = 0; slot < 3; ++slot)
            for (int i = 0; i < machine->machineInfo()->neededZombies[slot]; ++i)
                machine->addZombieWithId(ZombieIds(record->slotZombieIds[slot]));
        if (!running) {
            machine->stopFrameUpdate();
            machine->stopAllActions();
        }
        machines.push_back(machine);
    }
    engine::Director::shared().step(1.0f / 60); // the first frame is left out
    const double start = threadSeconds();
    for (int i = 0; i < kFrames; ++i)
        engine::Director::shared().step(1.0f / 60);
    const double seconds = threadSeconds() - start;
    scene->removeAllChildren();
    return seconds;
}

void BM_KioskMachineFrames(benchmark::State& state) {
    static BridgeSession session("machine-bench", [] { return kNow; });
    double machineSeconds = 0, stillSeconds = 0;
    for (auto _ : state) {
        const double machines = timeFrames(true);
        const double still = timeFrames(false);
        machineSeconds += machines;
        stillSeconds += still;
        state.SetIterationTime(machines);
    }
    state.counters["ratio"] = stillSeconds > 0 ? machineSeconds / stillSeconds : 0;
    state.counters["us_per_machine_frame"] =
        machineSeconds * 1e6 / double(state.iterations() * kFrames * kMachines);
    state.SetItemsProcessed(state.iterations() * kFrames * kMachines);
    Jvm::pump();
    Jvm::takeCalls();
}
BENCHMARK(BM_KioskMachineFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
