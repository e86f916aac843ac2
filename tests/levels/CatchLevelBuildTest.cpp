// The build of a catching level: its ground, ends, start areas, ship, holes and breakable objects, and the
// placing of its zombies.

#include "CatchLevelFixture.h"
#include "WorldTestHelpers.h"

#include "actors/CageShip.h"
#include "app/DataNode.h"
#include "levels/BreakableSpawnObject.h"
#include "levels/LevelActionArea.h"
#include "levels/ZombieEscapePlaceInfo.h"

#include <cmath>

namespace {

// Keeps the order of the level's own list, which the start area test relies on when it compares
// rectangles by index.
std::vector<std::shared_ptr<LevelActionArea>> areasWithId(const Level& level, int id) {
    std::vector<std::shared_ptr<LevelActionArea>> found;
    for (const auto& area : level._actionAreas)
        if (area->_areaId == id) found.push_back(area);
    return found;
}

// Zombies waiting inside breakable objects have no armed spawn point, so the row test adds this
// sum to the armed points to reach the level's total.
int zombiesInBreakables(const Level& level) {
    int n = 0;
    for (const auto& object : level._breakableSpawnObjects) n += static_cast<int>(object->_zombiesInside.size());
    return n;
}

} // namespace

using CatchLevelBuild = ShapedCatchLevelTest;

// Rows in blocks, so the sanitizer run spreads them over ctest's jobs.
class CatchLevelRows : public ShapedCatchLevelTest, public ::testing::WithParamInterface<int> {};
// Block n covers rows 24n to 24n + 23. The last row is 215, so nine blocks (0 to 8) cover 216 rows
// exactly; the loop's second condition caps the last block if the row count stops being a multiple
// of 24.
constexpr int kRowsPerBlock = 24, kLastRow = 215;

// Builds each row in a world of its own and checks what must hold whatever the row contains. The
// ASSERT lines leave the whole block at the first failure, so later rows of that block go
// unchecked until it is mended.
TEST_P(CatchLevelRows, EveryRowBuildsItsLevelWithGroundUnderTheShipAndEveryZombiePlaced) {
    const int first = GetParam() * kRowsPerBlock;
    for (int number = first; number < first + kRowsPerBlock && number <= kLastRow; ++number) {
        // The zombies the map chose for a hunt of an ordinary level.
        GameState::sharedState()->huntZombies = {zombie(), zombie(), zombie()};
        GameState::sharedState()->levelZombieCount = 3;
        // World and body table are declared before the level, so at the end of each pass the level
        // is destroyed first, while the two things it was given pointers to still exist.
        b2World rowWorld(b2Vec2(0, -25));
        BodyTable rowBodies;
        GameState::sharedState()->currentLevelNumber = number;
        auto level = CatchLevel::createWithWorld(&rowWorld, middle, &rowBodies);
        ASSERT_TRUE(level) << number;
        const auto& info = *level->_levelInfo;
        ASSERT_TRUE(level->_ship) << number;
        // A NaN height means that no ground was found at the ship's x.
        EXPECT_FALSE(std::isnan(groundTop(rowWorld, level->_groundBody, level->_ship->position().x))) << number;
        ASSERT_EQ(level->_zombieEscapePlaces.size(), 2u) << number;
        // Zombies escape 150 px outside the borders, at the height of the wall on that side, so a
        // wrong wall height would show up here too.
        EXPECT_EQ(level->_zombieEscapePlaces[0]->_position,
                  engine::Vec2(level->leftBottomBorder().x - 150, info.leftWallHeight))
            << number;
        EXPECT_EQ(level->_zombieEscapePlaces[1]->_position,
                  engine::Vec2(level->rightTopBorder().x + 150, info.rightWallHeight))
            << number;
        int armed = 0;
        for (const auto& point : level->_spawnPoints) armed += point->_isEnabled ? 1 : 0;
        // A zombie waiting to appear is either behind an enabled spawn point or inside a breakable
        // object. Those standing in the level from the start are left out here and added in the
        // next check.
        EXPECT_EQ(level->_totalZombieCount, armed + zombiesInBreakables(*level)) << number;
        EXPECT_EQ(level->_zombiesInLevelCount,
                  level->_totalZombieCount + static_cast<int>(info.initialZombies.size()))
            << number;
        EXPECT_GE(level->_zombiesInLevelCount, 1) << number;
        // After a full build the row's spawn positions no longer refer to the points and objects
        // made from them. A direct call of addSwampWithInfo or addBreakableSpawnObjectWithInfo, as
        // in later tests, does leave these links filled.
        for (const auto& place : info.spawnPositions) {
            EXPECT_TRUE(place->_spawnPoints.empty()) << number;
            EXPECT_FALSE(place->_breakableObject) << number;
        }
        rowBodies.clear();
    }
}

// Range excludes its end: 215 / 24 + 1 is 9, which gives the parameters 0 to 8. Without the + 1
// rows 192 to 215 would not run.
INSTANTIATE_TEST_SUITE_P(Blocks, CatchLevelRows, ::testing::Range(0, kLastRow / kRowsPerBlock + 1));

// The borders are at x -2000 and 2000, so the probes at -2100 and 2100 hit the blocks beyond the
// ends. A wall height raises the block on its own side and leaves the middle at 0. With a deep
// floor all three probes find -450, even though wall heights of 120 and 80 are set.
TEST_F(CatchLevelBuild, GroundBoxEndBlocksAndTheDeepFloorsCliffBottom) {
    struct Case {
        bool deepFloor;
        float leftHeight, rightHeight;
        float top, leftEnd, rightEnd; // ground tops at x 0, left - 100 and right + 100
    };
    const Case cases[] = {
        {false, 0, 0, 0, 0, 0},
        {false, 120, 0, 0, 120, 0},
        {false, 0, 80, 0, 0, 80},
        {true, 120, 80, -450, -450, -450},
    };
    for (const auto& c : cases) {
        // The callback changes the level info before the level is built from it; changing the same
        // fields afterwards would not move ground that already exists.
        buildShaped(WorldThemeSwamp, [&](LevelInfo& info) {
            info.deepFloor = c.deepFloor;
            info.leftWallHeight = c.leftHeight;
            info.rightWallHeight = c.rightHeight;
        });
        EXPECT_NEAR(groundTop(world, hunt->_groundBody, 0), c.top, 0.01f);
        EXPECT_NEAR(groundTop(world, hunt->_groundBody, -2100), c.leftEnd, 0.01f) << c.leftHeight;
        EXPECT_NEAR(groundTop(world, hunt->_groundBody, 2100), c.rightEnd, 0.01f) << c.rightHeight;
        const auto cliffBottom = areasWithId(*hunt, 1501);
        // Must stop the test on a mismatch, because the next check reads element 0.
        ASSERT_EQ(cliffBottom.size(), c.deepFloor ? 1u : 0u);
        if (c.deepFloor) {
            EXPECT_EQ(cliffBottom[0]->_actionRectangle, engine::Rect(-10000, -450, 20000, 50));
        }
        nextCase();
    }
}

// An ordinary start gets two areas: a flat strip from y -50 to 50 and a tall one whose left edge,
// -1400, lies 200 px right of the ship's start at -1600. A fly-in keeps just the strip, and a boss
// level has just a tall area, starting at -300.
TEST_F(CatchLevelBuild, StartAreasAndTheShipFollowTheKindOfStart) {
    struct Case {
        bool boss, flyIn;
        std::vector<engine::Rect> areas;
        int shipZ;
    };
    // Ship start x: left + 400 = -1600, or left - 400 with a fly-in; start height 300.
    const Case cases[] = {
        {false, false, {engine::Rect(-10000, -50, 20000, 100), engine::Rect(-1400, -1000, 20000, 10000)}, 9},
        {false, true, {engine::Rect(-10000, -50, 20000, 100)}, 9},
        {true, false, {engine::Rect(-300, -1000, 20000, 10000)}, 9},
    };
    for (const auto& c : cases) {
        buildShaped(WorldThemeBeach, [&](LevelInfo& info) {
            info.bossLevel = c.boss ? 1 : 0;
            info.tutorialStart = c.flyIn;
            info.shipBaseHeight = 300;
            info.playerStartX = 0;
        });
        const auto areas = areasWithId(*hunt, 1500);
        ASSERT_EQ(areas.size(), c.areas.size()) << c.boss << c.flyIn;
        // Rectangles are compared by index, so the order in which the level adds its areas matters
        // as well as their sizes. Each one is also marked to go once it is hit.
        for (size_t i = 0; i < areas.size(); ++i) {
            EXPECT_EQ(areas[i]->_actionRectangle, c.areas[i]);
            EXPECT_TRUE(areas[i]->_removeOnHit);
        }
        EXPECT_EQ(hunt->_ship->_isBossShip, c.boss);
        EXPECT_EQ(hunt->_ship->_isFlyingScripted, c.flyIn);
        EXPECT_EQ(hunt->_cameraFollowsMainCharacter, !c.flyIn);
        nextCase();
    }
}

// The two holes offer 2 + 1 = 3 points for three zombies, so all points end up enabled. The pinned
// hole is listed second and its zombie is third in the list, so filling the holes simply in order
// would give it the right zombie by chance; the valid index 2 is what the rule rests on.
TEST_F(CatchLevelBuild, PinnedZombiesTakeTheirHoleAndTheRestFillFreePoints) {
    std::vector<std::shared_ptr<ZombieInfoForGameplay>> fixed = {zombie(), zombie(), zombie()};
    std::shared_ptr<SpawnPositionInfo> pinnedHole;
    buildShaped(WorldThemeSwamp, [&](LevelInfo& info) {
        info.fixedZombies = fixed;
        pinnedHole = place(-500, SpawnPositionHoleOne);
        // Index 7 lies beyond the fixed zombies and is skipped; 2 pins the third.
        pinnedHole->_fixedZombieIndices = {7, 2};
        info.spawnPositions = {place(-1200, SpawnPositionHoleTwo), pinnedHole};
    });
    EXPECT_EQ(hunt->_totalZombieCount, 3);
    EXPECT_EQ(enabledPoints(), 3);
    std::shared_ptr<SpawnPoint> pinnedPoint;
    // The holes are at -1200 and -500, so the limit of -600 picks out the pinned hole's single
    // point.
    for (const auto& point : hunt->_spawnPoints)
        if (point->position().x > -600) pinnedPoint = point;
    ASSERT_TRUE(pinnedPoint);
    EXPECT_EQ(pinnedPoint->_zombieInfo, fixed[2]);
    EXPECT_EQ(GameState::sharedState()->spawnedZombies.size(), 3u);
}

TEST_F(CatchLevelBuild, InitialZombiesStandInAnyAreaButTheLastOfSeveral) {
    // A fixed seed makes the random choices of the build repeat from run to run.
    std::srand(3);
    std::vector<std::shared_ptr<ZombieInfoForGameplay>> fixed;
    for (int i = 0; i < 12; ++i) fixed.push_back(zombie());
    buildShaped(WorldThemeSwamp, [&](LevelInfo& info) {
        info.fixedZombies = fixed;
        info.extraMaxZombies = 0;
        // One free hole point for twelve zombies: eleven must stand in the areas.
        info.spawnPositions = {place(-1200, SpawnPositionHoleOne)};
        // The last argument is the width: this area spans -800 to -700 and the other starts at
        // 600. With the last area left out, just the first can receive zombies, which is why all
        // eleven must pass the range check.
        info.initialZombieAreas = {SpawnPositionInfo::createWithPosition(engine::Vec2(-800, 0), SpawnPositionTypes(0),
                                                                         0, 0, 100),
                                   SpawnPositionInfo::createWithPosition(engine::Vec2(600, 0), SpawnPositionTypes(0),
                                                                         0, 0, 100)};
    });
    const auto& initial = hunt->_levelInfo->initialZombies;
    ASSERT_EQ(initial.size(), 11u);
    for (const auto& standing : initial) {
        EXPECT_GE(standing->position.x, -800);
        EXPECT_LT(standing->position.x, -700) << "the last area never gets one";
    }
    EXPECT_EQ(hunt->_totalZombieCount, 1) << "initial zombies are counted when they are announced";
    // One zombie at the hole plus eleven standing ones gives 12, while the total above leaves the
    // standing ones out.
    EXPECT_EQ(hunt->_zombiesInLevelCount, 12);
}

TEST_F(CatchLevelBuild, ANormalLevelOverItsCountKeepsEveryPlacedZombie) {
    // Three pinned zombies on a level whose play counts one: the room is negative and nothing is dropped.
    GameState::sharedState()->levelZombieCount = 1;
    // The same four zombies serve as the hunt's choice and as the level's fixed list, so the pins
    // 0, 1 and 2 refer to the first three of them.
    std::vector<std::shared_ptr<ZombieInfoForGameplay>> chosen = {zombie(), zombie(), zombie(), zombie()};
    GameState::sharedState()->huntZombies = chosen;
    buildShaped(WorldThemeSwamp, [&](LevelInfo& info) {
        info.levelKind = LevelKindNormal;
        info.fixedZombies = chosen;
        auto hole = place(-1200, SpawnPositionHoleFour);
        hole->_fixedZombieIndices = {0, 1, 2};
        info.spawnPositions = {hole};
    });
    // The room left is 1 - 3 = -2. Treating that as a number of zombies to remove would lose
    // placed ones; instead the four-point hole ends up full.
    EXPECT_EQ(hunt->_totalZombieCount, 4) << "the fourth still takes the hole's last point";
}

// The build replaces the general type with a concrete one in the spawn position itself. With water
// at 0, y -51 gives 5712, while -50 still gives 5711, so the other kind starts more than 50 px
// below the line.
TEST_F(CatchLevelBuild, LagoonBreakablesTakeTheirKindByTheWaterLine) {
    DebugVariables::sharedVariables()->forceLevelObjects = true;
    struct Case {
        float y;
        int kind;
        bool tinted;
    };
    const Case cases[] = {{-51, 5712, true}, {-50, 5711, true}, {-1, 5711, true}, {0, 5711, false}};
    for (const auto& c : cases) {
        std::shared_ptr<SpawnPositionInfo> spot;
        buildShaped(WorldThemeLagoon, [&](LevelInfo& info) {
            info.fixedZombies = {zombie()};
            info.waterLevel = 0;
            spot = SpawnPositionInfo::createWithPosition(engine::Vec2(300, c.y), SpawnPositionBreakableByWorld, 0, -1);
            info.spawnPositions = {spot};
        });
        ASSERT_EQ(hunt->_breakableSpawnObjects.size(), 1u) << c.y;
        EXPECT_EQ(spot->_spawnPositionType, c.kind) << c.y;
        // The position was made with capacity -1, which leaves the number to the object: it
        // becomes 2, although a single zombie is there to go in.
        EXPECT_EQ(spot->_capacity, 2);
        EXPECT_EQ(hunt->_breakableSpawnObjects[0]->_zombiesInside.size(), 1u);
        EXPECT_EQ(hunt->_totalZombieCount, 1);
        nextCase();
    }
}

TEST_F(CatchLevelBuild, ABreakableObjectHoldsTwoAndIsTintedOnlyBelowTheWaterLine) {
    struct Case {
        bool water;
        float y;
        bool tinted;
    };
    const Case cases[] = {{true, -1, true}, {true, 0, false}, {false, -1, false}};
    const engine::Color3B underwater(205, 220, 255);
    for (const auto& c : cases) {
        buildShaped(WorldThemeSwamp, nullptr);
        // Water is set on the finished level, so it affects the object added by hand below and
        // nothing that was built before.
        hunt->_hasWater = c.water;
        hunt->_waterLevelY = 0;
        auto spot = SpawnPositionInfo::createWithPosition(engine::Vec2(300, c.y), SpawnPositionTypes(5707), 0, -1);
        hunt->addBreakableSpawnObjectWithInfo(spot);
        ASSERT_TRUE(spot->_breakableObject) << c.y;
        EXPECT_EQ(spot->_capacity, 2);
        EXPECT_EQ(spot->_breakableObject->position().y, c.y) << "flat ground keeps the height";
        // The tint needs both conditions: y -1 is tinted with water at 0, y 0 on the line is not,
        // and y -1 without water is not.
        EXPECT_EQ(spot->_breakableObject->colour() == underwater, c.tinted) << c.water << " " << c.y;
        nextCase();
    }
}

TEST_F(CatchLevelBuild, SnowAndCityLevelsKeepOneSpareHole) {
    struct Case {
        WorldThemes theme;
        size_t built;
    };
    // Two zombies, four two-point holes: one holds them, three are spare and all but one of those go.
    const Case cases[] = {{WorldThemeSnow, 2}, {WorldThemeCity, 2}, {WorldThemeSwamp, 4}};
    for (const auto& c : cases) {
        // The test keeps its own pointers to the holes, so it can read after the build which of
        // them were disabled.
        std::vector<std::shared_ptr<SpawnPositionInfo>> holes;
        buildShaped(c.theme, [&](LevelInfo& info) {
            info.levelKind = LevelKindNormal;
            info.fixedZombies = {zombie(), zombie()};
            for (float x : {-1500.0f, -700.0f, 100.0f, 900.0f}) holes.push_back(place(x, SpawnPositionHoleTwo));
            info.spawnPositions = holes;
        });
        size_t built = 0;
        for (const auto& hole : holes) built += hole->_isDisabled ? 0 : 1;
        EXPECT_EQ(built, c.built) << c.theme;
        // Disabled holes must not leave points behind: two holes kept give 4 points, four give 8.
        EXPECT_EQ(hunt->_spawnPoints.size(), 2 * c.built) << c.theme;
        nextCase();
    }
}

// A capacity of -1 takes the number of points from the type, while 2 cuts a three-point hole to
// two points without narrowing its area of 250 px. The hatch has no points and an empty rectangle
// but is still recorded. Variant 1 shows a narrower area whose zombies cannot jump out.
TEST_F(CatchLevelBuild, HolesBuildTheirPointsAndSwampAreaByTypeAndWorld) {
    struct Case {
        WorldThemes theme;
        int type, variant, capacity;
        size_t points;
        engine::Rect area;
        bool canJump;
    };
    const Case cases[] = {
        {WorldThemeSwamp, SpawnPositionHoleThree, 0, 2, 2, engine::Rect(25, 0, 250, 10), true},
        {WorldThemeSwamp, SpawnPositionHoleOne, 1, -1, 1, engine::Rect(15, 0, 70, 10), false},
        {WorldThemeSwamp, SpawnPositionHoleHatch, 0, -1, 0, engine::Rect(), true},
        {WorldThemeCity, SpawnPositionHoleOne, 0, -1, 1, engine::Rect(25, 0, 50, 10), true},
        {WorldThemeCity, SpawnPositionHoleFour, 0, -1, 4, engine::Rect(25, 0, 200, 10), true},
    };
    for (const auto& c : cases) {
        buildShaped(c.theme, nullptr);
        auto info = SpawnPositionInfo::createWithPosition(engine::Vec2(0, 0), SpawnPositionTypes(c.type), c.variant,
                                                          c.capacity);
        // Counted before the call, so that the check measures this one hole and not whatever the
        // build has already recorded.
        const size_t recordsBefore = hunt->_swampRecords.size();
        hunt->addSwampWithInfo(info);
        EXPECT_EQ(info->_spawnPoints.size(), c.points) << c.type;
        // The capacity is written back as the number of points made, so -1 does not survive the
        // call.
        EXPECT_EQ(info->_capacity, static_cast<int>(c.points)) << c.type;
        ASSERT_EQ(hunt->_swampRecords.size(), recordsBefore + 1) << "every hole records its area";
        EXPECT_EQ(hunt->_swampRecords.back()->rect, c.area) << c.type;
        for (const auto& point : info->_spawnPoints) {
            EXPECT_EQ(point->_canJump, c.canJump);
            EXPECT_FALSE(point->_isEnabled) << "armed only when a zombie goes in";
        }
        nextCase();
    }
}
