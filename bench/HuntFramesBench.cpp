// Whole engine frames of four hunts as the desktop host plays them: the hunt started as the world map starts one
// with all its zombies placed at once (in a row, on spots clear of the ground and props) and the physics drawn,
// then 3,600 frames of scripted shots at the nearest zombie, baits and walks across the level. Each frame is the
// whole `Director::step` (scheduler, the hunt's update, actions, visit and draw), timed in thread CPU time. The
// script walks the player out of the ship and goes after the zombies; every play starts from the same player,
// equipment and ammunition. Per hunt, the median of three plays in one run:
// - `p50_us`, `p99_us` and `worst_us`: frames after the 60th;
// - `first_us`: the hunt's first frame;
// - `ratio`: the frames' wall time over the Box2D step's own (its profile) inside them, and `toi_share`, the
//   continuous collision's part of the frames.
#include "BenchHunt.h"
#include "ThreadClock.h"

#include "actors/Player.h"
#include "actors/Zombie.h"
#include "app/DebugVariables.h"
#include "app/GameState.h"
#include "content/ZombieInfoForGameplay.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/testkit/Harness.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/GameScene.h"
#include "host/native/ScriptedHuntTouches.h"
#include "frontend/MainMenu.h"
#include "hud/Controls.h"
#include "levels/CatchLevel.h"
#include "levels/LevelInfo.h"
#include "levels/LevelNumbers.h"
#include "state/GameData.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kFrames = 3600;
constexpr int kSettledFrame = 60;
constexpr int kPlays = 3;
constexpr float kDt = 1.0f / 60;
constexpr float kZombiesAhead = 250; // px
constexpr float kZombieSpacing = 60; // px
// A placed zombie's half size, and how many spacings the row skips at most to find a spot clear of solids.
const engine::Vec2 kZombieHalfSize(20, 40); // px
constexpr int kSpotTries = 20;
// The script walks the player out of the ship for this many frames at most, then sets him down this far ahead.
constexpr int kWalkOutFrames = 150;
constexpr float kOutsideShip = 200; // px
// Zombies the script goes after stand at most this far above or below the player.
constexpr float kSameLevel = 150; // px
// A harpooned zombie the player has not brought under the hook in this many frames is left on its rope.
constexpr int kReelFrames = 600;

struct Hunt {
    int level;
    int zombies; // 0: the record's own
};
// Beach, lagoon (water, hazards), snow, and the lagoon's boss.
constexpr Hunt kHunts[] = {{47, 30}, {88, 20}, {96, 20}, {LevelNumberBossLagoon, 0}};

struct Play {
    double p50 = 0, p99 = 0, worst = 0, first = 0, ratio = 0, toiShare = 0, caught = 0;
};

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Whether a zombie's box around `at` (pixels) overlaps no solid fixture of a static or kinematic body.
bool clearOfSolids(b2World& world, const engine::Vec2& at) {
    const b2Transform identity(b2Vec2_zero, b2Rot(0));
    b2PolygonShape box;
    box.SetAsBox(kZombieHalfSize.x * kMetersPerPixel, kZombieHalfSize.y * kMetersPerPixel, Box2dHelper::toMeters(at),
                 0);
    struct Query : b2QueryCallback {
        const b2PolygonShape* box = nullptr;
        const b2Transform* identity = nullptr;
        bool hit = false;
        bool ReportFixture(b2Fixture* fixture) override {
            const b2Body* body = fixture->GetBody();
            if (fixture->IsSensor() || body->GetType() == b2_dynamicBody) return true;
            for (int child = 0; child < fixture->GetShape()->GetChildCount() && !hit; ++child)
                hit = b2TestOverlap(fixture->GetShape(), child, box, 0, body->GetTransform(), *identity);
            return !hit;
        }
    } query;
    query.box = &box;
    query.identity = &identity;
    b2AABB bounds;
    box.ComputeAABB(&bounds, identity, 0);
    world.QueryAABB(&query, bounds);
    return !query.hit;
}

GameScene* startHunt(const Hunt& hunt) {
    GameState& state = *GameState::sharedState();
    state.currentLevelNumber = hunt.level;
    state.huntZombies.clear();
    const auto record = LevelInfo::levelInfoForLevelNumber(static_cast<LevelNumbers>(hunt.level));
    if (!record) return nullptr;
    state.levelZombieCount = (record->minZombies + record->maxZombies + 1) / 2;
    GameScene* scene = buildBenchHunt();
    if (!scene) return nullptr;
    // The theme's own zombies, all out at once in a row ahead of the ship, before the first frame.
    const engine::Vec2 from = scene->_player->position();
    const auto kinds = GameData::sharedData()->arrayOfRandomZombiesWithZombieCount(-1, record->theme);
    // Counted as the level counts the zombies it releases itself.
    float ahead = kZombiesAhead;
    for (int i = 0; i < hunt.zombies && !kinds.empty(); ++i, ahead += kZombieSpacing) {
        // A spot inside a prop or the ground wedges its zombie there for the whole play (and Box2D's continuous
        // collision re-runs on it every step); take the next free one.
        for (int tries = 0; tries < kSpotTries; ++tries, ahead += kZombieSpacing) {
            if (clearOfSolids(*scene->_world, from + engine::Vec2(ahead, 0))) break;
        }
        CatchLevel::ZombieSpawnInfo info;
        info.position = from + engine::Vec2(ahead, 0);
        info.zombieInfo = ZombieInfoForGameplay::createWithZombieTemplate(kinds[i % kinds.size()]->zombieTemplate);
        ++scene->_level->_totalZombieCount;
        state.addSpawnedZombie(info.zombieInfo);
        scene->handleZombieSpawn(info);
    }
    scene->_level->updateZombieCounts();
    return scene;
}

// The free zombie nearest the player (of those on about his level), and whether one of his harpoons holds a zombie
// not yet reeled in.
struct Quarry {
    const Zombie* nearest = nullptr;
    bool held = false;
};

Quarry quarry(const GameScene& scene) {
    Quarry q;
    const engine::Vec2 from = scene._player->position();
    for (const auto& zombie : scene._level->_zombies) {
        if (!zombie || !zombie->parent() || zombie->_isDead || zombie->_liftedToCage) continue;
        if (zombie->_isHarpooned) {
            q.held |= !zombie->_reelingStarted;
            continue;
        }
        if (zombie->_isImmobilized || zombie->_caughtOnNetOrTrap) continue;
        if (std::fabs(zombie->position().y - from.y) > kSameLevel) continue;
        if (!q.nearest || zombie->position().distance(from) < q.nearest->position().distance(from))
            q.nearest = zombie.get();
    }
    return q;
}

// What a player's script does on a frame: walks out of the ship, then goes after the nearest free zombie, shoots it
// once it is in reach, walks a harpooned one under the ship's hook, and throws a bait now and then.
void script(GameScene& scene, int frame, int& heldFrames) {
    if (!scene._player || !scene._level || !scene._controls) return;
    const float x = scene._player->position().x;
    if (scene._controls->_bossControls) {
        // The boss fight has no ship to leave: walks out and back, shots and baits on the clock.
        if (frame % 600 == 30) ScriptedHuntTouches::walkTo(frame % 1200 == 30 ? x + 600 : x - 600, 300);
        if (frame % 45 == 0) ScriptedHuntTouches::shootAtNearestZombie(40);
        if (frame % 400 == 200) ScriptedHuntTouches::throwBait();
        return;
    }
    if (!scene._level->_playerLeftShip) {
        if (frame == kWalkOutFrames) {
            // A player the walk has not taken out of the ship by then is set down outside it.
            scene._player->teleportToPosition(scene._player->position() + engine::Vec2(kOutsideShip, 0));
        } else if (frame % 30 == 0) {
            ScriptedHuntTouches::walkTo(x + kOutsideShip, 30);
        }
        return;
    }
    if (frame % 400 == 200) ScriptedHuntTouches::throwBait();
    if (frame % 45 != 0) return;
    const Quarry q = quarry(scene);
    heldFrames = q.held ? heldFrames + 45 : 0;
    if (q.held && heldFrames <= kReelFrames) {
        ScriptedHuntTouches::walkUnderHook(45);
    } else if (q.nearest) {
        if (q.nearest->position().distance(scene._player->position()) > ScriptedHuntTouches::kShotReachPoints)
            ScriptedHuntTouches::walkTo(q.nearest->position().x, 45);
        ScriptedHuntTouches::shootAtNearestZombie(40);
    }
}

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    const std::size_t at = std::min(values.size() - 1, static_cast<std::size_t>(p * static_cast<double>(values.size())));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

bool play(const Hunt& hunt, Play& out) {
    // A player at the lagoon's end: the themes' zombie sets and the hazards of a mid-game hunt, and the same
    // equipment and ammunition for every play.
    MainMenu::_loadPlayerDebugStatusLagoonEnd();
    std::srand(7);
    GameScene* scene = startHunt(hunt);
    if (!scene) return false;
    // The game builds a hunt inside a frame of the scene before it, whose end drains what the building left;
    // here it was built between frames.
    engine::AutoreleasePool::shared().drain();
    std::vector<double> frames;
    frames.reserve(kFrames);
    double frameWall = 0, stepWall = 0, toiWall = 0;
    int heldFrames = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        script(*scene, frame, heldFrames);
        const double wall = wallSeconds();
        const double start = threadSeconds();
        engine::Director::shared().step(kDt);
        const double cpu = threadSeconds() - start;
        frameWall += wallSeconds() - wall;
        if (engine::Director::shared().runningScene() != scene) break;
        if (scene->_world) {
            stepWall += 1e-3 * scene->_world->GetProfile().step;
            toiWall += 1e-3 * scene->_world->GetProfile().solveTOI;
        }
        if (frame == 0) out.first = 1e6 * cpu;
        if (frame > kSettledFrame) frames.push_back(1e6 * cpu);
    }
    out.p50 = percentile(frames, 0.50);
    out.p99 = percentile(frames, 0.99);
    out.worst = frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end());
    out.ratio = stepWall > 0 ? frameWall / stepWall : 0;
    out.toiShare = frameWall > 0 ? toiWall / frameWall : 0;
    out.caught = scene->_level ? scene->_level->_caughtZombieCount : 0;
    const bool whole = static_cast<int>(frames.size()) == kFrames - kSettledFrame - 1;
    engine::Director::shared().start(engine::Scene::create());
    engine::Director::shared().step(kDt);
    engine::AutoreleasePool::shared().drain();
    return whole;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_HuntFrames(benchmark::State& state) {
    const Hunt& hunt = kHunts[state.range(0)];
    engine::Harness harness;
    DebugVariables& debug = *DebugVariables::sharedVariables();
    debug.debugDrawPhysics = true;
    // The hunt keeps going for the whole run when every zombie is caught.
    debug.levelStepOption = false;
    std::vector<double> p50, p99, worst, first, ratio, toiShare, caught;
    for (auto _ : state) {
        double seconds = 0;
        for (int i = 0; i < kPlays; ++i) {
            Play p;
            const double start = threadSeconds();
            if (!play(hunt, p)) {
                state.SkipWithError("the hunt could not be played through");
                return;
            }
            seconds += threadSeconds() - start;
            p50.push_back(p.p50);
            p99.push_back(p.p99);
            worst.push_back(p.worst);
            first.push_back(p.first);
            ratio.push_back(p.ratio);
            caught.push_back(p.caught);
            toiShare.push_back(p.toiShare);
        }
        state.SetIterationTime(seconds);
    }
    state.counters["level"] = hunt.level;
    state.counters["p50_us"] = median(p50);
    state.counters["p99_us"] = median(p99);
    state.counters["worst_us"] = median(worst);
    state.counters["first_us"] = median(first);
    state.counters["ratio"] = median(ratio);
    // The continuous collision's share of the frames.
    state.counters["toi_share"] = median(toiShare);
    // That the script hunted: the zombies it caught.
    state.counters["caught"] = median(caught);
}

} // namespace

BENCHMARK(BM_HuntFrames)->DenseRange(0, 3)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
