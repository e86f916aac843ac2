/*
 * Stops and restarts the hunt, puts up the pause and level-end popups and handles the ways out of
 * the scene. The popups answer through named custom events; each popup has its own list of
 * listeners, which must be emptied before that popup is built again. A finished hunt goes through
 * a sound and a short delay to the level-end popup over a dimmed scene. The ways out switch no
 * scene themselves: they report the result, raise leave or restart flags and let the hunt run on.
 */
#include "gameplay/GameScene.h"

#include "actors/Player.h"
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/SoundPlayer.h"
#include "engine/actions/Actions.h"
#include "engine/io/KeyValueStore.h"
#include "engine/nodes/LayerColor.h"
#include "gameplay/CameraHelper.h"
#include "hud/Controls.h"
#include "hud/GameplayPopup.h"
#include "levels/CatchLevel.h"
#include "levels/LevelInfo.h"
#include "services/AnalyticsHelper.h"
#include "services/FirebaseRCHelper.h"
#include "services/IronSourceHelper.h"
#include "state/GameData.h"
#include "state/GameDataForKiosk.h"

namespace {

// Hunts finished since the last gameplay interstitial.
constexpr const char* kInterstitialCountKey = "tap_count_catch_zombies";
// The dim layer behind the level-end popup.
constexpr uint8_t kDimOpacity = 76;
constexpr float kDimSeconds = 0.6f;
constexpr float kEndingScreenDelaySeconds = 0.5f;
// The kiosk shows this world's boss machine first: 126 swamp .. 130 lagoon.
constexpr int kFirstWorldBossZombieId = 126;

} // namespace

// --- pausing ------------------------------------------------------------------------------------------------------

void GameScene::pauseGame() {
    // The paused state is a plain flag, not a count: one resumeGame clears it however many pauses
    // came before.
    _paused = true;
    _level->gamePaused();
    _cameraHelper->gamePaused();
    // Nodes are reached through their physics bodies, so a node without a registered body is not
    // paused by this loop.
    for (b2Body* body = _world->GetBodyList(); body; body = body->GetNext())
        if (engine::Node* node = _bodies.node(BodyHandle::of(body))) node->pause();
}

void GameScene::resumeGame() {
    _paused = false;
    _level->gameResumed();
    _cameraHelper->gameResumed();
    // Walks the bodies that exist now: a node whose body was destroyed during the pause is not
    // resumed here.
    for (b2Body* body = _world->GetBodyList(); body; body = body->GetNext())
        if (engine::Node* node = _bodies.node(BodyHandle::of(body))) node->resume();
}

void GameScene::pauseButtonPressed(bool showPopup) {
    // A popup still animating out also blocks a new pause, because _pausePopup is held until
    // pauseScreenAnimatedOut.
    if (_paused || _pausePopup) return;
    pauseGame();
    _controls->gamePausedByPlayer();
    // Without a popup nothing here ends the pause; the caller has to follow up with
    // resumeButtonPressed.
    if (!showPopup) return;

    _pausePopup = GameplayPopup::createWithGameplayPopupType(GameplayPopupTypePause, nullptr);
    if (!_pausePopup) {
        // No popup to resume from: the hunt and the controls run again.
        resumeGame();
        _controls->gameResumedByPlayer();
        return;
    }
    addChild(_pausePopup.get(), kPopupZ);
    _pausePopupListeners.push_back(GNUtils::addCustomEventListenerCallWithVoid(
        "GAMEPLAY_POPUP_LEAVE_TO_MAP", [this] { playerLeftToMapFromPopup(); }));
    _pausePopupListeners.push_back(GNUtils::addCustomEventListenerCallWithVoid(
        "GAMEPLAY_POPUP_LEAVE_TO_MENU", [this] { playerLeftToMenuFromPopup(); }));
    _pausePopupListeners.push_back(GNUtils::addCustomEventListenerCallWithVoid(
        "GAMEPLAY_POPUP_ANIMATED_OUT", [this] { pauseScreenAnimatedOut(); }));
    _pausePopupListeners.push_back(GNUtils::addCustomEventListenerCallWithEventCustom(
        "GAMEPLAY_POPUP_CHANGE_WEAPON", [this](engine::CustomEvent* event) {
            // The event must carry a pointer to an int; a null one is ignored.
            if (auto* weapon = static_cast<const int*>(event->userData())) playerChangedWeapon(*weapon);
        }));
}

// Restarts only the controls' animations; the hunt stays paused until resumeGame runs.
void GameScene::unPauseButtonPressed() { _controls->resumeAnimations(); }

void GameScene::resumeButtonPressed() {
    if (_paused) resumeGame();
}

void GameScene::pauseScreenAnimatedOut() {
    _pausePopupListeners.clear();
    _pausePopup.reset();
    resumeGame();
    // When the level ended during the pause, the level-end popup is already up and the controls
    // must stay off.
    if (!_endingPopup) _controls->gameResumedByPlayer();
}

void GameScene::playerChangedWeapon(int weapon) { _controls->updatePrimaryWeaponWithWeaponId(EquipmentIds(weapon)); }

void GameScene::hideDimLayer() { _dimLayer->setVisible(false); }

// --- level end ----------------------------------------------------------------------------------------------------

void GameScene::prepareShowingEndingScreen() {
    // The rank-up sound wins on boss levels too; a boss level without a rank-up plays nothing
    // here.
    if (_perfectHuntForRank) {
        SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("_rank_up.aifc", 1.0f);
    } else if (!isBossLevel()) {
        SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("jingle-1.aifc", 1.0f);
    }
    run(engine::act::sequence({engine::act::delay(kEndingScreenDelaySeconds),
                               engine::act::call([this] { allZombiesCaughtFromTheLevel(); })}));
}

void GameScene::allZombiesCaughtFromTheLevel() {
    SoundPlayer::sharedPlayer()->updateBackgroundMusicVolume(0.5f);
    showEndingScreen();
}

void GameScene::showEndingScreen() {
    // Keeps a second call from stacking another popup and registering the listeners twice.
    if (_endingPopup) return;
    _endingScreenShown = true;
    // Its animated-out event later reaches pauseScreenAnimatedOut, which drops the popup and
    // resumes the hunt.
    if (_pausePopup) _pausePopup->animateOut();
    _controls->endScreenShowing();

    _endingPopupListeners.push_back(GNUtils::addCustomEventListenerCallWithVoid(
        "GAMEPLAY_POPUP_LEAVE_TO_MAP", [this] { playerLeftToMapFromPopup(); }));
    _endingPopupListeners.push_back(GNUtils::addCustomEventListenerCallWithVoid(
        "GAMEPLAY_POPUP_LEAVE_TO_KIOSK", [this] { playerLeftToKioskFromPopup(); }));
    _endingPopupListeners.push_back(
        GNUtils::addCustomEventListenerCallWithVoid("GAMEPLAY_POPUP_RETRY_LEVEL", [this] { playerRetriesLevel(); }));
    _endingPopupListeners.push_back(GNUtils::addCustomEventListenerCallWithEventCustom(
        "ADD_ONE_PLUTONIUM_TO_PLAYER", [this](engine::CustomEvent* event) {
            if (auto* amount = static_cast<const int*>(event->userData())) plutoniumAddedToPlayer(*amount);
        }));
    _endingPopupListeners.push_back(
        GNUtils::addCustomEventListenerCallWithVoid("GAMEPLAY_DEBUG_ANIMATION", [this] { debugEndScreenAnimation(); }));

    const GameplayPopupTypes type = _perfectHuntForRank ? GameplayPopupTypeLevelEndRankUp : GameplayPopupTypeLevelEnd;
    _endingPopup = GameplayPopup::createWithGameplayPopupType(type, levelInfo(), _oneLinerEndingText, _rankUpText);
    if (!_endingPopup) {
        // A later call registers them again: kept, every way out would run twice.
        _endingPopupListeners.clear();
        return;
    }
    // Credited as soon as the popup exists, so the reward does not depend on which way out the
    // player takes.
    if (type == GameplayPopupTypeLevelEndRankUp && _endingPopup->_premiumFromRankUp >= 1)
        GameData::sharedData()->addEarnedPremiumCurrencyFromRankUp(_endingPopup->_premiumFromRankUp);
    _endingPopup->updatePlutoniumEndPosition(_controls->plutoniumPosition());
    addChild(_endingPopup.get(), kPopupZ);

    // An earlier fade would work against the new one, and hideDimLayer may have left the layer
    // invisible. The fade ends at 76 of 255, about 30 percent opacity.
    _dimLayer->stopAllActions();
    _dimLayer->setVisible(true);
    _dimLayer->run(engine::act::sineInOut(engine::act::fadeTo(kDimSeconds, kDimOpacity)));
}

void GameScene::plutoniumAddedToPlayer(int amount) {
    _controls->addDelayedPremiumCurrency(amount);
    _controls->applyDelayedPremiumCurrency(amount);
}

void GameScene::characterBubbleHidden() { _level->tutorialCharacterHidden(); }

// --- ways out -----------------------------------------------------------------------------------------------------

namespace {

void stopRecording() { DebugVariables::sharedVariables()->stopRecording(); }

// A level without info is reported as swamp.
WorldThemes themeOf(const std::shared_ptr<LevelInfo>& info) { return info ? info->theme : WorldThemeSwamp; }

} // namespace

void GameScene::playerLeftToNextLevel() {
    stopRecording();
    _leaveToNextLevel = true;
    resumeGame();
}

void GameScene::playerLeftToMap() {
    stopRecording();
    _leaveToMap = true;
    resumeGame();
}

void GameScene::playerLeftToMapFromPopup() {
    const float p = _level->currentCatchPercentage();
    const WorldThemes theme = themeOf(levelInfo());
    // A pause popup still held means the hunt was left midway; otherwise it was completed, and
    // only then is an ad considered.
    if (_pausePopup) {
        AnalyticsHelper::trackGameplayLeftEventWithCatchPercentage(p, theme);
        GameData::sharedData()->increaseCompletedLevelCountForChallenge();
    } else {
        AnalyticsHelper::trackGameplayCompletedEventWithCatchPercentage(p, theme);
        interstitialAdCheck();
        GameData::sharedData()->increaseCompletedLevelCountForChallenge();
    }
    // Raised before resumeGame, so the flag is already set when the scene runs again.
    _leaveToMap = true;
    resumeGame();
    stopRecording();
}

// Unlike the way to the map, this one adds nothing to the challenge's level count and checks for
// no ad.
void GameScene::playerLeftToMenuFromPopup() {
    const float p = _level->currentCatchPercentage();
    const WorldThemes theme = themeOf(levelInfo());
    if (_pausePopup) {
        AnalyticsHelper::trackGameplayLeftEventWithCatchPercentage(p, theme);
    } else {
        AnalyticsHelper::trackGameplayCompletedEventWithCatchPercentage(p, theme);
    }
    _leaveToMenu = true;
    resumeGame();
    stopRecording();
}

void GameScene::playerLeftToKioskFromPopup() {
    const WorldThemes theme = themeOf(levelInfo());
    AnalyticsHelper::trackGameplayCompletedEventWithCatchPercentage(_level->currentCatchPercentage(), theme);
    // Relies on the themes being numbered in the order of the boss ids: swamp as 0 gives 126,
    // lagoon as 4 gives 130. Reordering the themes would show the wrong machine.
    if (isBossLevel()) GameData::sharedData()->getKioskInfo()->bossZombieToShow = kFirstWorldBossZombieId + theme;
    interstitialAdCheck();
    _leaveToKiosk = true;
    // The map flag is raised along with the kiosk flag, so a test of _leaveToMap alone is also
    // true for this exit.
    _leaveToMap = true;
    resumeGame();
    stopRecording();
}

void GameScene::playerRetriesLevel() {
    // A retried boss starts with the damage done: the armour hits it still needs.
    if (!_level->_zombies.empty())
        DebugVariables::sharedVariables()->bossHitPointsLeft = _level->_zombies.front()->_armorHitPoints;
    _restartLevel = true;
    // Withdraws an earlier choice to leave for the map, so that it does not compete with the
    // restart.
    _leaveToMap = false;
    resumeGame();
    stopRecording();
}

// Shows an ad once enough finished hunts have been counted or the session timer is up. The count
// lives in the key-value store, so it carries over from one hunt to the next.
void GameScene::interstitialAdCheck() {
    const bool enabled = FirebaseRCHelper::sharedHelper()->isInterstitialLevelPlayEnable();
    const auto ads = IronSourceHelper::sharedHelper();
    const bool timeUp = ads->isTimeSpentInSessionTimerUp();
    if (!enabled) return;
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    const int count = store.getInt(kInterstitialCountKey, 0) + 1;
    store.setInt(kInterstitialCountKey, count);
    // With an interval of 3, a stored 1 becomes 2 and returns, while a stored 2 becomes 3 and
    // shows the ad. A timer that is up skips the wait, and an interval of 1 or less shows one each
    // time.
    if (count < FirebaseRCHelper::sharedHelper()->getInterstitialLevelPlayInterval() && !timeUp) return;
    // Reset before the ad is requested, so a new interval begins whether or not one appears.
    store.setInt(kInterstitialCountKey, 0);
    // The show call takes no argument, so the place has to be set before it.
    ads->setCurrentInterstitialPlace(FAInterstitialPlaceGameplay);
    ads->showIronSourceInterstitial();
}
