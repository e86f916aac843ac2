// Projectiles on a small world: what each gun's shot is made of, how a harpoon flies and fades, the life limits,
// water, tesla charge and chain, the freezer's homing light, the harpoon rope, sticking and removal; and a picture
// of shots in flight: build/pictures/shots-in-flight.png.

#include "WeaponsFixture.h"

#include "app/DebugVariables.h"
#include "app/FPSManager.h"
#include "engine/debugdraw/DebugPicture.h"
#include "engine/nodes/FrameCache.h"
#include "gameplay/PhysicsDebugDraw.h"
#include "tests/support/PhysicsView.h"
#include "tests/support/Pictures.h"
#include "weapons/Bullet.h"
#include "weapons/CapturingNet.h"
#include "weapons/RopeDrawData.h"

#include <cmath>

namespace {

// Shots come from the middle layer and live in the fixture's world, so a shot has two lives to
// end: its node in the layer and its body in the world.
class Bullets : public WeaponsTest {
protected:
    // The arguments are ordered by how often tests vary them, not as shootBulletType takes them. A
    // failure is only recorded, since ASSERT macros cannot be used in a function that returns a
    // value; a caller may therefore get null.
    std::shared_ptr<Bullet> fire(int id, const engine::Vec2& at = engine::Vec2(0, 200), float angle = 0,
                                 float charge = 0, bool water = false, float waterLine = 0) {
        auto bullet = middle->shootBulletType(id, charge, at, angle, nullptr, &world, water, waterLine);
        EXPECT_TRUE(bullet) << id;
        return bullet;
    }

    // Box2D links a body's fixtures in a list and offers no count, so the list is walked.
    static int fixtureCount(const b2Body* body) {
        int n = 0;
        for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
            ++n;
        return n;
    }
};

// Records the harpoon's news to the actor it holds.
class LinkedZombie : public Zombie {
public:
    // Both overrides only record the call and do not pass it to Zombie, so the counts show exactly
    // what the bullet sent.
    void wasStuckOnGroundWithHarpoon() override { ++stuckOnGround; }
    void linkedEquipmentWasMadeIneffective(EquipmentIds id) override { ineffective.push_back(id); }
    int stuckOnGround = 0;
    std::vector<int> ineffective;
};

} // namespace

TEST_F(Bullets, EachGunsShotHasItsBodyAndFilters) {
    struct Case {
        int id;
        int fixtures;
        uint16_t mask;      // of the main fixture
        float gravityScale; // where the gun sets one
        float mass;         // 0: not checked
    };
    // Box2D lets two fixtures touch when each one's mask contains the other's category. Shot 7
    // lacks the bits 0x6C00 of the common mask 0x7E1C, so it passes through the categories 0x0400,
    // 0x0800, 0x2000 and 0x4000. It also has no gravity.
    const Case cases[] = {
        {0, 2, 0x7E1C, 1, 1.0f}, {3, 2, 0x7E1C, 1, 1.0f}, {2, 2, 0x7E1C, 1, 0.75f}, {10, 2, 0x7E1C, 1, 0.75f},
        {5, 1, 0x7E1C, 0.1f, 0}, {9, 1, 0x7E1C, 1, 0},    {4, 3, 0x7E1C, 1.2f, 0},  {6, 1, 0x7E1C, 1, 0},
        {7, 1, 0x121C, 0, 0},    {8, 1, 0x7E1C, 1, 0},
    };
    for (const auto& c : cases) {
        auto b = fire(c.id);
        ASSERT_TRUE(b && b->_body);
        // Contacts report bodies, so the table must lead from a body to the bullet that owns it.
        EXPECT_EQ(bodies.find<Bullet>(b->_body), b.get()) << "its body leads back to it";
        EXPECT_EQ(fixtureCount(b->_body), c.fixtures) << c.id;
        EXPECT_EQ(b->mainFixture()->GetFilterData().maskBits, c.mask) << c.id;
        EXPECT_EQ(b->mainFixture()->GetFilterData().categoryBits, 0x0040) << c.id;
        EXPECT_FLOAT_EQ(b->_body->GetGravityScale(), c.gravityScale) << c.id;
        if (c.mass > 0) {
            EXPECT_NEAR(b->_body->GetMass(), c.mass, 1e-4f) << c.id;
        }
        // Box2D's bullet flag turns on continuous collision against moving bodies too; without it
        // a fast shot could pass through a thin one between two steps.
        EXPECT_TRUE(b->_body->IsBullet());
        EXPECT_EQ(b->_harpoonKind, c.id == 0 || c.id == 2 || c.id == 3 || c.id == 10) << c.id;
        EXPECT_FLOAT_EQ(b->_lifeRatio, 1);
        EXPECT_EQ(b->parent(), middle->_batchNode.get());
    }
}

TEST_F(Bullets, ATeslaTrapsShotIsATeslaShotAtItsOwnSpeed) {
    auto b = fire(Bullet::kTeslaTrapShot, engine::Vec2(0, 200), 0.5f);
    // The trap's own id is only a request: the shot stores the tesla gun's id, and the flag keeps
    // the two apart.
    EXPECT_EQ(b->_weaponId, EquipmentIdTeslaGun);
    EXPECT_TRUE(b->_fromTeslaTrap);
    EXPECT_NEAR(b->_body->GetLinearVelocity().Length(), 20, 1e-4f);
    EXPECT_NEAR(std::atan2(b->_body->GetLinearVelocity().y, b->_body->GetLinearVelocity().x), 0.5f, 1e-5f);
    // The body is turned by the negated launch angle, while the velocity keeps the angle as given.
    EXPECT_NEAR(b->_body->GetAngle(), -0.5f, 1e-6f);
}

TEST_F(Bullets, DartsFiredUnderWaterFlySlower) {
    auto dry = fire(5, engine::Vec2(0, 200));
    // The water line at 300 lies 100 px above the muzzle, so this dart starts submerged and gets
    // three quarters of the dry speed.
    auto wet = fire(5, engine::Vec2(0, 200), 0, 0, true, 300);
    EXPECT_NEAR(wet->_body->GetLinearVelocity().Length(), 0.75f * dry->_body->GetLinearVelocity().Length(), 1e-3f);
    auto freezer = fire(8, engine::Vec2(0, 200), 0, 0, true, 300);
    EXPECT_NEAR(freezer->_body->GetLinearVelocity().Length(), 15, 1e-3f) << "only darts";
}

TEST_F(Bullets, HarpoonDamageFollowsTheChargeAndTheTuningValues) {
    auto debug = DebugVariables::sharedVariables();
    struct Case {
        bool roundedSum;
        float base, extra, charge, damage;
    };
    // Without the rounded sum the extra is all or nothing: none at charge 0.4, the whole of it
    // from 0.5. With it the extra is scaled by the charge and the sum cut down to a whole number:
    // 2 + 3 x 0.5 = 3.5 gives 3, where the other rule would give 5.
    const Case cases[] = {
        {false, 1, 1, 0.4f, 1}, {false, 1, 1, 0.5f, 2}, {false, 2, 3, 1.0f, 5},
        {true, 2, 3, 0.5f, 3},  {true, 1, 1, 0.4f, 1},
    };
    // The variables are shared by the whole process, so their values are copied here and put back
    // after the loop. The copy takes just the values base of the object, which is why the restore
    // casts to that base.
    const DebugVariablesValues saved = *debug;
    for (const auto& c : cases) {
        debug->harpoonValueRoundedSum = c.roundedSum;
        debug->harpoonValueBase = c.base;
        debug->harpoonValuePowerFactor = c.extra;
        auto b = fire(1, engine::Vec2(0, 200), 0, c.charge);
        EXPECT_FLOAT_EQ(b->_damage, c.damage) << c.roundedSum << " " << c.charge;
        // A new shot has its full damage left to deal.
        EXPECT_FLOAT_EQ(b->_damageLeft, c.damage);
        // Shot 10 keeps damage 1 whatever the charge and the tuning values are.
        EXPECT_FLOAT_EQ(fire(10, engine::Vec2(0, 200), 0, c.charge)->_damage, 1) << "the boss harpoon";
    }
    static_cast<DebugVariablesValues&>(*debug) = saved;
}

TEST_F(Bullets, AHarpoonFliesStraightThenFallsAsItsLifeFades) {
    // Launched at 3200 px, 100 m up, so that nothing is hit during the flight and the fall.
    auto b = fire(0, engine::Vec2(0, 3200), 0.3f);
    b->updateInitialSpeed(30, 0.3f);
    frame(5);
    const b2Vec2 v = b->_body->GetLinearVelocity();
    EXPECT_NEAR(v.Length(), 30, 1.5f) << "held at its launch speed";
    EXPECT_NEAR(std::atan2(v.y, v.x), 0.3f, 0.05f) << "along its path";
    EXPECT_NEAR(b->_body->GetAngle(), 0.3f, 0.15f) << "nose along its flight";
    // With the 5 frames above this makes 21, one past the 20 over which the life ratio runs out.
    // From then on gravity acts in full.
    frame(16);
    EXPECT_FLOAT_EQ(b->_lifeRatio, 0) << "20 frames";
    EXPECT_FLOAT_EQ(b->_body->GetGravityScale(), 1);
    const float vy = b->_body->GetLinearVelocity().y;
    frame(10);
    EXPECT_LT(b->_body->GetLinearVelocity().y, vy - 3) << "a plain falling body";
}

TEST_F(Bullets, SlowShotsAndOldShotsHitByThemselves) {
    // Without gravity a shot keeps the speed it is given, so each case stays on its side of the
    // slow limits.
    world.SetGravity(b2Vec2(0, 0));
    // At 60 fps the frame ratio is a hair above 1; "more than N frames" is still the frame after the Nth.
    FPSManager::sharedManager();
    harness.stepFrames(5);
    // The frame count only shows its rounding behaviour when the ratio is above 1, so the cases
    // below depend on this.
    ASSERT_GT(FPSManager::sharedManager()->FPSRatio(), 1.0f);
    struct Case {
        int id;
        int theme;
        float speed;
        int frames; // the shot hits on the frame after this many
    };
    // The first two rows are slow enough to run the slow count. The others move at 5 m/s, above
    // both limits, so only their age can end them.
    const Case cases[] = {
        {2, 0, 1.9f, 15}, // below 2 m/s: more than 15 slow frames in a row
        {1, 0, 1.4f, 40}, // below 1.5 m/s: more than 40
        {8, 0, 5, 120},   // alive more than 120 frames
        {8, 3, 5, 180},   // 180 in the city
        {10, 0, 5, 90},   // boss harpoon: 90
    };
    for (const auto& c : cases) {
        // The theme is shared state, so each row sets its own; the last row leaves it at 0.
        GameState::sharedState()->currentWorldTheme = c.theme;
        auto b = fire(c.id, engine::Vec2(0, 3200));
        b->_body->SetGravityScale(0);
        b->_harpoonKind = false; // no flight rules: the speed stays
        b->_body->SetLinearVelocity(b2Vec2(c.speed, 0));
        // The limit is exclusive: for the first row the shot is still live after 15 frames and
        // spent on the 16th.
        frame(c.frames);
        EXPECT_FALSE(b->_spent) << c.id << " " << c.theme;
        frame(1);
        EXPECT_TRUE(b->_spent) << c.id << " " << c.theme;
        EXPECT_EQ(b->mainFixture()->GetFilterData().maskBits, CollisionFilters::kSpentBulletMask);
    }
}

// The two slow runs add up to 65 frames, well over the limit of 40 for this shot, but neither 30
// nor 35 reaches it alone. The shot stays live only if the fast frame sets the count back to zero.
TEST_F(Bullets, OneFastFrameRestartsTheSlowCount) {
    world.SetGravity(b2Vec2(0, 0));
    auto b = fire(1, engine::Vec2(0, 3200));
    b->_harpoonKind = false;
    b->_body->SetLinearVelocity(b2Vec2(1, 0));
    frame(30);
    b->_body->SetLinearVelocity(b2Vec2(3, 0));
    frame(1);
    b->_body->SetLinearVelocity(b2Vec2(1, 0));
    frame(35);
    EXPECT_FALSE(b->_spent);
}

TEST_F(Bullets, TeslaChargeSetsSpeedAndFactor) {
    struct Case {
        float charge, speedFactor, chargeFactor;
    };
    // Compared in double precision: 0.2f lies just above 0.2, 0.9f just below 0.9.
    const Case cases[] = {{0.1f, 0.56f, 0.93f}, {0.2f, 0.8f, 0.94f}, {0.9f, 0.8f, 0.94f}, {0.91f, 1, 0.95f}};
    for (const auto& c : cases) {
        auto b = fire(7);
        b->updateBulletWithChargeRatio(c.charge);
        // Full speed is 80, so charge 0.1 gives 80 x 0.56 = 44.8 and the middle step 64.
        EXPECT_NEAR(b->_body->GetLinearVelocity().Length(), 80 * c.speedFactor, 1e-3f) << c.charge;
        EXPECT_FLOAT_EQ(b->_teslaChargeFactor, c.chargeFactor) << c.charge;
    }
}

TEST_F(Bullets, ATeslaBallGrowsToItsFullSizeAtEveryFrameRate) {
    struct Case {
        float dt;
        int frames; // frames alive reach 5 on this update
    };
    // Age advances by dt x 60 on each update. At 1/30 it goes 2, 4, 6 and passes 5 on the third;
    // at 1/40 it goes 1.5, 3, 4.5, 6 and passes on the fourth.
    const Case cases[] = {{1.0f / 60, 5}, {1.0f / 30, 3}, {1.0f / 40, 4}};
    for (const auto& c : cases) {
        FPSManager::sharedManager();
        harness.stepFrames(120, c.dt); // the frame-time filter settles
        auto b = fire(EquipmentIdTeslaGun);
        b->_body->SetGravityScale(0);
        float last = 0;
        for (int i = 0; i < c.frames; ++i) {
            step();
            harness.step(c.dt);
            EXPECT_GT(b->scale(), last) << c.dt << " frame " << i;
            last = b->scale();
        }
        // Growth has to be clamped: at 1/30 the age jumps from 4 to 6, which would overshoot 0.9
        // otherwise.
        EXPECT_NEAR(b->scale(), 0.9f, 1e-4f) << c.dt;
        step();
        harness.step(c.dt);
        EXPECT_NEAR(b->scale(), 0.9f, 1e-4f) << c.dt;
        b->removeFromParent();
    }
}

TEST_F(Bullets, ASlowBounceSpendsTheShotOnceAndItsMaskFollows) {
    auto b = fire(5, engine::Vec2(0, 3200));
    b->_body->SetLinearVelocity(b2Vec2(2, 0)); // 64 px/s
    b->bounceFromSurface();
    EXPECT_TRUE(b->_spent);
    EXPECT_TRUE(b->_spentTimerRunning);
    // Called again while already spent: the timer must keep its first value instead of starting
    // over.
    b->bounceFromSurface();
    EXPECT_FLOAT_EQ(b->_spentTimer, 2.9f) << "further bounces change nothing";
    // The bounce itself leaves the filter alone; the narrower mask arrives with a later update,
    // within three frames.
    EXPECT_EQ(b->mainFixture()->GetFilterData().maskBits, 0x7E1C);
    frame(3);
    EXPECT_EQ(b->mainFixture()->GetFilterData().maskBits, CollisionFilters::kSpentBulletMask);
    auto fast = fire(5, engine::Vec2(0, 3200));
    fast->bounceFromSurface();
    EXPECT_FALSE(fast->_spent);
    // A fast bounce ends the straight flight without spending the shot, so it can still hit.
    EXPECT_FLOAT_EQ(fast->_lifeRatio, 0);
}

TEST_F(Bullets, CrossingTheWaterLineAsksForASplashButNotOnTheFirstFrame) {
    // Starts 20 px above the water. At 5.3 px a frame it is still above after one frame and, with
    // 21 px covered, below after four.
    auto diving = fire(8, engine::Vec2(0, 420), 0, 0, true, 400);
    diving->_body->SetLinearVelocity(b2Vec2(0, -10)); // 5.3 px a frame
    auto born = fire(8, engine::Vec2(100, 390), 0, 0, true, 400);
    frame(1);
    EXPECT_FALSE(born->_splashRequested) << "under water from its first frame";
    EXPECT_FALSE(diving->_splashRequested);
    frame(3);
    EXPECT_TRUE(diving->_splashRequested);
    EXPECT_TRUE(diving->_underWater);
    EXPECT_LT(diving->_crossingVelocity.y, 0);
    // Thirty more frames at that speed add about 160 px, well past the depth where the tint is
    // complete.
    frame(30);
    const engine::Color3B tint = diving->_bulletSprite->colour();
    EXPECT_EQ(tint, engine::Color3B(205, 220, 255)) << "70 px deep and more: the underwater colour";
}

TEST_F(Bullets, TheTeslaChainStopsTheShotAndDrawsBetweenItsTargets) {
    auto b = fire(7, engine::Vec2(50, 60));
    EXPECT_EQ(b->lastElectrocuteTargetPosition(), b->position()) << "no target: its own place";
    frame(3);
    EXPECT_EQ(b->_sparks.size(), 4u);
    auto first = GNUtils::createSprite("empty.png", engine::Vec2(100, 100));
    auto second = GNUtils::createSprite("empty.png", engine::Vec2(300, 100));
    b->addElectrocuteTarget(first);
    EXPECT_TRUE(b->_electrocuting);
    // An empty mask stops all contacts, and with speed and gravity at zero the shot hangs where it
    // is while the chain runs.
    EXPECT_EQ(b->mainFixture()->GetFilterData().maskBits, 0);
    EXPECT_EQ(b->_body->GetLinearVelocity(), b2Vec2(0, 0));
    EXPECT_FLOAT_EQ(b->_body->GetGravityScale(), 0);
    b->addElectrocuteTarget(second);
    EXPECT_FLOAT_EQ(b->_chainHoldTimer, 10);
    frame(1);
    // Two targets need one lightning: it starts at the first and reaches the second, and at 200 px
    // its picture is drawn unstretched.
    ASSERT_EQ(b->_lightnings.size(), 1u);
    EXPECT_EQ(b->_lightnings[0]->position(), engine::Vec2(100, 100));
    EXPECT_FLOAT_EQ(b->_lightnings[0]->scaleX(), 1.0f) << "200 px";
    EXPECT_EQ(b->lastElectrocuteTargetPosition(), engine::Vec2(300, 100));
    // The test's handle is the sprite's only owner, since the bullet does not keep its targets
    // alive. Dropping it makes the target vanish in mid-chain, and the bullet has to skip the dead
    // entry.
    second.reset();
    EXPECT_EQ(b->lastElectrocuteTargetPosition(), engine::Vec2(100, 100)) << "the last target still there";
    b->electrocutingEnded();
    EXPECT_FALSE(b->_electrocuting);
    EXPECT_TRUE(b->_electrocuteTargets.empty());
    EXPECT_FALSE(b->_lightningContainer->isVisible());
}

TEST_F(Bullets, AnElectrocutingTeslaShotKeepsDealingItsHiddenSparks) {
    // A trap's shot electrocutes from its first frame; its sparks go on turning and drawing lots, out of sight, as
    // a flying shot's do, so that the chain's draws match whichever way the shot started.
    auto b = fire(Bullet::kTeslaTrapShot, engine::Vec2(50, 60));
    auto target = GNUtils::createSprite("empty.png", engine::Vec2(100, 100));
    b->addElectrocuteTarget(target);
    frame(1);
    ASSERT_EQ(b->_sparks.size(), 4u);
    EXPECT_FALSE(b->_sparkContainer->isVisible());
    EXPECT_NEAR(b->_bulletSprite->rotation(), 10, 1e-2f);
    const float dealt = b->_sparks[0]->rotation();
    // Three frames last 0.05 s, enough for one interval of 0.03 s but not two, so the sprite turns
    // by a single step of 10.
    frame(3);
    EXPECT_NEAR(b->_bulletSprite->rotation(), 20, 1e-2f) << "the next deal, 0.03 s on";
    EXPECT_NE(b->_sparks[0]->rotation(), dealt);
    EXPECT_FALSE(b->_sparkContainer->isVisible());
    EXPECT_FLOAT_EQ(b->scale(), 1) << "drawn in layer coordinates while it electrocutes";
}

TEST_F(Bullets, TheHomingLightBlinksTwoOnAndFiveOff) {
    auto b = fire(8);
    // Switching off first puts the blink count at its start, so the pattern does not depend on
    // earlier updates.
    b->blinkHomingLight(false);
    std::string pattern;
    for (int i = 0; i < 12; ++i) {
        b->blinkHomingLight(true);
        pattern += b->_homingLight->isVisible() ? '1' : '0';
    }
    // The cycle is seven calls long; twelve calls show one whole cycle and the first five of the
    // next, which proves that it repeats.
    EXPECT_EQ(pattern, "110000011000");
    b->blinkHomingLight(false);
    EXPECT_FALSE(b->_homingLight->isVisible());
}

TEST_F(Bullets, TheHarpoonRopeIsAChainOfBodiesTiedToBothEnds) {
    auto debug = DebugVariables::sharedVariables();
    const int savedCount = debug->harpoonRopeSegments;
    struct Case {
        int count, pieces;
    };
    // Five pieces are the minimum: a setting of 3 is raised to 5, while 12 is used as it is.
    for (const Case& c : {Case{3, 5}, Case{12, 12}}) {
        debug->harpoonRopeSegments = c.count;
        auto shooter = zombie(b2Vec2(2, 2));
        auto b = fire(1, engine::Vec2(64, 64));
        // Taken with shooter and harpoon already in the table, so adding the rope raises it by the
        // pieces alone.
        const std::size_t before = bodies.size();
        b2Joint* pin = middle->addLongRopeToBullet(b, shooter->_body, false);
        ASSERT_TRUE(pin);
        EXPECT_EQ(pin->GetBodyA(), shooter->_body) << "the shooter's pin";
        // One more draw record than bodies: the last one has no body and stays hidden until the
        // rope is drawn to its end.
        ASSERT_EQ(b->_ropeDrawData.size(), std::size_t(c.pieces + 1));
        EXPECT_FALSE(b->_ropeDrawData.back()->isVisible());
        EXPECT_EQ(b->_ropeDrawData.back()->_ropeBody, nullptr);
        EXPECT_EQ(bodies.size(), before + std::size_t(c.pieces));
        for (int i = 0; i < c.pieces; ++i) {
            b2Body* piece = b->_ropeDrawData[std::size_t(i)]->_ropeBody;
            ASSERT_TRUE(piece);
            EXPECT_NEAR(piece->GetMass(), 0.085f, 1e-5f);
            EXPECT_EQ(bodies.find<RopeDrawData>(piece), b->_ropeDrawData[std::size_t(i)].get());
            EXPECT_EQ(piece->GetFixtureList()->GetFilterData().categoryBits, 0x0080);
        }
        // The first piece has no joint of its own in its record; the later pieces hold one.
        EXPECT_EQ(b->_ropeDrawData[0]->_joint, nullptr);
        EXPECT_NE(b->_ropeDrawData[1]->_joint, nullptr);
        b->removeBodies();
        // For five pieces the table goes from before to before + 5, then to before - 1, as the
        // harpoon's own entry goes too. The shooter stays.
        EXPECT_EQ(bodies.size(), before - 1) << "the harpoon and its rope leave the table";
        EXPECT_EQ(b->_body, nullptr);
    }
    debug->harpoonRopeSegments = savedCount;
}

TEST_F(Bullets, TheRopeIsDrawnFromItsStartThroughItsBodiesToItsEnd) {
    auto shooter = zombie(b2Vec2(2, 2));
    auto b = fire(0, engine::Vec2(160, 64));
    middle->addLongRopeToBullet(b, shooter->_body, false);
    // Gives the rope's bodies time to move apart, so that segments have a length to be drawn over.
    frame(20);
    // A request to draw holds for one frame only. Whoever wants the rope to stay in view has to
    // repeat it every frame, as the picture test below does.
    b->drawRopeFromPoint(engine::Vec2(120, 64), engine::Vec2(64, 64));
    frame(1);
    EXPECT_TRUE(b->_ropeContainer->isVisible());
    const auto& first = *b->_ropeDrawData[0];
    EXPECT_TRUE(first.isVisible());
    EXPECT_EQ(first._pieces[0]->position(), engine::Vec2(120, 64)) << "the first piece starts at the rope's start";
    const engine::Vec2 firstBody = Box2dHelper::toPixels(first._ropeBody->GetPosition());
    // The last piece of a segment reaches its body: the next segment starts there.
    EXPECT_NEAR(b->_ropeDrawData[1]->_pieces[0]->position().x, firstBody.x, 0.5f);
    frame(1);
    EXPECT_FALSE(b->_ropeContainer->isVisible()) << "drawn only when asked";
    b->removeRope();
    EXPECT_TRUE(b->_ropeDrawData.empty());
    b->removeBodies();
}

TEST_F(Bullets, AStuckHarpoonShowsItsStuckPictureAndTellsItsActors) {
    auto b = fire(0);
    auto linked = gn_vantic_allocator<LinkedZombie>::alloc();
    linked->init();
    b->_linkedActors.push_back(linked);
    // The linked actors are told within the call, and the pictures are swapped at once; the swap
    // back is seen only after updates.
    b->harpoonStuck();
    EXPECT_EQ(linked->stuckOnGround, 1);
    ASSERT_TRUE(b->_stuckSprite);
    EXPECT_TRUE(b->_stuckSprite->isVisible());
    EXPECT_FALSE(b->_bulletSprite->isVisible());
    b->harpoonUnstuck();
    frame(2);
    EXPECT_TRUE(b->_bulletSprite->isVisible());
    EXPECT_FALSE(b->_stuckSprite->isVisible());
    b->bulletHit();
    // The actor receives the id of the weapon that was spent, here 0.
    EXPECT_EQ(linked->ineffective, (std::vector<int>{0}));
    b->bulletHit();
    EXPECT_EQ(linked->ineffective.size(), 1u) << "once, while not spent";
}

TEST_F(Bullets, AGentleStickHoldsForItsTimerThenLetsGo) {
    // 4 m are 128 px, so zombie and bullet share one spot and the weld below holds them without
    // strain.
    auto z = zombie(b2Vec2(0, 4));
    auto b = fire(0, engine::Vec2(0, 128));
    b->stuckGentlyToActor();
    EXPECT_TRUE(b->_spent);
    EXPECT_GE(b->_stickTimer, 15);
    EXPECT_LE(b->_stickTimer, 50);
    b2WeldJointDef weld;
    weld.Initialize(b->_body, z->_body, b->_body->GetPosition());
    // The test makes the joint in place of the contact code and hands it to the bullet, which
    // destroys it when the timer runs out. The joint count of 0 shows that the world has let go of
    // it as well.
    b->_stickJoint = world.CreateJoint(&weld);
    // The timer lies between 15 and 50, so 51 frames outlast any value it can take.
    frame(51);
    EXPECT_FALSE(b->_stuckGently);
    EXPECT_EQ(b->_stickJoint, nullptr);
    EXPECT_EQ(world.GetJointCount(), 0);
}

TEST_F(Bullets, ANetShotWidensItsCatchAsItsFramesAdvance) {
    auto b = fire(4);
    ASSERT_TRUE(b->_net);
    EXPECT_EQ(b->_netHitsLeft, 3);
    // Reads the masks anew on each call. One of the three catch fixtures is active at a time; the
    // others have an empty mask and touch nothing.
    auto masks = [&] {
        return std::vector<uint16_t>{b->_netFixtures[0]->GetFilterData().maskBits,
                                     b->_netFixtures[1]->GetFilterData().maskBits,
                                     b->_netFixtures[2]->GetFilterData().maskBits};
    };
    EXPECT_EQ(masks(), (std::vector<uint16_t>{0x7E1C, 0, 0}));
    for (int i = 0; i < 7; ++i)
        b->bulletAdvanceFrame();
    // The second fixture takes over by the seventh advance and the third by the thirteenth; a hit
    // goes back to the first.
    EXPECT_EQ(masks(), (std::vector<uint16_t>{0, 0x7E1C, 0}));
    for (int i = 0; i < 6; ++i)
        b->bulletAdvanceFrame();
    EXPECT_EQ(masks(), (std::vector<uint16_t>{0, 0, 0x7E1C}));
    b->bulletHit();
    EXPECT_EQ(masks(), (std::vector<uint16_t>{0x7E1C, 0, 0}));
}

TEST_F(Bullets, RemovalLeavesTheWorldAsItWasAndTheDestructorNeverTouchesIt) {
    const int before = world.GetBodyCount();
    {
        auto b = fire(8);
        EXPECT_EQ(world.GetBodyCount(), before + 1);
        // Bodies go before the node: the bullet must still be there to destroy what it owns in the
        // world.
        b->removeBodies();
        b->removeFromParent();
        EXPECT_EQ(world.GetBodyCount(), before);
    }
    {
        auto kept = fire(5);
        kept->removeFromParent();
    }
    harness.step();
    // The destructor leaves the world alone, so an owner that wants the body gone has to call
    // removeBodies first.
    EXPECT_EQ(world.GetBodyCount(), before + 1) << "a bullet let go without removal leaves its body to the world";
}

TEST_F(Bullets, APictureOfShotsInFlight) {
    auto* view = new PhysicsView(&world);
    view->init();
    view->autorelease();
    // World (0, 0) at picture pixel (100, 100).
    view->setPosition(100, 100);
    middle->addChild(view);
    // The rope is drawn in a container of its own, outside the view, and needs the same offset to
    // line up with the bodies.
    middle->ropeContainerParent()->setPosition(100, 100);
    // The rope and net pieces at their images' sizes, so that stretched pieces are drawn as long as they reach.
    engine::FrameCache::shared().registerFrame("rope_piece_1x1.png", engine::Size(1, 1));
    engine::FrameCache::shared().registerFrame("net_piece.png", engine::Size(42, 2));
    ground();
    auto shooter = zombie(b2Vec2(1, 0.9f));
    // A static shooter is not dragged along by the harpoon, so the rope's near end stays in place.
    shooter->_body->SetType(b2_staticBody);
    // Made directly instead of through fire, so that the shots become children of the shifted
    // view. Nothing else then moves their nodes, and the loop below does it.
    auto harpoon =
        Bullet::createWithWorld(&world, EquipmentIdHarpoon2, 0.5f, engine::Vec2(48, 48), 0.35f, nullptr, false, 0);
    ASSERT_TRUE(harpoon);
    view->addChild(harpoon.get(), 6);
    middle->addLongRopeToBullet(harpoon, shooter->_body, false);
    harpoon->updateInitialSpeed(30, 0.35f);
    std::vector<std::shared_ptr<Bullet>> shots{harpoon};
    const int guns[] = {EquipmentIdTranquilizer, EquipmentIdTeslaGun, EquipmentIdFreezerGun};
    for (int i = 0; i < 3; ++i) {
        auto shot = Bullet::createWithWorld(&world, guns[i], 1, engine::Vec2(48, 160 + 80.0f * float(i)), 0.1f, nullptr,
                                            false, 0);
        view->addChild(shot.get(), 6);
        shots.push_back(shot);
    }
    auto net = CapturingNet::createWithWorld(&world, engine::Vec2(48, 480), 0.2f, 20, false, 0);
    view->addChild(net.get(), 12);
    PhysicsDebugDraw draw;
    draw.SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit);
    // The world keeps only a pointer to this local object, so it has to be cleared before the
    // function returns.
    world.SetDebugDraw(&draw);
    // 18 frames stay inside the harpoon's 20 frames of life, so the picture shows it in flight.
    for (int i = 0; i < 18; ++i) {
        frame();
        for (const auto& shot : shots)
            shot->setPosition(Box2dHelper::toPixels(shot->_body->GetPosition()));
        harpoon->drawRopeFromPoint(harpoon->position(), Box2dHelper::toPixels(shooter->_body->GetPosition()));
    }
    harness.step();
    ASSERT_TRUE(harness.renderPNG(picturePath("shots-in-flight")));
    const engine::Image image = engine::renderPicture();
    for (const auto& shot : shots) {
        // The shot's place is in view coordinates; adding the view's offset of 100 gives the
        // picture pixel.
        const engine::Vec2 p = shot->position();
        EXPECT_TRUE(litNear(image, static_cast<int>(100 + p.x), static_cast<int>(100 + p.y))) << shot->_weaponId;
    }
    const engine::Vec2 hub = Box2dHelper::toPixels(net->_hubBody->GetPosition());
    EXPECT_TRUE(litNear(image, static_cast<int>(100 + hub.x), static_cast<int>(100 + hub.y)));
    world.SetDebugDraw(nullptr);
    // The shots are removed while the world still exists, since letting go of the handles would
    // leave their bodies in it.
    for (const auto& shot : shots)
        shot->removeBodies();
    net->removeBodies();
}
