// The actor's own rules on small real worlds: standing, water, speed limits, jumps, placing, facing and what a
// ray tells of a fixture.

#include "ActorFixture.h"

#include "app/GNUtils.h"
#include "engine/nodes/ShaderState.h"
#include "levels/LevelObject.h"

#include <cmath>

namespace {

// Shared by the tests below. Team 2 stands for the zombies and team 1 for the player's side.
class ActorCore : public ActorTest {
protected:
    // A zombie standing on the ground at y = 0 (its position is the hip, above the feet).
    std::shared_ptr<Humanoid> standingZombie(float x = 100) {
        // One metre is 32 px here, so the hip starts one metre above the ground.
        return humanoid(ActorTemplates(12), 2, engine::Vec2(x, 32));
    }
};

} // namespace

TEST_F(ActorCore, AHumanoidStandsOnTheGround) {
    ground();
    auto z = standingZombie();
    frames(120);
    // The lowest point in pixels: the body's centre plus the foot offset, less the half width and
    // one more pixel. The 1.5 px tolerance leaves room for the gap physics keeps between resting
    // bodies.
    const float feet = z->_body->GetPosition().y * kPixelsPerMeter + z->_footCenterY - z->_bodyHalfWidth - 1;
    EXPECT_NEAR(feet, 0, 1.5f);
    EXPECT_NEAR(z->_body->GetLinearVelocity().Length(), 0, 0.01f);
    // The torso rides on the joint at the lower body's height, upright.
    EXPECT_NEAR(z->_torsoBody->GetPosition().y, z->_body->GetPosition().y, 0.02f);
    EXPECT_FLOAT_EQ(z->_torsoBody->GetAngle(), 0);
}

TEST_F(ActorCore, WaterChangesGravityDampingAndTint) {
    // The level must be set before the actors are made: _levelHasWater and _waterLevel are checked
    // below before any frame has run.
    GameState::sharedState()->currentLevelNumber = kWaterLevel;
    auto z = humanoid(ActorTemplates(12), 2, engine::Vec2(0, kWaterLine - 100));
    auto player = humanoid(ActorTemplateAlienPlayer, 1, engine::Vec2(100, kWaterLine - 100));
    auto swimmer = humanoid(ActorTemplates(12), 2, engine::Vec2(200, kWaterLine - 100));
    // The swimmer differs from the first zombie by this flag alone, which is what keeps its
    // damping at 0 instead of 2.
    swimmer->_isSwimmer = true;
    ASSERT_TRUE(z->_levelHasWater);
    EXPECT_FLOAT_EQ(z->_waterLevel, kWaterLine);

    frames(1);
    EXPECT_TRUE(z->_isUnderWater);
    // The first check is no crossing.
    EXPECT_FALSE(z->_crossedWaterLine);
    EXPECT_FLOAT_EQ(z->_body->GetLinearDamping(), 2);
    EXPECT_FLOAT_EQ(z->_body->GetGravityScale(), 1);
    EXPECT_FLOAT_EQ(swimmer->_body->GetLinearDamping(), 0);
    // Under water the player gets half gravity and a weaker jump, 12 * 0.45 = 5.4 m/s, where the
    // zombie keeps its gravity and is damped.
    EXPECT_FLOAT_EQ(player->_body->GetGravityScale(), 0.5f);
    EXPECT_FLOAT_EQ(player->_currentJumpSpeed, 12 * 0.45f);
    // 70 px and more below the surface: the full tint.
    EXPECT_EQ(z->colour(), engine::Color3B(205, 220, 255));
    EXPECT_TRUE(z->_upperBodyContainer->colourCascades());
    // A piece hung on the body later, with a child of its own, takes the unchanged tint at the next step.
    auto piece = GNUtils::createSprite("empty.png");
    auto pieceChild = GNUtils::createSprite("empty.png");
    piece->addChild(pieceChild.get());
    // The tint itself does not change in the next frame, so this shows that the colour is handed
    // to the children again even when it is the same.
    z->_upperBodyContainer->addChild(piece.get());
    EXPECT_EQ(pieceChild->displayedColour(), engine::Color3B::WHITE);
    frames(1);
    EXPECT_EQ(pieceChild->displayedColour(), engine::Color3B(205, 220, 255));

    // Ten pixels above the line are enough to undo all water effects in one frame, and this time
    // the change counts as a crossing.
    z->setPosition(0, kWaterLine + 10);
    player->setPosition(100, kWaterLine + 10);
    frames(1);
    EXPECT_FALSE(z->_isUnderWater);
    EXPECT_TRUE(z->_crossedWaterLine);
    EXPECT_FLOAT_EQ(z->_body->GetLinearDamping(), 0);
    EXPECT_FLOAT_EQ(player->_body->GetGravityScale(), 1);
    EXPECT_FLOAT_EQ(player->_currentJumpSpeed, 12);
    EXPECT_EQ(z->colour(), engine::Color3B::WHITE);

    // Half the tint depth: halfway to the full tint; a fall is cut to 6.5 m/s.
    z->setPosition(0, kWaterLine - 35);
    z->setSpeed(b2Vec2(0, -9));
    frames(1);
    // At 35 of 70 px each channel is halfway: red (255 + 205) / 2 = 230, green 237.5 cut down to
    // 237.
    EXPECT_EQ(z->colour(), engine::Color3B(230, 237, 255));
    // The fall of 9 m/s is cut to 6.5; the extra 25 / 60, about 0.42, allows for one step of
    // gravity after the cut.
    EXPECT_GE(z->_body->GetLinearVelocity().y, -6.5f - 25.0f / 60);
}

TEST_F(ActorCore, WithoutWaterNothingChanges) {
    // The zombie is far below zero, but no water level is set, so depth alone must not trigger
    // water effects.
    auto z = humanoid(ActorTemplates(12), 2, engine::Vec2(0, -500));
    frames(2);
    EXPECT_FALSE(z->_levelHasWater);
    EXPECT_FALSE(z->_isUnderWater);
    EXPECT_FLOAT_EQ(z->_body->GetLinearDamping(), 0);
    EXPECT_EQ(z->colour(), engine::Color3B::WHITE);
}

TEST_F(ActorCore, ALiftedActorKeepsItsGravityInWater) {
    GameState::sharedState()->currentLevelNumber = kWaterLevel;
    auto z = humanoid(ActorTemplates(12), 2, engine::Vec2(0, kWaterLine + 50));
    // An own gravity scale must survive both above and below the surface, while damping still
    // follows the water.
    z->_gravityScale = 0.3f;
    frames(1);
    EXPECT_FLOAT_EQ(z->_body->GetGravityScale(), 0.3f);
    z->_liftedToCage = true;
    z->setPosition(0, kWaterLine - 50);
    frames(1);
    EXPECT_FLOAT_EQ(z->_body->GetGravityScale(), 0.3f);
    EXPECT_FLOAT_EQ(z->_body->GetLinearDamping(), 2);
}

TEST_F(ActorCore, SpeedLimitsFollowWaterAndFactors) {
    struct Case {
        int team;
        bool swimmer;
        bool underWater;
        float multiplier;
        float limit;
    };
    // The base limit is 10 and the multiplier scales it on land, 0.5 giving 5. Under water a
    // walker gets 8.3, the player 9, and the swimmer 8.75 even with a multiplier of 0.5.
    const Case cases[] = {
        {2, false, false, 1.0f, 10},          {2, false, false, 0.5f, 5},
        {2, false, true, 1.0f, 8.3f},         {2, true, true, 0.5f, 10 * 0.875f},
        {1, false, true, 1.0f, 10 * 0.9f},    {1, false, false, 1.0f, 10},
    };
    GameState::sharedState()->currentLevelNumber = kWaterLevel;
    for (const auto& c : cases) {
        // The actor is placed well above the line and no frame runs, so the flag set by hand is
        // not worked out anew before setSpeed reads it.
        auto a = humanoid(ActorTemplates(12), c.team, engine::Vec2(0, kWaterLine + 500));
        a->_isSwimmer = c.swimmer;
        a->_isUnderWater = c.underWater;
        a->_speedMultiplier = c.multiplier;
        // The speed of 40 is beyond every limit in the table and points left, so the cut must keep
        // the sign. The vertical 3 must pass unchanged.
        a->setSpeed(b2Vec2(-40, 3));
        EXPECT_NEAR(a->_body->GetLinearVelocity().x, -c.limit, 1e-4f) << c.team << c.swimmer << c.underWater;
        EXPECT_NEAR(a->_torsoBody->GetLinearVelocity().x, -c.limit, 1e-4f);
        EXPECT_FLOAT_EQ(a->_body->GetLinearVelocity().y, 3);
    }
}

TEST_F(ActorCore, SpeedsActOnEveryBodyAndLeaveStaticOnesAlone) {
    auto z = standingZombie();
    z->setSpeed(b2Vec2(2, 1));
    z->addSpeed(b2Vec2(1, 0));
    // Read from the torso, not the lower body, to show that both calls reach the other bodies: (2,
    // 1) + (1, 0) = (3, 1).
    EXPECT_EQ(z->_torsoBody->GetLinearVelocity(), b2Vec2(3, 1));
    // Box2D clears a body's velocity when it becomes static and ignores later speeds, so the torso
    // stays at zero below.
    z->_torsoBody->SetType(b2_staticBody);
    z->resetSpeed();
    EXPECT_EQ(z->_body->GetLinearVelocity(), b2Vec2(0, 0));
    z->setSpeed(b2Vec2(1, 1));
    EXPECT_EQ(z->_torsoBody->GetLinearVelocity(), b2Vec2(0, 0));

    // Gravity and damping stop at the first body that already has the value.
    auto other = standingZombie();
    // Only the lower body gets the value by hand. The update finds it there and stops, so the
    // torso keeps 1; the new value 2 then reaches both.
    other->_body->SetGravityScale(0.5f);
    other->updateGravityScale(0.5f);
    EXPECT_FLOAT_EQ(other->_torsoBody->GetGravityScale(), 1);
    other->updateGravityScale(2);
    EXPECT_FLOAT_EQ(other->_torsoBody->GetGravityScale(), 2);
    other->_body->SetLinearDamping(3);
    other->updateLinearDamping(3);
    EXPECT_FLOAT_EQ(other->_torsoBody->GetLinearDamping(), 0);
}

TEST_F(ActorCore, JumpsNeedGroundUnlessForcedInTheAirOrSwimming) {
    ground();
    auto z = standingZombie();
    // The zombie must have landed first, since an unforced jump needs ground under the legs.
    frames(60);
    z->_jumpPending = true;
    z->applyJumpForce(false);
    EXPECT_TRUE(z->_jumpStarted);
    EXPECT_FLOAT_EQ(z->_body->GetLinearVelocity().y, 12);
    EXPECT_FLOAT_EQ(z->_torsoBody->GetLinearVelocity().y, 12);

    // A humanoid without ground under its legs (the ground sensing answers false) keeps its pending jump only when
    // forced.
    struct Airborne : Humanoid {
        // Overriding the sensing makes the result independent of what lies below the actor in the
        // world.
        bool isGroundUnderLegs() override { return false; }
    };
    auto air = humanoid<Airborne>(ActorTemplates(12), 2, engine::Vec2(0, 500));
    air->_jumpPending = true;
    air->applyJumpForce(false);
    // The refused jump also clears the pending flag, so it is not carried out later on landing.
    // The forced call afterwards starts without it.
    EXPECT_FALSE(air->_jumpPending);
    EXPECT_FALSE(air->_jumpStarted);
    air->applyJumpForce(true);
    EXPECT_TRUE(air->_jumpStarted);

    // A swimmer rising on its own without ground keeps its speed.
    auto swimmer = humanoid<Airborne>(ActorTemplates(12), 2, engine::Vec2(300, 500));
    swimmer->_isSwimmer = true;
    swimmer->setSpeed(b2Vec2(0, 1));
    swimmer->applyJumpForce(false);
    EXPECT_TRUE(swimmer->_jumpStarted);
    // The jump counts as started, but the rising speed of 1 is kept. Sinking at 1 instead gets the
    // full 12.
    EXPECT_FLOAT_EQ(swimmer->_body->GetLinearVelocity().y, 1);
    swimmer->setSpeed(b2Vec2(0, -1));
    swimmer->applyJumpForce(false);
    EXPECT_FLOAT_EQ(swimmer->_body->GetLinearVelocity().y, 12);
}

TEST_F(ActorCore, BodyPartsFollowTeleportsAndInstantMoves) {
    auto z = standingZombie();
    z->bodyHeight(0.5f, 0);
    // Taken after the height change, so the teleport has to carry the torso's present offset
    // along.
    const b2Vec2 torsoOffset = z->_torsoBody->GetPosition() - z->_body->GetPosition();
    z->teleportToPosition(engine::Vec2(640, 320));
    EXPECT_EQ(z->position(), engine::Vec2(640, 320));
    // 640 and 320 px at 32 px per metre. No frame has run, so the teleport moves the bodies at
    // once.
    EXPECT_EQ(z->_body->GetPosition(), b2Vec2(20, 10));
    const b2Vec2 after = z->_torsoBody->GetPosition() - z->_body->GetPosition();
    EXPECT_NEAR(after.x, torsoOffset.x, 1e-5f);
    EXPECT_NEAR(after.y, torsoOffset.y, 1e-5f);

    // One 1/60 s step brings every body there (gravity off so only the move acts).
    world.SetGravity(b2Vec2(0, 0));
    // The target is 32 px, or one metre, further right. Unlike the teleport, this move takes
    // effect in the physics step, and gravity would add to it.
    z->moveInstantlyToPosition(engine::Vec2(672, 320));
    world.Step(1.0f / 60, 12, 6);
    EXPECT_NEAR(z->_body->GetPosition().x, 21, 1e-3f);
    EXPECT_NEAR(z->_torsoBody->GetPosition().x, 21, 1e-3f);
}

TEST_F(ActorCore, TurningFlipsThePictureAtItsMidpoint) {
    auto z = standingZombie();
    z->updateMovingDirectionToRight(false);
    EXPECT_TRUE(z->_isTurning);
    frames(4);
    // The ratio falls by 0.1 per frame from 1, so four frames leave 0.6 and a scale of 0.25 * -0.4
    // + 1 = 0.9.
    EXPECT_NEAR(z->_facingRatio, 0.6f, 1e-5f);
    EXPECT_NEAR(z->scaleX(), 0.25f * (0.6f - 1) + 1, 1e-5f);
    frames(2);
    // At a ratio of 0.4 the midpoint is passed and the picture is mirrored: 0.1 - 1 = -0.9.
    EXPECT_NEAR(z->scaleX(), 0.25f * 0.4f - 1, 1e-5f);
    frames(6);
    EXPECT_FALSE(z->_isTurning);
    EXPECT_FLOAT_EQ(z->_facingRatio, 0);
    // A frozen or harpooned actor does not turn.
    z->_isFrozen = true;
    z->updateMovingDirectionToRight(true);
    frames(3);
    EXPECT_FLOAT_EQ(z->_facingRatio, 0);
    // The instant change works on a frozen actor too, and leaves no rotation behind.
    z->updateMovingDirectionInstantlyToRight(true);
    EXPECT_FLOAT_EQ(z->scaleX(), 1);
    EXPECT_FLOAT_EQ(z->rotationOffset(), 0);
}

TEST_F(ActorCore, MovingStaysOffForItsFramesAndTheCentreOfGravityTurnsTheBody) {
    auto z = standingZombie();
    z->disableMovingForFrames(3);
    // Two frames of three have passed here, so the block must still hold; the third lifts it.
    frames(2);
    EXPECT_TRUE(z->_movingDisabled);
    frames(1);
    EXPECT_FALSE(z->_movingDisabled);

    z->_usesCenterGravity = 1;
    // The centre lies straight to the right, which is expected to give minus a quarter turn.
    z->_gravityCenter = z->position() + engine::Vec2(100, 0);
    frames(1);
    EXPECT_NEAR(z->_centerGravityRotation, -3.14159265f / 2, 1e-5f);
}

TEST_F(ActorCore, ObstacleTypesOfFixtures) {
    auto shooter = standingZombie(0);
    auto enemy = humanoid(ActorTemplateAlienPlayer, 1, engine::Vec2(200, 32));
    auto friendActor = standingZombie(400);
    auto frozen = humanoid(ActorTemplateAlienPlayer, 1, engine::Vec2(600, 32));
    frozen->_isFrozen = true;
    auto prop = gn_vantic_allocator<LevelObject>::alloc();
    auto passable = gn_vantic_allocator<LevelObject>::alloc();
    passable->_objectKind = 6;
    auto breakable = gn_vantic_allocator<LevelObject>::alloc();
    breakable->_breakable = true;

    // Makes a body whose user data carries the handle's bits, the way an owner is found from a
    // fixture. Box2D copies the shape, so the local circle may go, and the world owns the body.
    auto bodyWith = [&](BodyHandle handle, uint16_t category) {
        b2BodyDef def;
        def.userData.pointer = handle.bits();
        b2Body* body = world.CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = 0.5f;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.filter.categoryBits = category;
        return body->CreateFixture(&fixture);
    };
    struct Case {
        const char* what;
        b2Fixture* fixture;
        int type;
    };
    // The ground and bait rows have the same owner and differ only in category, so the category
    // alone turns 4 into 0. The frozen enemy shows that being an enemy is not enough for 1.
    const Case cases[] = {
        {"enemy", enemy->_body->GetFixtureList(), 1},
        {"own body", shooter->_torsoBody->GetFixtureList(), 0},
        {"same team", friendActor->_body->GetFixtureList(), 0},
        {"frozen enemy", frozen->_body->GetFixtureList(), 0},
        {"level object", bodyWith(bodies.add(prop), 0x0200), 4},
        {"passable level object", bodyWith(bodies.add(passable), 0x0200), 0},
        {"breakable level object", bodyWith(bodies.add(breakable), 0x0200), 3},
        {"ground", bodyWith(bodies.add(level), 0x0200), 4},
        {"bit 11", bodyWith(BodyHandle(), 0x0800), 0},
        {"bait", bodyWith(bodies.add(level), 0x4000), 0},
        {"no user data", bodyWith(BodyHandle(), 0x0200), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(shooter->obstacleTypeFromFixture(c.fixture), c.type) << c.what;
    EXPECT_EQ(Actor::actorFromFixture(enemy->_torsoBody->GetFixtureList()), enemy);
    // Index 4 is the plain level object, which has an owner that is no actor. Rows added above it
    // would shift this index.
    EXPECT_EQ(Actor::actorFromFixture(cases[4].fixture), nullptr);
    EXPECT_TRUE(shooter->isActorEnemy(enemy));
    EXPECT_FALSE(shooter->isActorEnemy(friendActor));
}

TEST_F(ActorCore, ABodyPartForgetsItsOwnerOnceTheActorIsGone) {
    auto z = standingZombie();
    // Holding the part keeps it alive beyond its actor, so its owner can still be asked for at the
    // end.
    auto part = z->_bodyParts.back();
    EXPECT_EQ(part->getOwner(), z);
    EXPECT_EQ(part->getAffectingContainer(), z->_upperBodyContainer);
    EXPECT_EQ(part->_rootBody, z->_body);
    EXPECT_TRUE(ActorBodyPart::actorIsPlayer(humanoid(ActorTemplateAlienPlayer, 1, engine::Vec2(0, 0))));
    EXPECT_FALSE(ActorBodyPart::actorIsPlayer(z));
    // The parent holds the actor as well, so both references must go before it is destroyed.
    z->removeFromParent();
    z.reset();
    EXPECT_EQ(part->getOwner(), nullptr);
}

TEST_F(ActorCore, ARectangleTouchesTheStripAtTheBodysHeight) {
    auto z = standingZombie(100);
    // Around x = 100 the rectangle reaches from 90 to 110.
    z->_bodyRect = engine::Rect(-10, 0, 20, 40);
    const float y = z->_body->GetPosition().y * kPixelsPerMeter;
    EXPECT_TRUE(z->rectangleTouches(engine::Rect(95, y - 5, 10, 10), 0));
    // Starting 5 px above the body's height it misses, although the 40 px tall rectangle would
    // cover it. The margin of 10 in the next check closes that gap.
    EXPECT_FALSE(z->rectangleTouches(engine::Rect(95, y + 5, 10, 10), 0));
    EXPECT_TRUE(z->rectangleTouches(engine::Rect(95, y + 5, 10, 10), 10));
    EXPECT_FALSE(z->rectangleTouches(engine::Rect(150, y - 5, 10, 10), 0));
}

TEST_F(ActorCore, TintsCascadeToEveryChild) {
    auto z = standingZombie();
    auto limb = GNUtils::createSprite("limb.png");
    z->_upperBodyContainer->addChild(limb.get());
    z->tintToColor(engine::Color3B(255, 0, 0));
    // The tint fades in over several frames: green is between 255 and 0 after three and at 0 after
    // eight. The instant call below needs no frame.
    frames(3);
    EXPECT_LT(limb->displayedColour().g, 255);
    EXPECT_GT(limb->displayedColour().g, 0);
    frames(5);
    EXPECT_EQ(limb->displayedColour(), engine::Color3B(255, 0, 0));
    z->tintInstantlyToColor(engine::Color3B::WHITE);
    EXPECT_EQ(limb->displayedColour(), engine::Color3B::WHITE);

    z->setTintColor(engine::Vec4(0.5f, 0, 0, 1));
    EXPECT_EQ(z->_tintShaderState->uniform("tintColor"), engine::Vec4(0.5f, 0, 0, 1));
    z->setFreezeShaderForChildren(z.get());
    // The limb hangs two levels below the actor and must share the same state object, so a later
    // tint change reaches it too.
    EXPECT_EQ(limb->shaderState(), z->_tintShaderState);
}

TEST_F(ActorCore, AnEndedGameStopsTheActorsUpdatesAndPausesIt) {
    auto z = standingZombie();
    // Two frames would normally lift this block. That it still holds after five proves the actor's
    // updates have stopped.
    z->disableMovingForFrames(2);
    z->gameEnded();
    frames(5);
    EXPECT_TRUE(z->_movingDisabled);
    EXPECT_FALSE(z->hasFrameUpdate());
    // The coordinate conversions must go on working after the end; for this upright, unscaled
    // actor, game space is its position plus the local point.
    EXPECT_EQ(z->convertToGameSpace(z->toWorld(engine::Vec2(5, 6))), z->position() + engine::Vec2(5, 6));
    EXPECT_EQ(z->worldPointToActorCoordinates(z->actorPointToWorldCoordinates(engine::Vec2(3, 4))),
              engine::Vec2(3, 4));
}
