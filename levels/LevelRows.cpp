#include "levels/LevelInfo.h"

namespace {

// The worlds' level ranges; every other number plays in the swamp.
WorldThemes themeOfLevel(int level) {
    if (level >= LevelNumberFirstBoss && level <= LevelNumberLast)
        return static_cast<WorldThemes>(level - LevelNumberFirstBoss);
    if (level >= 34 && level <= 63) return WorldThemeBeach;
    if (level >= 66 && level <= 90) return WorldThemeLagoon;
    if (level >= 93 && level <= 117) return WorldThemeSnow;
    if (level >= 120 && level <= 144) return WorldThemeCity;
    return WorldThemeSwamp;
}

} // namespace

// The rows of the levels. Every number has the default row for now: its world and boss flag, and the default
// borders (every row writes all four, the bottom one with the device's value).
void LevelInfo::_applyRow(LevelNumbers level, int platformType) {
    _applyDefaultBorders(platformType);
    theme = themeOfLevel(level);
    bossLevel = level >= LevelNumberFirstBoss && level <= LevelNumberLast ? 1 : 0;
}
