#include "gameplay/NearbyFixtureBounds.h"

void NearbyFixtureBounds::rayCast(b2RayCastCallback& callback, const b2Vec2& from, const b2Vec2& to) const {
    if (_overflow) {
        _world->RayCast(&callback, from, to);
        return;
    }
    const b2AABB path = segmentBox(from, to);
    b2RayCastInput input;
    input.p1 = from;
    input.p2 = to;
    input.maxFraction = 1.0f;
    for (int i = 0; i < _count; ++i) {
        const Kept& kept = _kept[static_cast<std::size_t>(i)];
        if (!b2TestOverlap(kept.bounds, path)) continue;
        b2RayCastOutput output;
        if (!kept.fixture->RayCast(&output, input, kept.child)) continue;
        // As the world's cast reports it, computed the same way.
        const float fraction = output.fraction;
        const b2Vec2 point = (1.0f - fraction) * input.p1 + fraction * input.p2;
        const float answer = callback.ReportFixture(kept.fixture, point, output.normal, fraction);
        // 0 ends the cast, a positive answer is the ray's new end, a negative one passes the fixture over.
        if (answer == 0.0f) return;
        if (answer > 0.0f) input.maxFraction = answer;
    }
}
