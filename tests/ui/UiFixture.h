#pragma once

#include "engine/director/Director.h"
#include "engine/nodes/FrameCache.h"
#include "engine/nodes/Scene.h"
#include "engine/testkit/Harness.h"
#include "tests/app/ShellFixture.h"
#include "tests/support/TextsFromTheActivity.h"
#include "ui/GNButtonData.h"

#include <gtest/gtest.h>

#include <string>

// A running scene over the fixture atlas of the button frames, in strict mode: a frame the faces ask for and the
// atlas lacks gives no sprite and is listed by the frame cache. Texts come from the desktop activity, which
// answers a key it has no text for with the key itself.
class UiTest : public testing_support::TextsFromTheActivity {
protected:
    static engine::HarnessConfig config() {
        engine::HarnessConfig config;
        config.strictAssets = true;
        config.assetRoot = std::string(GAME_TEST_SOURCE_DIR) + "/tests/ui/fixtures";
        return config;
    }

    void SetUp() override {
        ASSERT_TRUE(engine::FrameCache::shared().loadAtlas("ui_buttons.plist"));
        scene = engine::Scene::create();
        engine::Director::shared().start(scene);
        harness.step();
    }
    // Names the faces asked for that the atlas lacks.
    static const std::vector<std::string>& missingFrames() { return engine::FrameCache::shared().missingNames(); }
    static int clickSounds() { return countAudioCalls("play menu_select.ogg loop=0 volume=0.80"); }

    engine::Harness harness{config()};
    engine::Scene* scene = nullptr;
};
