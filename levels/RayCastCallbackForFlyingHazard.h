#pragma once

#include <box2d/box2d.h>

// The closest hit of a ray on the level's ground, a breakable spawn object or a custom obstacle; every other
// fixture is passed over.
class RayCastCallbackForFlyingHazard : public b2RayCastCallback {
public:
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override;

    bool _hit = false;
    b2Fixture* _fixture = nullptr;
    b2Vec2 _point{0, 0};
    b2Vec2 _normal{0, 0};
    float _fraction = 0;
};
