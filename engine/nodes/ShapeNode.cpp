/*
 * Records shapes as primitives on a node and queues one render command that stands for the whole
 * list. A shape call takes a slot from nextPrimitive, overwrites its fields and copies in its
 * points; clear moves the slots to a spare list, from which later calls take them again.
 */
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

void ShapeNode::clear() {
    for (Primitive& p : _primitives)
        _spare.push_back(std::move(p));
    // The moved-from entries are still in the list and have to go before new shapes are recorded.
    _primitives.clear();
}

// A reused slot still holds its old kind, colours and points, so the caller must overwrite them
// all. The reference lasts only until the next primitive is added.
ShapeNode::Primitive& ShapeNode::nextPrimitive() {
    if (_spare.empty()) return _primitives.emplace_back();
    _primitives.push_back(std::move(_spare.back()));
    _spare.pop_back();
    return _primitives.back();
}

namespace {
void set(ShapeNode::Primitive& p, ShapeNode::Primitive::Kind kind, const Color4F& fill, const Color4F& border,
         float borderWidth) {
    p.kind = kind;
    p.fill = fill;
    p.border = border;
    p.borderWidth = borderWidth;
}
} // namespace

void ShapeNode::drawPolygon(const std::vector<Vec2>& points, const Color4F& fill, float borderWidth,
                            const Color4F& border) {
    // Checked before a slot is taken, so a rejected polygon leaves no entry behind.
    if (points.size() < 3) return;
    Primitive& p = nextPrimitive();
    set(p, Primitive::Kind::Polygon, fill, border, borderWidth);
    p.points.assign(points.begin(), points.end());
}

void ShapeNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& colour) {
    Primitive& p = nextPrimitive();
    set(p, Primitive::Kind::SolidRect, colour, colour, 0);
    p.points.assign({origin, destination});
}

void ShapeNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& colour) {
    // The line width is copied into the primitive, so a later setLineWidth does not change
    // outlines already recorded.
    Primitive& p = nextPrimitive();
    set(p, Primitive::Kind::Rect, Color4F(0, 0, 0, 0), colour, _lineWidth);
    p.points.assign({origin, destination});
}

void ShapeNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& colour) {
    Primitive& p = nextPrimitive();
    set(p, Primitive::Kind::Line, Color4F(0, 0, 0, 0), colour, _lineWidth);
    p.points.assign({from, to});
}

void ShapeNode::drawDot(const Vec2& centre, float radius, const Color4F& colour) {
    Primitive& p = nextPrimitive();
    set(p, Primitive::Kind::Dot, colour, colour, radius);
    p.points.assign({centre});
}

void ShapeNode::draw(Renderer& renderer, const Mat4& transform, uint32_t) {
    if (_primitives.empty()) return;
    renderer.addQuad(this, RenderCommand::Look::Shape, transform, _blend);
}

} // namespace engine
