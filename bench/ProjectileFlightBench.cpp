// The projectiles' own per-frame update (flight rules, water, tesla sparks, the harpoon ropes' drawing, the nets'
// steering, points and ropes) on a volley over the ground, against the bare physics step of the same bodies. Each
// run builds a fresh volley, leaves its first frame out and times the next 120 frames (thread CPU time).
#include "ThreadClock.h"
#include "app/GameState.h"
#include "engine/base/Ref.h"
#include "engine/testkit/Harness.h"
#include "hud/MiddleGraphicsHolder.h"
#include "tests/support/PhysicsWorld.h"
#include "weapons/Bullet.h"
#include "weapons/CapturingNet.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>
#include <vector>

namespace {
constexpr int kFrames = 120;
constexpr int kHarpoons = 20;
constexpr int kShots = 30; // darts, tesla and freezer shots
constexpr int kNets = 4;
// A lagoon level: water at 560 px, so the water rules and the depth tint run every frame.
constexpr int kWaterLevelNumber = 70;
constexpr float kWaterLine = 560;

class Volley : public testing_support::PhysicsWorld {
public:
    Volley() {
        BodyTable::attachToWorld(&world, &bodies);
        GameState::sharedState()->currentLevelNumber = kWaterLevelNumber;
        box(body(b2Vec2(0, -1), b2_staticBody), 400, 1, CollisionFilters::levelGround);
        middle = MiddleGraphicsHolder::create();
        b2Body* anchor = body(b2Vec2(0, 1), b2_staticBody);
        const int guns[3] = {EquipmentIdTranquilizer, EquipmentIdTeslaGun, EquipmentIdFreezerGun};
        for (int i = 0; i < kHarpoons + kShots; ++i) {
            const bool harpoon = i < kHarpoons;
            const int id = harpoon ? EquipmentIdHarpoon2 : guns[i % 3];
            const engine::Vec2 at(-6000.0f + 200.0f * static_cast<float>(i), i % 2 ? 300 : 700);
            auto bullet = middle->shootBulletType(id, 0.5f, at, 0.3f, nullptr, &world, true, kWaterLine);
            if (harpoon) {
                middle->addLongRopeToBullet(bullet, anchor, false);
                bullet->updateInitialSpeed(30, 0.3f);
            }
            bullets.push_back(bullet);
        }
        for (int i = 0; i < kNets; ++i) {
            nets.push_back(CapturingNet::createWithWorld(&world, engine::Vec2(3000.0f + 600.0f * float(i), 900), 0.2f,
                                                         20, true, kWaterLine));
        }
    }
    ~Volley() {
        for (const auto& b : bullets)
            b->removeBodies();
        for (const auto& n : nets)
            n->removeBodies();
        BodyTable::attachToWorld(&world, nullptr);
    }

    void frame(bool withUpdates) {
        step();
        if (!withUpdates) return;
        for (const auto& b : bullets) {
            if (b->_harpoonKind) b->drawRopeFromPoint(b->position(), engine::Vec2(0, 32));
            b->update(1.0f / 60);
        }
        for (const auto& n : nets)
            n->update(1.0f / 60);
    }

    std::shared_ptr<MiddleGraphicsHolder> middle;
    std::vector<std::shared_ptr<Bullet>> bullets;
    std::vector<std::shared_ptr<CapturingNet>> nets;
};

// Seconds of kFrames frames of a fresh volley, its first frame left out.
double timeFrames(bool withUpdates) {
    double seconds = 0;
    {
        Volley volley;
        volley.frame(withUpdates);
        const double start = threadSeconds();
        for (int i = 0; i < kFrames; ++i)
            volley.frame(withUpdates);
        seconds = threadSeconds() - start;
    }
    engine::AutoreleasePool::shared().drain();
    return seconds;
}

// The projectiles' updates with the step, and the bare step, in turn within each iteration; "ratio" is their
// quotient.
void BM_ProjectileUpdateOverPhysicsStep(benchmark::State& state) {
    engine::Harness harness;
    double withSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        const double a = timeFrames(true);
        const double b = timeFrames(false);
        withSeconds += a;
        bareSeconds += b;
        state.SetIterationTime(a + b);
    }
    state.counters["ratio"] = bareSeconds > 0 ? withSeconds / bareSeconds : 0;
    state.counters["us_per_projectile_frame"] =
        state.iterations() > 0
            ? 1e6 * (withSeconds - bareSeconds) / (state.iterations() * kFrames * (kHarpoons + kShots + kNets))
            : 0;
}
} // namespace

BENCHMARK(BM_ProjectileUpdateOverPhysicsStep)->UseManualTime()->Unit(benchmark::kMillisecond);
