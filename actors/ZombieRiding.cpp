// The rider's side of a mount and the ball zombie's rolling mode.
#include "actors/Zombie.h"

#include "app/DravikMathUtil.h"
#include "levels/LevelHazard.h"

namespace {

// Seconds the ball zombie stays rolled up.
constexpr float kBallModeShortest = 3;
constexpr float kBallModeLongest = 5;

} // namespace

void Zombie::updateAnimalMountStatusForShark() {
    if (!_animalMount) return;
    // The shark swims by itself; its rider sits on its back and looks where it goes.
    teleportToPosition(_animalMount->riderPosition());
    resetSpeed();
    if (_animalMount->_facingRight != _facingRight) updateMovingDirectionInstantlyToRight(_animalMount->_facingRight);
    updateMovementSpeed(0);
}

void Zombie::prepareToSwitchToBallMode() {
    if (_inBallMode || !_ballSprite || _isHarpooned || _isFrozen || _caughtOnNetOrTrap) return;
    _inBallMode = true;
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
    if (_ballSprite) _ballSprite->setVisible(false);
    for (const auto& part : {_upperBodyContainer, _legSprite1, _legSprite2, _footSprite1, _footSprite2}) {
        if (part) part->setVisible(true);
    }
}
