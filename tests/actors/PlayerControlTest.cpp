// The player driven through the touch controls on a small world: walking and touch steering, jumps, the jetpack,
// throws, and the swinging parts.

#include "PlayerFixture.h"

#include "app/DebugVariables.h"
#include "app/FPSManager.h"
#include "app/GNUtils.h"
#include "engine/nodes/Frame.h"
#include "engine/base/Value.h"
#include "platform/SoundSource.h"
#include "ui/TouchPointInfo.h"

#include <cmath>
#include <vector>

namespace {

using engine::Vec2;

using PlayerControl = PlayerTest;

TEST_F(PlayerControl, TheRightButtonWalksThePlayerRightWithinItsSpeedLimit) {
    auto p = standingPlayer();
    huntFrames(*p, 20);
    const float start = bodyX(*p);
    EXPECT_FLOAT_EQ(p->_currentSpeedLimit, 0); // at rest with no input
    hold(controls->_leftButtonRect, 1);
    huntFrames(*p, 3); // the polls see a touch the frame after the controls' update took it
    EXPECT_FALSE(p->_facingRight);
    letGo(controls->_leftButtonRect, 1);
    hold(controls->_rightButtonRect, 2);
    huntFrames(*p, 60);
    EXPECT_TRUE(p->_facingRight);
    EXPECT_TRUE(p->_isMoving);
    EXPECT_GT(bodyX(*p), start + 40);
    EXPECT_FLOAT_EQ(p->_currentSpeedLimit, 8);
    // Letting go keeps the facing and the player comes to rest.
    letGo(controls->_rightButtonRect, 2);
    huntFrames(*p, 60);
    EXPECT_TRUE(p->_facingRight);
    EXPECT_FALSE(p->_isMoving);
    EXPECT_FLOAT_EQ(p->_currentSpeedLimit, 0);
}

TEST_F(PlayerControl, AHeldTouchSteersAndTheWalkCoastsAfterALongOne) {
    controls->_experimentalControls = true;
    auto p = standingPlayer();
    huntFrames(*p, 10);
    Vec2 held;
    auto holdAt = [&](float dx, float dy) {
        held = gameLayer->toWorld(Box2dHelper::toPixels(p->_body->GetPosition()) + Vec2(dx, dy));
        harness.touchMove(4, held);
    };
    harness.touchDown(4, gameLayer->toWorld(Box2dHelper::toPixels(p->_body->GetPosition()) + Vec2(40, 0)));
    // Near the player: no steering.
    for (int i = 0; i < 5; ++i) {
        holdAt(40, 0);
        huntFrames(*p, 1);
    }
    EXPECT_EQ(controls->moveRatio(), 0);
    EXPECT_FALSE(controls->_experimentalJumpHeld);
    for (int i = 0; i < 90; ++i) {
        holdAt(60, 0);
        huntFrames(*p, 1);
    }
    EXPECT_GT(p->_touchMoveFrames, 80);
    EXPECT_FLOAT_EQ(controls->moveRatio(), 1);
    harness.touchUp(4, held);
    huntFrames(*p, 19);
    EXPECT_GT(controls->moveRatio(), 0) << "coasting";
    huntFrames(*p, 3);
    EXPECT_EQ(controls->moveRatio(), 0);
    // A touch well above the player is the wish to jump.
    harness.touchDown(4, held);
    holdAt(0, 80);
    huntFrames(*p, 1);
    EXPECT_TRUE(controls->_experimentalJumpHeld);
}

// Steering left counts by the frame ratio, a hair above 1 at 60 fps: the walk still coasts only once the touch has
// been held for more than 80 whole steps.
TEST_F(PlayerControl, ALeftTouchCoastsOnlyAfterMoreThanEightySteps) {
    controls->_experimentalControls = true;
    auto p = standingPlayer();
    huntFrames(*p, 10);
    ASSERT_GT(FPSManager::sharedManager()->FPSRatio(), 1.0f);
    const Vec2 at = gameLayer->toWorld(Box2dHelper::toPixels(p->_body->GetPosition()) + Vec2(-60, 0));
    harness.touchDown(4, at);
    int steered = 0;
    for (int i = 0; i < 120 && p->_touchCoastFrames == 0; ++i) {
        harness.touchMove(4, gameLayer->toWorld(Box2dHelper::toPixels(p->_body->GetPosition()) + Vec2(-60, 0)));
        huntFrames(*p, 1);
        if (p->_touchMoveFrames > 0) ++steered;
    }
    EXPECT_EQ(steered, 81);
    EXPECT_FLOAT_EQ(p->_touchCoastFrames, 20);
}

TEST_F(PlayerControl, TwoJumpsInARowBothHappen) {
    auto p = standingPlayer();
    for (int jump = 1; jump <= 2; ++jump) {
        huntFrames(*p, 30);
        const float floor = bodyY(*p);
        hold(controls->_jumpButtonRect, 3);
        huntFrames(*p, 4);
        letGo(controls->_jumpButtonRect, 3);
        EXPECT_TRUE(p->_jumpPending) << jump;
        huntFrames(*p, 6);
        EXPECT_GT(bodyY(*p), floor + 10) << jump;
        huntFrames(*p, 120);
        EXPECT_FALSE(p->_jumpPending) << jump << ": landed";
        EXPECT_NEAR(bodyY(*p), floor, 2) << jump;
    }
    // No jump while stunned.
    p->stunActor(StunReasonExplosion);
    hold(controls->_jumpButtonRect, 3);
    huntFrames(*p, 3);
    EXPECT_FALSE(p->_jumpPending);
}

TEST_F(PlayerControl, TheJetpackIgnitesOnTheSixthHeldStepBurnsItsFuelAndRefillsOnTheGround) {
    auto p = standingPlayer();
    p->addJetPack();
    huntFrames(*p, 20);
    EXPECT_TRUE(p->_jetpackReady);
    // Held: the player jumps, and the rocket starts on the sixth step held in the air.
    hold(controls->_jumpButtonRect, 3);
    int airborne = -1, ignition = -1;
    for (int i = 0; i < 40 && ignition < 0; ++i) {
        huntFrames(*p, 1);
        if (airborne < 0 && !p->_groundLiftoffTimerRunning) airborne = i;
        if (p->_rocketOn) ignition = i;
    }
    ASSERT_GE(airborne, 0);
    // The sixth, also with the filtered frame ratio a hair above 1 at 60 fps.
    EXPECT_EQ(ignition - airborne, 6);
    EXPECT_EQ(soundsPlayed("item_jetpack_start.aifc"), 1);
    EXPECT_TRUE(p->_loopingSound);
    const float climbStart = bodyY(*p);
    huntFrames(*p, 30);
    EXPECT_GT(bodyY(*p), climbStart + 20);
    EXPECT_LE(p->_body->GetLinearVelocity().y, p->_jetpackClimbSpeed + 1e-4f);
    EXPECT_GT(p->_jetpackFlame->scaleX(), 0.5f);
    // The flame shows the fuel left once the step has used its share.
    EXPECT_FLOAT_EQ(p->_jetpackFlame->scaleX(),
                    p->_jetpackFlameStrength * ((1 - p->_jetpackFuelUsed / p->_jetpackFuelCapacity) * 0.5f + 0.5f));
    EXPECT_FLOAT_EQ(p->_maxSpeed, 1 + p->_jetpackPower);
    // The fuel runs out: the rocket dies out although the jump is held, and a new press in the air does nothing.
    huntFrames(*p, 40);
    EXPECT_FALSE(p->_jetpackReady);
    EXPECT_FALSE(p->_rocketOn);
    EXPECT_FALSE(p->_loopingSound);
    EXPECT_EQ(soundsPlayed("item_jetpack_stop.aifc"), 1);
    letGo(controls->_jumpButtonRect, 3);
    huntFrames(*p, 2);
    hold(controls->_jumpButtonRect, 3);
    huntFrames(*p, 10);
    EXPECT_FALSE(p->_rocketOn);
    // Back on the ground the tank is full again.
    letGo(controls->_jumpButtonRect, 3);
    huntFrames(*p, 200);
    EXPECT_TRUE(p->_jetpackReady);
    EXPECT_FLOAT_EQ(p->_jetpackFuelUsed, 0);
}

TEST_F(PlayerControl, TheCityJetpackBrakesTheFallAfterItStopsAndFadesNearTheTop) {
    auto p = player(ActorTemplateAlienPlayer, Vec2(0, 400));
    p->_usesCityJetpack = true;
    p->_rocketOn = true;
    p->_cityJetpackTimer = 0;
    p->_body->SetLinearVelocity(b2Vec2(0, -4));
    p->stopRocket();
    EXPECT_EQ(soundsPlayed("item_jetpack_mk2-1_stop.aifc"), 1);
    p->updatePlayerBeforeSolve(1, false, false, nullptr);
    EXPECT_NEAR(p->_body->GetLinearVelocity().y, -4 + 4 * (1 - 1.0f / 30), 1e-3f);
    for (int i = 0; i < 40; ++i) p->updatePlayerBeforeSolve(1, false, false, nullptr);
    EXPECT_FLOAT_EQ(p->_cityJetpackTimer, 30);

    // Thrust fades to nothing over the band from 170 to 90 px below the top.
    p->_rocketOn = true;
    p->_jetpackFuelUsed = 0;
    for (float below : {200.0f, 130.0f, 80.0f}) {
        const float y = static_cast<float>(p->_levelTopBorder) - below;
        p->_body->SetTransform(Box2dHelper::toMeters(Vec2(0, y)), 0);
        p->_body->SetLinearVelocity(b2Vec2(0, 0));
        p->updatePlayerBeforeSolve(1, false, false, nullptr);
        const float k = std::clamp(1 - (170 - below) / 80, 0.0f, 1.0f);
        EXPECT_NEAR(p->_body->GetLinearVelocity().y, 0.02f * k + 0.8f * k, 1e-4f) << below;
    }
}

TEST_F(PlayerControl, BaitAndTrapRequestsAreSentInOneStepBaitFirst) {
    auto p = standingPlayer();
    std::vector<int> sent;
    auto listener = GNUtils::addCustomEventListenerCallWithEventCustom("EVENT_PLAYER_THROW_BAIT", [&](engine::CustomEvent* e) {
        sent.push_back(static_cast<const engine::Value*>(e->userData())->toInt());
    });
    controls->_baitItemId = EquipmentIdBait;
    controls->_trapItemId = EquipmentIdTeslaTrap;
    controls->_baitThrowRequested = controls->_trapPlaceRequested = true;
    huntFrames(*p, 1);
    EXPECT_EQ(sent, (std::vector<int>{EquipmentIdBait, EquipmentIdTeslaTrap}));
    EXPECT_FALSE(controls->_baitThrowRequested || controls->_trapPlaceRequested);
    huntFrames(*p, 1);
    EXPECT_EQ(sent.size(), 2u);
    // Without the controls the step asks nothing.
    controls.reset();
    huntFrames(*p, 1);
    EXPECT_EQ(sent.size(), 2u);
}

TEST_F(PlayerControl, ADeadPlayerDoesNothingButTakesThePendingTap) {
    controls->_experimentalControls = true;
    auto p = standingPlayer();
    p->actorDied();
    controls->_rightHeld = true;
    harness.touchDown(5, Vec2(500, 500));
    const b2Vec2 before = p->_body->GetLinearVelocity();
    p->updatePlayerBeforeSolve(1, false, false, nullptr);
    EXPECT_FALSE(controls->lastTouchPosition());
    EXPECT_EQ(p->_body->GetLinearVelocity(), before);
}

TEST_F(PlayerControl, TheAntennaeAndACostumeSwingWithMotionAndSettleAtRest) {
    auto p = player(ActorTemplateAlienPlayer, Vec2(0, 300), 12);
    p->updateGravityScale(0);
    p->_body->SetLinearVelocity(b2Vec2(6, 0));
    for (int i = 0; i < 10; ++i) p->updatePlayerBeforeSolve(1, false, false, nullptr);
    EXPECT_GT((p->_antennaBall1->position() - p->_antennaBall1Position).length(), 1);
    EXPECT_NE(p->_swingingAccessories[0]->rotation(), 0);
    p->setSpeed(b2Vec2(0, 0));
    for (int i = 0; i < 200; ++i) p->updatePlayerBeforeSolve(1, false, false, nullptr);
    EXPECT_LT((p->_antennaBall1->position() - p->_antennaBall1Position).length(), 0.05f);
    EXPECT_NEAR(p->_swingingAccessories[0]->rotation(), 0, 0.05f);

    auto robot = player(ActorTemplateRobotPlayer, Vec2(200, 300));
    robot->updateGravityScale(0);
    robot->_body->SetLinearVelocity(b2Vec2(20, 0));
    for (int i = 0; i < 30; ++i) robot->updatePlayerBeforeSolve(1, false, false, nullptr);
    // The robot's ball swings no further than 5.5 px (and the spring's overshoot).
    const float swing = (robot->_robotAntennaBall->position() - robot->_robotAntennaBallPosition).length();
    EXPECT_GT(swing, 2);
    EXPECT_LT(swing, 8);
}

// The sausage hangs from its link: at rest the link points straight down at it, stretched to its 24 px, and
// neither is turned over; moving, the sausage swings sideways and the link leans after it.
TEST_F(PlayerControl, TheSausageHangsFromItsLinkAndTheLinkFollowsItsSwing) {
    auto p = player(ActorTemplateAlienPlayer, Vec2(0, 300), 21);
    p->updateGravityScale(0);
    auto piece = [&p](const char* image) {
        for (const auto& sprite : p->_moreAccessories) {
            if (sprite && sprite->frame() && sprite->frame()->name() == image) return sprite;
        }
        return std::shared_ptr<engine::Sprite>();
    };
    const auto sausage = piece("accessories_sausage_2.png");
    const auto link = piece("accessories_sausage_3.png");
    ASSERT_TRUE(sausage && link);
    EXPECT_EQ(p->_sausageRestPosition, Vec2(47, 18));
    for (int i = 0; i < 5; ++i) p->updatePlayerBeforeSolve(1, false, false, nullptr);
    EXPECT_NEAR(std::remainder(sausage->rotation(), 360.0f), 0, 0.5f);
    EXPECT_FLOAT_EQ(sausage->scaleY(), 1);
    EXPECT_NEAR(std::remainder(link->rotation(), 360.0f), 0, 0.5f);
    EXPECT_NEAR(link->scaleY(), 24.0f / 20, 0.01f);

    p->_body->SetLinearVelocity(b2Vec2(6, 0));
    for (int i = 0; i < 60; ++i) p->updatePlayerBeforeSolve(1, false, false, nullptr);
    const Vec2 away = sausage->position() - p->_sausageRestPosition;
    ASSERT_GT(std::abs(away.x), 0.5f);
    EXPECT_FLOAT_EQ(away.y, 0);
    // The link's lower end, turned by its rotation (clockwise in degrees), reaches the sausage.
    const float turn = link->rotation() * 3.14159265f / 180;
    const Vec2 end = link->position() + Vec2(-std::sin(turn), -std::cos(turn)) * (20 * link->scaleY());
    EXPECT_NEAR(end.x, sausage->position().x, 0.01f);
    EXPECT_NEAR(end.y, sausage->position().y, 0.01f);
}

TEST_F(PlayerControl, RecentPositionsKeepTheNewestFourteen) {
    auto p = player(ActorTemplateAlienPlayer, Vec2(0, 300));
    EXPECT_EQ(p->averageSpeedWithFrameCount(3), Vec2());
    for (int i = 0; i < 20; ++i) {
        p->_body->SetTransform(Box2dHelper::toMeters(Vec2(float(10 * i), 300)), 0);
        p->saveCurrentPlayerSpeed();
    }
    EXPECT_EQ(p->_recentPositions.size(), 14u);
    EXPECT_FLOAT_EQ(p->_recentPositions.front().x, 60);
    p->_body->SetTransform(Box2dHelper::toMeters(Vec2(200, 300)), 0);
    EXPECT_NEAR(p->averageSpeedWithFrameCount(3).x, 200 - 180, 1e-3f);
    EXPECT_NEAR(p->averageSpeedWithFrameCount(1).x, 200, 1e-3f);
}

} // namespace

namespace {

TEST_F(PlayerControl, UnderWaterTheAlienBreathesBubblesAndSwimsSlowly) {
    onLevel(kWaterLevel);
    auto p = player(ActorTemplateAlienPlayer, Vec2(0, kWaterLine - 200));
    p->_levelHasWater = true;
    p->_waterLevel = kWaterLine;
    p->_isUnderWater = true;
    p->updateGravityScale(0);
    p->_breathingBubbleTimer = 0.01f;
    const std::size_t particles = front->_batchNode->children().size();
    p->updatePlayerBeforeSolve(1, false, false, nullptr);
    EXPECT_EQ(p->_headA1->frame()->name(), "player_alien_head_a1_2.png");
    EXPECT_EQ(front->_batchNode->children().size(), particles + 1);
    EXPECT_GE(p->_breathingBubbleTimer, 2);
    EXPECT_LE(p->_breathingBubbleTimer, 5);
    // Standing still under water, the drift dies away; the head out of water looks normal again.
    p->_body->SetLinearVelocity(b2Vec2(4, 0));
    p->updatePlayerBeforeSolve(1, false, false, nullptr);
    EXPECT_NEAR(p->_body->GetLinearVelocity().x, 4 * 0.98f, 1e-4f);
    p->setPosition(0, kWaterLine);
    p->updatePlayerBeforeSolve(1, false, false, nullptr);
    EXPECT_EQ(p->_headA1->frame()->name(), "player_alien_head_a1.png");
}

TEST_F(PlayerControl, UnderTouchSteeringATapNearTheTargetFiresOnceTheAimHasHeld) {
    controls->_experimentalControls = true;
    auto p = standingPlayer();
    p->addWeaponWithId(EquipmentIdDefaultHarpoon, 3);
    huntFrames(*p, 3);
    ASSERT_EQ(p->_currentWeaponId, EquipmentIdDefaultHarpoon);
    p->_aimTargetPosition = Vec2(300, 40);
    const std::size_t before = bullets().size();
    // Too far from the target, then near it before the aim has held: no shot.
    const Vec2 far = gameLayer->toWorld(Vec2(300, 200)), near = gameLayer->toWorld(Vec2(310, 40));
    harness.touchDown(6, far);
    p->_touchFireFrames = 5;
    huntFrames(*p, 1);
    harness.touchUp(6, far);
    p->_touchFireFrames = 0;
    harness.touchDown(7, near);
    huntFrames(*p, 1);
    harness.touchUp(7, near);
    EXPECT_EQ(bullets().size(), before);
    p->_touchFireFrames = 5;
    harness.touchDown(8, near);
    huntFrames(*p, 1);
    EXPECT_EQ(bullets().size(), before + 1);
    EXPECT_GT(p->_jumpBlockFrames, 8);
}

TEST_F(PlayerControl, AStunnedPlayerWithTheCityJetpackFloatsUp) {
    auto p = player(ActorTemplateAlienPlayer, Vec2(0, 300));
    p->_usesCityJetpack = true;
    p->updateGravityScale(0);
    p->stunActor(StunReasonExplosion);
    p->_body->SetLinearVelocity(b2Vec2(2, 0));
    harness.step();
    EXPECT_NEAR(p->_body->GetLinearVelocity().x, 1.8f, 1e-3f);
    EXPECT_NEAR(p->_body->GetLinearVelocity().y, 0.45f, 1e-3f);
    EXPECT_NEAR(p->_jetpackFlame->scaleX(), 0.2f * 0.8f, 1e-4f);
}

TEST_F(PlayerControl, TheCityJetpacksRingsComeEverySeventeenFramesAtSixtyFramesASecond) {
    // At 60 fps the frame time is clamped to 0.016667 s, so the frame ratio is a hair above 1.
    harness.stepFrames(5);
    ASSERT_GT(FPSManager::sharedManager()->FPSRatio(), 1.0f);
    auto p = player(ActorTemplateAlienPlayer, Vec2(0, 300));
    p->_usesCityJetpack = true;
    p->_jetpackFuelUsed = p->_jetpackFuelCapacity; // tank spent: a ring once the counter has passed 8 + 8 frames
    p->updateGravityScale(0);
    int rings = 0;
    for (int i = 0; i < 17 * 20; ++i) {
        p->_cityJetpackTimer = 0; // keep the coasting exhaust going
        p->updatePlayerBeforeSolve(1, false, false, nullptr);
        world.Step(1.0f / 60, 12, 6);
        harness.step();
        if (p->_rocketRingCounter == 0) ++rings;
    }
    EXPECT_EQ(rings, 20);
}

} // namespace
