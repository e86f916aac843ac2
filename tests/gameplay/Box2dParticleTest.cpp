/*
 * Steps single particles frame by frame, some in a Box2D world and some without one, and checks
 * their motion, bounces, water, wind, fading and removal. The fixture builds a fresh parent node
 * for every test, and make() hangs each new particle under it. A particle counts as gone once that
 * node is no longer its parent, which is what runUntilGone() waits for. Velocity and gravity are
 * in pixels per update, while bodies placed in the world use metres, 32 pixels to each.
 */
#include "gameplay/Box2dParticle.h"

#include "PhysicsFixture.h"

#include "engine/nodes/FrameCache.h"
#include "weapons/Bullet.h"

#include <cmath>

using namespace CollisionFilters;

namespace {
class Particles : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // The fixed seed makes every std::rand draw repeat from run to run.
        std::srand(11);
        parent = gn_vantic_allocator<engine::Node>::wrap(engine::Node::create());
    }

    // Meant for kinds whose creation succeeds, since the result is attached to the parent at once;
    // the test of a failing creation calls createWithWorld itself. The defaults give no gravity,
    // no damping loss, half the speed kept on a bounce, and no water.
    std::shared_ptr<Box2dParticle> make(b2World* in, ParticleTypes kind, const engine::Vec2& at,
                                        const engine::Vec2& velocity, const engine::Vec2& gravity = {0, 0},
                                        float life = 1, float damping = 1, float bounce = 0.5f, bool water = false,
                                        float waterLine = 0) {
        auto p =
            Box2dParticle::createWithWorld(in, kind, at, velocity, gravity, life, damping, bounce, water, waterLine);
        EXPECT_TRUE(p);
        parent->addChild(p.get());
        return p;
    }

    bool inParent(const std::shared_ptr<Box2dParticle>& p) const { return p->parent() == parent.get(); }

    // Returns the number of updates made. If the particle never leaves its parent the result
    // equals limit, so an upper bound below limit in a caller also fails for a particle that
    // stays.
    int runUntilGone(const std::shared_ptr<Box2dParticle>& p, int limit = 1000) {
        int frames = 0;
        while (inParent(p) && frames < limit) {
            p->update(1.0f / 60);
            ++frames;
        }
        return frames;
    }

    std::shared_ptr<engine::Node> parent;
};
} // namespace

TEST_F(Particles, WithoutAWorldMovesFallsAndStopsAtTheGroundLine) {
    auto p = make(nullptr, ParticleSpark, engine::Vec2(0, 100), engine::Vec2(2, 0), engine::Vec2(0, -1), 0.5f);
    p->addGroundPositionY(90);
    // The move uses the velocity from before gravity is added: x goes from 0 to 2 and y stays at
    // 100, and only then does the vertical speed become -1.
    p->update(1.0f / 60);
    EXPECT_FLOAT_EQ(p->position().x, 2);
    EXPECT_FLOAT_EQ(p->position().y, 100);
    EXPECT_FLOAT_EQ(p->velocity().y, -1);
    // Height after n updates is 100 - n(n - 1) / 2, so the line at 90 is reached on the fifth, far
    // inside the limit of 100.
    int frames = 0;
    while (!p->isStopped() && frames < 100) {
        p->update(1.0f / 60);
        ++frames;
    }
    EXPECT_TRUE(p->isStopped());
    EXPECT_LE(p->position().y, 90);
    // Held by value, so later updates can't change what the final position is compared with.
    const engine::Vec2 rest = p->position();
    // Stopped, it only counts its life down, then fades and leaves its parent.
    const int gone = runUntilGone(p);
    EXPECT_FLOAT_EQ(p->position().x, rest.x);
    EXPECT_TRUE(p->isFinished());
    EXPECT_FALSE(inParent(p));
    // Stopping alone must not remove the particle; it still needs more than five updates.
    EXPECT_GT(gone, 5);
}

TEST_F(Particles, BouncesOffGroundKeepingItsShareOfSpeed) {
    ground();
    // One full step would carry the drop from 5 to -5, through the surface at 0. Its speed is the
    // root of 3² + 10², about 10.44, so the default bounce of 0.5 leaves about 5.22.
    auto p = make(&world, ParticleBloodDrop, engine::Vec2(0, 5), engine::Vec2(3, -10));
    p->update(1.0f / 60);
    EXPECT_FALSE(p->isStopped());
    // Mirrored upward with half the speed, placed just off the surface.
    EXPECT_NEAR(p->velocity().length(), 0.5f * std::sqrt(109.0f), 0.01f);
    EXPECT_GT(p->velocity().y, 0);
    EXPECT_GT(p->velocity().x, 0);
    EXPECT_GT(p->position().y, 0);
    EXPECT_LT(p->position().y, 1);

    // Bounce 0 stops on the first hit; a class 3 kind's life ends with it.
    auto coin = make(&world, ParticleCoinSparkle, engine::Vec2(40, 5), engine::Vec2(0, -10), {0, 0}, 5, 1, 0);
    coin->update(1.0f / 60);
    EXPECT_TRUE(coin->isStopped());
    // The life of 5 given at creation is cut short by the hit, so only the fade is left to run.
    EXPECT_LE(coin->lifeTime(), 0);
    EXPECT_LT(runUntilGone(coin), 15);
}

TEST_F(Particles, OnlyLevelObstaclesAndSomeActorsAreHit) {
    // The ground is lowered so that the step from 5 to -5 meets nothing but the projectile's body.
    ground(LevelMaterialGround, -10);
    // A projectile's body in the way is passed through.
    auto P = makeNode<Bullet>();
    b2Body* pb = body(P, b2Vec2(0, 0), b2_staticBody);
    box(pb, 1, 0.1f, bullet);
    auto p = make(&world, ParticleSpark, engine::Vec2(0, 5), engine::Vec2(0, -10));
    p->update(1.0f / 60);
    EXPECT_FLOAT_EQ(p->position().y, -5);

    // A zombie stops blood but not a swamp bubble's neighbour kinds that ignore actors.
    auto z = humanoid<RecordingZombie>(b2Vec2(20, 0), false);
    auto blood = make(&world, ParticleBloodDrop, engine::Vec2(20 * 32, 40), engine::Vec2(0, -20));
    auto bubble = make(&world, ParticleSwampBubble, engine::Vec2(20 * 32 + 5, 40), engine::Vec2(0, -20));
    blood->update(1.0f / 60);
    bubble->update(1.0f / 60);
    // The blood drop covers its whole step, 40 - 20 = 20. The bubble, with the same step five
    // pixels to the right, ends higher, so it was turned back.
    EXPECT_FLOAT_EQ(blood->position().y, 20);
    EXPECT_GT(bubble->position().y, 20) << "bounced off the zombie's head";
}

TEST_F(Particles, ZeroLengthStepsNeverReachBox2D) {
    ground();
    // Box2D's ray cast asserts that its two end points differ. With no velocity and no gravity
    // they would be equal, so the update has to leave the cast out.
    auto p = make(&world, ParticleSpark, engine::Vec2(0, 5), engine::Vec2(0, 0), {0, 0}, 0.1f);
    p->update(1.0f / 60);
    EXPECT_FALSE(p->isStopped());
    EXPECT_FLOAT_EQ(p->position().y, 5);
}

TEST_F(Particles, KindsOutsideTheTableAreEmptyAndStrictFramesFail) {
    auto p = make(nullptr, static_cast<ParticleTypes>(40), engine::Vec2(0, 0), engine::Vec2(1, 1));
    EXPECT_EQ(p->frameName(), "empty.png");
    EXPECT_FLOAT_EQ(p->scale(), 0.75f);
    EXPECT_EQ(p->behaviourClass(), 0);
    auto ring = make(nullptr, ParticleJetpackRing, engine::Vec2(0, 0), engine::Vec2(1, 1));
    EXPECT_EQ(ring->behaviourClass(), 1);
    EXPECT_FLOAT_EQ(ring->rotation(), 0);
    ring->update(1.0f / 60);
    EXPECT_FLOAT_EQ(ring->scale(), 0.725f);
    EXPECT_FLOAT_EQ(ring->rotation(), 0);

    // The frame cache is shared by the whole process, so strict mode must be switched off again or
    // later tests would run with it. The check between is an EXPECT, which goes on after a
    // failure, so the reset is still reached.
    engine::FrameCache::shared().setStrict(true);
    EXPECT_FALSE(Box2dParticle::createWithWorld(nullptr, ParticleSpark, {0, 0}, {1, 1}, {0, 0}, 1, 1, 0, false, 0));
    engine::FrameCache::shared().setStrict(false);
}

TEST_F(Particles, FadingLowersOpacityThenRemoves) {
    auto spark = make(nullptr, ParticleSparkSquare, engine::Vec2(0, 100), engine::Vec2(1, 0), {0, 0}, 0);
    // Calls the fade directly, without update(). Opacity runs 255, 165, 75, and the third call
    // would take it below zero, which finishes the particle and detaches it.
    spark->fadeParticle();
    // Fade speed 90: 90 / 255 off each fade frame.
    EXPECT_NEAR(spark->opacity(), (1 - 90.0f / 255) * 255, 1);
    spark->fadeParticle();
    spark->fadeParticle();
    EXPECT_TRUE(spark->isFinished());
    EXPECT_FALSE(inParent(spark));

    // A gun-flame spark shrinks toward half its size as it fades.
    auto flame = make(nullptr, ParticleGunFlame, engine::Vec2(0, 100), engine::Vec2(1, 0));
    const float initial = flame->scale();
    flame->fadeParticle();
    EXPECT_LT(flame->scale(), initial);
    EXPECT_GT(flame->scale(), 0.5f * initial);

    // Smoke turns from orange to white with age.
    auto smoke = make(nullptr, ParticleExplosionSmoke, engine::Vec2(0, 100), engine::Vec2(1, 0), {0, 0}, 5);
    EXPECT_EQ(smoke->colour(), engine::Color3B(255, 100, 0));
    for (int i = 0; i < 30; ++i)
        smoke->update(1.0f / 60);
    EXPECT_EQ(smoke->colour(), engine::Color3B::WHITE);
}

TEST_F(Particles, SlowParticlesFadeWhileTheyMove) {
    // Gone in fewer than 12 updates although it is created with a life of 10, so low speed is what
    // starts the fade.
    auto p = make(nullptr, ParticleSpark, engine::Vec2(0, 100), engine::Vec2(0.01f, 0.01f), {0, 0}, 10);
    EXPECT_LT(runUntilGone(p), 12);
}

TEST_F(Particles, WaterSlowsTintsAndEndsItsKinds) {
    auto under =
        make(nullptr, ParticleSpark, engine::Vec2(0, 100), engine::Vec2(0, -5), {0, -1}, 5, 1, 0.5f, true, 200);
    auto dry = make(nullptr, ParticleSpark, engine::Vec2(0, 300), engine::Vec2(0, -5), {0, -1}, 5, 1, 0.5f, true, 200);
    under->update(1.0f / 60);
    dry->update(1.0f / 60);
    // Under the line at 200 only 0.7 of gravity counts and the sum is then slowed by 0.95: (-5 -
    // 0.7) * 0.95 = -5.415. The dry particle has the same water settings but sits above the line,
    // so it gets plain gravity, -5 - 1 = -6.
    EXPECT_NEAR(under->velocity().y, (-5 - 0.7f) * 0.95f, 1e-4f);
    EXPECT_NEAR(dry->velocity().y, -6, 1e-4f);
    EXPECT_EQ(under->colour(), engine::Color3B(205, 220, 255));
    EXPECT_EQ(dry->colour(), engine::Color3B::WHITE);

    // An air bubble rises until it leaves the water; a water drop ends under it.
    auto bubble =
        make(nullptr, ParticleAirBubble, engine::Vec2(0, 190), engine::Vec2(0, 4), {0, 0.5f}, 5, 1, 0, true, 200);
    // From 190 at roughly 4 pixels an update, the bubble passes 200 on the third.
    EXPECT_LT(runUntilGone(bubble), 5);
    auto drop =
        make(nullptr, ParticleWaterDrop, engine::Vec2(0, 205), engine::Vec2(0, -8), {0, -0.5f}, 5, 1, 0, true, 200);
    // 205 - 8 = 197, so a single update takes the drop below the line at 200.
    drop->update(1.0f / 60);
    EXPECT_TRUE(drop->isFinished());
    EXPECT_FLOAT_EQ(drop->rotation(), 90);
}

TEST_F(Particles, KeptSnowflakesWaitForTheirOwnerAndGustsDoNotStack) {
    auto flake = make(nullptr, ParticleSnowflake, engine::Vec2(0, 100), engine::Vec2(0.5f, -1), {0, 0}, 0.05f);
    EXPECT_TRUE(flake->isKept());
    // A kept flake stays with its parent even when finished, so this loop ends at its limit of 200
    // and not by removal.
    runUntilGone(flake, 200);
    EXPECT_TRUE(flake->isFinished());
    EXPECT_TRUE(inParent(flake));
    // Without the remove flag this call changes nothing; the flag and the call are both needed.
    flake->tryRemoveManually();
    EXPECT_TRUE(inParent(flake));
    flake->setRemoveNow(true);
    flake->tryRemoveManually();
    EXPECT_FALSE(inParent(flake));

    auto spark = make(nullptr, ParticleSparkSquare, engine::Vec2(0, 100), engine::Vec2(0, 1), {0, 0}, 5);
    spark->addWindWithRatio(4, true);
    // The second gust is ignored while the first is active. A ratio of 4 gives 0.25 * 4 *
    // cos(0.0628), about 0.998; a ratio of 100 would give about 24.95.
    spark->addWindWithRatio(100, false);
    spark->update(1.0f / 60);
    EXPECT_NEAR(spark->velocity().x, 0.25f * 4 * std::cos(2 * 3.14159265f * 0.01f), 1e-4f);
}
