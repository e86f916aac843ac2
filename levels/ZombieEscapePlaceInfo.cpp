/*
 * Builds a place node in two steps: allocation, then an initialisation whose failure gives the
 * caller an empty pointer.
 */
#include "levels/ZombieEscapePlaceInfo.h"

#include "app/Allocators.h"

std::shared_ptr<ZombieEscapePlaceInfo> ZombieEscapePlaceInfo::createWithType(int type, const engine::Vec2& position,
                                                                             bool flag) {
    auto place = gn_vantic_allocator<ZombieEscapePlaceInfo>::alloc();
    if (!place->initWithType(type, position, flag)) return {};
    return place;
}

bool ZombieEscapePlaceInfo::initWithType(int type, const engine::Vec2& position, bool flag) {
    if (!init()) return false;
    _type = type;
    _position = position;
    _flag = flag;
    // The node is placed once, here; writing _position later does not move it.
    setPosition(position);
    return true;
}
