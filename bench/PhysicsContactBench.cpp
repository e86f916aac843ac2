// The hunt's contact dispatch against a listener that does nothing, on the same world of 300 bodies: ground,
// 120 zombies falling in piles, 100 bouncing loose items, 40 bubbles, 30 harpoons fired into the piles and 9 armed
// traps. Each run builds a fresh world, leaves its first step out and times the next 120 steps (thread CPU time).
#include "actors/Zombie.h"
#include "engine/base/Ref.h"
#include "engine/testkit/Harness.h"
#include "gameplay/ContactListener.h"
#include "levels/Level.h"
#include "levels/LevelFixtureData.h"
#include "tests/support/PhysicsWorld.h"
#include "weapons/Bullet.h"
#include "weapons/GraphicItem.h"
#include "weapons/TrapNormal.h"
#include "weapons/ZombieBubble.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <ctime>
#include <memory>
#include <vector>

namespace {
constexpr int kSteps = 120;

enum class Listener { Game, Empty };

class HuntWorld : public testing_support::PhysicsWorld {
public:
    explicit HuntWorld(Listener listener) {
        if (listener == Listener::Game) {
            world.SetContactListener(&game);
        } else {
            world.SetContactListener(&empty);
        }
        friction = 0.4f;
        level = testing_support::makeNode<Level>();
        auto material = LevelFixtureData::createWithMaterialType(LevelMaterialGround);
        level->addChild(material);
        ground(level, 60, 0, material.get());

        for (int i = 0; i < 120; ++i)
            zombies.push_back(
                humanoid<Zombie>(b2Vec2(-50.0f + static_cast<float>(i % 20) * 5, 1.0f + (i / 20) * 2.2f), false));
        for (int i = 0; i < 100; ++i) {
            auto item = testing_support::makeNode<GraphicItem>();
            item->bounceFlag = true;
            item->body = body(item, b2Vec2(-55.0f + static_cast<float>(i) * 1.1f, 3.0f + (i % 7)));
            box(item->body, 0.2f, 0.2f, CollisionFilters::graphicItem)->SetRestitution(0.6f);
        }
        for (int i = 0; i < 40; ++i) {
            auto bubble = testing_support::makeNode<ZombieBubble>();
            bubble->body = body(bubble, b2Vec2(-48.0f + static_cast<float>(i) * 2.5f, 8));
            bubble->body->SetGravityScale(0.3f);
            circle(bubble->body, 0.4f, CollisionFilters::zombieBubble);
        }
        for (int i = 0; i < 30; ++i) {
            auto bullet = testing_support::makeNode<Bullet>();
            bullet->harpoon = true;
            bullet->flightFrames = 20;
            bullet->body = body(bullet, b2Vec2(-52.0f + static_cast<float>(i % 20) * 5, 1.5f + (i / 20) * 3.0f));
            bullet->body->SetBullet(true);
            circle(bullet->body, 0.1f, CollisionFilters::bullet);
            bullet->body->SetLinearVelocity(b2Vec2(25, 2));
        }
        for (int i = 0; i < 9; ++i) {
            auto trap = testing_support::makeNode<TrapNormal>();
            trap->body = body(trap, b2Vec2(-45.0f + static_cast<float>(i) * 10, 0.2f));
            box(trap->body, 0.5f, 0.1f, CollisionFilters::trapBase);
            trap->triggerFixture = box(trap->body, 0.5f, 0.3f, CollisionFilters::trapTriggerArmed, true);
            trap->armed = true;
            trap->openCounter = 7;
        }
    }

    ContactListener game{bodies};
    b2ContactListener empty;
    std::shared_ptr<Level> level;
    std::vector<std::shared_ptr<Zombie>> zombies;
};

// This thread's processor seconds: steadier than wall time on a shared machine.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Seconds of kSteps steps of a fresh world, its first step left out.
double timeSteps(Listener listener) {
    HuntWorld hunt(listener);
    hunt.step();
    const double start = threadSeconds();
    for (int i = 0; i < kSteps; ++i)
        hunt.step();
    const double seconds = threadSeconds() - start;
    engine::AutoreleasePool::shared().drain();
    return seconds;
}

template <Listener L> void BM_StepHuntWorld(benchmark::State& state) {
    engine::Harness harness;
    for (auto _ : state)
        state.SetIterationTime(timeSteps(L));
    state.SetItemsProcessed(state.iterations() * kSteps);
}

// Both listeners in turn within each iteration; "ratio" is game time over empty time.
void BM_ContactDispatchOverhead(benchmark::State& state) {
    engine::Harness harness;
    double gameSeconds = 0, emptySeconds = 0;
    for (auto _ : state) {
        const double g = timeSteps(Listener::Game);
        const double e = timeSteps(Listener::Empty);
        gameSeconds += g;
        emptySeconds += e;
        state.SetIterationTime(g + e);
    }
    state.counters["ratio"] = emptySeconds > 0 ? gameSeconds / emptySeconds : 0;
}
} // namespace

BENCHMARK_TEMPLATE(BM_StepHuntWorld, Listener::Game)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_StepHuntWorld, Listener::Empty)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContactDispatchOverhead)->UseManualTime()->Unit(benchmark::kMillisecond);
