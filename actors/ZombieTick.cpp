#include "actors/Zombie.h"

#include "app/FPSManager.h"
#include "app/GameState.h"
#include "levels/LevelHazard.h"
#include "weapons/ZombieBalloon.h"

#include <algorithm>
#include <cmath>

namespace {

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

// One behaviour step. The sections run in a fixed order.
void Zombie::zombieTick(float dt) {
    const float ratio = FPSManager::sharedManager()->FPSRatio();
    // 1, 2.
    challengeIconHousekeeping();
    appearanceAnimation(ratio);
    // 3.
    if (_behaviourStopped) return;
    // 4.
    plutoniumSparkle();
    wetnessAndBubbles(ratio, dt);
    masksAndUmbrella();
    // 5.
    addPossibleSurfBoard();
    addPossibleBalloon();
    // A hit balloon only bursts once its zombie lets go of it.
    if (_balloon && _balloon->_isPopped) dropItemsOnHand();
    carriedItems();
    // 6. Timers.
    _secondsAlive += ratio * (1.0f / 60);
    _armRetargetTimer -= ratio;
    if (++_frameCounter > kFrameCounterWrap) _frameCounter = 0;
    if (_caresAboutTraps && GameState::sharedState()->matchesFrameNumber(10)) updateClosestTrap();
    // 7.
    hudFollowers();
    // 8.
    tranquilizerSlowdown(ratio);
    // 9.
    sleepMarks(ratio);
    // 10.
    awarenessStep(ratio);
    // 11. A shark rider steers its mount.
    if (ridesShark(_animalMount)) {
        updateAnimalMountStatusForShark();
        return;
    }
    // 12.
    _isMoving = false;
    _movementRatio = 0.1f;
    // 13.
    carriedBaitFollowsHead();
    // 14.
    if (!stateLogic(ratio)) return;
    // 15.
    bool toTail = false;
    if (!wakingAndEarlyEnds(toTail)) return;
    // 16.
    if (!toTail) walkTargetAndArrival(ratio);
    // 17.
    movementExecution(ratio, dt);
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
        // Put to sleep, it is caught at once like any other instant catch: it explodes and counts.
        instantlyCaught = true;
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
        _stallFrames = _panicStallFrames = 0;
        _stallCheckX = _panicStallCheckX = x;
        _walkSpeedRatio = std::max(_walkSpeedRatio - 0.1f, 0.0f);
        updateLegFrictionWithRatio(0);
        _isRunning = false;
        toTail = true;
    }
    return true;
}
