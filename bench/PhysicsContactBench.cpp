// The hunt's contact dispatch against a listener that does nothing, on the same world of 300 bodies: ground,
// 120 zombies falling in piles, 100 bouncing loose items, 40 bubbles, 30 harpoons fired into the piles and 9 armed
// traps. Each run builds a fresh world, leaves its first step out and times the next 120 steps (thread CPU time).
#include "actors/ActorBodyPart.h"
#include "actors/Zombie.h"
#include "app/Allocators.h"
#include "engine/base/Ref.h"
#include "engine/testkit/Harness.h"
#include "gameplay/BodyTable.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/CollisionCategories.h"
#include "gameplay/ContactListener.h"
#include "levels/Level.h"
#include "levels/LevelFixtureData.h"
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

class HuntWorld {
public:
    explicit HuntWorld(Listener listener) : world(b2Vec2(0, -25)) {
        if (listener == Listener::Game) {
            world.SetContactListener(&game);
        } else {
            world.SetContactListener(&empty);
        }
        level = make<Level>();
        auto material = LevelFixtureData::createWithMaterialType(LevelMaterialGround);
        level->addChild(material);
        b2Body* ground = body(level, b2Vec2(0, -1), b2_staticBody);
        box(ground, 60, 1, CollisionFilters::levelGround, material.get());

        for (int i = 0; i < 120; ++i) {
            auto zombie = make<Zombie>();
            auto part = make<ActorBodyPart>();
            part->_owner = zombie;
            b2Body* b = body(part, b2Vec2(-50.0f + static_cast<float>(i % 20) * 5, 1.0f + (i / 20) * 2.2f));
            box(b, 0.4f, 0.9f, CollisionFilters::zombieLegs);
            part->_partBody = b;
            zombie->_bodyParts.push_back(part);
            zombie->_body = b;
            zombie->_torsoBody = b;
            zombie->_team = 2;
            zombies.push_back(zombie);
            nodes.push_back(part);
        }
        for (int i = 0; i < 100; ++i) {
            auto item = make<GraphicItem>();
            item->bounceFlag = true;
            item->body = body(item, b2Vec2(-55.0f + static_cast<float>(i) * 1.1f, 3.0f + (i % 7)));
            box(item->body, 0.2f, 0.2f, CollisionFilters::graphicItem)->SetRestitution(0.6f);
            nodes.push_back(item);
        }
        for (int i = 0; i < 40; ++i) {
            auto bubble = make<ZombieBubble>();
            bubble->body = body(bubble, b2Vec2(-48.0f + static_cast<float>(i) * 2.5f, 8));
            bubble->body->SetGravityScale(0.3f);
            circle(bubble->body, 0.4f, CollisionFilters::zombieBubble);
            nodes.push_back(bubble);
        }
        for (int i = 0; i < 30; ++i) {
            auto bullet = make<Bullet>();
            bullet->_harpoonKind = true;
            bullet->_framesAlive = 20;
            bullet->_body = body(bullet, b2Vec2(-52.0f + static_cast<float>(i % 20) * 5, 1.5f + (i / 20) * 3.0f));
            bullet->_body->SetBullet(true);
            circle(bullet->_body, 0.1f, CollisionFilters::bullet);
            bullet->_body->SetLinearVelocity(b2Vec2(25, 2));
            nodes.push_back(bullet);
        }
        for (int i = 0; i < 9; ++i) {
            auto trap = make<TrapNormal>();
            trap->body = body(trap, b2Vec2(-45.0f + static_cast<float>(i) * 10, 0.2f));
            box(trap->body, 0.5f, 0.1f, CollisionFilters::trapBase);
            trap->triggerFixture = box(trap->body, 0.5f, 0.3f, CollisionFilters::trapTriggerArmed, nullptr, true);
            trap->armed = true;
            trap->openCounter = 7;
            nodes.push_back(trap);
        }
    }

    void step() { world.Step(1.0f / 60, 12, 6); }

    BodyTable bodies;
    ContactListener game{bodies};
    b2ContactListener empty;
    b2World world;
    std::shared_ptr<Level> level;
    std::vector<std::shared_ptr<Zombie>> zombies;
    std::vector<std::shared_ptr<engine::Node>> nodes;

private:
    template <typename T> std::shared_ptr<T> make() {
        auto node = gn_vantic_allocator<T>::alloc();
        node->init();
        return node;
    }

    template <typename T>
    b2Body* body(const std::shared_ptr<T>& node, const b2Vec2& position, b2BodyType type = b2_dynamicBody) {
        b2BodyDef def;
        def.type = type;
        def.position = position;
        def.userData.pointer = bodies.add(node).bits();
        return world.CreateBody(&def);
    }

    b2Fixture* box(b2Body* on, float hx, float hy, const CollisionFilter& filter, LevelFixtureData* data = nullptr,
                   bool sensor = false) {
        b2PolygonShape shape;
        Box2dHelper::setAsBox(shape, hx, hy);
        return fixture(on, shape, filter, data, sensor);
    }

    b2Fixture* circle(b2Body* on, float radius, const CollisionFilter& filter) {
        b2CircleShape shape;
        shape.m_radius = radius;
        return fixture(on, shape, filter, nullptr, false);
    }

    b2Fixture* fixture(b2Body* on, const b2Shape& shape, const CollisionFilter& filter, LevelFixtureData* data,
                       bool sensor) {
        b2FixtureDef def;
        def.shape = &shape;
        def.density = 1;
        def.friction = 0.4f;
        def.isSensor = sensor;
        def.filter.categoryBits = filter.categoryBits;
        def.filter.maskBits = filter.maskBits;
        def.userData.pointer = reinterpret_cast<uintptr_t>(data);
        return on->CreateFixture(&def);
    }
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
