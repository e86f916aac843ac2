#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"

// The user data of a body that a harpoon rope is drawn through: how many rope joints still hold it.
class RopeDrawData : public GNBase<engine::Node> {
public:
    std::string typeName() const override { return "RopeDrawData"; }

    int jointCount = 0;
};
