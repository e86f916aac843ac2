/*
 * Describes a straight slope between two points and gives the height that applies at an x, either
 * exactly there or for a stretch ahead of it. Beyond the span the nearer end's height counts.
 */
#include "actors/AreaForShipToAvoid.h"

#include "app/Allocators.h"

#include <algorithm>

std::shared_ptr<AreaForShipToAvoid> AreaForShipToAvoid::create(const engine::Vec2& start, const engine::Vec2& end) {
    auto area = gn_vantic_allocator<AreaForShipToAvoid>::alloc();
    if (!area->init()) return {};
    area->_startPoint = start;
    area->_endPoint = end;
    return area;
}

float AreaForShipToAvoid::heightFromPositionX(float x) const {
    if (x < _startPoint.x) return _startPoint.y;
    if (x >= _endPoint.x) return _endPoint.y;
    // The returns above leave start.x <= x < end.x, so the divisor is above zero. From (100, 50)
    // to (300, 150), x = 150 gives t = 0.25 and a height of 75.
    const float t = (x - _startPoint.x) / (_endPoint.x - _startPoint.x);
    return _startPoint.y + t * (_endPoint.y - _startPoint.y);
}

float AreaForShipToAvoid::heightFromPositionX(float x, float margin) const {
    if (x < _startPoint.x - margin) return _startPoint.y;
    if (x >= _endPoint.x) return _endPoint.y;
    const float width = _endPoint.x - _startPoint.x;
    float highest = 0;
    for (int k = 0; k < 5; ++k) {
        // A margin of 100 samples x, x + 20, x + 40, x + 60 and x + 80.
        const float sampleX = x + margin * 0.2f * static_cast<float>(k);
        // A span without width is a step: its start height before it, its end height at or past it.
        const float t = width > 0 ? std::clamp((sampleX - _startPoint.x) / width, 0.0f, 1.0f)
                                  : (sampleX >= _endPoint.x ? 1.0f : 0.0f);
        highest = std::max(highest, _startPoint.y + t * (_endPoint.y - _startPoint.y));
    }
    return highest;
}
