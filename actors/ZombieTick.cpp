#include "actors/Zombie.h"

#include "app/FPSManager.h"
#include "gameplay/IKSystem.h"

#include <cmath>

namespace {

// Walking and panic running speeds of a zombie whose body gave none (m/s), and how close a target counts as
// reached (px).
constexpr float kWalkSpeed = 2.0f;
constexpr float kRunSpeed = 5.0f;
constexpr float kTargetReachPx = 20;
// Hide pose per frame while sinking into a hole.
constexpr float kSinkStep = 0.02f;

} // namespace

// The per-frame state machine (least form): sight and noise scare the zombie, which then hides; otherwise it
// idles, eats or walks to its target and decides again once there.
void Zombie::zombieTick(float dt) {
    _secondsAlive += dt;
    if (_isDead || _isHarpooned || _isFrozen || _caughtOnNetOrTrap || _isSleeping || _isRisingFromGround) return;
    if (_sinkingIntoGround) {
        updateGroundHidePose(kSinkStep);
        return;
    }
    const float ratio = FPSManager::sharedManager()->FPSRatio();
    makeGrowlCheck();
    addPossibleSurfBoard();
    addPossibleBalloon();

    const bool seesPlayer = !_holdsThrowable && checkVisibilityForNearestEnemy();
    if ((seesPlayer || _heardNoise) && _fearState != kFearPanicking) {
        makeZombiePanicAndRunAway();
        _idling = _eatingBait = false;
        if (!findGoodHidingPlaceAndSetItAsMovingTarget(false)) findGoodHidingPlaceAndSetItAsMovingTarget(true);
    }
    _heardNoise = false;

    _armRetargetTimer -= ratio;
    if (_armRetargetTimer <= 0) setArmsAnimationTargetForType(_eatingBait ? 2 : 1);
    if (actionByTag(kMeleeSwingTag)) {
        if (_armIK1) _armIK1->setTargetPoint(engine::Vec2(_arm1AttackTargetX, _arm1AttackTargetY));
        if (_armIK2) _armIK2->setTargetPoint(engine::Vec2(_arm2AttackTargetX, _arm2AttackTargetY));
    }

    // The movement code sets the speed limit's factor by mode; walking and running take it whole.
    updateMaxSpeed(1);
    _isMoving = false;
    if (_isStunned || _movingDisabled) {
        standStill();
        return;
    }
    if (_idling || _eatingBait) {
        _idleFrames -= ratio;
        if (_idling && _idleFrames <= 0) decideWhatToDoNext();
        standStill();
        return;
    }
    const float dx = _movingTarget.x - position().x;
    if (std::fabs(dx) > kTargetReachPx) {
        _isMoving = true;
        const bool right = dx > 0;
        updateMovingDirectionToRight(right);
        const float run = _runSpeed > 0 ? _runSpeed : kRunSpeed;
        const float walk = _walkSpeed > 0 ? _walkSpeed : kWalkSpeed;
        const float speed = (_fearState == kFearPanicking ? run : walk) * (right ? 1.0f : -1.0f);
        if (_body) setSpeed(b2Vec2(speed, _body->GetLinearVelocity().y));
        updateMovementSpeed(speed);
        return;
    }
    standStill();
    switch (_movingTargetType) {
    case MovingTargetBait:
        _eatingBait = true;
        break;
    case MovingTargetSpawnPoint:
        _sinkingIntoGround = true;
        _groundRiseRatio = 0;
        break;
    case MovingTargetEscapePlace:
        touchedEscapeArea();
        break;
    default:
        decideWhatToDoNext();
        break;
    }
}

void Zombie::standStill() {
    if (_body) setSpeed(b2Vec2(0, _body->GetLinearVelocity().y));
    updateMovementSpeed(0);
}
