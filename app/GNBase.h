#pragma once

#include "engine/nodes/Node.h"

// Common base of the game's nodes and sprites over an engine class.
template <typename T> class GNBase : public T {
public:
    using T::addChild;
    void addChild(engine::Node* child) override { T::addChild(child); }
    void addChild(engine::Node* child, int z) override { T::addChild(child, z); }
};
