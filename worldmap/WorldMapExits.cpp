// The ways off the map: a droid's hunt, a boss level, the kiosk and the main menu; and the debug catch that takes
// a droid's zombies without a hunt.
#include "app/DebugVariables.h"
#include "app/GameState.h"
#include "app/SceneChanger.h"
#include "app/SceneIds.h"
#include "app/SceneInfo.h"
#include "app/SoundPlayer.h"
#include "content/ZombieInfoForGameplay.h"
#include "content/ZombieInfoForProducts.h"
#include "engine/actions/Actions.h"
#include "levels/LevelInfo.h"
#include "services/AnalyticsHelper.h"
#include "services/TutorialIds.h"
#include "state/GameData.h"
#include "state/GameDataForDroids.h"
#include "ui/CurrencyIndicator.h"
#include "worldmap/Droid.h"
#include "worldmap/WorldMap.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kZoomSeconds = 0.35f;
constexpr float kZoomScale = 1.35f;
} // namespace

// World 2 gives level 211; a world out of range falls back to the level of world 0.
int WorldMap::bossLevelForWorld(int world) {
    return world >= 0 && world <= 4 ? 209 + world : 209;
}

// Here firstId is a droid id and secondId a zombie id, whereas the boss exit below reads firstId
// as a world. An unknown droid, or one without a record, leaves the player on the map.
void WorldMap::playerWentToDroidLevel(const GNUtils::DoubleIntIdInfo& info) {
    std::shared_ptr<Droid> droid = droidWithDroidId(info.firstId);
    if (!droid || !droid->getDroidData()) return;
    // Read before the droid hears that the player leaves, so nothing that call does to the record
    // can alter the world of the hunt.
    int world = droid->getDroidData()->worldTheme;
    if (world == kNoWorld) world = 0;
    droid->playerWentToGameWithZombieId(info.secondId);
    auto game = GameData::sharedData();
    // This branch stays on the map: no level is set and no scene changes.
    if (DebugVariables::sharedVariables()->droidLevelsAutoCaught) {
        catchZombiesWithoutHunt(*droid, world);
        return;
    }
    auto state = GameState::sharedState();
    state->huntZombies = game->arrayOfRandomZombiesWithTheme(WorldThemes(world));
    // An empty draw or a single zombie still counts as two when the level is chosen.
    const int count = std::max(2, int(state->huntZombies.size()));
    const int level = LevelInfo::levelNumberForZombieCount(count, WorldThemes(world));
    state->levelZombieCount = count;
    playerWentStraitToLevelNumber(level);
}

void WorldMap::catchZombiesWithoutHunt(Droid& droid, int world) {
    droid.playerAutoCaughtZombies();
    auto game = GameData::sharedData();
    game->raiseLevelStartTimeCount();
    const auto zombies = game->arrayOfRandomZombiesWithTheme(WorldThemes(world));
    game->playerEnteredLevel(int(zombies.size()));
    int cash = 0;
    for (const auto& zombie : zombies) {
        // A zombie the player's level has not unlocked brings no storage entry, cash or machine
        // part, yet it still counts toward the plutonium below, which uses the size of the whole
        // draw.
        if (game->playerLevel() < ZombieInfoForProducts::levelWhenZombieUnlocksWithZombieId(zombie->zombieId)) continue;
        game->addZombieToStorageWithZombieInfo(zombie);
        cash += game->cashAmountForZombieInfo(zombie);
        // A part id of 0 means that this zombie drops nothing.
        if (int part = game->machinePartIdToDropFromZombie()) game->addMachinePartWithId(MachinePartIds(part), 1);
    }
    game->addCashWithAmount(cash, true);
    // Storing counts nothing toward the plutonium: the drawn zombies join the carried count here, once.
    const int total = int(zombies.size()) + game->currentZombieCountForPremiumCurrency();
    // The first unit costs `first` zombies and each further one `next`. With 10 and 20, a total of
    // 55 leaves 45 after the first unit; 45 / 20 rounds down to 2, so 3 units are paid and 45 - 40
    // = 5 zombies are carried over. A total of 9 pays nothing and is carried whole.
    const int first = game->neededZombieCountForPremiumCurrency(false);
    const int next = game->neededZombieCountForPremiumCurrency(true);
    // Covers the case of an exact hit, where one unit is paid and nothing is left to carry; the
    // other two branches write their own remainder over it.
    game->updateCurrentZombieCountForPremiumCurrency(0);
    int amount = 0;
    if (total < first) {
        game->updateCurrentZombieCountForPremiumCurrency(total);
    } else if (total - first < 1) {
        amount = 1;
    } else {
        const int rest = total - first;
        amount = int(std::floor(float(rest) / float(next))) + 1;
        game->updateCurrentZombieCountForPremiumCurrency(int(float(rest) - float(next) * float(amount - 1)));
    }
    game->printZombieArrayDescription(zombies);
    game->addPremiumCurrencyWithAmount(amount);
    game->addEarnedPremiumCurrencyFromZombies(amount);
    if (_currencyCounters) _currencyCounters->updateCurrencyLabels();
}

void WorldMap::playerWentToBossLevel(const GNUtils::DoubleIntIdInfo& info) {
    const int world = info.firstId;
    auto debug = DebugVariables::sharedVariables();
    debug->bossHitPointsLeft = debug->bossHitPoints;
    auto game = GameData::sharedData();
    // Adding the negative of the present count clears it: 3 perfect hunts are met with -3.
    game->addPerfectHuntsForTheme(world, -game->perfectHuntsForTheme(world));
    AnalyticsHelper::trackBossLevelStart(WorldThemes(world));
    GameState::sharedState()->bossAttemptCount = 0;
    playerWentStraitToLevelNumber(bossLevelForWorld(world));
}

// Both the hunts and the boss levels leave through here, so the end of the first map tutorial is
// recorded in one place, whichever way the player goes.
void WorldMap::playerWentStraitToLevelNumber(int level) {
    if (_firstMapTutorial) {
        AnalyticsHelper::trackTutorialEndEventWithTutorialId(TutorialIdWorldMap);
        GameData::sharedData()->updateTutorialAsCompleted("jjdibdsf6");
    }
    // The zoom is only started here; the scene change is requested in the same call without
    // waiting for it.
    run(engine::act::together({engine::act::sineIn(engine::act::moveTo(kZoomSeconds, engine::Vec2(0, 0))),
                                  engine::act::sineIn(engine::act::scaleTo(kZoomSeconds, kZoomScale))}));
    // The level number has to be set before the change of scene is requested, since the call for
    // the game scene does not carry it.
    GameState::sharedState()->updateLevelNumberWithNumber(level);
    DebugVariables::sharedVariables()->stopRecording();
    sceneChanged();
    SceneChanger::sharedChanger()->changeScene(SceneIdGame);
}

void WorldMap::changeToKiosk() {
    sceneChanged();
    SceneChanger::sharedChanger()->changeScene(SceneIdKiosk);
}

void WorldMap::openMainMenu() {
    AnalyticsHelper::trackNavigationToMainMenu(false);
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("menu_select.aifc", 0.8f);
    // Notes the map as the scene to come back to, and does so before the change is requested.
    SceneInfo::sharedInfo()->menuReturnScene = SceneIdWorldMap;
    sceneChanged();
    SceneChanger::sharedChanger()->changeScene(SceneIdMainMenu);
}
