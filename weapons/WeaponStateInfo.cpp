/*
 * Builds one gun's state record in two steps, clearing every field and then attaching the sprite
 * container.
 */
#include "weapons/WeaponStateInfo.h"

#include "app/Allocators.h"

std::shared_ptr<WeaponStateInfo>
WeaponStateInfo::createWithWeaponSpriteContainer(const std::shared_ptr<engine::Sprite>& container) {
    auto info = gn_managed_allocator<WeaponStateInfo>::alloc();
    info->initWithWeaponSpriteContainer(container);
    return info;
}

bool WeaponStateInfo::init() {
    _graphicUnloaded = false;
    _ammo = _maxAmmo = 0;
    _reloadDelayCounter = 0;
    _reloadDelayLength = 0;
    _container.reset();
    return true;
}

bool WeaponStateInfo::initWithWeaponSpriteContainer(const std::shared_ptr<engine::Sprite>& container) {
    // Has to come before the assignment, because `init` resets `_container` and would drop the new
    // one.
    init();
    _container = container;
    return true;
}
