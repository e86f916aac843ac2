/*
 * Drives whole scene changes, from the request through the loader to the target scene, and checks
 * what happens along the way: music and effects, fade lengths, atlases, cached sprite frames,
 * rewards and the cloud dialog. A request only sets the change going; the harness has to step
 * frames before the loader and then the target appear, so checks placed directly after the request
 * see what it does at once, and checks after settling see the result. The first fixture begins on
 * a world map with recorded audio, the second does the same over the Java bridge with a saved game
 * waiting in the cloud.
 */
#include "app/AppDelegate.h"
#include "app/GNUtils.h"
#include "app/LoaderScene.h"
#include "app/SceneChanger.h"
#include "app/SoundPreloadLists.h"
#include "content/AccessoryInfo.h"
#include "engine/director/Director.h"
#include "engine/nodes/FrameCache.h"
#include "frontend/MainMenu.h"
#include "kiosk/KioskScene.h"
#include "levels/LevelInfo.h"
#include "platform/CloudWrapper.h"
#include "platform/PropertyListText.h"
#include "sdk/firebase/Analytics.h"
#include "services/FirebaseAnalyticsHelper.h"
#include "services/FirebaseAppHelper.h"
#include "state/GameData.h"
#include "state/GameDataForAccessory.h"
#include "tests/app/ShellFixture.h"
#include "tests/support/BridgeTest.h"
#include "tests/support/LogCapture.h"
#include "worldmap/Droid.h"
#include "worldmap/WorldMap.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace {

class SceneSwitching : public ShellTest {
protected:
    // The map is started directly and not through the scene changer, so the record of the shown
    // scene has to be set by hand for the first change to know where it comes from.
    void SetUp() override {
        ShellTest::SetUp();
        WorldMap* map = new WorldMap();
        map->init();
        map->autorelease();
        engine::Director::shared().start(map);
        harness.step();
        SceneInfo::sharedInfo()->shownScene = SceneIdWorldMap;
    }
    static std::string running() {
        engine::Scene* scene = engine::Director::shared().runningScene();
        return scene ? scene->typeName() : "";
    }
    static bool transitioning() { return engine::Director::shared().isTransitioning(); }
    // Frames until no fade runs, the next one included; at 60 frames a second.
    int fadeFrames() {
        harness.step();
        // Starts at one for the step just made, so the result is 1 even when no fade follows. The
        // limit of 200 ends the loop if a fade never finishes.
        int frames = 1;
        while (transitioning() && frames < 200) {
            harness.step();
            ++frames;
        }
        return frames;
    }
    // Runs the change to its end: the target on screen, no fade running.
    bool settleOn(const std::string& scene) {
        harness.step(); // the loader takes over in the next frame
        // The step above matters when the target has the type of the scene already on screen, as
        // from one hunt to the next: the condition would otherwise hold at once, before the change
        // had begun. After 300 frames it gives up.
        return harness.runUntil([&] { return running() == scene && !transitioning(); }, 300);
    }
    // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
    void changeTo(SceneIds id, const std::string& scene) {
        SceneChanger::sharedChanger()->changeScene(id);
        ASSERT_TRUE(settleOn(scene)) << "still on " << running();
    }
    // The atlases asked for and missing (none ship), in order.
    std::vector<std::string> atlasRequests() const {
        std::vector<std::string> names;
        for (const std::string& line : log.lines()) {
            const size_t at = line.find("atlas \"");
            if (at == std::string::npos) continue;
            // The marker is 7 characters long: for a line that starts with atlas
            // "kiosk_assets.plist" the name begins at 7, ".plist" is found at 19, and the 12
            // characters between are the name.
            const size_t start = at + 7;
            names.push_back(line.substr(start, line.find(".plist", start) - start));
        }
        return names;
    }
    // True only when the names appear next to each other in this order. Other atlases may come
    // before or after the run, but not within it.
    static bool containsRun(const std::vector<std::string>& all, const std::vector<std::string>& run) {
        return std::search(all.begin(), all.end(), run.begin(), run.end()) != all.end();
    }

    testing_support::LogCapture log;
};

TEST_F(SceneSwitching, MusicThatStaysTheSamePlaysOnThroughTheChange) {
    std::shared_ptr<SoundPlayer> player = SoundPlayer::sharedPlayer();
    player->playBackgroundMusic(MusicIdMap);
    // The ids are kept because they still find the sounds in the engine after the player has moved
    // on to others.
    const int music = player->musicSound()->audioId();
    const int effect = player->playLoopingGlobalSoundWithFile("droid_scanner_01.aifc", 1)->audioId();
    // Forgets the first start of the music, so the count at the end shows whether the change
    // started it again.
    engine::Audio::clearCalls();
    changeTo(SceneIdMainMenu, "MainMenu");
    EXPECT_EQ(player->currentMusicId(), MusicIdMap);
    EXPECT_FALSE(engine::Audio::sound(music)->stopped);
    EXPECT_TRUE(engine::Audio::sound(effect)->stopped); // the loader stops the effects only
    EXPECT_EQ(countCalls("play _music_map.ogg loop=1 volume=1.00"), 0);
}

TEST_F(SceneSwitching, ANewMusicStopsAtTheChangeAndStartsWithTheTarget) {
    std::shared_ptr<SoundPlayer> player = SoundPlayer::sharedPlayer();
    player->playBackgroundMusic(MusicIdMap);
    const int music = player->musicSound()->audioId();
    SceneChanger::sharedChanger()->changeScene(SceneIdKiosk);
    // Checked before any frame has run: the old music stops in the request itself, not when the
    // loader or the target appears.
    EXPECT_TRUE(engine::Audio::sound(music)->stopped);
    EXPECT_EQ(player->currentMusicId(), MusicIdNone);
    ASSERT_TRUE(settleOn("KioskScene"));
    EXPECT_EQ(player->currentMusicId(), MusicIdDrivethru);
    // The calls are not cleared in this test, so this also says that the track was started once in
    // all, by the target and not by the loader as well.
    EXPECT_EQ(countCalls("play _music_drivethru.ogg loop=1 volume=1.00"), 1);

    changeTo(SceneIdSettings, "SettingsScene"); // no music there
    EXPECT_EQ(player->currentMusicId(), MusicIdNone);
    EXPECT_FALSE(player->musicSound());
}

TEST_F(SceneSwitching, WithMusicSwitchedOffAChangeStartsNone) {
    GameSettings::sharedSettings()->musicEnabled = false;
    changeTo(SceneIdKiosk, "KioskScene");
    EXPECT_EQ(SoundPlayer::sharedPlayer()->currentMusicId(), MusicIdNone);
    EXPECT_EQ(countCalls("play _music_drivethru.ogg loop=1 volume=1.00"), 0);
}

TEST_F(SceneSwitching, ABossHuntPlaysBossMusicAndLogsItsWorld) {
    // Set up ahead of the change, since the event looked for below is logged on the way into the
    // hunt.
    gn::FirebaseAppHelper::sharedHelper()->initializeFireBaseApp();
    FirebaseAnalyticsHelper::sharedHelper()->initAnalytics();
    std::shared_ptr<GameState> state = GameState::sharedState();
    state->currentLevelNumber = 211; // the snow world's boss
    SceneChanger::sharedChanger()->changeScene(SceneIdGame);
    // The flag is already right when the request returns, and it has to survive the loader, so it
    // is checked again on the target.
    EXPECT_TRUE(state->isBossLevel);
    ASSERT_TRUE(settleOn("GameScene"));
    EXPECT_EQ(SoundPlayer::sharedPlayer()->currentMusicId(), MusicIdBoss);
    EXPECT_EQ(state->currentWorldTheme, 2);
    EXPECT_TRUE(state->isBossLevel);
    bool logged = false;
    // One matching event is enough; whatever else was logged is passed over.
    for (const auto& event : sdk::analytics::testing::events())
        logged |= event.name == "HuntStarted" && event.text == "Snow";
    EXPECT_TRUE(logged);

    state->currentLevelNumber = 40; // a beach hunt
    SceneChanger::sharedChanger()->changeScene(SceneIdGame);
    // Here the change runs from one hunt straight into another, so the flag left by the boss has
    // to be taken back by the request.
    EXPECT_FALSE(state->isBossLevel);
    ASSERT_TRUE(settleOn("GameScene"));
    EXPECT_EQ(SoundPlayer::sharedPlayer()->currentMusicId(), MusicIdBeach);
}

TEST_F(SceneSwitching, MusicOfEveryScene) {
    // A level of 0 stands for no level and is passed on as null. Scene 2 is the one whose music
    // depends on the level: 5 and 40 give different tracks, and 209 and 213 give the boss track.
    const struct {
        int scene;
        int level;
        MusicIds music;
    } cases[] = {{1, 0, MusicIdMap},    {3, 0, MusicIdDrivethru}, {4, 0, MusicIdMap},    {5, 0, MusicIdNone},
                 {9, 0, MusicIdNone},   {2, 5, MusicIdGameplay},  {2, 40, MusicIdBeach}, {2, 100, MusicIdSnow},
                 {2, 130, MusicIdCity}, {2, 70, MusicIdLagoon},   {2, 209, MusicIdBoss}, {2, 213, MusicIdBoss}};
    for (const auto& c : cases) {
        std::shared_ptr<LevelInfo> level =
            c.level ? LevelInfo::levelInfoForLevelNumber(LevelNumbers(c.level)) : nullptr;
        EXPECT_EQ(SceneChanger::musicIdForScene(SceneIds(c.scene), level), c.music) << c.scene << " " << c.level;
    }
}

TEST_F(SceneSwitching, FadeTimesFollowTheFirstTutorialAndTheFirstKioskVisit) {
    // Before the first tutorial: 0.5 s into the loader, 0.6 s from the loader into the kiosk.
    // (The frame that starts the fade into the loader, then the fade's own frames.)
    SceneChanger::sharedChanger()->changeScene(SceneIdKiosk);
    // One frame starts the fade and half a second at 60 frames a second adds 30.
    EXPECT_EQ(fadeFrames(), 1 + 30);
    EXPECT_EQ(running(), "LoaderScene");
    ASSERT_TRUE(harness.runUntil([] { return engine::Director::shared().isTransitioning(); }));
    // 0.6 seconds are 36 frames. There is no extra frame this time, because runUntil has already
    // stepped through the one that starts the fade.
    EXPECT_EQ(fadeFrames(), 36);
    EXPECT_EQ(running(), "KioskScene");

    // With this tutorial completed and the kiosk visited once, both fades last 0.3 seconds: 18
    // frames each, plus the starting frame for the one into the loader.
    GameData::sharedData()->updateTutorialAsCompleted("jjdibdsf2");
    SceneChanger::sharedChanger()->changeScene(SceneIdKiosk);
    EXPECT_EQ(fadeFrames(), 1 + 18);
    ASSERT_TRUE(harness.runUntil([] { return engine::Director::shared().isTransitioning(); }));
    EXPECT_EQ(fadeFrames(), 18);

    // The second argument skips the fade: after a single frame the loader is on screen and no
    // transition runs.
    SceneChanger::sharedChanger()->changeScene(SceneIdWorldMap, true);
    harness.step();
    EXPECT_EQ(running(), "LoaderScene");
    EXPECT_FALSE(transitioning());
}

TEST_F(SceneSwitching, EffectsAreRefusedFromTheChangeUntilTheTargetIsBuilt) {
    SceneChanger::sharedChanger()->changeScene(SceneIdWorldMap);
    // The block is in force as soon as the request returns, before a frame has run, so an effect
    // asked for in the same frame yields no sound.
    EXPECT_TRUE(GameSettings::sharedSettings()->isSoundsPausedForTransition());
    EXPECT_FALSE(SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("menu_select.aifc", 1));
    ASSERT_TRUE(settleOn("WorldMap"));
    EXPECT_FALSE(GameSettings::sharedSettings()->isSoundsPausedForTransition());
    EXPECT_EQ(SceneInfo::sharedInfo()->shownScene, SceneIdWorldMap);
    EXPECT_EQ(SceneInfo::sharedInfo()->menuReturnScene, 4);
}

TEST_F(SceneSwitching, SpriteFramesSurviveOnlyBetweenMenuMapAndKiosk) {
    engine::FrameCache& frames = engine::FrameCache::shared();
    // The frame belongs to no atlas, so no target loads it again: if it is missing later, the
    // cache was emptied on the way.
    frames.registerFrame("kept.png", {10, 10});
    changeTo(SceneIdKiosk, "KioskScene"); // map to kiosk
    EXPECT_TRUE(frames.has("kept.png"));
    changeTo(SceneIdMainMenu, "MainMenu");
    EXPECT_TRUE(frames.has("kept.png"));
    changeTo(SceneIdGame, "GameScene"); // into a hunt
    EXPECT_FALSE(frames.has("kept.png"));

    // Registered afresh because the change before removed it; otherwise the next check would pass
    // whatever the change did.
    frames.registerFrame("kept.png", {10, 10});
    changeTo(SceneIdKiosk, "KioskScene"); // out of a hunt
    EXPECT_FALSE(frames.has("kept.png"));
    frames.registerFrame("kept.png", {10, 10});
    changeTo(SceneIdSettings, "SettingsScene");
    EXPECT_FALSE(frames.has("kept.png"));
}

TEST_F(SceneSwitching, EachTargetLoadsItsAtlasesInOrder) {
    changeTo(SceneIdKiosk, "KioskScene");
    EXPECT_TRUE(containsRun(atlasRequests(), {"popup_assets", "popup_assets_2", "popup_assets_3", "kiosk_assets",
                                              "kiosk_assets_2", "general_hud_assets", "general_hud_assets_2",
                                              "competition_assets", "tapjoy_offerwall", "inAppGradient"}));
    // Many names are shared between targets, so the log is emptied before each change; a run left
    // by the previous one could otherwise satisfy the check.
    log.clear();
    changeTo(SceneIdWorldMap, "WorldMap");
    EXPECT_TRUE(containsRun(atlasRequests(), {"popup_assets", "popup_assets_2", "popup_assets_3", "world_map_assets",
                                              "world_map_mist_assets", "general_hud_assets", "general_hud_assets_2",
                                              "competition_assets", "tapjoy_offerwall", "inAppGradient"}));
    log.clear();
    GameState::sharedState()->currentLevelNumber = 130; // city: the level's atlases and its second background
    changeTo(SceneIdGame, "GameScene");
    EXPECT_TRUE(containsRun(atlasRequests(),
                            {"popup_assets", "popup_assets_2", "popup_assets_3", "general_hud_assets",
                             "bait_smell_assets", "game_assets", "hud_assets", "general_hud_assets_2",
                             "competition_assets", "bg_assets_city", "level_assets_city", "bg_assets_city_2"}));
    log.clear();
    changeTo(SceneIdSettings, "SettingsScene");
    EXPECT_TRUE(containsRun(atlasRequests(), {"general_hud_assets", "general_hud_assets_2", "mainmenu_assets"}));
}

TEST_F(SceneSwitching, TheKioskDoesItsBookkeepingBeforeItsAtlases) {
    // Rank 4: the league reward of rank 3 (accessory 18) is due, and giving it saves the accessories.
    auto game = GameData::sharedData();
    game->updateRankScore(70);
    log.clear();
    GNButtonData::setIsAnyButtonAlreadyPressed(true);
    GNButtonData::setIsAnyUIAnimationRunning(true); // a popup went with the old scene mid-animation
    changeTo(SceneIdKiosk, "KioskScene");
    EXPECT_FALSE(GNButtonData::isAnyButtonAlreadyPressed());
    EXPECT_FALSE(GNButtonData::isAnyUIAnimationRunning());
    EXPECT_TRUE(GameSettings::sharedSettings()->rewardedVideoAvailable);
    EXPECT_TRUE(game->accessoryDataWithId(AccessoryIds(18))->isOwned);
    const std::vector<std::string> lines = log.lines();
    std::vector<std::string> steps;
    // The league rewards save the accessories; the catch-up ends with the kiosk group's save.
    for (const char* step : {"saveDictionary - gdmmbdyrjfk", "IAPInfo: requestProductInfoFromAppStore",
                             "saveDictionary - ujfhvndjnjn", "atlas \"kiosk_assets.plist\""}) {
        // Takes a step up once if it occurs anywhere in the log, so a size of 4 means that none is
        // missing. Their order is looked at separately below.
        for (const std::string& line : lines)
            if (line.find(step) != std::string::npos) {
                steps.push_back(step);
                break;
            }
    }
    EXPECT_EQ(steps.size(), 4u);
    // Goes through the log from the top and notes each step where it first occurs, so later
    // repeats do not matter: lines A, B, A, C give A, B, C. Equal lists mean the first occurrences
    // come in the expected order.
    std::vector<std::string> order;
    for (const std::string& line : lines)
        for (const std::string& step : steps)
            if (line.find(step) != std::string::npos && std::find(order.begin(), order.end(), step) == order.end())
                order.push_back(step);
    EXPECT_EQ(order, steps);

    // Rank 6 would give accessory 19, but the settings scene checks no rewards.
    game->updateRankScore(160);
    changeTo(SceneIdSettings, "SettingsScene");
    EXPECT_FALSE(game->accessoryDataWithId(AccessoryIds(19))->isOwned);
}

// The app goes to the background and comes back while the scene that asked for a change fades out: the change goes
// on to its target. The scene fading out is still listening then, and the kiosk and the map reload themselves on a
// return; a reload there would put the player back where he left, and the map's droid would have spent its zombies.
TEST_F(SceneSwitching, AReturnFromTheBackgroundDuringTheFadeOutKeepsTheChange) {
    AppDelegate app;
    auto game = GameData::sharedData();
    game->setPlayerLevel(70);
    for (const char* id : {"jjdibdsf2", "jjdibdsf6", "jjdibdsf9", "jjdibdsf17", "jjdibdsf25"})
        game->updateTutorialAsCompleted(id);
    const struct {
        const char* name;
        SceneIds from;
        const char* fromScene;
        const char* target;
    } cases[] = {
        {"kiosk to the map", SceneIdKiosk, "KioskScene", "WorldMap"},
        {"map to a droid's hunt", SceneIdWorldMap, "WorldMap", "GameScene"},
        {"map to the kiosk", SceneIdWorldMap, "WorldMap", "KioskScene"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew for each case, since a hunt uses the droid up. The second case takes the
        // first entry of the map's droids without a check and needs one to be there.
        game->updateDroidDataWithArray(
            {engine::Value(engine::ValueMap{{"gfjgnr11", engine::Value(1)}, {"gfjgnr5", engine::Value(true)}})});
        changeTo(c.from, c.fromScene);
        engine::Scene* left = engine::Director::shared().runningScene();
        // Each case leaves the way the scene itself would, so whatever the scene does on leaving
        // is part of the check, not just the bare request.
        if (std::string(c.target) == "GameScene") {
            auto* map = static_cast<WorldMap*>(left);
            map->playerWentToDroidLevel({map->droids()[0]->droidId(), -1});
        } else if (c.from == SceneIdKiosk) {
            static_cast<KioskScene*>(left)->leftScene(); // as its map button does
            SceneChanger::sharedChanger()->changeScene(SceneIdWorldMap);
        } else {
            static_cast<WorldMap*>(left)->changeToKiosk();
        }
        // Five frames are well inside the 18 of this fade. The assertion after it makes sure that
        // the trip to the background really falls into the fade; after the fade the case would
        // prove nothing.
        harness.stepFrames(5); // the fade into the loader runs for 0.3 s
        ASSERT_TRUE(transitioning());
        harness.enterBackground();
        harness.enterForeground();
        EXPECT_TRUE(settleOn(c.target)) << "on " << running();
        // Another second of frames, to catch a reload that was queued during the fade and would
        // replace the target only after it had appeared.
        harness.stepFrames(60);
        EXPECT_EQ(running(), c.target);
    }
}

// Scene changes over the real bridge, signed in, with a newer image of another device in the desktop's saved game:
// the loader offers it through the activity's dialog, whose answer is the "dialogAnswer" setting.
class CloudScenes : public testing_support::BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        testing_support::Jvm::setSetting("signedIn", "true");
        const std::string cloud = folder() + "/data/snapshots/clouddata";
        // An output stream does not create folders; without this one the file would silently not
        // be written and there would be no cloud save to offer.
        std::filesystem::create_directories(std::filesystem::path(cloud).parent_path());
        const engine::ValueMap image{
            {"dkkkvdnhgjtd", engine::Value(engine::ValueMap{{"gndjeud5", engine::Value(30)}})},
            {"kfkjbnn44gfkj", engine::Value(engine::ValueMap{{"gkmnff6", engine::Value(10)}})},
            {"jjjfurhsnn", engine::Value(engine::ValueMap{{"jgnndjs2", engine::Value(1600000000.0)},
                                                          {"jgnndjs3", engine::Value("other-device")}})}};
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the first download can read the file.
        std::ofstream(cloud) << gn::propertyListText(image);
        harness = std::make_unique<engine::Harness>();
        WorldMap* map = new WorldMap();
        map->init();
        map->autorelease();
        engine::Director::shared().start(map);
        SceneInfo::sharedInfo()->shownScene = SceneIdWorldMap;
        CloudUtil::sharedUtil(); // starts the cloud sync: the first download
        // The download has to be finished before a test asks for a change, because the dialog
        // depends on what it brought.
        ASSERT_TRUE(testing_support::Jvm::pumpUntil([] { return !gn::CloudWrapper::isOperationPending(); }));
        harness->step();
    }
    void TearDown() override {
        harness.reset();
        BridgeTest::TearDown();
    }
    static std::string running() {
        engine::Scene* scene = engine::Director::shared().runningScene();
        return scene ? scene->typeName() : "";
    }
    // Frames (with the activity's answers handed over before each) until the scene is on screen and no fade runs.
    bool settleOn(const std::string& scene, int frames = 300) {
        for (int i = 0; i < frames; ++i) {
            testing_support::Jvm::flushAnswers();
            harness->step();
            if (running() == scene && !engine::Director::shared().isTransitioning()) return true;
        }
        return false;
    }
    void changeTo(SceneIds id, const std::string& scene) {
        SceneChanger::sharedChanger()->changeScene(id);
        ASSERT_TRUE(settleOn(scene)) << "still on " << running();
    }
    // Taking the calls empties the list, so each use counts the dialogs since the previous one:
    // two dialogs with a count after each give 1 and 1, not 1 and 2.
    int dialogs() {
        const std::string calls = testing_support::Jvm::takeCalls();
        int n = 0;
        for (size_t at = calls.find("showDialog("); at != std::string::npos; at = calls.find("showDialog(", at + 1))
            ++n;
        return n;
    }

    std::unique_ptr<engine::Harness> harness;
};

TEST_F(CloudScenes, TheCloudDialogIsOfferedExceptForTheMenuAndSettings) {
    changeTo(SceneIdMainMenu, "MainMenu");
    changeTo(SceneIdSettings, "SettingsScene");
    EXPECT_FALSE(log.contains("CloudUtil: openCloudPopupIfNeeded"));
    EXPECT_EQ(dialogs(), 0);

    // Loading from the cloud leads to the settings instead, with the music stopped.
    testing_support::Jvm::setSetting("dialogAnswer", "-1");
    SoundPlayer::sharedPlayer()->playBackgroundMusic(MusicIdMap);
    // Requested directly and not through changeTo, because the kiosk is never reached: the answer
    // set above turns the change towards the settings.
    SceneChanger::sharedChanger()->changeScene(SceneIdKiosk);
    ASSERT_TRUE(settleOn("SettingsScene"));
    EXPECT_TRUE(log.contains("CloudUtil: openCloudPopupIfNeeded"));
    EXPECT_EQ(dialogs(), 1);
    // Both records have moved from the kiosk to the settings, so the detour counts as the real
    // change and not as a stop on the way.
    EXPECT_EQ(SceneInfo::sharedInfo()->targetScene, SceneIdSettings);
    EXPECT_EQ(SceneInfo::sharedInfo()->shownScene, SceneIdSettings);
    EXPECT_EQ(SoundPlayer::sharedPlayer()->currentMusicId(), MusicIdNone);
    // There the newer save of the other device loads by itself and the game returns to the main menu.
    ASSERT_TRUE(settleOn("MainMenu"));

    // Cancelled, the change goes on to its own target.
    testing_support::Jvm::setSetting("dialogAnswer", "-2");
    changeTo(SceneIdWorldMap, "WorldMap");
    EXPECT_EQ(dialogs(), 1);
}

// Needs no fixture: the list depends on nothing but the scene and the theme passed in.
TEST(SoundPreloadLists, EachSceneNamesItsOwnSounds) {
    const struct {
        int scene;
        int theme;
        size_t size;
    } cases[] = {{1, 0, 0},   {5, 0, 0},   {7, 0, 0},   {3, 0, 38},  {4, 0, 15}, {2, 0, 165},
                 {2, 1, 168}, {2, 2, 171}, {2, 3, 184}, {2, 4, 183}, {2, 9, 165}};
    for (const auto& c : cases) {
        const std::vector<std::string> list = soundPreloadList(c.scene, c.theme);
        EXPECT_EQ(list.size(), c.size) << c.scene << " " << c.theme;
        // A set drops duplicates, so equal sizes mean that no name occurs twice.
        EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), list.size()) << "repeated names";
    }
    const std::vector<std::string> swamp = soundPreloadList(2, 0);
    EXPECT_EQ(swamp.front(), "vo_zombie_idle_01.aifc");
    // The movement sounds take the 64 places from 98 to 161. Grass fills the first eight, so mud
    // begins at 106, and the ceramic sound at 161 is the last before the world's own three extras,
    // 162 to 164.
    EXPECT_EQ(swamp[162 - 64], "move_grass_left_01.aifc");
    EXPECT_EQ(swamp[162 - 64 + 8], "move_mud_left_01.aifc");
    EXPECT_EQ(swamp[161], "move_ceramic_right_04.aifc");
    EXPECT_EQ(swamp.back(), "env_fauna_frog_02.aifc");
    EXPECT_EQ(soundPreloadList(2, 9), swamp); // outside 1..4: the swamp's extras

    const std::vector<std::string> kiosk = soundPreloadList(3, 0);
    EXPECT_EQ(kiosk.front(), "menu_popup_open-1.aifc");
    EXPECT_EQ(kiosk[9], "cashreg_counter_roll.aifc");
    EXPECT_EQ(kiosk.back(), "amb_juice_lab.ogg");
    // The lists are kept apart: a menu sound must not turn up among the hunt's names, nor a
    // fighting sound among the kiosk's.
    EXPECT_EQ(std::count(swamp.begin(), swamp.end(), "menu_select.aifc"), 0);
    EXPECT_EQ(std::count(kiosk.begin(), kiosk.end(), "knockout.aifc"), 0);
    const std::vector<std::string> lagoon = soundPreloadList(2, 4);
    EXPECT_EQ(lagoon.back(), "zombie_torpedo_stop.aifc");
    EXPECT_EQ(std::count(lagoon.begin(), lagoon.end(), "water_bubbleburst_06.aifc"), 1);
}

} // namespace
