#include "hud/Controls.h"

#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/FPSManager.h"
#include "state/GameData.h"
#include "ui/TouchPointInfo.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kRampStep = 0.2f;
constexpr float kJumpRearm = 0.1f; // s
constexpr int kGunAngleHoldFrames = 10;
constexpr float kBossAimStep = 0.025f;
} // namespace

std::shared_ptr<Controls> Controls::create() {
    auto controls = gn_vantic_allocator<Controls>::alloc();
    if (!controls->init()) return {};
    return controls;
}

bool Controls::init() {
    if (!Node::init()) return false;
    _experimentalControls = DebugVariables::sharedVariables()->touchSteering;
    scheduleFrameUpdate();
    return true;
}

void Controls::update(float) {
    const float ratio = FPSManager::sharedManager()->FPSRatio();
    if (_gunAngleHoldFrames > 0) {
        _gunAngleHoldFrames = static_cast<int>(static_cast<float>(_gunAngleHoldFrames) - ratio);
        return;
    }
    if (!_bossControls && !_shootHeld) {
        _gunAngle = -1;
        _shootReleaseMark = 0;
    } else if (_bossControls) {
        const bool free = _controlsEnabled && !_introTextShowing;
        if (_leftHeld && free) _aimRatio += kBossAimStep * ratio;
        if (_rightHeld && free) _aimRatio -= kBossAimStep * ratio;
        _aimRatio = std::clamp(_aimRatio, -1.0f, 1.0f);
        _gunAngle = 50 * _aimRatio - 25;
    } else {
        switch (_currentWeaponId) {
        case EquipmentIdHarpoon1: case EquipmentIdHarpoon2: case EquipmentIdHarpoon3: case EquipmentIdDefaultHarpoon:
        case EquipmentIdNetGun: case EquipmentIdTranquilizer: case EquipmentIdTeslaGun: case EquipmentIdFreezerGun:
        case EquipmentIdBossTranquilizer:
            _gunAngle = GameData::sharedData()->weaponDefaultAngleWithId(EquipmentIds(_currentWeaponId));
            break;
        case EquipmentIdBombGun: _gunAngle = 45; break;
        default: _gunAngle = 0; break;
        }
    }
}

void Controls::updateMovingDirections(float direction) {
    float d = 0;
    bool rising = false;
    if (_experimentalControls) {
        d = direction;
        rising = d != 0 && !std::isnan(d);
    } else if (_leftHeld != _rightHeld) {
        d = _bossControls ? _moveRatio : (_leftHeld ? -1.0f : 1.0f);
        rising = !_bossControls;
    }
    _moveRamp = rising ? std::min(1.0f, _moveRamp + kRampStep) : std::max(0.0f, _moveRamp - kRampStep);
    _moveRatio = _moveRamp * d;
}

bool Controls::isJumping() {
    if (!_jumpArmed || !tryingToJump()) return false;
    after("delayed_jumping_finished", kJumpRearm, [this](float) { _jumpArmed = true; });
    _jumpArmed = false;
    return true;
}

bool Controls::isShooting() {
    const float held = _shootHeld ? 1.0f : 0.0f;
    const bool fired = !_shootHeld && _lastShootHeldValue > _shootPressThreshold &&
                       _shootReleaseMark >= _shootReleaseMarkValue && !_introTextShowing;
    if (fired) {
        _gunAngleHoldFrames = kGunAngleHoldFrames;
        if (_bossControls) _shootReleaseMark = 0;
    }
    _lastShootHeldValue = held;
    return fired;
}

void Controls::pressShootButton() {
    if (!_shootingEnabled || _introTextShowing || _playerStunned || _currentWeaponId == EquipmentIdNone) return;
    _shootHeld = _chargingWeapon = true;
}

void Controls::releaseShootButton(bool onTheButton) {
    if (_shootHeld && onTheButton) _shootReleaseMark = _shootReleaseMarkValue;
    _shootHeld = _chargingWeapon = false;
}

std::shared_ptr<TouchPointInfo> Controls::lastTouchPosition() {
    std::shared_ptr<TouchPointInfo> touch;
    touch.swap(_lastMoveTouch);
    return touch;
}

std::shared_ptr<TouchPointInfo> Controls::latestTouchPointForMovingPlayer() const {
    return _moveTouchPoints.empty() ? nullptr : _moveTouchPoints.back();
}

std::shared_ptr<TouchPointInfo> Controls::touchBeganAt(const engine::Vec2& point) {
    auto touch = TouchPointInfo::create(point);
    if (!touch) return {};
    _moveTouchPoints.push_back(touch);
    _lastMoveTouch = touch;
    return touch;
}

int* Controls::ammoSlot(int id) {
    for (auto& entry : _weaponAmmo) {
        if (entry.first == id) return &entry.second;
    }
    return nullptr;
}

void Controls::addWeaponWithId(EquipmentIds id) {
    if (id != EquipmentIdNone && hasWeaponWithWeaponId(id)) return;
    _weaponIds.push_back(id);
    if (!ammoSlot(id)) _weaponAmmo.emplace_back(id, 0);
}

void Controls::addAmmo(int count, EquipmentIds id) {
    if (int* ammo = ammoSlot(id)) {
        *ammo += count;
    } else {
        _weaponAmmo.emplace_back(id, count);
    }
}

void Controls::updateAmmo(int count, EquipmentIds id) {
    if (int* ammo = ammoSlot(id)) {
        *ammo = count;
    } else {
        _weaponAmmo.emplace_back(id, count);
    }
}

int Controls::ammoOf(EquipmentIds id) const {
    for (const auto& entry : _weaponAmmo) {
        if (entry.first == id) return entry.second;
    }
    return 0;
}

bool Controls::hasWeaponWithWeaponId(EquipmentIds id) const {
    return std::find(_weaponIds.begin(), _weaponIds.end(), id) != _weaponIds.end();
}

int Controls::selectedWeapon() const {
    if (_weaponIds.empty()) return EquipmentIdNone;
    return _weaponIds[static_cast<std::size_t>(_selectedWeaponIndex) % _weaponIds.size()];
}

void Controls::switchToNextWeapon() {
    const int count = static_cast<int>(_weaponIds.size());
    for (int step = 1; step <= count; ++step) {
        const int index = (_selectedWeaponIndex + step) % count;
        const int id = _weaponIds[static_cast<std::size_t>(index)];
        if (id != EquipmentIdNone && ammoOf(EquipmentIds(id)) > 0) {
            _selectedWeaponIndex = index;
            return;
        }
    }
}

void Controls::hideAndDisableEverything() {
    _everythingHidden = true;
    _controlsEnabled = false;
    _shootHeld = _chargingWeapon = false;
}
