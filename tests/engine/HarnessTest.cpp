#include "engine/testkit/Harness.h"
#include "engine/director/Director.h"
#include "engine/director/GlView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/nodes/Scene.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdlib.h>
#include <string>
#include <vector>

namespace {

using engine::Harness;
using engine::KeyValueStore;

TEST(Harness, EachHarnessGetsAFreshFolderAndStore) {
    std::string first;
    {
        Harness harness;
        first = harness.writableFolder();
        EXPECT_TRUE(std::filesystem::is_directory(first));
        EXPECT_EQ(engine::Files::shared().writableFolder(), first);
        KeyValueStore::shared().setInt("visits", 3);
        harness.step();
        KeyValueStore::shared().setInt("unwritten", 1);
        harness.restartStore();
        EXPECT_EQ(KeyValueStore::shared().getInt("visits"), 3) << "the frame's end wrote it";
        EXPECT_FALSE(KeyValueStore::shared().has("unwritten")) << "set after the last frame: a kill loses it";
    }
    EXPECT_FALSE(std::filesystem::exists(first)) << "removed with its harness";
    Harness harness;
    EXPECT_NE(harness.writableFolder(), first);
    EXPECT_FALSE(KeyValueStore::shared().has("visits"));
}

// A harness on a folder an earlier one used boots as a launch does: the store holds what the file kept; a damaged
// file is logged and gives an empty store.
TEST(Harness, ABootOnAnUsedFolderReadsItsStore) {
    std::string folder = (std::filesystem::temp_directory_path() / "harness-store-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    engine::HarnessConfig config;
    config.writableFolder = folder;
    {
        Harness harness(config);
        KeyValueStore::shared().setBool("kept", true);
        harness.step();
    }
    {
        Harness harness(config);
        EXPECT_TRUE(KeyValueStore::shared().getBool("kept"));
    }
    std::ofstream(folder + "/" + KeyValueStore::fileName()) << "<store><bool key=\"kept\">maybe</bool></store>";
    {
        testing_support::LogCapture log;
        Harness harness(config);
        EXPECT_FALSE(KeyValueStore::shared().has("kept"));
        EXPECT_TRUE(log.contains("KeyValueStore"));
    }
    std::filesystem::remove_all(folder);
}

TEST(Harness, StepsCountFramesAndTime) {
    Harness harness;
    harness.stepFrames(3);
    harness.stepSeconds(0.5f);
    EXPECT_EQ(harness.frame(), 33u);
    EXPECT_NEAR(engine::Director::shared().time(), 33.0 / 60, 1e-5);
    int polls = 0;
    EXPECT_TRUE(harness.runUntil([&] { return ++polls == 5; }));
    EXPECT_EQ(harness.frame(), 37u);
    EXPECT_FALSE(harness.runUntil([] { return false; }, 10));
    EXPECT_EQ(harness.frame(), 47u);
}

TEST(Harness, TouchesArriveAtTheirDesignPoints) {
    engine::HarnessConfig config;
    config.frameSize = {2048, 1536};
    Harness harness(config);
    engine::Director& director = engine::Director::shared();
    director.glView()->setDesignResolution(1024, 768, engine::ResolutionPolicy::FixedHeight);
    auto* scene = engine::Scene::create();
    director.start(scene);
    harness.step();
    std::vector<engine::Vec2> points;
    auto* listener = engine::TouchListener::create();
    listener->began = [&](engine::Touch* t, engine::Event*) {
        points.push_back(t->point());
        return true;
    };
    listener->moved = [&](engine::Touch* t, engine::Event*) { points.push_back(t->point()); };
    listener->ended = [&](engine::Touch* t, engine::Event*) { points.push_back(t->point()); };
    director.eventDispatcher().addNodeListener(listener, scene);
    harness.drag(1, {100, 100}, {200, 300}, 2);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0], engine::Vec2(100, 100));
    EXPECT_EQ(points[1], engine::Vec2(150, 200));
    EXPECT_EQ(points[3], engine::Vec2(200, 300));
    EXPECT_EQ(harness.frame(), 3u) << "one frame per move";
}

} // namespace
