/*
 * Filters a box query by body kind first and by the table second, leaving fixture null when
 * nothing passes.
 */
#include "gameplay/QueryCallbackForOnlyGround.h"

#include "gameplay/BodyTable.h"

bool QueryCallbackForOnlyGround::ReportFixture(b2Fixture* f) {
    const BodyHandle handle = BodyHandle::of(f->GetBody());
    switch (handle.kind) {
    case BodyKind::Level:
    case BodyKind::LevelObject:
    case BodyKind::DetailObject:
    case BodyKind::CustomObstacle:
    case BodyKind::BreakableSpawnObject:
        // A handle the table doesn't contain is passed over, and the query goes on.
        if (!_bodies.contains(handle)) return true;
        fixture = f;
        return false;
    default:
        return true;
    }
}
