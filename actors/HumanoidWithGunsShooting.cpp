// From the trigger to the flying projectile: the pull, the shot's origin, angle and push, its sound, muzzle effect,
// projectile and launch speed, and the recoil of the upper body, the gun and the front arm.
#include "actors/HumanoidWithGuns.h"

#include "app/DebugVariables.h"
#include "app/DravikMathUtil.h"
#include "app/SoundPlayer.h"
#include "gameplay/Box2dHelper.h"
#include "hud/FrontGraphicsHolder.h"
#include "hud/MiddleGraphicsHolder.h"
#include "weapons/Bullet.h"
#include "weapons/CapturingNet.h"
#include "weapons/Weapon.h"

#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kDegrees = kPi / 180;
constexpr int kRecoilTags =
    HumanoidWithGuns::kTagWeaponKick | HumanoidWithGuns::kTagUpperBodyKick | HumanoidWithGuns::kTagArmRecoil;
constexpr float kRecoilLift = 0.2f; // m/s
constexpr int kNetZ = 12;
constexpr float kNetSpeed = 20, kNetSpeedUnderWater = 25; // m/s
constexpr float kDartSpread = 0.02f;                      // radians either way
constexpr float kUnderWaterSpeedFactor = 0.8f;
constexpr float kStrongCharge = 0.9f;

// Two takes of a shot sound, drawn evenly.
const char* eitherTake(const char* first, const char* second) {
    return DravikMathUtil::randomFloatFrom(0, 1) < 0.5f ? first : second;
}

void playSound(const char* file, float volume) {
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile(file, volume);
}

bool isHarpoonOrBossGun(EquipmentIds id) {
    return id == EquipmentIdHarpoon1 || id == EquipmentIdHarpoon2 || id == EquipmentIdHarpoon3 ||
           id == EquipmentIdDefaultHarpoon || id == EquipmentIdBossTranquilizer || id == EquipmentIdBossHarpoon;
}

} // namespace

// The pull creates no projectile here. `EVENT_WEAPON_FIRED` leads through `gunFiredEventHandler`
// to `gunOrTurretFired`, which does, so this method only reacts to the result: zero or more counts
// as a shot, -2 calls the last-bullet hook, and other values do nothing.
void HumanoidWithGuns::pullGunTriggerOrDoMeleeAttack() {
    if (!_weapon || _isEmptyHanded || _meleeAttackRunning || _weapon->isWeaponGraphicUnloaded()) return;
    const int result = _weapon->pullTrigger(false);
    if (result >= 0) {
        gunShot();
    } else if (result == -2) {
        finalBulletShot();
    }
}

// Works out where the shot leaves the gun and in which direction, pushes the body, fires and
// starts the recoil. The gun's pose is borrowed for the calculation and put back before anything
// is fired.
void HumanoidWithGuns::gunOrTurretFired(EquipmentIds id) {
    if (!_weapon || !_body) return;
    // Saved before the aiming hook runs, so whatever pose the hook gives the weapon is undone as
    // well.
    const engine::Vec2 keptPosition = _weapon->position();
    const float keptRotation = _weapon->rotation();
    // The player settles its aim for the shot here.
    calculateWeaponAngleForShooting();
    // Read after the hook, so a target it has just set counts for this shot.
    const float r = _upperBodyContainer->rotation();
    const float c = _weaponTargetRotation;

    // The barrel where the gun is going, not where the smoothing has it now.
    _weapon->setPosition(_weaponTargetPosition);
    _weapon->setRotation(c);
    const engine::Vec2 barrel = _weapon->getBarrelPositionToNode(this);
    // Must come before `runRecoil`, which takes its directions from the gun's visible rotation.
    _weapon->setPosition(keptPosition);
    _weapon->setRotation(keptRotation);

    // Without auto-aim the gun's default angle lifts the aimed shot.
    const bool autoAim = DebugVariables::sharedVariables()->useStoredAimAngle && _weapon->_autoAim;
    // The lift raises the shot on both sides. With `c` at 330, no lean and a lift of 2, facing
    // right gives -328, the same as 32 degrees, and facing left gives 148.
    const float lift = autoAim ? 0 : _weapon->_shotAngleOffset;
    float angle;
    // For these two the target rotation alone decides the direction: facing, lean and lift are
    // left out.
    if (id == EquipmentIdBossTranquilizer || id == EquipmentIdBossHarpoon) {
        angle = -c * kDegrees;
    } else if (_facingRight) {
        angle = (-(r + c) + lift) * kDegrees;
    } else {
        angle = -(180 + lift - c - r) * kDegrees;
    }
    const engine::Vec2 body = Box2dHelper::toPixels(_body->GetPosition());
    // The barrel offset is measured as if facing right, so it is subtracted when the actor faces
    // left.
    const float x = _facingRight ? body.x + barrel.x : body.x - barrel.x;

    // Pushes against the facing direction, whatever the aim: a factor of 0.5 and a speed of 4 give
    // -2 m/s facing right and 2 facing left.
    const float push = _recoilFactor * _weapon->_pushBackSpeed;
    addSpeed(b2Vec2(_facingRight ? -push : push, kRecoilLift));
    // Ids from `EquipmentIdNoItem` upwards launch nothing here, yet still push the body and show
    // recoil.
    if (id < EquipmentIdNoItem) shootBulletType(id, engine::Vec2(x, body.y + barrel.y), angle);
    runRecoil();
}

void HumanoidWithGuns::runRecoil() {
    const Weapon& w = *_weapon;
    // A quick second shot would otherwise leave two tweens writing the same value. The new ones
    // start from 0.
    stopActionsByIdSum(kRecoilTags);

    // Strongest with a level gun and zero when it points straight up. A recoil of 10 at a rotation
    // of 30 gives -8.66, cut towards zero to -8.
    const float kick = std::trunc(-(w._bodyRecoilRotation * std::cos(w.rotation() * kDegrees)));
    const float turn = w._bodyRecoilDuration * w._timeFactor;
    engine::Action* upperBody = engine::act::sequence(
        {engine::act::easeOut(engine::act::tween(turn * 0.3f, "upperBodyRotationFromShooting", 0, kick), 2),
         engine::act::easeInOut(engine::act::tween(turn * 0.7f, "upperBodyRotationFromShooting", kick, 0), 2)});
    upperBody->setTag(kTagUpperBodyKick);
    run(upperBody);

    // With `t` at 0.3 s the gun goes back in 0.09 s and returns in 0.21 s. The arm below takes
    // 0.45 s each way, so it is still moving after the gun has settled.
    const float t = w._timeFactor * w._kickBackDuration;
    engine::Action* kickBack = engine::act::sequence(
        {engine::act::easeOut(engine::act::tween(0.3f * t, "currentWeaponKickBackAmount", 0, w._kickBackAmount), 2),
         engine::act::easeIn(engine::act::tween(0.7f * t, "currentWeaponKickBackAmount", w._kickBackAmount, 0), 2)});
    kickBack->setTag(kTagWeaponKick);
    run(kickBack);

    if (!_upperArmSprite1) return;
    // The arm only ever moves back and up.
    const engine::Vec2 rest = _frontUpperArmRestPosition;
    const float distance = w._bodyRecoilDistance;
    // At a rotation of 30 and a distance of 10 the arm moves 8.66 back and 5 up. At 330 the 5
    // would be downwards, and the limit below leaves only the backward part.
    engine::Vec2 back(rest.x - distance * std::cos(w.rotation() * kDegrees),
                      rest.y + distance * std::sin(w.rotation() * kDegrees));
    // With the gun aimed backwards over the head, recoil would push the arm forwards, so the whole
    // move is dropped.
    if (back.x - rest.x >= 0) back = rest;
    if (back.y <= rest.y) back.y = rest.y;
    engine::Action* arm = engine::act::sequence({engine::act::easeOut(engine::act::moveTo(1.5f * t, back), 2),
                                                 engine::act::easeIn(engine::act::moveTo(1.5f * t, rest), 2)});
    arm->setTag(kTagArmRecoil);
    _upperArmSprite1->run(arm);
}

// The muzzle effect and sound come first and need no middle layer, so a shot can be seen and heard
// even when no projectile can be created.
void HumanoidWithGuns::shootBulletType(EquipmentIds id, const engine::Vec2& position, float angle) {
    const bool underWater = _levelHasWater && position.y < _waterLevel;
    if (auto front = FrontGraphicsHolder::sharedHolder()) {
        if (underWater) {
            front->shootBubbles(position, angle);
        } else {
            front->shootBulletType(id, position, angle, _team);
        }
    }
    // The charge changes the sound of the Tesla gun and the harpoons from 0.9 upwards. The
    // projectile gets the exact ratio.
    const bool strong = _chargeRatio >= kStrongCharge;
    switch (id) {
    case EquipmentIdNetGun:
        playSound("wpn_net_shot.aifc", 1.0f);
        break;
    case EquipmentIdTranquilizer:
    case EquipmentIdBossTranquilizer:
        playSound("wpn_dartgun_shot_01.aifc", 1.0f);
        // A draw of 0.75 adds 0.01 radians. The muzzle effect has already been started with the
        // unspread angle.
        angle += (2 * DravikMathUtil::randomFloatFrom(0, 1) - 1) * kDartSpread;
        break;
    case EquipmentIdTeslaGun:
        playSound(strong ? "wpn_tesla_shot-2.aifc" : "wpn_tesla_shot-1.aifc", 0.9f);
        break;
    case EquipmentIdFreezerGun:
        playSound("freezer_gun_shot.aifc", 1.0f);
        break;
    case EquipmentIdHarpoon1:
        playSound(strong ? eitherTake("wpn_harpoon_shot-3_01.aifc", "wpn_harpoon_shot-3_02.aifc")
                         : eitherTake("wpn_harpoon_shot-2_01.aifc", "wpn_harpoon_shot-2_02.aifc"),
                  1.0f);
        break;
    // Takes the remaining harpoons and any id not named above.
    default:
        playSound(strong ? eitherTake("wpn_harpoon_shot-4_01.aifc", "wpn_harpoon_shot-4_02.aifc")
                         : eitherTake("wpn_harpoon_shot-3_01.aifc", "wpn_harpoon_shot-3_02.aifc"),
                  1.0f);
        break;
    }

    // The projectile goes into the middle layer above the actor's own layer; without it there is none.
    auto* middle = parent() ? dynamic_cast<MiddleGraphicsHolder*>(parent()->parent()) : nullptr;
    if (!middle) return;
    // A net gets its launch speed at creation and ignores the charge, so it must not go on to
    // `launchBullet`.
    if (id == EquipmentIdNetGun) {
        auto net = CapturingNet::createWithWorld(_world, position, angle, underWater ? kNetSpeedUnderWater : kNetSpeed,
                                                 _levelHasWater, _waterLevel);
        if (net) middle->addBatchNodeItem(net, kNetZ);
        return;
    }
    // Throws `std::bad_weak_ptr` unless a `shared_ptr` owns the actor, which `create` provides.
    auto self = std::static_pointer_cast<Actor>(shared_from_this());
    auto bullet = middle->shootBulletType(id, _chargeRatio, position, angle, self, _world, _levelHasWater, _waterLevel);
    if (bullet) launchBullet(*middle, bullet, id, angle, underWater);
}

void HumanoidWithGuns::launchBullet(MiddleGraphicsHolder& middle, const std::shared_ptr<Bullet>& bullet,
                                    EquipmentIds id, float angle, bool underWater) {
    // The Tesla shot gets its charge and nothing else: no launch speed from here and no rope.
    if (id == EquipmentIdTeslaGun) {
        bullet->updateBulletWithChargeRatio(_chargeRatio);
        return;
    }
    if (!isHarpoonOrBossGun(id)) return;
    float speed;
    if (id == EquipmentIdBossTranquilizer) {
        // From 30 with no charge to 80 at full charge; a ratio of 0.5 gives 55.
        speed = 50 * _chargeRatio + 30;
    } else if (id == EquipmentIdBossHarpoon) {
        speed = 100 * _chargeRatio + 50;
    } else {
        auto debug = DebugVariables::sharedVariables();
        // With both debug factors at 1, the speed runs from 20 to 40.
        speed = 20 * debug->harpoonSpeedBase + 20 * _chargeRatio * debug->harpoonSpeedPowerFactor;
    }
    // Decided once by where the muzzle was at the shot, not by where the projectile flies: 55
    // becomes 44.
    if (underWater) speed *= kUnderWaterSpeedFactor;
    // Each harpoon shot replaces the stored joint, so the pointer names the newest rope only. The
    // boss tranquilizer has none and leaves the old pointer in place.
    if (id != EquipmentIdBossTranquilizer) _harpoonRope = middle.addLongRopeToBullet(bullet, _body, _facingRight);
    bullet->updateInitialSpeed(speed, angle);
}
