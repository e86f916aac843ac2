/*
 * Builds coloured rectangles and plain batch nodes, autoreleased, or null if their init fails. The
 * LayerColor init variants all end in the one that takes a size, and drawing adds one quad with
 * the node's transform.
 */
#include "engine/nodes/LayerColor.h"

#include "engine/director/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

LayerColor* LayerColor::create(const Color4B& colour) {
    auto* layer = new LayerColor();
    if (!layer->initWithColour(colour)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

LayerColor* LayerColor::create(const Color4B& colour, float width, float height) {
    auto* layer = new LayerColor();
    if (!layer->initWithColour(colour, width, height)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool LayerColor::init() {
    // Without a colour the layer is fully transparent black, at window size.
    return initWithColour(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColour(const Color4B& colour) {
    Size window = Director::shared().windowSize();
    return initWithColour(colour, window.width, window.height);
}

bool LayerColor::initWithColour(const Color4B& colour, float width, float height) {
    if (!Node::init()) return false;
    // The position then means the lower left corner, while scale and rotation still turn about the
    // centre.
    setIgnoreAnchor(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Size(width, height));
    setColour(Color3B(colour.r, colour.g, colour.b));
    // Alpha becomes the node's opacity, so it takes part in opacity cascading.
    setOpacity(colour.a);
    return true;
}

void LayerColor::draw(Renderer& renderer, const Mat4& transform, uint32_t) {
    renderer.addQuad(this, RenderCommand::Look::Colour, transform);
}

BatchNode* BatchNode::create() {
    auto* node = new BatchNode();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

} // namespace engine
