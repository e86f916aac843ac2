#pragma once

#include <box2d/box2d.h>

// A hanging zombie's balloon looks up for ground: the level, breakable spawn objects and custom obstacles stop
// it. After the cast it holds the nearest of them; a fraction of 0 means none.
class RayCastCallbackForBalloon : public b2RayCastCallback {
public:
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override;

    bool blocked() const { return _fraction >= 0.0001f; }

    b2Fixture* _fixture = nullptr;
    b2Vec2 _point{0, 0};
    b2Vec2 _normal{0, 0};
    float _fraction = 0;
};
