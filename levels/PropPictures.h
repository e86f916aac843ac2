#pragma once

#include "app/DravikMathUtil.h"
#include "app/GNUtils.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <string>

// Helpers the level props share.
namespace prop_pictures {

// A picture by name; an empty sprite stands in for one the atlas lacks, so a prop keeps its shape.
inline std::shared_ptr<engine::Sprite> picture(const std::string& name) {
    auto sprite = GNUtils::createSprite(name);
    return sprite ? sprite : GNUtils::createSprite();
}

// One C library draw in [0, 1).
inline float unitRandom() {
    return DravikMathUtil::randomFloatFrom(0, 1);
}

} // namespace prop_pictures
