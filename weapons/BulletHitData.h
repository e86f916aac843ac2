#pragma once

#include "engine/base/Types.h"

#include <cstdint>
#include <memory>

// A projectile hit kept by the actor: where (pixels, relative to the actor), which way, how hard and when
// (milliseconds).
class BulletHitData {
public:
    static std::shared_ptr<BulletHitData>
    createWithPosition(const engine::Vec2& position, const engine::Vec2& direction, float strength, int64_t time);

    engine::Vec2 position;
    engine::Vec2 direction;
    float strength = 0;
    int64_t time = 0;
};
