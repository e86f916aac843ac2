#pragma once

#include "engine/base/Types.h"

#include <memory>

// One straight piece of city roof surface, left end first. The angle is the engine's rotation (degrees, clockwise
// positive): a surface rising to the right has a negative angle.
class GroundInfo {
public:
    static std::shared_ptr<GroundInfo> createWithStartPosition(const engine::Vec2& start, const engine::Vec2& end);
    bool initWithStartPosition(const engine::Vec2& start, const engine::Vec2& end);

    // Half open: [start.x, end.x).
    bool covers(float x) const { return startPosition.x <= x && x < endPosition.x; }
    // The surface point above or below x; beyond either end the height of that end.
    engine::Vec2 surfacePositionWithPositionX(float x) const;

    engine::Vec2 startPosition; // px
    engine::Vec2 endPosition;   // px
    float angle = 0;            // degrees
};
