#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Node.h"
#include "levels/RandomAreaTypes.h"

#include <memory>

// A horizontal stretch of a level where the catching level places random things of one type: from `_areaPosition`
// to `_areaPosition` + (`_areaWidth`, 0). A plain record, never added to the scene; the node sits at the position.
class RandomAreaInfo : public GNBase<engine::Node> {
public:
    static std::shared_ptr<RandomAreaInfo> createWithRandomAreaType(RandomAreaTypes type, const engine::Vec2& position,
                                                                    float width);
    bool initWithRandomAreaType(RandomAreaTypes type, const engine::Vec2& position, float width);

    engine::Vec2 _areaPosition; // level pixels, the left end
    float _areaWidth = 0;       // pixels
    RandomAreaTypes _randomAreaType = RandomAreaDecoration;

    std::string typeName() const override { return "RandomAreaInfo"; }
};
