#pragma once

#include "app/HardwareDetection.h"
#include "app/SceneInfo.h"
#include "app/TextManager.h"
#include "engine/director/Director.h"
#include "engine/nodes/FrameCache.h"
#include "engine/testkit/Harness.h"
#include "frontend/SettingsScene.h"
#include "tests/support/BridgeTest.h"
#include "tests/support/Jvm.h"
#include "ui/GNButtonData.h"

#include <gtest/gtest.h>

#include <string>

// A running settings scene over the ui fixtures' button frames, with taps and dialog answers.
class SettingsSceneTest : public testing_support::BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        ASSERT_TRUE(engine::FrameCache::shared().loadAtlas("ui_buttons.plist"));
        engine::Director::shared().start(engine::Scene::create());
        harness.step();
    }
    void TearDown() override {
        if (scene) scene->release();
        BridgeTest::TearDown();
    }
    // A settings scene of the view the selector chooses, running.
    SettingsScene* open(void (*select)()) {
        select();
        if (scene) scene->release();
        scene = SettingsScene::createScene();
        EXPECT_NE(scene, nullptr);
        scene->retain();
        engine::Director& director = engine::Director::shared();
        director.replaceRunningScene(scene);
        harness.runUntil([&] { return director.runningScene() == scene && !director.isTransitioning(); }, 120);
        SceneInfo::sharedInfo()->targetScene = 0;
        return scene;
    }
    std::string localized(const char* key) const { return TextManager::sharedManager()->localizedStringForKey(key); }
    engine::Vec2 worldCentre(const std::shared_ptr<engine::Node>& node) const {
        return node->parent()->toWorld(node->position());
    }
    void tap(int buttonId) {
        GNButtonData* button = scene->buttonData(buttonId);
        ASSERT_NE(button, nullptr) << buttonId;
        harness.tap(worldCentre(button->getContainerNode()));
        harness.step();
    }
    // Taps the button and answers the dialog it opens with the Java side's value for a dialog button.
    void tapAndAnswer(int buttonId, const char* answer) {
        testing_support::Jvm::setSetting("dialogAnswer", answer);
        tap(buttonId);
        ASSERT_TRUE(testing_support::Jvm::pumpUntil([] { return true; }));
        testing_support::Jvm::flushAnswers();
        testing_support::Jvm::pump();
        harness.step();
    }
    int target() const { return SceneInfo::sharedInfo()->targetScene; }

    // Over the button frames of the ui fixtures.
    static engine::HarnessConfig config() {
        engine::HarnessConfig config;
        config.assetRoot = std::string(GAME_TEST_SOURCE_DIR) + "/tests/ui/fixtures";
        return config;
    }

    engine::Harness harness{config()};
    SettingsScene* scene = nullptr;
};
