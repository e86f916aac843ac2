/*
 * Runs a hazard's update: it copies the physics body's place to the node, advances timers and
 * water effects, hands over to the movement routine of its class, and lays the electrocution
 * effects on top. The body leads and the node follows, so the later steps can read position() as
 * this update's place. Three states can hold back the movement routine: being inactive, being
 * thrown, and, for water kinds, being above the surface. Electrocution changes collision masks,
 * scale and colours, and electrocutingEnded puts them back.
 */
#include "app/DravikMathUtil.h"
#include "app/DravikUtil.h"
#include "app/FPSManager.h"
#include "app/GNUtils.h"
#include "engine/nodes/FrameCache.h"
#include "gameplay/Box2dHelper.h"
#include "hud/ChallengeIndicator.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/LevelHazard.h"
#include "levels/LevelHazardSteps.h"
#include "levels/RayCastCallbackForFlyingHazard.h"
#include "state/GameData.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

namespace {
constexpr float kMaxAgeFrames = 1000;
// The icon floats this far above the hazard.
constexpr float kChallengeIconRise = 54; // px
// Box2D angles are counter-clockwise radians and sprite rotation is clockwise degrees, hence the
// minus sign: 0.5 rad becomes about -28.6.
constexpr float kRadiansToSpriteDegrees = -57.29578f;

// Water kinds take the full water tint this deep below the surface.
constexpr float kTintDepth = 70; // px
const engine::Color3B kWaterTint(205, 220, 255);
// A water animal lying this high above the surface, this long, this slowly, is stranded.
constexpr float kStrandedAbove = 15;      // px
constexpr float kStrandedAfterFrames = 10;
constexpr float kStrandedBelowSpeed = 5; // m/s
constexpr float kThrownUnderWaterGravity = 0.1f;
// A thrown jellyfish slows down this much a frame in the air and in the water, and swims again below this speed.
constexpr float kThrownAirDamping = 0.99f;
constexpr float kThrownWaterDamping = 0.97f;
constexpr float kThrownSwimsBelowSpeed = 4; // m/s

// Electrocution: the squeeze's phase step and depth, the colour flicker and the sparks.
constexpr float kSqueezeStep = 0.1f;
constexpr float kSqueezeDepth = 0.15f;
constexpr float kFlickerFrames = 4.8f;
const engine::Color3B kFlickerColours[2] = {engine::Color3B(150, 255, 255), engine::Color3B(116, 132, 255)};
constexpr float kSparkFrames = 1.8f;
constexpr int kMostSparks = 3;
const level_hazard::FrameSeries kSparkFrameNames("lighting_short_%d.png", 1, 5);

const std::string kSharkHeadAtRest = "lagoon_shark_head_normal.png";
} // namespace

void LevelHazard::update(float dt) {
    if (!_active) return;
    const float ratio = FPSManager::sharedManager()->FPSRatio();

    // Done once per electrocution. A second pass would save the cleared mask of 0 over the real
    // one, and electrocutingEnded could no longer restore the collisions.
    if (_electrocuted && !_maskCleared) {
        _maskCleared = true;
        b2Body* bodies[2] = {_body, _bobBody};
        for (std::size_t i = 0; i < 2; ++i) {
            if (!bodies[i] || !bodies[i]->GetFixtureList()) continue;
            _maskBitsBeforeElectrocution[i] = bodies[i]->GetFixtureList()->GetFilterData().maskBits;
            Box2dHelper::changeBodyMaskBits(bodies[i], 0);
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
    // The mouth timer ticks before the shark moves, so a bite started in this update keeps its
    // full time until the next one.
    updateSharkMouth(dt);

    const bool waterKind = _movementType == Drifting || _movementType == Swimming;
    bool moves = true;
    if (waterKind) updateWaterState(ratio);
    // The movement routine also rests in the update that ends the throw; swimming starts with the
    // next one.
    if (_thrown) {
        updateThrown();
        moves = false;
    }
    // Out of the water a water animal only flops down.
    if (waterKind && position().y > _waterLevel) moves = false;
    if (moves) {
        switch (_movementType) {
        case Circling:
        case PassingBy:
            updateFlyer(ratio);
            break;
        case Crawling:
            updateCrawler(ratio);
            break;
        case Hostile:
            updateRunner(dt, ratio);
            break;
        case Drifting:
            updateJellyFish(dt, ratio);
            break;
        case Swimming:
            updateShark(dt, ratio);
            break;
        }
    }
    // Applies whether or not the hazard moved, so a thrown or stranded one also flickers.
    if (_electrocuted) updateElectrocution(ratio);
}

// Counts the bite down and, once it is over, puts the shark's resting head back on each update.
// While the timer runs, the frames set by the mouth animations are left alone.
void LevelHazard::updateSharkMouth(float dt) {
    if (_mouthTimer > 0) {
        _mouthTimer -= dt;
        return;
    }
    _mouthTimer = 0;
    if (_movementType != Swimming) return;
    _mouthClosed = true;
    if (_overlaySprite) DravikUtil::changeFrameForSprite(_overlaySprite, kSharkHeadAtRest);
}

// Handles what depends on depth: the tint, removal of stranded animals and gravity. It comes
// before the movement because it sets the gravity scale anew each time; a value set elsewhere for
// a water kind lasts only until the next update.
void LevelHazard::updateWaterState(float ratio) {
    const float y = position().y;
    const float t = std::clamp((_waterLevel - y) / kTintDepth, 0.0f, 1.0f);
    // Blends from white at the surface to the full tint at 70 px. At 35 px, t is 0.5 and red is
    // 205 + 0.5 * 50 = 230.
    auto channel = [t](int c) { return static_cast<uint8_t>(c + (1 - t) * (255 - c)); };
    setColour(engine::Color3B(channel(kWaterTint.r), channel(kWaterTint.g), channel(kWaterTint.b)));

    if (!_zombieOnBack && y > _waterLevel + kStrandedAbove && isGroundUnderLegsWithDebug(false)) {
        _strandedFrames += ratio;
        const bool slow = _body && _body->GetLinearVelocity().Length() < kStrandedBelowSpeed;
        // The frames must be consecutive, since leaving the stranded place resets the count.
        // _toBeRemoved also keeps the hit animation from being added twice.
        if (_strandedFrames >= kStrandedAfterFrames && slow && !_toBeRemoved) {
            _toBeRemoved = true;
            if (auto front = FrontGraphicsHolder::sharedHolder()) front->addLevelHazardHitAnimation(0, position());
        }
    } else {
        _strandedFrames = 0;
    }

    if (!_body) return;
    float gravity = 0;
    // Electrocution is tested first, so the animal hangs still even in the air. Swimmers under
    // water have no gravity, as their steering alone sets the height.
    if (_electrocuted) {
        gravity = 0;
    } else if (y >= _waterLevel) {
        gravity = 1;
    } else if (_thrown) {
        gravity = kThrownUnderWaterGravity;
    }
    _body->SetGravityScale(gravity);
}

// Slows a thrown hazard until it can swim again. The speed tested is the one read before damping.
// Under water, leaving gravity aside, 12 m/s falls below 4 after 37 updates at 0.97 each.
void LevelHazard::updateThrown() {
    if (!_body) return;
    const b2Vec2 velocity = _body->GetLinearVelocity();
    if (_electrocuted) {
        setVelocity(b2Vec2(0, 0));
    } else {
        const float damping = position().y > _waterLevel ? kThrownAirDamping : kThrownWaterDamping;
        setVelocity(damping * velocity);
    }
    if (velocity.Length() < kThrownSwimsBelowSpeed) {
        _thrown = false;
        // The throw has carried it away from its old legs, so a fresh chain starts here, keeping
        // the direction.
        calculateSwimTargets(true);
    }
}

// The flag hands control from the swimming routine to updateThrown and switches on the weak
// gravity under water. The body is woken because Box2D does not move a sleeping one.
void LevelHazard::jellyFishWasThrown(const b2Vec2& velocity) {
    _thrown = true;
    if (!_body) return;
    _body->SetAwake(true);
    setVelocity(velocity);
}

void LevelHazard::electrocutingEnded() {
    _electrocuted = false;
    // A hazard the chain only reached lives on: without its mask it would fall through the ground.
    if (_maskCleared) {
        // Lets the next electrocution save and clear the masks again.
        _maskCleared = false;
        b2Body* bodies[2] = {_body, _bobBody};
        for (std::size_t i = 0; i < 2; ++i)
            if (bodies[i]) Box2dHelper::changeBodyMaskBits(bodies[i], _maskBitsBeforeElectrocution[i]);
    }
    // Back to its own look: no sparks, flicker or squeeze.
    for (const SpritePtr& sprite : {_bodySprite, _overlaySprite})
        if (sprite) sprite->setColour(engine::Color3B(255, 255, 255));
    // Restores the full width and keeps the facing, which lives in the sign of the scale.
    setScaleX(scaleX() <= 0 ? -1 : 1);
    if (!_electricSprite) return;
    for (engine::Node* spark : _electricSprite->children()) spark->setVisible(false);
}

// Layers three effects with clocks of their own: the squeeze, the colour flicker and the sparks.
// The spark part may return early, so it has to stay last.
void LevelHazard::updateElectrocution(float ratio) {
    // Squeeze: the width shrinks and grows back, whichever way it faces.
    _shiverPhase += kSqueezeStep;
    if (_shiverPhase >= 1) _shiverPhase -= 1;
    // One squeeze takes ten calls. At phase 0.25 the width is 0.925, at 0.5 it is narrowest with
    // 0.85, and then it grows back.
    const float q = _shiverPhase <= 0.5f ? 2 * _shiverPhase : 2 - 2 * _shiverPhase;
    const float a = kSqueezeDepth * (1 - std::cos(static_cast<float>(M_PI) * q)) / 2;
    setScaleX(scaleX() <= 0 ? -1 + a : 1 - a);

    _flashTimer -= ratio;
    if (_flashTimer <= 0) {
        _flashTimer = kFlickerFrames;
        // Flips between 0 and 1, so the two colours take turns.
        _flashToggle = _flashToggle > 0 ? 0 : 1;
        const engine::Color3B& colour = kFlickerColours[_flashToggle > 0 ? 0 : 1];
        for (const SpritePtr& sprite : {_bodySprite, _overlaySprite})
            if (sprite) sprite->setColour(colour);
    }

    _lightningTimer -= ratio;
    if (_lightningTimer > 0 || !_electricSprite) return;
    _lightningTimer = kSparkFrames;
    // The sparks are made once and drawn anew each time.
    while (static_cast<int>(_electricSprite->children().size()) < kMostSparks) {
        auto spark = GNUtils::createSprite(kSparkFrameNames[0]);
        // Without this exit a picture that cannot be made would keep the loop running for ever, as
        // the child count would not grow.
        if (!spark) break;
        // Anchored at the middle of the left edge, so a spark turns and stretches outwards from
        // that point.
        spark->setAnchorPoint(engine::Vec2(0, 0.5f));
        _electricSprite->addChild(spark.get());
    }
    const int shown = static_cast<int>(DravikMathUtil::randomNumberFrom(1, kMostSparks));
    int index = 0;
    for (engine::Node* child : _electricSprite->children()) {
        // The cast relies on _electricSprite having nothing but sprites as children.
        auto* spark = static_cast<engine::Sprite*>(child);
        spark->setVisible(index++ < shown);
        if (!spark->isVisible()) continue;
        // The draw counts from 1 and the series from 0. FrameSeries also holds an index outside
        // its range to the nearest end.
        const int frame = static_cast<int>(DravikMathUtil::randomNumberFrom(1, kSparkFrameNames.size())) - 1;
        if (engine::Frame* f = engine::FrameCache::shared().find(kSparkFrameNames[frame])) spark->setFrame(f);
        spark->setScaleX(0.2f + 0.8f * level_hazard::random01());
        spark->setScaleY(level_hazard::random01() < 0.5f ? -1 : 1);
        spark->setRotation(360 * level_hazard::random01());
    }
}
