#include "gameplay/NearestBlockerRayCast.h"

float NearestBlockerRayCast::ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                                           float fraction) {
    // Passed over without touching the clip: answering 1 would open the ray again past the nearest blocker found.
    if (!blocks(BodyHandle::of(fixture->GetBody()).kind)) return -1;
    _fixture = fixture;
    _point = point;
    _normal = normal;
    _fraction = fraction;
    return fraction;
}
