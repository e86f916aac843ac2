#include "app/GNUtils.h"
#include "app/GameSettings.h"
#include "app/SceneIds.h"
#include "app/SceneInfo.h"
#include "app/SoundPlayer.h"
#include "engine/net/Http.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/audio/Audio.h"
#include "engine/nodes/LayerColor.h"
#include "frontend/CreditsLayer.h"
#include "frontend/SettingsPopup.h"
#include "frontend/SettingsScene.h"
#include "kiosk/KioskScene.h"
#include "services/AnalyticsTracker.h"
#include "services/GameCenterHelper.h"
#include "services/GameServicesSettings.h"
#include "tests/frontend/MainMenuFixture.h"
#include "tests/support/Jvm.h"
#include "ui/ButtonGraphics.h"
#include "worldmap/WorldMap.h"

#include <cmath>
#include <set>
#include <vector>

namespace {

using testing_support::Jvm;

class MainMenuActionsTest : public MainMenuTest {
protected:
    // A title scene that is usable at once (a later one of the process).
    MainMenu* openUsable() {
        open();
        harness.stepSeconds(0.1f);
        return open();
    }
    int target() const { return SceneInfo::sharedInfo()->targetScene; }
};

TEST_F(MainMenuActionsTest, PlayRoutesByTheFirstOpenTutorial) {
    struct Case {
        int level;
        std::set<std::string> done;
        SceneIds scene;
        int levelNumber; // 0: left as it was
    };
    const std::set<std::string> early = {"jjdibdsf2", "jjdibdsf0", "jjdibdsf1", "jjdibdsf3"};
    auto with = [&](std::set<std::string> more) {
        more.insert(early.begin(), early.end());
        return more;
    };
    const Case cases[] = {
        {1, {}, SceneIdKiosk, 0},
        {1, {"jjdibdsf2"}, SceneIdGame, 186},
        {1, {"jjdibdsf2", "jjdibdsf0"}, SceneIdGame, 187},
        {1, {"jjdibdsf2", "jjdibdsf0", "jjdibdsf1"}, SceneIdKiosk, 0},
        {3, {}, SceneIdKiosk, 0}, // past level 1 the first four rows do not count: "jjdibdsf4" is open
        {3, {"jjdibdsf4"}, SceneIdKiosk, 0},
        {3, with({"jjdibdsf4", "jjdibdsf5"}), SceneIdWorldMap, 0},
        {3, {"jjdibdsf4", "jjdibdsf5"}, SceneIdWorldMap, 0},
        {3, with({"jjdibdsf4", "jjdibdsf5", "jjdibdsf6"}), SceneIdKiosk, 0},
    };
    GameData::sharedData()->setGDPRCached();
    openUsable();
    for (const Case& c : cases) {
        auto data = GameData::sharedData();
        data->resetCurrentGameProgressWithDefaultData();
        data->setPlayerLevel(c.level);
        for (const std::string& id : c.done) data->updateTutorialAsCompleted(id);
        GameState::sharedState()->currentLevelNumber = 100;
        GameState::sharedState()->huntLeftToMenu = true; // a later press routes afresh
        SceneInfo::sharedInfo()->targetScene = 0;
        open();
        tapButton(MainMenu::kPlayButton);
        EXPECT_EQ(target(), c.scene) << c.level << " " << c.done.size();
        EXPECT_EQ(GameState::sharedState()->currentLevelNumber, c.levelNumber ? c.levelNumber : 100) << c.level;
        EXPECT_TRUE(menu->hasLeftScene());
    }
}

// After the first play a title sends the player back where it was opened from; from a hunt's popup or after a
// cloud load it routes afresh (the cloud load also forgets the map's world).
TEST_F(MainMenuActionsTest, ASecondPlayGoesBackWhereTheTitleWasOpenedFrom) {
    returningPlayer();
    openUsable();
    tapButton(MainMenu::kPlayButton);
    EXPECT_EQ(target(), SceneIdKiosk);
    EXPECT_TRUE(MainMenu::playPressed());

    SceneInfo::sharedInfo()->menuReturnScene = SceneIdWorldMap;
    open();
    tapButton(MainMenu::kPlayButton);
    EXPECT_EQ(target(), SceneIdWorldMap);

    SceneInfo::sharedInfo()->menuReturnScene = SceneIdWorldMap;
    GameState::sharedState()->huntLeftToMenu = true;
    open();
    tapButton(MainMenu::kPlayButton);
    EXPECT_EQ(target(), SceneIdKiosk);
    EXPECT_FALSE(GameState::sharedState()->huntLeftToMenu);

    WorldMap::setLastWorldTheme(2, false);
    GameState::sharedState()->cloudProgressLoaded = true;
    open();
    EXPECT_TRUE(menu->cloudLoaded());
    EXPECT_FALSE(GameState::sharedState()->cloudProgressLoaded);
    tapButton(MainMenu::kPlayButton);
    EXPECT_EQ(target(), SceneIdKiosk);
    EXPECT_EQ(WorldMap::lastWorldTheme(), WorldMap::kNoWorld);
    open();
    EXPECT_FALSE(menu->cloudLoaded()) << "the loaded-progress alert is for one title only";
}

// The kiosk's back key leaves for the title and records the kiosk as the scene to come back to: the title's second
// play returns there, not to the map the player left before.
TEST_F(MainMenuActionsTest, ASecondPlayReturnsToTheKioskItsBackKeyLeft) {
    returningPlayer(7);
    openUsable();
    tapButton(MainMenu::kPlayButton);
    ASSERT_TRUE(MainMenu::playPressed());
    SceneInfo::sharedInfo()->menuReturnScene = SceneIdWorldMap; // the map was left for the title earlier

    KioskScene* kiosk = KioskScene::createScene();
    ASSERT_NE(kiosk, nullptr);
    engine::Director::shared().replaceRunningScene(kiosk);
    harness.step();
    kiosk->onKeyReleased(engine::KeyCode::Back, nullptr);
    EXPECT_EQ(target(), SceneIdMainMenu);

    open();
    tapButton(MainMenu::kPlayButton);
    EXPECT_EQ(target(), SceneIdKiosk);
}

// The back key is consumed always; it asks before quitting once the title image is gone, and any answer but
// the first button quits. After leaving, the scene no longer hears it.
TEST_F(MainMenuActionsTest, TheBackKeyAsksBeforeQuitting) {
    returningPlayer();
    open();
    Jvm::takeCalls();
    harness.keyBack();
    Jvm::pump();
    EXPECT_EQ(Jvm::takeCalls().find("showDialog"), std::string::npos) << "not while the title image shows";
    harness.stepSeconds(3.6f);
    for (const auto& [answer, quits] : {std::pair<const char*, bool>{"-2", false}, {"0", true}, {"-1", true}}) {
        Jvm::setSetting("dialogAnswer", answer);
        harness.keyBack();
        ASSERT_TRUE(Jvm::pumpUntil([] { return true; }));
        Jvm::flushAnswers();
        Jvm::pump();
        harness.step();
        const std::string calls = Jvm::takeCalls();
        EXPECT_NE(calls.find("showDialog"), std::string::npos) << answer;
        EXPECT_EQ(calls.find("quitApplication") != std::string::npos, quits) << answer << calls;
    }
    menu->leftScene();
    harness.keyBack();
    Jvm::flushAnswers();
    Jvm::pump();
    EXPECT_EQ(Jvm::takeCalls().find("showDialog"), std::string::npos);
}

TEST_F(MainMenuActionsTest, TogglesFlipTheirSettingAndTheCheckMarks) {
    openUsable();
    SoundPlayer::sharedPlayer()->playBackgroundMusic(MusicIds(3));
    SettingsPopup& popup = *menu->settingsPopup();
    auto checked = [](const std::shared_ptr<ButtonGraphics>& row) { return row->secondaryIcon()->isVisible(); };
    auto settings = GameSettings::sharedSettings();
    ASSERT_TRUE(settings->isMusicEnabled());
    tapButton(MainMenu::kSettingsButton);
    harness.stepSeconds(0.3f);

    tapButton(MainMenu::kMusicToggle);
    EXPECT_FALSE(settings->isMusicEnabled());
    EXPECT_FALSE(checked(popup.musicButtonGraphics()));
    EXPECT_TRUE(checked(popup.soundButtonGraphics()));
    EXPECT_NE(engine::Audio::callLines().back().find("pause"), std::string::npos) << "the music pauses";
    tapButton(MainMenu::kMusicToggle);
    EXPECT_TRUE(settings->isMusicEnabled());
    EXPECT_NE(engine::Audio::callLines().back().find("resume"), std::string::npos);

    for (int id : {MainMenu::kSoundsToggle, MainMenu::kNotificationsToggle}) tapButton(id);
    EXPECT_FALSE(settings->isSoundsEnabled());
    EXPECT_FALSE(settings->isNotificationsEnabled());
    EXPECT_FALSE(checked(popup.soundButtonGraphics()));
    EXPECT_FALSE(checked(popup.notificationsButtonGraphics()));
    EXPECT_TRUE(checked(popup.musicButtonGraphics()));
}

// The settings popup opens over a dim layer and takes every touch its buttons leave; closing fades out and hides
// it. Its Facebook listeners go at the first close, as the popup has always done.
TEST_F(MainMenuActionsTest, TheSettingsPopupOpensOverTheDimLayerAndCloses) {
    returningPlayer();
    openUsable();
    SettingsPopup& popup = *menu->settingsPopup();
    EXPECT_FALSE(popup.isVisible());
    tapButton(MainMenu::kSettingsButton);
    harness.stepSeconds(0.3f);
    EXPECT_TRUE(popup.isVisible());
    EXPECT_NEAR(popup.container()->scaleX(), 1, 1e-3);
    EXPECT_EQ(menu->dimLayer()->opacity(), 178);
    // A touch on the panel outside its buttons reaches nothing under it: play stays where it is.
    const engine::Size window = engine::Director::shared().windowSize();
    harness.tap(engine::Vec2(window.width / 2 + 250, window.height / 2 - 290));
    tapButton(MainMenu::kPlayButton);
    EXPECT_FALSE(menu->hasLeftScene());

    tapButton(MainMenu::kSettingsClose);
    harness.stepSeconds(0.3f);
    EXPECT_FALSE(popup.isVisible());
    EXPECT_FALSE(menu->dimLayer()->isVisible());
    GNUtils::dispatchCustomEvent("FacebookConnectLoggedOut");
    EXPECT_FALSE(GameData::sharedData()->isTutorialCompleted("jjdibdsf35")) << "no Facebook listener after a close";
    tapButton(MainMenu::kPlayButton);
    EXPECT_TRUE(menu->hasLeftScene());
}

TEST_F(MainMenuActionsTest, SettingsButtonsLeaveForTheirViewOfTheSettingsScene) {
    const std::pair<int, SettingsViews> cases[] = {
        {MainMenu::kResetProgressButton, SettingsViewResetProgress},
        {MainMenu::kLanguageButton, SettingsViewLanguage},
        {MainMenu::kRedeemCodeButton, SettingsViewRedeemCode},
        {MainMenu::kCloudSaveButton, SettingsViewCloud},
    };
    openUsable();
    for (const auto& [button, view] : cases) {
        SettingsScene::updateToRedeemCodeView();
        if (button == MainMenu::kRedeemCodeButton) SettingsScene::updateToLanguageView();
        SceneInfo::sharedInfo()->targetScene = 0;
        open();
        tapButton(MainMenu::kSettingsButton);
        harness.stepSeconds(0.3f);
        tapButton(button);
        EXPECT_EQ(target(), SceneIdSettings) << button;
        EXPECT_EQ(SettingsScene::nextView(), view) << button;
        EXPECT_TRUE(menu->hasLeftScene());
    }
}

// Signed in, the platform buttons show and the popup offers sign-out; a sign-in answer that arrives after the
// scene has gone touches nothing.
TEST_F(MainMenuActionsTest, TheSignInLookFollowsThePlatformAndLateAnswersAreSkipped) {
    openUsable();
    EXPECT_FALSE(menu->buttonData(MainMenu::kAchievementsButton)->getContainerNode()->isVisible());
    EXPECT_TRUE(menu->settingsPopup()->gpsLogInButtonGraphics()->isVisible());
    Jvm::setSetting("signedIn", "true");
    GNUtils::dispatchCustomEvent("GOOGLE_PLAY_STATUS_CHANGED");
    EXPECT_TRUE(menu->buttonData(MainMenu::kAchievementsButton)->getContainerNode()->isVisible());
    EXPECT_TRUE(menu->buttonData(MainMenu::kLeaderboardButton)->getContainerNode()->isVisible());
    EXPECT_FALSE(menu->settingsPopup()->gpsLogInButtonGraphics()->isVisible());
    EXPECT_TRUE(menu->settingsPopup()->gpsLogOutButtonGraphics()->isVisible());

    tapButton(MainMenu::kAchievementsButton);
    engine::Director::shared().replaceRunningScene(engine::Scene::create());
    menu->release();
    menu = nullptr;
    harness.stepFrames(3);
    log.clear();
    Jvm::flushAnswers();
    Jvm::pump();
    harness.step();
    EXPECT_EQ(count("JNI::isSignedIn()"), 0) << "the answer found no scene to refresh";
}

// Once the title finds the player signed in, it asks the platform for the player's leaderboard score: a higher one
// (kept from another device or an earlier install) becomes the score.
TEST_F(MainMenuActionsTest, SignedInTheTitleTakesOverAHigherPlatformScore) {
    returningPlayer(8);
    GameCenterHelper::sharedHelper()->updateAchievementCustomDataWithDictionary({{"sda14", engine::Value(80)}});
    Jvm::setSetting("leaderboardScore." + GameServicesSettings::shared().leaderboardId(), "120");
    openUsable();
    EXPECT_EQ(GameCenterHelper::sharedHelper()->currentScore(), 80) << "signed out, the platform is not asked";

    Jvm::setSetting("signedIn", "true");
    GNUtils::dispatchCustomEvent("GOOGLE_PLAY_STATUS_CHANGED");
    EXPECT_TRUE(Jvm::pumpUntil([this] {
        harness.step();
        return GameCenterHelper::sharedHelper()->currentScore() == 120;
    }));
}

// The achievements and leaderboard buttons report the game-center route to the event log.
TEST_F(MainMenuActionsTest, ThePlatformButtonsReportTheGameCenterOpenedFromTheTitle) {
    returningPlayer();
    Jvm::setSetting("signedIn", "true");
    openUsable();
    engine::Http& http = engine::Http::shared();
    engine::ScriptedTransport& transport = http.useScriptedTransport();
    const std::string events = "https://events.test/log";
    http.setBaseAddress(AnalyticsTracker::kEventLogService, events);
    transport.respond(events, engine::ScriptedTransport::Answer::ok("{}"));
    AnalyticsTracker& tracker = AnalyticsTracker::instance();
    tracker.parseResponseOnAnalyticsLimitTag("{\"level\":\"low\"}");
    tracker.notifyNetworkAvailability(true);
    tracker.parseResponseOnLocationRequestTag("{\"country\":\"FI\"}");
    harness.stepFrames(2);
    auto reports = [&] {
        int n = 0;
        for (const auto& request : transport.requests())
            n += request.url == events && request.body.find("Navigation:GameCenterOpened:FromMainMenu") != std::string::npos;
        return n;
    };
    ASSERT_EQ(reports(), 0);
    tapButton(MainMenu::kAchievementsButton);
    tapButton(MainMenu::kLeaderboardButton);
    harness.stepFrames(2);
    EXPECT_EQ(reports(), 2);
}

// The credits always start over from the top, and their close control hides them.
TEST_F(MainMenuActionsTest, TheCreditsStartOverFromTheTopEachTime) {
    openUsable();
    CreditsLayer& credits = *menu->creditsLayer();
    EXPECT_FALSE(credits.isVisible());
    harness.stepFrames(30);
    EXPECT_GT(credits.content()->position().y, 0) << "a hidden roll moves on";
    menu->_showCredits();
    EXPECT_TRUE(credits.isVisible());
    EXPECT_EQ(credits.content()->position(), engine::Vec2(0, 0));
    EXPECT_TRUE(menu->creditsClose()->isVisible());
    harness.stepFrames(60);
    EXPECT_NEAR(credits.content()->position().y, 60, 1);
    // Past the end the whole roll goes back below the bottom edge.
    const float half = engine::Director::shared().windowSize().height / 2;
    credits.content()->setPositionY(credits.endDistance() + half);
    harness.step();
    EXPECT_NEAR(credits.content()->position().y, -half, 1e-3);
    EXPECT_NEAR(credits.endDistance(), 1400, 1e-3);

    const engine::Node* close = menu->creditsClose();
    harness.tap(close->parent()->toWorld(close->position()));
    harness.step();
    EXPECT_FALSE(credits.isVisible());
    EXPECT_FALSE(menu->creditsOpen());
    menu->_showCredits();
    EXPECT_EQ(credits.content()->position(), engine::Vec2(0, 0));
}


// The two characters and the zombie figure rock for as long as the title lives: each swing ends on a lean of its
// own size, on the other side from the last, DOBB's first to the left.
TEST_F(MainMenuActionsTest, TheFiguresRockFromSideToSideWithoutEnd) {
    struct Case {
        const char* name;
        engine::Node* figure;
        float firstSign, minDegrees, maxDegrees;
    };
    openUsable();
    const auto& characters = menu->characterContainer()->children();
    ASSERT_GE(characters.size(), 3u);
    const Case cases[] = {
        {"DOBB", characters[1], -1, 1.0f, 1.6f},
        {"QUIX", characters[2], 1, 0.8f, 1.3f},
        {"zombie", menu->zombieFigureBase(), 1, 0.8f, 1.3f},
    };
    std::vector<std::vector<float>> peaks(3);
    std::vector<float> current(3, 0);
    for (int frame = 0; frame < 60 * 30; ++frame) {
        harness.step();
        for (int i = 0; i < 3; ++i) {
            const float skew = cases[i].figure->skewX();
            EXPECT_EQ(cases[i].figure->skewY(), 0) << cases[i].name;
            if (current[i] != 0 && skew * current[i] < 0) {
                peaks[i].push_back(current[i]);
                current[i] = 0;
            }
            if (std::fabs(skew) > std::fabs(current[i])) current[i] = skew;
        }
    }
    for (int i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        // 30 s hold at least six swings of at most 5 s each.
        ASSERT_GE(peaks[i].size(), 5u) << c.name;
        float sign = c.firstSign;
        for (float peak : peaks[i]) {
            EXPECT_GT(peak * sign, 0) << c.name;
            EXPECT_GE(std::fabs(peak), c.minDegrees - 1e-3f) << c.name;
            EXPECT_LE(std::fabs(peak), c.maxDegrees + 1e-3f) << c.name;
            sign = -sign;
        }
    }
}

} // namespace
