/*
 * Answers what the player has unlocked, hunted and caught, from the general info, the kiosk's
 * stored zombies and the shared helpers. Functions that take a world treat an unknown index in two
 * ways: names, boss levels and perfect hunts fall back to the lagoon, while the caught bosses
 * accept 0..4 only.
 */
#include "app/DebugVariables.h"
#include "app/TextManager.h"
#include "content/ZombieIds.h"
#include "content/ZombieInfoForProducts.h"
#include "services/IronSourceHelper.h"
#include "state/GameData.h"
#include "state/GameDataForGeneralInfo.h"
#include "state/GameDataForKiosk.h"

namespace {

// Worlds in WorldThemes order; every index outside 0..3 is the lagoon's.
int lagoonOrWorld(int theme) {
    // 2 stays 2, while 4, 7 and -1 all give 4, so the result can index a five-entry array
    // directly.
    return theme >= 0 && theme <= 3 ? theme : 4;
}

} // namespace

int GameData::levelWhenCanWatchVideos() {
    return IronSourceHelper::sharedHelper()->levelWhenAdsUnlockAtPlace1();
}

int GameData::levelWhenCanWatchVideosForBoost() {
    return IronSourceHelper::sharedHelper()->levelWhenAdsUnlockAtPlace2();
}

int GameData::levelWhenCanWatchVideosForFreeZombies() {
    return IronSourceHelper::sharedHelper()->levelWhenAdsUnlockAtPlace3();
}

int GameData::levelWhenBossLevelForThemeUnlocks(int theme) {
    // The boss ids follow the world order from 126: world 2 asks for 128 and the lagoon for 130.
    return ZombieInfoForProducts::levelWhenZombieUnlocksWithZombieId(ZombieIds(126 + lagoonOrWorld(theme)));
}

std::string GameData::themeNameWithTheme(int theme) {
    static const char* const keys[] = {"TEXT_WORLD_MAP_LEVEL_THEME_SWAMP", "TEXT_WORLD_MAP_LEVEL_THEME_BEACH",
                                       "TEXT_WORLD_MAP_LEVEL_THEME_SNOW", "TEXT_WORLD_MAP_LEVEL_THEME_CITY",
                                       "TEXT_WORLD_MAP_LEVEL_THEME_LAGOON"};
    return TextManager::sharedManager()->localizedStringForKey(keys[lagoonOrWorld(theme)]);
}

bool GameData::givePlayerACatchingMission() {
    // Level 81 still gets one, level 82 no longer does, and the debug switch turns them off
    // altogether.
    return DebugVariables::sharedVariables()->catchingMissionsEnabled && playerLevel() < 82;
}

int GameData::perfectHuntsForTheme(int theme) {
    return getGeneralInfo()->perfectHunts[lagoonOrWorld(theme)];
}

int GameData::perfectHuntsTotal() {
    int total = 0;
    for (int hunts : getGeneralInfo()->perfectHunts)
        total += hunts;
    return total;
}

void GameData::addPerfectHuntsForTheme(int theme, int count) {
    // An unknown world adds to the lagoon's count, the same entry perfectHuntsForTheme reads for
    // it.
    getGeneralInfo()->perfectHunts[lagoonOrWorld(theme)] += count;
    saveGeneralData();
}

void GameData::bossCatched(int theme) {
    auto g = getGeneralInfo();
    // No lagoon fallback here: another index marks no boss as caught, though the general data is
    // still saved.
    if (theme >= 0 && theme <= 4) g->bossCaught[theme] = true;
    saveGeneralData();
}

bool GameData::bossCatchedAtleastOnce(int theme) {
    if (theme < 0 || theme > 4) return false;
    return getGeneralInfo()->bossCaught[theme];
}

bool GameData::playerHasBossZombie() {
    const auto& stored = getKioskInfo()->storedZombies;
    for (int boss = ZombieIdFirstBoss; boss <= ZombieIdLastBoss; ++boss) {
        for (const auto& entry : stored) {
            if (entry->zombieId != boss) continue;
            // An entry can remain with a count of 0, so finding the kind is not enough.
            if (entry->zombieCount >= 1) return true;
            break; // the first entry of the kind decides
        }
    }
    return false;
}
