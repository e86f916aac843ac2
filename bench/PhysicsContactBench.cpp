// The hunt's contact dispatch against a listener that does nothing, on the same world of 300 bodies: ground,
// 120 zombies in piles, 100 bouncing loose items, 40 bubbles, 30 harpoons fired into the piles and 9 armed tesla
// traps. Each run builds a fresh world, leaves its first step out and times the next 120 steps (thread CPU time).
//
// The rules fire on every touch (ground touches, item bounces and settling, traps taking zombies and popping
// bubbles, harpoons measured and grazing zombies) but leave the motion alone: the traps are fixed tesla traps, the
// harpoons have no power left and meet only actors. Both listeners then step the very same world, which the run
// checks, so each ratio is the dispatch's own cost. Two versions of the world: in the still one the zombies fall
// into their piles and the items drop; in the live one everything is thrown across the level at the start, so that
// contacts keep beginning and ending ("ratio_live").
#include "actors/Zombie.h"
#include "engine/base/Ref.h"
#include "engine/testkit/Harness.h"
#include "gameplay/CollisionCategories.h"
#include "gameplay/ContactListener.h"
#include "levels/Level.h"
#include "levels/LevelFixtureData.h"
#include "tests/support/PhysicsWorld.h"
#include "weapons/Bullet.h"
#include "weapons/GraphicItem.h"
#include "weapons/TrapFlyingNormal.h"
#include "weapons/ZombieBubble.h"

#include "bench/ThreadClock.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

namespace {
constexpr int kSteps = 120;

enum class Listener { Game, Empty };
enum class Motion { Still, Live };

// Harpoons that meet actors only.
constexpr CollisionFilter kHarpoonOnActors{CollisionFilters::bullet.categoryBits, bits(CollisionCategories::zombieLegs)};

class HuntWorld : public testing_support::PhysicsWorld {
public:
    HuntWorld(Listener listener, Motion motion) {
        // Trap hops draw from the C generator: every world starts from the same draws.
        std::srand(1);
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
            item->_isBouncy = true;
            item->_body = body(item, b2Vec2(-55.0f + static_cast<float>(i) * 1.1f, 3.0f + (i % 7)));
            box(item->_body, 0.2f, 0.2f, CollisionFilters::graphicItem)->SetRestitution(0.6f);
        }
        for (int i = 0; i < 40; ++i) {
            auto bubble = testing_support::makeNode<ZombieBubble>();
            bubble->_body = body(bubble, b2Vec2(-48.0f + static_cast<float>(i) * 2.5f, 8));
            bubble->_body->SetGravityScale(0.3f);
            circle(bubble->_body, 0.4f, CollisionFilters::zombieBubble);
        }
        for (int i = 0; i < 30; ++i) {
            auto bullet = testing_support::makeNode<Bullet>();
            bullet->_harpoonKind = true;
            bullet->_framesAlive = 20;
            // Spent harpoons are still dispatched but pass their contacts to the physics untouched.
            bullet->_spent = true;
            bullet->_body = body(bullet, b2Vec2(-52.0f + static_cast<float>(i % 20) * 5, 1.5f + (i / 20) * 3.0f));
            bullet->_body->SetBullet(true);
            circle(bullet->_body, 0.1f, kHarpoonOnActors);
            bullet->_body->SetLinearVelocity(b2Vec2(25, 2));
        }
        for (int i = 0; i < 9; ++i)
            trap(testing_support::makeNode<TrapFlyingNormal>(), b2Vec2(-45.0f + static_cast<float>(i) * 10, 0.2f));
        if (motion == Motion::Live) throwEverything();
    }

    // Every moving body thrown left or right and up, each its own way.
    void throwEverything() {
        int n = 0;
        for (b2Body* b = world.GetBodyList(); b; b = b->GetNext(), ++n) {
            if (b->GetType() != b2_dynamicBody || b->IsBullet()) continue;
            const float side = n % 2 ? 1.0f : -1.0f;
            b->SetLinearVelocity(b2Vec2(side * static_cast<float>(6 + n % 11), static_cast<float>(4 + n % 7)));
            b->SetAngularVelocity(side * static_cast<float>(n % 5));
        }
    }

    // An armed, open tesla trap: it takes zombies without holding them, so harpoons keep meeting them.
    template <typename T> void trap(const std::shared_ptr<T>& trap, const b2Vec2& at) {
        trap->_body = body(trap, at, b2_staticBody);
        box(trap->_body, 0.5f, 0.1f, CollisionFilters::trapBase);
        trap->_triggerFixture = box(trap->_body, 0.5f, 0.3f, CollisionFilters::trapTriggerArmed, true);
        trap->_armed = true;
        trap->_openingCounter = 7;
    }

    ContactListener game{bodies};
    b2ContactListener empty;
    std::shared_ptr<Level> level;
    std::vector<std::shared_ptr<Zombie>> zombies;
};

// Where every body ended up: equal for two runs that simulated the same world.
double placeHash(b2World& world) {
    double hash = 0;
    int n = 0;
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext(), ++n)
        hash += (b->GetPosition().x + 3.0 * b->GetPosition().y + 7.0 * b->GetAngle()) * (1 + n % 13);
    return hash;
}

struct Run {
    double seconds = 0;
    double hash = 0;
};

// kSteps steps of a fresh world, its first step left out.
Run timeSteps(Listener listener, Motion motion) {
    HuntWorld hunt(listener, motion);
    hunt.step();
    const double start = threadSeconds();
    for (int i = 0; i < kSteps; ++i)
        hunt.step();
    Run run;
    run.seconds = threadSeconds() - start;
    run.hash = placeHash(hunt.world);
    engine::AutoreleasePool::shared().drain();
    return run;
}

template <Listener L> void BM_StepHuntWorld(benchmark::State& state) {
    engine::Harness harness;
    for (auto _ : state)
        state.SetIterationTime(timeSteps(L, Motion::Live).seconds);
    state.SetItemsProcessed(state.iterations() * kSteps);
}

// Both listeners in turn within each iteration, on both worlds; "ratio" is game time over empty time on the still
// world, "ratio_live" the same on the live one.
void BM_ContactDispatchOverhead(benchmark::State& state) {
    engine::Harness harness;
    double game = 0, empty = 0, gameLive = 0, emptyLive = 0;
    for (auto _ : state) {
        const Run g = timeSteps(Listener::Game, Motion::Still);
        const Run e = timeSteps(Listener::Empty, Motion::Still);
        const Run gl = timeSteps(Listener::Game, Motion::Live);
        const Run el = timeSteps(Listener::Empty, Motion::Live);
        if (g.hash != e.hash || gl.hash != el.hash) {
            state.SkipWithError(g.hash != e.hash ? "the still world moved differently under the game's listener"
                                                 : "the live world moved differently under the game's listener");
            break;
        }
        gameLive += gl.seconds;
        emptyLive += el.seconds;
        game += g.seconds;
        empty += e.seconds;
        state.SetIterationTime(g.seconds + e.seconds);
    }
    state.counters["ratio"] = empty > 0 ? game / empty : 0;
    state.counters["ratio_live"] = emptyLive > 0 ? gameLive / emptyLive : 0;
}
} // namespace

BENCHMARK_TEMPLATE(BM_StepHuntWorld, Listener::Game)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_StepHuntWorld, Listener::Empty)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContactDispatchOverhead)->UseManualTime()->Unit(benchmark::kMillisecond);
