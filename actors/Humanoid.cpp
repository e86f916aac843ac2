#include "actors/Humanoid.h"

#include "weapons/Bullet.h"

void Humanoid::weaponHitAtPosition(const engine::Vec2&, const std::shared_ptr<Bullet>&, int) {}

void Humanoid::bulletHitAtPosition(const engine::Vec2&, const std::shared_ptr<Bullet>&) {}

void Humanoid::wasHitOnArmorWithBullet(const std::shared_ptr<Bullet>&) {
    if (armorHitPoints > 0) --armorHitPoints;
}

void Humanoid::wasShotOnPermanentArmorWithWeapon(const std::shared_ptr<Bullet>&) {}
