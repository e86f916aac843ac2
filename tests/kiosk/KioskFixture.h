#pragma once

#include "app/GameSettings.h"
#include "app/TimerController.h"
#include "engine/director/Director.h"
#include "engine/nodes/FrameCache.h"
#include "engine/nodes/Scene.h"
#include "engine/testkit/Harness.h"
#include "state/GameData.h"
#include "tests/support/BridgeTest.h"

#include <gtest/gtest.h>

#include <string>

// A running scene over the fixture atlas of the kiosk machine's frames, in strict mode (a frame the machine asks
// for and the atlas lacks gives no sprite and is listed by the frame cache), a fresh game whose records the
// desktop activity keeps, and a trusted clock that stands still until a test moves it.
class KioskTest : public testing_support::BridgeTest {
protected:
    static constexpr double kStartTime = 1700000000; // trusted seconds

    static engine::HarnessConfig config() {
        engine::HarnessConfig config;
        config.strictAssets = true;
        config.assetRoot = std::string(GAME_TEST_SOURCE_DIR) + "/tests/kiosk/fixtures";
        return config;
    }

    void SetUp() override {
        BridgeTest::SetUp();
        TimerController::setClockForTesting([this] { return now; });
        // Sounds as after the first scene came in: nothing holds them back.
        GameSettings::sharedSettings()->loadSettings();
        GameSettings::sharedSettings()->soundsPausedForTransition = false;
        ASSERT_TRUE(engine::FrameCache::shared().loadAtlas("kiosk_machine.plist"));
        scene = engine::Scene::create();
        engine::Director::shared().start(scene);
        harness.step();
    }

    std::shared_ptr<GameData> data() { return GameData::sharedData(); }
    static const std::vector<std::string>& missingFrames() { return engine::FrameCache::shared().missingNames(); }
    void advanceClock(double seconds) { now += seconds; }

    double now = kStartTime;
    engine::Harness harness{config()};
    engine::Scene* scene = nullptr;
};
