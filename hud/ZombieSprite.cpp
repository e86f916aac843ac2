/*
 * Makes a sprite from a frame name and records its starting position and scale for a later reset.
 */
#include "hud/ZombieSprite.h"

#include "app/Allocators.h"

std::shared_ptr<ZombieSprite> ZombieSprite::create(const std::string& frameName) {
    auto sprite = gn_vantic_allocator<ZombieSprite>::alloc();
    if (!sprite->init(frameName)) return {};
    return sprite;
}

bool ZombieSprite::init(const std::string& frameName) {
    if (!initWithFrameName(frameName)) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    // Recorded during init, so a caller that places or scales the sprite afterwards must also
    // update these fields for a reset to return there.
    _basePosition = position();
    _baseScale = scale();
    return true;
}

void ZombieSprite::resetPositionAndScale() {
    setScale(_baseScale);
    setPosition(_basePosition);
}
