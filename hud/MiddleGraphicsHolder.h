#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"

#include <memory>

// The middle render layer of a hunt, where actors, spawn points and props are drawn (least form: a plain layer).
class MiddleGraphicsHolder : public GNBase<engine::Node> {
public:
    static std::shared_ptr<MiddleGraphicsHolder> create();

    void addBatchNodeItem(const std::shared_ptr<engine::Node>& node, int z) { addChild(node, z); }
    void reorderBatchNodeItem(const std::shared_ptr<engine::Node>& node, int z) { setChildZ(node.get(), z); }
    void removeBatchItem(const std::shared_ptr<engine::Node>& node) { removeChild(node.get()); }

    std::string typeName() const override { return "MiddleGraphicsHolder"; }
};
