#include "weapons/CapturingNet.h"

#include "actors/Actor.h"
#include "gameplay/Box2dHelper.h"

void CapturingNet::zombieCaught(const std::shared_ptr<Actor>& actor) {
    if (!actor) return;
    for (const auto& held : zombies) {
        if (held.lock() == actor) return;
    }
    zombies.push_back(actor);
    holdsZombies = true;
}

void CapturingNet::addForceFromPoint(float strength, const engine::Vec2& point) {
    const b2Vec2 from = Box2dHelper::toMeters(point);
    for (b2Body* body : bodies) {
        if (!body) continue;
        b2Vec2 away = body->GetPosition() - from;
        if (away.Normalize() < b2_epsilon) continue;
        body->ApplyLinearImpulseToCenter(strength * away, true);
    }
}
