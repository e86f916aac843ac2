#pragma once

#include <box2d/box2d.h>

// The level's own ground under a ray: the level, breakable spawn objects, custom obstacles and scenery, each only
// while it collides with something. After the cast it holds the nearest of them; a fraction of 0 means none.
class RayCastCallbackForGroundOnly : public b2RayCastCallback {
public:
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override;

    b2Fixture* _fixture = nullptr;
    b2Vec2 _point{0, 0};
    float _fraction = 0;
};
