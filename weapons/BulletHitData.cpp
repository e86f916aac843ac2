/*
 * Fills a hit record from the allocator in one step, storing the direction as a unit vector so
 * that it carries no strength of its own.
 */
#include "weapons/BulletHitData.h"

#include "app/Allocators.h"

#include <cfloat>

std::shared_ptr<BulletHitData> BulletHitData::createWithPosition(const engine::Vec2& position, const b2Vec2& direction,
                                                                 float force, double time) {
    auto data = gn_managed_allocator<BulletHitData>::alloc();
    data->initWithPosition(position, direction, force, time);
    return data;
}

bool BulletHitData::initWithPosition(const engine::Vec2& position, const b2Vec2& direction, float force, double time) {
    _position = position;
    _force = force;
    _time = time;
    _direction = direction;
    const float length = direction.Length();
    // The test avoids dividing by zero; (3, 4) has length 5 and becomes (0.6, 0.8).
    if (length >= FLT_EPSILON) _direction = (1.0f / length) * direction;
    return true;
}
