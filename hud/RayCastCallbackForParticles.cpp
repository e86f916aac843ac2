#include "hud/RayCastCallbackForParticles.h"

float RayCastCallbackForParticles::ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                                                 float fraction) {
    b2Body* struck = fixture->GetBody();
    // Only the kind in the body's handle is read, so a stale handle is harmless here.
    const BodyKind kind = BodyHandle::of(struck).kind;
    if (!takes(kind, ignoreActors)) return -1.0f;
    hit = true;
    actorHit = kind == BodyKind::ActorBodyPart;
    this->point = point;
    this->normal = normal;
    this->fraction = fraction;
    body = struck;
    // Clip the ray here: only nearer fixtures are reported from now on.
    return firstHitOnly ? 0.0f : fraction;
}
