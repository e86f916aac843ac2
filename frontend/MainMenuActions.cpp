/*
 * Handles what the title scene does once it is on screen: play routing, leaving for other scenes,
 * the settings popup with its dim layer, credits, sign-in state, the back key and the idle sway of
 * the figures. Leaving through the play button or to the settings scene first goes through
 * leftScene(), which shuts off input, the back key and late sign-in updates, and only then asks
 * SceneChanger for the next scene. Settings and debug switches live in shared objects, so they are
 * not tied to one menu instance, while the popup, credits and sway flags belong to the scene. The
 * play flag is process-wide and tells a first press from a later one.
 */
#include "frontend/MainMenu.h"

#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/GameSettings.h"
#include "app/GameState.h"
#include "app/SceneChanger.h"
#include "app/SceneIds.h"
#include "app/SceneInfo.h"
#include "app/SoundPlayer.h"
#include "app/TextManager.h"
#include "engine/actions/Actions.h"
#include "engine/events/EventListener.h"
#include "engine/nodes/LayerColor.h"
#include "frontend/CreditsLayer.h"
#include "frontend/SettingsPopup.h"
#include "frontend/SettingsScene.h"
#include "platform/JNIDevice.h"
#include "platform/JNIGameServices.h"
#include "platform/NativeDialog.h"
#include "services/AnalyticsHelper.h"
#include "services/GameCenterHelper.h"
#include "services/IronSourceHelper.h"
#include "state/GameData.h"
#include "ui/GNButtonData.h"
#include "worldmap/WorldMap.h"

#include <cstdlib>

namespace menu_flags {
// Outlives the scene, so a menu created later still knows that play was pressed earlier in this
// process.
extern bool playPressed;
}

namespace {

namespace act = engine::act;

// Out of 255, so the scene behind the popup is covered at about 70 %.
constexpr float kDimOpacity = 178;
// Also the time the closing popup stays visible, since it is hidden only when the fade-out ends.
constexpr float kDimSeconds = 0.15f;
constexpr int kCancelAnswer = -2; // the dialog's first button

// Where the play button leads by tutorial progress: the first row that holds decides.
struct Route {
    // The row is passed over once this tutorial is completed.
    const char* tutorial;
    // When true, the row counts only while the player level is exactly 1.
    bool levelOneOnly;
    int levelNumber; // 0: the hunt's level is not set here
    SceneIds scene;
};
// Order matters. At level 1 with only jjdibdsf2 completed, the first row is passed over and the
// second sets level 186 and opens the game scene. At level 4 the first four rows are skipped
// whatever their tutorials say, so jjdibdsf4 is the first one tested.
const Route kRoutes[] = {
    {"jjdibdsf2", true, 0, SceneIdKiosk},   {"jjdibdsf0", true, 186, SceneIdGame}, {"jjdibdsf1", true, 187, SceneIdGame},
    {"jjdibdsf3", true, 0, SceneIdKiosk},   {"jjdibdsf4", false, 0, SceneIdKiosk}, {"jjdibdsf5", false, 0, SceneIdKiosk},
    {"jjdibdsf6", false, 0, SceneIdWorldMap},
};

// rand() as a ratio in [0, 1); in double, since a float rounds the values just below 2^31 up to 1.
double randomRatio() {
    return double(std::rand()) / 2147483648.0;
}

} // namespace

// Input is cut before anything else, so a second tap cannot start another scene change. After that
// come three stages, each of which may end the method: return to the scene the player came from,
// the development shortcut, then the tutorial table.
void MainMenu::_playButtonPressed() {
    leftScene();
    auto state = GameState::sharedState();
    // Progress loaded from the cloud replaces what the world map knew, so it is told to reset, and
    // the remembered return scene is bypassed in favour of routing by the new progress.
    if (_cloudLoaded) {
        WorldMap::gameResetedOrLoadedFromCloud();
        AnalyticsHelper::trackNavigationPlayButton(false);
        menu_flags::playPressed = true;
    } else {
        // A later press goes straight back to the remembered scene. If a hunt was left to the
        // menu, the press is routed by progress instead, and the flag is cleared below so that it
        // affects one press only.
        if (menu_flags::playPressed && !state->huntLeftToMenu) {
            AnalyticsHelper::trackNavigationPlayButton(false);
            SceneChanger::sharedChanger()->changeScene(SceneIds(SceneInfo::sharedInfo()->menuReturnScene));
            return;
        }
        if (menu_flags::playPressed) state->huntLeftToMenu = false;
        menu_flags::playPressed = true;
        AnalyticsHelper::trackNavigationPlayButton(true);
    }

    const DebugVariables& switches = *DebugVariables::sharedVariables();
    if (!switches.releaseBuild && !switches.menuRouteOption) {
        SceneChanger::sharedChanger()->changeScene(SceneIdWorldMap);
        state->levelZombieCount = 6;
        state->currentLevelNumber = 191;
        return;
    }
    auto data = GameData::sharedData();
    const int level = data->playerLevel();
    for (const Route& route : kRoutes) {
        if (data->isTutorialCompleted(route.tutorial) || (route.levelOneOnly && level != 1)) continue;
        if (route.levelNumber) state->currentLevelNumber = route.levelNumber;
        SceneChanger::sharedChanger()->changeScene(route.scene);
        return;
    }
    // Reached when no row holds, for example above level 1 with jjdibdsf4, jjdibdsf5 and jjdibdsf6
    // all completed.
    SceneChanger::sharedChanger()->changeScene(SceneIdKiosk);
}

void MainMenu::leftScene() {
    if (!JNI::isAmazonBuild()) JNI::resetSignInCallback();
    // From here on gpsStatusChanged() ignores sign-in changes.
    _leftScene = true;
    GNUtils::setUserInteractionEnabled(this, false);
    _backKeyEnabled = false;
}

void MainMenu::_playerWantsToLoadFromICloud() {
    _settingsBound = true;
    leftScene();
    SceneChanger::sharedChanger()->changeScene(SceneIdSettings);
}

// The view is selected before the scene change is requested, so the choice is already in place
// when the settings scene is asked for.
void MainMenu::leaveToSettings(void (*selectView)()) {
    leftScene();
    selectView();
    SceneChanger::sharedChanger()->changeScene(SceneIdSettings);
}

void MainMenu::_toggleMusic() {
    auto settings = GameSettings::sharedSettings();
    const bool on = !settings->isMusicEnabled();
    settings->updateMusic(on);
    // The stored setting is updated first; the player is then paused or resumed to match, and the
    // popup redraws its buttons last.
    if (on)
        SoundPlayer::sharedPlayer()->resumeBackgroundMusic();
    else
        SoundPlayer::sharedPlayer()->pauseBackgroundMusic();
    if (_settingsPopup) _settingsPopup->updateButtonAppearances();
}

void MainMenu::_toggleSounds() {
    auto settings = GameSettings::sharedSettings();
    settings->updateSounds(!settings->isSoundsEnabled());
    if (_settingsPopup) _settingsPopup->updateButtonAppearances();
}

void MainMenu::_toggleNotifications() {
    auto settings = GameSettings::sharedSettings();
    settings->updateNotifications(!settings->isNotificationsEnabled());
    if (_settingsPopup) _settingsPopup->updateButtonAppearances();
}

void MainMenu::_openSettingsPopup() {
    if (!_settingsPopup) return;
    _settingsPopup->animateIn();
    _settingsPopup->setVisible(true);
    _settingsPopup->registerTouchListeners();
    _dimLayer->setVisible(true);
    // Cancels a closing fade still in progress. Without this, its final callback would hide the
    // popup that was just reopened.
    _dimLayer->stopAllActions();
    _dimLayer->run(act::fadeTo(kDimSeconds, uint8_t(kDimOpacity)));
}

void MainMenu::_settingsClosed() {
    if (!_settingsPopup) return;
    _settingsPopup->animateOut();
    // Touches stop at once, although the popup stays visible until the fade has finished.
    _settingsPopup->removeTouchListeners();
    _dimLayer->stopAllActions();
    _dimLayer->run(act::sequence({act::fadeTo(kDimSeconds, 0), act::call([this] { _settingsAnimatedOut(); })}));
}

void MainMenu::_settingsAnimatedOut() {
    _dimLayer->setVisible(false);
    if (_settingsPopup) _settingsPopup->setVisible(false);
}

void MainMenu::_showCredits() {
    // The flag keeps a repeated tap from restarting credits that are already running;
    // _creditsClosed() clears it.
    if (_creditsOpen || !_creditsLayer) return;
    AnalyticsHelper::trackNavigationCredits(!menu_flags::playPressed);
    _creditsOpen = true;
    _creditsLayer->showAndStartOver();
    _creditsClose->setVisible(true);
}

void MainMenu::_creditsClosed() {
    _creditsOpen = false;
    if (_creditsLayer) _creditsLayer->hide();
    _creditsClose->setVisible(false);
}

// Can be called repeatedly: visibility follows the current sign-in state each time, while
// achievements and score are synchronised once per scene. Either button may be absent.
void MainMenu::checkGpsStatus() {
    GNButtonData* achievements = buttonData(kAchievementsButton);
    GNButtonData* leaderboard = buttonData(kLeaderboardButton);
    auto showBoth = [&](bool visible) {
        if (achievements) achievements->setVisible(visible);
        if (leaderboard) leaderboard->setVisible(visible);
    };
    if (JNI::isAmazonBuild()) {
        showBoth(false);
        return;
    }
    const bool signedIn = JNI::isSignedIn();
    showBoth(signedIn);
    if (signedIn && !_achievementsSent) {
        _achievementsSent = true;
        GameData::sharedData()->updateAchievements();
        // The platform may hold a higher score than this device (another device, a reinstall).
        GameCenterHelper::sharedHelper()->checkGpsScore();
    }
}

void MainMenu::refreshSignInLook() {
    checkGpsStatus();
    if (_settingsPopup) _settingsPopup->checkGpsStatus();
}

void MainMenu::gpsStatusChanged() {
    if (!_leftScene) refreshSignInLook();
}

void MainMenu::onKeyReleased(engine::KeyCode key, engine::Event* event) {
    if (key != engine::KeyCode::Back) return;
    // The key is consumed even while the back key is disabled, so it does not travel on to other
    // listeners.
    if (event) event->stop();
    if (!_backKeyEnabled) return;
    auto text = [](const char* key) { return TextManager::sharedManager()->localizedStringForKey(key); };
    // The answer arrives later, possibly after this scene is destroyed; whileAlive() then drops it
    // instead of calling into a dead object.
    NativeDialog::show(text("TEXT_EXIT_GAME"), text("TEXT_EXIT_GAME_CONFIRMATION"), text("TEXT_BUTTON_CANCEL"),
                       text("TEXT_EXIT_GAME"), whileAlive([this](int button) { exitGameDialogDismissed(button); }));
}

void MainMenu::exitGameDialogDismissed(int button) {
    // Every answer other than -2 quits, not just one particular button.
    if (button != kCancelAnswer) JNI::quitApplication();
}

void MainMenu::_recButtonPressed() {
    // The switch can be flipped only while the notice's container is showing.
    if (!_recordingNoticeContainer || !_recordingNoticeContainer->isVisible()) return;
    DebugVariables& switches = *DebugVariables::sharedVariables();
    switches.recordingEnabled = !switches.recordingEnabled;
    // Full opacity means recording is on; 51 of 255, or 20 %, means off.
    if (_recordingNotice) _recordingNotice->setOpacity(switches.recordingEnabled ? 255 : 51);
}

void MainMenu::_showMoreGames() {
    AnalyticsHelper::trackNavigationMoreGames(!menu_flags::playPressed);
}

void MainMenu::_playShowAdButtonPressed() {
    IronSourceHelper::sharedHelper()->playAdWithPlacementId(FAVideoPlacementIds(2));
}

// Runs one swing and then calls the given method again, so the motion goes on with fresh random
// values and alternating direction. With base 2 s and 0.8 degrees, spread 1 s and 0.5 degrees, and
// both ratios at 0.5, a swing lasts 2.5 s and reaches 1.05 degrees, the next one leaning the other
// way.
void MainMenu::sway(engine::Node* figure, bool& negative, float baseSeconds, float spreadSeconds, float baseDegrees,
                    float spreadDegrees, void (MainMenu::*again)()) {
    if (!figure) return;
    const double r1 = randomRatio(), r2 = randomRatio();
    const float seconds = float(baseSeconds + spreadSeconds * r1);
    const float angle = float((baseDegrees + spreadDegrees * r2) * (negative ? -1.0 : 1.0));
    negative = !negative;
    // Only the tagged swing is replaced, so starting the sway twice does not stack two loops and
    // other actions on the figure keep running.
    figure->stopActionsWithTag(kSwayTag);
    engine::Action* swing = act::sequence({act::sineInOut(act::skewTo(seconds, angle, 0)),
                                           act::call([this, again] { (this->*again)(); })});
    swing->setTag(kSwayTag);
    figure->run(swing);
}

void MainMenu::_skewQUIX() {
    sway(_quix.get(), _quixSwayNegative, 2, 1, 0.8f, 0.5f, &MainMenu::_skewQUIX);
}

// Slower and slightly wider than the other two: 3 to 5 s and 1 to 1.6 degrees.
void MainMenu::_skewDobb() {
    sway(_dobb.get(), _dobbSwayNegative, 3, 2, 1, 0.6f, &MainMenu::_skewDobb);
}

// Skews the base sprite with the same ranges as _skewQUIX(), but its own direction flag keeps the
// two independent.
void MainMenu::_skewZombie() {
    sway(_zombieBase.get(), _zombieSwayNegative, 2, 1, 0.8f, 0.5f, &MainMenu::_skewZombie);
}
