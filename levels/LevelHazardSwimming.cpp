/*
 * Plans where the jellyfish and the shark swim and steers them there. The plan is a chain of two
 * legs, from _swimFrom to _swimTarget and on to _nextSwimTarget, each shortened so that it stays
 * clear of ground, level sides and the surface. On each update followSwimPath gives the height the
 * path has at the swimmer's x, and moves the chain on when the target is passed or progress
 * stalls. updateJellyFish and updateShark turn that height into vertical speed and drive
 * horizontally towards _swimTarget. Their animations run from phases of their own.
 */
#include "app/DataNode.h"
#include "app/DravikMathUtil.h"
#include "app/DravikUtil.h"
#include "gameplay/Box2dHelper.h"
#include "levels/LevelHazard.h"
#include "levels/LevelHazardSteps.h"
#include "levels/LevelInfo.h"
#include "levels/RayCastCallbackForFlyingHazard.h"

#include <algorithm>
#include <cmath>

namespace {
using level_hazard::FrameSeries;
using level_hazard::random01;

// The shape of the legs a swimmer plans: their length and rise, how far below the surface their ends stay, and
// how far short of an end (its body's length) it stops.
struct SwimLegs {
    float shortest, longest, rise, belowSurface, shortOfEnd;
};
constexpr SwimLegs kJellyFishLegs{100, 180, 60, 50, 20};
constexpr SwimLegs kSharkLegs{220, 360, 50, 40, 60};
// Any movement class other than Swimming gets the jellyfish's legs.
const SwimLegs& swimLegs(LevelHazardMovementTypes type) {
    return type == Swimming ? kSharkLegs : kJellyFishLegs;
}
// A leg shorter than this cannot go on: the swimmer turns around.
constexpr float kShortestLeg = 30; // px
// Targets stay this far inside the level's sides and above its bottom.
constexpr float kSideMargin = 200;  // px
constexpr float kBottomMargin = 60; // px
// A fresh chain starts at least this deep.
constexpr float kFreshStartDepth = 61; // px
// Pulled back towards the start in tenths of the way, then to this share, to stay under the surface band.
constexpr float kLastPullBack = 0.05f;

// Without getting this much closer for this long, the swimmer plans afresh.
constexpr float kSwimProgress = 5; // px
constexpr float kSwimStuckSeconds = 4;
// Larger than the distances expected within a leg, so the first measurement after planning counts
// as progress.
constexpr float kClosestUnknown = 10000;

// Vertical steering towards the path: gain and smoothing.
constexpr float kSteerGain = 60 * 0.12f / 32;
// Each update the vertical speed becomes 0.2 of the wanted speed plus 0.9 of the present one. The
// shares add up to 1.1, so a lasting wish builds up to more than itself: the clamps on the wish do
// not cap the speed.
constexpr float kSteerBlend = 0.2f;
constexpr float kSteerKeep = 0.9f;
constexpr float kOverSpeedDamping = 0.98f;
constexpr float kTurnSquash = 0.25f;

// The jellyfish pulls its bell in and lets it out, rising and sinking by the pulse.
constexpr float kJellyFishLowestVy = -1; // m/s
constexpr float kJellyFishHighestVy = 8; // m/s
constexpr float kJellyFishDampedBelowVy = 1; // m/s
constexpr float kPulseRise = 20;         // px

// The shark chases a player under water this far ahead, with its mouth open for the bite.
constexpr float kChaseDepth = 20;     // px below the surface
constexpr float kChaseNearest = 50;   // px
constexpr float kChaseFarthest = 400; // px
constexpr float kChaseHeight = 150;   // px
constexpr float kBiteSeconds = 1.5f;
constexpr float kBiteSpeed = 9;   // m/s
constexpr float kBiteStep = 0.5f; // m/s a frame
constexpr float kBiteVy = 5;      // m/s
constexpr float kSwimVy = 2.5f;   // m/s

const FrameSeries kSharkFrames("lagoon_shark_%02d.png", 0, 19);
constexpr float kSwimStrideSmallest = 0.008f;
constexpr float kSwimStrideLargest = 0.03f;
constexpr float kSwimStridePerPixel = 0.007f;

// Eases from 0 to 1 with no slope at either end, so the halves of the pulse join without a jerk:
// 0.25 gives about 0.15, and 0.5 gives 0.5.
float pulseEase(float p) {
    return (1 - std::cos(static_cast<float>(M_PI) * p)) / 2;
}
} // namespace

// --- planning --------------------------------------------------------------------------------------------------

void LevelHazard::calculateSwimTargets(bool keepDirection) {
    // With a chain in place, the next target becomes the current one and just one new leg is
    // drawn. Otherwise, or when keepDirection is set, the whole chain starts afresh from where the
    // swimmer is.
    if (_swimTargetsSet && !keepDirection) {
        _swimFrom = _swimTarget;
        _swimTarget = _nextSwimTarget;
        _nextSwimTarget = calculateRandomSwimTarget(_swimTarget, _swimRight);
    } else {
        engine::Vec2 from = _body ? Box2dHelper::toPixels(_body->GetPosition()) : position();
        from.y = std::min(from.y, _waterLevel - kFreshStartDepth);
        // True for draws below 0.75, so three fresh starts in four head right.
        if (!keepDirection) _swimRight = 2 * random01() - 1 < 0.5f;
        _swimFrom = from;
        _swimTarget = calculateRandomSwimTarget(_swimFrom, _swimRight);
        // _swimRight is read again here because planning the first leg may have turned it around.
        // After planning it holds the direction for the legs still to come, which can differ from
        // that of the leg being swum.
        _nextSwimTarget = calculateRandomSwimTarget(_swimTarget, _swimRight);
    }
    // Distances to the old target mean nothing for the new one, so the stall check starts over.
    _closestSwimDistance = kClosestUnknown;
    _swimStuckTime = 0;
    _swimTargetsSet = true;
}

// Draws a random leg from the given point and returns its usable end. Besides the result it may
// change _swimRight, which the caller passes in for the following leg.
engine::Vec2 LevelHazard::calculateRandomSwimTarget(const engine::Vec2& from, bool right) {
    const SwimLegs& legs = swimLegs(_movementType);
    auto leg = [&](bool toRight) {
        // A shark's leg is 220 to 360 px long: a draw of 0.5 gives 290, rising or sinking by up to
        // 50.
        const float length = legs.shortest + (legs.longest - legs.shortest) * random01();
        engine::Vec2 to(from.x + (toRight ? length : -length), from.y + legs.rise * (2 * random01() - 1));
        if (_levelInfo) to.y = std::max(to.y, _levelInfo->bottomBorder + kBottomMargin);
        RayCastCallbackForFlyingHazard ray;
        if (_world) Box2dHelper::rayCast(_world, &ray, Box2dHelper::toMeters(from), Box2dHelper::toMeters(to));
        return checkSwimPath(from, to, ray);
    };
    auto end = leg(right);
    // Ground, a side limit or the surface left too little room, so the leg is drawn once more the
    // other way. This is also how a swimmer leaves the left side, where no flag is set. The second
    // leg is taken whatever its length.
    if (std::abs(end->point.x - from.x) < kShortestLeg) {
        _swimRight = right = !right;
        end = leg(right);
    } else if (end->flag && right) {
        // At the right side's limit: the next leg goes back.
        _swimRight = false;
    }
    return end->point;
}

// Shortens a leg in three steps: to the ground hit or the side limit, then to below the surface
// band, then by the body's length. The order matters, as the last step measures what the others
// left. The node returned carries the end in point and the right limit in flag.
std::shared_ptr<DataNode> LevelHazard::checkSwimPath(const engine::Vec2& from, const engine::Vec2& to,
                                                     const RayCastCallbackForFlyingHazard& ray) {
    const SwimLegs& legs = swimLegs(_movementType);
    engine::Vec2 end = to;
    bool atRightLimit = false;
    // The side limits are tested only for a leg that met no ground.
    if (ray._hit) {
        end = Box2dHelper::toPixels(ray._point);
    } else if (_levelInfo) {
        const float leftLimit = _levelInfo->leftBorder + kSideMargin;
        const float rightLimit = _levelInfo->rightBorder - kSideMargin;
        if (end.x > rightLimit) {
            end.x = rightLimit;
            atRightLimit = true;
        } else if (end.x < leftLimit) {
            end.x = leftLimit;
        }
    }
    const float highest = _waterLevel - legs.belowSurface;
    // The end is pulled back along the leg, so x shrinks with y. For a shark with the surface at
    // 0, the end must lie below -40: a leg from (0, -61) to (300, -20) fails at nine to six tenths
    // and ends at five, at (150, -40.5). If even the smallest share is too high, the leg collapses
    // to its start.
    if (end.y >= highest) {
        const engine::Vec2 way = end - from;
        end = from;
        for (int tenths = 9; tenths >= 0; --tenths) {
            const engine::Vec2 pulled = from + way * (tenths > 0 ? tenths / 10.0f : kLastPullBack);
            if (pulled.y < highest) {
                end = pulled;
                break;
            }
        }
    }
    const engine::Vec2 way = end - from;
    const float length = way.length();
    // A leg shorter than the body becomes no leg at all, which also keeps a length of 0 out of the
    // division. The caller then sees a leg below kShortestLeg and turns.
    end = length < legs.shortOfEnd ? from : from + way * ((length - legs.shortOfEnd) / length);

    auto result = DataNode::create();
    result->point = end;
    result->flag = atRightLimit;
    return result;
}

// --- swimming --------------------------------------------------------------------------------------------------

float LevelHazard::followSwimPath(float dt) {
    // Copied before the chain can move on, since the height returned at the end belongs to this
    // leg.
    const engine::Vec2 from = _swimFrom, target = _swimTarget;
    const float x = position().x;
    const float span = target.x - from.x;
    // Only x decides, so a target is passed even when the swimmer is well above or below it.
    const bool passed = span >= 0 ? x >= target.x : x <= target.x;
    float t = 1;
    if (passed) {
        if (_movementType == Swimming) {
            sharkTargetPassed();
        } else {
            calculateSwimTargets(false);
        }
    } else {
        t = std::clamp((x - from.x) / span, 0.0f, 1.0f);
    }

    const float distance = position().distance(_swimTarget);
    // Progress counts in steps of more than 5 px: after a closest distance of 100, only less than
    // 95 resets the clock. The distance is taken to the current target, which may have just been
    // replaced.
    if (distance < _closestSwimDistance - kSwimProgress) {
        _closestSwimDistance = distance;
        _swimStuckTime = 0;
    } else {
        _swimStuckTime += dt;
        if (_swimStuckTime > kSwimStuckSeconds) calculateSwimTargets(true);
    }
    // The leg that was followed this frame, even when the chain has just moved on.
    return DravikMathUtil::bezierValAt(from.y, from.y, target.y, target.y, t);
}

// Decides at the end of a leg whether the shark bites. The player must be at least 20 px under
// water, 50 to 400 px ahead in the swim direction and within 150 px in height; the ray cast for
// sight comes last, when the cheap tests have passed. Swimming right, a player 120 px ahead
// qualifies, one 30 px ahead does not.
void LevelHazard::sharkTargetPassed() {
    bool chase = false;
    if (_playerPosition.y <= _waterLevel - kChaseDepth) {
        const float dx = _playerPosition.x - position().x;
        chase = _swimRight ? kChaseNearest < dx && dx < kChaseFarthest : -kChaseFarthest < dx && dx < -kChaseNearest;
    }
    if (chase && std::abs(_playerPosition.y - position().y) <= kChaseHeight && canSeePlayer()) {
        // The new legs are random ones in the swim direction, not aimed at the player. What makes
        // the bite is _mouthTimer, which raises the speed limits in updateShark while it runs.
        calculateSwimTargets(true);
        _mouthTimer = kBiteSeconds;
        _mouthClosed = false;
        animateSharkMouthOpen();
    } else {
        calculateSwimTargets(false);
    }
}

void LevelHazard::updateJellyFish(float dt, float ratio) {
    const float pathY = followSwimPath(dt);
    // Runs before the steering, which adds the _strokeOffsetY of this same update to the path
    // height. It also runs while electrocuted, so the bell keeps pulsing.
    animateJellyFishPulse(ratio);
    if (!_body) return;
    if (_electrocuted) {
        setVelocity(b2Vec2(0, 0));
        return;
    }
    b2Vec2 velocity = _body->GetLinearVelocity();
    // The gain is 0.225 m/s per px: 10 px too low asks for 2.25 m/s upwards, while anything from
    // about 4.4 px too high asks for the full -1.
    const float wanted = std::clamp((pathY + _strokeOffsetY - position().y) * kSteerGain, kJellyFishLowestVy,
                                    kJellyFishHighestVy);
    velocity.y = kSteerBlend * wanted + kSteerKeep * velocity.y;
    setVelocity(velocity);
    faceByVelocity(velocity.x);
    animateTurn(kTurnSquash);
    driveTowards(_swimTarget.x, _maxSpeed, _acceleration);
    velocity = _body->GetLinearVelocity();
    if (std::abs(velocity.x) > _maxSpeed) velocity.x *= kOverSpeedDamping;
    // Any vertical speed outside (1, 8] is damped: sinking and slow rising both ease off.
    if (velocity.y > kJellyFishHighestVy || velocity.y < kJellyFishDampedBelowVy) velocity.y *= kOverSpeedDamping;
    setVelocity(velocity);
}

// Alternates a pull of 0.45 to 0.55 s with a release of 1.4 to 1.6 s. Time is counted from ratio,
// with 60 updates a second as the unit. Body, tail and overlay end each half with the values the
// other half starts from, so changes to one half's numbers need matching changes in the other.
void LevelHazard::animateJellyFishPulse(float ratio) {
    _strokeTime += ratio / 60;
    // A duration of 0 also lands here and is replaced before the division below.
    if (_strokeTime >= _strokeDuration) {
        // The other half of the pulse: a short pull or a long release.
        _strokePhase = _strokePhase > 0 ? 0 : 1;
        const bool contracting = _strokePhase > 0;
        _strokeDurations[0] = 0.45f + 0.1f * random01();
        _strokeDurations[1] = 1.4f + 0.2f * random01();
        _strokeDuration = _strokeDurations[contracting ? 0 : 1];
        _strokeTime = 0;
        // Starting from the offset reached so far keeps the path height from jumping.
        _strokeFromY = _strokeOffsetY;
        _strokeToY = contracting ? kPulseRise : -kPulseRise;
        _strokeRangeY = _strokeToY - _strokeFromY;
    }
    const float p = std::min(1.0f, _strokeTime / _strokeDuration);
    const float c = pulseEase(p);
    const float s = std::sin(static_cast<float>(M_PI) * p / 2);
    _strokeOffsetY = _strokeFromY + _strokeRangeY * c;

    const bool contracting = _strokePhase > 0;
    int frame = 0;
    if (!contracting)
        frame = std::clamp(static_cast<int>(p * (_tentacleFrameCount - 1 + 0.99f)), 0, _tentacleFrameCount - 1);
    // Tentacle frames play during the release, while the pull holds frame 0 and deforms it
    // instead. Needs at least one tentacle frame.
    const bool newFrame = frame != _lastBirdFrame;
    _lastBirdFrame = frame;
    for (const SpritePtr& tentacle : _tentacles) {
        if (!tentacle) continue;
        if (newFrame) DravikUtil::changeFrameForSprite(tentacle, _tentacleFrameNames[static_cast<std::size_t>(frame)]);
        if (contracting) {
            tentacle->setScale(0.61f + 0.39f * s, 1.36f - 0.66f * s);
            tentacle->setSkewX(6 * s - 6);
        } else {
            tentacle->setScale(1);
            tentacle->setSkewX(0);
        }
    }
    if (_jellyfishTail) _jellyfishTail->setScaleY(contracting ? 1.25f - 0.25f * c : 1 + 0.25f * c);
    if (_jellyfishBody) {
        if (contracting) {
            _jellyfishBody->setScale(0.75f + 0.25f * c, 1.35f - 0.6f * c);
        } else {
            _jellyfishBody->setScale(1 - 0.25f * c, 0.75f + 0.6f * c);
        }
    }
    if (_overlaySprite) {
        _overlaySprite->setPosition(0, contracting ? 5 - 5 * p : 5 * c);
        _overlaySprite->setScaleX(contracting ? 0.8f + 0.2f * p : 1 - 0.2f * c);
    }
}

void LevelHazard::updateShark(float dt, float ratio) {
    // Comes before the early returns, so the swimming pictures go on with a rider or when
    // electrocuted.
    animateSwimming(ratio);
    // A ridden shark neither follows its path nor plans: here the rider's direction decides just
    // the facing.
    if (_zombieOnBack) {
        turnTowards(_riderMovingRight);
        animateTurn(kTurnSquash);
        return;
    }
    const float pathY = followSwimPath(dt);
    if (!_body) return;
    if (_electrocuted) {
        setVelocity(b2Vec2(0, 0));
        return;
    }
    // The bite swaps all three limits at once: top speed, acceleration and vertical speed.
    const bool biting = _mouthTimer > 0;
    const float limit = biting ? kBiteSpeed : _maxSpeed;
    const float step = biting ? kBiteStep : _acceleration;
    const float vyLimit = biting ? kBiteVy : kSwimVy;
    b2Vec2 velocity = _body->GetLinearVelocity();
    const float wanted = std::clamp((pathY - position().y) * kSteerGain, -vyLimit, vyLimit);
    velocity.y = kSteerBlend * wanted + kSteerKeep * velocity.y;
    setVelocity(velocity);
    faceByVelocity(velocity.x);
    animateTurn(kTurnSquash);
    driveTowards(_swimTarget.x, limit, step);
    velocity = _body->GetLinearVelocity();
    if (std::abs(velocity.x) > limit) velocity.x *= kOverSpeedDamping;
    // Only a vertical speed right at the limit keeps undamped.
    if (velocity.y != vyLimit) velocity.y *= kOverSpeedDamping;
    setVelocity(velocity);
}

// Advances the picture cycle by the distance moved since the last call: 2 px add 0.014 at ratio 1.
// The clamp makes a cycle last between about 33 and 125 calls, so a shark at rest still moves. The
// first call has no earlier position and takes the smallest stride.
void LevelHazard::animateSwimming(float ratio) {
    const engine::Vec2 at = position();
    float stride = kSwimStrideSmallest;
    if (_lastPositionValid)
        stride = std::clamp(at.distance(_lastPosition) * kSwimStridePerPixel * ratio, kSwimStrideSmallest,
                            kSwimStrideLargest);
    _lastPosition = at;
    _lastPositionValid = true;
    _wingPhase += stride;
    _wingPhase -= std::floor(_wingPhase);
    const int frame = std::clamp(static_cast<int>(_wingPhase * (kSharkFrames.size() - 0.01f)), 0,
                                 kSharkFrames.size() - 1);
    // The sprite is touched only when the frame number changes.
    if (frame == _lastBatFrame) return;
    _lastBatFrame = frame;
    DravikUtil::changeFrameForSprite(_bodySprite, kSharkFrames[frame]);
}
