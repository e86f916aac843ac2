// The hunt camera's frame: the scene's aim (the watched zombie chosen among 30, the blend and the look-ahead) and
// the camera's easing and clamping, against a bare camera over the same zombies: the nearest one, a point towards
// it, eased and clamped to the level.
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

#include <algorithm>

namespace {

constexpr int kZombies = 30;
constexpr int kFrames = 1000;

GameScene* startHunt() {
    GameScene* scene = startBenchHunt(kZombies, 90, 0);
    if (!scene) return nullptr;
    scene->_level->_cameraFollowsMainCharacter = true;
    return scene;
}

// The least a following camera does: the nearest zombie, a point between it and the player, eased towards and
// clamped to the level.
struct BareCamera {
    engine::Vec2 at;
    float step(const GameScene& scene) {
        const engine::Vec2 p = scene._player->position();
        const Zombie* nearest = nullptr;
        float best = 1e9f;
        for (const auto& zombie : scene._level->_zombies) {
            const float d = zombie->position().distance(p);
            if (d < best) {
                best = d;
                nearest = zombie.get();
            }
        }
        const engine::Vec2 aim = nearest ? p + (nearest->position() - p) * 0.3f : p;
        at = at + (aim - at) * 0.1f;
        const engine::Vec2 low = scene._level->leftBottomBorder(), high = scene._level->rightTopBorder();
        at = engine::Vec2(std::clamp(at.x, low.x, high.x), std::clamp(at.y, low.y, high.y));
        return at.x + at.y;
    }
};

void BM_HuntCameraFrame(benchmark::State& state) {
    engine::Harness harness;
    GameScene* scene = startHunt();
    if (!scene) {
        state.SkipWithError("the hunt could not be built");
        return;
    }
    double cameraSeconds = 0, bareSeconds = 0;
    float sink = 0;
    BareCamera bare;
    for (auto _ : state) {
        double start = threadSeconds();
        for (int i = 0; i < kFrames; ++i) {
            scene->_cameraHelper->_basePoint = -scene->calculateCameraPosition(true, false);
            scene->_cameraHelper->update(1.0f / 60);
        }
        const double camera = threadSeconds() - start;
        start = threadSeconds();
        for (int i = 0; i < kFrames; ++i) sink += bare.step(*scene);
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
