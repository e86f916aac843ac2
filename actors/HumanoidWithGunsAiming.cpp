// Where the held gun is and where it points: the target pose for an aiming angle, the smoothed aiming step with
// the hands on the grips, and the gun step's rays (the barrel inside a wall, the laser sight's reach).
#include "actors/HumanoidWithGuns.h"

#include "actors/RayCastCallback.h"
#include "app/FPSManager.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/IKSystem.h"
#include "weapons/Weapon.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kDegrees = kPi / 180;
constexpr float kTurn = 2 * kPi;
// Compared for exact equality, so a caller must pass precisely -1 to mean no aim.
constexpr float kNotAiming = -1;
// The barrel ray reaches this far past the barrel; the shoulder offset it starts behind is capped.
constexpr float kBarrelReach = 8;
constexpr float kMaxShoulderOffset = 15;
constexpr float kLaserRayLength = 600;
constexpr float kShortLaser = 60;
constexpr float kLaserPerScale = 50;
constexpr float kLaserMissScale = 12;
// Obstacle types (`Actor::obstacleTypeFromFixture`) that the barrel can sit inside.
constexpr int kLivingEnemy = 1;
constexpr int kBreakable = 3;
constexpr int kSolid = 4;

// Takes counter-clockwise degrees with y pointing up, so engine rotations must be negated first:
// an engine 330 goes in as -330 and points 30 degrees above the horizontal.
engine::Vec2 direction(float degrees) {
    return engine::Vec2(std::cos(degrees * kDegrees), std::sin(degrees * kDegrees));
}

// A fraction of a turn brought back into [0, 1) after a small shift down.
float wrapped(float fraction) {
    // One added turn is enough for inputs down to -1: 0.05 shifted by 0.1 gives -0.05, which
    // becomes 0.95.
    return fraction < 0 ? fraction + 1 : fraction;
}

} // namespace

// Turns a world aiming angle into the gun's rotation inside the upper body, whose own rotation `r`
// is taken out. With `r` at 0, aiming at 30 facing right and at 150 facing left both give 330,
// because the left side is a mirror image of the right.
float HumanoidWithGuns::calculateWeaponTargetPositionAndRotationWithAngle(float angle) {
    const float r = _upperBodyContainer->rotation();
    float c = _facingRight ? 360 - angle - r : angle + 180 - r;
    // Facing left at 200 degrees gives 380, brought back to 20, the same value as its mirror
    // image, 340 facing right.
    if (!_facingRight && c > 360) c -= 360;
    // The clockwise rotation as a counter-clockwise share of a turn: 330 gives 30/360, about
    // 0.083, and a plain reach of (17.3, 10).
    const float q = (360 - c) / 360;

    engine::Vec2 reach;
    if (_actorTemplate == ActorTemplateRobotPlayer) {
        // The reach follows an ellipse turned by a tenth of a turn, with smaller radii behind and
        // below. The radii change where the cosine or sine is zero, so the hand position does not
        // jump.
        const float turn = wrapped(q - 0.1f);
        const float k = std::cos(kTurn * turn), s = std::sin(kTurn * turn);
        reach = engine::Vec2(k * (turn > 0.25f && turn < 0.75f ? 10.8f : 18.0f), s * (turn > 0.5f ? 36.0f : 60.0f));
    } else if (_actorTemplate == ActorTemplateAlienPlayer && _currentWeaponId == EquipmentIdBossHarpoon) {
        reach = engine::Vec2(24, -13);
    } else if (_actorTemplate == ActorTemplateAlienPlayer) {
        // The shift grows with the body's lean, from 0.1 of a turn upright to 0.175 at 10 degrees
        // or more. A lean of 5 gives 0.1375.
        const float turn = wrapped(q - (std::min(std::fabs(r) / 10, 1.0f) * 0.075f + 0.1f));
        const float k = std::cos(kTurn * turn), s = std::sin(kTurn * turn);
        const float g = turn > 0.25f && turn < 0.75f ? 0.6f : 1.0f;
        const float h = turn > 0.5f ? 0.6f : 1.0f;
        reach = _currentWeaponId == EquipmentIdTeslaGun ? engine::Vec2(28 * g * k, -10 * h * s)
                                                        : engine::Vec2(20 * g * k, 16 * h * s);
    } else {
        reach = engine::Vec2(20 * std::cos(kTurn * q), 20 * std::sin(kTurn * q));
    }
    // Stored as well as returned: the barrel ray and the shot both work from this target, not from
    // the gun's smoothed pose.
    _weaponTargetRotation = c;
    _weaponTargetPosition = _frontUpperArmRestPosition + reach;
    return c;
}

void HumanoidWithGuns::gunAngleAndPositionWithAimingAngle(float angle) {
    if (!_weapon) return;
    const bool bossHarpoon = _currentWeaponId == EquipmentIdBossHarpoon;
    const float b = spriteOffsetYFromRunning;
    // The share of the remaining way covered per call: 0.2 at a frame ratio of 1, about 0.447 at a
    // ratio of 2. The aimed branch uses a fixed 0.5 instead.
    const float smoothing = std::pow(0.2f, 1 / FPSManager::sharedManager()->FPSRatio());
    _isAiming = false;
    // Fades the lean left over from aiming, 10 to 8 to 6.4. While aiming, the value is replaced
    // further down.
    _upperBodyRotationFromAiming = bossHarpoon ? 0 : _upperBodyRotationFromAiming * 0.8f;

    // In a melee attack the target is still worked out for its other readers, but the gun itself
    // goes to a fixed carrying pose. `_isAiming` stays false, which keeps the laser off.
    if (_meleeAttackRunning) {
        if (angle != kNotAiming) {
            calculateWeaponTargetPositionAndRotationWithAngle(angle);
        } else {
            _weaponTargetRotation = _weapon->_restingRotation - 2 * b;
            _weaponTargetPosition = _weapon->_restingPosition + engine::Vec2(0, b / 2);
        }
        const float lift = _actorTemplate == ActorTemplateAlienPlayer ? 5.0f : 10.0f;
        stepWeaponTowards(engine::Vec2(10, b / 2 + lift), -60 - 2 * b, smoothing, engine::Vec2(0, 0));
        return;
    }
    if (angle != kNotAiming) {
        const float c = calculateWeaponTargetPositionAndRotationWithAngle(angle);
        if (!bossHarpoon) _upperBodyRotationFromAiming = 10 * std::sin(c * kDegrees);
        _isAiming = true;
        // The unit vector from muzzle to grip, in upper-body space: at 330 the barrel points to
        // (0.87, 0.5) and this gives (-0.87, -0.5).
        const engine::Vec2 back(-std::cos(c * kDegrees), std::sin(c * kDegrees));
        // The push is added on every call while half the distance to the target is recovered, so
        // the gun settles at twice the push. A barrel blocked by 10 px adds 5 per call and comes
        // to rest 10 px back.
        stepWeaponTowards(_weaponTargetPosition, c, 0.5f,
                          back * (currentWeaponKickBackAmount + 0.5f * _barrelBlockedDepth));
        return;
    }
    if (_actorTemplate == ActorTemplateAlienPlayer) {
        _weaponTargetPosition = _weapon->_restingPosition + engine::Vec2(0, b / 2);
        _weaponTargetRotation = _weapon->_restingRotation - 2 * b;
    } else {
        _weaponTargetPosition = engine::Vec2(14, b / 2 + 15);
        _weaponTargetRotation = -58 - 2 * b;
    }
    const float u = _weaponTargetRotation * kDegrees;
    const float depth = _barrelBlockedDepth * 0.18f;
    stepWeaponTowards(_weaponTargetPosition, _weaponTargetRotation, smoothing,
                      engine::Vec2(-std::cos(u) * depth, std::sin(u) * depth));
}

void HumanoidWithGuns::stepWeaponTowards(const engine::Vec2& target, float rotation, float share,
                                         const engine::Vec2& pushBack) {
    // Turning through 90 degrees the long way round would spin the gun over the head.
    const float aimed = rotation <= 90 ? rotation + 360 : rotation;
    // The target lies above 90 and up to 450 here. A gun at 330 sent to 20 heads for 380 and, with
    // a share of 0.5, reaches 355 instead of turning back through 180.
    _weaponRotation += (aimed - _weaponRotation) * share;
    engine::Vec2 at = _weapon->position();
    at = at + (target - at) * share + pushBack;
    at = at + engine::Vec2(-0.1f * spriteOffsetYFromRunning,
                           0.1f * spriteOffsetYFromJumpingAndLanding - 5 * upperBodyScaleOffset);
    _weapon->setPosition(at);
    _weapon->setRotation(_weaponRotation);
    // The grips are read after the gun has been moved and turned, so the arms reach for this
    // call's pose and not the previous one.
    if (_armIK1) _armIK1->setTargetPoint(_weapon->currentRightHandPositionToNode(_upperBodyContainer.get()));
    if (_armIK2) _armIK2->setTargetPoint(_weapon->currentLeftHandPositionToNode(_upperBodyContainer.get()));
}

float HumanoidWithGuns::aimingRatioFromRawAimingAngle(float angle) const {
    const float lowest = _weapon ? _weapon->_lowestAimingAngle : 0;
    // With a lowest angle of 90, 45 counts as 405 and gives 0.9, while 180 gives 0.4. The lowest
    // angle itself gives 1, not 0.
    return (angle <= lowest ? angle + 360 : angle) / (lowest + 360);
}

float HumanoidWithGuns::aimingRatioFromCurrentWeaponRotation() const {
    if (!_weapon) return 0;
    const float lowest = _weapon->_lowestAimingAngle;
    const float w = _weapon->rotation();
    // The weapon's rotation may already include a full turn: with a lowest angle of 90, both 45
    // and 405 give 0.9.
    return lowest >= w ? (w + 360) / (lowest + 360) : w / (lowest + 360);
}

// --- the gun step's rays -------------------------------------------------------------------------------------------------

void HumanoidWithGuns::testBarrelAndLaserSight() {
    _limitLookDistanceToZero = false;
    if (!_weapon || !_world) return;
    const engine::Vec2 at = position();
    const float r = _upperBodyContainer->rotation();
    const float side = _facingRight ? 1.0f : -1.0f;
    // Built from the target position, because the gun's actual position is itself pushed back by
    // the measured depth. Measuring from there would feed the result into the next frame.
    const engine::Vec2 shoulder(at.x + side * _weaponTargetPosition.x, at.y + _weaponTargetPosition.y + _bodyOffsetY);
    const float a = _facingRight ? -(_weaponTargetRotation + r) : -(180 - _weaponTargetRotation - r);
    // The ray starts behind the shoulder by as much as the shoulder stands out from the body.
    const float behind = std::min(std::max(side * (shoulder.x - at.x), 0.0f), kMaxShoulderOffset);
    const engine::Vec2 u = direction(a);
    const engine::Vec2 end = shoulder + u * (_weapon->getLocalBarrelPosition().x + kBarrelReach);
    // Starting further back lets the ray meet a wall that the shoulder is already inside, since
    // Box2D does not report a shape that contains the ray's start.
    const engine::Vec2 start = shoulder - u * behind;

    RayCastCallback ray(weak_from_this());
    Box2dHelper::rayCast(_world, &ray, Box2dHelper::toMeters(start), Box2dHelper::toMeters(end));
    const int type = ray._fixture ? obstacleTypeFromFixture(ray._fixture) : 0;
    if (type == kLivingEnemy || type == kBreakable || type == kSolid) {
        // The part of the ray beyond the hit: 60 px with a fraction of 0.75 gives 15. The ray's
        // extra reach past the barrel is included.
        _barrelBlockedDepth = (end - start).length() * (1 - ray._fraction);
        _weapon->_laserShown = false;
        _laserSightLength = type == kSolid ? kShortLaser : _laserSightMaxLength;
        return;
    }
    // Reached with no hit and also with an obstacle of another type, which does not push the gun
    // back.
    _barrelBlockedDepth = 0;
    _weapon->_laserShown = _isAiming;
    if (_isAiming) {
        castLaserSight();
    } else {
        _laserSightLength = _laserSightMaxLength;
    }
}

void HumanoidWithGuns::castLaserSight() {
    const engine::Vec2 at = position();
    const engine::Vec2 barrel = _weapon->getBarrelPositionToNode(this);
    const float r = _upperBodyContainer->rotation();
    // The gun's present rotation, not its target, so the beam stays in line with the gun while it
    // is still turning.
    const float w = _weapon->rotation();
    const engine::Vec2 start(_facingRight ? at.x + barrel.x : at.x - barrel.x, at.y + barrel.y);
    // Engine degrees turn clockwise.
    const float clockwise = _facingRight ? w + r : 180 - w - r;
    const engine::Vec2 end = start + direction(-clockwise) * kLaserRayLength;

    RayCastCallback ray(weak_from_this());
    Box2dHelper::rayCast(_world, &ray, Box2dHelper::toMeters(start), Box2dHelper::toMeters(end));
    if (ray._fixture) {
        const float distance = ray._fraction * kLaserRayLength;
        // A hit at 30 px still gives 60, and one at 300 px with a range of 200 gives 200.
        _laserSightLength = std::min(std::max(distance, kShortLaser), _laserSightMaxLength);
        // Scaled from the unclamped distance: 300 px gives 6. The scale for a miss, 12, equals the
        // full 600 px ray.
        _weapon->laserSightScale(distance / kLaserPerScale);
        _weapon->showLaserSightDot();
    } else {
        _laserSightLength = _laserSightMaxLength;
        _weapon->laserSightScale(kLaserMissScale);
        _weapon->hideLaserSightDot();
    }
    // Aimed backwards over the head the sight stays short.
    if (_weaponTargetRotation > 120 && _weaponTargetRotation < 270) _laserSightLength = kShortLaser;
}
