// The level record: the defaults every row starts from, the closing rules and the lookups.

#include "levels/LevelInfo.h"
#include "app/DebugVariables.h"
#include "app/HardwareDetection.h"
#include "content/ZombieInfoForGameplay.h"
#include "engine/testkit/Harness.h"
#include "levels/SpawnPositionInfo.h"
#include "tests/support/FreshTest.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Makes a spawn position at the origin for the tests below. A negative capacity asks for the
// default of the type: hole(-1, SpawnPositionHoleTwo) ends with a capacity of 2, while hole(7,
// SpawnPositionHoleTwo) keeps 7.
std::shared_ptr<SpawnPositionInfo> hole(int capacity, SpawnPositionTypes type = SpawnPositionHoleFour) {
    return SpawnPositionInfo::createWithPosition(engine::Vec2(0, 0), type, 0, capacity);
}

} // namespace

// Records are engine nodes: a harness drains them.
class LevelRecord : public testing_support::FreshTest {
protected:
    // GoogleTest builds the fixture anew for each test and destroys it after the test body's
    // locals, so the harness outlives the records a test holds.
    engine::Harness harness;
};

TEST_F(LevelRecord, AnOrdinaryRowKeepsTheDefaultsItDoesNotWrite) {
    // Level 71 can stand here because its ground at the left border is 0; level 70, with 200 px
    // there, has a base height of 620 and would fail the check for 420.
    for (int number : {2, 40, 100, 130, 71}) {
        auto info = LevelInfo::levelInfoForLevelNumber(LevelNumbers(number));
        // Ends the test on a null record, which the lines below would dereference.
        ASSERT_TRUE(info) << number;
        EXPECT_EQ(info->levelNumber, number);
        EXPECT_EQ(info->bossLevel, 0) << number;
        EXPECT_EQ(info->levelKind, LevelKindNormal) << number;
        EXPECT_FLOAT_EQ(info->bottomBorder,
                        HardwareDetection::platformType() == HardwareDetection::kPhone ? -280 : -300);
        EXPECT_FLOAT_EQ(info->shipBaseHeight, 420);
        EXPECT_TRUE(info->grantsStartItem);
        EXPECT_TRUE(info->showsAllControls);
        EXPECT_FALSE(info->checksLevelEnd || info->tutorialStart || info->tutorialCamera);
        EXPECT_FALSE(info->bossHealthCarryOver || info->tenHazards);
        EXPECT_TRUE(info->tutorialId.empty() && info->initialZombieAreas.empty() && info->randomAreas.empty());
        EXPECT_EQ(info->tutorialConversationId + info->tutorialEndConversationId + info->tutorialTaskList, 0);
        EXPECT_EQ(info->zombieCount, 0);
    }
    // The developer switch lowers the ship's hover height.
    DebugVariables::sharedVariables()->lowerShipBase = true;
    // The switch has to be set before the lookup to show in its record: 420 less 40 gives 380, and
    // shipHeight comes out equal to shipBaseHeight.
    EXPECT_FLOAT_EQ(LevelInfo::levelInfoForLevelNumber(LevelNumbers(2))->shipBaseHeight, 380);
    EXPECT_FLOAT_EQ(LevelInfo::levelInfoForLevelNumber(LevelNumbers(2))->shipHeight, 380);
}

TEST_F(LevelRecord, EachWorldHasItsAtlasesColourBlockHeightAndHeights) {
    // The rows fill these fields by position, so a field moved or inserted here must be moved in
    // the rows too. Levels 212 and 213 are boss rows and expect the same look and heights as the
    // ordinary rows of their worlds.
    struct Case {
        int level;
        WorldThemes theme;
        int boss;
        const char *background, *secondBackground, *assets;
        engine::Color3B colour;
        float block, top, ship, water;
    };
    // clang-format off
    const Case cases[] = {
        {10, WorldThemeSwamp, 0, "bg_assets_swamp", "", "level_assets_swamp", {75, 108, 125}, 125, 600, 420, 0},
        {40, WorldThemeBeach, 0, "bg_assets_beach", "", "level_assets_beach", {219, 210, 131}, 100, 600, 420, 0},
        {100, WorldThemeSnow, 0, "bg_assets_snow", "", "level_assets_snow", {75, 108, 125}, 100, 600, 420, 0},
        {130, WorldThemeCity, 0, "bg_assets_city", "bg_assets_city_2", "level_assets_city", {100, 75, 125}, 80, 940,
         420, 0},
        {70, WorldThemeLagoon, 0, "bg_assets_lagoon", "", "level_assets_lagoon", {60, 90, 140}, 100, 1140, 950, 560},
        {212, WorldThemeCity, 1, "bg_assets_city", "bg_assets_city_2", "level_assets_city", {100, 75, 125}, 80, 940,
         420, 0},
        {213, WorldThemeLagoon, 1, "bg_assets_lagoon", "", "level_assets_lagoon", {60, 90, 140}, 100, 1140, 950, 560},
    };
    // clang-format on
    for (const Case& c : cases) {
        auto info = LevelInfo::levelInfoForLevelNumber(LevelNumbers(c.level));
        EXPECT_EQ(info->theme, c.theme) << c.level;
        EXPECT_EQ(info->bossLevel, c.boss) << c.level;
        // The record's field is a string object, so this compares text; between two plain char
        // pointers EXPECT_EQ would compare addresses.
        EXPECT_EQ(info->backgroundAssets, c.background) << c.level;
        EXPECT_EQ(info->secondBackgroundAssets, c.secondBackground) << c.level;
        EXPECT_EQ(info->levelAssets, c.assets) << c.level;
        EXPECT_EQ(info->backgroundColor, c.colour) << c.level;
        EXPECT_FLOAT_EQ(info->groundBlockHeight, c.block) << c.level;
        EXPECT_FLOAT_EQ(info->topBorder, c.top) << c.level;
        // shipHeight is a value apart from shipBaseHeight: level 70 expects 950 here, but a base
        // of 620 in the test of raised ground.
        EXPECT_FLOAT_EQ(info->shipHeight, c.ship) << c.level;
        EXPECT_FLOAT_EQ(info->waterLevel, c.water) << c.level;
        EXPECT_EQ(info->hasWater, c.water != 0) << c.level;
    }
}

// The player starts 200 px under the ship: a row whose left-border ground, or a random prop of up to 100 px on it,
// reaches that height starts the ship as high above the ground as over level ground; lower ground keeps the default.
TEST_F(LevelRecord, ARowWithRaisedGroundAtTheStartRaisesTheShipsStart) {
    // A raised start is the ground at the left border plus the usual 420. With the ship at 420 the
    // player starts at 220. Level 68 has 100 px of ground, a prop on it reaches 200, and the ship
    // stays at 420; level 8 has 125, reaches 225, and starts at 125 + 420 = 545.
    const struct {
        int level;
        float leftEnd, ship;
    } cases[] = {{88, 300, 720}, {66, 600, 1020}, {86, 400, 820}, {70, 200, 620}, {82, 200, 620}, {63, 200, 620},
                 {8, 125, 545},  {68, 100, 420},  {71, 0, 420},   {40, 0, 420}};
    for (const auto& c : cases) {
        auto info = LevelInfo::levelInfoForLevelNumber(LevelNumbers(c.level));
        EXPECT_FLOAT_EQ(info->leftWallHeight, c.leftEnd) << c.level;
        EXPECT_FLOAT_EQ(info->shipBaseHeight, c.ship) << c.level;
    }
}

TEST_F(LevelRecord, TheCityRaisesTheShipOnlyAboveAHighLeftWall) {
    // The city keeps 350 px between wall and ship: a wall of 70 gives exactly the default 420, 71
    // gives 421 and 300 gives 650. The values 70 and 71 pin the point where the rule takes over.
    for (float wall : {0.0f, 70.0f, 71.0f, 300.0f}) {
        auto info = LevelInfo::create();
        info->theme = WorldThemeCity;
        // A bare record has not been through the lookup, so the test writes the heights a row
        // would carry and calls the closing rules itself.
        info->shipBaseHeight = info->shipHeight = 420;
        info->leftWallHeight = wall;
        info->applyClosingRules();
        // Both arguments must be float, or std::max cannot deduce its type; the literal's suffix
        // matters.
        EXPECT_FLOAT_EQ(info->shipHeight, std::max(420.0f, wall + 350)) << wall;
    }
}

TEST_F(LevelRecord, AThemeOutsideTheWorldsHasNoAtlasesNoColourAndNoBlockHeight) {
    auto info = LevelInfo::create();
    info->theme = WorldThemes(7);
    info->applyClosingRules();
    EXPECT_TRUE(info->backgroundAssets.empty() && info->secondBackgroundAssets.empty() && info->levelAssets.empty());
    EXPECT_EQ(info->backgroundColor, engine::Color3B::BLACK);
    EXPECT_FLOAT_EQ(info->groundBlockHeight, 0);
    EXPECT_FLOAT_EQ(LevelInfo::groundBlockHeightForTheme(WorldThemes(-1)), 0);
}

// A count left at 0 is derived from the summed capacities of the spawn positions: the minimum is
// half the sum, the maximum 0.8 of it, both rounded up. A count already set stays, even if the
// minimum then exceeds the maximum.
TEST_F(LevelRecord, ZombieRangesComeFromTheHolesCapacitiesInSinglePrecision) {
    struct Case {
        std::vector<int> capacities;
        int min, max, extra;
        bool initialAreas;
        int wantMin, wantMax;
        const char* what;
    };
    // Capacities 3 and 2 sum to 5: half is 2.5, so 3, and 0.8 of it is 4. For 4, 4 and 2 the sum
    // is 10, giving 5 and 8; three extra zombies make the maximum 11, but only when initial-zombie
    // areas exist. With two breakables at -1 the sum is 4 - 2 = 2, giving 1 and 1.6, so 2.
    const Case cases[] = {
        // 0.8f x 5 rounds to 4 in single precision; in double it would lie above 4 and give 5.
        {{3, 2}, 0, 0, 0, false, 3, 4, "neither count set"},
        {{3, 2}, 1, 5, 0, false, 1, 5, "both counts kept"},
        {{4, 4, 2}, 0, 6, 0, false, 5, 6, "only a maximum"},
        {{1}, 2, 0, 0, false, 2, 1, "only a minimum"},
        {{4, 4, 2}, 0, 0, 3, false, 5, 8, "extra zombies without initial-zombie areas"},
        {{4, 4, 2}, 0, 0, 3, true, 5, 11, "extra zombies with initial-zombie areas"},
        {{4, -1, -1}, 0, 0, 0, false, 1, 2, "breakable places count -1 each"},
        {{}, 0, 0, 0, false, 0, 0, "no spawn positions"},
    };
    for (const Case& c : cases) {
        auto info = LevelInfo::create();
        for (int capacity : c.capacities)
            info->spawnPositions.push_back(
                hole(capacity, capacity < 0 ? SpawnPositionBreakableByWorld : SpawnPositionHoleFour));
        info->minZombies = c.min;
        info->maxZombies = c.max;
        info->extraMaxZombies = c.extra;
        // The area's own capacity of 1 must stay out of the sum: 11 instead of 10 would raise the
        // minimum from 5 to 6.
        if (c.initialAreas) info->initialZombieAreas.push_back(hole(1));
        info->applyClosingRules();
        EXPECT_EQ(info->levelKind, LevelKindNormal) << c.what;
        EXPECT_EQ(info->minZombies, c.wantMin) << c.what;
        EXPECT_EQ(info->maxZombies, c.wantMax) << c.what;
    }
}

TEST_F(LevelRecord, TutorialAndGivenZombieLevelsKeepTheirCounts) {
    auto tutorial = LevelInfo::create();
    // A tutorial id on a normal row turns it into a tutorial, and the derived counts are skipped;
    // without the id the hole of 4 would give a maximum of 4.
    tutorial->tutorialId = "jjdibdsf0";
    tutorial->spawnPositions.push_back(hole(4));
    tutorial->applyClosingRules();
    EXPECT_EQ(tutorial->levelKind, LevelKindTutorial);
    EXPECT_EQ(tutorial->maxZombies, 0);

    auto given = LevelInfo::create();
    // A kind of given zombies set beforehand wins over the tutorial id.
    given->levelKind = LevelKindGivenZombies;
    given->tutorialId = "jjdibdsf1";
    given->spawnPositions.push_back(hole(4));
    auto zombie = ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(12));
    given->fixedZombies = {zombie, zombie};
    given->initialZombies.push_back(InitialZombieInfo::createWithZombieInfo(zombie, engine::Vec2(10, 0)));
    given->applyClosingRules();
    EXPECT_EQ(given->levelKind, LevelKindGivenZombies);
    EXPECT_EQ(given->minZombies, 0);
    // Two fixed zombies and one initial zombie make 3; the same shared zombie listed twice counts
    // twice.
    EXPECT_EQ(given->zombieCount, 3);
}

TEST_F(LevelRecord, ARowWithTenHazardsRaisesTheHazardsSwitch) {
    auto debug = DebugVariables::sharedVariables();
    debug->levelHazardsPresent = false;
    auto plain = LevelInfo::create();
    plain->applyClosingRules();
    EXPECT_FALSE(debug->levelHazardsPresent);
    auto hazards = LevelInfo::create();
    hazards->tenHazards = true;
    hazards->applyClosingRules();
    EXPECT_TRUE(debug->levelHazardsPresent);
    // The switch lives on a shared object, not on the record, so it is lowered again here.
    debug->levelHazardsPresent = false;
}

TEST_F(LevelRecord, HoleCapacitiesDefaultByType) {
    // A capacity of -1 is both the request for a default and the default of the breakable types
    // and of a type outside the list, here 5710.
    const std::pair<SpawnPositionTypes, int> cases[] = {
        {SpawnPositionHoleOne, 1},         {SpawnPositionHoleTwo, 2},      {SpawnPositionHoleThree, 3},
        {SpawnPositionHoleFour, 4},        {SpawnPositionHoleHatch, 3},    {SpawnPositionBreakableByWorld, -1},
        {SpawnPositionFirstBreakable, -1}, {SpawnPositionTypes(5710), -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hole(-1, c.first)->_capacity, c.second) << c.first;
        EXPECT_EQ(hole(7, c.first)->_capacity, 7) << c.first;
    }
}

TEST_F(LevelRecord, ACountNoLevelTakesGivesNoLevel) {
    // Seeding makes draws from std::rand repeat between runs, but the sequence differs between C
    // libraries, so the last check accepts a range and not one number.
    std::srand(3);
    // No level of any world is chosen for a single zombie or for more than the largest hunt; a theme of 7 searches
    // the swamp's levels.
    for (int theme : {0, 1, 2, 3, 4, 7}) {
        EXPECT_EQ(LevelInfo::levelNumberForZombieCount(1, WorldThemes(theme)), 0) << theme;
        EXPECT_EQ(LevelInfo::levelNumberForZombieCount(100, WorldThemes(theme)), 0) << theme;
    }
    const int chosen = LevelInfo::levelNumberForZombieCount(5, WorldThemes(7));
    // The lower bound also excludes 0, the answer for no level.
    EXPECT_GE(chosen, 2);
    EXPECT_LE(chosen, 24);
}
