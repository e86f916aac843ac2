/*
 * Builds a random area in one step, so a caller gets either a fully filled record or an empty
 * pointer when the node's own init fails.
 */
#include "levels/RandomAreaInfo.h"

#include "app/Allocators.h"

std::shared_ptr<RandomAreaInfo> RandomAreaInfo::createWithRandomAreaType(RandomAreaTypes type,
                                                                         const engine::Vec2& position, float width) {
    auto area = gn_vantic_allocator<RandomAreaInfo>::alloc();
    if (!area->initWithRandomAreaType(type, position, width)) return {};
    return area;
}

bool RandomAreaInfo::initWithRandomAreaType(RandomAreaTypes type, const engine::Vec2& position, float width) {
    if (!init()) return false;
    _areaPosition = position;
    _areaWidth = width;
    _randomAreaType = type;
    // Puts the node at the area's left end too.
    setPosition(position);
    return true;
}
