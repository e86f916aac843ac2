#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

#include <box2d/box2d.h>

// What a zombie throws.
enum ThrownWeaponTypes : int {
    ThrownWeaponTypeNone = 0,
    // Explodes by its fuse, not on contact.
    ThrownWeaponTypeDynamite = 1,
};

// A weapon thrown by a zombie, flying with its own body.
class ThrownZombieWeapon : public GNBase<engine::Sprite> {
public:
    ThrownWeaponTypes type = ThrownWeaponTypeNone;
    // Only the first touch of the player counts.
    bool hasHit = false;
    b2Body* body = nullptr;

    std::string typeName() const override { return "ThrownZombieWeapon"; }
};
