#pragma once

#include "actors/ActorBodyPart.h"
#include "app/Allocators.h"
#include "gameplay/BodyTable.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/CollisionCategories.h"

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>

namespace testing_support {

// A game node made as the game makes them (allocated, then init); empty when init fails.
template <typename T> std::shared_ptr<T> makeNode() {
    auto node = gn_vantic_allocator<T>::alloc();
    return node->init() ? node : nullptr;
}

// A Box2D world for tests and benchmarks as the hunt has it: its gravity, its step, a body table whose handles
// are the bodies' user data, and builders of bodies and fixtures (metres) with the game's collision filters.
// Header-only, so that benchmarks use it without the tests' libraries.
class PhysicsWorld {
public:
    static constexpr float kGravity = -25;       // m/s², the hunt's
    static constexpr float kStep = 1.0f / 60;    // seconds a frame
    static constexpr int kVelocityIterations = 12;
    static constexpr int kPositionIterations = 6;

    PhysicsWorld() : world(b2Vec2(0, kGravity)) {}
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // A body whose user data is the node's handle in the table.
    template <typename T>
    b2Body* body(const std::shared_ptr<T>& node, const b2Vec2& position, b2BodyType type = b2_dynamicBody,
                 float angle = 0) {
        b2Body* made = body(position, type, angle);
        made->GetUserData().pointer = bodies.add(node).bits();
        return made;
    }
    // A body that belongs to nothing.
    b2Body* body(const b2Vec2& position, b2BodyType type = b2_dynamicBody, float angle = 0) {
        b2BodyDef def;
        def.type = type;
        def.position = position;
        def.angle = angle;
        return world.CreateBody(&def);
    }

    // Fixtures of density 1 and the current friction; `fixtureData` is the fixture's user data (a level
    // material, say). Null when the shape is refused.
    b2Fixture* box(b2Body* on, float halfWidth, float halfHeight, const CollisionFilter& filter, bool sensor = false,
                   void* fixtureData = nullptr) {
        b2PolygonShape shape;
        if (!Box2dHelper::setAsBox(shape, halfWidth, halfHeight)) return nullptr;
        return fixture(on, shape, filter, sensor, fixtureData);
    }
    b2Fixture* circle(b2Body* on, float radius, const CollisionFilter& filter, bool sensor = false) {
        b2CircleShape shape;
        shape.m_radius = radius;
        return fixture(on, shape, filter, sensor, nullptr);
    }
    b2Fixture* fixture(b2Body* on, const b2Shape& shape, const CollisionFilter& filter, bool sensor,
                       void* fixtureData) {
        b2FixtureDef def;
        def.shape = &shape;
        def.density = 1;
        def.friction = friction;
        def.isSensor = sensor;
        def.filter.categoryBits = filter.categoryBits;
        def.filter.maskBits = filter.maskBits;
        def.userData.pointer = reinterpret_cast<uintptr_t>(fixtureData);
        return on->CreateFixture(&def);
    }

    // Static level ground, 2 m thick, centred on x = 0, its top at y = top metres; owned by `level` in the table.
    template <typename T>
    b2Body* ground(const std::shared_ptr<T>& level, float halfWidth, float top = 0, void* fixtureData = nullptr) {
        b2Body* g = body(level, b2Vec2(0, top - 1), b2_staticBody);
        box(g, halfWidth, 1, CollisionFilters::levelGround, false, fixtureData);
        return g;
    }

    // A humanoid of the player's or the zombies' team with one body (legs and upper body in one) at a position in
    // metres, its node there too; its speed limit is one no contact rule reaches.
    template <typename T> std::shared_ptr<T> humanoid(const b2Vec2& position, bool player) {
        auto actor = makeNode<T>();
        auto part = makeNode<ActorBodyPart>();
        part->_owner = actor;
        b2Body* b = body(part, position);
        part->_partBody = b;
        box(b, 0.4f, 0.9f, player ? CollisionFilters::playerLegs : CollisionFilters::zombieLegs);
        actor->_bodyParts.push_back(part);
        actor->_body = b;
        actor->_torsoBody = b;
        actor->_team = player ? 1 : 2;
        actor->_maxSpeed = 50;
        actor->_maxSpeedFactor = 1;
        actor->setPosition(Box2dHelper::toPixels(position));
        return actor;
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.Step(kStep, kVelocityIterations, kPositionIterations);
    }

    // Friction of the fixtures made from now on.
    float friction = 0.5f;
    b2World world;
    BodyTable bodies;
};

} // namespace testing_support
