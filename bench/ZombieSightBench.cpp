// The zombies' sight: 30 zombies asking three times a frame whether they see the player (one ray a frame each, the
// rest answered from the frame cache) over ground with walls, against one bare Box2D ray cast per zombie and frame
// along the same lines.
#include "actors/RayCastCallbackForZombieVision.h"
#include "actors/Zombie.h"
#include "app/Allocators.h"
#include "app/GameState.h"
#include "content/ZombieInfoForGameplay.h"
#include "engine/base/Ref.h"
#include "engine/testkit/Harness.h"
#include "gameplay/BodyTable.h"
#include "gameplay/Box2dHelper.h"
#include "levels/Level.h"
#include "ThreadClock.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kZombies = 30;
constexpr int kFrames = 200;
constexpr int kQuestionsPerFrame = 3;

struct SightScene {
    SightScene() {
        // The table is attached before the ground and the zombies exist, so both are created in a
        // world that already knows it.
        BodyTable::attachToWorld(&world, &bodies);
        level = gn_vantic_allocator<Level>::alloc();
        level->init();
        b2BodyDef def;
        b2Body* ground = world.CreateBody(&def);
        // The user data holds the bits of the table's handle, not a raw pointer to the level.
        ground->GetUserData().pointer = bodies.add(level).bits();
        b2PolygonShape box;
        // Half extents 100 by 1 centred at y = -1 put the top face of the ground exactly at y = 0.
        box.SetAsBox(100, 1, b2Vec2(0, -1), 0);
        ground->CreateFixture(&box, 0);
        // Walls every 400 px hide some zombies from the player.
        for (int i = -3; i <= 3; ++i) {
            // Each wall reaches from y = 0 to 4 m, about 128 px, above the eyes at 40 + 42 = 82
            // px. The shape can be refilled for each wall because CreateFixture clones it.
            box.SetAsBox(0.3f, 2, b2Vec2(static_cast<float>(i) * 12.5f + 6, 2), 0);
            ground->CreateFixture(&box, 0);
        }
        player = gn_vantic_allocator<Zombie>::alloc();
        player->setPosition(0, 40);
        for (int i = 0; i < kZombies; ++i) {
            // x runs from (0 - 15) * 40 = -600 to (29 - 15) * 40 = 560, on both sides of the
            // player at 0.
            auto z = Zombie::createWithWorld(&world, engine::Vec2(static_cast<float>(i - kZombies / 2) * 40, 40),
                                             ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(20)));
            z->_nearestEnemy = player;
            z->_enemyPosition = player->position();
            zombies.push_back(z);
        }
    }
    // Zombies go first, while world and table are still joined. The table is then detached,
    // because the members die in reverse order and the world outlives it.
    ~SightScene() {
        zombies.clear();
        bodies.clear();
        BodyTable::attachToWorld(&world, nullptr);
    }
    int frame() {
        // Starts a new frame before the questions; otherwise answers cached in the last frame
        // could serve and no ray would be timed.
        GameState::sharedState()->advanceOneFrame();
        int seen = 0;
        for (const auto& z : zombies)
            for (int q = 0; q < kQuestionsPerFrame; ++q) seen += z->checkVisibilityForNearestEnemy() ? 1 : 0;
        return seen;
    }
    int bareFrame() {
        int seen = 0;
        for (const auto& z : zombies) {
            // A fresh callback for each ray keeps one zombie's blocked result out of the next
            // one's.
            RayCastCallbackForZombieVision callback;
            const engine::Vec2 eyes(z->position().x, z->position().y + 42);
            world.RayCast(&callback, Box2dHelper::toMeters(eyes), Box2dHelper::toMeters(player->position()));
            seen += callback.blocked() ? 0 : 1;
        }
        return seen;
    }

    b2World world{b2Vec2(0, -25)};
    BodyTable bodies;
    std::shared_ptr<Level> level;
    std::shared_ptr<Zombie> player;
    std::vector<std::shared_ptr<Zombie>> zombies;
};

void BM_ZombieSight(benchmark::State& state) {
    engine::Harness harness;
    double sightSeconds = 0, bareSeconds = 0;
    int sink = 0;
    for (auto _ : state) {
        SightScene scene;
        // One frame runs untimed, so first-use costs stay out of the measurement.
        sink += scene.frame();
        double start = threadSeconds();
        for (int i = 0; i < kFrames; ++i) sink += scene.frame();
        const double sight = threadSeconds() - start;
        start = threadSeconds();
        for (int i = 0; i < kFrames; ++i) sink += scene.bareFrame();
        const double bare = threadSeconds() - start;
        sightSeconds += sight;
        bareSeconds += bare;
        // Only the sight loop counts as iteration time; building the scene and the bare loop are
        // left out.
        state.SetIterationTime(sight);
        engine::AutoreleasePool::shared().drain();
    }
    benchmark::DoNotOptimize(sink);
    // 1 means that sight costs as much as the bare rays; a bare time of zero gives 0 instead of a
    // division by zero.
    state.counters["ratio"] = bareSeconds > 0 ? sightSeconds / bareSeconds : 0;
    state.SetItemsProcessed(state.iterations() * kFrames * kZombies);
}

} // namespace

BENCHMARK(BM_ZombieSight)->UseManualTime()->Unit(benchmark::kMicrosecond);
