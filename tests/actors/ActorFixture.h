#pragma once

// A small real world for actor tests: a running scene with a game layer, the hunt's gravity, a front layer, and
// humanoids built the way the player and zombie builders build them (two bodies, a root and a torso part).

#include "actors/ActorBodyPart.h"
#include "actors/Humanoid.h"
#include "app/Allocators.h"
#include "app/GameState.h"
#include "engine/audio/Audio.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/testkit/Harness.h"
#include "gameplay/BodyTable.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/CollisionCategories.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/Level.h"
#include "tests/support/FreshTest.h"
#include "tests/support/PhysicsWorld.h"
#include "tests/support/SoundsPlayed.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

class ActorTest : public testing_support::FreshTest, protected testing_support::PhysicsWorld {
protected:
    // A level without water or boss: the swamp's first level.
    static constexpr int kDryLevel = 2;
    // The lagoon: water at 560 px.
    static constexpr int kWaterLevel = 70;
    static constexpr float kWaterLine = 560;

    void SetUp() override {
        std::srand(3);
        friction = 0.8f; // the level ground's
        BodyTable::attachToWorld(&world, &bodies);
        GameState::sharedState()->currentLevelNumber = kDryLevel;
        engine::Scene* scene = engine::Scene::create();
        engine::Director::shared().start(scene);
        layer = engine::Node::create();
        scene->addChild(layer);
        front = FrontGraphicsHolder::createWithWorld(&world);
        harness.step();
    }
    void TearDown() override {
        FrontGraphicsHolder::gameSceneRemoved();
        BodyTable::attachToWorld(&world, nullptr);
    }

    // Static ground 40 m wide whose top is at y = top metres.
    b2Body* ground(float top = 0) { return PhysicsWorld::ground(level, 20, top); }

    // A humanoid of the template at a point in pixels, in the game layer, with its two body parts.
    template <typename T = Humanoid>
    std::shared_ptr<T> humanoid(ActorTemplates actorTemplate, int team, const engine::Vec2& position,
                                int headHeight = 0) {
        auto actor = gn_vantic_allocator<T>::alloc();
        EXPECT_TRUE(actor->initWithWorld(&world, position, team, actorTemplate, ActorSubTypeNone, headHeight));
        actor->setupRootActorBodyPartWithOwner(actor, actor->_body, actor);
        actor->setupChildActorBodyPartWithOwner(actor, ActorBodyPart::KindTorso, actor->_torsoBody, actor->_body,
                                                actor->_upperBodyContainer);
        actor->_maxSpeed = 10;
        actor->_maxSpeedFactor = 1;
        layer->addChild(actor.get());
        return actor;
    }

    // Engine frames (updates, timers, actions), each followed by one physics step.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            harness.step();
            world.Step(1.0f / 60, 12, 6);
        }
    }

    static int soundsPlayed(const std::string& file) { return testing_support::soundsPlayed(file); }

    engine::Harness harness;
    engine::Node* layer = nullptr;
    std::shared_ptr<Level> level = gn_vantic_allocator<Level>::alloc();
    std::shared_ptr<FrontGraphicsHolder> front;
};
