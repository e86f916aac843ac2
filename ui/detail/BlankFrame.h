#pragma once

#include "engine/nodes/FrameCache.h"
#include "engine/nodes/Sprite.h"

#include <string>

namespace ui_detail {

// After the sprite's plain second phase: the atlas's blank frame when there is one, anchor (0, 0), for sprites
// that draw only through their children. (initWithFrameName would run the override of init again.)
inline void applyBlankFrame(engine::Sprite& sprite, const std::string& frameName) {
    if (engine::FrameCache::shared().has(frameName)) sprite.setFrame(frameName);
    sprite.setAnchorPoint(engine::Vec2(0, 0));
}

} // namespace ui_detail
