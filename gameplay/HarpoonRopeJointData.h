#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"

#include <box2d/box2d.h>

// One link of a harpoon rope as the harpooned actor shortens it: its rope joint (a distance joint with minimum
// length 0 and no stiffness). The hunt scene builds the pieces.
class HarpoonRopeJointData : public GNBase<engine::Node> {
public:
    std::string typeName() const override { return "HarpoonRopeJointData"; }

    b2DistanceJoint* joint = nullptr;
};
