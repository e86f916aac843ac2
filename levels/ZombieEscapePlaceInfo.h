#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Node.h"

#include <memory>
#include <string>

// One place where a zombie leaves the level: type 1 the escape places at the two level ends, 3 a roof escape point.
// The node stands at the place too.
class ZombieEscapePlaceInfo : public GNBase<engine::Node> {
public:
    static std::shared_ptr<ZombieEscapePlaceInfo> createWithType(int type, const engine::Vec2& position,
                                                                 bool flag = false);
    bool initWithType(int type, const engine::Vec2& position, bool flag = false);

    int _type = 0;
    engine::Vec2 _position; // level px
    // Given by the layout with roof escape points.
    bool _flag = false;

    std::string typeName() const override { return "ZombieEscapePlaceInfo"; }
};
