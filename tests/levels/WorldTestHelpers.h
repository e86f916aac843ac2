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

inline int fixtureCount(b2Body* body) {
    int n = 0;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) ++n;
    return n;
}

// The x range (px) of the ground body's fixtures made after the first `skip`.
inline std::pair<float, float> fixtureSpan(b2Body* body, int skip) {
    std::vector<b2Fixture*> fixtures;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
    std::reverse(fixtures.begin(), fixtures.end()); // Box2D lists the newest first
    float lo = 1e9f, hi = -1e9f;
    for (std::size_t i = static_cast<std::size_t>(skip); i < fixtures.size(); ++i) {
        const auto* shape = static_cast<const b2PolygonShape*>(fixtures[i]->GetShape());
        for (int v = 0; v < shape->m_count; ++v) {
            const b2Vec2 p = body->GetWorldPoint(shape->m_vertices[v]);
            lo = std::min(lo, p.x * 32);
            hi = std::max(hi, p.x * 32);
        }
    }
    return {lo, hi};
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
