#pragma once

#include "engine/nodes/Node.h"

#include <memory>

// Common base of the game's nodes and sprites: GNBase<engine::Node>, GNBase<engine::Sprite>. It adds no state;
// its add-child overloads forward to the engine class unchanged (children held by shared pointers pass their
// object; the parent takes its own engine reference).
template <typename T> class GNBase : public T {
public:
    using T::addChild;
    using T::T;

    void addChild(engine::Node* child) override { T::addChild(child); }
    void addChild(engine::Node* child, int z) override { T::addChild(child, z); }

    template <typename U> void addChild(const std::shared_ptr<U>& child) {
        addChild(static_cast<engine::Node*>(child.get()));
    }
    template <typename U> void addChild(const std::shared_ptr<U>& child, int z) {
        addChild(static_cast<engine::Node*>(child.get()), z);
    }
};
