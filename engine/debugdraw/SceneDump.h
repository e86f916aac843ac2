#pragma once

#include <string>

namespace engine {

class Node;

// A stable text picture of a subtree, one line per node, children indented by two spaces in drawing order
// (z, then order of addition). Each line: class, tag, name, z, position, anchor (and whether it is ignored), size,
// scale, rotation, skew (when set), visible, opacity, colour, the frame or text, running action tags and scheduled
// timer keys.
std::string dumpTree(const Node* root);
// The line of one node, without indentation or line end.
std::string dumpNode(const Node* node);

} // namespace engine
