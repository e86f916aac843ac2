#pragma once

#include "app/DataNode.h"
#include "app/DebugVariables.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/nodes/FrameCache.h"
#include "engine/nodes/Scene.h"
#include "engine/testkit/Harness.h"
#include "state/GameData.h"
#include "state/GameDataForGeneralInfo.h"
#include "tests/support/TextsFromTheActivity.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// A running scene over the two fixture pages of the kiosk's frames, in strict mode: a frame the objects ask for and
// the pages lack gives no sprite and is listed by the frame cache. Page 2 holds frames at the very rectangles of
// page 1's frames of the stage before them. Texts come from the desktop activity.
class KioskObjectsTest : public testing_support::TextsFromTheActivity {
protected:
    static engine::HarnessConfig config(engine::Size frameSize = {1280, 720}) {
        engine::HarnessConfig config;
        config.strictAssets = true;
        config.frameSize = frameSize;
        config.assetRoot = std::string(GAME_TEST_SOURCE_DIR) + "/tests/kiosk/fixtures";
        return config;
    }

    void SetUp() override {
        ASSERT_TRUE(engine::FrameCache::shared().loadAtlas("kiosk_objects_1.plist"));
        ASSERT_TRUE(engine::FrameCache::shared().loadAtlas("kiosk_objects_2.plist"));
        scene = engine::Scene::create();
        engine::Director::shared().start(scene);
        harness.step();
    }

    static void setLevel(int level) { GameData::sharedData()->getGeneralInfo()->playerLevel = level; }
    static DebugVariables& switches() { return *DebugVariables::sharedVariables(); }
    static const std::vector<std::string>& missingFrames() { return engine::FrameCache::shared().missingNames(); }

    // Puts the node on the running scene (so its actions and updates run) and keeps it.
    template <typename T> std::shared_ptr<T> show(std::shared_ptr<T> node, engine::Vec2 position = {}) {
        if (!node) return node;
        node->setPosition(position);
        scene->addChild(node.get());
        held.push_back(node);
        return node;
    }

    // Records the points that "KIOSK_UPGRADE_ANIMATION" carries, in order.
    void recordUpgradePoints() {
        engine::Director::shared().eventDispatcher().onCustom(
            "KIOSK_UPGRADE_ANIMATION",
            [this](engine::CustomEvent* e) { upgradePoints.push_back(static_cast<DataNode*>(e->userData())->point); });
    }

    engine::Harness harness{config()};
    engine::Scene* scene = nullptr;
    std::vector<std::shared_ptr<engine::Node>> held;
    std::vector<engine::Vec2> upgradePoints;
};
