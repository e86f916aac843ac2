/*
 * Adds a part once per reported fixture, so a body with several fixtures can appear repeatedly.
 */
#include "gameplay/QueryCallbackForNet.h"

#include "actors/ActorBodyPart.h"
#include "gameplay/BodyTable.h"

bool QueryCallbackForNet::ReportFixture(b2Fixture* fixture) {
    if (auto part = _bodies.hold<ActorBodyPart>(BodyHandle::of(fixture->GetBody()))) bodyParts.push_back(part);
    return true;
}
