/*
 * Turns two points into a left-to-right surface piece with its angle, and interpolates the height
 * at any x along it.
 */
#include "levels/GroundInfo.h"

#include <cmath>
#include <utility>

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
}

std::shared_ptr<GroundInfo> GroundInfo::createWithStartPosition(const engine::Vec2& start, const engine::Vec2& end) {
    auto info = std::make_shared<GroundInfo>();
    if (!info->initWithStartPosition(start, end)) return {};
    return info;
}

bool GroundInfo::initWithStartPosition(const engine::Vec2& start, const engine::Vec2& end) {
    startPosition = start;
    endPosition = end;
    if (startPosition.x > endPosition.x) std::swap(startPosition, endPosition);
    // After the swap the x difference is not negative, so the angle stays within -90 to 90: (0,0)
    // to (100,100) gives -45.
    angle = std::atan2(endPosition.y - startPosition.y, endPosition.x - startPosition.x) * -kDegreesPerRadian;
    return true;
}

engine::Vec2 GroundInfo::surfacePositionWithPositionX(float x) const {
    if (x < startPosition.x) return engine::Vec2(x, startPosition.y);
    if (x > endPosition.x) return engine::Vec2(x, endPosition.y);
    const float span = endPosition.x - startPosition.x;
    // A vertical piece has no width to divide by, so the height of its start is used.
    if (span <= 0) return engine::Vec2(x, startPosition.y);
    const float t = (x - startPosition.x) / span;
    return engine::Vec2(endPosition.x * t + startPosition.x * (1 - t), startPosition.y * (1 - t) + endPosition.y * t);
}
