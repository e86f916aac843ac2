#include "actors/RayCastCallback.h"

#include "actors/Actor.h"
#include "actors/ActorBodyPart.h"
#include "gameplay/BodyTable.h"

namespace {

// Passes a fixture over without touching the clip: 1 would open the ray again past the closest fixture kept.
constexpr float kIgnore = -1;

} // namespace

float RayCastCallback::ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) {
    switch (BodyHandle::of(fixture->GetBody()).kind) {
    case BodyKind::ActorBodyPart:
        if (!stopsAtActorPart(fixture)) return kIgnore;
        break;
    case BodyKind::Level:
    case BodyKind::SceneryItem:
    case BodyKind::CustomObstacle:
    // Breakable or solid props: the barrel sits inside them as inside a wall.
    case BodyKind::LevelObject:
        break;
    default:
        return kIgnore;
    }
    _fixture = fixture;
    _point = point;
    _normal = normal;
    _fraction = fraction;
    return fraction;
}

bool RayCastCallback::stopsAtActorPart(b2Fixture* fixture) const {
    auto* part = BodyTable::findThroughWorld<ActorBodyPart>(fixture->GetBody());
    std::shared_ptr<Actor> owner = part ? part->getOwner() : nullptr;
    if (!owner) return false;
    if (std::shared_ptr<Actor> shooter = _shooter.lock()) {
        return owner != shooter && !ActorBodyPart::actorsAreSameType(owner, shooter) &&
               !ActorBodyPart::actorIsDead(owner);
    }
    return !ActorBodyPart::actorIsPlayer(owner);
}
