/*
 * Records the fixture, point and fraction of a hit on level ground, a breakable spawn object or a
 * custom obstacle, and returns that fraction to clip the ray there.
 */
#include "actors/RayCastCallbackForZombieVision.h"

#include "gameplay/BodyHandle.h"

float RayCastCallbackForZombieVision::ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2&,
                                                    float fraction) {
    switch (BodyHandle::of(fixture->GetBody()).kind) {
    case BodyKind::Level:
    case BodyKind::BreakableSpawnObject:
    case BodyKind::CustomObstacle:
        _fixture = fixture;
        _point = point;
        _fraction = fraction;
        return fraction;
    default:
        return 1;
    }
}
