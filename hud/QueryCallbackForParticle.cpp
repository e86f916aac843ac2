/*
 * Keeps the first actor body part a Box2D area query reports, then ends the query by returning
 * false.
 */
#include "hud/QueryCallbackForParticle.h"

#include "gameplay/BodyHandle.h"

bool QueryCallbackForParticle::ReportFixture(b2Fixture* found) {
    if (BodyHandle::of(found->GetBody()).kind != BodyKind::ActorBodyPart) return true;
    fixture = found;
    return false;
}
