#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"

#include <memory>

class CapturingNet;

// The user data of the capturing net's sensor body.
class CapturingNetSensor : public GNBase<engine::Node> {
public:
    std::weak_ptr<CapturingNet> net;

    std::string typeName() const override { return "CapturingNetSensor"; }
};
