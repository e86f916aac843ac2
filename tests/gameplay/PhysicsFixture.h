#pragma once

// A small real world for physics tests: the hunt's gravity, the game's contact listener, and helpers that make
// bodies carrying the game's user data and filters.

#include "actors/ActorBodyPart.h"
#include "actors/Player.h"
#include "actors/Zombie.h"
#include "app/Allocators.h"
#include "engine/audio/Audio.h"
#include "engine/testkit/Harness.h"
#include "gameplay/BodyTable.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/CollisionCategories.h"
#include "gameplay/ContactListener.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/Level.h"
#include "levels/LevelFixtureData.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Records the effects asked of the front layer.
class RecordingFrontGraphicsHolder : public FrontGraphicsHolder {
public:
    static std::shared_ptr<RecordingFrontGraphicsHolder> install() {
        auto holder = gn_vantic_allocator<RecordingFrontGraphicsHolder>::alloc();
        holder->init();
        _sharedHolder = holder;
        return holder;
    }
    void bulletHit(int, const std::shared_ptr<Bullet>&, const engine::Vec2& position, float,
                   const std::shared_ptr<Actor>&) override {
        effects.push_back("hit");
        hitPositions.push_back(position);
    }
    void addSparklesAtPosition(const engine::Vec2&, float) override { effects.push_back("sparkles"); }
    void addWoodSplintersAtPosition(const engine::Vec2&, float) override { effects.push_back("splinters"); }
    void addSurfboardHitAnimationToPoint(const engine::Vec2&) override { effects.push_back("surfboard"); }

    std::vector<std::string> effects;
    std::vector<engine::Vec2> hitPositions;
};

// Records the hits a zombie is told about.
class RecordingZombie : public Zombie {
public:
    void weaponHitAtPosition(const engine::Vec2& position, const std::shared_ptr<Bullet>&, int mode) override {
        weaponHits.push_back(mode);
        weaponHitPositions.push_back(position);
    }
    void bulletHitAtPosition(const engine::Vec2&, const std::shared_ptr<Bullet>&) override { ++bulletHits; }
    void wasHitOnArmorWithBullet(const std::shared_ptr<Bullet>& bullet) override {
        ++armourHits;
        Zombie::wasHitOnArmorWithBullet(bullet);
    }
    void showJumpingAnimation() override { ++jumpAnimations; }

    std::vector<int> weaponHits;
    std::vector<engine::Vec2> weaponHitPositions;
    int bulletHits = 0;
    int armourHits = 0;
    int jumpAnimations = 0;
};

class RecordingPlayer : public Player {
public:
    void showJumpingAnimation() override { ++jumpAnimations; }
    int jumpAnimations = 0;
};

template <typename T> std::shared_ptr<T> makeNode() {
    auto node = gn_vantic_allocator<T>::alloc();
    EXPECT_TRUE(node->init());
    return node;
}

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Audio::reset();
        world.SetContactListener(&listener);
        level = makeNode<Level>();
        listener.level = level;
        front = RecordingFrontGraphicsHolder::install();
    }
    void TearDown() override {
        FrontGraphicsHolder::gameSceneRemoved();
        world.SetContactListener(nullptr);
    }

    // A body whose user data is the node's handle in the test's body table.
    template <typename T>
    b2Body* body(const std::shared_ptr<T>& node, const b2Vec2& position, b2BodyType type = b2_dynamicBody,
                 float angle = 0) {
        b2BodyDef def;
        def.type = type;
        def.position = position;
        def.angle = angle;
        def.userData.pointer = bodies.add(node).bits();
        return world.CreateBody(&def);
    }

    b2Fixture* box(b2Body* on, float halfWidth, float halfHeight, const CollisionFilter& filter, bool sensor = false,
                   void* fixtureData = nullptr) {
        b2PolygonShape shape;
        EXPECT_TRUE(Box2dHelper::setAsBox(shape, halfWidth, halfHeight));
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
        def.friction = 0.5f;
        def.isSensor = sensor;
        def.filter.categoryBits = filter.categoryBits;
        def.filter.maskBits = filter.maskBits;
        def.userData.pointer = reinterpret_cast<uintptr_t>(fixtureData);
        return on->CreateFixture(&def);
    }

    // Static ground of the material whose top is at y = 0 m, 20 m wide.
    b2Body* ground(LevelMaterialTypes material = LevelMaterialGround, float top = 0) {
        auto data = LevelFixtureData::createWithMaterialType(material);
        level->addChild(data);
        b2Body* g = body(level, b2Vec2(0, top - 1), b2_staticBody);
        box(g, 10, 1, CollisionFilters::levelGround, false, data.get());
        return g;
    }

    // A humanoid with one body (its legs and upper body in one) at a position in metres; the node sits there too.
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
        // A limit no contact rule reaches (the player and zombie builders set their own).
        actor->_maxSpeed = 50;
        actor->_maxSpeedFactor = 1;
        actor->setPosition(Box2dHelper::toPixels(position));
        return actor;
    }

    // As the hunt steps: the world, then what the contacts asked for.
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world.Step(1.0f / 60, 12, 6);
            listener.runRemovalsAfterStep();
        }
    }

    // Effects named ".aifc" play as the ".ogg" file of that name.
    int soundsPlayed(const std::string& file) const {
        std::string played = file;
        const size_t at = played.find(".aifc");
        if (at != std::string::npos) played.replace(at, 5, ".ogg");
        int count = 0;
        for (const auto& call : engine::Audio::calls()) {
            if (call.call == engine::Audio::Call::Play && call.file == played) ++count;
        }
        return count;
    }

    engine::Harness harness;
    b2World world{b2Vec2(0, -25)};
    BodyTable bodies;
    ContactListener listener{bodies};
    std::shared_ptr<Level> level;
    std::shared_ptr<RecordingFrontGraphicsHolder> front;
};
