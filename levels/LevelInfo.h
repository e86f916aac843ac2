#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Node.h"
#include "levels/LevelKinds.h"
#include "levels/LevelNumbers.h"
#include "levels/WorldThemes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class InitialZombieInfo;
class RandomAreaInfo;
class SpawnPositionInfo;
class ZombieInfoForGameplay;

// The record of one level: borders, world, kind, zombie counts, spawn positions, fixed and initial zombies, atlases,
// colours, water, wall heights, tutorial settings and boss flag. Built afresh on every lookup and read directly;
// only the catching level adds to `randomAreas` afterwards. Positions in level pixels.
class LevelInfo : public GNBase<engine::Node> {
public:
    // A zeroed record: empty lists and strings, numbers 0, colour black.
    static std::shared_ptr<LevelInfo> create();
    // Never empty: a number without a row of its own gets the default row, keeping its own number.
    static std::shared_ptr<LevelInfo> levelInfoForLevelNumber(LevelNumbers level);
    // Pixels of one ground block: 125 swamp, 100 beach, snow and lagoon, 80 city; 0 for any other value.
    static float groundBlockHeightForTheme(WorldThemes theme);
    // A random level of the theme whose zombie range holds the count, or 0 when none does. Builds every candidate
    // record: set-up time only.
    static int levelNumberForZombieCount(int count, WorldThemes theme);
    // The rules every row ends with: kind and zombie range, zombie count, ground block height, the world's
    // atlases, colour and heights. The lookup runs them after the row.
    void applyClosingRules();

    float leftBorder = 0;
    float bottomBorder = 0;
    float rightBorder = 0;
    float topBorder = 0;
    std::string backgroundAssets;
    std::string secondBackgroundAssets;
    std::string levelAssets;
    std::vector<std::shared_ptr<InitialZombieInfo>> initialZombies;
    std::vector<std::shared_ptr<ZombieInfoForGameplay>> fixedZombies;
    std::vector<std::shared_ptr<SpawnPositionInfo>> spawnPositions;
    // Placement areas the catching level adds while it builds the level; the table never fills it.
    std::vector<std::shared_ptr<RandomAreaInfo>> randomAreas;
    // Initial plus fixed zombies.
    int32_t zombieCount = 0;
    int32_t levelNumber = 0;
    WorldThemes theme = WorldThemeSwamp;
    LevelKinds levelKind = LevelKindNormal;
    int32_t tutorialConversationId = 0;
    int32_t tutorialEndConversationId = 0;
    // Nonzero: the catching level shows the tutorial's current task list.
    int32_t tutorialTaskList = 0;
    // The level opens with the tutorial's arrangement of player and ship (the ship flies in).
    bool tutorialStart = false;
    // The hunt's camera stays on the player: it never blends toward a second target.
    bool tutorialCamera = false;
    // The swamp background's second tree spacing.
    bool altSwampBackground = false;
    int32_t minZombies = 0;
    int32_t maxZombies = 0;
    int32_t extraMaxZombies = 0;
    // Height handed to the cage ship when it is made.
    float shipBaseHeight = 0;
    // Where the ship waits over the level; the player counts as out of the ship 350 px below it.
    float shipHeight = 0;
    // 0: 400 px right of the left border.
    float playerStartX = 0;
    float groundBlockHeight = 0;
    float waterLevel = 0;
    bool hasWater = false;
    // Ground height at each level end; 0: no wall.
    float leftWallHeight = 0;
    float rightWallHeight = 0;
    // Counts of lagoon-only objects; only lagoon rows set them.
    std::array<int32_t, 2> lagoonCounts{{0, 0}};
    engine::Color3B backgroundColor = engine::Color3B::BLACK;
    // No end walls and a bottomless drop below the level.
    bool deepFloor = false;
    // The hunt gives the player bait (equipment 12, count 10000).
    bool grantsStartItem = false;
    // False hides two of the hunt's touch buttons.
    bool showsAllControls = false;
    // The hunt ends by comparing caught and escaped counts with the total each frame.
    bool checksLevelEnd = false;
    // Persisted tutorial id ("jjdibdsf0"); empty for ordinary levels.
    std::string tutorialId;
    // 1 on a boss level.
    int32_t bossLevel = 0;
    // A boss that escapes keeps its hit points for the next try.
    bool bossHealthCarryOver = false;
    // The level gets the most hazards; building the record raises the hazards switch.
    bool tenHazards = false;
    // Stretches where initial zombies stand (position and width).
    std::vector<std::shared_ptr<SpawnPositionInfo>> initialZombieAreas;

    std::string typeName() const override { return "LevelInfo"; }

private:
    // Steps of the build after `create`.
    void _applyDefaults(LevelNumbers level, int platformType);
    // The four borders every row starts from; the bottom one depends on the device class.
    void _applyDefaultBorders(int platformType);
    void _applyRow(LevelNumbers level, int platformType);
    void _applyThemeRule();
};
