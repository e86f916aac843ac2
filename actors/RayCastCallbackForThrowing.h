#pragma once

#include "actors/RayCastCallbackForZombieVision.h"

// The segments of the throw arc: what blocks a zombie's sight (level ground, breakable spawn objects, obstacles)
// stops a throw too. After the cast it holds the closest of them with its normal; a fraction of 0: none was met.
class RayCastCallbackForThrowing : public RayCastCallbackForZombieVision {
public:
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override;

    b2Vec2 _normal{0, 0};
};
