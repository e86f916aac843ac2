#pragma once

#include "engine/nodes/Node.h"

namespace engine {

// A filled rectangle; ignores the anchor. Sized to the window unless a size is given.
class LayerColor : public Node {
public:
    static LayerColor* create(const Color4B& colour);
    static LayerColor* create(const Color4B& colour, float width, float height);
    bool init() override;
    virtual bool initWithColour(const Color4B& colour);
    virtual bool initWithColour(const Color4B& colour, float width, float height);
    void draw(Renderer& renderer, const Mat4& transform, uint32_t flags) override;
    std::string typeName() const override { return "LayerColor"; }
};

// Only a class name for the game: every batch of the game is a plain node.
class BatchNode : public Node {
public:
    static BatchNode* create();
    std::string typeName() const override { return "BatchNode"; }
};

} // namespace engine
