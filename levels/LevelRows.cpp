#include "levels/LevelInfo.h"

#include "content/ZombieInfoForGameplay.h"
#include "levels/SpawnPositionInfo.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

// The rows of the level table: one for every level number that has a layout of its own in its world (or reaches the
// world's default layout), and the default row, the first tutorial's, which every other number gets.
//
// Given: the world of each number, the deep-floor levels (those whose layouts lay pits, and the boss grounds of the
// beach, snow and lagoon), and the tutorial and boss settings. Authored: everything inside Authored{...} and every
// AuthoredZombie, since the layouts give no borders, spawn places or row zombies. The authoring rules:
// - borders stand on flat laid ground, at the height of that ground (the end heights); on deep floors at least
//   200 px inside it, so the escape place 150 px beyond the border still has ground under it; city borders stand
//   200 px outside the outermost roof, at height 0;
// - holes lie on solid flat ground inside the borders (300 px in from them), clear of pits, props and crawling
//   hazards where the ground allows, and apart from each other; a breakable place (Box) stands on the same ground;
// - capacities are spread so that every droid-hunt size from 2 to 14 fits at least one level of each world; the
//   city's hatches hold at most three zombies, so its largest rows add boxes of two.

namespace {

constexpr WorldThemes Swamp = WorldThemeSwamp;
constexpr WorldThemes Beach = WorldThemeBeach;
constexpr WorldThemes Snow = WorldThemeSnow;
constexpr WorldThemes City = WorldThemeCity;
constexpr WorldThemes Lagoon = WorldThemeLagoon;

constexpr SpawnPositionTypes H1 = SpawnPositionHoleOne;
constexpr SpawnPositionTypes H2 = SpawnPositionHoleTwo;
constexpr SpawnPositionTypes H3 = SpawnPositionHoleThree;
constexpr SpawnPositionTypes H4 = SpawnPositionHoleFour;
constexpr SpawnPositionTypes Hatch = SpawnPositionHoleHatch;
// A breakable container of the world's kind.
constexpr SpawnPositionTypes Box = SpawnPositionBreakableByWorld;

// Row flags.
constexpr uint8_t Deep = 1;

constexpr int kMaxPlaces = 7;

// The player starts this far under the ship's start point.
constexpr float kPlayerStartBelowShip = 200;
// The tallest random prop (rocks, corals, crates) a layout may set on the ground under the start, px.
constexpr float kTallestStartProp = 100;

// A spawn place: a hole's left end on the ground line, or a breakable container's foot, in level pixels.
struct Place {
    int16_t x, y;
    SpawnPositionTypes type; // 0: no place
    // -1: the type's own (a hole's points; a breakable container's 2).
    int8_t capacity = -1;
    // Index of the row's fixed zombie this hole holds from the start; -1: none.
    int8_t pinnedZombie = -1;
};

struct Authored {
    int16_t left, right;
    // Ground height at the left and right border.
    int16_t leftEnd, rightEnd;
    Place places[kMaxPlaces];
};

// A zombie of a tutorial or boss row: its template and, for an initial zombie, where it stands.
struct AuthoredZombie {
    ActorTemplates zombieTemplate;
    int16_t x = 0, y = 0;
};

// What the tutorial and boss rows add.
struct Extras {
    const char* tutorialId;
    int8_t conversation, endConversation, taskList;
    // The rank and challenge panels stay up.
    bool topBar;
    // Fixed zombies, in order; ActorTemplateNone ends the list.
    AuthoredZombie fixedZombies[2];
    // The boss of a boss row, placed as an initial zombie; ActorTemplateNone: not a boss row.
    AuthoredZombie boss;
};

struct Row {
    int16_t number;
    WorldThemes theme;
    uint8_t flags;
    Authored authored;
    const Extras* extras = nullptr;
};

constexpr ActorTemplates kTutorialZombie = ActorTemplates(12);
// The bosses' templates follow the worlds' order from here.
constexpr int kFirstBossTemplate = 47;

constexpr Extras kFirstTutorial{"jjdibdsf0", 2, 3, 1, false, {AuthoredZombie{kTutorialZombie}}, {}};
constexpr Extras kSecondTutorial{
    "jjdibdsf1", 4, 5, 2, true, {AuthoredZombie{kTutorialZombie}, AuthoredZombie{kTutorialZombie}}, {}};

// Each boss stands where the first of the random segments begins (x -5000; the city's -5040), high enough to land
// on whichever segment the shuffle lays there.
constexpr Extras bossExtras(WorldThemes theme, int16_t x, int16_t y) {
    return Extras{"", 0, 0, 0, true, {}, AuthoredZombie{ActorTemplates(kFirstBossTemplate + theme), x, y}};
}
constexpr Extras kSwampBoss = bossExtras(Swamp, -4950, 160);
constexpr Extras kBeachBoss = bossExtras(Beach, -4950, 20);
constexpr Extras kSnowBoss = bossExtras(Snow, -4990, 30);
constexpr Extras kCityBoss = bossExtras(City, -4440, 300);
constexpr Extras kLagoonBoss = bossExtras(Lagoon, -4990, 130);

// The first tutorial: its zombie waits in a hole just past the jump arrow.
constexpr Row kDefaultRow{LevelNumberFirstTutorial, Swamp, 0, Authored{-1300, 1300, 0, 0, {{400, 0, H1, -1, 0}}},
                          &kFirstTutorial};

// clang-format off
constexpr Row kRows[] = {
    // Swamp droid hunts.
    {2, Swamp, 0, Authored{-2000, 2000, 0, 0, {
        {-1580, 0, H3}, {-1150, 0, H4}, {-200, 0, H4}, {660, 0, H4}, {1300, 0, H3}}}},
    {3, Swamp, 0, Authored{-2000, 2000, 0, 0, {
        {-1580, 0, H3}, {-1150, 0, H4}, {-200, 0, H4}, {800, 0, H3}, {1270, 0, H3}}}},
    {4, Swamp, 0, Authored{-2000, 2000, 0, 0, {
        {-1640, 0, H3}, {-1220, 0, H3}, {-430, 0, H4}, {430, 0, H4}, {1110, 0, H3}}}},
    {5, Swamp, 0, Authored{-2000, 2000, 0, 0, {{-1670, 0, H4}, {-1150, 0, H4}, {-200, 125, H4}, {750, 0, H4}}}},
    {6, Swamp, 0, Authored{-2000, 2000, 0, 0, {{-1590, 0, H3}, {-1130, 0, H3}}}},
    {7, Swamp, 0, Authored{-2000, 2450, 0, 125, {{-1420, 0, H3}, {-830, 0, H4}, {610, 0, H4}, {1340, 125, H4}}}},
    {8, Swamp, 0, Authored{-2300, 2400, 125, 125, {{-1260, 125, H4}, {-110, 0, H4}, {570, 0, H4}, {1650, 125, H3}}}},
    {9, Swamp, 0, Authored{-2000, 2250, 0, 0, {{-1110, 0, H3}, {-620, 0, H4}, {270, 0, H4}, {1220, 0, H3}}}},
    {10, Swamp, 0, Authored{-2000, 2250, 0, 0, {{-1230, 0, H3}, {-730, 0, H4}, {660, 125, H3}, {1600, 0, H3}}}},
    {11, Swamp, 0, Authored{-2050, 2250, 0, 0, {{-1280, 125, H3}, {-70, 125, H2}, {490, 125, H2}}}},
    {12, Swamp, 0, Authored{-2250, 2400, 0, 125, {{-990, 0, H3}, {-70, 0, H4}, {870, 0, H3}, {1510, 125, H3}}}},
    {13, Swamp, 0, Authored{-2000, 2100, 0, 0, {
        {-1560, 0, H2}, {-200, 125, H2}, {280, 0, H3}, {850, 0, H3}, {1510, 0, H2}}}},
    {14, Swamp, 0, Authored{-2000, 2000, 0, 0, {{-1250, 0, H2}, {-540, 125, H3}}}},
    {15, Swamp, 0, Authored{-2050, 2300, 0, 125, {{-1300, 0, H4}, {-310, 0, H4}, {770, 0, H3}}}},
    {16, Swamp, 0, Authored{-2000, 2000, 0, 0, {{-620, 0, H2}, {-10, 0, H2}}}},
    {17, Swamp, 0, Authored{-2200, 2000, 125, 0, {{-1130, 125, H3}, {90, 0, H4}, {940, 0, H3}}}},
    {18, Swamp, 0, Authored{-2000, 2000, 0, 0, {{-1280, 0, H3}, {-80, 0, H4}, {860, 0, H3}}}},
    {19, Swamp, 0, Authored{-2000, 2000, 0, 0, {{-780, 0, H2}, {830, 125, H2}}}},
    {20, Swamp, 0, Authored{-2000, 2000, 125, 0, {{-1170, 125, H2}, {-530, 0, H3}, {610, 125, H3}}}},
    {21, Swamp, 0, Authored{-2000, 2000, 0, 0, {{-630, 0, H2}, {750, 0, H1}}}},
    {22, Swamp, 0, Authored{-2000, 2000, 0, 0, {{-820, 0, H3}, {420, 0, H3}}}},
    {23, Swamp, 0, Authored{-2250, 2100, 0, 0, {{-620, 0, H3}, {-30, 0, H3}, {910, 0, H3}}}},
    {24, Swamp, 0, Authored{-2000, 2000, 0, 0, {{-1240, 0, H4}, {-30, 0, H4}}}},

    // Test and special levels of the swamp and the beach; the swamp's have only its base ground under them.
    {26, Swamp, 0, Authored{-2000, 2000, 0, 0, {{-760, 0, H2}, {-150, 0, H3}}}},
    {27, Swamp, 0, Authored{-2000, 1500, 0, 125, {{-1460, 0, H4}, {-550, 0, H4}}}},
    {28, Swamp, 0, Authored{-2000, 1900, 0, 125, {{-330, 0, H2}, {730, 125, H1}}}},
    {29, Beach, 0, Authored{-2800, 2800, 0, 0, {{-1890, 0, H3}, {-980, 0, H4}}}},
    {30, Beach, Deep, Authored{-2300, 2500, 0, 0, {{-570, 0, H2}, {250, 0, H2}}}},
    {31, Beach, 0, Authored{-1350, 3150, 0, 0, {{-640, 0, H3}, {1630, 0, H3}}}},
    {32, Swamp, 0, Authored{-2000, 2000, 0, 0, {{-950, 0, H2}, {50, 0, H3}}}},

    // Beach droid hunts.
    {34, Beach, 0, Authored{-2450, 2450, 0, 100, {{-1320, 0, H4}, {-280, 100, H4}, {370, 0, H3}, {930, 0, H4}}}},
    {35, Beach, Deep, Authored{-2150, 2350, 0, 0, {{-1660, 0, Box}, {-810, 0, H3}, {580, 200, H3}, {1580, 0, H3}}}},
    {36, Beach, Deep, Authored{-2250, 2650, 100, 0, {{-1140, 0, H4}, {80, 100, H4}, {1280, 0, H4}, {1860, 0, H3}}}},
    {37, Beach, 0, Authored{-2300, 2650, 100, 200, {
        {-1890, 100, H3}, {-1430, 100, H3}, {-280, 100, H4}, {620, 0, H4}, {1530, 200, H3}}}},
    {38, Beach, Deep, Authored{-2500, 2300, 100, 100, {
        {-2130, 100, H2}, {-1310, 0, H2}, {-520, 100, H3}, {570, 200, H3}, {1240, 100, Box}}}},
    {39, Beach, 0, Authored{-2150, 2250, 0, 0, {
        {-1190, 0, H4}, {-610, 0, H3}, {-120, 100, H4}, {980, 0, H4}, {1510, 0, H3}}}},
    {40, Beach, 0, Authored{-1900, 2200, 0, 200, {{-1330, 0, H4}, {-630, 100, H3}, {430, 100, H4}, {1170, 100, H3}}}},
    {41, Beach, Deep, Authored{-2800, 1900, 100, 0, {
        {-2330, 100, H3}, {-1770, 0, H4}, {-1160, 0, H3}, {-650, 0, H4}, {580, 100, H3}, {1410, 0, Box}}}},
    {42, Beach, Deep, Authored{-1900, 1800, 0, 200, {{-1530, 0, H2}, {590, 100, H2}}}},
    {43, Beach, Deep, Authored{-2500, 2300, 100, 0, {{-1320, 0, H4}, {-300, 100, H4}, {520, 100, H3}, {1430, 0, H3}}}},
    {44, Beach, 0, Authored{-2200, 2200, 200, 100, {{-150, 0, H3}, {810, 200, Box}, {1060, 200, H3}}}},
    {45, Beach, Deep, Authored{-2200, 2450, 0, 0, {
        {-1850, 0, H3}, {-920, 0, H4}, {780, 0, H3}, {1300, 0, H3}, {1770, 0, H3}}}},
    {46, Beach, Deep, Authored{-2050, 2150, 0, 0, {{-1520, 0, H3}, {-880, 0, H4}, {580, 100, H3}, {1380, 0, H3}}}},
    {47, Beach, 0, Authored{-2300, 2250, 100, 0, {{-1340, 0, H4}, {-280, 100, H4}, {980, 0, H4}, {1660, 0, Box}}}},
    {48, Beach, Deep, Authored{-2200, 2200, 200, 100, {
        {-1230, 0, H2}, {-880, 0, H2}, {-420, 100, H2}, {-90, 100, H3}, {1330, 100, H2}}}},
    {49, Beach, 0, Authored{-2400, 2300, 100, 100, {
        {-1930, 100, H2}, {-1120, 0, H3}, {-680, 0, H3}, {330, 200, H2}, {830, 0, H3}}}},
    {50, Beach, Deep, Authored{-2350, 2300, 200, 200, {{-990, 0, Box}, {-320, 100, H3}, {620, 0, H3}, {1270, 0, H2}}}},
    {51, Beach, Deep, Authored{-2500, 2350, 0, 100, {
        {-1630, 0, H4}, {-830, 100, H3}, {-120, 0, H4}, {420, 0, H3}, {1480, 100, H3}}}},
    {52, Beach, 0, Authored{-2250, 2300, 0, 0, {{-1820, 0, H3}, {-970, 100, H3}, {370, 200, H3}, {1080, 100, H3}}}},
    {53, Beach, Deep, Authored{-1850, 2450, 200, 200, {
        {-1480, 200, H2}, {-730, 100, H2}, {10, 0, Box}, {390, 0, H2}, {1890, 200, H2}}}},
    {54, Beach, Deep, Authored{-2300, 2100, 100, 100, {{-630, 100, H2}, {630, 200, H2}}}},
    {55, Beach, Deep, Authored{-2050, 2350, 200, 200, {{-1180, 0, H3}, {-20, 0, H4}, {1280, 100, H3}}}},
    {56, Beach, 0, Authored{-2250, 2150, 0, 0, {{-980, 0, H3}, {-110, 200, Box}, {600, 200, H4}}}},
    {57, Beach, Deep, Authored{-1750, 1900, 0, 0, {{-1170, 0, H3}, {-530, 200, H3}}}},
    {58, Beach, Deep, Authored{-2050, 2100, 200, 200, {{-930, 100, H2}, {530, 200, H1}}}},
    {59, Beach, Deep, Authored{-2250, 2250, 0, 100, {
        {-1480, 0, H3}, {-150, 200, H3}, {1130, 100, H3}, {1710, 100, Box}}}},
    {60, Beach, Deep, Authored{-2200, 2200, 0, 200, {{-1200, 200, H3}, {-200, 100, H4}, {1280, 200, H3}}}},
    {61, Beach, Deep, Authored{-2300, 2250, 0, 200, {{-1680, 0, H3}, {-180, 200, H2}}}},
    {62, Beach, Deep, Authored{-2100, 2100, 200, 200, {
        {-1660, 200, Box}, {-730, 100, H3}, {180, 0, H2}, {1030, 200, H2}, {1460, 200, H3}}}},
    {63, Beach, Deep, Authored{-2100, 2200, 200, 200, {{-870, 0, H4}, {-250, 0, H4}, {270, 0, H4}}}},

    // Lagoon droid hunts.
    {66, Lagoon, 0, Authored{-3050, 3450, 600, 300, {
        {-2680, 600, H2}, {-1830, 200, H3}, {-980, 100, H2}, {750, 600, H3}, {1830, 200, H2}}}},
    {67, Lagoon, 0, Authored{-3200, 3400, 400, 300, {
        {-1890, 300, H4}, {-890, 100, Box}, {-480, 100, H4}, {780, 400, H4}, {1630, 200, H4}, {2270, 200, H3}}}},
    {68, Lagoon, 0, Authored{-3450, 3600, 100, 600, {
        {-2280, 300, H4}, {-1470, 600, H3}, {-130, 0, H4}, {1270, 100, H3}, {2900, 600, H3}}}},
    {69, Lagoon, 0, Authored{-3550, 3500, 600, 300, {
        {-3200, 600, H3}, {-2500, 600, H3}, {-1380, 300, H2}, {1380, 100, H3}, {2580, 300, H3}}}},
    {70, Lagoon, 0, Authored{-3250, 3400, 200, 600, {
        {-2130, 300, H4}, {-1210, 0, H3}, {-380, 100, H4}, {1020, 200, H4}, {1940, 400, Box}}}},
    {71, Lagoon, 0, Authored{-3350, 3250, 0, 300, {
        {-1920, 100, H3}, {-1180, 100, H3}, {-480, 400, H4}, {1120, 400, H4}, {2080, 200, H3}}}},
    {72, Lagoon, 0, Authored{-3450, 3250, 600, 300, {
        {-2420, 400, H2}, {-1470, 600, H2}, {-80, 300, H2}, {1480, 200, H2}}}},
    {73, Lagoon, 0, Authored{-3250, 3350, 300, 600, {
        {-2350, 200, H4}, {-1770, 200, H3}, {-1160, 100, H4}, {-620, 100, H3}, {1300, 0, Box}}}},
    {74, Lagoon, 0, Authored{-3200, 3350, 600, 600, {{-1070, 0, H3}, {490, 200, H3}, {1880, 300, H3}}}},
    {75, Lagoon, 0, Authored{-3250, 3500, 400, 600, {
        {-2230, 400, H4}, {-80, 300, H4}, {890, 100, H4}, {1830, 200, H4}}}},
    {76, Lagoon, 0, Authored{-2550, 3000, 0, 600, {
        {-2180, 0, H2}, {-1030, 0, H1}, {280, 100, H1}, {1020, 400, H1}, {1780, 600, H2}, {2580, 600, Box}}}},
    {77, Lagoon, 0, Authored{-2600, 3200, 600, 600, {{-630, 0, H1}, {720, 0, H2}}}},
    {78, Lagoon, 0, Authored{-2600, 3200, 600, 600, {{-1280, 300, H2}, {20, 600, H3}, {1230, 300, H2}}}},
    {79, Lagoon, 0, Authored{-2150, 3400, 200, 600, {
        {-860, 100, H3}, {-60, 100, Box}, {480, 300, H3}, {1070, 200, H3}, {1670, 200, H3}}}},
    {80, Lagoon, 0, Authored{-2750, 3450, 600, 200, {
        {-2200, 600, H3}, {-1340, 400, H2}, {380, 300, H3}, {1570, 100, H2}}}},
    {81, Lagoon, 0, Authored{-3300, 3600, 200, 400, {{-1420, 300, H4}, {-680, 0, H4}, {80, 300, H4}, {870, 300, H4}}}},
    {82, Lagoon, 0, Authored{-2750, 3150, 200, 600, {{-1490, 300, H3}, {-180, 0, H3}, {1140, 0, Box}}}},
    {83, Lagoon, 0, Authored{-2650, 3500, 600, 600, {
        {-2300, 600, H2}, {-1600, 600, H3}, {1380, 200, H3}, {2480, 500, H2}}}},
    {84, Lagoon, 0, Authored{-3800, 3400, 600, 300, {
        {-3180, 600, H4}, {-2090, 0, H4}, {-270, 600, H4}, {620, 600, H3}}}},
    {85, Lagoon, 0, Authored{-3500, 3450, 600, 600, {
        {-2490, 300, Box}, {-1930, 300, H3}, {-230, 100, H4}, {1220, 600, H3}, {2020, 400, H3}}}},
    {86, Lagoon, 0, Authored{-3500, 3300, 400, 600, {
        {-1980, 300, H2}, {-1480, 500, H2}, {-430, 300, H3}, {330, 100, H2}}}},
    {87, Lagoon, 0, Authored{-3400, 3400, 200, 100, {
        {-3030, 200, H2}, {-2230, 0, H1}, {-1330, 100, H2}, {230, 0, H1}, {1580, 200, H1}}}},
    {88, Lagoon, 0, Authored{-3250, 3250, 300, 200, {{-2580, 300, H3}, {-1470, 200, Box}, {-130, 600, H2}}}},
    {89, Lagoon, 0, Authored{-2750, 3600, 600, 600, {{-1620, 400, H2}, {-730, 100, H2}, {620, 300, H2}}}},
    {90, Lagoon, 0, Authored{-3450, 2850, 400, 600, {{-1940, 100, H2}, {280, 300, H2}}}},

    // Snow droid hunts.
    {93, Snow, Deep, Authored{-2600, 2500, 200, 200, {{-1280, 100, H2}, {400, 200, H2}, {1090, 100, H2}}}},
    {94, Snow, Deep, Authored{-2750, 2600, 100, 200, {
        {-2280, 100, H3}, {-1230, 0, H3}, {-530, 100, Box}, {750, 0, H4}}}},
    {95, Snow, Deep, Authored{-2600, 2550, 200, 200, {{-1430, 0, H2}, {280, 100, H3}}}},
    {96, Snow, 0, Authored{-2250, 2650, 0, 0, {{-1130, 0, H3}, {50, 100, H3}, {1380, 100, H2}}}},
    {97, Snow, Deep, Authored{-2750, 2800, 100, 100, {
        {-2380, 100, H3}, {-1250, 0, Box}, {-470, 100, H4}, {430, 100, H3}, {1060, 100, H3}}}},
    {98, Snow, Deep, Authored{-2950, 2400, 100, 100, {{-2470, 100, H4}, {-400, 100, H4}, {1130, 100, H3}}}},
    {99, Snow, Deep, Authored{-2550, 2700, 100, 100, {
        {-2180, 100, H4}, {-1130, 100, H4}, {-480, 200, H3}, {390, 200, H4}, {1120, 200, H3}}}},
    {100, Snow, Deep, Authored{-2250, 2700, 0, 200, {
        {-1800, 0, H3}, {-1180, 0, H4}, {160, 200, H4}, {1560, 100, Box}}}},
    {101, Snow, Deep, Authored{-2800, 2850, 100, 0, {
        {-1740, 0, H3}, {-680, 200, H4}, {470, 100, H4}, {1230, 0, H3}, {1750, 0, H3}}}},
    {102, Snow, Deep, Authored{-2700, 2500, 0, 200, {
        {-2230, 0, H3}, {-1070, 0, H3}, {-300, 100, H4}, {980, 200, H4}, {1640, 200, H3}}}},
    {103, Snow, Deep, Authored{-2950, 2550, 200, 200, {
        {-2530, 200, H3}, {-1350, 0, H3}, {-400, 0, Box}, {880, 0, H2}}}},
    {104, Snow, Deep, Authored{-2900, 2750, 0, 0, {{-2130, 0, H4}, {-170, 0, H4}, {1140, 100, H4}, {1980, 0, H4}}}},
    {105, Snow, Deep, Authored{-2650, 2650, 200, 100, {
        {-2180, 200, H3}, {-1510, 100, H3}, {-200, 0, H4}, {620, 0, H3}, {1460, 100, H3}}}},
    {106, Snow, Deep, Authored{-2650, 2750, 100, 100, {{-1020, 200, H2}, {210, 200, Box}, {1130, 100, H2}}}},
    {107, Snow, Deep, Authored{-2700, 2750, 200, 0, {{-1030, 0, H3}, {1980, 0, H3}}}},
    {108, Snow, Deep, Authored{-2650, 2500, 0, 0, {{-2080, 0, H4}, {-670, 200, H3}, {330, 0, H4}, {1260, 0, H4}}}},
    {109, Snow, Deep, Authored{-2600, 2100, 200, 0, {{-1490, 0, Box}, {-680, 200, H4}, {1210, 0, H4}}}},
    {110, Snow, Deep, Authored{-2700, 2600, 100, 200, {{-1130, 0, H2}, {530, 200, H2}}}},
    {111, Snow, Deep, Authored{-2600, 2700, 200, 200, {
        {-2030, 200, H4}, {-1280, 200, H4}, {320, 0, H3}, {1940, 200, H3}}}},
    {112, Snow, Deep, Authored{-2850, 2850, 200, 100, {
        {-2410, 200, Box}, {-370, 100, H3}, {280, 100, H4}, {2080, 100, H4}}}},
    {113, Snow, Deep, Authored{-2800, 2900, 200, 100, {
        {-2380, 200, H3}, {-1130, 0, H4}, {1240, 0, H4}, {2030, 100, H3}}}},
    {114, Snow, Deep, Authored{-2800, 2650, 100, 100, {{-2230, 100, H3}, {-1470, 200, H3}, {-280, 0, H3}}}},
    {115, Snow, Deep, Authored{-2750, 2850, 0, 200, {{-1910, 0, Box}, {-780, 100, H3}, {420, 0, H2}}}},
    {116, Snow, 0, Authored{-2500, 2850, 100, 100, {{-1340, 0, H3}, {210, 200, H4}, {1300, 0, H3}, {2080, 100, H3}}}},
    {117, Snow, Deep, Authored{-2800, 2800, 0, 100, {
        {-2200, 0, H2}, {-1590, 0, H2}, {-430, 100, H3}, {590, 200, H2}, {1530, 0, H3}}}},

    // City droid hunts: hatches on the roofs (each finds the roof under it), boxes where the range needs them.
    {120, City, 0, Authored{-3320, 3320, 0, 0, {
        {-2730, 0, Hatch}, {-2360, 0, Hatch}, {-960, 320, Hatch}, {-350, 240, Box, 2}, {550, 80, Hatch},
        {1000, 80, Hatch, 2}, {1330, 240, Box, 2}}}},
    {121, City, 0, Authored{-3320, 3240, 0, 0, {
        {-2450, 80, Hatch}, {-2250, 80, Hatch}, {-310, 240, Hatch}, {-80, 240, Box, 2}, {870, 400, Hatch},
        {2390, 0, Hatch}}}},
    {122, City, 0, Authored{-3160, 2520, 0, 0, {
        {-2430, 320, Hatch}, {-1850, 320, Hatch}, {-760, 80, Hatch}, {-480, 80, Box, 2}, {1020, 80, Hatch},
        {1880, 80, Hatch}}}},
    {123, City, 0, Authored{-2840, 3240, 0, 0, {
        {-1960, 80, Hatch, 2}, {-1450, 80, Hatch}, {-560, 160, Hatch}, {200, 240, Box, 2}, {390, 240, Hatch},
        {880, 80, Hatch}}}},
    {124, City, 0, Authored{-2840, 3240, 0, 0, {
        {-2030, 0, Hatch, 2}, {-1300, 0, Hatch}, {-620, 160, Hatch}, {-240, 160, Box, 2}, {1960, 80, Hatch},
        {2560, 80, Hatch}}}},
    {125, City, 0, Authored{-3320, 3000, 0, 0, {
        {-2570, 160, Hatch}, {-190, 160, Hatch}, {1050, 0, Hatch}, {1270, 0, Hatch}, {2200, 320, Hatch}}}},
    {126, City, 0, Authored{-3320, 3400, 0, 0, {
        {-2170, 0, Hatch}, {-250, 160, Hatch}, {820, 160, Hatch, 2}, {1110, 160, Hatch}, {2600, 0, Hatch}}}},
    {127, City, 0, Authored{-3160, 3160, 0, 0, {
        {-1770, 320, Hatch}, {-830, 0, Hatch}, {0, 160, Box, 2}, {1350, 0, Hatch}, {2360, 320, Hatch}}}},
    {128, City, 0, Authored{-3240, 2840, 0, 0, {
        {-1930, 160, Hatch}, {-230, 160, Hatch}, {-50, 160, Hatch, 2}, {90, 160, Hatch}, {230, 160, Hatch, 2}}}},
    {129, City, 0, Authored{-3400, 3240, 0, 0, {
        {-2250, 240, Hatch}, {-110, 80, Hatch}, {1290, 160, Hatch}, {1430, 160, Hatch}}}},
    {130, City, 0, Authored{-2680, 2840, 0, 0, {
        {680, 80, Hatch}, {950, 175, Hatch, 2}, {1110, 335, Hatch}, {1960, 0, Hatch, 2}, {2240, 0, Box, 2}}}},
    {131, City, 0, Authored{-2600, 3400, 0, 0, {
        {-1530, 160, Hatch}, {2230, 227, Hatch, 2}, {2540, 240, Hatch}, {2680, 240, Hatch}}}},
    {132, City, 0, Authored{-3320, 3000, 0, 0, {
        {-2340, 0, Hatch, 2}, {-1430, 160, Hatch}, {390, 160, Hatch}, {1400, 80, Hatch, 2}}}},
    {133, City, 0, Authored{-2680, 3000, 0, 0, {
        {280, 80, Hatch}, {420, 80, Hatch, 2}, {900, 160, Box, 2}, {1880, 0, Hatch}}}},
    {134, City, 0, Authored{-3320, 3240, 0, 0, {{-1660, 160, Hatch}, {-70, 240, Hatch}, {1370, 80, Hatch}}}},
    {135, City, 0, Authored{-3240, 3240, 0, 0, {{-1560, 0, Hatch}, {-490, 160, Hatch}, {2440, 320, Hatch}}}},
    {136, City, 0, Authored{-3400, 3400, 0, 0, {{-1790, 0, Hatch}, {-1370, 0, Hatch}, {1210, 240, Box, 2}}}},
    {137, City, 0, Authored{-3320, 3320, 0, 0, {{-1640, 160, Hatch, 2}, {-10, 0, Hatch}, {1590, 0, Hatch, 2}}}},
    {138, City, 0, Authored{-3320, 3160, 0, 0, {{-1480, 0, Hatch, 2}, {-170, 160, Hatch}, {1430, 160, Hatch, 2}}}},
    {139, City, 0, Authored{-3320, 3320, 0, 0, {{-1080, 240, Hatch, 2}, {0, 400, Box, 2}, {1640, 80, Hatch, 2}}}},
    {140, City, 0, Authored{-3320, 3320, 0, 0, {{-570, 160, Hatch}, {1960, 0, Hatch}}}},
    {141, City, 0, Authored{-3160, 3320, 0, 0, {{120, 400, Hatch}, {2120, 80, Hatch, 2}}}},
    {142, City, 0, Authored{-3320, 3320, 0, 0, {{-1400, 240, Hatch, 2}, {470, 80, Box, 2}, {1270, 80, Hatch, 1}}}},
    {143, City, 0, Authored{-3320, 3320, 0, 0, {{-350, 160, Hatch, 2}, {1720, 0, Hatch, 2}}}},
    {144, City, 0, Authored{-3320, 3320, 0, 0, {{-280, 240, Hatch, 2}, {1430, 240, Hatch, 1}}}},

    // Special levels of the lagoon, the city, the snow and the beach.
    {146, Lagoon, 0, Authored{-1600, 2150, 300, 600, {{1130, 600, H3}, {1560, 600, H2}}}},
    {147, Lagoon, 0, Authored{-2200, 1750, 0, 600, {{-1370, 0, H4}, {-430, 0, H4}}}},
    {148, Lagoon, 0, Authored{-2400, 3150, 400, 200, {{-2030, 400, H2}, {-330, 400, Box}, {2480, 200, H2}}}},
    {149, Lagoon, 0, Authored{-2000, 2000, 0, 0, {{-460, 0, H4}, {670, 0, H3}}}},
    {150, Lagoon, 0, Authored{-2500, 2300, 400, 600, {{-110, 100, H2}, {1280, 600, H2}}}},
    {151, Lagoon, Deep, Authored{-3350, 3750, 600, 600, {{330, 0, H3}, {1910, 300, H3}}}},
    {152, Lagoon, Deep, Authored{-3350, 3750, 600, 600, {{-290, 500, Box}, {1030, 300, H3}, {1940, 400, H3}}}},
    {153, Lagoon, 0, Authored{-3350, 3750, 600, 600, {{-480, 200, H3}, {820, 600, H2}, {2030, 400, H3}}}},
    {154, Lagoon, 0, Authored{-3350, 3850, 600, 600, {{-1890, 200, H1}, {-530, 600, H2}}}},
    {155, Lagoon, Deep, Authored{-3350, 3750, 600, 600, {{-1130, 100, H3}, {2880, 600, H4}}}},
    {156, Lagoon, Deep, Authored{-3350, 3750, 600, 600, {{-1430, 100, H2}, {320, 100, H3}, {1820, 200, Box}}}},
    {157, Lagoon, 0, Authored{-2200, 2750, 300, 500, {{-970, 100, H3}, {-30, 0, H3}}}},
    {158, Lagoon, 0, Authored{-3400, 3450, 400, 600, {{-1790, 0, H1}, {-650, 600, H2}, {720, 100, H2}}}},
    {159, City, 0, Authored{-2840, 2360, 0, 0, {{-1920, 160, Hatch, 2}, {-270, 160, Hatch}, {1320, 240, Hatch}}}},
    {160, City, 0, Authored{-3320, 2680, 0, 0, {{-1800, 80, Hatch, 2}, {80, 240, Box, 2}, {710, 240, Hatch, 1}}}},
    {161, City, 0, Authored{-3320, 3160, 0, 0, {{-1680, 240, Hatch, 2}, {-330, 160, Hatch}, {1880, 160, Hatch, 2}}}},
    {162, City, 0, Authored{-2440, 2360, 0, 0, {{-70, 0, Hatch, 2}, {1160, 80, Hatch, 2}}}},
    {163, City, 0, Authored{-2760, 2680, 0, 0, {{40, 240, Hatch}, {550, 240, Hatch}}}},
    {164, City, 0, Authored{-2680, 3240, 0, 0, {{-1180, 80, Hatch, 2}, {280, 160, Box, 2}, {1670, 160, Hatch, 1}}}},
    {165, City, 0, Authored{-2680, 3320, 0, 0, {{-920, 80, Hatch, 2}, {-170, 160, Hatch}, {1670, 320, Hatch}}}},
    {166, City, 0, Authored{-1120, 2200, 0, 0, {{520, 240, Hatch, 2}, {1320, 80, Hatch, 1}}}},
    {167, City, 0, Authored{-900, 1450, 0, 0, {{-290, 200, Hatch, 2}, {10, 200, Hatch}, {790, 200, Hatch, 2}}}},
    {168, City, 0, Authored{-1100, 1350, 0, 0, {{-470, 200, Hatch, 1}, {-80, 200, Box, 2}, {660, 200, Hatch, 2}}}},
    {169, City, 0, Authored{-1080, 2200, 0, 0, {{530, 160, Hatch}, {1320, 80, Hatch}}}},
    {170, City, 0, Authored{-1960, 2520, 0, 0, {{1880, 0, Hatch}, {2020, 0, Hatch, 2}}}},
    {171, City, 0, Authored{-2280, -200, 0, 0, {{-1740, 0, Hatch, 2}, {-1270, 0, Hatch}, {-800, 0, Hatch}}}},
    {172, City, 0, Authored{-2200, 2200, 0, 0, {{-1080, 0, Hatch, 2}, {0, 0, Box, 2}, {1020, 0, Hatch, 1}}}},
    {173, Snow, 0, Authored{-2800, 2800, 0, 0, {{-460, 0, H4}, {1070, 0, H3}}}},
    {174, Snow, 0, Authored{-2800, 2800, 0, 0, {{-100, 0, H2}, {1250, 0, H2}}}},
    {175, Snow, 0, Authored{-2800, 2800, 0, 0, {{-1500, 0, H3}, {-150, 0, H3}}}},
    {176, Snow, Deep, Authored{-2300, 2250, 0, 0, {{-1540, 0, Box}, {-180, 0, H3}, {910, 0, H3}}}},
    {178, Snow, 0, Authored{-2800, 2800, 0, 0, {{-230, 0, H2}, {1230, 0, H1}}}},
    {179, Snow, Deep, Authored{-2050, 2050, 0, 100, {{-1580, 0, H3}, {-200, 0, H4}}}},
    {180, Snow, Deep, Authored{-2500, 2350, 100, 100, {{-1610, 100, Box}, {80, 0, H2}, {1280, 100, H3}}}},
    {181, Snow, Deep, Authored{-2650, 2750, 100, 100, {
        {-2230, 100, H1}, {-1080, 200, H2}, {130, 200, H1}, {1130, 100, H1}, {2280, 100, H1}}}},
    {182, Snow, Deep, Authored{-1400, 2150, 100, 100, {{-730, 100, H3}, {1330, 100, H2}}}},
    {183, Snow, Deep, Authored{-1050, 2250, 0, 0, {{370, 200, H4}, {1160, 0, H4}}}},
    {184, Snow, 0, Authored{-800, 2350, 100, 0, {{-30, 100, H2}, {870, 0, Box}, {1530, 0, H2}}}},
    {185, Snow, 0, Authored{-2650, 1850, 100, 100, {{-1080, 100, H4}, {880, 100, H3}}}},
    // The second tutorial: one zombie waits between the first two goal areas, the other beyond the second arrow.
    {187, Swamp, 0, Authored{-1400, 2300, 0, 0, {{50, 0, H1, -1, 0}, {1250, 0, H1, -1, 1}}}, &kSecondTutorial},
    {188, Beach, 0, Authored{-1800, 1800, 0, 0, {{-1460, 0, H3}, {-780, 0, H3}, {700, 0, Box}}}},
    {189, Beach, Deep, Authored{-1800, 2250, 0, 0, {{20, 0, H4}, {980, 0, H4}}}},
    {190, Beach, 0, Authored{-2800, 2800, 0, 0, {{-260, 0, H2}, {1220, 0, H1}}}},

    // Test levels of the swamp and special levels of the beach.
    {191, Swamp, 0, Authored{-2000, 2000, 0, 0, {{-1100, 0, H3}, {-200, 0, H4}}}},
    {192, Swamp, 0, Authored{-2000, 2000, 0, 0, {{-1050, 0, H2}, {-100, 0, H2}}}},
    {193, Swamp, 0, Authored{-2000, 2000, 0, 0, {{-1080, 0, H3}, {-110, 0, H3}}}},
    {194, Swamp, 0, Authored{-2000, 2000, 0, 0, {{-320, 0, H3}, {760, 0, H2}}}},
    {195, Swamp, 0, Authored{-2000, 2000, 0, 0, {{-1030, 0, H4}, {40, 0, H4}}}},
    {196, Swamp, 0, Authored{-2000, 2000, 0, 0, {{-880, 0, H1}, {150, 0, H2}}}},
    {197, Swamp, 0, Authored{-2000, 2000, 0, 0, {{-930, 0, H3}, {150, 0, H4}}}},
    {198, Swamp, 0, Authored{-2000, 2000, 0, 0, {{-1050, 0, H2}, {-100, 0, H2}}}},
    {199, Swamp, 0, Authored{-2000, 2000, 0, 0, {{-360, 0, H3}, {690, 0, H3}}}},
    {200, Swamp, 0, Authored{-2000, 2000, 0, 0, {{-1050, 0, H2}, {-150, 0, H3}}}},
    {201, Swamp, 0, Authored{-2000, 2000, 0, 0, {{-1110, 0, H4}, {-110, 0, H4}}}},
    {202, Beach, 0, Authored{-2800, 2800, 0, 0, {{-1330, 0, H1}, {50, 0, H2}}}},
    {203, Beach, 0, Authored{-2800, 2800, 0, 0, {{-1380, 0, H3}, {40, 0, H4}}}},
    {204, Swamp, 0, Authored{-2000, 2000, 0, 0, {{-230, 125, H2}, {780, 0, H2}}}},
    {205, Beach, 0, Authored{-1650, 1850, 0, 0, {{-980, 0, H2}, {-240, 200, H2}, {700, 100, H2}}}},
    {206, Swamp, 0, Authored{-2000, 2000, 0, 0, {{-1050, 0, H2}, {-150, 0, H3}}}},
    {207, Beach, Deep, Authored{-2300, 2250, 0, 0, {{-230, 0, H4}, {860, 0, H4}}}},
    {208, Swamp, 0, Authored{-2000, 2000, 0, 0, {{-1000, 0, H1}, {-100, 0, H2}}}},

    // The bosses, on their random segments.
    {209, Swamp, 0, Authored{-7000, 10000, 0, 0, {}}, &kSwampBoss},
    {210, Beach, Deep, Authored{-7000, 11800, 0, 0, {}}, &kBeachBoss},
    {211, Snow, Deep, Authored{-7000, 11800, 0, 0, {}}, &kSnowBoss},
    {212, City, 0, Authored{-9000, 9400, 0, 0, {}}, &kCityBoss},
    {213, Lagoon, Deep, Authored{-7000, 11800, 100, 100, {}}, &kLagoonBoss},
};
// clang-format on

constexpr bool isSortedByNumber() {
    for (size_t i = 1; i < std::size(kRows); ++i)
        if (kRows[i - 1].number >= kRows[i].number) return false;
    return true;
}
static_assert(isSortedByNumber(), "the lookup searches the rows by number");

const Row& rowForNumber(int number) {
    const Row* end = std::end(kRows);
    const Row* row = std::lower_bound(std::begin(kRows), end, number, [](const Row& r, int n) { return r.number < n; });
    return row != end && row->number == number ? *row : kDefaultRow;
}

void applyExtras(LevelInfo& info, const Extras& extras) {
    info.tutorialId = extras.tutorialId;
    if (!info.tutorialId.empty()) {
        info.tutorialConversationId = extras.conversation;
        info.tutorialEndConversationId = extras.endConversation;
        info.tutorialTaskList = extras.taskList;
        // The tutorials open with the ship flying in, the controls hidden behind the black bars.
        info.tutorialStart = true;
    }
    info.showsAllControls = extras.topBar;
    for (const AuthoredZombie& zombie : extras.fixedZombies) {
        if (zombie.zombieTemplate == ActorTemplateNone) break;
        info.fixedZombies.push_back(ZombieInfoForGameplay::createWithZombieTemplate(zombie.zombieTemplate));
    }
    if (extras.boss.zombieTemplate != ActorTemplateNone) {
        // The player stays in the ship: a boss in a hole would wait for bait.
        info.levelKind = LevelKindGivenZombies;
        info.bossLevel = 1;
        info.bossHealthCarryOver = true;
        auto boss = ZombieInfoForGameplay::createWithZombieTemplate(extras.boss.zombieTemplate);
        info.initialZombies.push_back(
            InitialZombieInfo::createWithZombieInfo(boss, engine::Vec2(extras.boss.x, extras.boss.y)));
    }
}

} // namespace

void LevelInfo::_applyRow(LevelNumbers level, int platformType) {
    const Row& row = rowForNumber(level);
    _applyDefaultBorders(platformType);
    const Authored& authored = row.authored;
    leftBorder = authored.left;
    rightBorder = authored.right;
    leftWallHeight = authored.leftEnd;
    rightWallHeight = authored.rightEnd;
    // The start lies on the ground at the left border. Where that ground, or a random prop the layout may set on it,
    // reaches the player's start height (the lagoon's raised seabed and sand, a beach rock) the ship starts as high
    // above it as above level ground, so that he does not begin inside the ground or walled in, and still drops
    // through the start area under the ship.
    if (leftWallHeight + kTallestStartProp >= shipBaseHeight - kPlayerStartBelowShip) shipBaseHeight += leftWallHeight;
    theme = row.theme;
    deepFloor = (row.flags & Deep) != 0;
    for (const Place& place : authored.places) {
        if (place.type == 0) break;
        auto position =
            SpawnPositionInfo::createWithPosition(engine::Vec2(place.x, place.y), place.type, 0, place.capacity);
        if (place.pinnedZombie >= 0) position->_fixedZombieIndices.push_back(place.pinnedZombie);
        spawnPositions.push_back(position);
    }
    if (row.extras) applyExtras(*this, *row.extras);
}
