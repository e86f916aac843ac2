#pragma once

#include "engine/nodes/Node.h"

#include <initializer_list>

namespace ui_detail {

// Shows or hides each node of a face that exists; the layers a type did not build are null.
inline void setNodesVisible(std::initializer_list<engine::Node*> nodes, bool visible) {
    for (engine::Node* node : nodes)
        if (node) node->setVisible(visible);
}

} // namespace ui_detail
