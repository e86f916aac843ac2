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

// The droid-hunt levels of a world, both ends included.
struct DroidLevelRange {
    LevelNumbers first, last;
};

// Any theme value outside the worlds gets the swamp's range.
constexpr DroidLevelRange droidLevelRangeForTheme(WorldThemes theme) {
    switch (theme) {
    case WorldThemeBeach:
        return {LevelNumberBeachFirst, LevelNumberBeachLast};
    case WorldThemeSnow:
        return {LevelNumberSnowFirst, LevelNumberSnowLast};
    case WorldThemeCity:
        return {LevelNumberCityFirst, LevelNumberCityLast};
    case WorldThemeLagoon:
        return {LevelNumberLagoonFirst, LevelNumberLagoonLast};
    default:
        return {LevelNumberSwampFirst, LevelNumberSwampLast};
    }
}
