// The humanoid's upper body, jump, mid-air and landing sequences and its tween keys.
#include "actors/AnimationPoint.h"
#include "levels/SpawnPoint.h"
#include "tests/actors/ActorFixture.h"

#include <algorithm>
#include <cmath>

namespace {

// Puts humanoids into known poses, by setting fields or asking for a sequence, and reads back the
// container angles, foot points and offsets that result. Sequences run as actions, so their tests
// step frames and sample along the way, while the ground rise and hide poses are checked straight
// after the call. Outside the jump test the actors start at 400 px with no ground made for them,
// and the landing tests also make both bodies static, so that gravity adds nothing to the
// requested landing.
class HumanoidAnimation : public ActorTest {};

TEST_F(HumanoidAnimation, TheUpperBodyTurnsAtMostTwentyFiveDegrees) {
    auto zombie = humanoid(ActorTemplateFirst, 2, engine::Vec2(0, 400));
    auto player = humanoid(ActorTemplateAlienPlayer, 1, engine::Vec2(200, 400));
    for (Humanoid* h : {zombie.get(), player.get()}) {
        // Eight contributions of 10 would come to 80 degrees if simply added, which is far enough
        // past the limit of 25 to show the clamp.
        h->_upperBodyTilt = h->_upperBodyBend = h->_upperBodyLean = 10;
        h->upperBodyRotationFromHit = h->upperBodyRotationFromEating = h->upperBodyRotationFromShooting = 10;
        h->upperBodyRotationFromMeleeAttack = h->_upperBodyRotationFromAiming = 10;
        h->upperBodyScaleOffset = 0.1f;
    }
    player->_isBossLevel = true;
    zombie->updateUpperBodyRotationAndScale();
    player->updateUpperBodyRotationAndScale();
    EXPECT_FLOAT_EQ(zombie->_upperBodyContainer->rotation(), 25);
    // The star holder turns back by half the container's clamped angle, 25 / 2 = 12.5, and not by
    // half of the unclamped sum.
    EXPECT_FLOAT_EQ(zombie->_stunStarHolder->rotation(), -12.5f);
    EXPECT_FLOAT_EQ(zombie->_upperBodyContainer->scaleY(), 0.9f);
    EXPECT_FLOAT_EQ(player->_upperBodyContainer->rotation(), 0) << "upright on a boss level";

    zombie->resetPose();
    EXPECT_FLOAT_EQ(zombie->_upperBodyContainer->rotation(), 0);
}

TEST_F(HumanoidAnimation, TwoJumpRequestsRestartTheSequences) {
    ground();
    auto actor = humanoid(ActorTemplateFirst, 2, engine::Vec2(0, 60));
    frames(30);
    actor->showJumpingAnimation();
    frames(2);
    // The second request comes two frames into the first, while its actions still run. If they
    // were not stopped first, each foot would carry two actions and the two sets would pull
    // against each other.
    actor->showJumpingAnimation();
    EXPECT_EQ(actor->_backFootPoint->runningActionCount(), 1u);
    EXPECT_EQ(actor->_frontFootPoint->runningActionCount(), 1u);
    // The offset hold and the squash (tag 128) and the running offset (256), once each.
    EXPECT_EQ(actor->runningActionCount(), 3u);
    frames(20);
    EXPECT_GT(actor->upperBodyScaleOffset, 0) << "the squash runs";
    frames(60);
    EXPECT_NEAR(actor->_backFootPoint->position().y, -33, 0.01f);
    EXPECT_NEAR(actor->upperBodyScaleOffset, 0, 1e-4f);
}

TEST_F(HumanoidAnimation, LandingsLowerTheLegsByTheirStrength) {
    auto actor = humanoid(ActorTemplateFirst, 2, engine::Vec2(0, 400));
    actor->_body->SetType(b2_staticBody);
    actor->_torsoBody->SetType(b2_staticBody);
    // The peak lies somewhere inside the sequence, so the largest offset is collected frame by
    // frame. Sampling at whole frames can miss the exact top, hence a range of 15 to 20 for
    // strength 1.
    float deepest[2] = {0, 0};
    const float strengths[2] = {0, 1};
    for (int i = 0; i < 2; ++i) {
        actor->showLandingAnimation(strengths[i]);
        for (int f = 0; f < 30; ++f) {
            frames(1);
            deepest[i] = std::max(deepest[i], actor->legOffsetYFromLanding);
        }
        EXPECT_NEAR(actor->legOffsetYFromLanding, 0, 1e-4f);
        EXPECT_NEAR(actor->spriteOffsetYFromJumpingAndLanding, 0, 1e-4f);
    }
    EXPECT_EQ(deepest[0], 0) << "strength 0 has no amplitude";
    EXPECT_GT(deepest[1], 15);
    EXPECT_LE(deepest[1], 20);
}

// The small player's landing squashes the upper body by the landing's strength too.
TEST_F(HumanoidAnimation, TheSmallPlayersLandingSquashFollowsItsStrength) {
    for (const float strength : {0.0f, 0.5f, 1.0f}) {
        auto actor = humanoid(ActorTemplateAlienPlayer, 1, engine::Vec2(0, 400));
        actor->_body->SetType(b2_staticBody);
        actor->_torsoBody->SetType(b2_staticBody);
        actor->showLandingAnimation(strength);
        float deepest = 0;
        for (int f = 0; f < 30; ++f) {
            frames(1);
            deepest = std::max(deepest, actor->upperBodyScaleOffset);
        }
        // The peak scales linearly: strength 0.5 squashes by about 0.05. The tolerance covers a
        // peak that falls between two frames.
        EXPECT_NEAR(deepest, 0.1f * strength, 0.002f) << strength;
        EXPECT_NEAR(actor->upperBodyScaleOffset, 0, 1e-4f) << strength;
        // Each pass builds its actor at the same spot, so the old one has to leave before the next
        // arrives.
        actor->removeActorInstantly();
    }
}

// The feet of a melee swing are not pulled home by a landing meanwhile.
TEST_F(HumanoidAnimation, NoLandingDuringAMeleeSwing) {
    auto actor = humanoid(ActorTemplateFirst, 2, engine::Vec2(0, 400));
    actor->_body->SetType(b2_staticBody);
    actor->_torsoBody->SetType(b2_staticBody);
    actor->performMeleeAttack(0);
    ASSERT_TRUE(actor->_meleeAttackRunning);
    // Counted after the swing has started, so an action added by the refused landing would show as
    // a higher number.
    const size_t swing = actor->runningActionCount();
    actor->showLandingAnimation(1);
    EXPECT_EQ(actor->runningActionCount(), swing);
    EXPECT_EQ(actor->_landingLegOffset, 0);
    frames(6);
    EXPECT_EQ(actor->legOffsetYFromLanding, 0);
    EXPECT_NEAR(actor->_backFootPoint->position().x, -13, 0.01f) << "the swing's back foot";
}

TEST_F(HumanoidAnimation, MidAirPoseAndLegsHome) {
    auto actor = humanoid(ActorTemplateRobotPlayer, 1, engine::Vec2(0, 400));
    actor->showMidAirAnimation();
    harness.stepSeconds(0.3f);
    EXPECT_NEAR(actor->_backFootPoint->position().x, -10, 0.01f);
    EXPECT_NEAR(actor->_frontFootPoint->position().y, -32, 0.01f);
    actor->tweenLegsToDefaultPosition();
    harness.stepSeconds(0.3f);
    EXPECT_NEAR(actor->_backFootPoint->position().x, actor->_backFootDefaultPosition.x, 0.01f);
}

TEST_F(HumanoidAnimation, GroundRisePosesFollowTheirCurve) {
    auto actor = humanoid(ActorTemplateFirst, 2, engine::Vec2(0, 400));
    actor->_groundRisePosition = engine::Vec2(100, 200);
    const float b = actor->_feetBottomOffset;
    // Without a spawn point the hole is 50 px deep.
    struct Case {
        float ratio;
        float y;
    } cases[] = {{1, -b}, {0, 50 - b - 200}, {0.7f, 50 - b}};
    // At ratio 1 the bottom of the feet is level with the rise position, because b is subtracted.
    // At 0.7 the actor stands 50 px above that, and at 0 it is 150 px below it, so the curve
    // overshoots before it settles.
    for (const Case& c : cases) {
        actor->setActorGroundRisePoseWithRatio(c.ratio, true);
        EXPECT_NEAR(actor->position().x, 100, 1e-3f) << c.ratio;
        EXPECT_NEAR(actor->position().y, 200 + c.y, 1e-3f) << c.ratio;
    }
    // The ratio for an offset is the one whose pose stands at that offset.
    const float ratio = actor->actorGroundRiseRatioForOffset(-60);
    actor->setActorGroundRisePoseWithRatio(ratio, true);
    EXPECT_NEAR(actor->position().y, 200 - 60, 1e-3f);
    // Without teleport the actor covers a fifth of the way.
    actor->setActorGroundRisePoseWithRatio(1);
    // The actor stands at -60 and is bound for -b. With b = -20, for example, 80 px remain, the
    // call covers 16 of them and the actor ends at 200 - 44.
    EXPECT_NEAR(actor->position().y, 200 - 60 + (-b + 60) * 0.2f, 1e-3f);
}

TEST_F(HumanoidAnimation, TheHoleSetsHowDeepTheHidePoseReaches) {
    struct Case {
        bool deepHole;
        bool deepRiser;
        float depth;
    };
    // Either flag alone, on the hole or on the riser, gives the depth of 50; with neither it is
    // 10.
    for (const Case& c : {Case{false, false, 10}, Case{true, false, 50}, Case{false, true, 50}}) {
        auto actor = humanoid(ActorTemplateFirst, 2, engine::Vec2(0, 400));
        actor->_spawnPoint = SpawnPoint::createWithPosition(engine::Vec2(300, 100), GroundSpawnHole, false);
        actor->_spawnPoint->_isDeepHole = c.deepHole;
        actor->_deepGroundRise = c.deepRiser;
        // Between 0.3 and 0.4 the pose stands at the hole's depth; each call covers a fifth of the way.
        actor->teleportToPosition(engine::Vec2(300, 100));
        actor->setActorGroundHidePoseWithRatio(0.35f);
        // Without teleport the hide pose moves the body through its velocity, so the step is read
        // as metres per second turned into pixels per frame at 60 frames a second. With a depth of
        // 10 and a feet offset of -20 that is 30 * 0.2 = 6 px.
        const float pxPerFrame = actor->_body->GetLinearVelocity().y * kPixelsPerMeter / 60;
        EXPECT_NEAR(pxPerFrame, (c.depth - actor->_feetBottomOffset) * 0.2f, 1e-2f)
            << c.depth;
    }
}

} // namespace
