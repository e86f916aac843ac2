#pragma once

#include "actors/Actor.h"
#include "engine/base/Types.h"

#include <memory>

class Bullet;

// An actor with legs and an upper body (player and zombies), with its armour.
class Humanoid : public Actor {
public:
    // The upper body; its centre decides whether a contact point lies under the feet.
    b2Body* upperBody = nullptr;
    // Pixels below the upper body's centre that still count as the ground under the feet (set by the template).
    float groundContactDepth = 0;
    // Y offset in pixels of the line between head and body.
    float headLine = 0;
    bool upperPermanentArmor = false;
    bool lowerPermanentArmor = false;
    bool breakableArmor = false;
    // `ArmorTypes` 1 to 11, 0 none.
    int armorType = 0;
    int armorHitPoints = 0;
    bool boss = false;
    bool shieldUp = false;

    // The humanoid's second body.
    b2Body* currentTorsoBody() const { return bodies.size() > 1 ? bodies[1] : upperBody; }

    virtual void showJumpingAnimation() {}
    // A harpoon-type hit at a point relative to the humanoid; mode 0 deep, 1 shallow, 2 graze.
    virtual void weaponHitAtPosition(const engine::Vec2& position, const std::shared_ptr<Bullet>& bullet, int mode);
    // A tranquilizer, freezer or tesla projectile at a point relative to the humanoid.
    virtual void bulletHitAtPosition(const engine::Vec2& position, const std::shared_ptr<Bullet>& bullet);
    // Breakable armour loses a hit point.
    virtual void wasHitOnArmorWithBullet(const std::shared_ptr<Bullet>& bullet);
    virtual void wasShotOnPermanentArmorWithWeapon(const std::shared_ptr<Bullet>& bullet);

    Humanoid* asHumanoid() override { return this; }

    std::string typeName() const override { return "Humanoid"; }
};
