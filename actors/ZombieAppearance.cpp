// The visual sections of the behaviour step: nothing here changes what the zombie does.
#include "actors/Zombie.h"

#include "actors/AnimationPoint.h"
#include "actors/ZombieHead.h"
#include "app/DravikMathUtil.h"
#include "app/GameState.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/IKSystem.h"
#include "hud/CatchIndicator.h"
#include "hud/ChallengeIndicator.h"
#include "hud/FrontGraphicsHolder.h"
#include "hud/HealthBar.h"
#include "state/GameData.h"
#include "state/GameDataForMiscData.h"
#include "weapons/Surfboard.h"
#include "weapons/ZombieBalloon.h"

#include <cmath>

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kRadiansPerDegree = 1 / kDegreesPerRadian;
constexpr int kDiverTemplate = 41;
constexpr int kSpawnDebrisKind = 5709;
constexpr int kPermanentArmorId = 115;
constexpr int kHintCrosshairShots = 3;
// The marks above the head stand this high over the head line (px).
constexpr float kMarkLift = 38;
// How far a harpoon hit at full recoil jolts a carried board (px).
constexpr float kBoardRecoilPx = 5;

// Node rotations run clockwise in degrees while cos and sin take counter-clockwise radians, hence
// the minus sign. A length of 10 moves the point by (10, 0) at rotation 0 and by (0, -10) at
// rotation 90.
engine::Vec2 along(const engine::Vec2& from, float length, float rotationDegrees) {
    const float a = -rotationDegrees * kRadiansPerDegree;
    return from + engine::Vec2(length * std::cos(a), length * std::sin(a));
}

// Brings the difference of two rotations into -180 to 180, so that a blend takes the short way
// round: 170 - (-170) = 340 becomes -20. Both ends of the range stay as they are.
float wrapDegrees(float d) {
    while (d > 180) d -= 360;
    while (d < -180) d += 360;
    return d;
}

} // namespace

// Removes the icon once it no longer applies. A multicatch challenge keeps it even on a frozen or
// harpooned zombie. A nail-to-ground challenge keeps it on a harpooned one, but freezing still
// takes it away.
void Zombie::challengeIconHousekeeping() {
    if (!_challengeIndicator) return;
    auto data = GameData::sharedData();
    if (!data->isAnyChallengeRunning()) {
        _challengeIndicator->hideAndRemoveIcon();
        _challengeIndicator.reset();
        return;
    }
    if (GameState::sharedState()->matchesFrameNumber(5)) updateChallengeIconForEquipment();
    if (data->shouldAddChallengeIconForMulticatch()) return;
    const bool removed = _isFrozen || (_isHarpooned && !data->shouldAddChallengeIconForNailToGround());
    if (removed && _challengeIndicator) {
        _challengeIndicator->hideAndRemoveIcon();
        _challengeIndicator.reset();
    }
}

void Zombie::appearanceAnimation(float ratio) {
    // The arms follow a running swing.
    if (actionByTag(kMeleeSwingTag)) {
        // The attack target fields are tweened by the action that carries kMeleeSwingTag, which
        // melee swings and arm throws share. Without that action the IK targets are left alone
        // here, so old attack targets do not pull the arms.
        if (_armIK1) _armIK1->setTargetPoint(engine::Vec2(_arm1AttackTargetX, _arm1AttackTargetY));
        if (_armIK2) _armIK2->setTargetPoint(engine::Vec2(_arm2AttackTargetX, _arm2AttackTargetY));
    }
    chainStep();
    if (_hairStrand1) springHair(ratio);
    if (_extraPart1 && _head) {
        // Template 43 turns the part with the head, while 44 and 45 turn it the other way and
        // further: a head at 10 degrees gives -15.
        if (_actorTemplate == 43) _extraPart1->setRotation(_head->rotation());
        else if (_actorTemplate == 44 || _actorTemplate == 45) _extraPart1->setRotation(-1.5f * _head->rotation());
    }
    if (_spawnDebrisPending) {
        // Cleared before the holder is looked up, so the burst gets a single try even when there
        // is no front holder.
        _spawnDebrisPending = false;
        if (auto front = FrontGraphicsHolder::sharedHolder())
            front->addBreakingSpawnObjectParticlesToPosition(position(), kSpawnDebrisKind);
    }
}

// Rotations are set before positions, because segments 2 and 3 are placed by stepping along the
// rotation of the segment before them.
void Zombie::chainStep() {
    // The tail hangs from the first leg (B) toward its foot (A).
    if (!_chainSegment1 || !_chainSegment2 || !_chainSegment3 || !_footSprite1 || !_legSprite1) return;
    const engine::Node& A = *_footSprite1;
    const engine::Node& B = *_legSprite1;
    // The negated factor turns the atan2 angle into clockwise degrees, and the -90 makes the
    // result 0 for a foot straight below the leg: atan2 gives -90, negated 90, less 90 is 0.
    const float a = std::atan2(A.position().y - B.position().y, A.position().x - B.position().x) * -kDegreesPerRadian - 90;
    // The bend from leg to foot is spread over the segments. With a = 0, the leg at 10 and the
    // foot at 40, d is 30 and the segments turn to 19.9, 29.8 and 40.
    const float d = wrapDegrees(A.rotation() - B.rotation());
    _chainSegment1->setRotation(a + B.rotation() + 0.33f * d);
    _chainSegment2->setRotation(a + B.rotation() + 0.66f * d);
    _chainSegment3->setRotation(A.rotation());
    _chainSegment1->setPosition(along(B.position(), _chainSegmentLength1, B.rotation()));
    _chainSegment2->setPosition(along(_chainSegment1->position(), _chainSegmentLength2, _chainSegment1->rotation()));
    _chainSegment3->setPosition(along(_chainSegment2->position(), _chainSegmentLength3, _chainSegment2->rotation()));
}

// One damped spring drives all the strands. Its position and velocity persist between calls, so
// the hair lags behind a change of speed and swings past it before settling.
void Zombie::springHair(float ratio) {
    // k1 is the pull toward the target and k2 the share of the velocity that is kept. At ratio 1
    // they are exactly 0.15 and 0.88.
    const float k1 = std::pow(0.15f, 1 / ratio);
    const float k2 = std::pow(0.88f, 1 / ratio);
    const float s = _facingRight ? -1.0f : 1.0f;
    const b2Vec2 v = _body ? _body->GetLinearVelocity() : b2Vec2(0, 0);
    const float w = _frontFootPoint ? _frontFootPoint->phase : 0;
    // 12.566371 is four pi, so the sine runs twice per unit of foot phase. The wobble stays
    // between one and two times the horizontal speed: 4 to 8 at a speed of 4, and 0 when standing.
    const float wobble = 1.5f * std::fabs(v.x) + std::fabs(v.x) * 0.5f * std::sin(w * -12.566371f);
    const engine::Vec2 target((s * v.x + wobble) * -0.5f, (v.y + wobble) * -0.5f);
    _hairSpringVelocity = _hairSpringVelocity * k2 + (target - _hairSpringPosition) * k1;
    _hairSpringPosition = _hairSpringPosition + _hairSpringVelocity;
    const float q = _hairSpringPosition.y;
    // This order must match kTurns: strands 1 and 5, 2 and 6 and so on form pairs with opposite
    // turns. With q = 3 strand 1 turns to -6 and strand 5 to 6.
    const std::shared_ptr<engine::Sprite>* strands[] = {&_hairStrand1, &_hairStrand5, &_hairStrand2, &_hairStrand6,
                                                        &_hairStrand3, &_hairStrand7, &_hairStrand4, &_hairStrand8};
    static constexpr float kTurns[] = {-2, 2, -1.5f, 1.5f, -1, 1, -0.5f, 0.5f};
    for (int i = 0; i < 8; ++i) {
        if (*strands[i]) (*strands[i])->setRotation(kTurns[i] * q);
    }
}

void Zombie::plutoniumSparkle() {
    if (!_isPlutoniumZombie || _isSpawning) return;
    if (--_sparkleFrames > 0) return;
    // The next wait is drawn before the holder is looked up, so a missing holder skips one sparkle
    // and does not retry on the next call.
    _sparkleFrames = static_cast<int>(DravikMathUtil::randomNumberFrom(4, 8));
    if (auto front = FrontGraphicsHolder::sharedHolder()) {
        // Two statements fix the order of the random draws; C++ leaves the order open for the
        // arguments of one parenthesised call.
        const float dx = DravikMathUtil::randomFloatFrom(-15, 15); // drawn before the height
        const float dy = DravikMathUtil::randomFloatFrom(0, _headHeight * 0.8f);
        front->createPlutoniumParticle(position() + engine::Vec2(dx, dy), 90, engine::Vec2(0, 0));
    }
}

void Zombie::wetnessAndBubbles(float ratio, float dt) {
    if (!_isSwimming) {
        _wetness *= 0.8f;
        return;
    }
    // Wetness climbs by 0.6 per call and reaches its cap of 15 after about 25 calls from dry. Out
    // of the water it shrinks by a fifth per call, so 15 becomes 12, then 9.6.
    _wetness = std::min(_wetness + 0.6f, 15.0f);
    if (_actorTemplate != kDiverTemplate || !_isUnderWater || !_head) return;
    _bubbleTimer -= dt;
    if (_bubbleTimer > 0) return;
    // The timer restarts before the holder and the head's parent are checked, so a failed attempt
    // also waits for the next interval.
    _bubbleTimer = 0.04f + uniformDraw() * 0.01f;
    auto front = FrontGraphicsHolder::sharedHolder();
    if (!front || !_head->parent()) return;
    const engine::Vec2 mouth = convertToGameSpace(_head->toWorld(engine::Vec2(-27, -6)));
    const b2Vec2 v = _body ? _body->GetLinearVelocity() : b2Vec2(0, 0);
    const float share = 32 * 0.016667f * ratio;
    front->createJetPackBubbles(mouth, _head->rotation() - 90, 1, engine::Vec2(v.x * share, v.y * share));
}

// Moves a sprite from inside the zombie to the zombie's own parent without a visible jump.
// Position and turn are read while the sprite still hangs in its old holder. Without a holder or a
// parent nothing changes.
void Zombie::detachIntoParent(const std::shared_ptr<engine::Sprite>& sprite, float extraRotation) {
    engine::Node* holder = sprite ? sprite->parent() : nullptr;
    if (!holder || !parent()) return;
    const engine::Vec2 at = convertToGameSpace(holder->toWorld(sprite->position()));
    float turn = sprite->rotation();
    // Sums the rotations from the holder up to and including the zombie. With the sprite at 10,
    // its holder at 20 and the zombie at 5, the detached sprite gets 35.
    for (const engine::Node* n = holder; n && n != parent(); n = n->parent()) turn += n->rotation();
    // The extra reference keeps the sprite alive between leaving the old parent and joining the
    // new one.
    sprite->retain();
    sprite->removeFromParent();
    sprite->setPosition(at);
    sprite->setRotation(turn + extraRotation);
    parent()->addChild(sprite.get());
    sprite->release();
}

void Zombie::masksAndUmbrella() {
    auto front = FrontGraphicsHolder::sharedHolder();
    if (_dropMasks && _head) {
        _dropMasks = false;
        for (const auto& mask : {_head->giveHalloweenMask1(), _head->giveHalloweenMask2()}) {
            if (!mask) continue;
            detachIntoParent(mask, 0);
            // The mask was first detached into the zombie's parent, so its position here is
            // already in that space and can be handed on as it is.
            if (front) front->addHalloweenMaskToPosition(mask->position(), mask, scaleX() < 0);
            mask->removeFromParent();
        }
    }
    if (!_umbrellaSprite) return;
    // Cancels the turn of the upper arm, so the arm's swing does not tilt the umbrella with it.
    if (_upperArmSprite2) _umbrellaSprite->setRotation(-_upperArmSprite2->rotation());
    if (_umbrellaOpening) {
        // It grows from the size it is carried at, not from nothing.
        const float grown = std::min(_umbrellaSprite->scaleX() + 0.05f, 1.0f);
        _umbrellaSprite->setScale(grown);
        if (grown >= 1) _umbrellaOpening = false, _umbrellaOpen = true;
    } else if (_umbrellaOpen) {
        // _umbrellaScale stretches the open umbrella twice as much across as up: 0.5 gives a scale
        // of 1.1 by 1.05.
        _umbrellaSprite->setScale(1 + 0.2f * _umbrellaScale, 1 + 0.1f * _umbrellaScale);
    }
    if (!_dropUmbrella) return;
    _dropUmbrella = false;
    // The copy keeps the umbrella usable until the hand-over is done. Resetting the member
    // afterwards makes later calls return early.
    const auto umbrella = _umbrellaSprite;
    detachIntoParent(umbrella, scaleX() < 0 ? -180.0f : 0.0f);
    if (front) front->addUmbrellaToPosition(umbrella->position(), umbrella);
    _umbrellaSprite.reset();
}

void Zombie::carriedItems() {
    placeCarriedBoard();
    placeCarriedBalloon();
    if (!_propHolder) return;
    _propHolder->setScaleX(_facingRight ? 1.0f : -1.0f);
    // Both points share the space of the zombie's parent, so the difference is the prop's place
    // relative to the zombie.
    _propHolder->setPosition(_propPoint - position());
    if (_propSecondSprite) _propSecondSprite->setVisible(_movingTargetType == MovingTargetPatrolPoint);
}

namespace {

// A carried item's body is put where the zombie holds it and moves with the zombie through the next step.
void carry(GraphicItem& item, const engine::Vec2& at, const b2Vec2& velocity) {
    item.setPosition(at);
    if (!item._body) return;
    // Box2D forbids SetTransform while the world is stepping, so carried items have to be placed
    // outside contact callbacks.
    item._body->SetTransform(Box2dHelper::toMeters(at), 0);
    item._body->SetLinearVelocity(velocity);
    item._body->SetAngularVelocity(0);
    item._body->SetAwake(true);
}

} // namespace

void Zombie::placeCarriedBoard() {
    if (!_surfboard || !_body) return;
    // Held upright beside the body on the side the zombie faces; a harpoon hit jolts it away from the player.
    const float side = _facingRight ? 1.0f : -1.0f;
    // A board without a graphic counts as having no width, so its centre then sits right at the
    // edge of the body.
    const float halfBoard = _surfboard->_graphic ? _surfboard->_graphic->contentSize().width / 2 : 0;
    const engine::Vec2 centre = Box2dHelper::toPixels(_body->GetPosition());
    engine::Vec2 at(centre.x + side * (_bodyHalfWidth + halfBoard), centre.y);
    const float away = at.x >= _enemyPosition.x ? 1.0f : -1.0f;
    // The recoil scales the jolt, so 0.5 shifts the board 2.5 px and 0 leaves it in place.
    at.x += away * kBoardRecoilPx * _surfboard->_hitRecoil;
    carry(*_surfboard, at, _body->GetLinearVelocity());
}

// The IK point is given in the space of the forearm's parent, so it needs that parent to be
// converted. Without the arm, the point at head height above the zombie's origin stands in.
engine::Vec2 Zombie::balloonHandPoint() const {
    // The back hand holds the rope: the tip of the arm the second IK drives.
    if (_armIK2 && _forearmSprite2 && _forearmSprite2->parent())
        return convertToGameSpace(_forearmSprite2->parent()->toWorld(_armIK2->getCurrentPoint()));
    return convertToGameSpace(toWorld(engine::Vec2(0, _headHeight)));
}

void Zombie::placeCarriedBalloon() {
    if (!_balloon || !_body || !_balloon->_rope || !_balloon->_graphic) return;
    // Straight over the hand, the rope's end at the rope's length above it.
    const engine::Vec2 hand = balloonHandPoint();
    // The item is placed by its own origin, so the offset of the rope inside the balloon is
    // subtracted to bring the rope, and not the origin, above the hand.
    const engine::Vec2 ropeOffset = _balloon->_graphic->position() + _balloon->_rope->position();
    carry(*_balloon, hand + engine::Vec2(0, _balloon->_ropeLength) - ropeOffset, _body->GetLinearVelocity());
    // Comes after carry, so the rope is brought to the hand with the balloon already in its new
    // place.
    _balloon->updateRopeToPosition(hand);
}

void Zombie::hudFollowers() {
    const float centreY = _body ? _body->GetPosition().y * kPixelsPerMeter : position().y;
    const float x = position().x;
    // Closes a share of the remaining gap per call: with 0.1 a gap of 100 px becomes 90, then 81.
    // Followers trail the zombie softly and do not copy its jitter.
    const auto glide = [](engine::Vec2& at, const engine::Vec2& goal, float share) { at = at + (goal - at) * share; };
    for (auto* word : {&_catchIndicator, &_catchHelperText}) {
        if (!*word || !(*word)->_catchAnimationDone) continue;
        (*word)->removeFromParent();
        word->reset();
    }
    if (_catchIndicator) {
        glide(_catchIndicatorPosition, engine::Vec2(x, centreY + _catchIndicatorOffsetY), 0.1f);
        _catchIndicator->setPosition(_catchIndicatorPosition);
    }
    if (_catchHelperText) {
        glide(_catchHelperTextPosition, engine::Vec2(x, centreY + _catchHelperTextOffsetY), 0.1f);
        _catchHelperText->setPosition(_catchHelperTextPosition);
    }
    if (_healthBar) {
        if (_isHarpooned || _isFrozen || _isDead) {
            _healthBar->removeHealthBar();
            _healthBar.reset();
        } else {
            const engine::Vec2 goal(x, centreY + _healthBarOffsetY);
            // A boss's bar does not glide, but it keeps its height over the body like the others.
            if (_isBoss) _healthBarPosition = goal;
            else glide(_healthBarPosition, goal, 0.3f);
            _healthBar->setPosition(_healthBarPosition);
        }
    }
    // Takes the sprite's height over the body centre back out, so the marks hang from the body.
    // With the sprite at 300, the body at 260 and a head height of 50, they stand at 300 + 50 + 38
    // - 40 = 348 plus the offset.
    const float belowSprite = _body ? position().y - centreY : 0;
    const engine::Vec2 over(x, position().y + _headHeight + kMarkLift - belowSprite + _noticeMarkOffset);
    if (_awareMarkSprite1) _awareMarkSprite1->setPosition(over);
    if (_awareMarkSprite2) _awareMarkSprite2->setPosition(over);
    if (_challengeIndicator) _challengeIndicator->setPosition(over + engine::Vec2(0, _challengeIconOffsetY));
    // The permanent-armour zombie points out its weak spot to a player who keeps shooting the armour.
    if (_hintCrosshair && recordId() == kPermanentArmorId) {
        // The flag latches: once the third armour shot has been counted, the crosshair keeps
        // following the torso whatever the counter does later.
        if (!_showsHintCrosshair && _miscData && _miscData->armorShotCount >= kHintCrosshairShots)
            _showsHintCrosshair = true;
        if (_showsHintCrosshair && _torsoBody) {
            _hintCrosshair->setPosition(Box2dHelper::toPixels(_torsoBody->GetPosition()));
            _hintCrosshair->setVisible(true);
        }
    }
}
