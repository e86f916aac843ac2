#pragma once

#include "engine/nodes/Sprite.h"

#include <memory>

// The state of one gun of a `Weapon`: its ammunition and reload delay, and the container of its sprites.
class WeaponStateInfo {
public:
    static std::shared_ptr<WeaponStateInfo>
    createWithWeaponSpriteContainer(const std::shared_ptr<engine::Sprite>& container);
    // Every number zero, no container.
    bool init();
    bool initWithWeaponSpriteContainer(const std::shared_ptr<engine::Sprite>& container);

    // The gun shows no projectile; the holder does not pull the trigger while it is set.
    bool _graphicUnloaded = false;
    // Shots left, and the cap of added ammunition.
    int _ammo = 0;
    int _maxAmmo = 0;
    // Frames (ratio units), counted down to 0 while the gun is idle.
    float _reloadDelayCounter = 0;
    int _reloadDelayLength = 0;
    // A child of the weapon that holds the gun's sprites.
    std::shared_ptr<engine::Sprite> _container;
};
