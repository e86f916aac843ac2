#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Node.h"

#include <memory>

// An x span of the level with a straight height profile: the ship hovers outside it or climbs over it.
class AreaForShipToAvoid : public GNBase<engine::Node> {
public:
    static std::shared_ptr<AreaForShipToAvoid> create(const engine::Vec2& start, const engine::Vec2& end);

    // start.x <= x < end.x; with a margin the span widens on its left only.
    bool isPositionXBetweenPoints(float x) const { return isPositionXBetweenPoints(x, 0); }
    bool isPositionXBetweenPoints(float x, float margin) const {
        return _startPoint.x - margin <= x && x < _endPoint.x;
    }
    // The profile's height at x, held level beyond both ends.
    float heightFromPositionX(float x) const;
    // The height needed at x when looking ahead by margin: the highest of five samples over [x, x + margin).
    float heightFromPositionX(float x, float margin) const;

    std::string typeName() const override { return "AreaForShipToAvoid"; }

    engine::Vec2 _startPoint;
    engine::Vec2 _endPoint;
};
