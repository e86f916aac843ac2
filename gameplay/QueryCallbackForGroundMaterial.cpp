/*
 * Returning true keeps the box query going, so fixture stays null when no body resolves to a
 * Level.
 */
#include "gameplay/QueryCallbackForGroundMaterial.h"

#include "gameplay/BodyTable.h"
#include "levels/Level.h"

bool QueryCallbackForGroundMaterial::ReportFixture(b2Fixture* f) {
    if (!_bodies.find<Level>(f->GetBody())) return true;
    fixture = f;
    return false;
}
