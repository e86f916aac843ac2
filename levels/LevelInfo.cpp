#include "levels/LevelInfo.h"

#include "app/Allocators.h"

namespace {

// The worlds' level ranges; everything else is the swamp.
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

std::shared_ptr<LevelInfo> LevelInfo::levelInfoForLevelNumber(LevelNumbers level) {
    std::shared_ptr<LevelInfo> info = gn_managed_allocator<LevelInfo>::alloc();
    info->levelNumber = level;
    info->theme = themeOfLevel(level);
    info->bossLevel = level >= LevelNumberFirstBoss && level <= LevelNumberLast ? 1 : 0;
    static const char* const kWorldNames[] = {"swamp", "beach", "snow", "city", "lagoon"};
    const std::string world = kWorldNames[info->theme];
    info->backgroundAssets = "bg_assets_" + world;
    info->levelAssets = "level_assets_" + world;
    if (info->theme == WorldThemeCity) info->secondBackgroundAssets = "bg_assets_city_2";
    if (info->theme == WorldThemeLagoon) {
        info->waterLevel = 560;
        info->hasWater = true;
    }
    return info;
}
