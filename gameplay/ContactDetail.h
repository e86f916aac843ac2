#pragma once

// Helpers shared by the contact listener's sources.

#include "actors/ActorBodyPart.h"
#include "actors/Humanoid.h"
#include "app/DravikMathUtil.h"
#include "gameplay/BodyTable.h"

#include <box2d/box2d.h>

#include <cstdlib>
#include <memory>

namespace contact_detail {

// `Actor::_team` of the player.
constexpr int kPlayerTeam = 1;

inline bool isTrap(BodyKind kind) {
    return BodyKindOf<Trap>::matches(kind);
}

// The humanoid owning a body part, sharing the owner's pointer; empty for other bodies and for parts whose owner
// is gone or no humanoid.
inline std::shared_ptr<Humanoid> humanoidOf(const BodyTable& bodies, BodyHandle handle) {
    ActorBodyPart* part = bodies.find<ActorBodyPart>(handle);
    if (!part) return {};
    std::shared_ptr<Actor> owner = part->getOwner();
    Humanoid* humanoid = owner ? owner->asHumanoid() : nullptr;
    if (!humanoid) return {};
    return std::shared_ptr<Humanoid>(std::move(owner), humanoid);
}

// Uniform in [0, 1), one draw of the C generator.
inline float random01() {
    return DravikMathUtil::randomFloatFrom(0, 1);
}

// Velocity changes leave static bodies alone and wake a body that is given a speed.
inline void setVelocity(b2Body* body, const b2Vec2& velocity) {
    if (!body || body->GetType() == b2_staticBody) return;
    body->SetLinearVelocity(velocity);
    if (velocity.x != 0.0f || velocity.y != 0.0f) body->SetAwake(true);
}

inline void setAngularVelocity(b2Body* body, float omega) {
    if (!body || body->GetType() == b2_staticBody) return;
    body->SetAngularVelocity(omega);
    if (omega != 0.0f) body->SetAwake(true);
}

} // namespace contact_detail
