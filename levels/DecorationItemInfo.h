#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"

#include <memory>
#include <string>

// One candidate decoration of a world: its sprite frame and the horizontal room it takes. The worlds pick the ones
// that fit what is left of a decoration stretch.
class DecorationItemInfo : public GNBase<engine::Node> {
public:
    static std::shared_ptr<DecorationItemInfo> createWithFrameName(const std::string& frameName, float width);
    bool initWithFrameName(const std::string& frameName, float width);

    std::string _frameName;
    float _itemWidth = 0; // pixels

    std::string typeName() const override { return "DecorationItemInfo"; }
};
