#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"

#include <cstdint>
#include <memory>
#include <vector>

// A node that carries plain values, for lists of shared handles and event user data.
class DataNode : public GNBase<engine::Node> {
public:
    // Empty when the node's own initialisation fails.
    static std::shared_ptr<DataNode> create();
    static std::shared_ptr<DataNode> dataWithInt(int value);
    static std::vector<int> nsIntegerArrayFromDataNodeArray(const std::vector<std::shared_ptr<DataNode>>& nodes);

    std::int32_t intValue = 0;
};
