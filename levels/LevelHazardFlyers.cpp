#include "app/DravikUtil.h"
#include "gameplay/Box2dHelper.h"
#include "levels/LevelHazard.h"
#include "levels/LevelHazardSteps.h"
#include "levels/RayCastCallbackForFlyingHazard.h"

#include <algorithm>
#include <cmath>

namespace {
using level_hazard::FrameSeries;

constexpr float kWingStep = 0.025f;
constexpr float kTurnSquash = 0.25f;
// A circling flyer turns this near an end of its path; a passing-by one leaves this near its end point.
constexpr float kCirclingTurnDistance = 20; // px
constexpr float kPassedByDistance = 10;    // px

// Altitude: the ceiling it keeps below, the climb and descent per frame and the vertical speed range.
constexpr float kCeilingReach = 70;   // px
constexpr float kGroundRayStart = 20; // px above the body
constexpr float kClimbStep = 0.3f;    // m/s
constexpr float kLowestVy = -4;       // m/s
constexpr float kHighestVy = 6;       // m/s
// A ray reaching this share of its length or further counts as open.
constexpr float kOpenFraction = 0.95f;
constexpr float kCeilingHitFraction = 0.01f;
constexpr float kHitFraction = 0.0001f;

const FrameSeries kBatFrames("level_hazard_swamp_bat_%02d.png", 0, 10);
const FrameSeries kPelicanFrames("level_hazard_beach_pelican_%02d.png", 0, 9);
const FrameSeries kOwlFrames("level_hazard_snow_owl_%02d.png", 0, 9);
const FrameSeries kPigeonFrames("level_hazard_city_pigeon_%02d.png", 0, 9);

const FrameSeries& wingFrames(LevelHazardTypes type) {
    switch (type) {
    case Bat:
        return kBatFrames;
    case Pelican:
        return kPelicanFrames;
    case Owl:
        return kOwlFrames;
    default:
        return kPigeonFrames;
    }
}

// How far a flyer looks down for ground and ahead of itself.
float lookDown(LevelHazardTypes type) {
    return type == Pelican || type == Owl || type == Pigeon ? 180 : 140;
}
float lookAhead(LevelHazardTypes type) {
    return type == Pigeon ? 250 : 80;
}

// The share of the ray before the first ground hit; 0 when nothing was hit.
float castFraction(b2World* world, const engine::Vec2& from, const engine::Vec2& to) {
    RayCastCallbackForFlyingHazard ray;
    Box2dHelper::rayCast(world, &ray, Box2dHelper::toMeters(from), Box2dHelper::toMeters(to));
    return ray._hit ? ray._fraction : 0;
}

enum class Altitude { Climb, Descend, Level };
} // namespace

void LevelHazard::updateFlyer(float ratio) {
    if (!_electrocuted) {
        _wingPhase += kWingStep * ratio;
        if (_wingPhase > 1) _wingPhase -= 1;
    }
    const bool bat = _type == Bat;
    const FrameSeries& frames = wingFrames(_type);
    const int frame = std::clamp(static_cast<int>(_wingPhase * (frames.size() - 0.01f)), 0, frames.size() - 1);
    int32_t& lastFrame = bat ? _lastBatFrame : _lastBirdFrame;
    if (frame != lastFrame) {
        lastFrame = frame;
        DravikUtil::changeFrameForSprite(_bodySprite, frames[frame]);
    }

    // The picture bobs with the wings; the second body rides with the picture.
    const engine::Vec2 at = position();
    const float bob = _type == Pelican ? 6 : 8;
    setPosition(at.x, at.y - bob * std::cos(2 * static_cast<float>(M_PI) * _wingPhase));
    if (_bobBody) _bobBody->SetTransform(Box2dHelper::toMeters(position()), 0);
    if (!_body) return;

    const float down = lookDown(_type);
    Altitude change = Altitude::Climb;
    bool lookForward = false, descendIfOpen = false;
    if (castFraction(_world, at, at + engine::Vec2(0, kCeilingReach)) > kCeilingHitFraction) {
        change = Altitude::Descend;
    } else {
        const float ground =
            castFraction(_world, at + engine::Vec2(0, kGroundRayStart), at - engine::Vec2(0, down));
        const bool groundHit = ground >= kHitFraction;
        if (isInsideGround() || (groundHit && ground < kOpenFraction)) {
            change = Altitude::Climb;
        } else if (!groundHit) {
            lookForward = descendIfOpen = at.y >= down;
        } else {
            lookForward = true;
        }
    }
    b2Vec2 velocity = _body->GetLinearVelocity();
    if (lookForward) {
        const float ahead = velocity.x >= 0 ? lookAhead(_type) : -lookAhead(_type);
        const float forward = castFraction(_world, at, at + engine::Vec2(ahead, -down));
        if (forward >= kHitFraction && forward < kOpenFraction) {
            change = Altitude::Climb;
        } else {
            change = descendIfOpen ? Altitude::Descend : Altitude::Level;
        }
    }
    if (!_electrocuted) {
        if (change == Altitude::Climb) velocity.y += kClimbStep;
        if (change == Altitude::Descend) velocity.y -= kClimbStep;
        if (change == Altitude::Level) velocity.y *= 0.5f;
        velocity.y = std::clamp(velocity.y, kLowestVy, kHighestVy);
        setVelocity(velocity);
    }

    faceByVelocity(velocity.x);
    animateTurn(kTurnSquash);
    if (_electrocuted) {
        setVelocity(b2Vec2(0, 0));
    } else {
        driveTowards(_pathTarget.x, _maxSpeed, _acceleration);
    }

    const float distance = std::abs(_pathTarget.x - at.x);
    if (_movementType == Circling && distance < kCirclingTurnDistance) {
        _headingToStart = !_headingToStart;
        _pathTarget = _headingToStart ? _pathStart : _pathEnd;
    } else if (_movementType == PassingBy && distance < kPassedByDistance) {
        _toBeRemoved = true;
    }
}
