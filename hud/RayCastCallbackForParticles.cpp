#include "hud/RayCastCallbackForParticles.h"

#include "actors/ActorBodyPart.h"
#include "levels/CustomObstacle.h"
#include "levels/Level.h"

float RayCastCallbackForParticles::ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                                                 float fraction) {
    b2Body* struck = fixture->GetBody();
    auto* node = reinterpret_cast<engine::Node*>(struck->GetUserData().pointer);
    if (!node) return -1.0f;
    bool actor = false;
    if (dynamic_cast<Level*>(node) || dynamic_cast<CustomObstacle*>(node)) {
        actor = false;
    } else if (!ignoreActors && dynamic_cast<ActorBodyPart*>(node)) {
        actor = true;
    } else {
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
