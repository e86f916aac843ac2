#pragma once

#include "levels/LevelNumbers.h"
#include "levels/WorldThemes.h"

#include <cstdint>
#include <memory>
#include <string>

// The record of one level (least form: the world, the boss flag and the asset atlases only).
class LevelInfo {
public:
    // A fresh record each call.
    static std::shared_ptr<LevelInfo> levelInfoForLevelNumber(LevelNumbers level);

    int32_t levelNumber = 0;
    WorldThemes theme = WorldThemeSwamp;
    int32_t bossLevel = 0;
    // The y of the water surface (px) and whether the level has water there.
    float waterLevel = 0;
    bool hasWater = false;
    std::string backgroundAssets;
    std::string secondBackgroundAssets;
    std::string levelAssets;
};
