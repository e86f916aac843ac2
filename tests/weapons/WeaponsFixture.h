#pragma once

// A small real world for weapon tests: a running scene with the hunt's middle layer, the hunt's gravity, a body
// table attached to the world, and frames that step the engine and the world together as the hunt does.

#include "actors/ActorBodyPart.h"
#include "actors/Zombie.h"
#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "engine/audio/Audio.h"
#include "engine/base/Value.h"
#include "engine/director/Director.h"
#include "engine/events/EventListener.h"
#include "engine/nodes/Scene.h"
#include "engine/testkit/Harness.h"
#include "gameplay/BodyTable.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/CollisionCategories.h"
#include "gameplay/ContactListener.h"
#include "hud/FrontGraphicsHolder.h"
#include "hud/MiddleGraphicsHolder.h"
#include "levels/Level.h"
#include "tests/support/FreshTest.h"
#include "tests/support/PhysicsWorld.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// Stands in for the weapon's holder: counts the weapon's events as `HumanoidWithGuns` answers them.
struct HolderDouble {
    HolderDouble() {
        handles.push_back(GNUtils::addCustomEventListenerCallWithEventCustom(
            "EVENT_WEAPON_FIRED", [this](engine::CustomEvent* event) {
                fired.push_back(static_cast<engine::Value*>(event->userData())->toInt());
            }));
        handles.push_back(GNUtils::addCustomEventListenerCallWithVoid("EVENT_LAST_BULLET_FIRED", [this] { ++last; }));
        handles.push_back(GNUtils::addCustomEventListenerCallWithVoid("EVENT_WEAPON_LOADED", [this] { ++loaded; }));
        handles.push_back(GNUtils::addCustomEventListenerCallWithEventCustom(
            "EVENT_PLAY_GUN_SOUND_EFFECT", [this](engine::CustomEvent* event) {
                sounds.push_back(static_cast<engine::Value*>(event->userData())->toString());
            }));
    }
    std::vector<int> fired;
    int last = 0;
    int loaded = 0;
    std::vector<std::string> sounds;
    std::vector<EventListenerHandle> handles;
};

class WeaponsTest : public testing_support::FreshTest, protected testing_support::PhysicsWorld {
protected:
    // The swamp's first level: no water, no boss.
    static constexpr int kDryLevel = 2;

    void SetUp() override {
        std::srand(7);
        friction = 0.8f; // the level ground's
        BodyTable::attachToWorld(&world, &bodies);
        world.SetContactListener(&listener);
        GameState::sharedState()->currentLevelNumber = kDryLevel;
        engine::Scene* scene = engine::Scene::create();
        engine::Director::shared().start(scene);
        middle = MiddleGraphicsHolder::create();
        scene->addChild(middle.get());
        level = testing_support::makeNode<Level>();
        listener.level = level;
        front = FrontGraphicsHolder::createWithWorld(&world);
        harness.step();
    }
    void TearDown() override {
        FrontGraphicsHolder::gameSceneRemoved();
        world.SetContactListener(nullptr);
        BodyTable::attachToWorld(&world, nullptr);
    }

    // One hunt frame: the world, the contacts' requests, then the nodes' updates.
    void frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            step();
            listener.runRemovalsAfterStep();
            harness.step();
        }
    }

    // Static ground 60 m wide whose top is at y = top metres.
    b2Body* ground(float top = 0) { return PhysicsWorld::ground(level, 30, top); }

    // A static wall of ground whose left face is at x metres.
    void wall(float x) {
        b2Body* w = body(level, b2Vec2(x + 1, 5), b2_staticBody);
        box(w, 1, 5, CollisionFilters::levelGround);
    }

    // A zombie of one body at a point in metres, kept from falling over.
    std::shared_ptr<Zombie> zombie(const b2Vec2& position) {
        auto z = humanoid<Zombie>(position, false);
        z->_body->SetFixedRotation(true);
        zombies.push_back(z);
        return z;
    }

    engine::Harness harness;
    ContactListener listener{bodies};
    std::shared_ptr<MiddleGraphicsHolder> middle;
    std::shared_ptr<Level> level;
    std::shared_ptr<FrontGraphicsHolder> front;
    std::vector<std::shared_ptr<Zombie>> zombies;
};
