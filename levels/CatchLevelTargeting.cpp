#include "levels/CatchLevel.h"

#include "actors/Zombie.h"
#include "weapons/Bullet.h"

// Least forms of bullets, explosions and sight lines.

void CatchLevel::registerFreezerGunBullet(Bullet*) {}
void CatchLevel::freezerGunBulletRemoved(Bullet*) {}
void CatchLevel::tryToFindHomingTargetForBullet(Bullet*) {}
std::shared_ptr<engine::Node> CatchLevel::checkNearestElectrocuteTargetWithPosition(const engine::Vec2&) {
    return {};
}
void CatchLevel::createPossibleExplosionsAfterSolve() {}
bool CatchLevel::sendExplosionRayCastFromPosition(const engine::Vec2&, const engine::Vec2&) { return false; }
bool CatchLevel::sendPlayerVisibilityRayCastFromPosition(const engine::Vec2&) { return false; }
bool CatchLevel::sendZombieVisibilityRayCastFromPosition(const engine::Vec2&, const std::shared_ptr<Zombie>&) {
    return false;
}
