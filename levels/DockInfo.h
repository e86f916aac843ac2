#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Node.h"

#include <memory>

// One dock of the lagoon: a wooden walkway from `_start` to `_end` along their y, kept with _start.x <= _end.x.
class DockInfo : public GNBase<engine::Node> {
public:
    // The two points in x order (equal x keeps the order given).
    static std::shared_ptr<DockInfo> createWithStartPosition(const engine::Vec2& start, const engine::Vec2& end);
    bool initWithStartPosition(const engine::Vec2& start, const engine::Vec2& end);

    // Both ends included.
    bool spansX(float x) const { return _start.x <= x && x <= _end.x; }

    engine::Vec2 _start; // level pixels
    engine::Vec2 _end;

    std::string typeName() const override { return "DockInfo"; }
};
