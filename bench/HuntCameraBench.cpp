// The hunt camera's frame: the scene's aim (the watched zombie chosen among 30, the blend and the look-ahead) and
// the camera's easing and clamping, against a bare loop over the same zombies' distances to the player.
#include "BenchHunt.h"
#include "ThreadClock.h"

#include "actors/Player.h"
#include "actors/Zombie.h"
#include "app/GameState.h"
#include "content/ZombieInfoForGameplay.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/testkit/Harness.h"
#include "gameplay/CameraHelper.h"
#include "gameplay/GameScene.h"
#include "levels/LevelNumbers.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kZombies = 30;
constexpr int kFrames = 1000;

GameScene* startHunt() {
    GameScene* scene = startBenchHunt(kZombies, 90, 0);
    if (!scene) return nullptr;
    scene->_level->_cameraFollowsMainCharacter = true;
    return scene;
}

float bareScan(const GameScene& scene) {
    float nearest = 1e9f;
    const engine::Vec2 p = scene._player->position();
    for (const auto& zombie : scene._level->_zombies) nearest = std::min(nearest, zombie->position().distance(p));
    return nearest;
}

void BM_HuntCameraFrame(benchmark::State& state) {
    engine::Harness harness;
    GameScene* scene = startHunt();
    if (!scene) {
        state.SkipWithError("the hunt could not be built");
        return;
    }
    double cameraSeconds = 0, bareSeconds = 0;
    float sink = 0;
    for (auto _ : state) {
        double start = threadSeconds();
        for (int i = 0; i < kFrames; ++i) {
            scene->_cameraHelper->_basePoint = -scene->calculateCameraPosition(true, false);
            scene->_cameraHelper->update(1.0f / 60);
        }
        const double camera = threadSeconds() - start;
        start = threadSeconds();
        for (int i = 0; i < kFrames; ++i) sink += bareScan(*scene);
        const double bare = threadSeconds() - start;
        cameraSeconds += camera;
        bareSeconds += bare;
        state.SetIterationTime(camera);
    }
    benchmark::DoNotOptimize(sink);
    state.counters["ratio"] = bareSeconds > 0 ? cameraSeconds / bareSeconds : 0;
    state.counters["ns_per_frame"] = state.iterations() > 0 ? 1e9 * cameraSeconds / (state.iterations() * kFrames) : 0;
    engine::AutoreleasePool::shared().drain();
}

} // namespace

BENCHMARK(BM_HuntCameraFrame)->UseManualTime()->Unit(benchmark::kMillisecond);
