// The saves of one catch frame in a hunt, as the hunt's frame makes them: each zombie caught goes into the kiosk's
// storage (the kiosk group handed over and its kept copy written) and raises the general group's catch counts, which
// the frame writes once at its end. The player is the lagoon's end one of the hunt-frames benchmark, without a Java
// side, as there. `/1` is a harpoon's catch, `/3` a net's of three zombies. Per catch frame, in thread CPU time:
// `cpu_us`, and the same frame's texts built alone (`texts_us`, the kiosk's per zombie and the general group's
// once); `wall_us` is the frame's wall time (the disk's flushes).
#include "ThreadClock.h"

#include "app/GameState.h"
#include "content/ZombieInfoForGameplay.h"
#include "engine/director/Director.h"
#include "engine/testkit/Harness.h"
#include "frontend/MainMenu.h"
#include "levels/WorldThemes.h"
#include "platform/PropertyListText.h"
#include "platform/SaveLoadWrapper.h"
#include "state/GameData.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The lagoon theme's own zombies, as the hunts place them.
std::vector<std::shared_ptr<ZombieInfoForGameplay>> lagoonZombies() {
    std::vector<std::shared_ptr<ZombieInfoForGameplay>> zombies;
    for (const auto& kind : GameData::sharedData()->arrayOfRandomZombiesWithZombieCount(-1, WorldThemeLagoon))
        zombies.push_back(ZombieInfoForGameplay::createWithZombieTemplate(kind->zombieTemplate));
    return zombies;
}

void BM_CatchSaves(benchmark::State& state) {
    const int perCatch = static_cast<int>(state.range(0));
    engine::Harness harness;
    MainMenu::_loadPlayerDebugStatusLagoonEnd();
    harness.step();
    const auto zombies = lagoonZombies();
    if (zombies.empty()) {
        state.SkipWithError("no zombies to catch");
        return;
    }
    auto game = GameData::sharedData();
    std::size_t next = 0;
    double cpu = 0, wall = 0, texts = 0;
    for (auto _ : state) {
        const double startWall = wallSeconds();
        const double start = threadSeconds();
        // The hunt's frame opens the window; the frame's end writes what it held.
        gn::SaveLoadWrapper::holdFrameWrites();
        for (int i = 0; i < perCatch; ++i)
            game->addZombieToStorageWithZombieInfo(zombies[next++ % zombies.size()]);
        harness.step();
        const double used = threadSeconds() - start;
        cpu += used;
        wall += wallSeconds() - startWall;
        state.SetIterationTime(used);

        state.PauseTiming();
        const double textStart = threadSeconds();
        for (int i = 0; i < perCatch; ++i)
            benchmark::DoNotOptimize(gn::propertyListText(game->createKioskDataDictionary()));
        benchmark::DoNotOptimize(gn::propertyListText(game->createGeneralDataDictionary(false)));
        texts += threadSeconds() - textStart;
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["cpu_us"] = 1e6 * cpu / n;
    state.counters["texts_us"] = 1e6 * texts / n;
    state.counters["wall_us"] = 1e6 * wall / n;
}
BENCHMARK(BM_CatchSaves)->Arg(1)->Arg(3)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace
