// Checks over the level table's rows: what the hunts rely on of every record, not the values themselves.

#include "content/ZombieInfoForGameplay.h"
#include "engine/testkit/Harness.h"
#include "levels/LevelInfo.h"
#include "levels/SpawnPositionInfo.h"
#include "tests/support/FreshTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr WorldThemes kWorlds[] = {WorldThemeSwamp, WorldThemeBeach, WorldThemeSnow, WorldThemeCity, WorldThemeLagoon};
// Every number the lookup may be asked for, the ones without a row of their own included.
constexpr int kFirstNumber = 0, kLastNumber = 215;

bool isBreakable(int type) {
    return type >= SpawnPositionBreakableByWorld;
}

// Points a hole builds: what its capacity can reach.
int pointsOfHole(int type) {
    return SpawnPositionInfo::defaultCapacityWithType(SpawnPositionTypes(type));
}

// Ground a place takes up along x, from its position: a hole's swamp area or the city's hatch rims, a breakable
// container around its foot.
std::pair<float, float> footprint(const SpawnPositionInfo& place) {
    const float x = place._position.x;
    if (isBreakable(place._spawnPositionType)) return {x - 80, x + 80};
    if (place._spawnPositionType == SpawnPositionHoleHatch) return {x - 31, x + 81};
    return {x, x + 100.0f * pointsOfHole(place._spawnPositionType)};
}

// Where a hole's n-th spawn point stands (before its jitter).
float pointOfHole(const SpawnPositionInfo& place, int n) {
    static const float kOffsets[4][4] = {{50}, {60, 140}, {80, 150, 220}, {80, 150, 250, 320}};
    return place._position.x + kOffsets[pointsOfHole(place._spawnPositionType) - 1][n];
}

int holeCount(const LevelInfo& info) {
    return int(std::count_if(info.spawnPositions.begin(), info.spawnPositions.end(),
                             [](const auto& p) { return isSpawnHole(p->_spawnPositionType); }));
}

// Zombies a level surely has room for: its hole points, and in the city one more in each breakable container,
// since the city always fills its containers, with one or two zombies each.
int surePlaces(const LevelInfo& info) {
    int places = 0;
    for (const auto& place : info.spawnPositions) {
        if (isSpawnHole(place->_spawnPositionType))
            places += place->_capacity;
        else if (info.theme == WorldThemeCity)
            ++places;
    }
    return places;
}

} // namespace

class LevelRows : public testing_support::FreshTest {
protected:
    engine::Harness harness;
};

TEST_F(LevelRows, EveryHuntSizeFindsALevelOfItsWorld) {
    std::srand(11);
    for (WorldThemes world : kWorlds) {
        for (int count = 2; count <= 14; ++count) {
            const int number = LevelInfo::levelNumberForZombieCount(count, world);
            ASSERT_NE(number, 0) << "world " << world << ", " << count << " zombies";
            auto info = LevelInfo::levelInfoForLevelNumber(LevelNumbers(number));
            EXPECT_EQ(info->theme, world) << number;
            EXPECT_LE(info->minZombies, count) << number;
            EXPECT_GE(info->maxZombies, count) << number;
        }
    }
}

TEST_F(LevelRows, DroidHuntsAreOrdinaryLevelsOfTheirWorldWithRoomForTheirLargestHunt) {
    for (WorldThemes world : kWorlds) {
        const DroidLevelRange range = droidLevelRangeForTheme(world);
        for (int number = range.first; number <= range.last; ++number) {
            auto info = LevelInfo::levelInfoForLevelNumber(LevelNumbers(number));
            EXPECT_EQ(info->theme, world) << number;
            EXPECT_EQ(info->levelKind, LevelKindNormal) << number;
            EXPECT_TRUE(info->tutorialId.empty()) << number;
            EXPECT_EQ(info->bossLevel, 0) << number;
            EXPECT_GE(info->minZombies, 2) << number;
            // Every zombie of the largest hunt the level is chosen for finds a place of its own.
            EXPECT_LE(info->maxZombies, surePlaces(*info)) << number;
        }
    }
}

TEST_F(LevelRows, PlacesLieInsideTheBordersApartWithValidTypesAndCapacities) {
    for (int number = kFirstNumber; number <= kLastNumber; ++number) {
        auto info = LevelInfo::levelInfoForLevelNumber(LevelNumbers(number));
        EXPECT_LT(info->leftBorder, info->rightBorder) << number;
        std::vector<std::pair<float, float>> taken;
        for (const auto& place : info->spawnPositions) {
            const int type = place->_spawnPositionType;
            if (info->theme == WorldThemeCity)
                EXPECT_TRUE(type == SpawnPositionHoleHatch || type == SpawnPositionBreakableByWorld) << number;
            else
                EXPECT_TRUE((type >= SpawnPositionHoleOne && type <= SpawnPositionHoleFour) ||
                            type == SpawnPositionBreakableByWorld)
                    << number;
            if (isBreakable(type)) {
                EXPECT_TRUE(place->_capacity == -1 || place->_capacity == 2) << number;
            } else {
                EXPECT_GE(place->_capacity, 1) << number;
                EXPECT_LE(place->_capacity, pointsOfHole(type)) << number;
            }
            const auto span = footprint(*place);
            EXPECT_GE(span.first, info->leftBorder) << number << " at " << place->_position.x;
            EXPECT_LE(span.second, info->rightBorder) << number << " at " << place->_position.x;
            taken.push_back(span);
        }
        std::sort(taken.begin(), taken.end());
        for (size_t i = 1; i < taken.size(); ++i)
            EXPECT_LE(taken[i - 1].second, taken[i].first) << number << " at " << taken[i].first;
        if (info->levelKind == LevelKindNormal) {
            EXPECT_GE(holeCount(*info), 2) << number;
            EXPECT_LE(holeCount(*info), 5) << number;
        }
        // City borders stand in the street below the roofs.
        if (info->theme == WorldThemeCity) {
            EXPECT_FLOAT_EQ(info->leftWallHeight, 0) << number;
            EXPECT_FLOAT_EQ(info->rightWallHeight, 0) << number;
        }
    }
}

TEST_F(LevelRows, NumbersWithoutARowPlayTheFirstTutorial) {
    for (int number : {0, 1, 25, 33, 64, 65, 91, 92, 118, 119, 145, 177, 186, 214, -3}) {
        auto info = LevelInfo::levelInfoForLevelNumber(LevelNumbers(number));
        EXPECT_EQ(info->levelNumber, number);
        EXPECT_EQ(info->theme, WorldThemeSwamp) << number;
        EXPECT_EQ(info->levelKind, LevelKindTutorial) << number;
        EXPECT_EQ(info->tutorialId, "jjdibdsf0") << number;
    }
}

TEST_F(LevelRows, TutorialZombiesArePinnedToHolesNearTheirArrows) {
    struct Case {
        LevelNumbers number;
        const char* tutorialId;
        int conversation, endConversation, taskList;
        bool topBar;
        std::vector<std::pair<float, float>> zombieSpans; // where each fixed zombie waits
        float leftBorderAtMost, rightBorderAtLeast;
    };
    const Case cases[] = {
        {LevelNumberFirstTutorial, "jjdibdsf0", 2, 3, 1, false, {{250, 600}}, -1200, 600},
        {LevelNumberSecondTutorial, "jjdibdsf1", 4, 5, 2, true, {{0, 200}, {1200, 1400}}, -1200, 2100},
    };
    for (const Case& c : cases) {
        auto info = LevelInfo::levelInfoForLevelNumber(c.number);
        EXPECT_EQ(info->levelKind, LevelKindTutorial) << c.number;
        EXPECT_EQ(info->tutorialId, c.tutorialId);
        EXPECT_EQ(info->tutorialConversationId, c.conversation);
        EXPECT_EQ(info->tutorialEndConversationId, c.endConversation);
        EXPECT_EQ(info->tutorialTaskList, c.taskList);
        EXPECT_TRUE(info->tutorialStart) << c.number;
        EXPECT_EQ(info->showsAllControls, c.topBar) << c.number;
        EXPECT_LE(info->leftBorder, c.leftBorderAtMost) << c.number;
        EXPECT_GE(info->rightBorder, c.rightBorderAtLeast) << c.number;
        ASSERT_EQ(info->fixedZombies.size(), c.zombieSpans.size()) << c.number;
        EXPECT_EQ(info->zombieCount, int(c.zombieSpans.size()));
        for (const auto& zombie : info->fixedZombies)
            EXPECT_NE(zombie->zombieTemplate, ActorTemplateNone) << c.number;
        std::vector<int> pinned(c.zombieSpans.size(), 0);
        for (const auto& place : info->spawnPositions) {
            ASSERT_TRUE(isSpawnHole(place->_spawnPositionType)) << c.number;
            ASSERT_EQ(place->_fixedZombieIndices.size(), 1u) << c.number;
            const int zombie = place->_fixedZombieIndices.front();
            ASSERT_GE(zombie, 0);
            ASSERT_LT(zombie, int(pinned.size()));
            ++pinned[zombie];
            EXPECT_EQ(place->_capacity, 1) << c.number;
            const float x = pointOfHole(*place, 0);
            EXPECT_GE(x, c.zombieSpans[zombie].first) << c.number;
            EXPECT_LE(x, c.zombieSpans[zombie].second) << c.number;
        }
        for (int holes : pinned)
            EXPECT_EQ(holes, 1) << c.number;
    }
}

TEST_F(LevelRows, EachBossStandsOnItsFirstSegmentInsideWideBorders) {
    for (WorldThemes world : kWorlds) {
        const LevelNumbers number = bossLevelNumberForTheme(world);
        auto info = LevelInfo::levelInfoForLevelNumber(number);
        EXPECT_EQ(info->theme, world) << number;
        EXPECT_EQ(info->bossLevel, 1) << number;
        EXPECT_EQ(info->levelKind, LevelKindGivenZombies) << number;
        EXPECT_TRUE(info->bossHealthCarryOver) << number;
        EXPECT_TRUE(info->spawnPositions.empty() && info->fixedZombies.empty()) << number;
        ASSERT_EQ(info->initialZombies.size(), 1u) << number;
        EXPECT_EQ(info->zombieCount, 1);
        const auto& boss = *info->initialZombies.front();
        ASSERT_TRUE(boss.zombieInfo) << number;
        EXPECT_EQ(boss.zombieInfo->zombieTemplate, ActorTemplates(47 + world)) << number;
        // The segments begin at -5000 (the city's at -5040) and are 2000 wide.
        const float segment = world == WorldThemeCity ? -5040 : -5000;
        EXPECT_GE(boss.position.x, segment) << number;
        EXPECT_LT(boss.position.x, segment + 2000) << number;
        EXPECT_GT(boss.position.y, 0) << number;
        // The ship starts 400 px inside the left border and the player may leave it 1300 px further on: the boss
        // waits beyond, and the level reaches far past the last segment.
        EXPECT_LT(info->leftBorder + 400 + 1300, boss.position.x) << number;
        EXPECT_GE(info->rightBorder, 7000) << number;
    }
}
