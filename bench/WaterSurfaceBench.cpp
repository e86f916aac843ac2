// The lagoon's water surface over a 12,000 px stretch (1,200 columns) with the camera in its middle, splashed every
// 20 ticks: a whole level tick (waves, springs, the drawn line and its quads) against the springs and spreading alone
// on the same surface (`ratio`: what the handled range adds), and per tick. The first tick is left out; 600 ticks
// are timed (thread CPU time).
#include "ThreadClock.h"
#include "engine/base/Ref.h"
#include "engine/testkit/Harness.h"
#include "levels/WaterArea.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {
constexpr int kTicks = 600;
constexpr float kDt = 1.0f / 60;
constexpr float kWidth = 12000;
const engine::Rect kCamera(5500, 0, 1280, 720);

std::shared_ptr<WaterArea> lagoonSurface() {
    auto water = WaterArea::create();
    water->init(engine::Vec2(0, -20), engine::Vec2(kWidth, 20), 10, 100, kCamera.size.width, 4);
    return water;
}

double timeTicks(bool wholeTick) {
    auto water = lagoonSurface();
    const auto tick = [&](int i) {
        if (i % 20 == 0) water->Splash(6100 + float(i % 200), -12);
        if (wholeTick) {
            water->Update(kCamera, kDt);
        } else {
            water->UpdateSimulation(kCamera);
        }
    };
    tick(0);
    const double start = threadSeconds();
    for (int i = 1; i <= kTicks; ++i) tick(i);
    const double seconds = threadSeconds() - start;
    benchmark::DoNotOptimize(water->primitives().size());
    return seconds;
}

void BM_WaterTickOverSprings(benchmark::State& state) {
    engine::Harness harness;
    double with = 0, bare = 0;
    for (auto _ : state) {
        const double a = timeTicks(true);
        const double b = timeTicks(false);
        with += a;
        bare += b;
        state.SetIterationTime(a + b);
    }
    engine::AutoreleasePool::shared().drain();
    state.counters["ratio"] = bare > 0 ? with / bare : 0;
    state.counters["us_per_tick"] = state.iterations() > 0 ? 1e6 * with / (double(state.iterations()) * kTicks) : 0;
}
} // namespace

BENCHMARK(BM_WaterTickOverSprings)->UseManualTime()->Unit(benchmark::kMillisecond);
