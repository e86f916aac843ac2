// The actors' own per-frame update on a world of 100 humanoids standing on the ground (half of them stunned,
// turning and under water), against the bare physics step of the same bodies. Each run builds a fresh world,
// leaves its first frame out and times the next 120 frames (thread CPU time).
#include "actors/ActorBodyPart.h"
#include "actors/Humanoid.h"
#include "app/Allocators.h"
#include "app/GameState.h"
#include "engine/base/Ref.h"
#include "engine/testkit/Harness.h"
#include "tests/support/PhysicsWorld.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <ctime>
#include <memory>
#include <vector>

namespace {
constexpr int kFrames = 120;
constexpr int kActors = 100;
// A lagoon level: water at 560 px, so the water rules and the depth tint run every frame.
constexpr int kWaterLevelNumber = 70;

class StandingCrowd : public testing_support::PhysicsWorld {
public:
    StandingCrowd() {
        BodyTable::attachToWorld(&world, &bodies);
        GameState::sharedState()->currentLevelNumber = kWaterLevelNumber;
        friction = 0.2f;
        box(body(b2Vec2(0, -1), b2_staticBody), 200, 1, CollisionFilters::levelGround);

        for (int i = 0; i < kActors; ++i) {
            auto h = gn_vantic_allocator<Humanoid>::alloc();
            h->initWithWorld(&world, engine::Vec2(-3000.0f + 60.0f * static_cast<float>(i), 32), i == 0 ? 1 : 2,
                             ActorTemplates(1 + i % 50), ActorSubTypeNone, 10);
            h->setupRootActorBodyPartWithOwner(h, h->_body, h);
            h->setupChildActorBodyPartWithOwner(h, ActorBodyPart::KindTorso, h->_torsoBody, h->_body,
                                                h->_upperBodyContainer);
            h->_maxSpeed = 5;
            h->_maxSpeedFactor = 1;
            if (i % 2 == 0) {
                h->stunActor(StunReasonExplosion);
                h->updateMovingDirectionToRight(false);
            }
            // Every other one stands below the water line (the node's height decides).
            if (i % 4 < 2) h->setPosition(h->position().x, 400);
            actors.push_back(h);
        }
    }
    ~StandingCrowd() { BodyTable::attachToWorld(&world, nullptr); }

    void frame(bool withActors) {
        if (withActors) {
            for (const auto& a : actors) a->update(1.0f / 60);
        }
        step();
    }

    std::vector<std::shared_ptr<Humanoid>> actors;
};

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Seconds of kFrames frames of a fresh crowd, its first frame left out.
double timeFrames(bool withActors) {
    double seconds = 0;
    {
        StandingCrowd crowd;
        crowd.frame(withActors);
        const double start = threadSeconds();
        for (int i = 0; i < kFrames; ++i)
            crowd.frame(withActors);
        seconds = threadSeconds() - start;
    }
    engine::AutoreleasePool::shared().drain();
    return seconds;
}

// The actors' updates with the step, and the bare step, in turn within each iteration; "ratio" is their quotient.
void BM_ActorUpdateOverPhysicsStep(benchmark::State& state) {
    engine::Harness harness;
    const int level = GameState::sharedState()->currentLevelNumber;
    double actorSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        const double a = timeFrames(true);
        const double b = timeFrames(false);
        actorSeconds += a;
        bareSeconds += b;
        state.SetIterationTime(a + b);
    }
    GameState::sharedState()->currentLevelNumber = level;
    state.counters["ratio"] = bareSeconds > 0 ? actorSeconds / bareSeconds : 0;
    state.counters["us_per_actor_frame"] =
        state.iterations() > 0 ? 1e6 * (actorSeconds - bareSeconds) / (state.iterations() * kFrames * kActors) : 0;
}
} // namespace

BENCHMARK(BM_ActorUpdateOverPhysicsStep)->UseManualTime()->Unit(benchmark::kMillisecond);
