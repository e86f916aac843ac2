#include "app/DravikUtil.h"
#include "app/FPSManager.h"
#include "gameplay/Box2dHelper.h"
#include "hud/ChallengeIndicator.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/LevelHazard.h"
#include "levels/RayCastCallbackForFlyingHazard.h"
#include "state/GameData.h"

#include <algorithm>

namespace {
constexpr float kMaxAgeFrames = 1000;
// The icon floats this far above the hazard.
constexpr float kChallengeIconRise = 54; // px
constexpr float kRadiansToSpriteDegrees = -57.29578f;

// Water kinds take the full water tint this deep below the surface.
constexpr float kTintDepth = 70; // px
const engine::Color3B kWaterTint(205, 220, 255);
// A water animal lying this high above the surface, this long, this slowly, is stranded.
constexpr float kStrandedAbove = 15;      // px
constexpr float kStrandedAfterFrames = 10;
constexpr float kStrandedBelowSpeed = 5; // m/s
constexpr float kThrownUnderWaterGravity = 0.1f;

// Ground probes: three rays down, at the centre and this far to each side.
constexpr float kGroundProbeSide = 0.75f; // m
} // namespace

void LevelHazard::update(float dt) {
    if (!_active) return;
    const float ratio = FPSManager::sharedManager()->FPSRatio();

    if (_electrocuted && !_maskCleared) {
        _maskCleared = true;
        for (b2Body* body : {_body, _bobBody}) {
            if (body) Box2dHelper::changeBodyMaskBits(body, 0);
        }
    }
    if (_ageFrames < kMaxAgeFrames) _ageFrames = std::min(kMaxAgeFrames, _ageFrames + ratio);
    if (_body) {
        setPosition(Box2dHelper::toPixels(_body->GetPosition()));
        setRotation(_body->GetAngle() * kRadiansToSpriteDegrees);
    }
    // Once the scene has moved the pig's front part out to draw it over the rider, it follows the pig.
    if (_frontSprite && _frontSprite->parent() != this) {
        _frontSprite->setPosition(position());
        _frontSprite->setRotation(rotation());
    }
    if (_challengeIndicator) {
        _challengeIndicator->setPosition(position() + engine::Vec2(0, kChallengeIconRise));
        if (!GameData::sharedData()->isAnyChallengeRunning()) removeChallengeIndicator();
    }
    updateSharkMouth(dt);
    if (_movementType == Drifting || _movementType == Swimming) {
        updateWaterState(ratio);
        if (position().y > _waterLevel) return;
    }
}

void LevelHazard::updateSharkMouth(float dt) {
    if (_mouthTimer > 0) {
        _mouthTimer -= dt;
        return;
    }
    _mouthTimer = 0;
    if (_movementType != Swimming) return;
    _mouthClosed = true;
    if (_overlaySprite) DravikUtil::changeFrameForSprite(_overlaySprite, "lagoon_shark_head_normal.png");
}

void LevelHazard::updateWaterState(float ratio) {
    const float y = position().y;
    const float t = std::clamp((_waterLevel - y) / kTintDepth, 0.0f, 1.0f);
    auto channel = [t](int c) { return static_cast<uint8_t>(c + (1 - t) * (255 - c)); };
    setColour(engine::Color3B(channel(kWaterTint.r), channel(kWaterTint.g), channel(kWaterTint.b)));

    if (!_zombieOnBack && y > _waterLevel + kStrandedAbove && isGroundUnderLegsWithDebug(false)) {
        _strandedFrames += ratio;
        const bool slow = _body && _body->GetLinearVelocity().Length() < kStrandedBelowSpeed;
        if (_strandedFrames >= kStrandedAfterFrames && slow && !_toBeRemoved) {
            _toBeRemoved = true;
            if (auto front = FrontGraphicsHolder::sharedHolder()) front->addLevelHazardHitAnimation(0, position());
        }
    } else {
        _strandedFrames = 0;
    }

    if (!_body) return;
    float gravity = 0;
    if (_electrocuted) {
        gravity = 0;
    } else if (y >= _waterLevel) {
        gravity = 1;
    } else if (_thrown) {
        gravity = kThrownUnderWaterGravity;
    }
    _body->SetGravityScale(gravity);
}

bool LevelHazard::isGroundUnderLegsWithDebug(bool) {
    if (!_body || !_world) return false;
    const b2Vec2 centre = _body->GetPosition();
    const b2Vec2 down(0, -Box2dHelper::toMeters(engine::Vec2(0, _groundProbeDepth)).y);
    for (float side : {0.0f, -kGroundProbeSide, kGroundProbeSide}) {
        const b2Vec2 from = centre + b2Vec2(side, 0);
        RayCastCallbackForFlyingHazard ray;
        Box2dHelper::rayCast(_world, &ray, from, from + down);
        if (ray._hit) return true;
    }
    return false;
}
