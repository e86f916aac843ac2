#include "engine/nodes/ShapeNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ShapeNode* ShapeNode::create() {
    auto* node = new ShapeNode();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool ShapeNode::init() {
    return Node::init();
}

void ShapeNode::drawPolygon(const std::vector<Vec2>& points, const Color4F& fill, float borderWidth,
                            const Color4F& border) {
    if (points.size() < 3) return;
    _primitives.push_back({Primitive::Kind::Polygon, points, fill, border, borderWidth});
}

void ShapeNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& colour) {
    _primitives.push_back({Primitive::Kind::SolidRect, {origin, destination}, colour, colour, 0});
}

void ShapeNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& colour) {
    _primitives.push_back({Primitive::Kind::Rect, {origin, destination}, Color4F(0, 0, 0, 0), colour, _lineWidth});
}

void ShapeNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& colour) {
    _primitives.push_back({Primitive::Kind::Line, {from, to}, Color4F(0, 0, 0, 0), colour, _lineWidth});
}

void ShapeNode::drawDot(const Vec2& centre, float radius, const Color4F& colour) {
    _primitives.push_back({Primitive::Kind::Dot, {centre}, colour, colour, radius});
}

void ShapeNode::draw(Renderer& renderer, const Mat4& transform, uint32_t) {
    if (_primitives.empty()) return;
    renderer.addQuad(this, RenderCommand::Look::Shape, transform, _blend);
}

} // namespace engine
