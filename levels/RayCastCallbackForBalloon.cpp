/*
 * Keeps the latest hit on level ground, a breakable spawn object or a custom obstacle; returning
 * its fraction clips the ray there, while other kinds leave the fields untouched.
 */
#include "levels/RayCastCallbackForBalloon.h"

#include "gameplay/BodyHandle.h"

float RayCastCallbackForBalloon::ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                                                float fraction) {
    switch (BodyHandle::of(fixture->GetBody()).kind) {
    case BodyKind::Level:
    case BodyKind::BreakableSpawnObject:
    case BodyKind::CustomObstacle:
        _fixture = fixture;
        _point = point;
        _normal = normal;
        _fraction = fraction;
        return fraction;
    default:
        return 1;
    }
}
