// The front layer's smell on a bait-heavy hunt frame: 60 drifting puffs steering by ray casts and area queries
// over the ground, and the glow rebuilt from their boxes. Each is measured against a baseline of the same run: the
// puffs' frame against the bare physics step of the same world, the glow against a bare loop that only takes the
// same puffs' boxes. The first frame is left out; 120 frames are timed (thread CPU time).
#include "ThreadClock.h"
#include "app/GNBase.h"
#include "app/GameState.h"
#include "engine/base/Ref.h"
#include "engine/testkit/Harness.h"
#include "hud/FrontGraphicsHolder.h"
#include "hud/SmellParticle.h"
#include "levels/Level.h"
#include "tests/support/PhysicsWorld.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {
constexpr int kFrames = 120;
constexpr int kPuffs = 60;
constexpr float kDt = 1.0f / 60;

class SmellyHunt : public testing_support::PhysicsWorld {
public:
    SmellyHunt() {
        std::srand(5);
        BodyTable::attachToWorld(&world, &bodies);
        level = testing_support::makeNode<Level>();
        box(body(level, b2Vec2(0, -1), b2_staticBody), 400, 1, CollisionFilters::levelGround);
        gameLayer = testing_support::makeNode<GNBase<engine::Node>>();
        front = FrontGraphicsHolder::createWithWorld(&world);
        gameLayer->addChild(front);
        for (int i = 0; i < kPuffs; ++i) {
            // Puffs of ten baits, each keeps the one it was given.
            front->emitSmellFromPosition(engine::Vec2(40.0f + 16.0f * float(i), 4), i % 10, 1, true);
        }
        for (engine::Node* puff : front->_smellNode->children()) puffs.push_back(static_cast<SmellParticle*>(puff));
        for (SmellParticle* puff : puffs) puff->_fadeStep = 0; // they live through the whole run
    }
    ~SmellyHunt() {
        FrontGraphicsHolder::gameSceneRemoved(front.get());
        BodyTable::attachToWorld(&world, nullptr);
    }
    void stepPuffs(bool withPuffs) {
        step();
        GameState::sharedState()->advanceOneFrame();
        if (!withPuffs) return;
        for (SmellParticle* puff : puffs) {
            puff->_life = 1; // no fading
            puff->update(kDt);
        }
    }
    // The glow, or only the boxes it starts from.
    float glow(bool withGlow) {
        if (withGlow) {
            front->update(kDt);
            return 0;
        }
        float sum = 0;
        for (SmellParticle* puff : puffs) sum += engine::boundingBoxWithChildren(puff).size.width;
        return sum;
    }

    std::shared_ptr<Level> level;
    std::shared_ptr<GNBase<engine::Node>> gameLayer;
    std::shared_ptr<FrontGraphicsHolder> front;
    std::vector<SmellParticle*> puffs;
};

template <typename Frame> double timeFrames(Frame frame) {
    double seconds = 0;
    {
        SmellyHunt hunt;
        frame(hunt);
        const double start = threadSeconds();
        for (int i = 0; i < kFrames; ++i) frame(hunt);
        seconds = threadSeconds() - start;
    }
    engine::AutoreleasePool::shared().drain();
    return seconds;
}

void report(benchmark::State& state, double with, double bare) {
    state.counters["ratio"] = bare > 0 ? with / bare : 0;
    state.counters["us_per_puff_frame"] =
        state.iterations() > 0 ? 1e6 * (with - bare) / (double(state.iterations()) * kFrames * kPuffs) : 0;
}

void BM_SmellPuffsOverPhysicsStep(benchmark::State& state) {
    engine::Harness harness;
    double with = 0, bare = 0;
    for (auto _ : state) {
        const double a = timeFrames([](SmellyHunt& h) { h.stepPuffs(true); });
        const double b = timeFrames([](SmellyHunt& h) { h.stepPuffs(false); });
        with += a;
        bare += b;
        state.SetIterationTime(a + b);
    }
    report(state, with, bare);
}

void BM_SmellGlowOverBoxLoop(benchmark::State& state) {
    engine::Harness harness;
    double with = 0, bare = 0;
    float sink = 0;
    for (auto _ : state) {
        const double a = timeFrames([&](SmellyHunt& h) { sink += h.glow(true); });
        const double b = timeFrames([&](SmellyHunt& h) { sink += h.glow(false); });
        with += a;
        bare += b;
        state.SetIterationTime(a + b);
    }
    benchmark::DoNotOptimize(sink);
    report(state, with, bare);
}
} // namespace

BENCHMARK(BM_SmellPuffsOverPhysicsStep)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmellGlowOverBoxLoop)->UseManualTime()->Unit(benchmark::kMillisecond);
