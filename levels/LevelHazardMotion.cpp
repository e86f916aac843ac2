/*
 * Moves and turns hazards through small steps that share the facing state. faceByVelocity and
 * turnTowards only start a turn; animateTurn then has to be called repeatedly to finish it. The
 * drive methods change the body's horizontal speed, while cliffAhead and madeNoProgress tell the
 * caller that the way is blocked.
 */
#include "app/FPSManager.h"
#include "app/FrameCount.h"
#include "gameplay/Box2dHelper.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/LevelActionArea.h"
#include "levels/LevelHazard.h"
#include "levels/LevelHazardSteps.h"

#include <algorithm>
#include <cmath>

namespace {
// Below this speed (m/s) a flyer or swimmer keeps facing the way it faced.
constexpr float kFacingDeadZone = 0.1f;
// A walker that moved less than this in more than that many frames is stuck.
constexpr float kStuckDistance = 2; // px
constexpr float kStuckFrames = 7;
// A jump: take-off speed per unit of strength, air time and the wait before a panicked pig jumps again.
constexpr float kJumpSpeed = 15; // m/s
constexpr float kJumpAirFrames = 20;
constexpr float kJumpCooldown = 0.9f;
constexpr float kJumpCooldownSpread = 0.15f;
} // namespace

void LevelHazard::setVelocity(const b2Vec2& velocity) {
    // Box2D wakes the body for a speed that is not zero and leaves a static body alone.
    if (_body) _body->SetLinearVelocity(velocity);
}

// Can reverse a turn halfway, unlike turnTowards, which ignores requests until the running turn
// ends.
void LevelHazard::faceByVelocity(float vx) {
    bool right = _facingRight;
    if (vx < -kFacingDeadZone) right = false;
    if (vx > kFacingDeadZone) right = true;
    if (right == _facingRight) return;
    _facingRight = right;
    _turning = true;
}

void LevelHazard::turnTowards(bool right) {
    if (right == _facingRight || _turning) return;
    _turning = true;
    _facingRight = right;
    _stuckTime = 0;
}

void LevelHazard::animateTurn(float squash) {
    constexpr float kTurnStep = 0.1f;
    if (!_turning) return;
    _turnProgress = _facingRight ? std::min(1.0f, _turnProgress + kTurnStep) : std::max(0.0f, _turnProgress - kTurnStep);
    const float p = _turnProgress;
    // With a squash of 0.25, progress 0.4 gives -0.9 and 0.6 gives 0.9: the scale jumps across
    // zero and the picture never collapses to a line.
    setScaleX(p < 0.5f ? -1 + squash * p : 1 - squash * (1 - p));
    _spriteFacingRight = p >= 0.5f;
    // The exact comparison works because min and max above stop at exactly 1 and 0.
    if (p == (_facingRight ? 1.0f : 0.0f)) _turning = false;
}

// The limit is tested before the step, so at 3.48 with limit 3.5 and step 0.05 the speed reaches
// 3.53 and then stops growing.
void LevelHazard::driveTowards(float targetX, float limit, float step) {
    if (!_body) return;
    b2Vec2 velocity = _body->GetLinearVelocity();
    if (targetX - position().x > 0) {
        if (velocity.x < limit) velocity.x += step;
    } else if (velocity.x > -limit) {
        velocity.x -= step;
    }
    setVelocity(velocity);
}

void LevelHazard::driveAlong(float limit) {
    if (!_body) return;
    b2Vec2 velocity = _body->GetLinearVelocity();
    if (std::abs(velocity.x) < limit) velocity.x += _facingRight ? _acceleration : -_acceleration;
    velocity.x = std::clamp(velocity.x, -limit, limit);
    setVelocity(velocity);
}

bool LevelHazard::cliffAhead() const {
    const engine::Rect hit(_hitRect.origin + position(), _hitRect.size);
    for (const auto& cliff : _cliffAreas) {
        // Only a cliff facing the hazard's way counts, so one it has turned away from no longer
        // blocks it.
        if (cliff && cliff->_facesRight == _facingRight && hit.intersects(cliff->_actionRectangle)) return true;
    }
    return false;
}

bool LevelHazard::madeNoProgress(bool forced, float ratio) {
    const float x = position().x;
    // Slow movement adds up, as the reference x stays put until 2 px are covered: at 0.5 px a
    // frame the timer resets on the fourth.
    if (!forced && std::abs(x - _lastProgressX) >= kStuckDistance) {
        _lastProgressX = x;
        _stuckTime = 0;
        return false;
    }
    _stuckTime += ratio;
    if (!forced && !frameCountExceeds(_stuckTime, kStuckFrames)) return false;
    _stuckTime = 0;
    _lastProgressX = x;
    return true;
}

bool LevelHazard::jump() {
    if (_inAir || !_body || !isGroundUnderLegsWithDebug(false)) return false;
    _inAir = true;
    _jumpCooldown = kJumpCooldown + kJumpCooldownSpread * level_hazard::random01();
    _jumpPhase = _squashPhase = 0;
    _landingSquash = false;
    _runAnimationOn = false;
    _jumpAnimating = true;
    _jumpLockTimer = kJumpAirFrames;
    const float strength = _jumpStrength;
    // Extra strength lasts for one take-off: 1.2 gives 18 m/s upwards, and the next jump is back
    // to 15 unless it is set again.
    _jumpStrength = 1.0f;
    setVelocity(b2Vec2(_body->GetLinearVelocity().x, kJumpSpeed * strength));
    return true;
}

void LevelHazard::gotHitByHarpoonAtWorldPosition(const engine::Vec2& point) {
    if (auto front = FrontGraphicsHolder::sharedHolder()) front->addLevelHazardHitAnimation(0, point);
}
