// The controls' record of the player's weapons and ammunition (the weapon buttons' looks come with the rest of the
// HUD).
#include "hud/Controls.h"

#include <algorithm>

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

void Controls::switchToNextWeapon(bool) {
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

void Controls::weaponChanged(int id) {
    _previousWeaponId = _currentWeaponId;
    _currentWeaponId = id;
    // Without a weapon the shoot button takes no press until one is reported again.
    _everythingHidden = id == EquipmentIdNone;
}

int Controls::itemUsageCountLeftWithItemId(int) const {
    return 0;
}
