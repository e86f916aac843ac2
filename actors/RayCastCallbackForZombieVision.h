#pragma once

#include <box2d/box2d.h>

// A zombie's line of sight: only level ground, breakable objects and obstacles block it. After the cast it holds
// the nearest blocker; a fraction of 0 means nothing blocked the ray.
class RayCastCallbackForZombieVision : public b2RayCastCallback {
public:
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override;

    bool blocked() const { return _fraction >= 0.0001f; }

    b2Fixture* _fixture = nullptr;
    b2Vec2 _point{0, 0};
    float _fraction = 0;
};
