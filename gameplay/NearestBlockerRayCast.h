#pragma once

#include "gameplay/BodyHandle.h"

#include <box2d/box2d.h>

// A ray cast that keeps the nearest fixture whose body kind blocks the ray; the kinds that block are the
// subclass's. After the cast it holds that fixture, the point and normal where the ray met it, and its fraction;
// a fraction of 0 means nothing blocked the ray.
class NearestBlockerRayCast : public b2RayCastCallback {
public:
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override;

    bool blocked() const { return _fraction >= 0.0001f; }

    b2Fixture* _fixture = nullptr;
    b2Vec2 _point{0, 0};
    b2Vec2 _normal{0, 0};
    float _fraction = 0;

protected:
    virtual bool blocks(BodyKind kind) const = 0;
};
