#include "weapons/Bullet.h"

#include "gameplay/Box2dHelper.h"
#include "gameplay/CollisionCategories.h"

void Bullet::bulletHit() {
    hitDone = true;
    Box2dHelper::changeBodyMaskBits(body, CollisionFilters::kSpentBulletMask);
}

void Bullet::bulletHitFirstObject() {
    if (hitFirstObject) return;
    hitFirstObject = true;
    lifeTimeScaling = false;
}

void Bullet::addElectrocuteTarget(const std::shared_ptr<engine::Sprite>& target) {
    if (!target) return;
    electrocuteTargets.push_back(target);
    if (electrocuteTargets.size() == 1 && body) {
        body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
        body->SetAngularVelocity(0.0f);
        Box2dHelper::changeBodyMaskBits(body, 0);
    }
}
