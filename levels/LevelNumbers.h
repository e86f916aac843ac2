#pragma once

#include "levels/WorldThemes.h"

// Playable levels 2 to 213. The numbers the game chooses itself: each world's droid hunts (a range chosen by zombie
// count), the two tutorial hunts, the developer start and the boss levels 209 + the world's theme. The other
// numbers with a row of their own are test and special levels, reached only through the level override.
enum LevelNumbers : int {
    LevelNumberFirst = 2,

    LevelNumberSwampFirst = 2,
    LevelNumberSwampLast = 24,
    LevelNumberBeachFirst = 34,
    LevelNumberBeachLast = 63,
    LevelNumberLagoonFirst = 66,
    LevelNumberLagoonLast = 90,
    LevelNumberSnowFirst = 93,
    LevelNumberSnowLast = 117,
    LevelNumberCityFirst = 120,
    LevelNumberCityLast = 144,

    // Jumping and the harpoon; it also has no end walls. Its row is the default row of every number without one.
    LevelNumberFirstTutorial = 186,
    // Baits.
    LevelNumberSecondTutorial = 187,
    // Where the main menu's developer path starts.
    LevelNumberDeveloperStart = 191,

    LevelNumberFirstBoss = 209,
    LevelNumberBossSwamp = 209,
    LevelNumberBossBeach = 210,
    LevelNumberBossSnow = 211,
    LevelNumberBossCity = 212,
    LevelNumberBossLagoon = 213,
    LevelNumberLast = 213,
};

constexpr LevelNumbers bossLevelNumberForTheme(WorldThemes theme) {
    return LevelNumbers(LevelNumberFirstBoss + theme);
}

// The droid-hunt range of a world; any other theme value gets the swamp's.
constexpr LevelNumbers firstDroidLevelNumberForTheme(WorldThemes theme) {
    switch (theme) {
    case WorldThemeBeach:
        return LevelNumberBeachFirst;
    case WorldThemeSnow:
        return LevelNumberSnowFirst;
    case WorldThemeCity:
        return LevelNumberCityFirst;
    case WorldThemeLagoon:
        return LevelNumberLagoonFirst;
    default:
        return LevelNumberSwampFirst;
    }
}

constexpr LevelNumbers lastDroidLevelNumberForTheme(WorldThemes theme) {
    switch (theme) {
    case WorldThemeBeach:
        return LevelNumberBeachLast;
    case WorldThemeSnow:
        return LevelNumberSnowLast;
    case WorldThemeCity:
        return LevelNumberCityLast;
    case WorldThemeLagoon:
        return LevelNumberLagoonLast;
    default:
        return LevelNumberSwampLast;
    }
}
