#include "weapons/BulletHitData.h"

#include "app/Allocators.h"

std::shared_ptr<BulletHitData> BulletHitData::createWithPosition(const engine::Vec2& position,
                                                                 const engine::Vec2& direction, float strength,
                                                                 int64_t time) {
    auto data = gn_managed_allocator<BulletHitData>::alloc();
    data->position = position;
    data->direction = direction;
    data->strength = strength;
    data->time = time;
    return data;
}
