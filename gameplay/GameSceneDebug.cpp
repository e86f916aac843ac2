/*
 * Opens and closes the debug overlay over a running hunt and offers two shortcuts to its end.
 * Opening pauses the scene and hides the players' controls; accepting or cancelling resumes it and
 * brings them back. Accepting also applies the overlay's drawing switch and refreshes the level
 * and then its actors. The shortcuts reuse the normal ending: one rebuilds the level-end popup to
 * replay it, the other credits the level's zombies as caught and then ends the hunt.
 */
#include "gameplay/GameScene.h"

#include "actors/Player.h"
#include "actors/Zombie.h"
#include "app/DebugVariables.h"
#include "app/GameState.h"
#include "content/LevelProgressionInfo.h"
#include "content/ZombieInfoForGameplay.h"
#include "content/ZombieInfoForProducts.h"
#include "debug/DebugScreen.h"
#include "engine/base/Value.h"
#include "engine/nodes/LayerColor.h"
#include "hud/Controls.h"
#include "hud/GameplayPopup.h"
#include "levels/CatchLevel.h"
#include "levels/LevelInfo.h"
#include "state/GameData.h"

namespace {

// Zombies of this template count for the missions and the play but are never stored.
constexpr ActorTemplates kUnstoredTemplate = ActorTemplates(8);
// The test boss that the overlay's "SPAWN MORE ZOMBIES" adds on every accept.
constexpr ActorTemplates kTestBossTemplate = ActorTemplates(51);

} // namespace

void GameScene::enableDebugDraw() {
    _debugDrawEnabled = true;
    _debugDraw->SetFlags(kDebugDrawShapesAndJoints);
    _level->drawActionAreas(true);
}

void GameScene::disableDebugDraw() {
    _debugDrawEnabled = false;
    _level->drawActionAreas(false);
    _debugDraw->SetFlags(kDebugDrawOff);
}

void GameScene::debugScreenOpened() {
    const auto debug = DebugVariables::sharedVariables();
    // Leaves before pauseGame when there is no overlay to show, since a hunt paused here relies on
    // the overlay's accept or cancel to resume.
    if (debug->releaseBuild || debug->debugButtonHidden || !_debugScreen) return;
    pauseGame();
    _debugScreen->animateIn();
    for (const auto& player : _players)
        if (auto controls = player->getControls()) controls->hideAndDisableEverything();
}

void GameScene::debugSettingsAccepted(const engine::Value& values) {
    const engine::ValueMap& map = values.map();
    const auto draw = map.find("DEBUG DRAW");
    // Without this key the drawing stays as it was.
    if (draw != map.end()) {
        if (draw->second.toBool()) {
            enableDebugDraw();
        } else {
            disableDebugDraw();
        }
    }
    resumeGame();
    _level->updateDebugVariables();
    for (const auto& player : _players)
        if (auto controls = player->getControls()) controls->showAndEnableEverything();
    // An actor's refresh may add or drop actors.
    const auto actors = _level->_actors;
    for (const auto& actor : actors) actor->updateDebugVariables();
    // Runs after the refresh loop, which walks an earlier copy of the actors, so the new boss
    // misses this refresh.
    if (DebugVariables::sharedVariables()->debugSpawnMoreZombies) {
        const auto info = ZombieInfoForGameplay::createWithZombieTemplate(
            kTestBossTemplate, ZombieSpecialFeatureNone, ZombieSecondSpecialFeatureNone, ArmorTypeNone);
        if (auto zombie = addZombieWithCoords(engine::Vec2(0, 0), info)) zombie->_waitsForPlayer1 = true;
    }
}

void GameScene::debugSettingsCanceled() {
    resumeGame();
    for (const auto& player : _players)
        if (auto controls = player->getControls()) controls->showAndEnableEverything();
}

void GameScene::debugEndScreenAnimation() {
    // showEndingScreen registers its listeners anew and returns at once while _endingPopup is set,
    // so both are cleared before the replay.
    _endingPopupListeners.clear();
    if (_endingPopup) {
        _endingPopup->removeFromParent();
        _endingPopup.reset();
    }
    _dimLayer->stopAllActions();
    _dimLayer->setOpacity(0);
    showEndingScreen();
}

void GameScene::cheatPerfectHunt() {
    GameData& data = *GameData::sharedData();
    for (const auto& zombie : _level->_zombies) {
        if (!zombie->_zombieInfo) continue;
        const auto& record = zombie->_zombieInfo;
        LevelProgressionInfo::sharedInfo()->zombieCaught(record->zombieId, EquipmentIds(0));
        GameState::sharedState()->addCaughtZombie(record);
        // A zombie that unlocks at level 5 is stored for a player at level 5; at level 4 it still
        // counts as caught but is not stored.
        if (record->zombieTemplate != kUnstoredTemplate &&
            data.playerLevel() >= ZombieInfoForProducts::levelWhenZombieUnlocksWithZombieId(record->zombieId))
            data.addZombieToStorageWithZombieInfo(record);
    }
    _huntFinished = true;
    const auto info = levelInfo();
    // The conversation takes the ending screen's place here; without one, or without controls, the
    // ending starts directly.
    if (info && info->tutorialEndConversationId != 0 && _controls) {
        _controls->showEndConversation();
    } else {
        prepareShowingEndingScreen();
    }
}
