/*
 * Steps the engine frame by frame through a harness and checks what that gives a test: a writable
 * folder, a key-value store, a frame count and touch input in design units. The store, the files
 * and the director are shared objects that each harness sets up anew, so the tests put a harness
 * in its own block wherever its end matters. Callbacks from touches and polls are recorded in
 * local variables and compared once the frames have run.
 */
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
        // Copied into the outer string because the folder's removal is checked after the harness
        // is gone.
        first = harness.writableFolder();
        EXPECT_TRUE(std::filesystem::is_directory(first));
        EXPECT_EQ(engine::Files::shared().writableFolder(), first);
        KeyValueStore::shared().setInt("visits", 3);
        // This step is what separates the two values: "visits" is set before it and gets written,
        // "unwritten" is set after it and exists in memory only when the store restarts.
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
    // mkdtemp replaces the six X in place, so afterwards the string holds the real folder name.
    std::string folder = (std::filesystem::temp_directory_path() / "harness-store-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    engine::HarnessConfig config;
    // A folder passed in through the config outlives its harness, which is what lets the next
    // block find the store. The test therefore deletes it itself at the end.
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
    // The XML is well formed; only the value "maybe" is no bool. The file is written between two
    // harnesses because the store is read while a harness is constructed.
    std::ofstream(folder + "/" + KeyValueStore::fileName()) << "<store><bool key=\"kept\">maybe</bool></store>";
    {
        // The capture has to exist before the harness, since the message comes from the harness's
        // construction.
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
    // Frames last 1/60 s, so half a second is 30 frames: 3 + 30 = 33.
    harness.stepSeconds(0.5f);
    EXPECT_EQ(harness.frame(), 33u);
    EXPECT_NEAR(engine::Director::shared().time(), 33.0 / 60, 1e-5);
    int polls = 0;
    // The condition is polled before each frame, so being true at the fifth poll costs four
    // frames: 33 + 4 = 37.
    EXPECT_TRUE(harness.runUntil([&] { return ++polls == 5; }));
    EXPECT_EQ(harness.frame(), 37u);
    // A condition that stays false uses up the whole limit of 10 frames and gives false: 37 + 10 =
    // 47.
    EXPECT_FALSE(harness.runUntil([] { return false; }, 10));
    EXPECT_EQ(harness.frame(), 47u);
}

TEST(Harness, TouchesArriveAtTheirDesignPoints) {
    engine::HarnessConfig config;
    // Twice the design resolution set below, so a touch that was not converted back would show up
    // with doubled coordinates.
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
    // Two moves split the way in half: began at (100, 100), moved to (150, 200) and (200, 300),
    // then ended at (200, 300), which makes four points. With the step above, that is three
    // frames.
    harness.drag(1, {100, 100}, {200, 300}, 2);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0], engine::Vec2(100, 100));
    EXPECT_EQ(points[1], engine::Vec2(150, 200));
    EXPECT_EQ(points[3], engine::Vec2(200, 300));
    EXPECT_EQ(harness.frame(), 3u) << "one frame per move";
}

// A finger lifted while a fade holds input ends there without callbacks, as the platform's glue passes it; the next
// tap with that id is a new touch, not one that "began twice".
TEST(Harness, AFingerLiftedDuringAFadeLeavesItsIdFreeForTheNextTap) {
    Harness harness;
    engine::Director& director = engine::Director::shared();
    auto* first = engine::Scene::create();
    director.start(first);
    harness.step();
    // Each listener writes to the vector it was given, so the two scenes keep separate records and
    // a callback sent to the wrong one shows.
    auto counting = [](std::vector<std::string>& seen) {
        auto* listener = engine::TouchListener::create();
        listener->began = [&seen](engine::Touch*, engine::Event*) {
            seen.push_back("began");
            return true;
        };
        listener->ended = [&seen](engine::Touch*, engine::Event*) { seen.push_back("ended"); };
        listener->cancelled = [&seen](engine::Touch*, engine::Event*) { seen.push_back("cancelled"); };
        return listener;
    };
    std::vector<std::string> onFirst, onSecond;
    director.eventDispatcher().addNodeListener(counting(onFirst), first);
    harness.touchDown(0, {100, 100});

    auto* second = engine::Scene::create();
    director.eventDispatcher().addNodeListener(counting(onSecond), second);
    // The fade lasts 0.3 s, about 18 frames, so the limit of 60 frames below leaves ample room for
    // input to come back.
    director.replaceRunningScene(second, engine::FadeThrough{0.3f, engine::Color3B::BLACK});
    harness.step();
    ASSERT_FALSE(director.acceptsInput());
    harness.touchUp(0, {100, 100});
    ASSERT_TRUE(harness.runUntil([&] { return director.acceptsInput(); }, 60));

    harness.tap({200, 200});
    EXPECT_EQ(onFirst, std::vector<std::string>{"began"}) << "the lift during the fade reaches no listener";
    EXPECT_EQ(onSecond, (std::vector<std::string>{"began", "ended"})) << "the tap is seen once";
}

} // namespace
