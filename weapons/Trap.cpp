#include "weapons/Trap.h"

#include "actors/Actor.h"
#include "gameplay/Box2dHelper.h"

void Trap::addForceFromPoint(float strength, const engine::Vec2& point) {
    if (!body) return;
    b2Vec2 away = body->GetPosition() - Box2dHelper::toMeters(point);
    if (away.Normalize() < b2_epsilon) return;
    body->ApplyLinearImpulseToCenter(strength * away, true);
}

void Trap::catchZombiesToTrap(const std::vector<std::shared_ptr<Actor>>& actors) {
    for (const auto& actor : actors) {
        if (actor) caughtActors.push_back(actor);
    }
    if (!caughtActors.empty()) holdingCatch = true;
}
