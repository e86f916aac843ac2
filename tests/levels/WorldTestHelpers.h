#pragma once

// What the world tests read off a built level: picture frames and the ground body's fixtures.

#include "engine/nodes/Sprite.h"
#include "gameplay/Box2dHelper.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

inline std::string frameOf(const engine::Node* node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    return sprite ? sprite->frameName() : std::string();
}

// The ground body's fixtures in the order they were made.
inline std::vector<b2Fixture*> fixturesOf(b2Body* body) {
    std::vector<b2Fixture*> fixtures;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
    std::reverse(fixtures.begin(), fixtures.end()); // Box2D lists the newest first
    return fixtures;
}

inline int fixtureCount(b2Body* body) { return static_cast<int>(fixturesOf(body).size()); }

// The box (px) around the polygons of the fixtures [first, last) in making order; last -1: to the newest.
struct PixelBox {
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
};
inline PixelBox fixtureBox(b2Body* body, int first, int last = -1) {
    const auto fixtures = fixturesOf(body);
    const std::size_t end = last < 0 ? fixtures.size() : static_cast<std::size_t>(last);
    PixelBox box;
    for (std::size_t i = static_cast<std::size_t>(first); i < end; ++i) {
        const auto* shape = static_cast<const b2PolygonShape*>(fixtures[i]->GetShape());
        for (int v = 0; v < shape->m_count; ++v) {
            const b2Vec2 p = body->GetWorldPoint(shape->m_vertices[v]);
            box.left = std::min(box.left, p.x * 32);
            box.right = std::max(box.right, p.x * 32);
            box.bottom = std::min(box.bottom, p.y * 32);
            box.top = std::max(box.top, p.y * 32);
        }
    }
    return box;
}

// The x range (px) of the ground body's fixtures made after the first `skip`.
inline std::pair<float, float> fixtureSpan(b2Body* body, int skip) {
    const PixelBox box = fixtureBox(body, skip);
    return {box.left, box.right};
}

// The top of the level's ground at x (px) below `from`, or NAN where there is none.
inline float groundTop(b2World& world, b2Body* ground, float x, float from = 3000) {
    struct Highest : b2RayCastCallback {
        b2Body* ground = nullptr;
        float fraction = 2;
        float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float f) override {
            if (fixture->GetBody() != ground || fixture->GetShape()->GetType() != b2Shape::e_polygon) return -1;
            fraction = std::min(fraction, f);
            return f;
        }
    } highest;
    highest.ground = ground;
    const float to = -3000;
    world.RayCast(&highest, Box2dHelper::toMeters(engine::Vec2(x, from)), Box2dHelper::toMeters(engine::Vec2(x, to)));
    return highest.fraction > 1 ? NAN : from + (to - from) * highest.fraction;
}
