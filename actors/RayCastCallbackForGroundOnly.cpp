#include "actors/RayCastCallbackForGroundOnly.h"

#include "gameplay/BodyHandle.h"

float RayCastCallbackForGroundOnly::ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2&,
                                                  float fraction) {
    // Passed over without touching the clip (-1): 1 would open the ray again past the closest ground kept.
    if (fixture->GetFilterData().maskBits == 0) return -1;
    switch (BodyHandle::of(fixture->GetBody()).kind) {
    case BodyKind::Level:
    case BodyKind::BreakableSpawnObject:
    case BodyKind::CustomObstacle:
    case BodyKind::SceneryItem:
        _fixture = fixture;
        _point = point;
        _fraction = fraction;
        return fraction;
    default:
        return -1;
    }
}
