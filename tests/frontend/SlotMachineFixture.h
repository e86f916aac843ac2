#pragma once

#include "app/Allocators.h"
#include "app/GameSettings.h"
#include "app/TimerController.h"
#include "engine/audio/Audio.h"
#include "engine/director/Director.h"
#include "engine/nodes/FrameCache.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/testkit/Harness.h"
#include "frontend/SlotMachinePopup.h"
#include "frontend/TutorialLayer.h"
#include "services/FirebaseRCHelper.h"
#include "state/GameData.h"
#include "tests/support/BridgeTest.h"
#include "tests/support/SoundsPlayed.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// A host scene as the kiosk keeps one for its slot machines: a hidden dim layer, popups at z 800, the tutorial
// layer at z 2000, the popup, button and slot frames from fixture atlases in strict mode, a fresh game whose
// records the desktop activity keeps, sounds let through and a trusted clock that stands still.
class SlotMachineTest : public testing_support::BridgeTest {
protected:
    static constexpr double kStartTime = 1781524800; // trusted seconds

    void SetUp() override {
        BridgeTest::SetUp();
        engine::HarnessConfig config = harnessConfig();
        config.strictAssets = true;
        config.assetRoot = std::string(GAME_TEST_SOURCE_DIR) + "/tests/ui/fixtures";
        harness = std::make_unique<engine::Harness>(config);
        TimerController::setClockForTesting([this] { return now; });
        GameSettings::sharedSettings()->loadSettings();
        GameSettings::sharedSettings()->soundsPausedForTransition = false;
        for (const char* atlas : {"ui_buttons.plist", "ui_popups.plist", "ui_bars.plist",
                                  "../../frontend/fixtures/tutorial.plist", "../../frontend/fixtures/slot_machine.plist"})
            ASSERT_TRUE(engine::FrameCache::shared().loadAtlas(atlas)) << atlas;
        scene = engine::Scene::create();
        engine::Director::shared().start(scene);
        dimLayer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255));
        dimLayer->setOpacity(0);
        dimLayer->setVisible(false);
        scene->addChild(dimLayer, 700);
        tutorial = TutorialLayer::create();
        ASSERT_TRUE(tutorial);
        scene->addChild(tutorial.get(), 2000);
        harness->step();
        std::srand(7);
        srandom(7);
    }

    void TearDown() override {
        tutorial.reset();
        harness.reset();
        BridgeTest::TearDown();
    }

    // Adds the popup over the scene with the dim layer and opens it; steps past the opening.
    void open(const std::shared_ptr<SlotMachinePopup>& popup) {
        ASSERT_TRUE(popup);
        scene->addChild(popup.get(), PopupController::kPopupZOrder);
        popup->addDimLayer(gn_vantic_allocator<engine::Node>::wrap(dimLayer));
        popup->animateIn();
        harness->stepSeconds(0.4f);
    }
    // Steps until the machine is idle and may be pulled (1.5 s after it was built).
    bool untilPullAllowed(const std::shared_ptr<SlotMachinePopup>& popup) {
        return harness->runUntil([&] { return popup->isPullAllowed(); }, 200);
    }
    // Taps the middle of the reels, away from every button.
    void tapReels() { harness->tap(engine::Vec2(640, 300)); }
    // The remote mini-game document as the configuration fetched it.
    static void remoteMiniGame(const char* json) {
        rapidjson::Document document;
        document.Parse(json);
        ASSERT_FALSE(document.HasParseError()) << json;
        FirebaseRCHelper::sharedHelper()->setMiniGameData(document);
    }
    static const std::vector<std::string>& missingFrames() { return engine::FrameCache::shared().missingNames(); }
    static int sounds(const std::string& file) { return testing_support::soundsPlayed(file); }
    std::shared_ptr<GameData> data() { return GameData::sharedData(); }

    double now = kStartTime;
    std::unique_ptr<engine::Harness> harness;
    engine::Scene* scene = nullptr;
    engine::LayerColor* dimLayer = nullptr;
    std::shared_ptr<TutorialLayer> tutorial;
};
