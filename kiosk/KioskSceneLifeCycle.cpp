/*
 * Runs the kiosk frame by frame and handles its arrivals, saves and departures. The update step
 * turns the world's scroll position into a row ratio, and from it sets the parallax, the sound
 * volumes, the build buttons, the machines and the sliding interface. Going to the background,
 * returning to the menu and ending the intro all pass through leftScene, which empties the button
 * list, locks input and saves. A reload is only requested by setting a flag; the update step
 * carries it out once the enter transition is over and this is the running scene. The early
 * lessons block both the background save and the reload after it.
 */
#include "kiosk/KioskScene.h"

#include "app/DebugVariables.h"
#include "app/FPSManager.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "app/SceneChanger.h"
#include "app/SceneIds.h"
#include "app/SceneInfo.h"
#include "app/SoundPlayer.h"
#include "app/TextContainer.h"
#include "app/TimerController.h"
#include "engine/director/Director.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Sprite.h"
#include "kiosk/ProductInTube.h"
#include "frontend/TutorialLayer.h"
#include "kiosk/LevelUpMissions.h"
#include "kiosk/ZombieMachine.h"
#include "content/MachineInfo.h"
#include "services/AnalyticsHelper.h"
#include "services/IronSourceHelper.h"
#include "services/TutorialIds.h"
#include "state/GameDataForMachine.h"
#include "ui/ButtonGraphics.h"
#include "ui/GNButtonData.h"
#include "ui/MachineBuildButton.h"
#include "state/CloudUtil.h"
#include "state/GameData.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounds to one decimal, so 0.34 becomes 0.3. Volumes built on it change in steps, which lets
// update() skip the sound calls while the step stays the same.
float toTenth(float value) {
    return std::round(value * 10) / 10;
}

} // namespace

void KioskScene::onEnterTransitionDidFinish() {
    Scene::onEnterTransitionDidFinish();
    // update() holds back a requested reload until this is set, so a reload asked for during the
    // enter transition waits for its end.
    _enterTransitionDone = true;
    GNUtils::setUserInteractionEnabled(this, true);
    every("updateTapjoyCurrency", 0, [this](float dt) { updateTapjoyCurrency(dt); });
}

void KioskScene::update(float) {
    // A kiosk fading out for another scene never reloads: the change it asked for goes on.
    if (_restartPending && _enterTransitionDone && engine::Director::shared().runningScene() == this) {
        // Cleared before the change is requested, or each following frame would request it again.
        _restartPending = false;
        SceneChanger::sharedChanger()->changeScene(SceneIdKiosk, true);
        GNUtils::setUserInteractionEnabled(this, false);
    }

    if (GameState::sharedState()->matchesFrameNumber(10)) updateDroidProgressBar();
    updateAmbience();
    if (_missionArrowShown) moveTutorialArrowToMissions();
    if (_fingerFollowsTarget && _tutorialLayer) {
        if (_popupOpen) {
            // A popup ends the following for good: closing it does not bring the finger back,
            // since the flag has to be set anew.
            _fingerFollowsTarget = false;
            _tutorialLayer->hideUiFinger();
        } else if (_fingerTarget) {
            _tutorialLayer->moveUiFingerToPosition(_fingerTarget->toWorld(engine::Vec2(0, 20)));
        }
    }
    updateBoostHint();
    updateButtonPressLooks();
    updateScrollBarFromWorld();

    // Parallax of the sky and trees against the world's scroll.
    const float worldY = _worldNode->position().y;
    // p is 0 with the world at _snapTopY and -1 with it at 0. At -1 the sky stands at 160, the
    // trees at 80 and the ghosts at -800. The test avoids dividing by zero before the snap
    // positions are known.
    const float p = _snapTopY != 0 ? worldY / _snapTopY - 1 : 0;
    if (_skyLayer) _skyLayer->setPositionY(p * -160);
    if (_treesLayer) _treesLayer->setPositionY(p * -80);
    // Must follow the sky's move, as it reads the new position: the scale is 200 / 50 = 4 with the
    // sky at 0 and (200 + 80) / 50 = 5.6 with it at 160.
    if (_groundSprite && _skyLayer) _groundSprite->setScaleY((200 + _skyLayer->position().y * 0.5f) / 50);
    if (_ghostLayer) _ghostLayer->setPositionY(-500 + p * 300);
    const float q = p * 180;
    // The shift is added to a stored base and not to the current position, so it does not pile up
    // from frame to frame.
    if (_levelUpMissionsPanel) _levelUpMissionsPanel->setPositionY(_missionsPanelBase.y + q);
    if (_levelUpButton) _levelUpButton->setPositionY(_levelUpButtonBase.y + q);
    if (_missionsComingSoonText) _missionsComingSoonText->setPositionY(_comingSoonBase.y + q);

    // m counts rows: 0 at the first snap position, 1 at the second, 1.5 halfway between the second
    // and third.
    const float m = snapRatioWithPosY(worldY);
    // A slot machine plays over a quiet kiosk; otherwise the music fades as the world scrolls to the machines.
    const bool slotMachineOpen = popupSlot(PopupSlot::SlotMachine) || popupSlot(PopupSlot::MiniGame);
    // At m = 0.34 the music plays at 0.7, and from about 0.9 on it stays at its floor of 0.1.
    const float music = slotMachineOpen ? 0.1f : std::clamp(1 - toTenth(m), 0.1f, 1.0f);
    if (music != _musicVolume) {
        _musicVolume = music;
        SoundPlayer::sharedPlayer()->updateBackgroundMusicVolume(music);
    }
    // The ambience runs opposite to the music: silent at the kiosk, 0.3 at m = 0.34 and full from
    // the second snap position on.
    const float gain = std::clamp(toTenth(m), 0.0f, 1.0f);
    if (gain != _ambienceGain) {
        _ambienceGain = gain;
        if (_ambientSound) _ambientSound->setGain(gain);
    }
    // Build buttons ride the scroll like their machines' labels: 50 points per row.
    for (const auto& button : _buttons) {
        // The kind is tested before the cast below, because the list can also hold upgrade
        // buttons, whose container is not a MachineBuildButton.
        if (button->buttonKind != kBuildButtonKind || !button->getContainerNode()) continue;
        auto* face = static_cast<MachineBuildButton*>(button->getContainerNode().get());
        // With m at 1.5, a button of row 2 sits 25 points below its base.
        // updateBuildButtonWithMachineId uses the same formula, and the two must stay alike or
        // buttons will jump.
        face->setPosition(face->basePosition.x, face->basePosition.y + (m - float(face->rowNumber)) * 50);
    }
    for (const auto& machine : _machines) machine->updateSnapRatio(m);

    // The interface slides off as the world scrolls away from the kiosk, and off altogether under popups.
    slideInterface(m);

    IronSourceHelper::sharedHelper()->update();
    // Advanced last, so every frame-number test within one update sees the same number.
    GameState::sharedState()->advanceOneFrame();
}

// The finger on machine 1 while its first batch has more than 15 seconds to go.
void KioskScene::updateBoostHint() {
    // Acts only on a change, so the finger is not shown or hidden anew on each frame.
    auto finger = [this](bool show) {
        if (show == _boostHintShown) return;
        _boostHintShown = show;
        if (!_tutorialLayer) return;
        if (show)
            _tutorialLayer->showUiFingerAtPosition(engine::Vec2(0, 0));
        else
            _tutorialLayer->hideUiFinger();
    };
    if (!_boostHintEnabled || _popupOpen) {
        finger(false);
        return;
    }
    auto machine = machineWithId(MachineIds(1));
    if (GameState::sharedState()->matchesFrameNumber(10)) {
        const auto& record = machine ? machine->machineData() : nullptr;
        bool show = false;
        if (record && record->isRunning) {
            // The duration depends on the machine's current product and speed levels, so an
            // upgrade changes how long the hint stays up.
            const double seconds =
                MachineInfo::infoWithMachineId(MachineIds(1), record->productLevel, record->speedLevel)->productionSeconds;
            const double elapsed =
                std::clamp(TimerController::currentTimeStamp() - record->productionStartTime, 0.0, seconds);
            // The cast drops fractions, so at least 16 seconds must remain: in a 60 second batch
            // the finger shows from 1 second to 44 seconds elapsed, and at 44.5 the 15.5 left
            // counts as 15 and hides it.
            show = elapsed >= 1 && int(seconds - elapsed) > 15;
        }
        finger(show);
    }
    // The decision is made on selected frames, but the finger follows the machine on every one, or
    // it would lag behind a scroll.
    if (_boostHintShown && machine && _tutorialLayer)
        _tutorialLayer->moveUiFingerToPosition(machine->toWorld(engine::Vec2(0, 50)));
}

// Needs the snap positions in ascending order. With 0, 400 and 1000, a y of 700 gives 1 + 300 /
// 600 = 1.5. Below the first position or with none the result is 0, and past the last it is the
// last index. Two equal neighbours cause no division by zero, because y < to cannot hold for them.
float KioskScene::snapRatioWithPosY(float y) const {
    const std::size_t n = _snapPositions.size();
    if (n == 0 || y <= _snapPositions[0]) return 0;
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const float from = _snapPositions[k], to = _snapPositions[k + 1];
        if (y < to) return float(k) + (y - from) / (to - from);
    }
    return float(n - 1);
}

// The later lessons, such as the machine upgrade intro, are not counted, so the kiosk does save
// and reload during those.
bool KioskScene::lessonGuard() const {
    return _kioskIntroMode || _zombieUsageMode || _zombieUsagePart1 || _zombieUsagePart2 || _jetpackTutorialMode ||
           _freeCatchingMode;
}

bool KioskScene::canRefreshScene() const {
    return !lessonGuard() && !GameState::sharedState()->purchaseInProgress;
}

void KioskScene::enteredBackground() {
    const auto state = GameState::sharedState();
    // Returning here leaves _wasInBackground unset, so enteredForeground does not reload a scene
    // that was never saved and left.
    if (lessonGuard() || state->purchaseInProgress || state->externalScreenOpen) return;
    _wasInBackground = true;
    // After this the scene has no buttons and takes no input; the reload on return is what makes
    // the kiosk usable again.
    leftScene();
    // An animation cut short by the background would otherwise keep every button locked.
    GNButtonData::setIsAnyUIAnimationRunning(false);
    _backgroundTime = TimerController::currentTimeStamp();
}

void KioskScene::enteredForeground() {
    const auto state = GameState::sharedState();
    if (lessonGuard() || state->purchaseInProgress) return;
    if (_wasInBackground) {
        // The scene saved and left itself: it must reload, whatever the purchase return says.
        state->skipNextForeground = false;
    } else {
        return;
    }
    // _wasInBackground stays set, so a later call, once the external screen is closed, can still
    // start the reload.
    if (state->externalScreenOpen) return;
    handleRestartScene();
}

void KioskScene::handleRestartScene() {
    stopAmbientSound();
    _restartPending = true;
}

void KioskScene::restartSceneAfterFbLogin() {
    handleRestartScene();
}

void KioskScene::leftScene() {
    _buttons.clear();
    stopAmbientSound();
    // kioskIntroFinished leaves with the intro flag still set, so the end of the intro skips this
    // cloud step.
    if (!_kioskIntroMode) CloudUtil::sharedUtil()->handleCloudUpdate();
    GNUtils::setUserInteractionEnabled(this, false);
    _bgTouchEnabled = _uiTouchEnabled = false;
    saveCurrentStateToFile();
    _sceneLeft = true;
}

void KioskScene::saveCurrentStateToFile() {
    // Travelling products go to the counter at once; their actions stop so that none arrives a second time.
    for (const auto& product : _productsInTubes) {
        product->stopAllActions();
        addProductToKiosk(product->_productId, false);
        product->removeFromParent();
    }
    // Emptied after the loop, so the list is not changed while it is being walked and a second
    // save finds nothing to add.
    _productsInTubes.clear();
    // The sale follows the emptying of the tubes, so products that were still travelling are at
    // the counter for it. The data is written last, to take in both.
    sellCurrentProductsToCustomer(true);
    for (const auto& machine : _machines) machine->saveCurrentStateToFile();
    auto data = GameData::sharedData();
    data->saveKioskData();
    data->saveGeneralData();
}

void KioskScene::onKeyReleased(engine::KeyCode key, engine::Event* event) {
    if (key != engine::KeyCode::Back) return;
    if (event) event->stop();
    if (kTestSwitch) {
        // The developers' test: the back key buys and builds machine 3 instead of leaving.
        auto data = GameData::sharedData();
        data->buyMachine(data->machineDataWithIdNumber(MachineIds(3)));
        buildMachine(MachineIds(3));
        return;
    }
    _goToMainMenu();
}

void KioskScene::_goToMainMenu() {
    AnalyticsHelper::trackNavigationToMainMenu(true);
    // Leaving comes before the scene change, so the progress is saved while this scene still holds
    // its machines and products.
    leftScene();
    // The title's play button brings the player back here.
    SceneInfo::sharedInfo()->menuReturnScene = SceneIdKiosk;
    SceneChanger::sharedChanger()->changeScene(SceneIdMainMenu);
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("menu_select.aifc", 0.8f);
    DebugVariables::sharedVariables()->stopRecording();
}

void KioskScene::kioskIntroFinished() {
    AnalyticsHelper::trackTutorialEndEventWithTutorialId(TutorialIdIntro);
    leftScene();
    GameState::sharedState()->currentLevelNumber = GameState::kFirstLevelNumber;
    SceneChanger::sharedChanger()->changeScene(SceneIdGame);
    GameData::sharedData()->updateTutorialAsCompleted("jjdibdsf2");
}
