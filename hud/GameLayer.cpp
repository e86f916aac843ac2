/*
 * Makes the hunt's root node, either with a given size or through the engine's plain init.
 */
#include "hud/GameLayer.h"

#include "app/Allocators.h"

std::shared_ptr<GameLayer> GameLayer::createWithSize(const engine::Size& size, bool flag) {
    auto layer = gn_vantic_allocator<GameLayer>::alloc();
    // The result is ignored because initWithSize has no failing path; one added later would need a
    // check here.
    layer->initWithSize(size, flag);
    return layer;
}

std::shared_ptr<GameLayer> GameLayer::create() {
    auto layer = gn_vantic_allocator<GameLayer>::alloc();
    if (!layer->init()) return {};
    return layer;
}

bool GameLayer::initWithSize(const engine::Size& size, bool) {
    _bounds = size;
    return true;
}
