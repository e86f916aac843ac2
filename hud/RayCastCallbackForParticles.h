#pragma once

#include "gameplay/BodyHandle.h"

#include <box2d/box2d.h>

// Finds the nearest fixture along a particle's step whose body belongs to the level or a custom obstacle, or,
// unless actors are ignored, to an actor's body part. Other fixtures are passed through.
class RayCastCallbackForParticles : public b2RayCastCallback {
public:
    explicit RayCastCallbackForParticles(bool ignoreActors = true) : ignoreActors(ignoreActors) {}

    // Whether a body of this kind can stop a particle's ray.
    static bool takes(BodyKind kind, bool ignoreActors) {
        return kind == BodyKind::Level || kind == BodyKind::CustomObstacle ||
               (!ignoreActors && kind == BodyKind::ActorBodyPart);
    }

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override;

    bool ignoreActors;
    // Ends the cast at the first fixture taken, for a caller that asks only whether anything is hit; the fields
    // below then describe that fixture, not the nearest.
    bool firstHitOnly = false;
    bool hit = false;
    bool actorHit = false;
    // Metres; the normal of the struck surface.
    b2Vec2 point{0.0f, 0.0f};
    b2Vec2 normal{0.0f, 0.0f};
    float fraction = 1.0f;
    b2Body* body = nullptr;
};
