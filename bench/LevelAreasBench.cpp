// The level's per-step work: 40 actors tested against 60 action areas (custom, bush and escape areas, half of the
// actors inside some), against a bare loop over the same rectangles; and a frame of 30 peeking spawn holes against
// a frame of the same holes whose per-frame behaviour is switched off (their pictures and actions still run).
#include "actors/Zombie.h"
#include "app/Allocators.h"
#include "content/ZombieInfoForGameplay.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/testkit/Harness.h"
#include "gameplay/BodyTable.h"
#include "hud/MaskedActorContainer.h"
#include "hud/MiddleGraphicsHolder.h"
#include "levels/Level.h"
#include "levels/LevelActionArea.h"
#include "levels/LevelInfo.h"
#include "levels/LevelItemBush.h"
#include "levels/SpawnPoint.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <vector>

namespace {

// The actor and area counts go together: 40 actors spaced 150 px apart and 60 areas spaced 100 px
// apart both cover 6,000 px. Raising kActors alone would put the extra actors past the last area.
constexpr int kActors = 40;
constexpr int kAreas = 60;
constexpr int kSteps = 200;
constexpr int kHoles = 30;
constexpr int kFrames = 100;

// A reading means something only as the difference of two taken on the same thread. Time the
// thread spends waiting or descheduled is not counted.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

struct AreaLevel {
    AreaLevel() {
        middle = MiddleGraphicsHolder::create();
        level = Level::createWithWorld(&world, middle, &bodies);
        level->_levelInfo = LevelInfo::create();
        level->configureLevelWithWorld(&world, middle);
        // Areas are 80 px wide with a 20 px gap, so area 3 covers x 300 to 380. Every third one is
        // a bush area, which gives 20 bush and 40 custom areas.
        for (int i = 0; i < kAreas; ++i) {
            const engine::Rect rect(static_cast<float>(i) * 100, 0, 80, 200);
            if (i % 3 == 0) {
                auto front = gn_vantic_allocator<engine::Sprite>::alloc();
                front->init();
                level->addBushActionArea(rect, LevelItemBush::createWithFrontBush(front, nullptr), 1);
            } else {
                level->addCustomActionAreaWithId(i, rect, true, false, false);
            }
        }
        // Actors and rectangles are parallel lists: step() pairs them by index, so both must grow
        // together. Actor 2 spans x 310 to 350 and so lies inside area 3.
        for (int i = 0; i < kActors; ++i) {
            auto zombie = gn_vantic_allocator<Zombie>::alloc();
            zombie->init();
            actors.push_back(zombie);
            // Even actors stand in an area, odd ones between two.
            rects.emplace_back(static_cast<float>(i) * 150 + (i % 2 ? 85 : 10), 50, 40, 80);
        }
    }
    // Without the explicit reset, reverse member order would destroy the actors before this
    // reference to the level is dropped.
    ~AreaLevel() {
        bodies.clear();
        level.reset();
    }
    void step() {
        for (std::size_t i = 0; i < actors.size(); ++i)
            level->testActionAreasWithActor(actors[i], rects[i], false);
        level->worldStepFinished();
    }
    // Tests every rectangle against every area with no early exit. The hit count is returned so
    // that the caller can keep the compiler from dropping the loop.
    int bareStep() const {
        int hits = 0;
        for (const engine::Rect& r : rects)
            for (const auto& area : level->_actionAreas)
                hits += r.intersects(area->_actionRectangle) ? 1 : 0;
        return hits;
    }

    // The level is given the addresses of the world and the body table, so they are declared first
    // and destroyed last.
    b2World world{b2Vec2(0, -25)};
    BodyTable bodies;
    std::shared_ptr<MiddleGraphicsHolder> middle;
    std::shared_ptr<Level> level;
    std::vector<std::shared_ptr<Actor>> actors;
    std::vector<engine::Rect> rects;
};

void BM_ActionAreaStep(benchmark::State& state) {
    engine::Harness harness;
    double levelSeconds = 0, bareSeconds = 0;
    int sink = 0;
    for (auto _ : state) {
        AreaLevel areas;
        // One untimed step keeps first-contact work out of the measurement.
        areas.step();
        double start = threadSeconds();
        for (int i = 0; i < kSteps; ++i)
            areas.step();
        const double level = threadSeconds() - start;
        start = threadSeconds();
        for (int i = 0; i < kSteps; ++i)
            sink += areas.bareStep();
        const double bare = threadSeconds() - start;
        levelSeconds += level;
        bareSeconds += bare;
        // Only the level's share becomes the benchmark time; building the level and the bare loop
        // show up at most in the ratio.
        state.SetIterationTime(level);
        engine::AutoreleasePool::shared().drain();
    }
    benchmark::DoNotOptimize(sink);
    // A quotient of the summed times, so long iterations weigh more than they would in a mean of
    // per-iteration ratios.
    state.counters["ratio"] = bareSeconds > 0 ? levelSeconds / bareSeconds : 0;
    // One item is one actor tested in one step: 200 * 40 = 8,000 per iteration.
    state.SetItemsProcessed(state.iterations() * kSteps * kActors);
}

// Seconds of kFrames frames of a scene of holes, with or without their behaviour; the first frame left out.
double timeFrames(bool behaviour) {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::shared().start(scene);
    b2World world(b2Vec2(0, -25));
    BodyTable bodies;
    auto middle = MiddleGraphicsHolder::create();
    auto level = Level::createWithWorld(&world, middle, &bodies);
    level->configureLevelWithWorld(&world, middle);
    scene->addChild(middle.get());
    scene->addChild(level.get());
    {
        // The inner scope drops the local references to the container and the holes before any
        // frame runs.
        auto container = level->addMaskedActorContainerWithYOffset(100);
        for (int i = 0; i < kHoles; ++i) {
            auto point = level->addEnemyGroundSpawnPointAtPosition(engine::Vec2(static_cast<float>(i) * 40, 100), true,
                                                                   true, container, GroundSpawnHole);
            point->updateZombieInfoWithObject(ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(20)));
            point->enableSpawnPoint();
            // The bait is written straight into the hole's fields, 30 px to its right: hole 3
            // stands at x 120 and its bait at 150.
            point->_isBaitNearby = true;
            point->_baitPosition = engine::Vec2(static_cast<float>(i) * 40 + 30, 100);
            // Both variants share all the setup above, so this call is their only difference.
            if (!behaviour) point->stopFrameUpdate();
        }
    }
    engine::Director::shared().step(1.0f / 60);
    const double start = threadSeconds();
    for (int i = 0; i < kFrames; ++i)
        engine::Director::shared().step(1.0f / 60);
    const double seconds = threadSeconds() - start;
    // The clock has already been read, so teardown is not timed. The nodes leave the scene while
    // the world and body table, both locals here, still exist.
    scene->removeAllChildren();
    bodies.clear();
    return seconds;
}

void BM_SpawnHoleFrames(benchmark::State& state) {
    engine::Harness harness;
    double holeSeconds = 0, stillSeconds = 0;
    for (auto _ : state) {
        // Both variants run in each iteration, so slow drift in machine speed affects them alike.
        const double holes = timeFrames(true);
        const double still = timeFrames(false);
        holeSeconds += holes;
        stillSeconds += still;
        state.SetIterationTime(holes);
    }
    state.counters["ratio"] = stillSeconds > 0 ? holeSeconds / stillSeconds : 0;
    state.SetItemsProcessed(state.iterations() * kFrames * kHoles);
}

} // namespace

// Manual time makes the library use the values given to SetIterationTime; otherwise the setup
// inside the loop would be counted too.
BENCHMARK(BM_ActionAreaStep)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpawnHoleFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
