#include "app/DataNode.h"

#include "app/Allocators.h"

std::shared_ptr<DataNode> DataNode::create() {
    auto node = gn_vantic_allocator<DataNode>::alloc();
    if (!node->init()) return {};
    return node;
}

std::shared_ptr<DataNode> DataNode::dataWithInt(int value) {
    auto node = create();
    if (node) node->intValue = value;
    return node;
}

std::vector<int> DataNode::nsIntegerArrayFromDataNodeArray(const std::vector<std::shared_ptr<DataNode>>& nodes) {
    std::vector<int> values;
    values.reserve(nodes.size());
    for (const auto& node : nodes)
        values.push_back(node->intValue);
    return values;
}
