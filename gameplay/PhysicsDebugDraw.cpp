#include "gameplay/PhysicsDebugDraw.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace {

constexpr float kAxisLengthMeters = 0.4f;

engine::Color4F colourOf(const b2Color& c, float alphaFactor = 1) {
    return engine::Color4F(c.r, c.g, c.b, c.a * alphaFactor);
}

} // namespace

PhysicsDebugDraw::PhysicsDebugDraw(float pixelsPerMeter) : _scale(pixelsPerMeter) {
    SetFlags(0);
}

void PhysicsDebugDraw::polygon(const b2Vec2* vertices, int32 vertexCount, const engine::Color4F& colour,
                               bool filled) {
    // Box2D's polygons have at most b2_maxPolygonVertices corners.
    engine::Vec2 points[b2_maxPolygonVertices];
    int32 count = std::min<int32>(vertexCount, b2_maxPolygonVertices);
    if (!vertices || count < 2) return;
    for (int32 i = 0; i < count; ++i)
        points[i] = toPixels(vertices[i]);
    engine::Renderer::current().drawDebugPolygon(points, std::size_t(count), colour, filled);
}

void PhysicsDebugDraw::DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) {
    polygon(vertices, vertexCount, colourOf(color), false);
}

void PhysicsDebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) {
    polygon(vertices, vertexCount, colourOf(color, 0.5f), true);
    polygon(vertices, vertexCount, colourOf(color), false);
}

void PhysicsDebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color) {
    engine::Renderer::current().drawDebugCircle(toPixels(center), radius * _scale, colourOf(color), false);
}

void PhysicsDebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis,
                                       const b2Color& color) {
    engine::Renderer& renderer = engine::Renderer::current();
    renderer.drawDebugCircle(toPixels(center), radius * _scale, colourOf(color, 0.5f), true);
    renderer.drawDebugCircle(toPixels(center), radius * _scale, colourOf(color), false);
    // The radius along the axis shows how the circle turns.
    renderer.drawDebugSegment(toPixels(center), toPixels(center + radius * axis), colourOf(color));
}

void PhysicsDebugDraw::DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) {
    engine::Renderer::current().drawDebugSegment(toPixels(p1), toPixels(p2), colourOf(color));
}

void PhysicsDebugDraw::DrawTransform(const b2Transform& xf) {
    engine::Renderer& renderer = engine::Renderer::current();
    engine::Vec2 origin = toPixels(xf.p);
    renderer.drawDebugSegment(origin, toPixels(xf.p + kAxisLengthMeters * xf.q.GetXAxis()),
                              engine::Color4F(1, 0, 0, 1));
    renderer.drawDebugSegment(origin, toPixels(xf.p + kAxisLengthMeters * xf.q.GetYAxis()),
                              engine::Color4F(0, 1, 0, 1));
}

void PhysicsDebugDraw::DrawPoint(const b2Vec2& p, float size, const b2Color& color) {
    engine::Renderer::current().drawDebugPoint(toPixels(p), size, colourOf(color));
}

void PhysicsDebugDraw::queue(engine::Renderer& renderer, b2World* world, const engine::Mat4& nodeToWorld) {
    if (!world) return;
    renderer.addCustomCommand(0, [&renderer, world, nodeToWorld] {
        renderer.pushModelView(nodeToWorld);
        world->DebugDraw();
        renderer.popModelView();
    });
}
