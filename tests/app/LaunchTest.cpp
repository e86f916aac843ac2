/*
 * Runs the app's launch and its trips to and from the background inside the harness. Launch starts
 * AppDelegate with a chosen frame, density and texture limit, then reads the outcome from the
 * director, the view and the search paths. Lifecycle builds on it with a launched app and a
 * cleared log, where the order of log lines shows the order in which the routines ran. Sound,
 * saves and Java calls are checked through the records the engine and Jvm keep.
 */
#include "app/AppDelegate.h"
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "app/PauseManager.h"
#include "app/SoundEmitter.h"
#include "app/SoundPlayer.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/director/GlView.h"
#include "engine/io/Files.h"
#include "engine/nodes/Scene.h"
#include "engine/testkit/Harness.h"
#include "platform/CallbackRegistry.h"
#include "platform/GNLOG.h"
#include "platform/PropertyListText.h"
#include "platform/SaveLoadWrapper.h"
#include "services/AnalyticsTracker.h"
#include "services/IronSourceHelper.h"
#include "state/GameData.h"
#include "tests/app/ShellFixture.h"
#include "tests/support/BridgeTest.h"

#include <memory>

namespace {

// The scale is the square root of (dpi / 326) x (height / 768), raised to height / 768 if lower,
// capped at height / 640, and finally at least 1. For 1080 at 480 dpi the root is 1.43894, between
// 1.40625 and 1.6875, so it stands; for 720 at 500 dpi it is about 1.2 and the cap of 1.125 wins.
TEST(ScreenScale, FollowsDensityAndHeightWithinItsBounds) {
    const struct {
        float height;
        float dpi;
        float scale;
    } cases[] = {
        {768, 326, 1.0f},      // the reference screen
        {1536, 264, 2.0f},     // sqrt(1.62) = 1.27 is below h / 768
        {720, 500, 1.125f},    // never above h / 640
        {720, 100, 1.0f},      // never below 1
        {1080, 480, 1.43894f}, // sqrt((480 / 326) x (1080 / 768))
        {2560, 640, 3.33333f}, // sqrt(6.54) = 2.56 is below h / 768
    };
    for (const auto& c : cases)
        EXPECT_NEAR(AppDelegate::screenScaleFactorFor(c.height, c.dpi), c.scale, 1e-4) << c.height << " " << c.dpi;
}

// Holds the app delegate for the whole test and builds the harness only when launch is called, so
// that a test can set debug switches or check the state before the start. The delegate is declared
// first and so outlives the harness.
class Launch : public testing_support::BridgeTest {
protected:
    void TearDown() override {
        // The engine goes down before the base class clears what lies under it.
        harness.reset();
        BridgeTest::TearDown();
    }
    void launch(engine::Size frame, float dpi, int maxTextureSize) {
        engine::HarnessConfig config;
        config.frameSize = frame;
        config.dpi = dpi;
        config.maxTextureSize = maxTextureSize;
        harness = std::make_unique<engine::Harness>(config);
        // A fatal assertion needs a void function and leaves only this helper, not the calling
        // test.
        ASSERT_TRUE(harness->launch());
    }
    static engine::Size designSize() { return engine::Director::shared().glView()->designSize(); }
    // The first search path is the resource folder the launch chose.
    static std::string folder() { return engine::Files::shared().searchPaths().front(); }

    AppDelegate app;
    std::unique_ptr<engine::Harness> harness;
};

TEST_F(Launch, ALargeTabletTakesTheDoubleResourcesAndEverySearchPathInOrder) {
    // At 264 dpi the root is about 1.27, so height / 768 = 2 decides. With textures of 4096
    // allowed, the double resources are taken, and the design size is the frame halved.
    launch({2048, 1536}, 264, 4096);
    EXPECT_FLOAT_EQ(AppDelegate::getScreenScaleFactor(), 2);
    EXPECT_FLOAT_EQ(engine::Director::shared().contentScaleFactor(), 2);
    EXPECT_EQ(designSize(), engine::Size(1024, 768));
    EXPECT_EQ(engine::Director::shared().glView()->policy(), engine::ResolutionPolicy::FixedHeight);
    // Comparing whole vectors checks the order too: the resource folder and its subfolders come
    // ahead of the shaders and sounds.
    const std::vector<std::string> expected = {"resources-ipadhd",
                                               "resources-ipadhd/batchnodes",
                                               "resources-ipadhd/titlescreen",
                                               "resources-ipadhd/worldmap",
                                               "shaders",
                                               "sounds",
                                               "sounds/ambient",
                                               "sounds/city",
                                               "sounds/gameplay",
                                               "sounds/kiosk",
                                               "sounds/map",
                                               "sounds/ui",
                                               "sounds/zombie vo",
                                               "sounds/music",
                                               "sounds/challenges",
                                               "sounds/lagoon",
                                               "sounds/boss"};
    EXPECT_EQ(engine::Files::shared().searchPaths(), expected);
    EXPECT_DOUBLE_EQ(engine::Director::shared().frameInterval(), 1.0 / 60);
    EXPECT_FALSE(engine::Director::shared().statsDisplay());
    const engine::Color4F clear = engine::Director::shared().glView()->clearColour();
    EXPECT_EQ(clear.r + clear.g + clear.b, 0);
    EXPECT_EQ(clear.a, 1);
    EXPECT_EQ(engine::Director::shared().glView()->name(), "harness"); // an existing view is kept

    // The first scene is looked up only after one frame has been stepped.
    harness->step();
    ASSERT_TRUE(engine::Director::shared().runningScene());
    EXPECT_EQ(engine::Director::shared().runningScene()->typeName(), "PreloaderScene");
    const std::string calls = testing_support::Jvm::takeCalls();
    // The newline inside the fragment requires the two locale calls to follow each other directly.
    EXPECT_NE(calls.find("getDefaultLocale()\nsetDefaultLocale(en)"), std::string::npos) << calls;
    EXPECT_TRUE(log.contains("LocalNotificationWrapper::registerForRemoteNotifications()"));
}

TEST_F(Launch, ALargeScaleWithSmallTexturesKeepsTheNormalResources) {
    // Same screen as the large tablet, with half the texture limit. The content scale follows the
    // chosen resources and drops to 1, while the design size follows the screen scale of 2.
    launch({2048, 1536}, 264, 2048);
    EXPECT_EQ(folder(), "resources-hd");
    EXPECT_FLOAT_EQ(engine::Director::shared().contentScaleFactor(), 1);
    EXPECT_EQ(designSize(), engine::Size(1024, 768)); // still divided by the scale
}

TEST_F(Launch, APhoneScreenKeepsTheNormalResources) {
    // Large textures alone are not enough: the scale is capped at 720 / 640 = 1.125 and the normal
    // resources stay. Dividing the frame by it gives a design height of 640 and a width of about
    // 1137.8.
    launch({1280, 720}, 500, 4096);
    EXPECT_EQ(folder(), "resources-hd");
    EXPECT_FLOAT_EQ(AppDelegate::getScreenScaleFactor(), 1.125f);
    EXPECT_NEAR(designSize().height, 640, 1e-3);
    EXPECT_NEAR(designSize().width, 1280 / 1.125f, 1e-2);
}

TEST_F(Launch, TheScaleIsComputedOnceAndTheSlowSwitchHalvesTheFrameRate) {
    // Has to be set before the launch, which is when the frame interval is chosen.
    DebugVariables::sharedVariables()->lowFrameRate = true;
    launch({1280, 720}, 326, 4096);
    EXPECT_DOUBLE_EQ(engine::Director::shared().frameInterval(), 1.0 / 30);
    const float scale = AppDelegate::getScreenScaleFactor();
    // The launch frame gives a scale of 1, and a height of 1536 would give 2 if computed anew. The
    // unchanged result shows that the first value is kept.
    engine::Director::shared().glView()->setFrameSize({2048, 1536});
    EXPECT_FLOAT_EQ(AppDelegate::getScreenScaleFactor(), scale);
}

// The launch hands the engine the context it asks for before anything else runs.
TEST_F(Launch, TheContextAsksForEightBitChannelsOnly) {
    EXPECT_FALSE(engine::GlView::hasContextAttributes());
    launch({1280, 720}, 326, 4096);
    ASSERT_TRUE(engine::GlView::hasContextAttributes());
    const engine::ContextAttributes& attributes = engine::GlView::contextAttributes();
    // Four channels of eight bits add up to 32.
    EXPECT_EQ(attributes.red + attributes.green + attributes.blue + attributes.alpha, 32);
    EXPECT_EQ(attributes.depth + attributes.stencil + attributes.multisampling, 0);
}

// Marks in the log, in the order the routines run.
class Lifecycle : public Launch {
protected:
    void SetUp() override {
        Launch::SetUp();
        launch({1280, 720}, 326, 4096);
        harness->step();
        for (const char* name : {"DID_ENTER_BACKGROUND", "DID_ENTER_FOREGROUND"}) {
            // The callback outlives this loop, so it captures its own copy of the name.
            std::string event = name;
            listeners.push_back(GNUtils::addCustomEventListenerCallWithVoid(event, [event] {
                // The line records whether the director was paused at the moment of the event, so
                // one fragment checks both the event and its place relative to pausing or
                // resuming.
                GNLOG::LOG("event %s, director %s", event.c_str(),
                           engine::Director::shared().isPaused() ? "paused" : "running");
            }));
        }
        // Launch and the first frame have logged as well; clearing leaves only what the test
        // itself causes.
        log.clear();
    }
    void TearDown() override {
        // The handles are released while the engine they are registered with still stands.
        listeners.clear();
        Launch::TearDown();
    }
    // Index of the first line holding the fragment; -1 when none.
    int at(const std::string& fragment) const {
        const std::vector<std::string> lines = log.lines();
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(fragment) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
    // Each fragment's first line has to come after that of the one before. A missing fragment
    // gives -1, which is never greater than the previous index and so fails too; two fragments on
    // one line also fail.
    void expectInOrder(const std::vector<std::string>& fragments) const {
        int previous = -1;
        for (const std::string& fragment : fragments) {
            const int index = at(fragment);
            EXPECT_GT(index, previous) << fragment;
            previous = index;
        }
    }

    std::vector<EventListenerHandle> listeners;
};

TEST_F(Lifecycle, BackgroundMarksThePlayPausesAndTellsTheGame) {
    harness->enterBackground();
    EXPECT_TRUE(GameState::sharedState()->isInBackground);
    EXPECT_TRUE(engine::Director::shared().isPaused());
    EXPECT_TRUE(PauseManager::sharedManager()->device);
    EXPECT_EQ(countAudioCalls("pauseAll"), 1);
    expectInOrder({"CloudUtil: enteredBackground", "event DID_ENTER_BACKGROUND, director paused"});
}

// A save held back by the frame in progress is written before the background routine: the process may not come back.
TEST_F(Lifecycle, BackgroundWritesTheSaveTheFrameHeldBackFirst) {
    // Wait for the saved progress before reading the cash, so that its arrival cannot change the
    // amount halfway through.
    ASSERT_TRUE(testing_support::Jvm::pumpUntil([] { return !GameData::isSavedProgressPending(); }));
    auto game = GameData::sharedData();
    const int cash = game->currentCashAmount();
    // From here a save is held rather than written, so the cash added next stays out of the file.
    // The assertion below makes sure that a write really is waiting before the background begins.
    gn::SaveLoadWrapper::holdFrameWrites();
    game->addCashWithAmount(25, true);
    ASSERT_TRUE(gn::SaveLoadWrapper::isWriteHeld("dkkkvdnhgjtd"));
    log.clear();
    harness->enterBackground();
    EXPECT_FALSE(gn::SaveLoadWrapper::isWriteHeld("dkkkvdnhgjtd"));
    engine::ValueMap stored;
    engine::Files& files = engine::Files::shared();
    // Reads the file itself, since the game data in memory would show the new amount even if
    // nothing had been written.
    ASSERT_TRUE(gn::readPropertyListFile(files.readText(files.writableFolder() + "dkkkvdnhgjtd"), stored));
    EXPECT_EQ(stored["jgeuufjbn1"].toInt(), cash + 25);
    expectInOrder({"CloudUtil: enteredBackground", "event DID_ENTER_BACKGROUND, director paused"});
}

TEST_F(Lifecycle, ForegroundReadsTheTimeResumesAndChecksTheVersion) {
    // The saved progress has arrived: the login event reports it.
    ASSERT_TRUE(testing_support::Jvm::pumpUntil([] { return !GameData::isSavedProgressPending(); }));
    harness->enterBackground();
    AnalyticsTracker::resetForTesting(); // a first version check of this process: it logs
    // Drops the calls recorded so far, so that the check for checkSetWasBooted() can only be met
    // by the return to the foreground.
    testing_support::Jvm::takeCalls();
    log.clear();
    harness->enterForeground();
    EXPECT_FALSE(GameState::sharedState()->isInBackground);
    EXPECT_FALSE(engine::Director::shared().isPaused());
    EXPECT_FALSE(PauseManager::sharedManager()->isGamePaused());
    EXPECT_EQ(countAudioCalls("resumeAll"), 1);
    EXPECT_NE(testing_support::Jvm::takeCalls().find("checkSetWasBooted()"), std::string::npos);
    // The time record is asked for first, the event goes out when the director already runs, and
    // the version check comes last.
    expectInOrder({"JNI:saveDictionary - pL7S1wgahClxjqnieD", "CloudUtil: enteredForeground",
                   "LocalNotificationWrapper::cancelAllNotifications()", "event DID_ENTER_FOREGROUND, director running",
                   "AnalyticsTracker: no address is set for the loginTag request", // the login event
                   "Version check from applicationWillEnterForeground", "Version check from AnalyticsTracker"});
}

// A long session goes to the background and back again and again: what the bridge and the stand-ins hold for it
// stays the same after a warm-up.
TEST_F(Lifecycle, ManyCyclesKeepWhatIsHeldFlat) {
    // One cycle is a full trip with a frame stepped on each side and the pending Java answers
    // pumped in between. The log and the call list are emptied at the end, so that they do not
    // pile up over hundreds of cycles.
    auto cycles = [&](int n) {
        for (int i = 0; i < n; ++i) {
            harness->enterBackground();
            harness->step();
            harness->enterForeground();
            testing_support::Jvm::pump();
            harness->step();
        }
        log.clear();
        testing_support::Jvm::takeCalls();
    };
    // A reboot seen at each return rewrites the time record and preloads it again.
    testing_support::Jvm::setSetting("wasBooted", "true");
    // Warm-up: the main menu in place (once the saved dictionaries have answered) and past its opening, which starts
    // the services and plays its sounds once.
    ASSERT_TRUE(harness->runUntil([] {
        testing_support::Jvm::pump();
        // There may be no running scene yet, so the pointer is tested before its name.
        const engine::Scene* scene = engine::Director::shared().runningScene();
        return scene && scene->typeName() == "MainMenu";
    }, 1200));
    harness->stepSeconds(6);
    // Five cycles let anything that is registered once settle before the counts are taken. After
    // 300 more, a single callback or sound left behind per cycle would show as a difference of
    // 300.
    cycles(5);
    const int callbacks = JNI::CallbackRegistry::size();
    const std::size_t sounds = engine::Audio::keptSoundCount();
    cycles(300);
    EXPECT_EQ(JNI::CallbackRegistry::size(), callbacks);
    EXPECT_EQ(engine::Audio::keptSoundCount(), sounds);
    // The list of audio calls may grow, but only up to its fixed limit.
    EXPECT_LE(engine::Audio::calls().size(), engine::Audio::kKeptCalls);
    testing_support::Jvm::setSetting("wasBooted", "false");
}

TEST_F(Lifecycle, AnotherReasonKeepsTheEffectsPausedWhileTheDirectorRuns) {
    harness->enterBackground();
    // Two reasons for the pause now overlap. Returning to the foreground ends only the device's
    // own, which is enough for the director to run; the sounds wait until the video's reason is
    // gone too, and resumeAll is then called exactly once.
    PauseManager::sharedManager()->ironSourcePaused(); // a video ad began meanwhile
    harness->enterForeground();
    EXPECT_FALSE(engine::Director::shared().isPaused());
    EXPECT_TRUE(PauseManager::sharedManager()->isGamePaused());
    EXPECT_EQ(countAudioCalls("resumeAll"), 0);
    PauseManager::sharedManager()->ironSourceResumed();
    EXPECT_EQ(countAudioCalls("resumeAll"), 1);
}

// Pausing every sound and resuming them gives back only what was playing: music the player switched off and an
// emitter paused out of earshot stay paused through a trip to the background or an interstitial video.
TEST_F(Lifecycle, WhatWasPausedBeforeEverySoundPausedStaysPaused) {
    // The two ways of covering the game run through the same checks. The lambdas capture nothing,
    // which lets them convert to plain function pointers.
    const struct {
        const char* cover;
        void (*pauseAll)();
        void (*resumeAll)();
    } covers[] = {
        {"the background", [] { engine::Application::shared()->onEnterBackground(); },
         [] { engine::Application::shared()->onEnterForeground(); }},
        {"an interstitial", [] { IronSourceHelper::sharedHelper()->intersititalVideoDidStart(); },
         [] { IronSourceHelper::sharedHelper()->interstitialVideoDidClose(false); }},
    };
    for (const auto& cover : covers) {
        auto player = SoundPlayer::sharedPlayer();
        auto settings = GameSettings::sharedSettings();
        // Each round sets the music up afresh, because the previous one ended with it switched off
        // and paused.
        settings->updateMusic(true);
        player->stopBackgroundMusic();
        player->playBackgroundMusic(MusicIdMap);
        const int music = player->musicSound()->audioId();
        // The title's music toggle turned off.
        settings->updateMusic(false);
        player->pauseBackgroundMusic();
        // The listener position is moved far off, so this emitter is already paused before
        // anything covers the game.
        auto far = SoundEmitter::createWithSoundFileName("amb_cooking.aifc", 1, 100, 50, true);
        far->updatePlayerPosition({500, 0});
        const int emitter = far->sound()->audioId();
        // The one sound left playing: it has to stop under the cover and come back afterwards,
        // which proves that the pause and the resume took effect while the other two stayed
        // paused.
        const int effect = player->playLoopingGlobalSoundWithFile("amb_fire.aifc", 1)->audioId();

        cover.pauseAll();
        EXPECT_TRUE(engine::Audio::sound(effect)->paused) << cover.cover;
        cover.resumeAll();
        EXPECT_TRUE(engine::Audio::sound(music)->paused) << cover.cover << ": the music is switched off";
        EXPECT_TRUE(engine::Audio::sound(emitter)->paused) << cover.cover << ": the emitter is out of earshot";
        EXPECT_FALSE(engine::Audio::sound(effect)->paused) << cover.cover;
        // Removed before the next round creates its own emitter.
        far->removeEmitter();
    }
}

} // namespace
