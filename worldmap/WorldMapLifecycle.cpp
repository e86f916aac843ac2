// The map's own clock and the edges of its life: the kiosk catch-up, the rebuild after a return to the foreground
// and the bookkeeping before the map is left.
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "app/SceneChanger.h"
#include "app/SceneIds.h"
#include "engine/director/Director.h"
#include "services/IronSourceHelper.h"
#include "services/TapjoyHelper.h"
#include "state/CloudUtil.h"
#include "state/GameData.h"
#include "ui/CurrencyIndicator.h"
#include "worldmap/WorldMap.h"

namespace {
constexpr float kCashCountUpSeconds = 0.5f;
} // namespace

void WorldMap::restartIfRequested() {
    if (!_restartRequested || !_enterTransitionFinished) return;
    // A map fading out for another scene never rebuilds itself: the change it asked for goes on.
    if (engine::Director::shared().runningScene() != this) return;
    SceneChanger::sharedChanger()->changeScene(SceneIdWorldMap, true);
    GNUtils::setUserInteractionEnabled(this, false);
    _restartRequested = false;
}

void WorldMap::onEnterTransitionDidFinish() {
    Scene::onEnterTransitionDidFinish();
    _enterTransitionFinished = true;
    GNUtils::setUserInteractionEnabled(this, true);
    // Asked once the map is on screen; the answer comes back as "TAPJOY_CURRENCY_UPDATED".
    every("tapjoy_currency", 0, [this](float dt) { updateTapjoyCurrency(dt); });
}

void WorldMap::updateTapjoyCurrency(float) {
    cancelTimer("tapjoy_currency");
    TapjoyHelper::sharedHelper()->updateTapjoyCurrencyBalance();
}

void WorldMap::updateKioskState() {
    if (_firstMapTutorial) return;
    auto game = GameData::sharedData();
    const int before = game->currentCashAmount();
    game->updateKioskSceneDataToCurrentTime();
    const int earned = game->currentCashAmount() - before;
    if (earned > 0 && _currencyCounters) _currencyCounters->addCash(earned, kCashCountUpSeconds);
}

void WorldMap::enteredForeground() {
    if (_firstMapTutorial) return;
    auto state = GameState::sharedState();
    if (state->purchaseInProgress) return;
    if (state->skipNextForeground) {
        // Back from the store: the map stays as it is.
        state->skipNextForeground = false;
        return;
    }
    if (!state->externalScreenOpen) _restartRequested = true;
}

void WorldMap::sceneChanged() {
    DebugVariables::sharedVariables()->stopRecording();
    auto game = GameData::sharedData();
    game->saveGeneralData();
    game->saveKioskData();
    CloudUtil::sharedUtil()->handleCloudUpdate();
    if (_currentWorld == 0 || game->playerLevel() >= game->levelWhenThemeUnlocks(_currentWorld))
        setLastWorldTheme(_currentWorld, bossPopupRequested());
    GNUtils::setUserInteractionEnabled(this, false);
}
