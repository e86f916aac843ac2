#pragma once

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/nodes/FrameCache.h"
#include "engine/nodes/Scene.h"
#include "engine/testkit/Harness.h"
#include "frontend/TutorialLayer.h"
#include "tests/support/SoundsPlayed.h"
#include "tests/support/TextsFromTheActivity.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A host scene with the tutorial layer at z 2000 over a full-screen host listener that counts the touches and back
// keys reaching it, the layer's two events recorded, and the tutorial frames from a fixture atlas. Texts come from
// the desktop activity, which answers a key with the key itself.
class TutorialTest : public testing_support::TextsFromTheActivity {
protected:
    static constexpr float kFrame = 1.0f / 60;

    static engine::HarnessConfig config() {
        engine::HarnessConfig config;
        config.assetRoot = std::string(GAME_TEST_SOURCE_DIR) + "/tests/frontend/fixtures";
        return config;
    }

    void SetUp() override {
        ASSERT_TRUE(engine::FrameCache::shared().loadAtlas("tutorial.plist"));
        scene = engine::Scene::create();
        engine::Director::shared().start(scene);
        harness.step();

        auto* touches = engine::TouchListener::create();
        touches->began = [this](engine::Touch*, engine::Event*) {
            ++hostTouches;
            return true;
        };
        auto* keys = engine::KeyListener::create();
        keys->released = [this](engine::KeyCode, engine::Event*) { ++hostKeys; };
        hostListeners.push_back(GNUtils::addEventListenerWithSceneGraphPriority(touches, scene));
        hostListeners.push_back(GNUtils::addEventListenerWithSceneGraphPriority(keys, scene));
        for (const char* name : {"TUTORIAL_STEP_CHANGED", "TUTORIAL_BUBBLE_HIDDEN"})
            hostListeners.push_back(GNUtils::addCustomEventListenerCallWithEventCustom(
                name, [this, name](engine::CustomEvent* event) {
                    events.push_back(name);
                    eventData.push_back(event->userData());
                }));

        layer = TutorialLayer::create();
        ASSERT_TRUE(layer);
        scene->addChild(layer.get(), 2000);
    }

    int count(const std::string& name) const { return int(std::count(events.begin(), events.end(), name)); }
    // Taps in an empty corner of the screen.
    void tap() { harness.tap(engine::Vec2(640, 700)); }
    // Steps until the bubble on show can be clicked, then taps; false when it never could.
    bool tapWhenClickable() {
        if (!harness.runUntil([this] { return layer->bubbleCanBeClicked(); }, 300)) return false;
        tap();
        return true;
    }
    // The frame names of a portrait holder: its inner holder's children.
    static std::vector<std::string> portraitFrames(engine::Node* holder) {
        std::vector<std::string> names;
        if (!holder || holder->children().empty()) return names;
        for (engine::Node* child : holder->children().front()->children())
            names.push_back(static_cast<engine::Sprite*>(child)->frameName());
        return names;
    }
    // Keeps a node alive past its removal, so a test can see it gone from its parent.
    static std::shared_ptr<engine::Node> keep(engine::Node* node) { return gn_vantic_allocator<engine::Node>::wrap(node); }
    static int sounds(const std::string& file) { return testing_support::soundsPlayed(file); }

    engine::Harness harness{config()};
    engine::Scene* scene = nullptr;
    std::shared_ptr<TutorialLayer> layer;
    std::vector<EventListenerHandle> hostListeners;
    std::vector<std::string> events;
    std::vector<void*> eventData;
    int hostTouches = 0;
    int hostKeys = 0;
};
