#include "actors/Zombie.h"

#include "app/FPSManager.h"
#include "app/GameState.h"
#include "gameplay/IKSystem.h"
#include "levels/LevelHazard.h"

#include <algorithm>
#include <cmath>

namespace {

// Walking and panic running speeds of a zombie whose body gave none (m/s).
constexpr float kWalkSpeed = 2.0f;
constexpr float kRunSpeed = 5.0f;
constexpr int kFrameCounterWrap = 9999;
// Speed multiplier lost per frame and tranquilizer dart.
constexpr float kTranquilizerStep = -0.004f;
// A zombie this far below the ground line stops walking (px).
constexpr float kFallenBelowY = -5;
// A waiting zombie wakes when the player comes this near in x (px).
constexpr float kWakeDistance = 1100;

bool ridesShark(const std::shared_ptr<LevelHazard>& mount) {
    return mount && mount->_type == Shark;
}

} // namespace

// One behaviour step. The sections run in a fixed order; the appearance sections not yet built are marked.
void Zombie::zombieTick(float /*dt*/) {
    const float ratio = FPSManager::sharedManager()->FPSRatio();

    // 2. Appearance animation: the arms follow their poses and swings.
    _armRetargetTimer -= ratio;
    if (_armRetargetTimer <= 0) setArmsAnimationTargetForType(_eatingBait ? 2 : 1);
    if (actionByTag(kMeleeSwingTag)) {
        if (_armIK1) _armIK1->setTargetPoint(engine::Vec2(_arm1AttackTargetX, _arm1AttackTargetY));
        if (_armIK2) _armIK2->setTargetPoint(engine::Vec2(_arm2AttackTargetX, _arm2AttackTargetY));
    }
    // 3.
    if (_behaviourStopped) return;
    // 5.
    addPossibleSurfBoard();
    addPossibleBalloon();
    // 6. Timers.
    _secondsAlive += ratio * (1.0f / 60);
    _frameCountdown -= ratio;
    if (++_frameCounter > kFrameCounterWrap) _frameCounter = 0;
    const auto state = GameState::sharedState();
    if (_caresAboutTraps && state->matchesFrameNumber(10)) updateClosestTrap();
    // 8.
    tranquilizerSlowdown(ratio);
    // 9.
    sleepMarks(ratio);
    // 10.
    awarenessStep(ratio);
    _heardNoise = false;
    // 11. A shark carries its rider by itself.
    if (ridesShark(_animalMount)) return;
    // 12.
    _isMoving = false;
    updateMaxSpeed(1);
    // 13.
    carriedBaitFollowsHead();
    // 14.
    if (!stateLogic(ratio)) return;
    // 15.
    bool toTail = false;
    if (!wakingAndEarlyEnds(toTail)) return;
    // 16.
    if (!toTail) walkTargetAndArrival(ratio);
    // 17. Movement execution.
    moveTowardTarget();
}

void Zombie::tranquilizerSlowdown(float ratio) {
    if (_tranquilizerDarts < 1 || _isHarpooned || _isFrozen || _isDead || _sinkingIntoGround || _isSleeping) return;
    _speedMultiplier += _tranquilizerRate * kTranquilizerStep * static_cast<float>(_tranquilizerDarts) * ratio;
    if (_isBoss && _armorHitPoints >= 1) {
        _speedMultiplier = 1.0f;
        return;
    }
    if (_speedMultiplier > 0) return;
    _immobilizingEquipment = 5;
    if (_isPlutoniumZombie) {
        _hasDecayed = true;
        removeActorInstantly();
        return;
    }
    _speedMultiplier = 0;
    _isImmobilized = _isFrozen = _isSleeping = true;
}

bool Zombie::wakingAndEarlyEnds(bool& toTail) {
    const float x = position().x;
    if ((_waitsForPlayer1 || _waitsForPlayer2) && _fearState != kFearPanicking && _startedByPlayer == 0) {
        if (std::fabs(x - _enemyPosition.x) < kWakeDistance) {
            _startedByPlayer = 1;
            decideWhatToDoNext();
        } else {
            _isMoving = false;
        }
    }
    if (_mayEscape) {
        _isMoving = false;
        return false;
    }
    if (_caughtOnNetOrTrap) return false;
    if (position().y < kFallenBelowY) _isMoving = false;
    if (_animalMount) {
        if (_isRisingFromGround) {
            _animalMount->spawningFromGroundWithZombiePosition(position());
        } else {
            teleportToPosition(_animalMount->riderPosition());
            resetSpeed();
            _animalMount->notSpawningFromGroundAnymore();
        }
        _isMoving = false;
        toTail = true;
        return true;
    }
    if (!_isMoving) {
        _stallFrames1 = _stallFrames2 = 0;
        _stuckCheckX1 = _stuckCheckX2 = x;
        _walkSpeedRatio = std::max(_walkSpeedRatio - 0.1f, 0.0f);
        updateLegFrictionWithRatio(0);
        _isRunning = false;
        toTail = true;
    }
    return true;
}

// Walks toward the target at the ramped speed, or stands. Caught, frozen or stunned zombies leave their body to
// whatever holds them.
void Zombie::moveTowardTarget() {
    if (_isHarpooned || _isFrozen || _isStunned || _movingDisabled || _sinkingIntoGround || _isRisingFromGround ||
        _animalMount)
        return;
    if (!_isMoving) {
        standStill();
        return;
    }
    const float dx = _movingTarget.x - position().x;
    const bool right = dx > 0;
    if (right != _facingRight) updateMovingDirectionToRight(right);
    const bool panicking = _fearState == kFearPanicking;
    _isRunning = panicking;
    const float top = panicking ? (_runSpeed > 0 ? _runSpeed : kRunSpeed) : (_walkSpeed > 0 ? _walkSpeed : kWalkSpeed);
    const float speed = top * std::min(_walkSpeedRatio, 1.0f) * _speedMultiplier * (right ? 1.0f : -1.0f);
    if (_body) setSpeed(b2Vec2(speed, _body->GetLinearVelocity().y));
    updateMovementSpeed(speed);
}

void Zombie::standStill() {
    if (_body) setSpeed(b2Vec2(0, _body->GetLinearVelocity().y));
    updateMovementSpeed(0);
}
