#pragma once

#include "engine/base/Types.h"
#include "levels/RoofTypes.h"

#include <memory>

// One x span of a city level: a building (its facade colour and window style) or a stretch of roof of one kind.
// A plain record; lookups treat the span as half open, [startX, startX + width).
class BuildingInfo {
public:
    static std::shared_ptr<BuildingInfo> create();
    bool init() { return true; }

    bool covers(float x) const { return startX <= x && x < startX + width; }

    RoofTypes type = RoofTypeMetal; // roof spans; 0 in building spans
    float startX = 0;               // px
    float width = 0;                // px
    int windowStyle = 0;            // building spans: a `WindowTypes` value
    engine::Color3B color;          // building spans: the facade's
};
