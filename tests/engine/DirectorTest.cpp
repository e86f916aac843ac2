/*
 * Checks what the shared Director does in a frame by stepping a Harness and then comparing ordered
 * logs, counters and getters. LoggingScene writes its lifecycle into the global g_log, which the
 * fixture empties before each test, so a whole scene change can be compared as one list. Calls
 * such as start and replaceRunningScene only file a request that takes effect inside
 * harness.step(), so a test asks, steps and then looks. Further tests cover the order of stages
 * within a frame, input during a fade, size conversion, purge hooks and the Harness itself.
 */
#include "engine/director/Director.h"
#include "engine/actions/Action.h"
#include "engine/base/GameThread.h"
#include "engine/director/Application.h"
#include "engine/director/GlView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/testkit/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Director;
using engine::FadeThrough;
using engine::Harness;
using engine::Scene;

std::vector<std::string> g_log;

// Logs its lifecycle and every update, by name.
struct LoggingScene : Scene {
    // Returns an autoreleased scene: the caller owns no reference, so the scene must reach the
    // Director before the pool is next drained, or be retained as in
    // OldSceneKeepsUpdatingDuringTheFade.
    static LoggingScene* make(const std::string& name) {
        auto* scene = new LoggingScene();
        scene->init();
        scene->setName(name);
        scene->scheduleFrameUpdate();
        scene->autorelease();
        return scene;
    }
    ~LoggingScene() override { g_log.push_back(name() + ".freed"); }
    // Counted, not logged, so that exact comparisons of g_log don't depend on how many frames ran.
    void update(float) override { ++updates; }
    // The four lifecycle overrides call the base first, so an entry means the base class has
    // finished that step.
    void onEnter() override {
        Scene::onEnter();
        g_log.push_back(name() + ".enter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        g_log.push_back(name() + ".finish");
    }
    void onExitTransitionDidStart() override {
        Scene::onExitTransitionDidStart();
        g_log.push_back(name() + ".exitStart");
    }
    void onExit() override {
        Scene::onExit();
        g_log.push_back(name() + ".exit");
    }
    int updates = 0;
};

// The harness member is built before SetUp runs, and clearing the log there also drops ".freed"
// entries written while an earlier test was taken down.
struct DirectorTest : ::testing::Test {
    void SetUp() override { g_log.clear(); }
    Director& director() { return Director::shared(); }
    Harness harness;
};

// The first step enters first; the second runs its timer, swaps the scenes and frees first; the
// third gives second its first update. After the second step the pointer first is dead and must
// not be used.
TEST_F(DirectorTest, FirstSceneAndInstantReplacementHappenInTheFrame) {
    LoggingScene* first = LoggingScene::make("first");
    director().start(first);
    EXPECT_TRUE(g_log.empty()) << "the first scene enters in the next frame";
    harness.step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"first.enter", "first.finish"}));
    EXPECT_EQ(director().runningScene(), first);

    g_log.clear();
    LoggingScene* second = LoggingScene::make("second");
    // Asked for from inside an update, as scene changes usually are.
    first->after("change", 0, [&](float) { director().replaceRunningScene(second); });
    harness.step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"first.exitStart", "first.exit", "second.enter", "second.finish",
                                               "first.freed"}));
    EXPECT_EQ(director().runningScene(), second);
    EXPECT_EQ(second->updates, 0) << "entered after this frame's updates";
    harness.step();
    EXPECT_EQ(second->updates, 1);
}

// Unlike an instant change, a fade overlaps the scenes: second enters in the fade's first frame,
// while first.exit and second.finish wait for its last.
TEST_F(DirectorTest, FadeRunsItsDurationWithInputHeld) {
    LoggingScene* first = LoggingScene::make("first");
    director().start(first);
    harness.step();
    g_log.clear();
    LoggingScene* second = LoggingScene::make("second");
    director().replaceRunningScene(second, FadeThrough{0.3f, engine::Color3B::BLACK});
    harness.step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"first.exitStart", "second.enter"}));
    EXPECT_TRUE(director().isTransitioning());
    EXPECT_FALSE(director().acceptsInput());
    EXPECT_TRUE(director().eventDispatcher().inputEnabled()) << "the user's switch is untouched";
    EXPECT_EQ(director().runningScene(), second);

    // The layer over the old scene darkens, then lightens over the new one.
    auto layerOpacity = [&] {
        // The fade's layer is drawn last, so the last render command is its own. A frame that drew
        // nothing gives -1, which fails the check below.
        const auto& commands = director().renderer().commands();
        return commands.empty() ? -1 : static_cast<int>(commands.back().node->displayedOpacity());
    };
    std::vector<int> opacities;
    int frames = 1;
    while (director().isTransitioning() && frames < 100) {
        harness.step();
        ++frames;
        // Frame 10 is 9 of the fade's 18 frames after the start, the darkest point. One frame
        // earlier, a layer rising evenly to 255 would be at 255 * 8 / 9, about 227, hence the
        // bound of 200.
        if (frames == 9 || frames == 10) opacities.push_back(layerOpacity());
    }
    EXPECT_EQ(frames, 19) << "0.3 s = 18 frames after the start";
    EXPECT_GT(opacities[0], 200);
    EXPECT_EQ(g_log, (std::vector<std::string>{"first.exitStart", "second.enter", "first.exit", "second.finish",
                                               "first.freed"}));
    EXPECT_GT(second->updates, 10) << "the new scene runs during the fade";
    EXPECT_TRUE(director().acceptsInput());
}

TEST_F(DirectorTest, OldSceneKeepsUpdatingDuringTheFade) {
    LoggingScene* first = LoggingScene::make("first");
    // Without this extra reference first would be freed when the fade ends, and its counter could
    // not be read afterwards.
    first->retain();
    director().start(first);
    harness.step();
    director().replaceRunningScene(LoggingScene::make("second"), FadeThrough{0.5f, engine::Color3B::BLACK});
    int before = first->updates;
    harness.stepFrames(10);
    EXPECT_EQ(first->updates, before + 10);
    // The fade lasts 30 frames (0.5 s), so 10 + 40 steps are past its end.
    harness.stepFrames(40);
    EXPECT_FALSE(director().isTransitioning());
    int after = first->updates;
    harness.stepFrames(3);
    EXPECT_EQ(first->updates, after) << "stopped once it left";
    first->release();
}

// A request made during a fade is kept and doesn't cut the fade short. third is autoreleased and
// waits for several frames, so the Director has to hold it until its turn.
TEST_F(DirectorTest, ReplacementDuringAFadeWaitsForItsEnd) {
    director().start(LoggingScene::make("first"));
    harness.step();
    director().replaceRunningScene(LoggingScene::make("second"), FadeThrough{0.2f, engine::Color3B::BLACK});
    harness.step();
    LoggingScene* third = LoggingScene::make("third");
    director().replaceRunningScene(third);
    harness.step();
    EXPECT_NE(director().runningScene(), third);
    EXPECT_TRUE(harness.runUntil([&] { return director().runningScene() == third; }, 30));
    EXPECT_FALSE(director().isTransitioning());
}

// acceptsInput() depends on two separate things: the hold, which the fade sets and lifts by
// itself, and the user's switch, which the end of the test puts back on.
TEST_F(DirectorTest, InputIsDroppedDuringTheFade) {
    director().start(LoggingScene::make("first"));
    harness.step();
    director().replaceRunningScene(LoggingScene::make("second"), FadeThrough{0.1f, engine::Color3B::BLACK});
    harness.step();
    EXPECT_TRUE(director().eventDispatcher().inputHeld());
    harness.stepFrames(10);
    EXPECT_FALSE(director().eventDispatcher().inputHeld());
    director().eventDispatcher().setInputEnabled(false);
    EXPECT_FALSE(director().acceptsInput());
    director().eventDispatcher().setInputEnabled(true);
}

// Input during the fade is dropped, not stored: once it is over, one tap and one key press bring
// each counter to exactly 1.
TEST_F(DirectorTest, TouchesAndKeysReachNoListenerDuringTheFade) {
    LoggingScene* first = LoggingScene::make("first");
    director().start(first);
    harness.step();
    LoggingScene* second = LoggingScene::make("second");
    int touches = 0, keys = 0;
    auto* touch = engine::TouchListener::create();
    touch->began = [&](engine::Touch*, engine::Event*) { return ++touches, true; };
    // second is already the running scene during the fade, so it is the hold that silences its
    // listeners, not their node being out of the scene.
    director().eventDispatcher().addNodeListener(touch, second);
    auto* key = engine::KeyListener::create();
    key->released = [&](engine::KeyCode, engine::Event*) { ++keys; };
    director().eventDispatcher().addNodeListener(key, second);
    director().replaceRunningScene(second, FadeThrough{0.5f, engine::Color3B::BLACK});
    harness.stepFrames(20);
    ASSERT_TRUE(director().isTransitioning());
    harness.tap({10, 10});
    harness.keyBack();
    // Input handed over from another thread is held the same way.
    director().queueInput([&] { director().eventDispatcher().keyReleased(engine::KeyCode::Back); });
    harness.step();
    EXPECT_EQ(touches, 0);
    EXPECT_EQ(keys, 0);
    harness.stepFrames(20);
    ASSERT_FALSE(director().isTransitioning());
    harness.tap({10, 10});
    harness.keyBack();
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(keys, 1);
}

std::vector<std::string>* g_stages = nullptr;

// Each stage appends its name to one vector. The stages are set up in another order than the
// expected one (the posted call comes last here but runs first), so the result shows the frame's
// order, not that of registration.
TEST_F(DirectorTest, FrameRunsItsStagesInOrder) {
    std::vector<std::string> stages;
    g_stages = &stages;
    director().setFrameWorkHook([] { g_stages->push_back("frame work"); });
    struct Stage : Scene {
        // A local struct can't capture the test's variables, so it gets a pointer, which must be
        // set before the first step because draw() follows it.
        std::vector<std::string>* stages = nullptr;
        void update(float) override { stages->push_back("update"); }
        void draw(engine::Renderer&, const engine::Mat4&, uint32_t) override { stages->push_back("visit"); }
    };
    auto* scene = new Stage();
    scene->init();
    scene->stages = &stages;
    director().start(scene);
    harness.step();
    scene->scheduleFrameUpdate();
    scene->after("timer", 0, [&](float) { stages.push_back("timer"); });
    struct Act : engine::ActionInstant {
        std::vector<std::string>* stages = nullptr;
        Act* clone() const override { return nullptr; }
        void update(float) override { stages->push_back("action"); }
    };
    auto* act = new Act();
    act->stages = &stages;
    scene->run(act);
    act->release();
    director().queueInput([&] { stages.push_back("input"); });
    engine::GameThread::post([&] { stages.push_back("posted"); });
    // Drops what the step that entered the scene logged, leaving exactly one frame to compare.
    stages.clear();
    harness.step();
    EXPECT_EQ(stages,
              (std::vector<std::string>{"posted", "update", "timer", "action", "frame work", "input", "visit"}));

    // Before a scene switch asked for in the frame, and also while paused.
    auto* next = LoggingScene::make("next");
    scene->after("switch", 0, [&, next](float) { director().replaceRunningScene(next); });
    director().setFrameWorkHook([] { g_log.push_back("frame work"); });
    // The leaving scene is a Stage, which writes nothing to g_log, so only the entry of next shows
    // up.
    harness.step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"frame work", "next.enter", "next.finish"}));
    director().pause();
    g_log.clear();
    harness.step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"frame work"}));
    director().resume();
    // Takes the hook off the shared Director, so that "frame work" can't turn up in another test's
    // log.
    director().setFrameWorkHook(nullptr);
    scene->release();
}

// The scene is entered and drawn in a step made wholly under pause. The single command comes from
// the layer; the scene adds none of its own.
TEST_F(DirectorTest, PausedDirectorStillSwitchesAndDraws) {
    auto* first = Scene::create();
    first->addChild(engine::LayerColor::create(engine::Color4B::BLACK, 10, 10));
    director().start(first);
    director().pause();
    harness.step();
    EXPECT_EQ(director().runningScene(), first);
    EXPECT_EQ(director().renderer().commands().size(), 1u);
    director().resume();
}

// The window keeps the design height and the frame's shape: 2400 x 1080 at height 720 gives a
// width of 2400 * 720 / 1080 = 1600.
TEST_F(DirectorTest, SizesUnderTheFixedHeightPolicy) {
    struct Case {
        engine::Size frame;
        float designHeight;
        engine::Size window;
    };
    const Case cases[] = {
        {{1280, 720}, 360, {640, 360}},
        {{2048, 1536}, 768, {1024, 768}},
        {{2400, 1080}, 720, {1600, 720}},
    };
    for (const Case& c : cases) {
        auto* view = engine::GlView::create("test", c.frame);
        director().setGlView(view);
        view->setDesignResolution(c.window.width, c.designHeight, engine::ResolutionPolicy::FixedHeight);
        EXPECT_EQ(director().windowSize(), c.window);
        EXPECT_EQ(director().visibleSize(), c.window);
        // View y runs down and design y runs up, so the frame's bottom edge is design y 0. In the
        // first case the scale is 2: view (100, 50) becomes (50, (720 - 50) / 2) = (50, 335), and
        // designToView must undo that.
        engine::Vec2 design = director().viewToDesign({0, c.frame.height});
        EXPECT_EQ(design, engine::Vec2(0, 0)) << "lower-left corner";
        engine::Vec2 back = director().designToView(director().viewToDesign({100, 50}));
        EXPECT_NEAR(back.x, 100, 1e-3);
        EXPECT_NEAR(back.y, 50, 1e-3);
    }
}

TEST_F(DirectorTest, PurgeRunsTheRegisteredHooks) {
    int purged = 0;
    int id = director().addPurgeHook([&] { ++purged; });
    director().purgeCaches();
    director().removePurgeHook(id);
    director().purgeCaches();
    EXPECT_EQ(purged, 1);
}

// Constructing an App is enough to register it: launch() fails before one exists and succeeds
// right after.
struct App : engine::Application {
    std::vector<std::string> calls;
    bool onLaunch() override {
        calls.push_back("launch");
        return true;
    }
    void onEnterBackground() override { calls.push_back("background"); }
    void onEnterForeground() override { calls.push_back("foreground"); }
};

TEST_F(DirectorTest, HarnessDrivesTheApplicationHooksAndDeviceFacts) {
    EXPECT_FALSE(harness.launch()) << "no application yet";
    App app;
    EXPECT_TRUE(harness.launch());
    harness.enterBackground();
    harness.enterForeground();
    EXPECT_EQ(app.calls, (std::vector<std::string>{"launch", "background", "foreground"}));
    EXPECT_EQ(engine::Application::shared(), &app);
    EXPECT_EQ(engine::Device::dpi(), 320);
    EXPECT_EQ(engine::Device::maxTextureSize(), 4096);
    EXPECT_FALSE(harness.writableFolder().empty());
}

// A plain TEST, because the fixture would already have built a Harness with the default values.
TEST(HarnessConfig, DeviceFactsComeFromTheConfig) {
    engine::HarnessConfig config;
    config.frameSize = {1536, 2048};
    config.dpi = 264;
    config.maxTextureSize = 8192;
    Harness harness(config);
    EXPECT_EQ(engine::Device::dpi(), 264);
    EXPECT_EQ(engine::Device::maxTextureSize(), 8192);
    EXPECT_EQ(Director::shared().glView()->frameSize(), engine::Size(1536, 2048));
}

} // namespace
