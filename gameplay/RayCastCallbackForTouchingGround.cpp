/*
 * Keeps the nearest accepted hit by shortening the ray at each one, so the fields describe the
 * last hit stored. With no accepted hit, fixture stays null.
 */
#include "gameplay/RayCastCallbackForTouchingGround.h"

#include "actors/Actor.h"
#include "actors/ActorBodyPart.h"
#include "gameplay/BodyTable.h"

float RayCastCallbackForTouchingGround::ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n,
                                                      float hitFraction) {
    // Passed over without touching the clip: 1 would open the ray again past the nearest ground kept.
    if (!accepts(f) || f->GetFilterData().maskBits == 0) return -1;
    fixture = f;
    point = p;
    normal = n;
    fraction = hitFraction;
    // Clips the ray here: after a hit at 0.6, farther fixtures are no longer reported, so a later
    // overwrite is nearer.
    return hitFraction;
}

bool RayCastCallbackForTouchingGround::accepts(b2Fixture* f) const {
    const BodyHandle handle = BodyHandle::of(f->GetBody());
    if (!_bodies.contains(handle) || !takes(handle.kind)) return false;
    if (handle.kind != BodyKind::ActorBodyPart) return true;
    const ActorBodyPart* part = _bodies.find<ActorBodyPart>(handle);
    const std::shared_ptr<Actor> partOwner = part->getOwner();
    // An owner that has expired counts as no owner, and then dead actors' parts are accepted too.
    if (const std::shared_ptr<Actor> owner = _owner.lock()) {
        return partOwner != owner && !ActorBodyPart::actorIsDead(partOwner);
    }
    return !ActorBodyPart::actorIsPlayer(partOwner);
}
