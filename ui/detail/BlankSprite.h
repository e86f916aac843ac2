#pragma once

#include "app/GNUtils.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <string>

namespace ui_detail {

// A holder that draws only through its children: the atlas's blank frame with anchor (0, 0), or a frameless
// sprite when the atlas lacks it, so that the tree is whole either way.
inline std::shared_ptr<engine::Sprite> blankSprite(const std::string& frameName,
                                                   const engine::Vec2& position = engine::Vec2()) {
    std::shared_ptr<engine::Sprite> sprite = GNUtils::createSprite(frameName, position, 1, engine::Vec2(0, 0));
    if (!sprite) {
        sprite = GNUtils::createSprite();
        if (!sprite) return {};
        sprite->setAnchorPoint(engine::Vec2(0, 0));
        sprite->setPosition(position);
    }
    return sprite;
}

// The same for a sprite that shows a frame: a frameless sprite in its place when the atlas lacks it.
inline std::shared_ptr<engine::Sprite> framedSprite(const std::string& frameName,
                                                    const engine::Vec2& position = engine::Vec2()) {
    std::shared_ptr<engine::Sprite> sprite = GNUtils::createSprite(frameName, position);
    if (!sprite) {
        sprite = GNUtils::createSprite();
        if (sprite) sprite->setPosition(position);
    }
    return sprite;
}

} // namespace ui_detail
