#pragma once

// A hunt's three render layers as the hunt scene stacks them, over a real world with a body table: the game layer
// in a running scene, a level node, the middle layer and the front layer.

#include "app/DravikMathUtil.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "app/HardwareDetection.h"
#include "engine/audio/Audio.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/testkit/Harness.h"
#include "gameplay/BodyTable.h"
#include "hud/FrontGraphicsHolder.h"
#include "hud/GameLayer.h"
#include "hud/MiddleGraphicsHolder.h"
#include "tests/support/FreshTest.h"
#include "tests/support/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

class LayersTest : public testing_support::FreshTest, protected testing_support::PhysicsWorld {
protected:
    // The swamp's first level: no water. The lagoon's: water at 560 points.
    static constexpr int kDryLevel = 2;
    static constexpr int kWaterLevel = 70;
    static constexpr float kWaterLine = 560;

    void SetUp() override {
        std::srand(11);
        BodyTable::attachToWorld(&world, &bodies);
        GameState::sharedState()->currentLevelNumber = kDryLevel;
        scene = engine::Scene::create();
        engine::Director::shared().start(scene);
        build();
        harness.step();
    }
    void TearDown() override {
        FrontGraphicsHolder::gameSceneRemoved(front.get());
        BodyTable::attachToWorld(&world, nullptr);
    }

    // The hunt scene's stack of layers, made in its order.
    void build() {
        gameLayer = GameLayer::createWithSize(HardwareDetection::realWinSize(), false);
        levelNode = testing_support::makeNode<GNBase<engine::Node>>();
        middle = MiddleGraphicsHolder::create();
        front = FrontGraphicsHolder::createWithWorld(&world);
        scene->addChild(gameLayer.get(), GameLayer::kSceneZ);
        gameLayer->addChild(levelNode, GameLayer::kLevelZ);
        gameLayer->addChild(middle, GameLayer::kMiddleZ);
        gameLayer->addChild(front, GameLayer::kFrontZ);
    }

    // Frame names of the particles and pieces the front layer's batch node holds, in order of making.
    std::vector<std::string> made(const char* type = "Box2dParticle") const {
        std::vector<std::string> names;
        for (engine::Node* child : front->_batchNode->children())
            if (child->typeName() == type) names.push_back(static_cast<engine::Sprite*>(child)->frameName());
        return names;
    }
    static int countStartingWith(const std::vector<std::string>& names, const std::string& prefix) {
        int count = 0;
        for (const auto& name : names) count += name.rfind(prefix, 0) == 0;
        return count;
    }
    // The first draws after seeding rand() with the seed, as the effects take them; the generator is seeded again
    // so that the effect under test takes the same draws.
    static std::vector<float> drawsFromSeed(unsigned seed, int count) {
        std::srand(seed);
        std::vector<float> draws;
        for (int i = 0; i < count; ++i) draws.push_back(DravikMathUtil::randomFloatFrom(0, 1));
        std::srand(seed);
        return draws;
    }
    // The first child of the front layer's batch node of that type.
    engine::Node* firstMade(const char* type) const {
        for (engine::Node* child : front->_batchNode->children())
            if (child->typeName() == type) return child;
        return nullptr;
    }
    // Plays of any sound so far, as "file volume" lines.
    static std::vector<std::string> plays() {
        std::vector<std::string> lines;
        for (const auto& call : engine::Audio::calls()) {
            if (call.call != engine::Audio::Call::Play) continue;
            char volume[16];
            std::snprintf(volume, sizeof volume, " %.1f", call.volume);
            lines.push_back(call.file + volume);
        }
        return lines;
    }
    // Hunt frames: the world's step, the engine's frame, and the play's frame counter.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(kStep, kVelocityIterations, kPositionIterations);
            harness.step();
            GameState::sharedState()->advanceOneFrame();
        }
    }

    engine::Harness harness;
    engine::Scene* scene = nullptr;
    std::shared_ptr<GameLayer> gameLayer;
    std::shared_ptr<GNBase<engine::Node>> levelNode;
    std::shared_ptr<MiddleGraphicsHolder> middle;
    std::shared_ptr<FrontGraphicsHolder> front;
};
