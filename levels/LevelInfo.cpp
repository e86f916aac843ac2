/*
 * Builds the record of a level in a fixed order: defaults, then the level's row, then the closing
 * rules, which work out zombie limits left at zero and add what the theme brings. The order
 * matters because the later steps read or overwrite what the earlier ones left. Choosing a level
 * by zombie count runs this build for the theme's whole droid range and compares the finished
 * limits.
 */
#include "levels/LevelInfo.h"

#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/DravikMathUtil.h"
#include "app/HardwareDetection.h"
#include "levels/SpawnPositionInfo.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kDefaultLeftBorder = -2000;
constexpr float kDefaultBottomBorder = -300;
constexpr float kPhoneBottomBorder = -280;
constexpr float kDefaultRightBorder = 2000;
constexpr float kDefaultTopBorder = 600;
constexpr float kShipBaseHeight = 420;
constexpr float kLowShipBaseHeight = 380;
// The player leaves the ship's area this far below its waiting height.
constexpr float kCityShipClearance = 350;

struct ThemeLook {
    const char* backgroundAssets;
    const char* secondBackgroundAssets;
    const char* levelAssets;
    engine::Color3B backgroundColor;
};

// Indexed by the theme value, so the entries must keep the order of WorldThemes, and isTheme must
// hold before a lookup.
constexpr ThemeLook kThemeLooks[] = {
    {"bg_assets_swamp", "", "level_assets_swamp", {75, 108, 125}},
    {"bg_assets_beach", "", "level_assets_beach", {219, 210, 131}},
    {"bg_assets_snow", "", "level_assets_snow", {75, 108, 125}},
    {"bg_assets_city", "bg_assets_city_2", "level_assets_city", {100, 75, 125}},
    {"bg_assets_lagoon", "", "level_assets_lagoon", {60, 90, 140}},
};

bool isTheme(int theme) {
    return theme >= WorldThemeSwamp && theme <= WorldThemeLagoon;
}

// Whole number at or above a single-precision product (the record's rounding).
int32_t ceilOfProduct(float factor, int32_t value) {
    // Storing the product in a float rounds it before the ceiling is taken: 0.8f times 10 becomes
    // exactly 8, whereas in double precision it lies just above 8 and would give 9.
    const float product = factor * static_cast<float>(value);
    return static_cast<int32_t>(std::ceil(product));
}

} // namespace

std::shared_ptr<LevelInfo> LevelInfo::create() {
    auto info = gn_vantic_allocator<LevelInfo>::alloc();
    if (!info->init()) return {};
    return info;
}

std::shared_ptr<LevelInfo> LevelInfo::levelInfoForLevelNumber(LevelNumbers level) {
    std::shared_ptr<LevelInfo> info = create();
    const int platformType = HardwareDetection::platformType();
    info->_applyDefaults(level, platformType);
    info->_applyRow(level, platformType);
    info->applyClosingRules();
    return info;
}

// Expects a fresh record: levelKind, tutorialId and extraMaxZombies, for instance, are not reset
// here. A zero left in minZombies or maxZombies tells the closing rules to work out that limit on
// a normal level.
void LevelInfo::_applyDefaults(LevelNumbers level, int platformType) {
    levelNumber = level;
    _applyDefaultBorders(platformType);
    theme = WorldThemeSwamp;
    tutorialConversationId = tutorialEndConversationId = tutorialTaskList = 0;
    tutorialStart = tutorialCamera = altSwampBackground = false;
    grantsStartItem = true;
    showsAllControls = true;
    shipBaseHeight = DebugVariables::sharedVariables()->lowerShipBase ? kLowShipBaseHeight : kShipBaseHeight;
    shipHeight = shipBaseHeight;
    randomAreas.clear();
    spawnPositions.clear();
    initialZombies.clear();
    fixedZombies.clear();
    leftWallHeight = rightWallHeight = 0;
    playerStartX = 0;
    checksLevelEnd = false;
    minZombies = maxZombies = 0;
}

void LevelInfo::_applyDefaultBorders(int platformType) {
    leftBorder = kDefaultLeftBorder;
    bottomBorder = platformType == HardwareDetection::kPhone ? kPhoneBottomBorder : kDefaultBottomBorder;
    rightBorder = kDefaultRightBorder;
    topBorder = kDefaultTopBorder;
}

// Run it once per record, since the city and lagoon rules raise topBorder by adding to it.
void LevelInfo::applyClosingRules() {
    if (levelKind != LevelKindGivenZombies) {
        if (!tutorialId.empty()) {
            levelKind = LevelKindTutorial;
        } else {
            levelKind = LevelKindNormal;
            // The extra zombies stand in the initial-zombie areas; a level without any gets none.
            if (initialZombieAreas.empty()) extraMaxZombies = 0;
            int32_t capacity = 0;
            for (const auto& position : spawnPositions)
                capacity += position->_capacity;
            // A nonzero limit stays as it is. With capacity 7 and 2 extra zombies the minimum is
            // 3.5 rounded up to 4, and the maximum is 2 + 6 = 8.
            if (minZombies == 0) minZombies = ceilOfProduct(0.5f, capacity);
            if (maxZombies == 0) maxZombies = extraMaxZombies + ceilOfProduct(0.8f, capacity);
        }
    }
    zombieCount = static_cast<int32_t>(initialZombies.size() + fixedZombies.size());
    groundBlockHeight = groundBlockHeightForTheme(theme);
    secondBackgroundAssets.clear();
    _applyThemeRule();
    // The switch is shared and nothing here lowers it again, so even looking through candidate
    // levels can turn it on.
    if (tenHazards) DebugVariables::sharedVariables()->levelHazardsPresent = true;
}

void LevelInfo::_applyThemeRule() {
    if (!isTheme(theme)) return;
    const ThemeLook& look = kThemeLooks[theme];
    backgroundAssets = look.backgroundAssets;
    secondBackgroundAssets = look.secondBackgroundAssets;
    levelAssets = look.levelAssets;
    backgroundColor = look.backgroundColor;
    if (theme == WorldThemeCity) {
        // A left wall of 200 lifts a ship waiting at 420 to 550; without a wall it stays at 420.
        shipHeight = std::max(shipHeight, leftWallHeight + kCityShipClearance);
        topBorder += 340;
    } else if (theme == WorldThemeLagoon) {
        shipHeight = 950;
        topBorder += 540;
        waterLevel = 560;
        hasWater = true;
    }
}

float LevelInfo::groundBlockHeightForTheme(WorldThemes theme) {
    switch (theme) {
    case WorldThemeSwamp:
        return 125;
    case WorldThemeBeach:
    case WorldThemeSnow:
    case WorldThemeLagoon:
        return 100;
    case WorldThemeCity:
        return 80;
    default:
        return 0;
    }
}

int LevelInfo::levelNumberForZombieCount(int count, WorldThemes theme) {
    const DroidLevelRange range = droidLevelRangeForTheme(theme);
    std::vector<std::shared_ptr<LevelInfo>> fitting;
    for (int number = range.first; number <= range.last; ++number) {
        auto info = levelInfoForLevelNumber(static_cast<LevelNumbers>(number));
        if (info->minZombies <= count && count <= info->maxZombies) fitting.push_back(info);
    }
    // Zero cannot be mistaken for a level, since the droid ranges start at 2.
    if (fitting.empty()) return 0;
    DravikMathUtil::shuffleArray(fitting);
    return fitting.front()->levelNumber;
}
