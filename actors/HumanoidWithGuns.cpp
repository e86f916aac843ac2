/*
 * Builds the gun into the upper body, listens to the weapon's events and keeps the held gun's
 * state while the actor lives. `init` must succeed before the gun step runs: it sets `_gunsActive`
 * last, and `actorDied` clears it again and drops the event listeners. Switching weapons keeps the
 * one `_weapon` object and changes what it holds, so the calls to the weapon go through that
 * pointer and do nothing, or give a neutral value, when it is null. The recoil tweens write their
 * values back here by key, and the tag methods stop them.
 */
#include "actors/HumanoidWithGuns.h"

#include "actors/ActorBodyPart.h"
#include "actors/AnimationPoint.h"
#include "app/Allocators.h"
#include "app/FPSManager.h"
#include "app/GNUtils.h"
#include "engine/base/Value.h"
#include "weapons/Weapon.h"

namespace {

// The layer is given again on each accepted switch and by `reorderWeaponOverGrenade`, so the gun
// returns to the same place among the upper body's children.
constexpr int kWeaponZ = 3;
const engine::Vec2 kWeaponStartPosition(16, 15);
// The gun tick's own action, stopped on death.
constexpr int kGunTickTag = 16384;
// Rotation and place of a gun just taken in hand, and of one held off hand.
constexpr float kPickUpRotation = 370;
// 370 is 10 degrees plus one turn. `stepWeaponTowards` works with targets above 90 and up to 450,
// so a gun starting at 370 moves on from there without an extra spin.
const engine::Vec2 kPickUpPosition(5, 0);
constexpr float kOffHandRotation = -90;
const engine::Vec2 kOffHandPosition(-6, -10);

// The path ends at the point where it began, (16, 12), so a repeat has no jump. `init` makes two
// of these half a cycle apart, which sets the hands in opposite halves of the swing.
std::shared_ptr<AnimationPoint> handSwingPoint(float phase) {
    auto point = AnimationPoint::createWithDefaultPosition(engine::Vec2(0, 0), false, phase);
    if (!point) return {};
    point->updateWaypointsArray({{16, 12}, {0, -5}, {16, 12}});
    point->updateWaypointTimesArray({0, 0.5f, 1.0f});
    point->updateBezierArray({false, false, false});
    return point;
}

} // namespace

std::shared_ptr<HumanoidWithGuns> HumanoidWithGuns::create() {
    auto humanoid = gn_vantic_allocator<HumanoidWithGuns>::alloc();
    if (!humanoid->init()) return {};
    return humanoid;
}

bool HumanoidWithGuns::init() {
    if (!Humanoid::init()) return false;
    // -2 differs from `EquipmentIdNone` (-1), so a first switch to empty hands is not refused as
    // the weapon already held.
    _currentWeaponId = -2;
    currentWeaponKickBackAmount = _barrelBlockedDepth = 0;
    _laserSightMaxLength = _laserSightLength = 60;

    _weapon = Weapon::create();
    if (!_weapon) return false;
    _weapon->setPosition(kWeaponStartPosition);
    _upperBodyContainer->addChild(_weapon.get(), kWeaponZ);

    // The listeners live in the actor and go with it, so they may hold it plainly.
    _weaponEventListeners.clear();
    // The lambda goes through the virtual method, so a subclass's override gets the event.
    _weaponEventListeners.push_back(
        GNUtils::addCustomEventListenerCallWithVoid("EVENT_LAST_BULLET_FIRED", [this] { finalBulletShot(); }));
    _weaponEventListeners.push_back(GNUtils::addCustomEventListenerCallWithVoid(
        "EVENT_ONE_BULLET_ADDED_TO_WEAPON", [this] { oneBulletAddedToCurrentWeapon(); }));
    _weaponEventListeners.push_back(
        GNUtils::addCustomEventListenerCallWithVoid("EVENT_WEAPON_LOADED", [this] { weaponLoaded(); }));
    _weaponEventListeners.push_back(
        GNUtils::addCustomEventListenerCallWithEventCustom("EVENT_WEAPON_FIRED", [this](engine::CustomEvent* event) {
            // The event's user data is read as an `engine::Value` holding the weapon id, without a
            // type check, so a sender must pass just that. An event with no data is ignored.
            const auto* id = static_cast<const engine::Value*>(event->userData());
            if (id) gunFiredEventHandler(id->toInt());
        }));

    _handSwingPoint1 = handSwingPoint(0);
    _handSwingPoint2 = handSwingPoint(0.5f);
    for (const auto& point : {_handSwingPoint1, _handSwingPoint2}) {
        if (!point) continue;
        addChild(point);
        point->setPosition(0, -5);
    }

    // The lock works only when a `shared_ptr` already owns the actor, as in `create`, where the
    // allocation comes before `init`. Without an owner the body parts are not set up and `init`
    // still succeeds.
    if (std::shared_ptr<Actor> self = weak_from_this().lock()) {
        setupRootActorBodyPartWithOwner(self, _body, self);
        setupChildActorBodyPartWithOwner(self, ActorBodyPart::KindTorso, _torsoBody, _body, _upperBodyContainer);
    }
    _gunsActive = true;
    return true;
}

void HumanoidWithGuns::update(float dt) {
    Humanoid::update(dt);
    // Tested after the humanoid's update, so a death during that update already skips this frame's
    // gun step.
    if (_gunsActive) humanoidWithGunsTick(dt);
}

void HumanoidWithGuns::actorDied() {
    if (_isDead) return;
    _gunsActive = false;
    stopActionsWithTag(kGunTickTag);
    _weaponEventListeners.clear();
    Humanoid::actorDied();
}

void HumanoidWithGuns::humanoidWithGunsTick(float) {
    // Counted in scaled frames and not clamped: 0.5 left with a ratio of 1 ends at -0.5 and stays
    // there. Compare with zero by `>`, not by equality.
    if (_afterShotFrames > 0) _afterShotFrames -= FPSManager::sharedManager()->FPSRatio();
    testBarrelAndLaserSight();
}

// --- weapon switching --------------------------------------------------------------------------------------------------

bool HumanoidWithGuns::switchToWeapon(EquipmentIds id) {
    // The refusals come before any change, so a false result leaves the held gun, its reload and
    // the laser range as they were.
    if (!_weapon || id == _currentWeaponId || !_weapon->canChangeWeapon()) return false;
    _weapon->stopPossibleReloading();
    _currentWeaponId = id;
    _weapon->setVisible(true);
    _upperBodyContainer->setChildZ(_weapon.get(), kWeaponZ);
    // Empty hands only hide the gun. The weapon object is not switched, so code that must know
    // whether a gun is held has to look at `_isEmptyHanded` or the id.
    if (id == EquipmentIdNone) {
        _isEmptyHanded = true;
        _laserSightMaxLength = 60;
        _weapon->setVisible(false);
        return true;
    }
    _isEmptyHanded = false;
    _weapon->switchToWeapon(id);
    // Read after the switch, since the range belongs to the gun just taken.
    _laserSightMaxLength = _weapon->_laserRange;
    setWeaponRotationAndPositionForPickingUpWeapon();
    return true;
}

void HumanoidWithGuns::setWeaponRotationAndPositionForPickingUpWeapon() {
    if (!_weapon) return;
    _weapon->setRotation(kPickUpRotation);
    // The smoothed rotation must follow a directly set one, or the next aiming step would start
    // from the old angle and swing the gun back.
    _weaponRotation = _weapon->rotation();
    _weapon->setPosition(kPickUpPosition);
}

void HumanoidWithGuns::gunAngleAndPositionWhenOffHand() {
    if (!_weapon) return;
    _weapon->setRotation(kOffHandRotation);
    _weaponRotation = _weapon->rotation();
    _weapon->setPosition(kOffHandPosition);
}

void HumanoidWithGuns::updateWeaponRotation() {
    // Puts the smoothed rotation back on the weapon, without moving it a step further.
    if (_weapon) _weapon->setRotation(_weaponRotation);
}

// --- the weapon's own operations ---------------------------------------------------------------------------------------

void HumanoidWithGuns::weaponLoaded() {
    if (_weapon) _weapon->weaponLoaded();
}

void HumanoidWithGuns::addWeaponAmmoWithId(EquipmentIds id, int amount) {
    if (_weapon) _weapon->addAmmoToWeapon(id, amount);
}

void HumanoidWithGuns::addWeaponWithId(EquipmentIds id, int amount) {
    if (_weapon) _weapon->setAmmoToWeapon(id, amount);
}

void HumanoidWithGuns::enableShootingAndChangingWeapon() {
    if (_weapon) _weapon->shootingFinished();
}

void HumanoidWithGuns::activateReloadDelay() {
    if (_weapon) _weapon->activateReloadDelay();
}

void HumanoidWithGuns::reorderWeaponOverGrenade() {
    if (_weapon) _upperBodyContainer->setChildZ(_weapon.get(), kWeaponZ);
}

bool HumanoidWithGuns::weaponHasAutoaim() const {
    return _weapon && _weapon->_autoAim;
}

float HumanoidWithGuns::distanceCompensationAmountFromWeapon() const {
    return _weapon ? _weapon->_aimDistanceCompensationAmount : 0;
}

float HumanoidWithGuns::distanceCompensationStartDistanceFromWeapon() const {
    return _weapon ? _weapon->_aimDistanceCompensationStartDistance : 0;
}

void HumanoidWithGuns::updateDebugVariables() {
    if (_weapon) _weapon->updateDebugVariables();
}

engine::Vec2 HumanoidWithGuns::harpoonRopePositionFromWeapon() const {
    // The fallback is the actor's own position, which is in the parent's space like the normal
    // result.
    if (!_weapon || !parent()) return position();
    return _weapon->harpoonRopeStartingPositionToNode(parent());
}

void HumanoidWithGuns::setLimitLookDistanceToZero(bool on) {
    // Switching on always works, but switching off is ignored during a melee attack. The gun step
    // clears the flag directly and does not pass through this rule.
    if (on || !_meleeAttackRunning) _limitLookDistanceToZero = on;
}

// --- actions and tweens ------------------------------------------------------------------------------------------------

void HumanoidWithGuns::stopActionsByIdSum(int sum) {
    Humanoid::stopActionsByIdSum(sum);
    stopGunTags(sum);
}

void HumanoidWithGuns::stopActionsExceptIdSum(int sum) {
    Humanoid::stopActionsExceptIdSum(sum);
    // The complement turns "all but these" into "these": a sum of 4 keeps the gun's kick-back and
    // stops tags 8 and 16.
    stopGunTags(~sum);
}

void HumanoidWithGuns::stopGunTags(int tags) {
    // The tags are single bits, so a sum can name several: 12 stops both recoil actions on the
    // actor and leaves the arm's running.
    if (tags & kTagWeaponKick) stopActionsWithTag(kTagWeaponKick);
    if (tags & kTagUpperBodyKick) stopActionsWithTag(kTagUpperBodyKick);
    // The arm's recoil runs on the arm itself.
    if ((tags & kTagArmRecoil) && _upperArmSprite1) _upperArmSprite1->stopActionsWithTag(kTagArmRecoil);
}

void HumanoidWithGuns::updateTweenAction(float value, const std::string& key) {
    Humanoid::updateTweenAction(value, key);
    // The keys must match the strings given to the tweens in `runRecoil`. With a different
    // spelling the tween would still run but move nothing here.
    if (key == "currentWeaponKickBackAmount") {
        currentWeaponKickBackAmount = value;
    } else if (key == "upperBodyRotationFromShooting") {
        upperBodyRotationFromShooting = value;
    }
}

void HumanoidWithGuns::resetPose() {
    if (_torsoSprite) _torsoSprite->setPosition(_torsoRestPosition);
    Humanoid::resetPose();
}
