/*
 * Draws a Box2D world's debug view through the renderer, colouring fixtures by their role instead
 * of by Box2D's body state. A queued command pushes the node's transform and calls drawWorld,
 * which walks bodies and joints itself and hands only the remaining flags back to Box2D, whose
 * callbacks then land in the Draw methods. When the caller names no draw, the command first runs a
 * pass with g_finding set, in which those same callbacks only record the object they reached.
 * Positions stay in metres until toPixels scales them by _scale.
 */
#include "gameplay/PhysicsDebugDraw.h"

#include "engine/render/Renderer.h"
#include "gameplay/BodyHandle.h"
#include "gameplay/CollisionCategories.h"

#include <algorithm>

namespace {

constexpr float kAxisLengthMeters = 0.4f;
// Shapes are filled this translucent under their outline; sensors fainter still, so what they cover shows.
constexpr float kFillAlpha = 0.3f, kSensorFillAlpha = 0.1f, kSensorOutlineAlpha = 0.6f;
const b2Color kJointColour(0.5f, 0.8f, 0.8f);

engine::Color4F colourOf(const b2Color& c, float alphaFactor = 1) {
    return engine::Color4F(c.r, c.g, c.b, c.a * alphaFactor);
}

// Box2D keeps the draw a world holds to itself: a pass with this set only finds it.
PhysicsDebugDraw** g_finding = nullptr;

} // namespace

PhysicsDebugDraw::PhysicsDebugDraw(float pixelsPerMeter) : _scale(pixelsPerMeter) {
    SetFlags(0);
}

PhysicsDebugDraw::Look PhysicsDebugDraw::lookOf(const b2Fixture& fixture) {
    using C = CollisionCategories;
    // Tested first, so a sensor looks like a sensor whatever body carries it; the body's kind
    // comes next and wins over both the static test and the category bits.
    if (fixture.IsSensor()) return Look::Sensor;
    const b2Body& body = *fixture.GetBody();
    switch (BodyHandle::of(&body).kind) {
    case BodyKind::CageShip:
    case BodyKind::CageHook: return Look::Ship;
    case BodyKind::Bullet:
    case BodyKind::RopeDrawData: return Look::Projectile;
    default: break;
    }
    // Before the categories: Box2D's default category is the player's legs' bit.
    if (body.GetType() == b2_staticBody) return Look::Ground;
    const uint16_t category = fixture.GetFilterData().categoryBits;
    // With several bits set the first match wins: a fixture carrying a player and a zombie bit
    // shows as the player.
    if (category & (C::playerLegs | C::playerBody)) return Look::Player;
    if (category & (C::zombieLegs | C::zombieBody | C::risingZombie | C::ragdoll)) return Look::Zombie;
    if (category & bits(C::projectile)) return Look::Projectile;
    if (category & (C::solid | C::scenery)) return Look::Ground;
    return Look::Other;
}

b2Color PhysicsDebugDraw::colourOf(Look look) {
    switch (look) {
    case Look::Ground: return b2Color(0.85f, 0.6f, 0.25f);
    case Look::Player: return b2Color(0.3f, 0.6f, 1);
    case Look::Zombie: return b2Color(0.3f, 1, 0.3f);
    case Look::Projectile: return b2Color(1, 1, 0.2f);
    case Look::Ship: return b2Color(1, 0.35f, 1);
    case Look::Sensor: return b2Color(0.9f, 0.9f, 0.9f);
    case Look::Other: break;
    }
    return b2Color(0.65f, 0.65f, 0.75f);
}

int32 PhysicsDebugDraw::toPixels(const b2Vec2* vertices, int32 vertexCount,
                                 engine::Vec2 (&points)[b2_maxPolygonVertices]) const {
    // Box2D's polygons have at most b2_maxPolygonVertices corners.
    const int32 count = std::min<int32>(vertexCount, b2_maxPolygonVertices);
    // Two corners still pass and come out as a line. On 0 the points are left unset, so callers
    // must not draw them.
    if (!vertices || count < 2) return 0;
    for (int32 i = 0; i < count; ++i)
        points[i] = toPixels(vertices[i]);
    return count;
}

void PhysicsDebugDraw::polygon(const b2Vec2* vertices, int32 vertexCount, const engine::Color4F& colour,
                               bool filled) {
    engine::Vec2 points[b2_maxPolygonVertices];
    const int32 count = toPixels(vertices, vertexCount, points);
    if (count) engine::Renderer::current().drawDebugPolygon(points, std::size_t(count), colour, filled);
}

void PhysicsDebugDraw::solidPolygon(engine::Renderer& renderer, const b2Vec2* vertices, int32 vertexCount,
                                    const engine::Color4F& fill, const engine::Color4F& outline) {
    engine::Vec2 points[b2_maxPolygonVertices];
    const int32 count = toPixels(vertices, vertexCount, points);
    if (!count) return;
    renderer.drawDebugPolygon(points, std::size_t(count), fill, true);
    renderer.drawDebugPolygon(points, std::size_t(count), outline, false);
}

void PhysicsDebugDraw::DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) {
    // Each Draw callback begins with this check, because which one Box2D calls first depends on
    // the flags and on what the world holds. The renderer is not touched during the finding pass.
    if (g_finding) {
        *g_finding = this;
        return;
    }
    // The leading :: is needed: inside the class, the static colourOf(Look) hides the file's own
    // conversion from b2Color.
    polygon(vertices, vertexCount, ::colourOf(color), false);
}

void PhysicsDebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) {
    if (g_finding) {
        *g_finding = this;
        return;
    }
    solidPolygon(engine::Renderer::current(), vertices, vertexCount, ::colourOf(color, kFillAlpha), ::colourOf(color));
}

void PhysicsDebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color) {
    if (g_finding) {
        *g_finding = this;
        return;
    }
    // A length scales like a position: at 32 pixels per metre a radius of 0.5 m becomes 16 pixels.
    engine::Renderer::current().drawDebugCircle(toPixels(center), radius * _scale, ::colourOf(color), false);
}

void PhysicsDebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis,
                                       const b2Color& color) {
    if (g_finding) {
        *g_finding = this;
        return;
    }
    engine::Renderer& renderer = engine::Renderer::current();
    renderer.drawDebugCircle(toPixels(center), radius * _scale, ::colourOf(color, kFillAlpha), true);
    renderer.drawDebugCircle(toPixels(center), radius * _scale, ::colourOf(color), false);
    // The radius along the axis shows how the circle turns.
    renderer.drawDebugSegment(toPixels(center), toPixels(center + radius * axis), ::colourOf(color));
}

void PhysicsDebugDraw::DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) {
    if (g_finding) {
        *g_finding = this;
        return;
    }
    engine::Renderer::current().drawDebugSegment(toPixels(p1), toPixels(p2), ::colourOf(color));
}

void PhysicsDebugDraw::DrawTransform(const b2Transform& xf) {
    if (g_finding) {
        *g_finding = this;
        return;
    }
    engine::Renderer& renderer = engine::Renderer::current();
    engine::Vec2 origin = toPixels(xf.p);
    renderer.drawDebugSegment(origin, toPixels(xf.p + kAxisLengthMeters * xf.q.GetXAxis()),
                              engine::Color4F(1, 0, 0, 1));
    renderer.drawDebugSegment(origin, toPixels(xf.p + kAxisLengthMeters * xf.q.GetYAxis()),
                              engine::Color4F(0, 1, 0, 1));
}

void PhysicsDebugDraw::DrawPoint(const b2Vec2& p, float size, const b2Color& color) {
    if (g_finding) {
        *g_finding = this;
        return;
    }
    engine::Renderer::current().drawDebugPoint(toPixels(p), size, ::colourOf(color));
}

void PhysicsDebugDraw::drawFixture(engine::Renderer& renderer, const b2Fixture& fixture, const b2Transform& xf) {
    const Look look = lookOf(fixture);
    b2Color colour = colourOf(look);
    if (look == Look::Sensor) {
        // Fainter than solid shapes: DrawSolid* fill at kFillAlpha of this.
        colour.a = kSensorOutlineAlpha;
    }
    // The fill factor multiplies an alpha already lowered to 0.6 for sensors, so it is divided by
    // that first: 0.6 * (0.1 / 0.6) gives a fill of 0.1. Other looks have alpha 1 and fill at 0.3.
    const float fillAlpha = look == Look::Sensor ? kSensorFillAlpha / kSensorOutlineAlpha : kFillAlpha;
    const engine::Color4F outline = ::colourOf(colour);
    const b2Shape& shape = *fixture.GetShape();
    switch (shape.GetType()) {
    case b2Shape::e_circle: {
        const auto& circle = static_cast<const b2CircleShape&>(shape);
        // Shapes store their points relative to the body; b2Mul rotates and then moves them into
        // the world, still in metres.
        const b2Vec2 centre = b2Mul(xf, circle.m_p);
        const engine::Vec2 middle = toPixels(centre);
        const float radius = circle.m_radius * _scale;
        renderer.drawDebugCircle(middle, radius, ::colourOf(colour, fillAlpha), true);
        renderer.drawDebugCircle(middle, radius, outline, false);
        renderer.drawDebugSegment(middle, toPixels(centre + circle.m_radius * xf.q.GetXAxis()), outline);
        break;
    }
    case b2Shape::e_edge: {
        const auto& edge = static_cast<const b2EdgeShape&>(shape);
        renderer.drawDebugSegment(toPixels(b2Mul(xf, edge.m_vertex1)), toPixels(b2Mul(xf, edge.m_vertex2)), outline);
        break;
    }
    case b2Shape::e_chain: {
        const auto& chain = static_cast<const b2ChainShape&>(shape);
        // Stops one vertex short, since each step also reads the next: 4 vertices give 3 segments,
        // 0 or 1 give none. A looped chain closes without extra work because Box2D stores its
        // first vertex again at the end.
        for (int32 i = 0; i + 1 < chain.m_count; ++i)
            renderer.drawDebugSegment(toPixels(b2Mul(xf, chain.m_vertices[i])),
                                      toPixels(b2Mul(xf, chain.m_vertices[i + 1])), outline);
        break;
    }
    case b2Shape::e_polygon: {
        const auto& poly = static_cast<const b2PolygonShape&>(shape);
        // solidPolygon expects world positions, so the corners are transformed into a local copy
        // and the shape stays unchanged.
        b2Vec2 vertices[b2_maxPolygonVertices];
        const int32 count = std::min<int32>(poly.m_count, b2_maxPolygonVertices);
        for (int32 i = 0; i < count; ++i) vertices[i] = b2Mul(xf, poly.m_vertices[i]);
        solidPolygon(renderer, vertices, count, ::colourOf(colour, fillAlpha), outline);
        break;
    }
    case b2Shape::e_typeCount: break;
    }
}

void PhysicsDebugDraw::drawJoint(engine::Renderer& renderer, b2Joint& joint) {
    const b2Body& a = *joint.GetBodyA();
    const b2Body& b = *joint.GetBodyB();
    const b2Vec2 anchorA = joint.GetAnchorA(), anchorB = joint.GetAnchorB();
    const b2JointType type = joint.GetType();
    if (type == e_distanceJoint || type == e_ropeJoint) {
        // A rope's links: the line between what it ties.
        renderer.drawDebugSegment(toPixels(anchorA), toPixels(anchorB), ::colourOf(colourOf(Look::Projectile)));
        return;
    }
    const engine::Color4F colour = ::colourOf(kJointColour);
    // Three lines run from body A's origin through both anchors to body B's origin. Where the
    // joint holds the anchors together, the middle one shrinks to nothing, so a visible gap shows
    // the joint being pulled apart.
    renderer.drawDebugSegment(toPixels(a.GetPosition()), toPixels(anchorA), colour);
    renderer.drawDebugSegment(toPixels(anchorA), toPixels(anchorB), colour);
    renderer.drawDebugSegment(toPixels(b.GetPosition()), toPixels(anchorB), colour);
}

void PhysicsDebugDraw::drawWorld(b2World& world) {
    // Kept because the flags are narrowed for Box2D's own pass below and must be put back
    // afterwards.
    const uint32 flags = GetFlags();
    engine::Renderer& renderer = engine::Renderer::current();
    if (flags & e_shapeBit) {
        for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
            // Disabled bodies take no part in collisions, so their shapes would show obstacles
            // that nothing can touch.
            if (!body->IsEnabled()) continue;
            for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
                drawFixture(renderer, *fixture, body->GetTransform());
        }
    }
    if (flags & e_jointBit) {
        for (b2Joint* joint = world.GetJointList(); joint; joint = joint->GetNext()) drawJoint(renderer, *joint);
    }
    // Bounding boxes, pairs and centres of mass as Box2D draws them.
    const uint32 rest = flags & ~uint32(e_shapeBit | e_jointBit);
    if (!rest) return;
    // Without this Box2D would draw shapes and joints a second time in its own colours. Flags 7
    // leave 4, the bounding boxes; flags 3 leave 0 and have already returned. It works only if
    // this object is the draw set on the world, since DebugDraw reads the flags from there.
    SetFlags(rest);
    world.DebugDraw();
    // Skipping this would lose shapes and joints from the next frame on.
    SetFlags(flags);
}

void PhysicsDebugDraw::queue(engine::Renderer& renderer, b2World* world, const engine::Mat4& nodeToWorld) {
    if (!world) return;
    // The command runs later: the matrix is copied into it, but the world and renderer are only
    // referred to.
    renderer.addCustomCommand(0, [&renderer, world, nodeToWorld] {
        PhysicsDebugDraw* draw = nullptr;
        g_finding = &draw;
        world->DebugDraw();
        // Cleared before drawWorld, whose Box2D pass would otherwise record the object again
        // instead of drawing; it would also be left pointing at a local variable.
        g_finding = nullptr;
        // Still null when no callback came, as with flags 0 or a world with nothing to show for
        // its flags.
        if (!draw) return;
        renderer.pushModelView(nodeToWorld);
        draw->drawWorld(*world);
        // Balances the push, so later commands get back the transform they had.
        renderer.popModelView();
    });
}

void PhysicsDebugDraw::queue(engine::Renderer& renderer, b2World* world, PhysicsDebugDraw* draw,
                             const engine::Mat4& nodeToWorld) {
    // The draw must outlive the command as the world must, and must be the one set on that world
    // for drawWorld's last pass to reach it.
    if (!world || !draw) return;
    renderer.addCustomCommand(0, [&renderer, world, draw, nodeToWorld] {
        renderer.pushModelView(nodeToWorld);
        draw->drawWorld(*world);
        renderer.popModelView();
    });
}
