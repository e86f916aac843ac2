// Shooting a gun: the trigger, the shot's angle, origin and push, the projectile and its launch speed, the sounds,
// the recoil's timing, and what the barrel's ray stops at.
#include "actors/RayCastCallback.h"
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "levels/CustomObstacle.h"
#include "levels/SceneryItem.h"
#include "tests/actors/GunsFixture.h"
#include "weapons/CapturingNet.h"
#include "weapons/GraphicItem.h"

#include <cmath>
#include <string>

namespace {

constexpr float kPi = 3.14159265358979f;

// Node rotations are in degrees, launch angles in radians.
float radians(float degrees) { return degrees * kPi / 180; }

// Radians, whole turns apart or not.
testing::AssertionResult sameDirection(float a, float b) {
    // std::remainder rounds to the nearest whole turn, so the result lies between -pi and pi.
    // Angles of -330 and 30 degrees give about 0, and a tiny error on either side of a full turn
    // stays tiny, where std::fmod could return nearly 2 * pi.
    const float d = std::remainder(a - b, 2 * kPi);
    if (std::fabs(d) < 1e-4f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << a << " and " << b << " differ by " << d;
}

} // namespace

// Adds to the gun fixture a choice of level, which decides between air and water, and a way to
// find thrown nets, which are not among the bullets.
class Shooting : public GunsTest {
protected:
    // The lagoon's water line is at 560 px: 300 is under water there.
    std::shared_ptr<Gunner> armedIn(int levelNumber, EquipmentIds id) {
        // The level is chosen before the actor is built, and stays chosen in the shared game state
        // after the call.
        GameState::sharedState()->currentLevelNumber = levelNumber;
        return armed(id);
    }
    // The type name is checked before the static_cast, which would not notice a wrong type itself.
    // The pointers own nothing and hold only as long as the nets stay in the batch node. Tests
    // take the last entry as the newest net.
    std::vector<CapturingNet*> nets() const {
        std::vector<CapturingNet*> found;
        for (engine::Node* child : middle->_batchNode->children())
            if (child->typeName() == "CapturingNet") found.push_back(static_cast<CapturingNet*>(child));
        return found;
    }
};

// Three things can keep the trigger from firing: an unloaded gun, a melee attack under way and a
// gun without rounds. Each is set up alone, so that a failure points to its cause.
TEST_F(Shooting, TheTriggerFiresOnlyALoadedGunInHand) {
    auto actor = armed(EquipmentIdHarpoon1);
    actor->_weapon->showUnloadedWeapon();
    actor->pullGunTriggerOrDoMeleeAttack();
    EXPECT_EQ(actor->shots, 0);
    actor->_weapon->showLoadedWeapon();
    // The gun is loaded by now, so the running melee attack is all that holds the shot back.
    actor->_meleeAttackRunning = true;
    actor->pullGunTriggerOrDoMeleeAttack();
    EXPECT_EQ(actor->shots, 0);
    actor->_meleeAttackRunning = false;

    actor->pullGunTriggerOrDoMeleeAttack();
    EXPECT_EQ(actor->shots, 1);
    EXPECT_FLOAT_EQ(actor->_afterShotFrames, 30);
    // The weapon's shot event made the projectile.
    EXPECT_EQ(actor->fired, std::vector<int>{EquipmentIdHarpoon1});
    EXPECT_EQ(bullets().size(), 1u);
    harness.stepFrames(10);
    // The counter falls by one a frame: 30 less 10 frames is 20.
    EXPECT_NEAR(actor->_afterShotFrames, 20, 1e-3);

    auto empty = gunner();
    // A gun in hand with no rounds: pulling the trigger makes no shot but still raises the
    // last-bullet event.
    empty->addWeaponWithId(EquipmentIdTranquilizer, 0);
    ASSERT_TRUE(empty->switchToWeapon(EquipmentIdTranquilizer));
    empty->pullGunTriggerOrDoMeleeAttack();
    EXPECT_EQ(empty->shots, 0);
    EXPECT_EQ(empty->lastBullets, 1);
}

// One shot and the speed it should leave with, in metres per second as Box2D counts it. The rope
// flag tells whether the shot also ties a harpoon rope to the shooter.
struct LaunchCase {
    const char* name;
    EquipmentIds gun;
    float charge;
    bool underWater;
    float speed; // 0: the projectile keeps its own
    bool rope;
};

class LaunchSpeed : public Shooting, public testing::WithParamInterface<LaunchCase> {};

TEST_P(LaunchSpeed, ByGunChargeAndWater) {
    const LaunchCase& c = GetParam();
    auto actor = armedIn(c.underWater ? kWaterLevel : kDryLevel, c.gun);
    // The shot reads the charge from the actor, so it has to be set before the call.
    actor->_chargeRatio = c.charge;
    actor->shootBulletType(c.gun, engine::Vec2(0, 300), 0.5f);
    ASSERT_EQ(bullets().size(), 1u);
    const Bullet& bullet = *bullets().back();
    EXPECT_EQ(bullet._weaponId, c.gun);
    if (c.speed > 0) {
        EXPECT_NEAR(bullet._launchSpeed, c.speed, 1e-3);
        // The stored speed alone would not prove that the projectile moves, so the body's velocity
        // is checked too. Its length is enough here, as the direction is not the subject.
        EXPECT_NEAR(bullet._body->GetLinearVelocity().Length(), c.speed, 1e-3);
    } else {
        // For a gun without a speed of its own in the table, a second projectile made directly by
        // the layer with the same values serves as the measure. The reference to the first was
        // taken earlier and still names that one.
        auto own = middle->shootBulletType(c.gun, c.charge, engine::Vec2(0, 300), 0.5f, actor, &world, false, 0);
        EXPECT_FLOAT_EQ(bullet._launchSpeed, own->_launchSpeed);
    }
    EXPECT_EQ(actor->_harpoonRope != nullptr, c.rope);
}

// Full charge raises a harpoon from 26 to 42, and water takes a fifth off: 42 * 0.8 = 33.6. The
// two boss guns have their own speeds, and the rope comes with the harpoons alone.
INSTANTIATE_TEST_SUITE_P(
    Guns, LaunchSpeed,
    testing::Values(LaunchCase{"HarpoonUncharged", EquipmentIdHarpoon1, 0, false, 26, true},
                    LaunchCase{"HarpoonCharged", EquipmentIdHarpoon3, 1, false, 42, true},
                    LaunchCase{"HarpoonUnderWater", EquipmentIdDefaultHarpoon, 1, true, 42 * 0.8f, true},
                    LaunchCase{"BossHarpoon", EquipmentIdBossHarpoon, 0.5f, false, 100, true},
                    LaunchCase{"BossTranquilizer", EquipmentIdBossTranquilizer, 0.5f, false, 55, false},
                    LaunchCase{"BombGun", EquipmentIdBombGun, 0.5f, false, 0, false}),
    [](const testing::TestParamInfo<LaunchCase>& info) { return info.param.name; });

TEST_F(Shooting, TheNetGunThrowsANetFasterUnderWater) {
    for (bool underWater : {false, true}) {
        auto actor = armedIn(underWater ? kWaterLevel : kDryLevel, EquipmentIdNetGun);
        actor->shootBulletType(EquipmentIdNetGun, engine::Vec2(0, 300), 0.3f);
        // Stops the test here if no net was made, because back() on an empty vector is undefined.
        ASSERT_FALSE(nets().empty());
        // Unlike the harpoon, the net gains speed in water: 25 against 20.
        EXPECT_FLOAT_EQ(nets().back()->_launchSpeed, underWater ? 25 : 20);
        EXPECT_EQ(nets().back()->z(), 12);
    }
    // Both passes add to the same layer and the same sound record, so the totals are one net and
    // one sound for each pass.
    EXPECT_EQ(nets().size(), 2u);
    EXPECT_TRUE(bullets().empty());
    EXPECT_EQ(soundsPlayed("wpn_net_shot.aifc"), 2);
}

TEST_F(Shooting, WithoutTheMiddleLayerThereIsOnlyTheSound) {
    auto actor = armed(EquipmentIdFreezerGun);
    // Moves the actor out of the middle layer, through which the projectile would be made. The
    // shared pointer keeps the actor alive while it has no parent.
    actor->removeFromParent(false);
    layer->addChild(actor.get());
    actor->shootBulletType(EquipmentIdFreezerGun, engine::Vec2(0, 300), 0);
    EXPECT_TRUE(bullets().empty());
    EXPECT_EQ(soundsPlayed("freezer_gun_shot.aifc"), 1);
}

// Some shots pick one of two recordings. A gun with a single recording repeats its name in second.
struct SoundCase {
    const char* name;
    EquipmentIds gun;
    float charge;
    const char* first;
    const char* second; // the other take, or the first again
};

class ShotSound : public Shooting, public testing::WithParamInterface<SoundCase> {};

TEST_P(ShotSound, ByGunAndCharge) {
    const SoundCase& c = GetParam();
    auto actor = armed(c.gun);
    actor->_chargeRatio = c.charge;
    actor->shootBulletType(c.gun, engine::Vec2(0, 300), 0);
    // A std::string makes the comparison below compare text; two const char pointers would compare
    // addresses.
    const std::string second = c.second;
    // Either take may be played, so the two counts are added and must come to exactly one. Equal
    // names are counted once, or a single sound would give 2.
    EXPECT_EQ(soundsPlayed(c.first) + (second == c.first ? 0 : soundsPlayed(second)), 1);
}

// The charge picks the stronger sound: for the tesla gun 0.5 still gives the first and 0.9 the
// second. The first harpoon sits one step below the others, so its strong shot shares the
// recordings of their weak one.
INSTANTIATE_TEST_SUITE_P(
    Guns, ShotSound,
    testing::Values(
        SoundCase{"Tranquilizer", EquipmentIdTranquilizer, 0, "wpn_dartgun_shot_01.aifc", "wpn_dartgun_shot_01.aifc"},
        SoundCase{"TeslaWeak", EquipmentIdTeslaGun, 0.5f, "wpn_tesla_shot-1.aifc", "wpn_tesla_shot-1.aifc"},
        SoundCase{"TeslaStrong", EquipmentIdTeslaGun, 0.9f, "wpn_tesla_shot-2.aifc", "wpn_tesla_shot-2.aifc"},
        SoundCase{"FirstHarpoonWeak", EquipmentIdHarpoon1, 0, "wpn_harpoon_shot-2_01.aifc",
                  "wpn_harpoon_shot-2_02.aifc"},
        SoundCase{"FirstHarpoonStrong", EquipmentIdHarpoon1, 1, "wpn_harpoon_shot-3_01.aifc",
                  "wpn_harpoon_shot-3_02.aifc"},
        SoundCase{"OtherHarpoonWeak", EquipmentIdHarpoon2, 0, "wpn_harpoon_shot-3_01.aifc",
                  "wpn_harpoon_shot-3_02.aifc"},
        SoundCase{"OtherHarpoonStrong", EquipmentIdBossHarpoon, 0.95f, "wpn_harpoon_shot-4_01.aifc",
                  "wpn_harpoon_shot-4_02.aifc"}),
    [](const testing::TestParamInfo<SoundCase>& info) { return info.param.name; });

// The expected angle is a function because the lift is known only once the weapon exists. Lambdas
// without captures convert to this plain function pointer.
struct AngleCase {
    const char* name;
    EquipmentIds gun;
    bool facingRight;
    bool autoAimSwitch;
    // The shot's angle in degrees for a target rotation of 330 (aimed 30 degrees up) and the gun's lift d.
    float (*expected)(float d);
};

class ShotAngle : public Shooting, public testing::WithParamInterface<AngleCase> {};

TEST_P(ShotAngle, FollowsTheAimAndTheGunsLift) {
    const AngleCase& c = GetParam();
    // Set before the shot, as the angle is worked out while it is fired.
    DebugVariables::sharedVariables()->useStoredAimAngle = c.autoAimSwitch;
    auto actor = armed(c.gun);
    actor->updateMovingDirectionInstantlyToRight(c.facingRight);
    actor->_weaponTargetPosition = engine::Vec2(12, 18);
    actor->_weaponTargetRotation = 330;
    actor->_recoilFactor = 2;
    // The push is checked as a change in velocity, so whatever speed the body already had drops
    // out.
    const b2Vec2 before = actor->_body->GetLinearVelocity();
    actor->gunOrTurretFired(c.gun);

    ASSERT_EQ(bullets().size(), 1u);
    const Bullet& bullet = *bullets().back();
    // A rotation of 330 is 30 degrees up, so a lift of d makes 30 + d to the right and 150 - d to
    // the left. The comparison ignores whole turns, which lets -330 stand for 30.
    EXPECT_TRUE(sameDirection(bullet._launchAngle, radians(c.expected(actor->_weapon->_shotAngleOffset))));
    // The shot leaves the barrel of the gun as aimed, mirrored for the left.
    actor->_weapon->setPosition(actor->_weaponTargetPosition);
    // Puts the gun in its target pose to find where the barrel is there. The shot must start from
    // that pose, even if the smoothed gun has not reached it.
    actor->_weapon->setRotation(330);
    const engine::Vec2 barrel = actor->_weapon->getBarrelPositionToNode(actor.get());
    const engine::Vec2 body = Box2dHelper::toPixels(actor->_body->GetPosition());
    // The barrel's offset is the same for both sides, so facing left it is subtracted from the
    // body's x.
    EXPECT_NEAR(bullet.position().x, c.facingRight ? body.x + barrel.x : body.x - barrel.x, 0.5f);
    // The push: backwards and a little up.
    const float push = 2 * actor->_weapon->_pushBackSpeed;
    const b2Vec2 change = actor->_body->GetLinearVelocity() - before;
    EXPECT_NEAR(change.x, c.facingRight ? -push : push, 1e-4);
    EXPECT_NEAR(change.y, 0.2f, 1e-4);
}

// The lifted guns add their d to the aim, with its sign turned for the left. The boss gun's rows
// take no d at all: its angle is just the negative of the target rotation.
INSTANTIATE_TEST_SUITE_P(
    Guns, ShotAngle,
    testing::Values(AngleCase{"LiftedRight", EquipmentIdHarpoon1, true, true, [](float d) { return 30 + d; }},
                    AngleCase{"LiftedLeft", EquipmentIdHarpoon1, false, true, [](float d) { return 150 - d; }},
                    AngleCase{"BossGunRight", EquipmentIdBossHarpoon, true, true, [](float) { return -330.0f; }},
                    AngleCase{"BossGunLeft", EquipmentIdBossHarpoon, false, true, [](float) { return -330.0f; }},
                    AngleCase{"AutoAimOffKeepsTheLift", EquipmentIdFreezerGun, true, false,
                              [](float d) { return 30 + d; }}),
    [](const testing::TestParamInfo<AngleCase>& info) { return info.param.name; });

TEST_F(Shooting, AnAutoAimingGunFliesAtItsAim) {
    auto actor = armed(EquipmentIdNetGun);
    actor->_weaponTargetRotation = 330;
    actor->gunOrTurretFired(EquipmentIdNetGun);
    EXPECT_EQ(nets().size(), 1u);
    ASSERT_EQ(actor->shotAngles.size(), 1u);
    // No lift enters here: a target rotation of 330 gives exactly 30 degrees.
    EXPECT_TRUE(sameDirection(actor->shotAngles.back(), radians(30)));
}

// Three movements start with one shot and run at their own pace, so the test stops the clock at
// each one's furthest point and again when all have ended.
TEST_F(Shooting, TheRecoilKicksTheUpperBodyTheGunAndTheArm) {
    auto actor = armed(EquipmentIdHarpoon1);
    auto arm = GNUtils::createSprite("empty.png");
    actor->_upperBodyContainer->addChild(arm.get());
    actor->_upperArmSprite1 = arm;
    // The arm's recoil is measured from this rest position, and the arm has to return to it.
    actor->_frontUpperArmRestPosition = engine::Vec2(4, 22);
    arm->setPosition(actor->_frontUpperArmRestPosition);
    Weapon& w = *actor->_weapon;
    // The fraction is cut off, not rounded: 7.9 gives a kick of 7.
    w._bodyRecoilRotation = 7.9f;
    w._bodyRecoilDuration = 1;
    w._timeFactor = 1;
    w._kickBackDuration = 0.5f;
    w._kickBackAmount = 6;
    w._bodyRecoilDistance = 5;
    // With the gun level, the arm's recoil is purely horizontal, which keeps its y at 22.
    w.setRotation(0);
    actor->_weaponRotation = 0;
    actor->gunOrTurretFired(EquipmentIdHarpoon1);

    // 0.3 s out to the whole-number kick, 0.7 s back; the gun 0.15 s out, 0.35 s back; the arm 0.75 s each way.
    harness.stepSeconds(0.15f);
    EXPECT_NEAR(actor->currentWeaponKickBackAmount, 6, 0.05f);
    // At 0.3 s the upper body is at its furthest, while the gun is already on its way back.
    harness.stepSeconds(0.15f);
    EXPECT_NEAR(actor->upperBodyRotationFromShooting, -7, 0.05f);
    // At 0.75 s the arm is furthest back, at 4 - 5 = -1, and the gun has been at rest since 0.5 s.
    harness.stepSeconds(0.45f);
    EXPECT_NEAR(arm->position().x, 4 - 5, 0.05f);
    EXPECT_NEAR(arm->position().y, 22, 1e-3);
    EXPECT_NEAR(actor->currentWeaponKickBackAmount, 0, 1e-3);
    // At 1.55 s the body, done at 1 s, and the arm, done at 1.5 s, are both back.
    harness.stepSeconds(0.8f);
    EXPECT_NEAR(actor->upperBodyRotationFromShooting, 0, 1e-3);
    EXPECT_NEAR(arm->position().x, 4, 1e-3);

    // A second shot replaces the first's sequences.
    actor->gunOrTurretFired(EquipmentIdHarpoon1);
    harness.stepSeconds(0.05f);
    actor->gunOrTurretFired(EquipmentIdHarpoon1);
    // 0.3 s after the second shot the body is at the full kick again. A first sequence left
    // running would by now be swinging back and would pull the value away from -7.
    harness.stepSeconds(0.3f);
    EXPECT_NEAR(actor->upperBodyRotationFromShooting, -7, 0.05f);
}

// The arm moves 5 px against the gun's direction, but parts of that move that would take it
// forwards or down are dropped. At 30 the gun points down, so the arm goes back 4.33 and up 2.5.
// At -30 the move down is cut to 0. At 180 back would mean forwards, so the arm stays at rest.
TEST_F(Shooting, TheArmRecoilsOnlyBackAndUp) {
    struct Case {
        float rotation;
        engine::Vec2 to;
    };
    const engine::Vec2 rest(4, 22);
    for (const Case& c : {Case{30, rest + engine::Vec2(-5 * std::cos(radians(30)), 5 * std::sin(radians(30)))},
                          Case{-30, rest + engine::Vec2(-5 * std::cos(radians(30)), 0)}, Case{180, rest}}) {
        auto actor = armed(EquipmentIdHarpoon1);
        auto arm = GNUtils::createSprite("empty.png");
        actor->_upperBodyContainer->addChild(arm.get());
        actor->_upperArmSprite1 = arm;
        actor->_frontUpperArmRestPosition = rest;
        actor->_weapon->_bodyRecoilDistance = 5;
        actor->_weapon->_timeFactor = 1;
        actor->_weapon->_kickBackDuration = 0.5f;
        actor->_weapon->setRotation(c.rotation);
        actor->gunOrTurretFired(EquipmentIdHarpoon1);
        // The end of the arm's outward move, when its offset is greatest.
        harness.stepSeconds(0.75f);
        EXPECT_NEAR(arm->position().x, c.to.x, 0.05f) << c.rotation;
        EXPECT_NEAR(arm->position().y, c.to.y, 0.05f) << c.rotation;
    }
}

// --- the barrel's ray --------------------------------------------------------------------------------------------------

enum class Blocker { OwnBody, SameKind, DeadZombie, Zombie, LevelWall, Scenery, Obstacle, LooseItem, Projectile };

// What stands in the ray's way, whether the ray knows its shooter, and whether the ray should stop
// there.
struct BarrelRayCase {
    const char* name;
    Blocker blocker;
    bool withShooter;
    bool stops;
};

class BarrelRay : public GunsTest, public testing::WithParamInterface<BarrelRayCase> {};

TEST_P(BarrelRay, StopsOnlyAtWhatCanBlockAShot) {
    const BarrelRayCase& c = GetParam();
    auto shooter = gunner(ActorTemplateFirst, engine::Vec2(0, 300), 1);
    // Halfway along the ray cast below, and at its height, so each blocker lies squarely across
    // it.
    const b2Vec2 at(5, 9.4f);
    b2Body* blocker = nullptr;
    // Declared outside the switch so that the other actor, and with it its body, lives until the
    // ray has been cast.
    std::shared_ptr<Humanoid> other;
    switch (c.blocker) {
    case Blocker::OwnBody:
        // The shooter itself is moved into the ray's path, to show that its own body is passed
        // over.
        shooter->teleportToPosition(Box2dHelper::toPixels(at));
        blocker = shooter->_body;
        break;
    case Blocker::SameKind:
    case Blocker::DeadZombie:
    case Blocker::Zombie:
        other = humanoid(ActorTemplateFirst, c.blocker == Blocker::SameKind ? 1 : 2, Box2dHelper::toPixels(at));
        // The dead and the living one are built alike, so this flag alone makes the difference in
        // the result.
        other->_isDead = c.blocker == Blocker::DeadZombie;
        blocker = other->_body;
        break;
    case Blocker::LevelWall:
        blocker = body(level, at, b2_staticBody);
        break;
    case Blocker::Scenery:
        blocker = body(testing_support::makeNode<SceneryItem>(), at, b2_staticBody);
        break;
    case Blocker::Obstacle:
        blocker = body(testing_support::makeNode<CustomObstacle>(), at, b2_staticBody);
        break;
    case Blocker::LooseItem:
        blocker = body(testing_support::makeNode<GraphicItem>(), at, b2_staticBody);
        break;
    case Blocker::Projectile:
        blocker = body(testing_support::makeNode<Bullet>(), at, b2_staticBody);
        break;
    }
    // Actors bring their own fixtures; the bodies made for the other blockers have none yet, and a
    // ray cast finds fixtures, not bodies.
    if (!blocker->GetFixtureList()) box(blocker, 0.5f, 2, CollisionFilters::levelGround);

    RayCastCallback ray = c.withShooter ? RayCastCallback(shooter) : RayCastCallback();
    // The cast has to succeed even where nothing should stop the ray; whether something did is
    // read from the callback's fixture, which stays null if every hit was passed over.
    ASSERT_TRUE(Box2dHelper::rayCast(&world, &ray, b2Vec2(0, 9.4f), b2Vec2(10, 9.4f)));
    EXPECT_EQ(ray._fixture != nullptr, c.stops);
    if (c.stops) {
        EXPECT_EQ(ray._fixture->GetBody(), blocker);
        // The fraction is the share of the ray's length up to the hit. The box's near face at 4.5
        // m of 10 m gives 0.45.
        EXPECT_GT(ray._fraction, 0);
        EXPECT_LT(ray._point.x, at.x);
        // The normal points back towards the ray's start, which shows that the near side was hit.
        EXPECT_FLOAT_EQ(ray._normal.x, -1);
    }
}

// Without a shooter there is no own body to compare with, yet the player is still passed over and
// a zombie still stops the ray. Loose items and projectiles let it through, although their boxes
// use the same collision filter as the walls.
INSTANTIATE_TEST_SUITE_P(
    Blockers, BarrelRay,
    testing::Values(BarrelRayCase{"OwnBody", Blocker::OwnBody, true, false},
                    BarrelRayCase{"SameKind", Blocker::SameKind, true, false},
                    BarrelRayCase{"DeadZombie", Blocker::DeadZombie, true, false},
                    BarrelRayCase{"Zombie", Blocker::Zombie, true, true},
                    BarrelRayCase{"ThePlayerWithoutAShooter", Blocker::OwnBody, false, false},
                    BarrelRayCase{"AZombieWithoutAShooter", Blocker::Zombie, false, true},
                    BarrelRayCase{"LevelWall", Blocker::LevelWall, true, true},
                    BarrelRayCase{"Scenery", Blocker::Scenery, true, true},
                    BarrelRayCase{"Obstacle", Blocker::Obstacle, true, true},
                    BarrelRayCase{"LooseItem", Blocker::LooseItem, true, false},
                    BarrelRayCase{"Projectile", Blocker::Projectile, true, false}),
    [](const testing::TestParamInfo<BarrelRayCase>& info) { return info.param.name; });
