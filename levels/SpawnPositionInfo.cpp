/*
 * Fills the record of one spawn place and works out how many zombies a hole holds when the caller
 * gives no number. The factory allocates the record and passes its arguments on to
 * initWithPosition, whose result is always true and is not checked. Spawn points, breakable object
 * and fixed zombie indices are left untouched here.
 */
#include "levels/SpawnPositionInfo.h"

#include "app/Allocators.h"
#include "levels/BreakableSpawnObject.h"
#include "levels/SpawnPoint.h"

std::shared_ptr<SpawnPositionInfo> SpawnPositionInfo::createWithPosition(const engine::Vec2& position,
                                                                         SpawnPositionTypes type, int variant,
                                                                         int capacity, float width) {
    auto info = gn_managed_allocator<SpawnPositionInfo>::alloc();
    info->initWithPosition(position, type, variant, capacity, width);
    return info;
}

bool SpawnPositionInfo::initWithPosition(const engine::Vec2& position, SpawnPositionTypes type, int variant,
                                         int capacity, float width) {
    _position = position;
    _spawnPositionType = type;
    _variant = variant;
    // Only -1 asks for the type's own number; an explicit 0 stays 0.
    _capacity = capacity == -1 ? defaultCapacityWithType(type) : capacity;
    _width = width;
    return true;
}

int SpawnPositionInfo::defaultCapacityWithType(SpawnPositionTypes type) {
    switch (type) {
    case SpawnPositionHoleOne:
        return 1;
    case SpawnPositionHoleTwo:
        return 2;
    case SpawnPositionHoleThree:
        return 3;
    case SpawnPositionHoleFour:
        return 4;
    case SpawnPositionHoleHatch:
        return 3;
    default:
        return -1;
    }
}
