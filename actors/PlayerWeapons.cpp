// The player's gun, mirrored to the person playing: every change of weapon, ammunition, charge and shot reaches
// the controls, the weapon-change icon over the player and its face.

#include "actors/Player.h"

#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "hud/Controls.h"
#include "hud/WeaponChangeIndicator.h"
#include "platform/SoundSource.h"
#include "weapons/Weapon.h"

#include <cmath>

namespace {
constexpr float kLastHarpoonNoticeFrames = 30;
constexpr float kPowerShotRatio = 0.75f;
constexpr float kWeakShotRatio = 0.15f;
} // namespace

// The default harpoon is left out: playerTick adds it while it has ammunition, and gunShot reports
// no power or weak shot for it.
bool Player::isChargingHarpoon(int type) {
    return type == EquipmentIdHarpoon1 || type == EquipmentIdHarpoon2 || type == EquipmentIdHarpoon3 ||
           type == EquipmentIdBossHarpoon;
}

int Player::heldWeaponType() const { return _weapon ? _weapon->_currentGun : EquipmentIdNone; }

// Counts as 0 both without a weapon and for a weapon with no ammunition pointer.
int Player::heldWeaponAmmo() const { return _weapon && _weapon->_currentAmmo ? *_weapon->_currentAmmo : 0; }

float Player::chargeFramesForWeapon(int id) {
    if (id == EquipmentIdBossTranquilizer) return 30;
    if (id == EquipmentIdTeslaGun) return 45;
    // Any other weapon uses the harpoon setting, turned from seconds into frames at 60 per second:
    // 0.75 s gives 45.
    return std::round(DebugVariables::sharedVariables()->harpoonReloadSeconds * 60);
}

void Player::reportAmmoToControls() {
    if (auto controls = getControls()) controls->updateAmmo(heldWeaponAmmo(), EquipmentIds(heldWeaponType()));
}

void Player::gunShot() {
    // Read before the base call, so the check after the shot still concerns the weapon that fired
    // even if another is held by then.
    const int type = heldWeaponType();
    auto controls = getControls();
    if (isChargingHarpoon(type) && controls) {
        // The ratio follows a cosine curve, so a power shot needs about 84% of the full charge
        // frames and a weak one is below about 35%. Exactly 0.75 or 0.15 counts as neither.
        if (_chargeRatio > kPowerShotRatio) {
            controls->powerShotWithHarpoon();
        } else if (_chargeRatio < kWeakShotRatio) {
            controls->weakShotWithHarpoon();
        }
    }
    HumanoidWithGuns::gunShot();
    if (type == EquipmentIdTeslaGun) {
        _chargeRatio = 0;
        stopPossibleChargeSound();
    }
}

void Player::finalBulletShot() {
    // The timer limits only the empty icon to once in 30 frames; the event and the weapon switch
    // below happen on each call.
    if (_lastHarpoonNoticeTimer <= 0) {
        if (_weaponChangeIndicator) _weaponChangeIndicator->weaponChanged(EquipmentIdNone);
        _lastHarpoonNoticeTimer = kLastHarpoonNoticeFrames;
    }
    // Must come before the switch, which may change the held weapon this test looks at.
    if (heldWeaponType() == EquipmentIdDefaultHarpoon) GNUtils::dispatchCustomEvent("EVENT_PLAYER_SHOT_LAST_HARPOOON", this);
    if (auto controls = getControls()) controls->switchToNextWeapon();
}

void Player::addWeaponWithId(EquipmentIds id, int count) {
    // Sets the count, where addWeaponAmmoWithId goes through the base class to add to it.
    if (_weapon) _weapon->setAmmoToWeapon(id, count);
    if (auto controls = getControls()) controls->addWeaponWithId(id);
}

void Player::addWeaponAmmoWithId(EquipmentIds id, int count) {
    HumanoidWithGuns::addWeaponAmmoWithId(id, count);
    if (auto controls = getControls()) controls->addAmmo(count, id);
}

bool Player::switchToWeapon(EquipmentIds id) {
    // A switch the base class refuses leaves the icon, the controls and the charge length as they
    // were.
    if (!HumanoidWithGuns::switchToWeapon(id)) return false;
    if (_weaponChangeIndicator) _weaponChangeIndicator->weaponChanged(id);
    auto controls = getControls();
    // With no weapon there is no ammunition to report, and the charge length keeps its last value.
    if (_currentWeaponId == EquipmentIdNone) {
        if (controls) controls->weaponChanged(EquipmentIdNone);
        return true;
    }
    if (controls) {
        controls->weaponChanged(_currentWeaponId);
        controls->updateAmmo(heldWeaponAmmo(), EquipmentIds(heldWeaponType()));
    }
    _fullChargeFrames = chargeFramesForWeapon(_currentWeaponId);
    return true;
}

bool Player::hasWeaponWithWeaponId(EquipmentIds id) const {
    // Ownership is asked of the controls, so without them the answer is false for every weapon.
    auto controls = getControls();
    return controls && controls->hasWeaponWithWeaponId(id);
}

void Player::oneBulletAddedToCurrentWeapon() { reportAmmoToControls(); }

void Player::weaponLoaded() {
    // The base class goes first so that the count reported is the one after loading.
    HumanoidWithGuns::weaponLoaded();
    reportAmmoToControls();
}

void Player::gunOrTurretFired(EquipmentIds id) {
    HumanoidWithGuns::gunOrTurretFired(id);
    makeFace(kFaceAiming);
    reportAmmoToControls();
}

void Player::addLaserSight() {
    if (_hasLaserSight) return;
    _hasLaserSight = true;
    // The flag lives on both the player and the held weapon, and the two must change together.
    if (_weapon) _weapon->_laserOwned = true;
}

void Player::removeLaserSight() {
    if (!_hasLaserSight) return;
    _hasLaserSight = false;
    if (_weapon) _weapon->_laserOwned = false;
}

void Player::stopPossibleChargeSound() {
    if (!_chargeSound) return;
    _chargeSound->stop();
    _chargeSound.reset();
    // Clearing the delay lets the next charge sound at once. With no sound held the method returns
    // earlier and leaves a running delay alone.
    _chargeSoundDelay = 0;
}
