#pragma once

#include "engine/base/Types.h"
#include "gameplay/Box2dHelper.h"

#include <box2d/box2d.h>

namespace engine {
class Renderer;
}

// The hunt's physics debug drawing: Box2D's shapes and joints as line drawings of the renderer that is executing,
// in its current model-view transform, 32 pixels per metre. Flags 0 draw nothing (normal play), 3 shapes and joints.
// Shapes are coloured by what their body is (ground and walls, the player, zombies, bullets and ropes, the ship,
// sensors, anything else), filled translucent under a full outline, so they stand out from the sprites; joints are
// lines from each body to its anchor and between the anchors.
class PhysicsDebugDraw : public b2Draw {
public:
    // What a fixture is, for its colour.
    enum class Look : uint8_t { Ground, Player, Zombie, Projectile, Ship, Sensor, Other };

    explicit PhysicsDebugDraw(float pixelsPerMeter = kPixelsPerMeter);

    void DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) override;
    void DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) override;
    // The body's axes, 0.4 m long: x red, y green.
    void DrawTransform(const b2Transform& xf) override;
    // `size` in pixels.
    void DrawPoint(const b2Vec2& p, float size, const b2Color& color) override;

    // The world as its flags ask: shapes and joints by what they are, anything else as Box2D draws it.
    void drawWorld(b2World& world);
    static Look lookOf(const b2Fixture& fixture);
    static b2Color colourOf(Look look);

    // Queues a custom command (global z 0) that draws the world in `nodeToWorld` (the transform of the node the
    // world's pixels live in) with the debug draw set on it. The world must outlive the renderer's next execution.
    static void queue(engine::Renderer& renderer, b2World* world, const engine::Mat4& nodeToWorld);
    // The same with the draw the caller set on the world, which spares the pass that finds it.
    static void queue(engine::Renderer& renderer, b2World* world, PhysicsDebugDraw* draw,
                      const engine::Mat4& nodeToWorld);

private:
    engine::Vec2 toPixels(const b2Vec2& meters) const { return {meters.x * _scale, meters.y * _scale}; }
    // The corners in pixels (at most b2_maxPolygonVertices); 0 when they make no polygon.
    int32 toPixels(const b2Vec2* vertices, int32 vertexCount, engine::Vec2 (&points)[b2_maxPolygonVertices]) const;
    void polygon(const b2Vec2* vertices, int32 vertexCount, const engine::Color4F& colour, bool filled);
    // Filled, then outlined.
    void solidPolygon(engine::Renderer& renderer, const b2Vec2* vertices, int32 vertexCount,
                      const engine::Color4F& fill, const engine::Color4F& outline);
    void drawFixture(engine::Renderer& renderer, const b2Fixture& fixture, const b2Transform& xf);
    void drawJoint(engine::Renderer& renderer, b2Joint& joint);

    float _scale;
};
