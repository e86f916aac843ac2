// The front layer's smell on a bait-heavy hunt frame: 60 drifting puffs steering by ray casts and area queries
// over the ground, and the glow rebuilt from their boxes. Each is measured against a baseline of the same run: the
// puffs' frame against the physics step of the same world with one bare ray and one box query per puff, the glow
// against a bare loop that takes, sorts and merges the same puffs' boxes. The first frame is left out; 120 frames are timed (thread CPU time).
#include "ThreadClock.h"
#include "app/GNBase.h"
#include "app/GameState.h"
#include "engine/base/Ref.h"
#include "engine/testkit/Harness.h"
#include "hud/FrontGraphicsHolder.h"
#include "hud/SmellParticle.h"
#include "gameplay/Box2dHelper.h"
#include "levels/Level.h"
#include "tests/support/PhysicsWorld.h"

#include <benchmark/benchmark.h>

#include <algorithm>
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
        if (!withPuffs) {
            bareProbes();
            return;
        }
        for (SmellParticle* puff : puffs) {
            puff->_life = 1; // no fading
            puff->update(kDt);
        }
    }
    // The least a steering puff asks of the world each frame: one ray along its step and one box query at its end.
    void bareProbes() {
        struct AnyHit : b2RayCastCallback, b2QueryCallback {
            bool hit = false;
            float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float fraction) override {
                hit = true;
                return fraction;
            }
            bool ReportFixture(b2Fixture*) override {
                hit = true;
                return false;
            }
        };
        for (SmellParticle* puff : puffs) {
            AnyHit probe;
            const b2Vec2 from = Box2dHelper::toMeters(puff->position());
            const b2Vec2 to = Box2dHelper::toMeters(puff->position() + puff->_velocity);
            if (b2DistanceSquared(from, to) > 1e-6f) world.RayCast(&probe, from, to);
            b2AABB box;
            box.lowerBound = to - b2Vec2(0.1f, 0.1f);
            box.upperBound = to + b2Vec2(0.1f, 0.1f);
            world.QueryAABB(&probe, box);
            probeHits += probe.hit;
        }
    }
    // The glow, or a bare version of the same work: the visible boxes on screen, sorted and merged in x, into a
    // reused list instead of the draw node.
    float glow(bool withGlow) {
        if (withGlow) {
            front->update(kDt);
            return 0;
        }
        rects.clear();
        for (SmellParticle* puff : puffs) {
            if (!puff->isVisible()) continue;
            const engine::Rect box = engine::boundingBoxWithChildren(puff);
            if (box.size.width <= 0 || box.size.height <= 0) continue;
            const engine::Vec2 bl = front->_smellNode->toWorld(box.origin);
            const engine::Vec2 tr = front->_smellNode->toWorld(engine::Vec2(box.maxX(), box.maxY()));
            rects.emplace_back(bl, engine::Size(tr.x - bl.x, tr.y - bl.y));
        }
        std::sort(rects.begin(), rects.end(), [](const engine::Rect& a, const engine::Rect& b) {
            return a.origin.x != b.origin.x ? a.origin.x < b.origin.x : a.origin.y < b.origin.y;
        });
        float merged = 0;
        for (std::size_t i = 1; i < rects.size(); ++i) merged += rects[i - 1].maxX() >= rects[i].origin.x ? 1 : 0;
        return merged;
    }

    std::shared_ptr<Level> level;
    std::shared_ptr<GNBase<engine::Node>> gameLayer;
    std::shared_ptr<FrontGraphicsHolder> front;
    std::vector<SmellParticle*> puffs;
    std::vector<engine::Rect> rects;
    int probeHits = 0;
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
