#pragma once

// Helpers shared by the contact listener's sources.

#include "actors/ActorBodyPart.h"
#include "actors/Humanoid.h"
#include "app/Allocators.h"
#include "engine/nodes/Node.h"

#include <box2d/box2d.h>

#include <cstdlib>
#include <memory>

namespace contact_detail {

// A body's user data is an engine node or nothing.
inline engine::Node* nodeOf(b2Fixture* fixture) {
    return reinterpret_cast<engine::Node*>(fixture->GetBody()->GetUserData().pointer);
}

// Holds the node as T for the caller's scope (an engine reference), or empty when it is no T.
template <typename T> std::shared_ptr<T> hold(engine::Node* node) {
    return gn_vantic_allocator<T>::wrap(dynamic_cast<T*>(node));
}

// The humanoid owning a body part; empty for other nodes and for parts whose owner is gone or no humanoid.
inline std::shared_ptr<Humanoid> humanoidOf(engine::Node* node) {
    auto* part = dynamic_cast<ActorBodyPart*>(node);
    if (!part) return {};
    return std::dynamic_pointer_cast<Humanoid>(part->getOwner());
}

// Uniform in [0, 1), one draw of the C generator.
inline float random01() {
    return static_cast<float>(std::rand() / (RAND_MAX + 1.0));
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
