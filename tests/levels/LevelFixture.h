#pragma once

// A small real world with a level on it: the hunt's gravity, its body table, the middle and front layers, and
// helpers for actors with one body and for counting the sounds that played.

#include "actors/Player.h"
#include "actors/Zombie.h"
#include "app/Allocators.h"
#include "app/GameState.h"
#include "engine/audio/Audio.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/testkit/Harness.h"
#include "gameplay/BodyTable.h"
#include "gameplay/Box2dHelper.h"
#include "hud/FrontGraphicsHolder.h"
#include "hud/MiddleGraphicsHolder.h"
#include "levels/Level.h"
#include "levels/LevelInfo.h"
#include "tests/support/FreshTest.h"
#include "tests/support/PhysicsView.h"
#include "tests/support/SoundsPlayed.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

template <typename T> std::shared_ptr<T> makeNode() {
    auto node = gn_vantic_allocator<T>::alloc();
    EXPECT_TRUE(node->init());
    return node;
}

class LevelTest : public testing_support::FreshTest {
protected:
    void SetUp() override {
        std::srand(7);
        GameState::sharedState()->currentWorldTheme = WorldThemeSwamp;
        front = FrontGraphicsHolder::createWithWorld(&world);
        middle = MiddleGraphicsHolder::create();
        // A running scene, so that updates, timers and actions run as frames pass.
        scene = engine::Scene::create();
        engine::Director::shared().start(scene);
        scene->addChild(middle.get());
        scene->addChild(front.get());
        harness.step();
    }
    void TearDown() override {
        // The hunt's order: the bodies' owners go with the world, then the level.
        bodies.clear();
        level.reset();
        FrontGraphicsHolder::gameSceneRemoved();
    }

    // A game layer for pictures with level (0, 0) at the picture pixel `origin`: the middle and front layers move
    // under it, so they share its level pixels, and the world's physics is drawn over them.
    PhysicsView* physicsViewAt(const engine::Vec2& origin, float scale = 1) {
        auto* view = new PhysicsView(&world);
        view->init();
        view->autorelease();
        view->setPosition(origin);
        view->setScale(scale);
        scene->addChild(view);
        middle->removeFromParent(false);
        view->addChild(middle.get());
        front->removeFromParent(false);
        view->addChild(front.get(), 1);
        return view;
    }

    // A level of the theme whose borders are the given corners (pixels), its ground built.
    void buildLevel(WorldThemes theme = WorldThemeSwamp, engine::Vec2 leftBottom = engine::Vec2(-1000, -300),
                    engine::Vec2 rightTop = engine::Vec2(1000, 600)) {
        level = Level::createWithWorld(&world, middle, &bodies);
        ASSERT_TRUE(level);
        level->_levelInfo = LevelInfo::create();
        level->_levelInfo->theme = theme;
        level->_leftBottomBorder = leftBottom;
        level->_rightTopBorder = rightTop;
        level->configureLevelWithWorld(&world, middle);
        scene->addChild(level.get());
    }

    // An actor with one dynamic box body at a point in pixels, moving at vx m/s.
    template <typename T> std::shared_ptr<T> actorAt(const engine::Vec2& pixels, float vx = 0) {
        auto actor = makeNode<T>();
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = Box2dHelper::toMeters(pixels);
        def.linearVelocity.Set(vx, 0);
        b2Body* body = world.CreateBody(&def);
        b2PolygonShape shape;
        Box2dHelper::setAsBox(shape, 0.4f, 0.9f);
        body->CreateFixture(&shape, 1);
        actor->_body = body;
        actor->setPosition(pixels);
        return actor;
    }

    static int soundsPlayed(const std::string& file) { return testing_support::soundsPlayed(file); }
    // Plays of any of the files whose names start with the prefix.
    static int soundsPlayedStartingWith(const std::string& prefix) {
        int count = 0;
        for (const auto& call : engine::Audio::calls())
            if (call.call == engine::Audio::Call::Play && call.file.rfind(prefix, 0) == 0) ++count;
        return count;
    }

    engine::Harness harness;
    b2World world{b2Vec2(0, -25)};
    BodyTable bodies;
    std::shared_ptr<FrontGraphicsHolder> front;
    std::shared_ptr<MiddleGraphicsHolder> middle;
    std::shared_ptr<Level> level;
    engine::Scene* scene = nullptr;
};

// The same with the world's body table attached, as the hunt has it, for props whose bodies register themselves.
class LevelWithBodiesTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        BodyTable::attachToWorld(&world, &bodies);
    }
    void TearDown() override {
        BodyTable::attachToWorld(&world, nullptr);
        LevelTest::TearDown();
    }
};
