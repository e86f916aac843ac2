#pragma once

#include "engine/base/Types.h"

#include <box2d/box2d.h>

#include <memory>

// One projectile hit kept by the hit actor: where (pixels, relative to the actor), how hard, when (milliseconds
// of frame time) and which way (length 1).
class BulletHitData {
public:
    // The direction is normalised unless it is shorter than 2^-23, which stays as it is (a zero direction stays
    // zero).
    static std::shared_ptr<BulletHitData> createWithPosition(const engine::Vec2& position, const b2Vec2& direction,
                                                             float force, double time);
    bool initWithPosition(const engine::Vec2& position, const b2Vec2& direction, float force, double time);

    engine::Vec2 _position;
    float _force = 0;
    double _time = 0;
    b2Vec2 _direction{0, 0};
};
