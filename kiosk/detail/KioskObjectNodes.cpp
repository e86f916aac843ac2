/*
 * Draws random floats through the app's math helper and builds container sprites; a missing frame
 * yields null before any anchor is set.
 */
#include "kiosk/detail/KioskObjectNodes.h"

#include "app/DravikMathUtil.h"
#include "app/GNUtils.h"

#include <algorithm>
#include <cmath>

namespace kiosk_detail {

float uniformDraw() {
    return DravikMathUtil::randomFloatFrom(0, 1);
}

std::shared_ptr<engine::Sprite> emptyHolder(const char* frameName) {
    std::shared_ptr<engine::Sprite> holder = GNUtils::createSprite(frameName);
    if (holder) holder->setAnchorPoint(engine::Vec2(0, 0));
    return holder;
}

} // namespace kiosk_detail
