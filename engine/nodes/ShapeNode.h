#pragma once

#include "engine/nodes/Node.h"

#include <vector>

namespace engine {

// A draw node: primitives are recorded in the order drawn, in the node's space, until clear().
class ShapeNode : public Node {
public:
    struct Primitive {
        enum class Kind { Polygon, SolidRect, Rect, Line, Dot };
        Kind kind;
        std::vector<Vec2> points; // polygon corners; rectangle origin and opposite corner; line ends; dot centre
        Color4F fill;
        Color4F border;
        float borderWidth = 0; // outlines and lines: the width; dots: the radius
    };

    static ShapeNode* create();
    bool init() override;

    // Keeps the primitives' storage for the next drawing, so a node redrawn every frame stops allocating.
    void clear();
    void drawPolygon(const std::vector<Vec2>& points, const Color4F& fill, float borderWidth = 0,
                     const Color4F& border = Color4F(0, 0, 0, 0));
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& colour);
    // An outline in the current line width.
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& colour);
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& colour);
    void drawDot(const Vec2& centre, float radius, const Color4F& colour);
    void setLineWidth(float width) { _lineWidth = width > 0 ? width : 1; }
    float lineWidth() const { return _lineWidth; }
    const std::vector<Primitive>& primitives() const { return _primitives; }

    void setBlend(const BlendFunc& blend) { _blend = blend; }
    const BlendFunc& blend() const { return _blend; }

    void draw(Renderer& renderer, const Mat4& transform, uint32_t flags) override;
    std::string typeName() const override { return "ShapeNode"; }

private:
    Primitive& nextPrimitive();

    std::vector<Primitive> _primitives;
    std::vector<Primitive> _spare; // cleared primitives whose point storage is reused
    float _lineWidth = 1;
    BlendFunc _blend{gl::ONE, gl::ONE_MINUS_SRC_ALPHA};
};

} // namespace engine
