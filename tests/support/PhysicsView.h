#pragma once

#include "engine/nodes/Node.h"
#include "gameplay/PhysicsDebugDraw.h"

#include <box2d/box2d.h>

// A hunt's game layer for pictures: level pixels, with the world's physics drawn over its children. Set the
// world's debug draw (shapes, joints) before the picture is taken.
class PhysicsView : public engine::Node {
public:
    explicit PhysicsView(b2World* world) : _world(world) {}
    void visit(engine::Renderer& renderer, const engine::Mat4& parentTransform, uint32_t flags) override {
        Node::visit(renderer, parentTransform, flags);
        PhysicsDebugDraw::queue(renderer, _world, parentTransform * localToParent());
    }

private:
    b2World* _world;
};
