#include "actors/Actor.h"

#include "weapons/BulletHitData.h"

void Actor::stunActor(StunReasons reason) {
    if (harpooned || outOfPlay || immobilised || dead || stunned) return;
    stunned = true;
    stunReason = reason;
}

void Actor::setSpeed(const b2Vec2& speed) {
    for (b2Body* body : bodies) {
        if (!body) continue;
        body->SetLinearVelocity(speed);
        if (speed.x != 0.0f || speed.y != 0.0f) body->SetAwake(true);
    }
}

void Actor::removeActorInstantly() {
    stopAllActions();
    stopFrameUpdate();
    cancelAllTimers();
    toBeRemoved = true;
}
