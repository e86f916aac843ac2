#pragma once

#include "app/EventListenerHandle.h"

namespace engine {
class Node;
}

// Listeners that keep input from what lies under a modal node: registered with scene-graph priority on the node,
// so only nodes drawn above it (its own buttons) see input first. Dropping the handles lets input through again.
namespace ModalInput {

// Claims and swallows every touch that reaches the node.
EventListenerHandle swallowTouches(engine::Node* node);
// Stops the back key from reaching anything after the node; other keys pass.
EventListenerHandle swallowBackKey(engine::Node* node);

} // namespace ModalInput
