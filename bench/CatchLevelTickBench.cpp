// A frame of a catching level's own work (its staggered checks, the ship steering, pick-ups, baits and holes) on a
// level built from its row with 20 zombies, three baits and ten loose coins, against the bare physics step of the
// same world. The first frame is left out.
#include "ThreadClock.h"

#include "actors/ActorBodyPart.h"
#include "actors/Bait.h"
#include "actors/Player.h"
#include "actors/Zombie.h"
#include "app/Allocators.h"
#include "app/GameState.h"
#include "content/ZombieInfoForGameplay.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/testkit/Harness.h"
#include "gameplay/BodyTable.h"
#include "gameplay/Box2dHelper.h"
#include "hud/Controls.h"
#include "hud/FrontGraphicsHolder.h"
#include "hud/MiddleGraphicsHolder.h"
#include "levels/CatchLevel.h"
#include "weapons/PickableItemsInfo.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kZombies = 20;
constexpr int kBaits = 3;
constexpr int kCoins = 10;
// At the 1/60 s step used below, 500 frames are a little over 8 seconds of play.
constexpr int kFrames = 500;

// Builds an actor by hand: one dynamic body with a single box fixture, wrapped in one body part
// that points back to its actor. The position is given in points and converted to metres only for
// the body, while the node keeps the points. The world owns the body, so the world has to outlive
// any use of the actor.
template <typename T> std::shared_ptr<T> actorAt(b2World& world, const engine::Vec2& at, int team) {
    auto actor = gn_vantic_allocator<T>::alloc();
    actor->init();
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = Box2dHelper::toMeters(at);
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape shape;
    Box2dHelper::setAsBox(shape, 0.4f, 0.9f);
    body->CreateFixture(&shape, 1);
    auto part = gn_vantic_allocator<ActorBodyPart>::alloc();
    part->init();
    part->_owner = actor;
    part->_partBody = body;
    actor->_bodyParts.push_back(part);
    actor->_body = body;
    actor->_team = team;
    actor->setPosition(at);
    return actor;
}

// One complete level with its own physics world, built anew for each benchmark iteration so that
// no run starts from the state another left behind.
struct Hunt {
    Hunt() {
        scene = engine::Scene::create();
        engine::Director::shared().start(scene);
        front = FrontGraphicsHolder::createWithWorld(&world);
        middle = MiddleGraphicsHolder::create();
        scene->addChild(middle.get());
        scene->addChild(front.get());
        auto state = GameState::sharedState();
        // The game state is shared between runs. Without the clear, a second Hunt would leave 12
        // entries here against a levelZombieCount of 6.
        state->huntZombies.clear();
        for (int i = 0; i < 6; ++i)
            state->huntZombies.push_back(ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(20)));
        state->levelZombieCount = 6;
        state->currentLevelNumber = 2;
        level = CatchLevel::createWithWorld(&world, middle, &bodies);
        scene->addChild(level.get());
        player = actorAt<Player>(world, engine::Vec2(0, 40), 1);
        controls = Controls::create();
        player->associateControls(controls);
        level->addPlayer(player, false);
        // The zombies stand 150 apart from x = -1500 to 1350, on both sides of the player at 0,
        // and on team 2 against the player's 1.
        for (int i = 0; i < kZombies; ++i)
            level->zombieAdded(actorAt<Zombie>(world, engine::Vec2(-1500.0f + 150 * i, 40), 2));
        for (int i = 0; i < kBaits; ++i) {
            auto bait = Bait::createWithWorld(&world, engine::Vec2(-600.0f + 500 * i, 60), true, EquipmentIdBait, i,
                                              false, 0);
            // A bait that could not be created is skipped, so the level then runs with fewer than
            // three.
            if (!bait) continue;
            level->_baits.push_back(bait);
            level->_pickableItems.push_back(bait);
        }
        for (int i = 0; i < kCoins; ++i)
            level->addPickableCoinWithInfo(PickableItemsInfo::createWithPickableCoin(5),
                                           engine::Vec2(-1800.0f + 400 * i, 60), b2Vec2(0, 0));
    }
    // This body runs before any member is destroyed, so the level is let go while the world and
    // the front graphics still exist.
    ~Hunt() {
        bodies.clear();
        level.reset();
        FrontGraphicsHolder::gameSceneRemoved();
    }
    void frame() {
        GameState::sharedState()->advanceOneFrame();
        level->update(1.0f / 60);
    }

    engine::Scene* scene = nullptr;
    // Declared ahead of the shared pointers: members are destroyed in reverse order, so the world
    // goes after them.
    b2World world{b2Vec2(0, -25)};
    BodyTable bodies;
    std::shared_ptr<FrontGraphicsHolder> front;
    std::shared_ptr<MiddleGraphicsHolder> middle;
    std::shared_ptr<CatchLevel> level;
    std::shared_ptr<Player> player;
    std::shared_ptr<Controls> controls;
};

void BM_CatchLevelFrame(benchmark::State& state) {
    engine::Harness harness;
    double levelSeconds = 0, physicsSeconds = 0;
    for (auto _ : state) {
        Hunt hunt;
        // The untimed first frame.
        hunt.frame();
        double start = threadSeconds();
        for (int i = 0; i < kFrames; ++i) hunt.frame();
        const double level = threadSeconds() - start;
        start = threadSeconds();
        // The physics steps start from where the level's frames left the bodies, with 12 velocity
        // and 6 position iterations each.
        for (int i = 0; i < kFrames; ++i) hunt.world.Step(1.0f / 60, 12, 6);
        const double physics = threadSeconds() - start;
        levelSeconds += level;
        physicsSeconds += physics;
        state.SetIterationTime(level);
        engine::AutoreleasePool::shared().drain();
    }
    state.counters["ratio"] = physicsSeconds > 0 ? levelSeconds / physicsSeconds : 0;
    // Three iterations make 1,500 frames, so 0.03 s in total would read as 20 us.
    state.counters["us_per_frame"] = 1e6 * levelSeconds / (static_cast<double>(state.iterations()) * kFrames);
}

} // namespace

BENCHMARK(BM_CatchLevelFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
