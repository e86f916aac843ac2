// Holding and aiming a gun: the build, the weapon's events, switching, the aimed pose, its smoothing and the
// gun step's barrel and laser-sight rays.
#include "actors/AnimationPoint.h"
#include "app/DebugVariables.h"
#include "app/FPSManager.h"
#include "app/GNUtils.h"
#include "engine/base/Value.h"
#include "gameplay/IKSystem.h"
#include "levels/LevelObject.h"
#include "tests/actors/GunsFixture.h"

#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;

// std::sin and std::cos take radians, while the rotations and aiming angles in these tests are in
// degrees.
float radians(float degrees) { return degrees * kPi / 180; }

} // namespace

using HumanoidWithGunsHolding = GunsTest;

TEST_F(HumanoidWithGunsHolding, BuildsTheWeaponAndBothBodyParts) {
    auto actor = gunner();
    ASSERT_TRUE(actor->_weapon);
    // The gun hangs in the upper body's container, so its position and rotation are in that
    // container's space and follow it when the upper body turns.
    EXPECT_EQ(actor->_weapon->parent(), actor->_upperBodyContainer.get());
    EXPECT_EQ(actor->_weapon->position(), engine::Vec2(16, 15));
    EXPECT_EQ(actor->_currentWeaponId, -2);
    EXPECT_TRUE(actor->_gunsActive);
    ASSERT_EQ(actor->_bodyParts.size(), 2u);
    EXPECT_EQ(actor->_bodyParts[0]->_partBody, actor->_body);
    EXPECT_EQ(actor->_bodyParts[1]->_partBody, actor->_torsoBody);
    EXPECT_EQ(actor->_bodyParts[1]->_partKind, ActorBodyPart::KindTorso);
    // The torso is a second physics body. Its fixture has to lead back to the same actor, or a hit
    // on the torso could not be traced to its owner.
    EXPECT_EQ(Actor::actorFromFixture(actor->_torsoFixture), actor);
    ASSERT_TRUE(actor->_handSwingPoint1 && actor->_handSwingPoint2);
    EXPECT_EQ(actor->_handSwingPoint2->parent(), actor.get());
}

TEST_F(HumanoidWithGunsHolding, AnswersTheWeaponsEventsUntilItDies) {
    auto actor = gunner();
    // The fired event carries the gun's id in a Value as its sender, while the other two events
    // send the weapon itself.
    engine::Value harpoon(static_cast<int>(EquipmentIdHarpoon1));
    auto dispatchAll = [&] {
        GNUtils::dispatchCustomEvent("EVENT_LAST_BULLET_FIRED", actor->_weapon.get());
        GNUtils::dispatchCustomEvent("EVENT_WEAPON_LOADED", actor->_weapon.get());
        GNUtils::dispatchCustomEvent("EVENT_WEAPON_FIRED", &harpoon);
    };
    dispatchAll();
    EXPECT_EQ(actor->lastBullets, 1);
    EXPECT_EQ(actor->loads, 1);
    EXPECT_EQ(actor->fired, std::vector<int>{EquipmentIdHarpoon1});

    actor->actorDied();
    // The same three events again: the counts stay at 1 because a dead actor no longer answers
    // them.
    dispatchAll();
    EXPECT_FALSE(actor->_gunsActive);
    EXPECT_EQ(actor->lastBullets, 1);
    EXPECT_EQ(actor->fired.size(), 1u);
}

TEST_F(HumanoidWithGunsHolding, SwitchesWeapons) {
    auto actor = gunner();
    // switchToWeapon reports whether anything changed, so asking for empty hands a second time
    // returns false.
    EXPECT_TRUE(actor->switchToWeapon(EquipmentIdNone));
    EXPECT_TRUE(actor->_isEmptyHanded);
    EXPECT_FALSE(actor->_weapon->isVisible());
    EXPECT_FALSE(actor->switchToWeapon(EquipmentIdNone));

    actor->addWeaponWithId(EquipmentIdNetGun, 3);
    EXPECT_TRUE(actor->switchToWeapon(EquipmentIdNetGun));
    EXPECT_FALSE(actor->_isEmptyHanded);
    EXPECT_TRUE(actor->_weapon->isVisible());
    EXPECT_EQ(actor->_weapon->_currentGun, EquipmentIdNetGun);
    EXPECT_EQ(actor->_laserSightMaxLength, actor->_weapon->_laserRange);
    // 370 is the direction of 10 degrees held one turn higher. The gun's running rotation is kept
    // near 360, so that turning across the horizontal does not jump from 0 to 359.
    EXPECT_FLOAT_EQ(actor->_weaponRotation, 370);
    EXPECT_EQ(actor->_weapon->position(), engine::Vec2(5, 0));
    EXPECT_TRUE(actor->weaponHasAutoaim());

    // No change while a shot is under way.
    ASSERT_EQ(actor->_weapon->pullTrigger(false), 1);
    // The refusal must also leave the current id alone; a changed id with the old gun still shown
    // would put the two out of step.
    EXPECT_FALSE(actor->switchToWeapon(EquipmentIdHarpoon1));
    EXPECT_EQ(actor->_currentWeaponId, EquipmentIdNetGun);
}

// The angle is counted counterclockwise from the side faced, in degrees, and the rotation
// clockwise, as the nodes turn. Facing right the rotation is 360 - angle, so 30 gives 330 and 0
// gives 360. Facing left it is 180 + angle, less a whole turn where needed: 200 gives 380, then
// 20. The reach is the gun's offset from the front shoulder.
struct TargetCase {
    const char* name;
    ActorTemplates actorTemplate;
    EquipmentIds gun;
    bool facingRight;
    float angle;
    float rotation;
    engine::Vec2 reach;
};

class WeaponTarget : public GunsTest, public testing::WithParamInterface<TargetCase> {};

TEST_P(WeaponTarget, FollowsTheAimFromTheFrontShoulder) {
    const TargetCase& c = GetParam();
    auto actor = armed(c.gun, c.actorTemplate);
    // The facing has to be set before the calculation, which mirrors the rotation by it.
    actor->updateMovingDirectionInstantlyToRight(c.facingRight);
    // A shoulder away from the origin: a target that left it out would miss by 3 and 20.
    actor->_frontUpperArmRestPosition = engine::Vec2(3, 20);
    // The call returns the rotation and also stores it, together with the position, as the target
    // that the smoothing later moves towards.
    EXPECT_NEAR(actor->calculateWeaponTargetPositionAndRotationWithAngle(c.angle), c.rotation, 1e-3);
    EXPECT_NEAR(actor->_weaponTargetRotation, c.rotation, 1e-3);
    EXPECT_NEAR(actor->_weaponTargetPosition.x, 3 + c.reach.x, 1e-2);
    EXPECT_NEAR(actor->_weaponTargetPosition.y, 20 + c.reach.y, 1e-2);
}

// The first template's gun moves on a circle of 20 px around the shoulder: at 30 degrees it is 20
// * cos 30 = 17.32 out and 20 * sin 30 = 10 up. For the other templates the reach also depends on
// the gun; the last two rows share template, facing and angle and still differ.
INSTANTIATE_TEST_SUITE_P(
    Templates, WeaponTarget,
    testing::Values(
        TargetCase{"ZombieRight", ActorTemplateFirst, EquipmentIdHarpoon1, true, 30, 330, {17.3205f, 10}},
        // Mirrored: 30 degrees to the left is a rotation of 210.
        TargetCase{"ZombieLeft", ActorTemplateFirst, EquipmentIdHarpoon1, false, 30, 210, {-17.3205f, 10}},
        TargetCase{"ZombieLeftWrapped", ActorTemplateFirst, EquipmentIdHarpoon1, false, 200, 20, {18.7939f, -6.8404f}},
        // q' = 0.3: the short horizontal and the long vertical reach.
        TargetCase{"RobotShortReach", ActorTemplateRobotPlayer, EquipmentIdHarpoon1, true, 144, 216,
                   {-3.3374f, 57.0634f}},
        TargetCase{"RobotLongReach", ActorTemplateRobotPlayer, EquipmentIdHarpoon1, true, 0, 360, {14.5623f, -21.1603f}},
        TargetCase{"AlienBossHarpoon", ActorTemplateAlienPlayer, EquipmentIdBossHarpoon, true, 40, 320, {24, -13}},
        TargetCase{"AlienTesla", ActorTemplateAlienPlayer, EquipmentIdTeslaGun, true, 0, 360, {22.6525f, 3.5267f}},
        TargetCase{"AlienHarpoon", ActorTemplateAlienPlayer, EquipmentIdHarpoon1, true, 0, 360,
                   {16.1803f, -5.6434f}}),
    [](const testing::TestParamInfo<TargetCase>& info) { return info.param.name; });

TEST_F(HumanoidWithGunsHolding, AimingMovesHalfWayAndTurnsTheUpperBody) {
    auto actor = armed(EquipmentIdHarpoon1);
    // Starting from the origin makes half the way to the target simply half the target's position.
    actor->_weapon->setPosition(0, 0);
    actor->_weaponRotation = 400;
    // Aimed 60 degrees below the horizontal: a rotation of 60, turned as 420.
    actor->gunAngleAndPositionWithAimingAngle(300);
    EXPECT_TRUE(actor->_isAiming);
    EXPECT_FLOAT_EQ(actor->_weaponTargetRotation, 60);
    // Halfway from 400 to 420. Without lifting the target of 60 by a turn, the halfway point would
    // be 230 and the gun would swing right round.
    EXPECT_NEAR(actor->_weaponRotation, 410, 1e-3);
    EXPECT_FLOAT_EQ(actor->_weapon->rotation(), actor->_weaponRotation);
    // The term follows the sine of the target rotation: 10 * sin 60 = 8.66.
    EXPECT_NEAR(actor->_upperBodyRotationFromAiming, 10 * std::sin(radians(60)), 1e-4);
    const engine::Vec2 half = actor->_weaponTargetPosition * 0.5f;
    EXPECT_NEAR(actor->_weapon->position().x, half.x, 1e-3);
    EXPECT_NEAR(actor->_weapon->position().y, half.y, 1e-3);

    // A blocked barrel pushes the gun back along its own line.
    actor->_weapon->setPosition(actor->_weaponTargetPosition);
    // The gun already stands at its target, so the whole move comes from the blocked depth. The 10
    // px are halved by the same smoothing to 5, and back along a gun pointing down to the right
    // means left and up: -2.5 and +4.33.
    actor->_barrelBlockedDepth = 10;
    actor->gunAngleAndPositionWithAimingAngle(300);
    EXPECT_NEAR(actor->_weapon->position().x, actor->_weaponTargetPosition.x - 5 * std::cos(radians(60)), 1e-3);
    EXPECT_NEAR(actor->_weapon->position().y, actor->_weaponTargetPosition.y + 5 * std::sin(radians(60)), 1e-3);

    // Not aiming lets the upper body's term fade.
    actor->gunAngleAndPositionWithAimingAngle(-1);
    EXPECT_FALSE(actor->_isAiming);
    // One call without aiming keeps 0.8 of the term: 8.66 falls to 6.93.
    EXPECT_NEAR(actor->_upperBodyRotationFromAiming, 8 * std::sin(radians(60)), 1e-4);
}

// A call closes the fraction 0.2^(1 / ratio) of the distance to the rest pose. At ratio 1 that is
// 0.2, so x goes from 0 to 2.8 and the rotation from 360 to 348.4; at ratio 2 it is about 0.447,
// giving 6.26 and 334.1.
TEST_F(HumanoidWithGunsHolding, TheRestPoseClosesByTheFrameRatio) {
    for (float ratio : {1.0f, 2.0f}) {
        DebugVariables::sharedVariables()->useRawFrameTime = true;
        // A ratio of 1 is a frame of 1/60 s. The assertion after it guards the setup, since the
        // expected fraction depends on the ratio really being in force.
        FPSManager::sharedManager()->update(ratio / 60);
        ASSERT_NEAR(FPSManager::sharedManager()->FPSRatio(), ratio, 1e-4);
        auto actor = armed(EquipmentIdHarpoon1);
        actor->_weapon->setPosition(0, 0);
        actor->_weaponRotation = 360;
        // An aiming angle of -1 means that the actor is not aiming, and selects the rest pose.
        actor->gunAngleAndPositionWithAimingAngle(-1);
        const float m = std::pow(0.2f, 1 / FPSManager::sharedManager()->FPSRatio());
        EXPECT_EQ(actor->_weaponTargetPosition, engine::Vec2(14, 15));
        EXPECT_FLOAT_EQ(actor->_weaponTargetRotation, -58);
        EXPECT_NEAR(actor->_weapon->position().x, 14 * m, 1e-4) << ratio;
        EXPECT_NEAR(actor->_weapon->position().y, 15 * m, 1e-4) << ratio;
        // -58 is turned to as 302, never the long way through 90.
        EXPECT_NEAR(actor->_weaponRotation, 360 - 58 * m, 1e-3) << ratio;
    }
}

TEST_F(HumanoidWithGunsHolding, TheHandsHoldTheGrips) {
    auto actor = armed(EquipmentIdHarpoon1);
    actor->_armIK1 = IKSystem::create();
    actor->_armIK2 = IKSystem::create();
    actor->gunAngleAndPositionWithAimingAngle(20);
    // The arms' targets are compared in the container's space, the one the gun moves in. The grips
    // are read after the call, because the call itself moves and turns the gun.
    const engine::Node* upperBody = actor->_upperBodyContainer.get();
    const engine::Vec2 right = actor->_weapon->currentRightHandPositionToNode(upperBody);
    const engine::Vec2 left = actor->_weapon->currentLeftHandPositionToNode(upperBody);
    EXPECT_NEAR(actor->_armIK1->targetPoint().x, right.x, 1e-3);
    EXPECT_NEAR(actor->_armIK1->targetPoint().y, right.y, 1e-3);
    EXPECT_NEAR(actor->_armIK2->targetPoint().x, left.x, 1e-3);
    EXPECT_NEAR(actor->_armIK2->targetPoint().y, left.y, 1e-3);
}

TEST_F(HumanoidWithGunsHolding, AimingRatios) {
    auto actor = armed(EquipmentIdHarpoon1);
    // The lowest angle extends the scale past a full turn: 360 + 40 = 400 is the divisor. An angle
    // of 30 lies past the turn and counts as 390, giving 0.975, while 300 counts as itself, giving
    // 0.75.
    actor->_weapon->_lowestAimingAngle = 40;
    EXPECT_FLOAT_EQ(actor->aimingRatioFromRawAimingAngle(30), 390.0f / 400);
    EXPECT_FLOAT_EQ(actor->aimingRatioFromRawAimingAngle(300), 300.0f / 400);
    // The gun's own rotation goes on the same scale without being mirrored: 20 counts as 380 and
    // 330 stays 330.
    actor->_weapon->setRotation(20);
    EXPECT_FLOAT_EQ(actor->aimingRatioFromCurrentWeaponRotation(), 380.0f / 400);
    actor->_weapon->setRotation(330);
    EXPECT_FLOAT_EQ(actor->aimingRatioFromCurrentWeaponRotation(), 330.0f / 400);
}

// --- the gun step's rays -----------------------------------------------------------------------------------------------

enum class Wall { None, Prop, Level };

// One obstacle in front of the gun and what a single step should make of it. Lengths are in px.
// The blocked depth is how far the barrel's ray reaches into the wall, and the sight length is
// what the step stores for the laser sight.
struct RayCase {
    const char* name;
    Wall wall;
    // From the barrel ray's end (negative: inside the wall) or, for an aiming actor with a clear barrel, from the
    // laser's start, px.
    float wallDistance;
    bool aiming;
    // 360 aims straight ahead; 200 points behind the actor.
    float targetRotation;
    float blockedDepth;
    float sightLength;
    bool laserShown;
    float laserScale; // 0: not checked
};

class GunStep : public GunsTest, public testing::WithParamInterface<RayCase> {};

TEST_P(GunStep, FindsTheBarrelsAndTheSightsObstacles) {
    const RayCase& c = GetParam();
    float y = 300;
    for (bool right : {true, false}) {
        SCOPED_TRACE(right ? "facing right" : "facing left");
        // Walls of the first pass are still in the world during the second, so the two must not
        // share a height.
        y += 400; // each side its own stretch of the world
        auto actor = armed(EquipmentIdHarpoon1, ActorTemplateFirst, engine::Vec2(0, y));
        actor->updateMovingDirectionInstantlyToRight(right);
        // Straight out from a shoulder 10 px out and 20 px up; the gun itself there too.
        actor->_weaponTargetPosition = engine::Vec2(10, 20);
        actor->_weaponTargetRotation = c.targetRotation;
        actor->_weapon->setPosition(10, 20);
        actor->_weapon->setRotation(0);
        actor->_laserSightMaxLength = 200;
        actor->_isAiming = c.aiming;
        // Set to the opposite of the expected value, so that the check passes only if the step
        // writes it. The look limit below is preset to true for the same reason.
        actor->_weapon->_laserShown = !c.laserShown;
        actor->_limitLookDistanceToZero = true;

        const float side = right ? 1.0f : -1.0f;
        // The barrel's ray ends 8 px beyond the barrel, measured from the shoulder at 10.
        const float barrelEnd = 10 + actor->_weapon->getLocalBarrelPosition().x + 8;
        // Read after the gun has been placed, as the result depends on its position and rotation.
        const float laserStart = actor->_weapon->getBarrelPositionToNode(actor.get()).x;
        const float face = c.wallDistance < 0 ? barrelEnd + c.wallDistance : laserStart + c.wallDistance;
        auto prop = testing_support::makeNode<LevelObject>();
        prop->_breakable = true;
        // The centre lies 32 px, the box's half width, behind the near face, so the rays meet the
        // wall exactly at face. For the left side only x is mirrored.
        const b2Vec2 centre = Box2dHelper::toMeters(engine::Vec2(side * (face + 32), y + 20));
        if (c.wall == Wall::Prop) box(body(prop, centre, b2_staticBody), 1, 2, CollisionFilters::levelGround);
        if (c.wall == Wall::Level) box(body(level, centre, b2_staticBody), 1, 2, CollisionFilters::levelGround);

        // The world needs no step first: Box2D enters a new fixture into its broad phase when it
        // is created, so ray casts find it at once.
        actor->humanoidWithGunsTick(0);
        EXPECT_NEAR(actor->_barrelBlockedDepth, c.blockedDepth, 0.05f);
        EXPECT_NEAR(actor->_laserSightLength, c.sightLength, 0.05f);
        EXPECT_EQ(actor->_weapon->_laserShown, c.laserShown);
        EXPECT_FALSE(actor->_limitLookDistanceToZero);
        if (c.laserScale > 0) {
            EXPECT_NEAR(actor->_weapon->_laserBeam->scaleX(), c.laserScale, 1e-3);
        }
    }
}

// The beam's scale follows the distance to the hit, 50 px to a unit: 100 px give 2 and 30 px give
// 0.6. The stored sight length does not drop below 60 in these rows, so the wall at 30 px yields
// 60 with a beam of 0.6. Aiming backwards also stores 60, though the beam still reaches the wall
// at 100. A blocked barrel or an actor that is not aiming hides the laser.
INSTANTIATE_TEST_SUITE_P(
    Obstacles, GunStep,
    testing::Values(
        // Inside a breakable prop the sight keeps its range; inside the level's own wall it is short.
        RayCase{"InsideAProp", Wall::Prop, -10, true, 360, 10, 200, false, 0},
        RayCase{"InsideTheLevel", Wall::Level, -4, true, 360, 4, 60, false, 0},
        RayCase{"SightMeetsAWall", Wall::Level, 100, true, 360, 0, 100, true, 2},
        RayCase{"SightMeetsANearWall", Wall::Level, 30, true, 360, 0, 60, true, 0.6f},
        RayCase{"SightMeetsNothing", Wall::None, 0, true, 360, 0, 200, true, 12},
        RayCase{"AimedBackwards", Wall::Level, 100, true, 200, 0, 60, true, 2},
        RayCase{"NotAiming", Wall::Level, 100, false, 360, 0, 200, false, 0}),
    [](const testing::TestParamInfo<RayCase>& info) { return info.param.name; });
