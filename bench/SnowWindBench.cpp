// A frame of a snow hunt (its wind gusts, snowfall and flake clean-up, the flakes' and swaying items' own updates)
// against a frame of a plain catching level built from the same row, over 20 s so that gusts cross the level. The
// first frame is left out; `flakes` is the longest the flake list grew.
#include "ThreadClock.h"

#include "actors/ActorBodyPart.h"
#include "actors/Player.h"
#include "app/Allocators.h"
#include "app/GameState.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/testkit/Harness.h"
#include "gameplay/BodyTable.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/Box2dParticle.h"
#include "hud/Controls.h"
#include "hud/FrontGraphicsHolder.h"
#include "hud/MiddleGraphicsHolder.h"
#include "levels/Catch_snow.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kSnowLevel = 96;
constexpr int kFrames = 1200;

struct Hunt {
    explicit Hunt(bool snowWorld) {
        std::srand(3);
        scene = engine::Scene::create();
        engine::Director::shared().start(scene);
        front = FrontGraphicsHolder::createWithWorld(&world);
        middle = MiddleGraphicsHolder::create();
        scene->addChild(middle.get());
        scene->addChild(front.get());
        GameState::sharedState()->currentLevelNumber = kSnowLevel;
        if (snowWorld) {
            snow = Catch_snow::createWithWorld(&world, middle, &bodies);
            level = snow;
        } else {
            level = CatchLevel::createWithWorld(&world, middle, &bodies);
        }
        scene->addChild(level.get());

        player = gn_vantic_allocator<Player>::alloc();
        player->init();
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = Box2dHelper::toMeters(engine::Vec2(0, 40));
        player->_body = world.CreateBody(&def);
        b2PolygonShape shape;
        Box2dHelper::setAsBox(shape, 0.4f, 0.9f);
        player->_body->CreateFixture(&shape, 1);
        player->_team = 1;
        player->setPosition(engine::Vec2(0, 40));
        controls = Controls::create();
        player->associateControls(controls);
        level->addPlayer(player, false);
    }
    ~Hunt() {
        // The flakes ray-cast into this world: they leave with the scene's children before the world goes.
        scene->removeAllChildren();
        bodies.clear();
        snow.reset();
        level.reset();
        FrontGraphicsHolder::gameSceneRemoved();
    }
    void frame(engine::Harness& harness) {
        GameState::sharedState()->advanceOneFrame();
        harness.step();
    }

    engine::Scene* scene = nullptr;
    b2World world{b2Vec2(0, -25)};
    BodyTable bodies;
    std::shared_ptr<FrontGraphicsHolder> front;
    std::shared_ptr<MiddleGraphicsHolder> middle;
    std::shared_ptr<CatchLevel> level;
    std::shared_ptr<Catch_snow> snow;
    std::shared_ptr<Player> player;
    std::shared_ptr<Controls> controls;
};

// Processor seconds of kFrames frames after the first.
double timedFrames(engine::Harness& harness, Hunt& hunt, std::size_t* longestFlakeList) {
    hunt.frame(harness);
    const double start = threadSeconds();
    for (int i = 0; i < kFrames; ++i) {
        hunt.frame(harness);
        if (hunt.snow && longestFlakeList)
            *longestFlakeList = std::max(*longestFlakeList, hunt.snow->_snowFlakes.size());
    }
    return threadSeconds() - start;
}

void BM_SnowHuntFrame(benchmark::State& state) {
    engine::Harness harness;
    double snowSeconds = 0, plainSeconds = 0;
    std::size_t longest = 0;
    for (auto _ : state) {
        double snow = 0;
        {
            Hunt hunt(true);
            snow = timedFrames(harness, hunt, &longest);
        }
        engine::AutoreleasePool::shared().drain();
        {
            Hunt hunt(false);
            plainSeconds += timedFrames(harness, hunt, nullptr);
        }
        engine::AutoreleasePool::shared().drain();
        snowSeconds += snow;
        state.SetIterationTime(snow);
    }
    state.counters["ratio"] = plainSeconds > 0 ? snowSeconds / plainSeconds : 0;
    state.counters["us_per_frame"] = 1e6 * snowSeconds / (static_cast<double>(state.iterations()) * kFrames);
    state.counters["flakes"] = static_cast<double>(longest);
}

} // namespace

BENCHMARK(BM_SnowHuntFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
