#pragma once

#include "engine/director/Director.h"
#include "engine/nodes/FrameCache.h"
#include "engine/nodes/Scene.h"
#include "engine/testkit/Harness.h"
#include "tests/support/TextsFromTheActivity.h"

#include <gtest/gtest.h>

#include <string>

// A running scene over the button and bar atlases for the shop's small parts (tabs, counters); a frame the
// atlases lack gives a placeholder. Texts come from the desktop activity.
class ShopPartsTest : public testing_support::TextsFromTheActivity {
protected:
    static engine::HarnessConfig config() {
        engine::HarnessConfig config;
        config.assetRoot = std::string(GAME_TEST_SOURCE_DIR) + "/tests/ui/fixtures";
        return config;
    }
    void SetUp() override {
        for (const char* atlas : {"ui_buttons.plist", "ui_bars.plist"})
            ASSERT_TRUE(engine::FrameCache::shared().loadAtlas(atlas));
        engine::Director::shared().start(engine::Scene::create());
        harness.step();
    }
    engine::Harness harness{config()};
};
