/*
 * Picks the pictures, tilt, bob and landing squash of the wolf and pig runners for each update,
 * and keeps a carried bait at the mouth. animateRunner works in layers: first the air, standing or
 * running picture, then the landing squash, then the pig's face, and the bait last, because its
 * place depends on the rotation and seat offset set before it. Progress is kept in phases from 0
 * towards 1 that grow by steps scaled with ratio. _squashOffsetY carries the vertical shift from
 * the air and squash steps to the bait.
 */
#include "actors/Bait.h"
#include "app/DravikUtil.h"
#include "gameplay/Box2dHelper.h"
#include "levels/LevelHazard.h"
#include "levels/LevelHazardSteps.h"

#include <algorithm>
#include <cmath>

namespace {
using level_hazard::FrameSeries;

const FrameSeries kWolfRunBody("wolf_running_body_%d.png", 1, 12);
const FrameSeries kWolfRunHead("wolf_running_head_%d.png", 1, 12);
const FrameSeries kWolfRunHeadWithBait("wolf_running_head_open_%d.png", 1, 12);
const FrameSeries kWolfJumpBody("wolf_jumping_body_%d.png", 1, 4);
const FrameSeries kPigRun("level_hazard_pig_%d.png", 1, 8);
const FrameSeries kPigHead("level_hazard_pig_head_%d.png", 1, 3);
const std::string kWolfStanding = "wolf_standing.png";
const std::string kWolfJumpHead = "wolf_jumping_head_1.png";
const std::string kWolfJumpHeadWithBait = "wolf_jumping_head_open_1.png";
const std::string kPigJump = "level_hazard_pig_jump_1.png";
const std::string kEmpty = "empty.png";

constexpr float kStandingBelowSpeed = 1; // m/s
constexpr float kTakeOffStep = 0.1f;
constexpr float kSquashStep = 0.065f;
constexpr float kPhaseEnd = 0.99f;
// The seat rises this much in the air and sinks as much at most while landing.
constexpr float kAirSeatRise = 8; // px
constexpr float kPigRunBob = 10;  // px
constexpr float kAirBobFade = 0.9f;
constexpr float kScareFaceStep = 0.1f;
// Where a carried bait sits: at the mouth, relative to the runner.
const engine::Vec2 kMouth(64, 10);

float radians(float degrees) {
    return degrees * static_cast<float>(M_PI) / 180;
}
} // namespace

// Undoes what the air tilt and the landing squash write to the sprites, and clears the seat
// offset. _landingSquash is left as it is, so a squash under way shapes the sprites again on the
// next animateRunner call.
void LevelHazard::resetRunnerSprites() {
    for (const SpritePtr& sprite : {_bodySprite, _overlaySprite}) {
        if (!sprite) continue;
        sprite->setScaleY(1);
        sprite->setPosition(_spriteBasePosition);
        sprite->setRotation(0);
    }
    _squashOffsetY = 0;
}

void LevelHazard::animateRunner(float ratio, bool onGround) {
    if (!_body) return;
    const bool wolf = _type == Wolf;
    const b2Vec2 velocity = _body->GetLinearVelocity();

    // This is the moment of landing: the run pictures come back and the squash starts from phase
    // 0. While _jumpLockTimer runs, ground contact does not count as a landing.
    if (!_runAnimationOn && onGround && _jumpLockTimer <= 0) {
        _runAnimationOn = true;
        _jumpAnimating = false;
        _landingSquash = true;
        _squashPhase = 0;
    }
    if (!_runAnimationOn) {
        // Starts at the last jump frame, which is held once the take-off animation has finished.
        int frame = kWolfJumpBody.size();
        if (_jumpAnimating) {
            _jumpPhase = std::min(kPhaseEnd, _jumpPhase + kTakeOffStep * ratio);
            frame = static_cast<int>(kWolfJumpBody.size() * _jumpPhase + 1);
            if (_jumpPhase >= kPhaseEnd) _jumpAnimating = false;
        }
        if (wolf) {
            DravikUtil::changeFrameForSprite(_bodySprite, kWolfJumpBody[frame - 1]);
            DravikUtil::changeFrameForSprite(_overlaySprite, _carriedBait ? kWolfJumpHeadWithBait : kWolfJumpHead);
        } else {
            DravikUtil::changeFrameForSprite(_bodySprite, kPigJump);
        }
        // The vertical speed in m/s is used as degrees, where negative turns the front up. Rising
        // at 12 m/s gives -12 degrees, falling at 12 m/s gives 6, and the clamp ends at -20 and
        // 10.
        const float tilt = std::clamp(velocity.y > 0 ? -velocity.y : -0.5f * velocity.y, -20.0f, 10.0f);
        for (const SpritePtr& sprite : {_bodySprite, _overlaySprite})
            if (sprite) sprite->setRotation(tilt);
        // A squash still running overwrites this value further down.
        _squashOffsetY = kAirSeatRise;
        _runPhase = 0;
        // The bob fades instead of dropping to 0 at take-off. In the run it is computed anew from
        // the phase.
        _runBobY *= kAirBobFade;
    } else if (wolf && std::abs(velocity.x) < kStandingBelowSpeed && !_carriedBait) {
        DravikUtil::changeFrameForSprite(_bodySprite, kWolfStanding);
        DravikUtil::changeFrameForSprite(_overlaySprite, kEmpty);
    } else {
        // Faster runners cycle faster: 4 m/s adds 0.025 an update at ratio 1, so a cycle takes 40
        // updates. The clamp keeps the legs moving below 1.6 m/s and caps them from 9.6 m/s on.
        _runPhase += std::clamp(std::abs(velocity.x) / 160, 0.01f, 0.06f) * ratio;
        // Wraps the phase into [0, 1), so that size * phase is a valid index.
        _runPhase -= std::floor(_runPhase);
        if (wolf) {
            const int frame = static_cast<int>(kWolfRunBody.size() * _runPhase);
            DravikUtil::changeFrameForSprite(_bodySprite, kWolfRunBody[frame]);
            DravikUtil::changeFrameForSprite(_overlaySprite, (_carriedBait ? kWolfRunHeadWithBait : kWolfRunHead)[frame]);
        } else {
            DravikUtil::changeFrameForSprite(_bodySprite, kPigRun[static_cast<int>(kPigRun.size() * _runPhase)]);
            _runBobY = kPigRunBob * std::sin(static_cast<float>(M_PI) * _runPhase);
        }
    }

    if (_landingSquash) {
        _squashPhase = std::min(kPhaseEnd, _squashPhase + kSquashStep * ratio);
        // q goes up to 1 at half time and back down, and the sine rounds it. At phase 0.25, q is
        // 0.5 and s about 0.71, so a wolf is squeezed to about 0.86 of its height and sinks by 5.7
        // px.
        const float q = _squashPhase <= 0.5f ? 2 * _squashPhase : 2 - 2 * _squashPhase;
        const float s = std::sin(q * static_cast<float>(M_PI) / 2);
        const float squeeze = 1 - (wolf ? 0.2f : 0.1f) * s;
        _squashOffsetY = -kAirSeatRise * s;
        // Measured from the base position, not the current one, so that the shifts of successive
        // updates do not add up.
        const engine::Vec2 sunk = _spriteBasePosition - engine::Vec2(0, kAirSeatRise * s);
        for (const SpritePtr& sprite : {_bodySprite, _overlaySprite}) {
            if (!sprite) continue;
            sprite->setScaleY(squeeze);
            sprite->setPosition(sunk);
        }
        if (_squashPhase >= kPhaseEnd) _landingSquash = false;
    }

    if (!wolf) {
        const float towards = _scareTimer > 0 ? 1.0f : 0.0f;
        const float step = kScareFaceStep * ratio;
        // Moves the factor towards 1 while the scare timer runs and back to 0 after it, about ten
        // updates each way at ratio 1. min and max stop it at the goal, and the face changes at
        // 0.25 and 0.75.
        _scareSpeedFactor = _scareSpeedFactor < towards ? std::min(towards, _scareSpeedFactor + step)
                                                        : std::max(towards, _scareSpeedFactor - step);
        const int face = _scareSpeedFactor < 0.25f ? 0 : _scareSpeedFactor < 0.75f ? 1 : 2;
        DravikUtil::changeFrameForSprite(_overlaySprite, kPigHead[face]);
    }
    holdCarriedBait();
}

// Places the bait's body directly, so it must run outside a Box2D step, when SetTransform is
// allowed.
void LevelHazard::holdCarriedBait() {
    if (!_carriedBait || !_carriedBait->_body || !_body) return;
    // The mouth turns with the body picture (clockwise degrees) and mirrors with the facing.
    const float angle = radians(_bodySprite ? _bodySprite->rotation() : 0);
    const engine::Vec2 mouth(kMouth.x, kMouth.y + _squashOffsetY);
    engine::Vec2 offset(mouth.x * std::cos(angle) + mouth.y * std::sin(angle),
                        -mouth.x * std::sin(angle) + mouth.y * std::cos(angle));
    // Mirrored after the turn, because the facing flips the already rotated picture. For a runner
    // facing right, a turn of 90 degrees takes (64, 10) to (10, -64).
    if (scaleX() < 0) offset.x = -offset.x;
    b2Body* bait = _carriedBait->_body;
    bait->SetTransform(Box2dHelper::toMeters(position() + offset), bait->GetAngle());
    // With the runner's own velocity, the bait keeps pace during the next physics step instead of
    // lagging until it is placed again.
    bait->SetLinearVelocity(_body->GetLinearVelocity());
    bait->SetAngularVelocity(0);
}
