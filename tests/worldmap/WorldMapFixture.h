#pragma once

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/TimerController.h"
#include "engine/director/Director.h"
#include "engine/director/GlView.h"
#include "engine/nodes/Scene.h"
#include "engine/testkit/Harness.h"
#include "services/FirebaseRCHelper.h"
#include "state/GameData.h"
#include "state/GameDataForDroids.h"
#include "state/GameDataForGeneralInfo.h"
#include "tests/support/BridgeTest.h"
#include "worldmap/WorldMap.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// A fresh game whose records the desktop activity keeps, a running scene over placeholder pictures, and a trusted
// clock that stands still until a test moves it. The remote search interval is 600 s (no table row).
class WorldMapTest : public testing_support::BridgeTest {
protected:
    static constexpr double kStartTime = 1700000000; // trusted seconds
    static constexpr double kInterval = 600;

    void SetUp() override {
        BridgeTest::SetUp();
        TimerController::setClockForTesting([this] { return now; });
        FirebaseRCHelper::sharedHelper()->setMaxDronePurchaseCount(6);
        scene = engine::Scene::create();
        engine::Director::shared().start(scene);
        harness.step();
    }

    std::shared_ptr<GameData> data() { return GameData::sharedData(); }
    void advanceClock(double seconds) { now += seconds; }

    // Droid records by world and found flag, in id order.
    void setDroids(const std::vector<std::pair<int, bool>>& droids) {
        engine::ValueVector stored;
        for (const auto& d : droids)
            stored.emplace_back(engine::ValueMap{{"gfjgnr11", engine::Value(d.first)}, {"gfjgnr5", engine::Value(d.second)}});
        data()->updateDroidDataWithArray(stored);
    }
    // World w's clock: stamped `ago` seconds before now with `banked` searched seconds.
    void setClock(int world, double ago, double banked) {
        auto general = data()->getGeneralInfo();
        general->droidSearchStart[world] = now - ago;
        general->droidBankedSeconds[world] = banked;
    }
    double banked(int world) { return data()->getGeneralInfo()->droidBankedSeconds[world]; }
    bool found(int droidId) { return data()->droidWithDroidId(droidId)->hasFoundZombies; }

    double now = kStartTime;
    engine::Harness harness;
    engine::Scene* scene = nullptr;
};

// Collects the droid ids that "DROID_FOUND_ZOMBIES" carries.
struct FoundEvents {
    std::vector<int> ids;
    EventListenerHandle listener = GNUtils::addCustomEventListenerCallWithEventCustom(
        "DROID_FOUND_ZOMBIES", [this](engine::CustomEvent* event) { ids.push_back(*static_cast<int*>(event->userData())); });
};

// A map scene on a window of a chosen size, built over the fixture's game.
class WorldMapSceneTest : public WorldMapTest {
protected:
    void SetUp() override {
        WorldMapTest::SetUp();
        WorldMap::gameResetedOrLoadedFromCloud();
    }
    // A player at level 70 who has seen every opening and tutorial.
    void veteran() {
        data()->setPlayerLevel(70);
        for (const char* id : {"jjdibdsf6", "jjdibdsf9", "jjdibdsf17", "jjdibdsf25"}) data()->updateTutorialAsCompleted(id);
    }
    std::shared_ptr<WorldMap> openMap(engine::Size window = engine::Size(1024, 768)) {
        engine::GlView* view = engine::Director::shared().glView();
        view->setFrameSize(window);
        view->setDesignResolution(window.width, window.height, engine::ResolutionPolicy::FixedHeight);
        auto map = gn_vantic_allocator<WorldMap>::alloc();
        EXPECT_TRUE(map->init());
        engine::Director::shared().replaceRunningScene(map.get());
        harness.step();
        return map;
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) harness.step();
    }
};
