#include "actors/Actor.h"

#include "weapons/BulletHitData.h"

namespace {
void setPausedWithDescendants(engine::Node* node, bool paused) {
    if (paused) {
        node->pause();
    } else {
        node->resume();
    }
    for (engine::Node* child : node->children())
        setPausedWithDescendants(child, paused);
}
} // namespace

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

void Actor::gamePaused() {
    setPausedWithDescendants(this, true);
}

void Actor::gameResumed() {
    setPausedWithDescendants(this, false);
}
