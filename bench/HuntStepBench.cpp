// A hunt frame (the scene's whole step: players, humanoids, the physics step, the body pass over every body, the
// camera, the sound listener and the end-of-hunt timer) against the bare physics step of the same bodies, taken in
// turn on the same world.
#include "BenchHunt.h"
#include "ThreadClock.h"

#include "actors/Player.h"
#include "app/GameState.h"
#include "content/ZombieInfoForGameplay.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/testkit/Harness.h"
#include "gameplay/GameScene.h"
#include "levels/LevelNumbers.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kZombies = 20;
constexpr int kFrames = 300;
constexpr float kFrameSeconds = 1.0f / 60;

GameScene* startHunt() {
    GameScene* scene = startBenchHunt(kZombies, 80, 40);
    if (!scene) return nullptr;
    // Settled, and the first frames left out.
    for (int i = 0; i < 30; ++i)
        scene->update(kFrameSeconds);
    return scene;
}

void BM_HuntFrame(benchmark::State& state) {
    engine::Harness harness;
    GameScene* scene = startHunt();
    if (!scene) {
        state.SkipWithError("the hunt could not be built");
        return;
    }
    const GameScene::StepTiming timing = GameScene::stepTimingForRatio(1);
    double huntSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        double start = threadSeconds();
        for (int i = 0; i < kFrames; ++i)
            scene->update(kFrameSeconds);
        const double hunt = threadSeconds() - start;
        start = threadSeconds();
        for (int i = 0; i < kFrames; ++i) {
            scene->_world->Step(timing.seconds, timing.velocityIterations, timing.positionIterations);
        }
        const double bare = threadSeconds() - start;
        huntSeconds += hunt;
        bareSeconds += bare;
        state.SetIterationTime(hunt);
    }
    state.counters["bodies"] = scene->_world->GetBodyCount();
    state.counters["ratio"] = bareSeconds > 0 ? huntSeconds / bareSeconds : 0;
    state.counters["us_per_frame"] = state.iterations() > 0 ? 1e6 * huntSeconds / (state.iterations() * kFrames) : 0;
    engine::AutoreleasePool::shared().drain();
}

} // namespace

BENCHMARK(BM_HuntFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
