// The humanoid's procedural animation: legs, arms, the upper body's terms, jump, mid-air and landing sequences.
#include "actors/AnimationPoint.h"
#include "actors/Humanoid.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "gameplay/IKSystem.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/SpawnPoint.h"

#include <algorithm>
#include <cmath>

namespace {

// Actions with these tags run on the two foot points, the others on the humanoid itself. Each tag
// is a distinct bit, so one int can name a group of them.
constexpr int kFeetTags[] = {64, 512, 1024, 2048};
// In the order they are stopped.
constexpr int kActionTags[] = {1, 2, 128, 256, 4096, 64, 512, 1024, 2048, 8192, 32768};
constexpr int kTagJumpFeet = 64;
constexpr int kTagJumpOffsets = 128;
constexpr int kTagJumpRunningOffset = 256;
constexpr int kTagMidAir = 512;
constexpr int kTagLanding = 4096;
// 4096 + 512 + 256 + 128 + 64: landing, mid-air, both jump offset tags and the jump's feet.
constexpr int kStopForJump = 5056;
// 4096 + 2048 + 512 + 128 + 64. Tag 256 is left out, so the running offset's return to zero goes
// on through a quick landing.
constexpr int kStopForLanding = 6848;
constexpr int kStopFeetPoses = 576;
constexpr float kMaxUpperBodyRotation = 25;
constexpr int kPlayerTeam = 1;
constexpr int kTemplateTall = 37;

bool isFeetTag(int tag) { return std::find(std::begin(kFeetTags), std::end(kFeetTags), tag) != std::end(kFeetTags); }

// Writes zero into the key for 0.35 s. This clears a value that a stopped landing tween left half
// way.
engine::ActionInterval* heldAtZero(const char* key) {
    return engine::act::sequence({engine::act::tween(0.1f, key, 0, 0), engine::act::delay(0.05f),
                                  engine::act::tween(0.2f, key, 0, 0)});
}

} // namespace

// The mask is a sum of tags: 576 stops 512 and 64, both on the foot points. A tag missing from
// kActionTags can't be stopped this way, so a new tag has to be added there, and to kFeetTags if
// it runs on the feet.
void Humanoid::stopActionsByIdSum(int mask) {
    for (int tag : kActionTags) {
        if (!(mask & tag)) continue;
        if (!isFeetTag(tag)) {
            stopActionsWithTag(tag);
            continue;
        }
        if (_backFootPoint) _backFootPoint->stopActionsWithTag(tag);
        if (_frontFootPoint) _frontFootPoint->stopActionsWithTag(tag);
    }
}

void Humanoid::stopActionsExceptIdSum(int mask) {
    int all = 0;
    for (int tag : kActionTags) all |= tag;
    stopActionsByIdSum(all & ~mask);
}

// Adds the separate rotation terms into one angle, so hit, stun, eating, shooting, melee and
// aiming can overlap without overwriting each other. A change to a term shows after the next call.
void Humanoid::updateUpperBodyRotationAndScale() {
    // The sway follows the stun countdown: with 20 frames left it is 15 * sin(1.6), about 15
    // degrees, and it reaches zero as the countdown does.
    _upperBodyRotationFromStun = 15 * std::sin(0.08f * _stunFramesLeft);
    float rotation = _upperBodyTilt + _upperBodyBend + _upperBodyLean + upperBodyRotationFromHit +
                     _upperBodyRotationFromStun + upperBodyRotationFromEating + upperBodyRotationFromShooting +
                     upperBodyRotationFromMeleeAttack + _upperBodyRotationFromAiming;
    if (_team == kPlayerTeam && _isBossLevel) rotation = 0;
    // Terms may add up past the limit: 20 + 15 gives 25 here. The star holder below then turns by
    // -12.5.
    rotation = std::clamp(rotation, -kMaxUpperBodyRotation, kMaxUpperBodyRotation);
    if (_upperBodyContainer) {
        _upperBodyContainer->setScaleY(1 - upperBodyScaleOffset - upperBodyScaleOffsetFromBallTransform);
        _upperBodyContainer->setRotation(rotation);
    }
    if (_stunStarHolder) _stunStarHolder->setRotation(-0.5f * rotation);
}

// The stun term is not cleared here, because the update recomputes it from the frames left. The
// scale offsets also keep their values.
void Humanoid::resetPose() {
    _upperBodyTilt = _upperBodyBend = _upperBodyLean = 0;
    upperBodyRotationFromHit = upperBodyRotationFromEating = upperBodyRotationFromShooting = 0;
    upperBodyRotationFromMeleeAttack = _upperBodyRotationFromAiming = 0;
    updateUpperBodyRotationAndScale();
    legOffsetYFromLanding = 0;
}

// Copies the animated foot points into the leg IK targets, then turns the foot tips. A dead,
// harpooned or frozen humanoid keeps its last leg pose.
void Humanoid::updateLegAnimation() {
    if (_isDead || _isHarpooned || _isFrozen) return;
    const float lowered = legOffsetYFromLanding + _legTuck;
    if (_legIK1 && _backFootPoint) {
        _legIK1->setTargetPoint(_backFootPoint->position() + engine::Vec2(0, lowered));
    }
    if (_legIK2 && _frontFootPoint) {
        _legIK2->setTargetPoint(_frontFootPoint->position() + engine::Vec2(0, lowered));
    }
    if (!_footTipSprite1) return;
    struct Leg {
        engine::Sprite* foot;
        engine::Sprite* tip;
    };
    for (Leg leg : {Leg{_footSprite1.get(), _footTipSprite1.get()}, Leg{_footSprite2.get(), _footTipSprite2.get()}}) {
        if (!leg.tip) continue;
        const float r = leg.tip->rotation();
        const float s = leg.foot ? leg.foot->rotation() : 0;
        // While a landing lowers the body, the tip closes half of its gap to 90 - s per call. With
        // s = 30 and r = 0 it goes to 30, then 45, nearing 60.
        if (legOffsetYFromLanding > 0) {
            leg.tip->setRotation(r + (90 - s - r) * 0.5f);
        } else if (_jumpPending && _jumpAirTime > 0.4f) {
            // The weight grows from 0 at 0.4 s of air time to 1 at 1.4 s. At 0.9 s the tip moves
            // half of the remaining gap in a call, and from 1.4 s it sits exactly at 90 - s.
            const float m = std::min(_jumpAirTime - 0.4f, 1.0f);
            leg.tip->setRotation((1 - m) * r + m * (90 - s));
        } else {
            // Otherwise the tip relaxes to zero by halving: 40, 20, 10.
            leg.tip->setRotation(r * 0.5f);
        }
    }
}

void Humanoid::updateArmAnimation() {
    if (!_isEmptyHanded || _isDead) return;
    if (_armIK1) _armIK1->setTargetPoint(engine::Vec2(0, -4));
    if (_armIK2) _armIK2->setTargetPoint(engine::Vec2(0, -4));
}

// The jump and mid-air moves are stopped first, or they would pull the same foot points elsewhere
// during the 0.15 s return.
void Humanoid::tweenLegsToDefaultPosition() {
    stopActionsByIdSum(kStopFeetPoses);
    if (_backFootPoint) _backFootPoint->run(engine::act::moveTo(0.15f, _backFootDefaultPosition));
    if (_frontFootPoint) _frontFootPoint->run(engine::act::moveTo(0.15f, _frontFootDefaultPosition));
}

void Humanoid::showJumpingAnimation() {
    applyJumpForce(false);
    stopActionsByIdSum(kStopForJump);
    // The landing sequence was just stopped and may have left the legs part way, so the offset is
    // cleared by hand.
    legOffsetYFromLanding = 0;

    const engine::Vec2 B = _backFootDefaultPosition;
    const engine::Vec2 F = _frontFootDefaultPosition;
    // 1 when moving sideways faster than 100 px/s (3.125 m/s), otherwise 0, also without a body.
    // It is used in the alien branch alone.
    const float h = _body && std::fabs(_body->GetLinearVelocity().x) * 32 > 100 ? 1.0f : 0.0f;
    engine::Vec2 back1(-15, -16), back2(-10, -33), front1(0, -18), front2(5, -32);
    float d = 0.1f, w = 0.3f, e = 0.3f, g = 0.15f;
    if (_actorTemplate == ActorTemplateRobotPlayer) {
        back1 = engine::Vec2(-26, -10);
        front1 = engine::Vec2(8, -16);
    } else if (_actorTemplate == ActorTemplateAlienPlayer) {
        // The alien's feet are placed relative to their default positions, the other templates' at
        // fixed points. Standing still, the back foot goes to B + (-5, 12) in 0.35 s; running, to
        // B + (-6, 9) in 0.25 s.
        back1 = B + engine::Vec2(-5 - h, 12 - 3 * h);
        back2 = B + engine::Vec2(-1, 2);
        front1 = F + engine::Vec2(5 - 4 * h, 12 - 3 * h);
        front2 = F + engine::Vec2(-1, 2);
        d = 0.35f - 0.1f * h;
        w = 0;
        e = 0.45f;
        g = 0.1f;
    } else if (_actorTemplate == kTemplateTall) {
        back1 = engine::Vec2(-10, -20);
        back2 = engine::Vec2(10, -30);
    }
    // Captures the timings by reference, so it must be called after the template branches have
    // settled them. By default a foot takes 0.1 s out, waits 0.3 s and takes 0.3 s to its second
    // point.
    auto feet = [&](AnimationPoint* foot, const engine::Vec2& first, const engine::Vec2& second) {
        if (!foot) return;
        engine::Action* step = foot->run(engine::act::sequence({engine::act::sineOut(engine::act::moveTo(d, first)),
                                                                engine::act::delay(w),
                                                                engine::act::sineInOut(engine::act::moveTo(e, second))}));
        step->setTag(kTagJumpFeet);
    };
    feet(_backFootPoint.get(), back1, back2);
    feet(_frontFootPoint.get(), front1, front2);

    run(heldAtZero("spriteOffsetYFromJumpingAndLanding"))->setTag(kTagJumpOffsets);
    run(engine::act::tween(0.1f, "spriteOffsetYFromRunning", spriteOffsetYFromRunning, 0))
        ->setTag(kTagJumpRunningOffset);
    // Starts from the current offset, so a squash cut short by the jump does not snap. It shares
    // its tag with the held offset above, and both stop together.
    run(engine::act::sequence({engine::act::sineInOut(engine::act::tween(0.3f, "upperBodyScaleOffset",
                                                                         upperBodyScaleOffset, g)),
                               engine::act::sineInOut(engine::act::tween(0.3f, "upperBodyScaleOffset", g, 0))}))
        ->setTag(kTagJumpOffsets);
}

// Replaces the jump's foot sequence with a single held pose, reached in 0.15 s.
void Humanoid::showMidAirAnimation() {
    stopActionsByIdSum(kStopFeetPoses);
    engine::Vec2 back(-10, -38), front(5, -37);
    if (_actorTemplate == ActorTemplateRobotPlayer) {
        back = engine::Vec2(-10, -33);
        front = engine::Vec2(5, -32);
    } else if (_actorTemplate == ActorTemplateAlienPlayer) {
        back = _backFootDefaultPosition + engine::Vec2(0, 2);
        front = _frontFootDefaultPosition + engine::Vec2(0, 2);
    }
    if (_backFootPoint) _backFootPoint->run(engine::act::moveTo(0.15f, back))->setTag(kTagMidAir);
    if (_frontFootPoint) _frontFootPoint->run(engine::act::moveTo(0.15f, front))->setTag(kTagMidAir);
}

// Strength scales the splash, the body dip, the leg offset and the alien's squash. The body sinks
// while the leg offset raises the foot targets, which bends the legs, and both return to zero.
void Humanoid::showLandingAnimation(float strength) {
    // A melee swing keeps its own feet.
    if (_isDead || _isHarpooned || _isFrozen || _meleeAttackRunning) return;
    if (auto front = FrontGraphicsHolder::sharedHolder()) {
        const float y = (_body ? _body->GetPosition().y * 32 : position().y) + _feetBottomOffset + 3;
        front->addLandingSplashToPosition(engine::Vec2(position().x, y), strength, _actorTemplate,
                                          _groundMaterialUnderLegs);
    }
    stopActionsByIdSum(kStopForLanding);
    const bool player = _actorTemplate == ActorTemplateAlienPlayer || _actorTemplate == ActorTemplateRobotPlayer;
    // Peak leg offset before scaling: 7 for a moving player, 9 for a standing one, 20 for other
    // templates. A standing player landing with strength 0.5 peaks at 4.5.
    _landingLegOffset = player ? (std::fabs(_previousMovementSpeed) > 0.5f ? 7.0f : 9.0f) : 20.0f;
    const bool alien = _actorTemplate == ActorTemplateAlienPlayer;
    const float down = alien ? 0.04f : 0.07f;
    const float up = alien ? 0.23f : 0.2f;
    const float depth = alien ? 8.0f : 10.0f;
    std::vector<engine::FiniteTimeAction*> parts = {
        engine::act::sequence({engine::act::tween(down, "spriteOffsetYFromJumpingAndLanding", 0, -depth * strength),
                               engine::act::tween(up, "spriteOffsetYFromJumpingAndLanding", -depth * strength, 0)}),
        engine::act::sequence({engine::act::tween(down, "legOffsetYFromLanding", 0, _landingLegOffset * strength),
                               engine::act::tween(up, "legOffsetYFromLanding", _landingLegOffset * strength, 0)})};
    if (alien) {
        const float squash = 0.1f * strength;
        parts.push_back(
            engine::act::sequence({engine::act::tween(0.2f, "upperBodyScaleOffset", upperBodyScaleOffset, squash),
                                   engine::act::tween(0.1f, "upperBodyScaleOffset", squash, 0)}));
    }
    // One tag covers the whole group, so a jump that stops 4096 ends the dip, the leg offset and
    // the squash at once.
    run(engine::act::together(std::move(parts)))->setTag(kTagLanding);
    tweenLegsToDefaultPosition();
}

// --- ground poses ----------------------------------------------------------------------------------------------------

float Humanoid::groundPoseDepth() const {
    // The whole || chain is the condition: a missing spawn point, a deep hole or a deep rise gives
    // 50, anything else 10.
    return !_spawnPoint || _spawnPoint->_isDeepHole || _deepGroundRise ? 50.0f : 10.0f;
}

// Moves a share of the remaining way per call. With 0.2 a gap of 100 px shrinks to 80, then 64;
// with 1 the target is reached at once.
void Humanoid::holdGroundPose(const engine::Vec2& target, float share) {
    if (_upperBodyContainer) _upperBodyContainer->setRotation(0);
    moveInstantlyToPosition(position() + (target - position()) * share);
}

void Humanoid::setActorGroundHidePoseWithRatio(float x) {
    if (_isDead || _isHarpooned || _isFrozen) return;
    const float a = groundPoseDepth();
    const float b = _feetBottomOffset;
    // Up to a - b by x = 0.3, a pause until 0.4, then down 200 px by x = 1. With a = 10, x = 0.15
    // gives 5 - b and x = 0.7 gives -90 - b.
    const float y = x < 0.3f ? x / 0.3f * a - b : x < 0.4f ? a - b : a - b + (x - 0.4f) / -0.6f * 200;
    engine::Vec2 target(0, y);
    if (_spawnPoint) target = target + _spawnPoint->_position;
    for (IKSystem* arm : {_armIK1.get(), _armIK2.get()}) {
        if (arm) arm->setSmoothingRatio(0.3f);
    }
    if (_armIK1) _armIK1->setTargetPoint(engine::Vec2(-5, 50));
    if (_armIK2) _armIK2->setTargetPoint(engine::Vec2(5, 50));
    holdGroundPose(target, 0.2f);
}

// Runs the hide curve backwards with its own breakpoints. Teleporting places the actor on the
// target; otherwise it approaches by a fifth of the gap per call.
void Humanoid::setActorGroundRisePoseWithRatio(float x, bool teleport) {
    const float a = groundPoseDepth();
    const float b = _feetBottomOffset;
    const float u = 1 - x;
    // x = 0 starts 200 px below a - b, x from 0.65 to 0.8 holds at a - b, and x = 1 ends at -b.
    const float y = u < 0.2f ? u / 0.2f * a - b : u < 0.35f ? a - b : a - b + (u - 0.35f) / -0.65f * 200;
    const engine::Vec2 target = engine::Vec2(0, y) + _groundRisePosition;
    if (teleport) teleportToPosition(target);
    holdGroundPose(target, teleport ? 1.0f : 0.2f);
}

// Inverts the underground stretch of the rise curve, to start a rise from a given height relative
// to _groundRisePosition. With a = 50 and b = 0, an offset of -50 gives 0.325, and the curve
// returns -50 for it. It holds for offsets from a - b - 200 to a - b; the result is not clamped.
float Humanoid::actorGroundRiseRatioForOffset(float o) {
    const float a = groundPoseDepth();
    return 1 - ((a - o - _feetBottomOffset) * 0.65f / 200 + 0.35f);
}
