#include "kiosk/KioskScene.h"

#include "app/FPSManager.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "app/SceneChanger.h"
#include "app/SceneIds.h"
#include "app/SoundPlayer.h"
#include "app/TimerController.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Sprite.h"
#include "kiosk/ProductInTube.h"
#include "kiosk/ZombieMachine.h"
#include "state/CloudUtil.h"
#include "state/GameData.h"

#include <algorithm>
#include <cmath>

namespace {

float toTenth(float value) {
    return std::round(value * 10) / 10;
}

} // namespace

void KioskScene::onEnterTransitionDidFinish() {
    Scene::onEnterTransitionDidFinish();
    _enterTransitionDone = true;
    GNUtils::setUserInteractionEnabled(this, true);
}

void KioskScene::update(float) {
    if (_restartPending && _enterTransitionDone) {
        _restartPending = false;
        SceneChanger::sharedChanger()->changeScene(SceneIdKiosk, true);
        GNUtils::setUserInteractionEnabled(this, false);
    }

    updateButtonPressLooks();
    updateScrollBarFromWorld();

    // Parallax of the sky and trees against the world's scroll.
    const float worldY = _worldNode->position().y;
    const float p = _snapTopY != 0 ? worldY / _snapTopY - 1 : 0;
    if (_skyLayer) _skyLayer->setPositionY(p * -160);
    if (_treesLayer) _treesLayer->setPositionY(p * -80);
    if (_groundSprite && _skyLayer) _groundSprite->setScaleY((200 + _skyLayer->position().y * 0.5f) / 50);
    if (_ghostLayer) _ghostLayer->setPositionY(-500 + p * 300);

    const float m = snapRatioWithPosY(worldY);
    const float music = std::clamp(1 - toTenth(m), 0.1f, 1.0f);
    if (music != _musicVolume) {
        _musicVolume = music;
        SoundPlayer::sharedPlayer()->updateBackgroundMusicVolume(music);
    }
    const float gain = std::clamp(toTenth(m), 0.0f, 1.0f);
    if (gain != _ambienceGain) {
        _ambienceGain = gain;
        if (_ambientSound) _ambientSound->setGain(gain);
    }
    for (const auto& machine : _machines) machine->updateSnapRatio(m);

    // The UI slides off as the world scrolls away from the kiosk, and off altogether while a popup is open.
    const float slideLeft = m <= 1 ? -400 * std::clamp((1 - m) / 0.3f, 0.0f, 1.0f) : 0;
    layoutZombieList(slideLeft);

    GameState::sharedState()->advanceOneFrame();
}

float KioskScene::snapRatioWithPosY(float y) const {
    const std::size_t n = _snapPositions.size();
    if (n == 0 || y <= _snapPositions[0]) return 0;
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const float from = _snapPositions[k], to = _snapPositions[k + 1];
        if (y < to) return float(k) + (y - from) / (to - from);
    }
    return float(n - 1);
}

bool KioskScene::lessonGuard() const {
    return _kioskIntroMode || _zombieUsageMode || _zombieUsagePart1 || _zombieUsagePart2 || _jetpackTutorialMode ||
           _freeCatchingMode;
}

bool KioskScene::canRefreshScene() const {
    return !lessonGuard() && !GameState::sharedState()->purchaseInProgress;
}

void KioskScene::enteredBackground() {
    const auto state = GameState::sharedState();
    if (lessonGuard() || state->purchaseInProgress || state->externalScreenOpen) return;
    _wasInBackground = true;
    leftScene();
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
    if (state->externalScreenOpen) return;
    handleRestartScene();
}

void KioskScene::handleRestartScene() {
    stopAmbientSound();
    _restartPending = true;
}

void KioskScene::leftScene() {
    stopAmbientSound();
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
    _productsInTubes.clear();
    sellCurrentProductsToCustomer(true);
    for (const auto& machine : _machines) machine->saveCurrentStateToFile();
    auto data = GameData::sharedData();
    data->saveKioskData();
    data->saveGeneralData();
}

void KioskScene::onKeyReleased(engine::KeyCode key, engine::Event* event) {
    if (key != engine::KeyCode::Back) return;
    if (event) event->stop();
    _goToMainMenu();
}

void KioskScene::_goToMainMenu() {
    leftScene();
    SceneChanger::sharedChanger()->changeScene(SceneIdMainMenu);
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("menu_select.aifc", 0.8f);
}

void KioskScene::kioskIntroFinished() {
    leftScene();
    GameState::sharedState()->currentLevelNumber = GameState::kFirstLevelNumber;
    SceneChanger::sharedChanger()->changeScene(SceneIdGame);
    GameData::sharedData()->updateTutorialAsCompleted("jjdibdsf2");
}
