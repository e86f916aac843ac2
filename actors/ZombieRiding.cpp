// The rider's side of a mount and the ball zombie's rolling mode.
#include "actors/Zombie.h"

#include "app/DravikMathUtil.h"
#include "app/FPSManager.h"
#include "gameplay/Box2dHelper.h"
#include "levels/LevelHazard.h"

namespace {

// Ratio units are 60 a second.
constexpr float kSecondsPerRatioUnit = 1.0f / 60;
constexpr float kRiddenSpeedShare = 0.5f;
// Seconds the ball zombie stays rolled up.
constexpr float kBallModeShortest = 3;
constexpr float kBallModeLongest = 5;
// Masks of the rolling ball (and of the torso box when standing) and of the torso's other fixtures.
constexpr uint16_t kBallMask = 0x6E47;
constexpr uint16_t kFrameMask = 0x2A45;

} // namespace

void Zombie::updateAnimalMountStatusForShark() {
    if (!_animalMount) return;
    const float ratio = FPSManager::sharedManager()->FPSRatio();
    const float dt = ratio * kSecondsPerRatioUnit;
    // The rider swims its own paths, a short rest between them, and carries its shark under it.
    if (!_isSwimming) {
        if (_fleeDelay > 0) _fleeDelay -= dt;
        else calculateSwimmingPath();
    }
    if (_isSwimming && _body) {
        const bool right = _flightPath.end.x > position().x;
        if (right != _facingRight) updateMovingDirectionToRight(right);
        followPath(ratio);
    }
    if (_isSwimming && _body) {
        swimWave(ratio, dt);
        // A ridden mount goes at half its own speed.
        const float vx = (_flightPath.end.x > position().x ? 1 : -1) * _animalMount->_maxSpeed * kRiddenSpeedShare;
        setSpeed(b2Vec2(vx, _body->GetLinearVelocity().y));
        updateMovementSpeed(vx);
    } else {
        resetSpeed();
        updateMovementSpeed(0);
    }
    _animalMount->updateToRiderPosition(position() - engine::Vec2(0, _animalMount->_riderOffsetY));
}

void Zombie::prepareToSwitchToBallMode() {
    if (_inBallMode || !_ballSprite || _isHarpooned || _isFrozen || _caughtOnNetOrTrap) return;
    switchToBallMode();
}

void Zombie::switchToBallMode() {
    _inBallMode = true;
    // The ball alone collides while the zombie rolls; its lower body keeps its own filters.
    Box2dHelper::changeBodyMaskBits(_torsoBody, 0);
    Box2dHelper::changeFixtureMaskBits(_bigBossCircleFixture, kBallMask);
    _ballModeTimer = DravikMathUtil::randomFloatFrom(kBallModeShortest, kBallModeLongest);
    _ballSprite->setVisible(true);
    for (const auto& part : {_upperBodyContainer, _legSprite1, _legSprite2, _footSprite1, _footSprite2}) {
        if (part) part->setVisible(false);
    }
}

void Zombie::switchFromBallMode() {
    if (!_inBallMode) return;
    _inBallMode = false;
    _ballModeTimer = 0;
    Box2dHelper::changeBodyMaskBits(_torsoBody, kFrameMask);
    Box2dHelper::changeFixtureMaskBits(_torsoFixture, kBallMask);
    Box2dHelper::changeFixtureMaskBits(_bigBossCircleFixture, 0);
    if (_ballSprite) _ballSprite->setVisible(false);
    for (const auto& part : {_upperBodyContainer, _legSprite1, _legSprite2, _footSprite1, _footSprite2}) {
        if (part) part->setVisible(true);
    }
}
