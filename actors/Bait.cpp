/*
 * Throws a brain into the level and runs two counters against each other until one uses it up.
 * update() pushes _decayFrames through decay(), while an eating zombie pushes _biteProgress
 * through takeABite(). Whichever reaches its limit first sets _usedUp, which stops both, and being
 * carried away halts both until the drop. The code here only raises that flag and plays the
 * effects; it does not remove the bait. One of five stacked pictures shows at a time, and
 * _currentSprite names it for the tint and the next stage change.
 */
#include "actors/Bait.h"

#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/DravikMathUtil.h"
#include "app/DravikUtil.h"
#include "app/FPSManager.h"
#include "app/FrameCount.h"
#include "app/GNUtils.h"
#include "app/SoundPlayer.h"
#include "engine/actions/Actions.h"
#include "gameplay/Box2dHelper.h"
#include "hud/FrontGraphicsHolder.h"
#include "state/ChallengeTypes.h"
#include "state/GameData.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kThrowSpeedX = 3, kThrowSpeedY = 7; // m/s
constexpr float kThrowSpin = 5;                     // rad/s either way at most
constexpr float kFriction = 0.4f;
constexpr int kBouncyItem = 2;
constexpr float kChallengeIconAbove = 50; // px
// Decay frames added each frame once the bait fell out of the level; eating decays it three times as fast.
constexpr float kFellDecay = 100;
constexpr float kEatenDecayFactor = 3;
// The last frames before the decay limit turn the brain green.
constexpr float kGreeningFrames = 300;
constexpr float kBiteSpeed = 2;       // progress a frame
constexpr float kPulseStep = 0.075f;  // a frame, whatever the frame ratio
constexpr float kLoudLanding = 100;   // px/s
constexpr int kWolfZ = 10;

float unitRandom() {
    return DravikMathUtil::randomFloatFrom(0, 1);
}

// Empty when the frame yields no sprite, so the picture members may be null and are tested before
// use. Without a parent the sprite is still returned, but hangs nowhere.
std::shared_ptr<engine::Sprite> picture(engine::Node* parent, const char* frame, bool visible) {
    auto sprite = GNUtils::createSprite(frame);
    if (!sprite) return {};
    sprite->setVisible(visible);
    if (parent) parent->addChild(sprite.get());
    return sprite;
}

} // namespace

std::shared_ptr<Bait> Bait::createWithWorld(b2World* world, const engine::Vec2& position, bool throwToRight,
                                            EquipmentIds baitId, int value, bool levelHasWater, float waterLevel) {
    auto bait = gn_vantic_allocator<Bait>::alloc();
    if (!bait->initWithWorld(world, position, throwToRight, baitId, value, levelHasWater, waterLevel)) return {};
    return bait;
}

std::shared_ptr<Bait> Bait::create() {
    auto bait = gn_vantic_allocator<Bait>::alloc();
    if (!bait->init()) return {};
    return bait;
}

bool Bait::init() {
    if (!GraphicItem::init()) return false;
    _baseScale = 1.0f;
    _decayFrames = 0;
    _decayLimit = 1200;
    _size = 300;
    _fellBelowLevel = _carriedAway = _beingEaten = _placed = _usedUp = _bounced = false;
    _decaysWhileLying = true;
    _biteProgress = 0;
    _biteStage = 0;
    _pulsePhase = 0;
    scaleFromBounce = 0;
    return true;
}

bool Bait::initWithWorld(b2World* world, const engine::Vec2& position, bool throwToRight, EquipmentIds baitId,
                         int value, bool levelHasWater, float waterLevel) {
    auto node = GNUtils::createSprite("empty.png");
    // The base is passed no world; the brain's own body is made and adopted further down. With a
    // null world the bait still initialises, but has no body and is not thrown.
    if (!GraphicItem::initWithWorld(nullptr, node, engine::Vec2(1, 1), position, 0, b2Vec2(0, 0), 0, kFriction,
                                    kBouncyItem, false, true, levelHasWater, waterLevel)) {
        return false;
    }
    _world = world;
    setPosition(position);
    if (world && adoptBody(_brainBaitBodyToWorld(world, node, engine::Vec2(1, 1)), position, 0)) {
        _body->SetLinearVelocity(b2Vec2(throwToRight ? kThrowSpeedX : -kThrowSpeedX, kThrowSpeedY));
        // Maps a draw from 0..1 to -1..1, so 0.75 spins at 2.5 rad/s and 0.5 not at all.
        _body->SetAngularVelocity(kThrowSpin * (2 * unitRandom() - 1));
        // Leaving the water gives the brain its own damping back, not none.
        _savedLinearDamping = _body->GetLinearDamping();
        _savedAngularDamping = _body->GetAngularDamping();
    }
    if (_graphic) GNUtils::setCascadeColorEnabledForAllChildren(_graphic, true);
    _baitEquipmentId = baitId;
    _baitValue = value;
    _thrownToRight = throwToRight;
    _placed = true;

    engine::Node* pictures = _graphic.get();
    _wholeSprite = picture(pictures, "brains_on_ground_big_2.png", true);
    _bitten1Sprite = picture(pictures, "brains_on_ground_bitten_big_1.png", false);
    _bitten2Sprite = picture(pictures, "brains_on_ground_bitten_big_1.png", false);
    _bitten3Sprite = picture(pictures, "brains_on_ground_bitten_big_2.png", false);
    _bitten4Sprite = picture(pictures, "brains_on_ground_bitten_big_3.png", false);
    _currentSprite = _wholeSprite;
    if (GameData::sharedData()->shouldAddChallengeIconForFeedBrains()) {
        _challengeIndicatorOffset = engine::Vec2(0, kChallengeIconAbove);
        addChallengeIndicator(false);
    }
    return true;
}

// --- eating --------------------------------------------------------------------------------------------------------------

void Bait::takeABite(ZombieDifficyltyLevel level, int actorTemplate) {
    // The _usedUp test also keeps the challenge score from rising twice for one bait, as calls
    // after the last bite end here.
    if (_carriedAway || _usedUp || !DebugVariables::sharedVariables()->baitCanBeEaten) return;
    _beingEaten = true;
    // At a frame ratio of 1, a single eater needs 150 calls to reach 300. The progress belongs to
    // the bait, so several eaters add to the same sum. Those 150 frames also cost 450 decay
    // frames, so a bait that has already lain for more than about 750 of its 1200 frames decays
    // before it is eaten up.
    _biteProgress += kBiteSpeed * FPSManager::sharedManager()->FPSRatio();
    if (_biteProgress >= _size) {
        _usedUp = true;
        if (GameData::sharedData()->shouldAddChallengeIconForFeedBrains()) tweenChallengeIndicatorToHud();
        GameData::sharedData()->increaseChallengeScoreBy(1, ChallengeTypeFeedBrains,
                                                         static_cast<ChallengeSubTypes>(0));
        // Leaving here keeps the stage below within 1 to 4: full progress would compute stage 5,
        // which has no picture.
        return;
    }
    if (!DebugVariables::sharedVariables()->baitBiteStages) return;
    // Each quarter of _size is a stage: progress 74 gives 1.99 and stage 1, 76 gives 2.01 and
    // stage 2. As _biteStage starts at 0, the first bite already switches the picture.
    const int stage = static_cast<int>(std::floor(_biteProgress / _size * 4 + 1));
    if (stage != _biteStage) showBiteStage(stage, level, actorTemplate);
}

void Bait::showBiteStage(int stage, ZombieDifficyltyLevel level, int actorTemplate) {
    _biteStage = stage;
    if (_currentSprite) _currentSprite->setVisible(false);
    // Stage 1 emits its particles here without moving the bait; later stages get theirs from
    // hop(), so a stage change emits one burst either way.
    if (stage == 1) {
        _currentSprite = _bitten1Sprite;
        if (auto front = FrontGraphicsHolder::sharedHolder()) front->addBaitEatingParticlesToPosition(position());
    } else {
        if (stage == 2) _currentSprite = _bitten2Sprite;
        if (stage == 3) _currentSprite = _bitten3Sprite;
        if (stage == 4) _currentSprite = _bitten4Sprite;
        hop(level, actorTemplate);
    }
    if (_currentSprite) _currentSprite->setVisible(true);
}

void Bait::hop(ZombieDifficyltyLevel level, int actorTemplate) {
    // r1 picks the strength and r2 the speed within it: r1 = 0.1 with r2 = 0.5 gives 13.5 m/s, r1
    // = 0.5 with the same r2 gives 10.5. The easy branch stays between 2 and 4.
    const float r1 = unitRandom();
    const float r2 = unitRandom();
    // An easy eater's short hop takes a draw of its own; a hard one's reuses the two above.
    const float speed = static_cast<int>(level) < 3 || actorTemplate == 4 ? 2 + 2 * unitRandom()
                        : r1 < 0.25f                                      ? 12 + 3 * r2
                                                                          : 8 + 5 * r2;
    const float a = 2 * kPi * unitRandom();
    if (_body && _body->GetType() != b2_staticBody) {
        // The hop is added to the present velocity, in a direction drawn from the full circle, so
        // it can also push down or slow a moving bait.
        const b2Vec2 v = _body->GetLinearVelocity() + speed * b2Vec2(std::cos(a), std::sin(a));
        _body->SetLinearVelocity(v);
        if (v.LengthSquared() > 0) _body->SetAwake(true);
    }
    if (auto front = FrontGraphicsHolder::sharedHolder()) front->addBaitEatingParticlesToPosition(position());
}

// --- carrying ------------------------------------------------------------------------------------------------------------

void Bait::zombieRunningAwayWithBait() {
    // The mask has to be saved before it is zeroed. Only the first fixture's mask is kept, and the
    // drop puts that one value back on the body. Pair each call with a drop: a second pickup in
    // between would save the 0.
    if (_body && _body->GetFixtureList()) _savedMaskBits = _body->GetFixtureList()->GetFilterData().maskBits;
    Box2dHelper::changeBodyMaskBits(_body, 0);
    _carriedAway = true;
}

void Bait::zombieDroppedBaitWhileRunningAway() {
    Box2dHelper::changeBodyMaskBits(_body, _savedMaskBits);
    _carriedAway = false;
}

void Bait::moveOnTopOfWolf() {
    if (parent()) parent()->setChildZ(this, kWolfZ);
}

// --- per frame -----------------------------------------------------------------------------------------------------------

void Bait::update(float dt) {
    GraphicItem::update(dt);
    // Skipping decay() once _usedUp is set makes its particles and sound play a single time.
    if (_placed && !_usedUp && !_carriedAway) decay();
    // The pulse: swell over phase 0 to 2, rest over 2 to 4.
    _pulsePhase += kPulseStep;
    if (_pulsePhase > 4) _pulsePhase = 0;
    const float phase = std::min(_pulsePhase, 2.0f);
    // The scale runs from 0.82 at phase 0 to 0.92 at phase 1 and back to 0.82 at phase 2. Holding
    // the phase at 2 during the rest keeps 0.82, so the reset to 0 causes no jump. The bounce
    // tween adds its offset on top, down to 0.77 at rest.
    if (_graphic) _graphic->setScale(_baseScale * (scaleFromBounce + 0.82f + 0.05f * (1 - std::cos(kPi * phase))));
}

void Bait::decay() {
    const float ratio = FPSManager::sharedManager()->FPSRatio();
    // Added on top of the normal decay and not scaled by the frame ratio: a fresh bait with a
    // limit of 1200 lasts about a dozen updates.
    if (_fellBelowLevel) _decayFrames += kFellDecay;
    // takeABite() raises this flag and within this class only init() lowers it, so the faster
    // decay goes on after the zombie stops eating. It also applies when _decaysWhileLying is off.
    if (_beingEaten) {
        _decayFrames += kEatenDecayFactor * ratio;
    } else if (_decaysWhileLying) {
        _decayFrames += ratio;
    }
    const float limit = static_cast<float>(_decayLimit);
    if (frameCountExceeds(_decayFrames, limit)) {
        _usedUp = true;
        if (auto front = FrontGraphicsHolder::sharedHolder()) {
            front->addBaitEatingParticlesToPosition(position());
            front->addBaitEatingParticlesToPosition(position());
        }
        SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("brain_decay_01.aifc", 0.25f, position());
        // A decayed bait scores nothing, so its icon is just removed; an eaten one sends it to the
        // HUD in takeABite().
        removeChallengeIndicator();
    }
    // Green over the last frames.
    const float d = std::clamp((_decayFrames - (limit - kGreeningFrames)) / kGreeningFrames, 0.0f, 1.0f);
    const auto fade = static_cast<uint8_t>(255 - 60 * d);
    if (_currentSprite) _currentSprite->setColour(DravikUtil::colorFromccc3(engine::Color3B(fade, 255, fade)));
}

void Bait::bounce(int) {
    // Later landings do nothing, as the flag stays set until init() runs again.
    if (_bounced) return;
    _bounced = true;
    // Box2D speeds are in m/s, hence the conversion before comparing with px/s. A slow landing
    // skips the sound but still squashes.
    if (_body && _body->GetLinearVelocity().Length() * kPixelsPerMeter > kLoudLanding) {
        const float r = unitRandom();
        const char* file = r < 0.33f ? "brain_bounce_01.aifc" : r < 0.66f ? "brain_bounce_02.aifc" : "brain_bounce_03.aifc";
        SoundPlayer::sharedPlayer()->playGlobalSoundWithFile(file, 1.0f, position());
    }
    using namespace engine::act;
    run(sequence({tween(0.13f, "scaleFromBounce", scaleFromBounce, -0.05f),
                  backOut(tween(0.13f, "scaleFromBounce", -0.05f, 0)), call([this] { bounceFinished(); })}));
    _isBouncing = true;
}

// The tween reaches the field through this key alone, so the string must match the one passed in
// bounce().
void Bait::updateTweenAction(float value, const std::string& key) {
    if (key == "scaleFromBounce") scaleFromBounce = value;
}
