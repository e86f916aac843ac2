// The humanoid's ground sensing, walking, leg friction, per-frame step and jump timers.
#include "actors/AnimationPoint.h"
#include "actors/Balloon.h"
#include "actors/CageShip.h"
#include "app/FPSManager.h"
#include "levels/CustomObstacle.h"
#include "levels/LevelFixtureData.h"
#include "tests/actors/ActorFixture.h"

#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// Keeps the footstep splashes instead of drawing them.
class CountingFront : public FrontGraphicsHolder {
public:
    // Fills the shared slot, so footsteps that go through the shared holder end up in the override
    // below. It has to run before the actor walks. If init fails, the slot keeps what it had and
    // the caller gets an empty pointer, which it must check.
    static std::shared_ptr<CountingFront> install(b2World* world) {
        auto holder = gn_vantic_allocator<CountingFront>::alloc();
        if (!holder->init()) return {};
        holder->_world = world;
        _sharedHolder = holder;
        return holder;
    }
    // The base is not called, and the two unnamed arguments are dropped, so tests can check a
    // splash's place and material but nothing else about it.
    void addWalkSplashToPosition(const engine::Vec2& position, float, int, int material) override {
        splashes.emplace_back(position, material);
    }
    std::vector<std::pair<engine::Vec2, int>> splashes;
};

// The per-frame methods are called by hand: updateMovementSpeed for the walk, humanoidTick for the
// shock, and groundedFrames for jumps, which need the physics to move as well. In the walking
// tests a frame is therefore one call, and no time passes between calls.
class HumanoidWalking : public ActorTest {
protected:
    // A zombie (or the player) whose feet rest on the ground at y = 0, made of the given material.
    std::shared_ptr<Humanoid> standing(int team = 2, ActorTemplates t = ActorTemplateFirst, float x = 0) {
        // The ground is laid once per test, however many actors stand on it. A test that fills in
        // the material beforehand brings its own ground.
        if (!material) {
            material = LevelFixtureData::createWithMaterialType(LevelMaterialGround);
            PhysicsWorld::ground(level, 20, 0, material.get());
        }
        // The offset of the soles is known once an actor is built, so a throwaway one is made far
        // from the ground to read it. With an offset of -40 the real actor is placed at y 40, its
        // soles at 0.
        auto probe = humanoid(t, team, engine::Vec2(-500, 500));
        const float feet = probe->_feetBottomOffset;
        probe->removeActorInstantly();
        return humanoid(t, team, engine::Vec2(x, -feet));
    }
    // The contact listener's part: touching the ground keeps the lift-off timer running.
    void groundedFrames(Humanoid& actor, int count) {
        for (int i = 0; i < count; ++i) {
            // Has to be read before the step, because a landing cancels the falling speed within
            // it.
            const float vy = actor._body->GetLinearVelocity().y;
            harness.step();
            world.Step(1.0f / 60, 12, 6);
            // The reset comes before the timers advance, so standing restarts the lift-off timer
            // each frame and it runs out just when the ground is missing.
            if (actor.isGroundUnderLegs()) actor.resetGroundLiftoffTimer();
            actor.advanceJumpAndGroundTimers(1, vy);
        }
    }

    // The ground fixture is given a plain pointer to this record, so the record has to live as
    // long as the fixture does.
    std::shared_ptr<LevelFixtureData> material;
};

TEST_F(HumanoidWalking, GroundUnderTheLegsAndItsMaterial) {
    // Set first, so that standing() finds a material and lays no second ground over this one.
    material = LevelFixtureData::createWithMaterialType(static_cast<LevelMaterialTypes>(3));
    PhysicsWorld::ground(level, 20, 0, material.get());
    auto onGround = standing();
    EXPECT_TRUE(onGround->isGroundUnderLegs());
    EXPECT_EQ(onGround->_groundMaterialUnderLegs, 3);
    EXPECT_FALSE(onGround->isOnAirForAirShot());

    auto flying = humanoid(ActorTemplateFirst, 2, engine::Vec2(300, 400));
    EXPECT_FALSE(flying->isGroundUnderLegs());
    EXPECT_EQ(flying->_groundMaterialUnderLegs, 0);
    EXPECT_TRUE(flying->isOnAirForAirShot());
}

// An obstacle's fixtures carry a material as the level's ground does: standing on either takes its material, and a
// fixture without one leaves the last.
TEST_F(HumanoidWalking, TheMaterialUnderTheLegsComesFromGroundAndObstaclesAlike) {
    // Feet at y = 0, over nothing yet.
    auto probe = humanoid(ActorTemplateFirst, 2, engine::Vec2(-500, 500));
    // The offset is read by hand because standing() would lay level ground of its own, while this
    // test swaps the body under the feet.
    const float feet = probe->_feetBottomOffset;
    probe->removeActorInstantly();
    auto walker = humanoid(ActorTemplateFirst, 2, engine::Vec2(0, -feet));
    // Without gravity the feet stay at y 0 while the ground is exchanged.
    walker->updateGravityScale(0);

    struct Case {
        const char* owner;
        int material; // 0: the fixture carries no record
        int expected;
    };
    // The order matters: the third case carries no record and expects the 2 left by the case
    // before it, and the fourth shows that a new record takes over again.
    const Case cases[] = {{"obstacle", 4, 4}, {"level", 2, 2}, {"obstacle", 0, 2}, {"obstacle", 5, 5}};
    // The fixtures get plain pointers, so these shared ones keep each record alive through the
    // loop. Growth of the vector moves the shared pointers, not the records.
    std::vector<std::shared_ptr<LevelFixtureData>> records;
    b2Body* under = nullptr;
    for (const Case& c : cases) {
        // The old body goes first, or two surfaces at the same height would compete for the
        // material.
        if (under) world.DestroyBody(under);
        const bool obstacle = std::string(c.owner) == "obstacle";
        // Centred 1 m down with a half height of 1 m, the box has its top at y 0, level with the
        // soles.
        under = obstacle ? body(testing_support::makeNode<CustomObstacle>(), b2Vec2(0, -1), b2_staticBody)
                         : body(level, b2Vec2(0, -1), b2_staticBody);
        void* data = nullptr;
        if (c.material) {
            records.push_back(LevelFixtureData::createWithMaterialType(static_cast<LevelMaterialTypes>(c.material)));
            data = records.back().get();
        }
        box(under, 20, 1, obstacle ? CollisionFilters::customObstacle : CollisionFilters::levelGround, false, data);
        EXPECT_TRUE(walker->isGroundUnderLegs()) << c.owner << " " << c.material;
        EXPECT_EQ(walker->_groundMaterialUnderLegs, c.expected) << c.owner << " " << c.material;
    }
}

TEST_F(HumanoidWalking, OtherActorsCountAsGroundOnlyWhileAlive) {
    auto below = humanoid(ActorTemplateFirst, 2, engine::Vec2(0, 0));
    // Just above the other's torso top.
    const b2Vec2 top = below->_torsoBody->GetPosition();
    // Subtracting the negative offset lifts the upper actor. With a torso centre at 32 px, a body
    // height of 40 and an offset of -50 it is placed at 32 + 40 + 50 + 4 = 126, its soles at 76, 4
    // px above 72.
    auto above = humanoid(ActorTemplateFirst, 2, engine::Vec2(0, top.y * 32 + below->_bodyHeight - below->_feetBottomOffset + 4));
    EXPECT_TRUE(above->isGroundUnderLegs());
    // Nothing moves between the two checks, so the flag alone changes the answer.
    below->_isDead = true;
    EXPECT_FALSE(above->isGroundUnderLegs());
}

TEST_F(HumanoidWalking, RayEndsAndMaskedFixturesAreNoGround) {
    auto actor = humanoid(ActorTemplateFirst, 2, engine::Vec2(0, 400));
    const b2Vec2 p = actor->_body->GetPosition();
    // The rays reach 8 px below the soles: an offset of -40 gives (40 + 8) / 32 = 1.5 m.
    const float length = -(actor->_feetBottomOffset - 8) / 32;
    // A thin slab whose top lies at 99.5 % of the rays' length.
    b2Body* slab = body(level, b2Vec2(0, p.y - 0.995f * length - 0.05f), b2_staticBody);
    b2Fixture* f = box(slab, 5, 0.05f, CollisionFilters::levelGround);
    // On a ray of 1.5 m the slab's top is met after 1.4925 m. A hit that close to the end does not
    // count as standing.
    EXPECT_FALSE(actor->isGroundUnderLegs());
    slab->SetTransform(b2Vec2(0, p.y - 0.5f * length - 0.05f), 0);
    EXPECT_TRUE(actor->isGroundUnderLegs());
    b2Filter none = f->GetFilterData();
    // The slab stays where it was just accepted. With an empty mask it collides with nothing and
    // could not carry the actor, so it must not count.
    none.maskBits = 0;
    f->SetFilterData(none);
    EXPECT_FALSE(actor->isGroundUnderLegs());
}

TEST_F(HumanoidWalking, TheShipsCageFloorIsGroundABalloonIsNot) {
    struct Case {
        std::shared_ptr<engine::Node> owner;
        BodyKind kind;
        bool ground;
    };
    const Case cases[] = {{gn_vantic_allocator<CageShip>::alloc(), BodyKind::CageShip, true},
                          {gn_vantic_allocator<Balloon>::alloc(), BodyKind::Balloon, false}};
    float x = 0;
    for (const Case& c : cases) {
        auto actor = humanoid(ActorTemplateFirst, 2, engine::Vec2(x, 400));
        // Its top half-way down the rays under the legs.
        const b2Vec2 p = actor->_body->GetPosition();
        const float length = -(actor->_feetBottomOffset - 8) / 32;
        b2Body* floor = body(p - b2Vec2(0, 0.5f * length + 0.1f), b2_kinematicBody);
        // The user data holds the table entry's bits, which lead from a hit body to its kind and
        // owner. Both floors have the same shape and filter, so the entry decides the answer.
        floor->GetUserData().pointer = bodies.add(c.kind, c.owner).bits();
        box(floor, 2, 0.1f, CollisionFilters::levelGround);
        EXPECT_EQ(actor->isGroundUnderLegs(), c.ground) << static_cast<int>(c.kind);
        // 400 px are 12.5 m, well clear of a floor that reaches 2 m to either side.
        x += 400;
    }
}

TEST_F(HumanoidWalking, ZombiesWaitFourFramesThePlayerWalksAtOnce) {
    auto zombie = standing();
    auto player = standing(1, ActorTemplateAlienPlayer, 200);
    for (int frame = 1; frame <= 5; ++frame) {
        zombie->updateMovementSpeed(3);
        player->updateMovementSpeed(3);
        EXPECT_EQ(player->_movementSpeed, 3) << frame;
        // Calls 1 to 4 leave the zombie at 0 and the fifth gives it the full 3.
        EXPECT_EQ(zombie->_movementSpeed, frame > 4 ? 3 : 0) << frame;
    }
    // Turning round begins with a stop: the first call the other way gives 0, not -3.
    zombie->updateMovementSpeed(-3);
    EXPECT_EQ(zombie->_movementSpeed, 0);
}

TEST_F(HumanoidWalking, SpeedIsCappedByKind) {
    struct Case {
        ActorTemplates actorTemplate;
        bool boss;
        float cap;
    } cases[] = {{ActorTemplateFirst, false, 10}, {ActorTemplateFirstBoss, true, 15}, {ActorTemplateLast, true, 10}};
    for (const Case& c : cases) {
        // An actor of team 1 takes its speed on the first call, so one call is enough to show the
        // cap. The last case is a boss as well and still stops at 10, so the boss flag alone does
        // not raise the cap to 15.
        auto actor = standing(1, c.actorTemplate);
        actor->_isBoss = c.boss;
        actor->updateMovementSpeed(20);
        EXPECT_EQ(actor->_movementSpeed, c.cap) << c.actorTemplate;
        actor->updateMovementSpeed(-20);
        EXPECT_EQ(actor->_movementSpeed, -c.cap) << c.actorTemplate;
        // Each actor is placed at the same x, so the previous one has to go first.
        actor->removeActorInstantly();
    }
}

TEST_F(HumanoidWalking, WalkingBackwardsRunsTheCycleBackwards) {
    auto actor = standing(1, ActorTemplateAlienPlayer);
    // The standing pose resets the cycle, so the walks in both directions start from the same
    // phase.
    actor->updateMovementSpeed(0);
    ASSERT_TRUE(actor->_standingPose);
    actor->updateMovementSpeed(5);
    const float forwards = actor->_backFootPoint->phase;
    EXPECT_GT(forwards, 0);
    EXPECT_LT(forwards, 0.5f);
    actor->updateMovementSpeed(0);
    actor->updateMovementSpeed(-5);
    EXPECT_GT(actor->_backFootPoint->phase, 0.5f) << "the phase wrapped below 0";
    // The feet are half a cycle apart. If one step is worth 0.03, walking back takes the back foot
    // from 0 to 0.97 and the front foot from 0.5 to 0.47.
    EXPECT_NEAR(actor->_frontFootPoint->phase, 0.5f - forwards, 1e-4f);
}

TEST_F(HumanoidWalking, EachFootfallMakesOneSplash) {
    auto counting = CountingFront::install(&world);
    ASSERT_TRUE(counting);
    auto actor = standing(1, ActorTemplateAlienPlayer);
    actor->updateMovementSpeed(0);
    // The alien walks speed 2 at 2/190 of a cycle a frame, so each foot stays about ten frames in its step window.
    // The walk starts with the front foot down (phase 0.5); the back foot reaches 0.45 at frame 43, the front again
    // at frame 91.
    std::vector<int> splashFrames;
    for (int frame = 1; frame <= 100; ++frame) {
        const std::size_t before = counting->splashes.size();
        actor->updateMovementSpeed(2);
        if (counting->splashes.size() > before) splashFrames.push_back(frame);
    }
    ASSERT_EQ(splashFrames.size(), 3u);
    EXPECT_EQ(splashFrames[0], 1);
    // 42 frames give 42 * 2 / 190 = 0.442 and 43 give 0.453, the first value past 0.45. The front
    // foot starts at 0.5 and has 0.95 of a cycle to go, which 91 frames cover with 0.958.
    EXPECT_EQ(splashFrames[1], 43);
    EXPECT_EQ(splashFrames[2], 91);
    // In pixels, 3 px above the soles.
    const float feet = actor->_body->GetPosition().y * 32 + actor->_feetBottomOffset + 3;
    EXPECT_NEAR(counting->splashes[0].first.y, feet, 1e-3f);
    EXPECT_EQ(counting->splashes[0].second, LevelMaterialGround);
}

TEST_F(HumanoidWalking, LegFrictionFollowsWalkingAndReachesTouchingContacts) {
    auto actor = standing();
    // Lets the feet settle, so that there are touching contacts to look at.
    frames(10);
    actor->updateLegFrictionWithRatio(1);
    EXPECT_EQ(actor->_footFixture->GetFriction(), 0);
    int touching = 0;
    // Box2D stores the mixed friction in each contact when it is made, so a new value on the
    // fixture would not reach the ground already underfoot. The touching contacts have to be
    // changed as well.
    for (b2ContactEdge* e = actor->_body->GetContactList(); e; e = e->next) {
        if (!e->contact->IsTouching()) continue;
        ++touching;
        EXPECT_EQ(e->contact->GetFriction(), 0);
    }
    EXPECT_GT(touching, 0);
    // A value set by hand, so that ratio 0 can be seen to bring back the actor's own leg friction,
    // while ratio 1 takes it away.
    actor->_legFriction = 0.6f;
    actor->updateLegFrictionWithRatio(0);
    EXPECT_FLOAT_EQ(actor->_footFixture->GetFriction(), 0.6f);
}

TEST_F(HumanoidWalking, TwoJumpsInARowBothHappen) {
    auto actor = standing(1, ActorTemplateAlienPlayer);
    for (int jump = 1; jump <= 2; ++jump) {
        // 30 steps of 1/60 s make 0.5 s on the ground, enough to bring _jumpTimer past 0.25.
        groundedFrames(*actor, 30);
        ASSERT_GT(actor->_jumpTimer, 0.25f) << jump;
        ASSERT_FALSE(actor->_jumpStarted) << jump;
        actor->_jumpPending = true;
        actor->showJumpingAnimation();
        groundedFrames(*actor, 3);
        // Gravity has been at work during the three frames, so the body may be up to 3 m/s slower
        // than at take-off.
        EXPECT_GT(actor->_body->GetLinearVelocity().y, actor->_currentJumpSpeed - 3) << jump;
        EXPECT_GT(actor->_body->GetPosition().y * 32, -actor->_feetBottomOffset + 10) << jump;
        // 120 steps make 2 s, enough for the flight and the landing. Any flag left over here would
        // trip the assertions that open the second round.
        groundedFrames(*actor, 120);
        EXPECT_FALSE(actor->_jumpPending) << jump << ": it landed";
        EXPECT_FALSE(actor->_jumpStarted) << jump;
        EXPECT_EQ(actor->_jumpAirTime, 0) << jump;
    }
}

TEST_F(HumanoidWalking, TheLiftoffTimerRunsOutOffTheGround) {
    auto actor = humanoid(ActorTemplateFirst, 2, engine::Vec2(0, 2000));
    // No ground is laid in this test, so nothing restarts the timer after this call.
    actor->resetGroundLiftoffTimer();
    groundedFrames(*actor, 5);
    EXPECT_TRUE(actor->_groundLiftoffTimerRunning);
    // Five frames without ground leave the timer running and the sixth ends it, so a gap of a few
    // frames does not yet count as leaving the ground.
    groundedFrames(*actor, 1);
    EXPECT_FALSE(actor->_groundLiftoffTimerRunning);
    // This makes 48 frames, or 0.8 s, since the reset.
    groundedFrames(*actor, 42);
    EXPECT_GT(actor->_jumpAirTime, 0.7f);
    EXPECT_TRUE(actor->_midAirPoseShown);
}

TEST_F(HumanoidWalking, ElectrocutionJoltsAndLeavesTheGreyLook) {
    auto actor = humanoid(ActorTemplateFirst, 2, engine::Vec2(0, 400));
    actor->_isElectrocuted = true;
    actor->_wasElectrocuted = true;
    actor->humanoidTick(0);
    EXPECT_EQ(actor->_body->GetLinearVelocity(), b2Vec2(0, 8.5f));
    EXPECT_EQ(actor->_electricTintPhase, 1);
    // A tick of 0 lets no time pass, so the tint's timer cannot run down and the phase has to
    // stay.
    actor->humanoidTick(0);
    EXPECT_EQ(actor->_electricTintPhase, 1) << "the tint waits for its timer";
    // The current shock ends while _wasElectrocuted stays set. The next tick then applies the
    // lasting look and takes the lightning away.
    actor->_isElectrocuted = false;
    actor->humanoidTick(0);
    EXPECT_TRUE(actor->_electrocutedLookApplied);
    EXPECT_EQ(actor->_effectsContainer->children().size(), 0u);
}

// Each shaken limb takes its two draws in turn: the first pushes it sideways, the second up or down.
TEST_F(HumanoidWalking, TheJoltDrawsEachLimbsPushInTurn) {
    auto actor = humanoid(ActorTemplateFirst, 2, engine::Vec2(0, 400));
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.gravityScale = 0;
    def.position.Set(50, 50);
    // One loose body plays the foot: far from the actor, without gravity and with an empty mask,
    // so the jolt alone can move it.
    b2Body* foot = world.CreateBody(&def);
    b2CircleShape shape;
    shape.m_radius = 0.2f;
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = 1;
    fixture.filter.maskBits = 0;
    foot->CreateFixture(&fixture);
    actor->_ragdollLimbBody1 = foot;
    actor->_isElectrocuted = true;
    actor->_lightningRedrawTimer = actor->_electricTintTimer = 1; // only the jolt draws this frame
    std::srand(11);
    // Division by 2 to the power of 31 brings a draw into the range 0 to 1 where RAND_MAX is one
    // less than that. Seeding again below makes the tick meet the same two draws.
    const float u = static_cast<float>(std::rand()) / 2147483648.0f;
    const float v = static_cast<float>(std::rand()) / 2147483648.0f;
    std::srand(11);
    actor->humanoidTick(0);
    // The jolt is a force, which Box2D turns into velocity at the next step.
    world.Step(1.0f / 60, 8, 3);
    // The change of speed is force times time over mass. A draw of 0.75 gives 2 * 0.75 - 1 = 0.5,
    // so a force of 75, while a draw below 0.5 pushes the other way.
    const float step = 1.0f / 60 / foot->GetMass();
    EXPECT_NEAR(foot->GetLinearVelocity().x, (2 * u - 1) * 150 * step, 1e-3f);
    EXPECT_NEAR(foot->GetLinearVelocity().y, (2 * v - 1) * 150 * step, 1e-3f);
}

// The electrocution tint and the freeze shader colour the limbs, never the lightning bolts drawn over them.
TEST_F(HumanoidWalking, TintsAndTheFreezeShaderPassTheLightningBy) {
    auto actor = humanoid(ActorTemplateFirst, 2, engine::Vec2(0, 400));
    engine::Sprite* limb = engine::Sprite::createWithFrameName("torso.png");
    ASSERT_TRUE(limb);
    actor->_upperBodyContainer->addChild(limb);
    actor->_isElectrocuted = true;
    actor->humanoidTick(0);
    const auto bolts = actor->_effectsContainer->children();
    // Without bolts the loops below would pass with nothing to compare.
    ASSERT_FALSE(bolts.empty());
    EXPECT_EQ(limb->displayedColour(), engine::Color3B(150, 255, 255));
    for (const engine::Node* bolt : bolts) EXPECT_EQ(bolt->displayedColour(), engine::Color3B::WHITE);

    // Starting at the actor, the walk has to go down through the upper body container to reach the
    // limb, yet leave out the effects container and all its children.
    actor->setGraphicsToFrozenForChildren(actor.get());
    EXPECT_NE(limb->shaderState(), nullptr);
    EXPECT_EQ(actor->_effectsContainer->shaderState(), nullptr);
    // The cast relies on the container holding nothing but sprites.
    for (const engine::Node* bolt : bolts) EXPECT_EQ(static_cast<const engine::Sprite*>(bolt)->shaderState(), nullptr);
}

} // namespace
