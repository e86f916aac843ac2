/*
 * Ties a mount to its rider and to the bait it carries. Placement goes through moveBodyTo, which
 * keeps body and picture together, while panic or capture of the rider leads to startRun, which
 * picks the direction from the player's position.
 */
#include "actors/Bait.h"
#include "app/DravikMathUtil.h"
#include "gameplay/Box2dHelper.h"
#include "levels/LevelHazard.h"

namespace {
// Frames a mount whose rider was caught waits before its next run decision.
constexpr float kRiderTimerAfterCatch = 60;
} // namespace

void LevelHazard::putZombieOnBack() {
    _zombieOnBack = true;
    _riderTimer = DravikMathUtil::randomNumberFrom(300, 1000);
}

engine::Vec2 LevelHazard::riderPosition() const {
    return position() + engine::Vec2(0, _riderOffsetY + _squashOffsetY + _runBobY);
}

void LevelHazard::moveBodyTo(const engine::Vec2& position) {
    if (!_body) return;
    if (_body->GetType() != b2_staticBody) _body->SetLinearVelocity(b2Vec2(0, 0));
    _body->SetTransform(Box2dHelper::toMeters(position), 0);
    // Read back from the body, so the picture follows what Box2D holds.
    setPosition(Box2dHelper::toPixels(_body->GetPosition()));
}

void LevelHazard::spawningFromGroundWithZombiePosition(const engine::Vec2& position) {
    _risingFromGround = true;
    // A rider at y 100 on a wolf with offset 23 puts the body at 77.
    moveBodyTo(engine::Vec2(position.x, position.y - _riderOffsetY));
}

void LevelHazard::notSpawningFromGroundAnymore() {
    if (_risingFromGround) _risingFromGround = false;
}

void LevelHazard::updateDirectionInstantly(bool right) {
    _facingRight = right;
    // A turn still running ends at the next animateTurn, as its progress is already at the end.
    _turnProgress = right ? 1 : 0;
    setScaleX(right ? 1 : -1);
    _spriteFacingRight = right;
}

void LevelHazard::updateToRiderPosition(const engine::Vec2& position) {
    _riderPosition = position;
    if (!_body) return;
    _body->SetAwake(true); // also clears the sleep time
    moveBodyTo(position);
}

void LevelHazard::startRun() {
    const float playerX = _playerPosition.x, x = position().x;
    // With the player at 100 and the mount at 300, a mount with a rider flees right and one
    // without runs left, towards the player.
    bool right = _zombieOnBack ? playerX <= x : playerX >= x;
    if (_type == PigBoss) right = true;
    if (right != _facingRight && !_turning) {
        _turning = true;
        _facingRight = right;
    }
    _running = true;
}

void LevelHazard::zombiePaniced() {
    _riderPanicked = true;
    startRun();
}

void LevelHazard::zombieCaught() {
    // Cleared before startRun, which would otherwise still choose the direction away from the
    // player.
    _zombieOnBack = false;
    _riderTimer = kRiderTimerAfterCatch;
    _risingFromGround = false;
    baitRemoved();
    startRun();
    if (_movementType == Swimming) {
        const float playerX = _playerPosition.x, x = position().x;
        if (playerX > x) {
            _swimRight = true;
        } else if (playerX < x) {
            _swimRight = false;
        }
        calculateSwimTargets(true);
    }
}

void LevelHazard::baitRemoved() {
    if (_carriedBait) {
        // The bait is told before the pointer to it is dropped.
        _carriedBait->zombieDroppedBaitWhileRunningAway();
        _carriedBait.reset();
    }
    _baitOnGround.reset();
    _goingForBait = false;
}
