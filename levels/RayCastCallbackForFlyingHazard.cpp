/*
 * Finds the nearest blocking fixture along a ray by clipping the ray at each accepted hit, so a
 * later hit that overwrites the fields is nearer.
 */
#include "levels/RayCastCallbackForFlyingHazard.h"

#include "gameplay/BodyHandle.h"
#include "gameplay/BodyTable.h"

float RayCastCallbackForFlyingHazard::ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                                                    float fraction) {
    const b2Body* body = fixture->GetBody();
    const BodyHandle handle = BodyHandle::of(body);
    switch (handle.kind) {
    case BodyKind::Level:
    case BodyKind::BreakableSpawnObject:
    case BodyKind::CustomObstacle:
        break;
    default:
        // Passed over without touching the clip: 1 would open the ray again past the closest hit kept.
        return -1;
    }
    const BodyTable* table = BodyTable::ofWorld(body->GetWorld());
    // The kind alone is not enough: a body whose world has no table, or whose handle the table
    // does not hold, is passed over.
    if (!table || !table->contains(handle)) return -1;
    _hit = true;
    _fixture = fixture;
    _point = point;
    _normal = normal;
    _fraction = fraction;
    return fraction;
}
