/*
 * Carries out what happens to a zombie when it is hit, caught, eaten, buried or removed. Many
 * methods wrap a Humanoid step of the same name, and code placed before or after that base call
 * depends on the state it reads or leaves behind. The harpoon and the net or trap paths share
 * dropItemsOnHand, loseWings and the end of flight, and both finish with challengeCheckAfterCatch.
 * Mounts, bars, boards and looping sounds are told to end before their pointer is reset, so a
 * second pass finds null and skips them. The timers and flags set here are consumed by the
 * movement step.
 */
#include "actors/Zombie.h"

#include "actors/Bait.h"
#include "actors/ZombieHead.h"
#include "app/DravikUtil.h"
#include "app/GNUtils.h"
#include "content/ZombieInfoForGameplay.h"
#include "engine/actions/Actions.h"
#include "gameplay/Box2dHelper.h"
#include "hud/ChallengeIndicator.h"
#include "hud/HealthBar.h"
#include "levels/LevelHazard.h"
#include "levels/LevelInfo.h"
#include "levels/SpawnPoint.h"
#include "platform/SoundSource.h"
#include "services/AnalyticsHelper.h"
#include "state/ChallengeTypes.h"
#include "state/GameData.h"
#include "state/GameDataForMiscData.h"
#include "weapons/Bullet.h"
#include "weapons/Surfboard.h"
#include "weapons/ZombieBalloon.h"

#include <cmath>

namespace act = engine::act;

namespace {

constexpr int kBallZombieId = 128;
constexpr int kSuitZombieId = 125;
constexpr int kPermanentArmorZombieId = 115;
constexpr int kSuitTemplate = 41;
constexpr int kRagdollBodyTemplate = 37;
constexpr float kBallModeDelaySeconds = 0.75f;
constexpr float kArmorShakeFramesPerPoint = 5;
constexpr float kHarpoonedHearingDistancePx = 300;
constexpr float kRiseRatioFactor = 1.2f;
constexpr float kHideRatioFactor = 0.9f;
// The hide ratio past which a carried bait is gone with the zombie.
constexpr float kShallowHoleBaitLoss = 0.53f;
constexpr float kDeepHoleBaitLoss = 0.7f;
constexpr float kRecoverySeconds = 0.15f;
// Tags of the upper-body rotations the ragdoll winds back.
constexpr int kHitRotationTag = 1;
const char* const kPermanentArmorTutorial = "ehcpyyms99";

// Filters of a zombie in the ground (touches almost nothing) and out of it.
constexpr uint16_t kInGroundCategory = 0x0010, kInGroundMask = 0x6040;
constexpr uint16_t kTorsoCategory = 0x0004, kTorsoMask = 0x6E47;
// Box2D compares each side's category with the other's mask. The torso mask has no 0x0008, so by
// these bits a torso does not collide with a lower body. Neither mask holds 0x0010, so a risen
// zombie passes through one still in the ground.
constexpr uint16_t kLowerBodyCategory = 0x0008, kLowerBodyMask = 0x2A45;

// Velocity kicks of a harpoon hit by where it struck and the facing: the main body's spin and push, and the two
// pairs of ragdoll limbs (m/s; a zero push leaves the body alone).
struct HarpoonKick {
    float spin;
    b2Vec2 body, limbs12, limbs46;
};
// Facing right; facing left mirrors every x and the spin.
HarpoonKick harpoonKickFacingRight(int hitSide) {
    // Side 0 throws a right-facing zombie backward with a counter-clockwise spin, side 1 drives it
    // forward with the opposite spin, and other values give a plain forward push without touching
    // the limbs.
    switch (hitSide) {
    case 0:
        return {10, {-10, 2}, {10, 5}, {-20, 2}};
    case 1:
        return {-7, {10, 2}, {-10, 0}, {10, 10}};
    default:
        return {0, {10, 2}, {0, 0}, {0, 0}};
    }
}

// The push is added to the velocity itself, so the body's mass plays no part: a body moving at (3,
// 0) kicked by (-10, 2) leaves at (-7, 2).
void kick(b2Body* body, const b2Vec2& push) {
    if (!body || (push.x == 0 && push.y == 0)) return;
    const b2Vec2 velocity = body->GetLinearVelocity() + push;
    if (velocity.x == 0 && velocity.y == 0) return;
    body->SetLinearVelocity(velocity);
}

void hide(const std::shared_ptr<engine::Sprite>& sprite) {
    if (sprite) sprite->setVisible(false);
}

// Winds a rotation term back to 0 under its tag.
void windBack(Zombie& zombie, int tag, const char* key, float from) {
    // An earlier tween on the same term has to stop first, or two tweens would write the same
    // value every frame. The tag set below is what lets the next call find this one.
    zombie.stopActionsWithTag(tag);
    engine::Action* tween = act::tween(kRecoverySeconds, key, from, 0);
    tween->setTag(tag);
    zombie.run(tween);
}

} // namespace

void Zombie::makeFace(FaceTypes face) {
    if (_head) _head->makeFace(face);
}

void Zombie::changeDefaultFace(FaceTypes face) {
    if (_head) _head->changeDefaultFace(face);
}

// --- weapon hits and armour -----------------------------------------------------------------------------------------

void Zombie::weaponHitAtPosition(const engine::Vec2& position, const std::shared_ptr<Bullet>& bullet, int kind) {
    if (_inBallMode) {
        // A hit only knocks the zombie out of its ball.
        switchFromBallMode();
        // Returning here keeps the hit from reaching the Humanoid handler, and it does not rearm
        // the countdown below either.
        return;
    }
    Humanoid::weaponHitAtPosition(position, bullet, kind);
    const int id = _zombieInfo ? _zombieInfo->zombieId : 0;
    // The armour is read after the base call, so a hit that uses it up starts no countdown. Every
    // further hit sets the full delay again: hits at 0 s and 0.5 s lead to ball mode at 1.25 s.
    // The countdown itself runs in bossTimers.
    if (id == kBallZombieId && _armorHitPoints > 0) _ballModeCountdown = kBallModeDelaySeconds;
    if (_isBoss && _armorHitPoints > 0) makeFace(FaceTypes(14));
}

void Zombie::damageDone(int amount) {
    // Damage is passed on only while armour points are left; at zero or below the call has no
    // effect.
    if (_armorHitPoints <= 0) return;
    Humanoid::damageDone(amount);
}

void Zombie::armorDamageDone(int amount) {
    Humanoid::armorDamageDone(amount);
    // The count is assigned, not added, so a new hit restarts the shake instead of lengthening it.
    // An amount of 3 gives 15 frames; a boss does not shake.
    if (!_isBoss) _armorShakeFrames = static_cast<int>(std::round(amount * kArmorShakeFramesPerPoint));
    if (_head) _head->armorGotDamaged();
    if (_healthBar) {
        _healthBar->updateCurrentHealthWithHealth(_armorHitPoints);
        if (_armorHitPoints <= 0) {
            _healthBar->removeHealthBar();
            _healthBar.reset();
        }
    }
    if (_armorHitPoints > 0) return;
    // From here on the armour is used up. A retarget timer of 0 lets movementTail pick a new arm
    // pose on its next pass instead of waiting out the old one.
    _armRetargetTimer = 0;
    if (_actorTemplate == kSuitTemplate && _loopingSound) {
        _loopingSound->stop();
        _loopingSound.reset();
    }
}

void Zombie::armorBroken() {
    if (_zombieInfo && _zombieInfo->zombieId == kSuitZombieId) {
        // The suit comes off: the plain body shows.
        if (_head) _head->setVisible(true);
        if (_torsoSprite) _torsoSprite->setAnchorPoint(engine::Vec2(0.5f, 0.2327586f));
        for (const auto& shoulder : {_upperArmSprite1, _upperArmSprite2}) {
            // The 4 px shift is relative to the present position, so this branch relies on running
            // once per zombie. The anchor and the shoulders move because the plain torso frame set
            // below replaces the suit.
            if (shoulder) shoulder->setPosition(shoulder->position().x, shoulder->position().y - 4);
        }
        DravikUtil::changeFrameForSprite(_torsoSprite, "zombie_25_torso.png");
        for (const auto& leg : {_legSprite1, _legSprite2}) DravikUtil::changeFrameForSprite(leg, "zombie_25_leg_right.png");
        for (const auto& foot : {_footSprite1, _footSprite2}) {
            DravikUtil::changeFrameForSprite(foot, "zombie_25_foot_right.png");
        }
        for (const auto& shoulder : {_upperArmSprite1, _upperArmSprite2}) {
            DravikUtil::changeFrameForSprite(shoulder, "zombie_25_shoulder_right.png");
        }
        for (const auto& arm : {_forearmSprite1, _forearmSprite2}) {
            DravikUtil::changeFrameForSprite(arm, "zombie_25_arm_normal.png");
        }
    }
    Humanoid::armorBroken();
    if (_head) _head->armorBroken();
}

void Zombie::removeArmorFromZombieInfo() {
    if (GameData::sharedData()->shouldAddChallengeIconForArmor()) addPossibleChallengeAnimationToHud();
    // The info record loses the armour too, not just the sprites; disappearedToSpawnPosition later
    // hands this same record to the spawn point.
    if (_zombieInfo) _zombieInfo->updateArmor(ArmorTypeNone);
}

void Zombie::wasHitToHead() {
    auto data = GameData::sharedData();
    if (data->shouldAddChallengeIconForHeadshot()) addPossibleChallengeAnimationToHud();
    data->increaseChallengeScoreBy(1, ChallengeTypeHeadshots, ChallengeSubTypes(0));
}

void Zombie::wasShotOnPermanentArmorWithWeapon(const std::shared_ptr<Bullet>&) {
    if (!_zombieInfo || _zombieInfo->zombieId != kPermanentArmorZombieId) return;
    // Counted in the saved misc record, where the weak-spot hint of every later such zombie reads it.
    if (const auto misc = armorShotRecord()) misc->armorShotCount += 1;
}

void Zombie::wasShotInHeadWithWeapon() {
    if (!_zombieInfo || _zombieInfo->zombieId != kPermanentArmorZombieId) return;
    GameData::sharedData()->updateTutorialAsCompleted(kPermanentArmorTutorial);
    // A head hit starts the count again from 0 and marks the tutorial as done, so the count tells
    // how many armour shots were made since the last head hit.
    if (const auto misc = armorShotRecord()) misc->armorShotCount = 0;
}

std::shared_ptr<GameDataForMiscData> Zombie::armorShotRecord() {
    // The record is looked up on first use and then kept. The zombie's own _miscData wins over the
    // shared one. The result can still be null, which is why both callers test it, and a null
    // result is looked up again next time.
    if (!_permanentArmorHits) _permanentArmorHits = _miscData ? _miscData : GameData::sharedData()->getMiscData();
    return _permanentArmorHits;
}

// --- harpoon, nets and traps ----------------------------------------------------------------------------------------

void Zombie::loseWings() {
    // The arms and forearms are made visible in place of the wings. _hasWings stays set, so a
    // second call repeats the same changes without harm.
    if (!_hasWings) return;
    for (const auto& wing : {_wingSprite1, _wingSprite2, _wingSprite3}) hide(wing);
    for (const auto& limb : {_upperArmSprite1, _upperArmSprite2, _forearmSprite1, _forearmSprite2}) {
        if (limb) limb->setVisible(true);
    }
}

void Zombie::actorHarpooned() {
    if (_animalMount) {
        _animalMount->zombieCaught();
        _animalMount.reset();
    }
    hide(_carriedPropSprite);
    // With this flag left on, movementTail would go on teleporting the zombie along the curve into
    // the fish's mouth.
    _beingEatenByBottomFish = false;
    flyingOrSwimmingAnimationStopped(true, false);
    dropItemsOnHand();
    loseWings();
    Humanoid::actorHarpooned();
    hide(_umbrellaSprite);
    removePossibleAwareMark();
    makeNoiseWithHearingDistance(kHarpoonedHearingDistancePx);
    playPanicSound();
    _readyToReel = true;
    challengeCheckAfterCatch();
}

void Zombie::startHarpoonHitAnimation(int, bool, float) {
    makeFace(FaceTypes(8));
    changeDefaultFace(FaceTypes(9));
    HarpoonKick k = harpoonKickFacingRight(_harpoonHitSide);
    // The table is written for facing right, so only the x parts and the spin change sign. Side 0
    // facing left becomes spin -10, body (10, 2), first limb pair (-10, 5) and second pair (20,
    // 2).
    if (!_facingRight) {
        k.spin = -k.spin;
        k.body.x = -k.body.x;
        k.limbs12.x = -k.limbs12.x;
        k.limbs46.x = -k.limbs46.x;
    }
    if (_body && k.spin != 0) _body->SetAngularVelocity(_body->GetAngularVelocity() + k.spin);
    kick(_body, k.body);
    kick(_ragdollLimbBody1, k.limbs12);
    kick(_ragdollLimbBody2, k.limbs12);
    kick(_ragdollLimbBody4, k.limbs46);
    kick(_ragdollLimbBody6, k.limbs46);
}

void Zombie::wasStuckOnGroundWithHarpoon() {
    auto data = GameData::sharedData();
    if (data->shouldAddChallengeIconForNailToGround()) addPossibleChallengeAnimationToHud();
    data->increaseChallengeScoreBy(1, ChallengeTypeNailToGround, ChallengeSubTypes(0));
}

void Zombie::catchOnNetOrTrap() {
    Humanoid::catchOnNetOrTrap();
    hide(_umbrellaSprite);
    if (_animalMount) {
        _animalMount->zombieCaught();
        // A sleeping or electrocuted rider leaves its mount alive: the mount hears of the catch
        // but is not killed.
        if (!_isSleeping && !_isElectrocuted) _animalMount->killHazardAfterZombieCaught();
        _animalMount.reset();
    }
    hide(_carriedPropSprite);
    _beingEatenByBottomFish = false;
    flyingOrSwimmingAnimationStopped(false, false);
    dropItemsOnHand();
    loseWings();
    removeLimbIKs();
    if (_isSleeping) {
        makeFace(FaceTypes(13));
        changeDefaultFace(FaceTypes(13));
    } else if (_wasFrozen) {
        // makeFace is left out in this branch, so a frozen zombie gets a new default face without
        // being asked to pull one now.
        changeDefaultFace(FaceTypes(8));
    } else {
        makeFace(FaceTypes(8));
        changeDefaultFace(FaceTypes(9));
    }
    challengeCheckAfterCatch();
}

void Zombie::dropItemsOnHand() {
    if (_surfboard) {
        _surfboard->surfboardDropped();
        _surfboard.reset();
    }
    if (_balloon) {
        _balloon->balloonDropped();
        _balloon.reset();
        DravikUtil::changeFrameForSprite(_forearmSprite2, "zombie_18_arm_normal.png");
        // Both catch paths have already ended the flight when they get here; this covers a call
        // that arrives with the balloon still carrying the zombie.
        if (_flyingOrSwimmingAnimationActive) flyingOrSwimmingAnimationStopped(false, false);
    }
    // _handItemGone is set even for a zombie with empty hands, while _handItemDropped further down
    // needs an item sprite.
    _handItemGone = true;
    if (_handItemSprite) {
        _handItemSprite->stopAllActions();
        _handItemSprite->setVisible(false);
        _handItemDropped = true;
        DravikUtil::changeFrameForSprite(_forearmSprite2, "zombie_16_arm_normal.png");
    }
}

void Zombie::switchBodyToRagdollAndApplyRecentBulletForces() {
    // That template's back piece must exist while the ragdoll is built from the sprites.
    const bool showsPiece = _actorTemplate == kRagdollBodyTemplate && _extraPart1;
    if (showsPiece) _extraPart1->setVisible(true);
    Humanoid::switchBodyToRagdollAndApplyRecentBulletForces();
    if (showsPiece) _extraPart1->setVisible(false);
    removePossibleAwareMark();
    // The hit rotation is wound back for side 0 alone, the eating rotation for every side. Both
    // start from their current value, so the upper body does not jump. While the second tween
    // runs, movementTail finds its tag and leaves the arm poses alone.
    if (_harpoonHitSide == 0) windBack(*this, kHitRotationTag, "upperBodyRotationFromHit", upperBodyRotationFromHit);
    windBack(*this, kEatingTag, "upperBodyRotationFromEating", upperBodyRotationFromEating);
}

engine::Node* Zombie::ragdollHeadSprite() const {
    // The result is a plain pointer that the head still owns, so it must not outlive the head.
    if (_head && _head->normalFace()) return _head->normalFace().get();
    return Humanoid::ragdollHeadSprite();
}

// --- bottom fish ----------------------------------------------------------------------------------------------------

void Zombie::animateEatingByBottomFish(const engine::Vec2& fishPosition,
                                       const std::shared_ptr<engine::Sprite>& fishSprite) {
    if (!_inMaskedContainer) {
        // The scene moves the zombie next to the fish, which it finds on the zombie during the event.
        _bottomFishSprite = fishSprite;
        // The event data lives on the stack and _bottomFishSprite is cleared straight after the
        // dispatch, so a listener may use both only during the event.
        ActorData data{shared_from_this(), 0};
        GNUtils::dispatchCustomEvent(GNUtils::sprintf("EVENT_SWITCH_CONTAINER%d", _serialNumber), &data);
        _bottomFishSprite.reset();
    }
    _beingEatenByBottomFish = true;
    _bottomFishEatTimer = 0;
    // Read after the container switch, because that may move the zombie; movementTail starts its
    // curve from this point.
    _bottomFishStartPosition = position();
    _bottomFishPosition = fishPosition;
}

// --- the ground -----------------------------------------------------------------------------------------------------

void Zombie::spawnFromGroundAtSpawnPoint(const std::shared_ptr<SpawnPoint>& spawnPoint) {
    _hideGraceSeconds = _riseHideGraceSeconds;
    if (spawnPoint) _spawnPosition = spawnPoint->_position;
    if (_animalMount) {
        _animalMount->spawningFromGroundWithZombiePosition(position());
        _animalMount->updateDirectionInstantly(_facingRight);
    }
    Humanoid::spawnFromGroundAtSpawnPoint(spawnPoint);
    // Both bodies now answer to three mask bits only. actorRisenFromTheGround has to put the
    // normal filters back, or the zombie would stay out of reach of most contacts.
    Box2dHelper::changeBodyFilterBits(_torsoBody, kInGroundCategory, kInGroundMask);
    Box2dHelper::changeBodyFilterBits(_body, kInGroundCategory, kInGroundMask);
}

void Zombie::actorRisenFromTheGround() {
    Humanoid::actorRisenFromTheGround();
    Box2dHelper::changeBodyFilterBits(_torsoBody, kTorsoCategory, kTorsoMask);
    Box2dHelper::changeBodyFilterBits(_body, kLowerBodyCategory, kLowerBodyMask);
    decideWhatToDoNext();
}

// The step is scaled before the base method adds it: a step of 0.10 counts as 0.12 on the way up
// and as 0.09 on the way down.
void Zombie::updateGroundRisePose(float step) { Humanoid::updateGroundRisePose(step * kRiseRatioFactor); }

void Zombie::updateGroundHidePose(float step) {
    const float loss = _spawnPoint && !_spawnPoint->_isDeepHole ? kShallowHoleBaitLoss : kDeepHoleBaitLoss;
    // Taken before the base call moves the ratio, so the bait is lost on the step that crosses the
    // limit. In a shallow hole a step from 0.50 to 0.55 crosses 0.53; the step after it starts
    // beyond the limit and does nothing. Without a spawn point the deep limit applies.
    const float before = _groundRiseRatio;
    Humanoid::updateGroundHidePose(step * kHideRatioFactor);
    if (before < loss && _groundRiseRatio >= loss && _stolenBait) {
        _stolenBait->zombieRanAwayWithBait();
        _stolenBait.reset();
    }
}

void Zombie::disappearedToSpawnPosition(const std::shared_ptr<SpawnPoint>& spawnPoint) {
    Humanoid::disappearedToSpawnPosition(spawnPoint);
    if (!spawnPoint) return;
    // The point receives the zombie's info before it is enabled, so an enabled point already holds
    // the current record.
    spawnPoint->updateZombieInfoWithObject(_zombieInfo);
    spawnPoint->enableSpawnPoint();
}

// --- leaving --------------------------------------------------------------------------------------------------------

void Zombie::removeActorInstantly() {
    if (_isPlutoniumZombie) {
        if (instantlyCaught) {
            // An earlier shock does not make a later net or jaw trap a tesla catch.
            const int holder = catchingEquipment();
            const bool tesla = holder == EquipmentIdTeslaGun || holder == EquipmentIdTeslaTrap;
            // A caught plutonium zombie counts for the challenge unless a tesla weapon or trap
            // holds it. One that was not caught is reported as escaped instead, with the swamp
            // theme standing in when there is no level info.
            if (!tesla) challengeCheckAfterCatch();
        } else {
            AnalyticsHelper::trackEscapedPlutoniumZombieWithTheme(_levelInfo ? _levelInfo->theme : WorldThemeSwamp);
        }
    }
    if (_harpoon && _harpoon->_stuckGently) _harpoon->unstuckFromActor();
    if (_animalMount) {
        // The mount is not removed with its rider; it is flagged to go once it is outside, and the
        // zombie lets go of it.
        _animalMount->_removeWhenOutside = true;
        _animalMount.reset();
    }
    if (_challengeIndicator) {
        _challengeIndicator->hideAndRemoveIcon();
        _challengeIndicator.reset();
    }
    Humanoid::removeActorInstantly();
    flyingOrSwimmingAnimationStopped(false, false);
    if (_healthBar) {
        _healthBar->removeHealthBar();
        _healthBar.reset();
    }
    removePossibleAwareMark();
    if (_secondLoopingSound) {
        _secondLoopingSound->stop();
        _secondLoopingSound.reset();
    }
}

// In contrast to removeActorInstantly, this method does not itself touch the mount, the harpoon or
// the health bar.
void Zombie::gameEnded() {
    _trapsInLevel.clear();
    _escapePlaces.clear();
    _secondEscapePlaces.clear();
    _roofAreas.clear();
    cancelAllTimers();
    removePossibleAwareMark();
    if (_challengeIndicator) {
        _challengeIndicator->hideAndRemoveIcon();
        _challengeIndicator.reset();
    }
    Humanoid::gameEnded();
    if (_secondLoopingSound) {
        _secondLoopingSound->stop();
        _secondLoopingSound.reset();
    }
}
