#include "hud/RayCastCallbackForParticles.h"

#include "gameplay/BodyHandle.h"

float RayCastCallbackForParticles::ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                                                 float fraction) {
    b2Body* struck = fixture->GetBody();
    // Only the kind in the body's handle is read, so a stale handle is harmless here.
    bool actor = false;
    switch (BodyHandle::of(struck).kind) {
    case BodyKind::Level:
    case BodyKind::CustomObstacle:
        break;
    case BodyKind::ActorBodyPart:
        if (ignoreActors) return -1.0f;
        actor = true;
        break;
    default:
        return -1.0f;
    }
    hit = true;
    actorHit = actor;
    this->point = point;
    this->normal = normal;
    this->fraction = fraction;
    body = struck;
    // Clip the ray here: only nearer fixtures are reported from now on.
    return fraction;
}
