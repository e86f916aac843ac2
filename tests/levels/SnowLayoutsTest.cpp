// The snow's layout scripts against a recorder: each listing as written, its counts against the level table, its
// ground's continuity, the test exits, the default layout and the shuffled boss level; every snow record's borders
// and places on the ground its layout lays; and the real world built from a few of them, with pictures.
#include "LayoutChecks.h"
#include "LayoutRecorder.h"
#include "LayoutWorldFixture.h"

#include "app/DebugVariables.h"
#include "app/RandomShuffle.h"
#include "engine/testkit/Harness.h"
#include "levels/BreakableSpawnObject.h"
#include "levels/Catch_snow.h"
#include "levels/LevelActionArea.h"
#include "levels/LevelHazard.h"
#include "levels/LevelInfo.h"
#include "levels/SnowLayouts.h"
#include "levels/SpawnPositionInfo.h"
#include "tests/support/FreshTest.h"

#include <cmath>
#include <set>

namespace {

// Runs the snow layout scripts twice over: against a recorder that keeps each call as data, and
// through the real level builder into a physics world. The recorded calls are compared as text or
// counted against the table below, while the built worlds are probed for ground height, hazards
// and spawn objects. Debug switches and the shuffle are shared state outside the fixtures, so
// tests that set a switch put it back and tests that depend on the order of segments reset the
// shuffle first.
constexpr float kLeft = -2800, kRight = 2800; // borders for the recorder

// Returns the recorder with its calls in the order the script made them. The borders matter to the
// test exits, which lay their ground between them; the default layout keeps its own width whatever
// is passed.
LayoutRecorder record(int level, float left = kLeft, float right = kRight) {
    LayoutRecorder recorder;
    SnowLayouts::build(level, recorder, left, right);
    return recorder;
}

// clang-format off
const LayoutTableRow kTable[] = {
        {93, -2800, 2700, 6, 5, 1, "", {2, 1, 0, 0, 0}, 1, 0},
        {94, -2950, 2800, 6, 5, 1, "", {1, 1, 0, 0, 1}, 1, 2},
        {95, -2800, 2750, 6, 5, 2, "", {1, 0, 1, 0, 0}, 1, 0},
        {96, -2450, 2850, 5, 6, 0, "", {0, 1, 0, 0, 2}, 0, 2},
        {97, -2950, 3000, 5, 4, 1, "", {2, 1, 1, 0, 0}, 1, 0},
        {98, -3150, 2600, 5, 4, 1, "", {0, 1, 1, 0, 1}, 1, 2},
        {99, -2750, 2900, 5, 2, 3, "", {0, 1, 1, 0, 0}, 1, 0},
        {100, -2450, 2900, 5, 3, 1, "", {1, 2, 0, 0, 0}, 1, 0},
        {101, -3000, 3050, 5, 4, 1, "", {1, 1, 1, 0, 0}, 1, 0},
        {102, -2900, 2700, 5, 5, 1, "", {0, 1, 0, 0, 1}, 1, 0},
        {103, -3150, 2750, 5, 5, 1, "", {0, 1, 1, 1, 0}, 1, 0},
        {104, -3100, 2950, 5, 4, 2, "", {0, 0, 0, 0, 3}, 1, 3},
        {105, -2850, 2850, 4, 3, 1, "", {2, 1, 1, 0, 0}, 1, 0},
        {106, -2850, 2950, 9, 7, 3, "", {0, 0, 0, 0, 2}, 1, 3},
        {107, -2900, 2950, 6, 6, 1, "", {0, 1, 1, 0, 0}, 1, 0},
        {108, -2850, 2700, 4, 3, 1, "", {0, 0, 1, 0, 0}, 1, 0},
        {109, -2800, 2300, 6, 4, 1, "", {1, 1, 0, 0, 1}, 1, 2},
        {110, -2900, 2800, 6, 5, 2, "", {1, 0, 0, 0, 1}, 1, 1},
        {111, -2800, 2900, 5, 3, 1, "", {0, 1, 0, 0, 1}, 1, 0},
        {112, -3050, 3050, 7, 5, 2, "", {2, 2, 1, 0, 0}, 0, 0},
        {113, -3000, 3100, 5, 4, 1, "", {0, 1, 1, 0, 1}, 1, 0},
        {114, -3000, 2850, 6, 4, 1, "", {1, 0, 1, 0, 0}, 1, 0},
        {115, -2950, 3050, 8, 6, 1, "", {1, 0, 0, 0, 1}, 0, 0},
        {116, -2700, 3050, 5, 4, 0, "", {0, 2, 0, 0, 1}, 1, 2},
        {117, -3000, 3000, 6, 4, 2, "", {1, 1, 0, 0, 1}, 1, 0},
        {174, -3000, 3000, 1, 0, 0, "3", {0, 0, 0, 0, 0}, 0, 0},
        {175, -3000, 3000, 1, 0, 0, "", {0, 0, 0, 0, 0}, 0, 0},
        {176, -2500, 2450, 2, 0, 1, "3 25", {0, 0, 0, 0, 0}, 0, 0},
        {177, -2000, 2450, 2, 0, 1, "3", {0, 0, 0, 0, 0}, 0, 0},
        {178, -3000, 3000, 2, 0, 0, "", {0, 0, 0, 0, 0}, 0, 0},
        {179, -2250, 2250, 3, 3, 1, "", {1, 1, 0, 0, 0}, 0, 0},
        {180, -2700, 2550, 4, 4, 1, "14 25 21", {0, 0, 0, 0, 0}, 0, 1},
        {181, -2850, 2950, 9, 5, 2, "", {0, 0, 0, 0, 1}, 0, 2},
        {182, -1600, 2350, 3, 3, 1, "2", {0, 0, 0, 0, 0}, 0, 0},
        {183, -1250, 2450, 3, 2, 1, "26", {1, 0, 0, 0, 0}, 0, 1},
        {184, -1000, 2550, 3, 3, 0, "2", {0, 0, 0, 0, 0}, 0, 0},
        {185, -2850, 2050, 6, 2, 0, "24 16", {0, 0, 0, 0, 0}, 0, 1},
};
// clang-format on

// The listings' breaks in the ground, beside their pits: a raised stretch on a field, a block overlapping the
// stretch before it, and open stretches between flat ground.
const struct {
    int level;
    // Each break gives the end of one piece and the start of the next in x, then their two
    // heights: "700>600 0>0" is a piece starting 100 px before its neighbour ends, both at height
    // 0.
    const char* breaks;
} kBreaks[] = {
    {178, "3000>0 0>100"},
    {180, "700>600 0>0"},
    {181, "-2100>-1350 100>200"},
    {185, "-2100>-1150 100>100"},
};

} // namespace

// No harness is needed here, since the recorder builds no pictures or bodies.
class SnowListings : public testing_support::FreshTest {};

TEST_F(SnowListings, EachListingHoldsWhatTheLevelTableCounts) {
    for (const LayoutTableRow& row : kTable) {
        const LayoutRecorder r = record(row.level);
        expectListingMatchesRow(r.calls, row);
        for (const LayoutCall& c : r.calls) {
            if (c.code == LayoutCode::CrawlingArea) {
                EXPECT_EQ(c.w, 61) << row.level << " crawling areas are 61 wide";
            }
        }
    }
}

TEST_F(SnowListings, TheScriptRunsEachListingInItsOrder) {
    // In the logs F gives x, height and width, so the pieces can be added up. In 108 the first F
    // ends at -2850 + 1200 = -1650, where B15 stands, and the next F goes on 300 px later at -1350
    // and height 100. In 176 the first F ends at -950 and the second starts at -650, which leaves
    // a pit 300 px wide between CL and CR.
    const struct {
        int level;
        const char* log;
    } cases[] = {
        {176, "V0; N1; W -1200,250/1000; F -2500,0/1550; F -650,0/3100; CL -950,0; CR -650,0; E3 -1400,0; O -400,0; "
              "CL -950,0; CR -650,0; E25 -500,0"},
        {184, "V0; F -1000,100/1200; S5709m 120,100; B4m 200,0; F 400,0/600; E2 490,0; B3 1000,0; B15m 1200,0; "
              "F 1500,0/1050"},
        {108, "F -2850,0/1200; B15 -1650,0; F -1350,100/350; B7 -1000,100; F -700,200/500; H -558,200/61; "
              "CL -200,200; CR 100,200; B5m 100,0; F 300,0/2400; T3 909,0~50"},
    };
    for (const auto& c : cases) EXPECT_EQ(record(c.level).log(), c.log) << c.level;
    // Every listing reads back as it was written: no call was dropped by the reader.
    for (int level : SnowLayouts::listedLevels()) {
        const LayoutListing* listing = SnowLayouts::listingForLevel(level);
        // A listed level may have no single listing of its own; the lookup then gives null and the
        // level is passed over.
        if (!listing) continue;
        // The listing is written out, read back and written out again, so a call the reader drops
        // or alters makes the two texts differ.
        EXPECT_EQ(LayoutNotation::format(LayoutNotation::parse(LayoutNotation::format(*listing))),
                  LayoutNotation::format(*listing))
            << level;
    }
}

TEST_F(SnowListings, NumbersWithoutAListingTakeTheDefaultWithItsDrawingAids) {
    // The ground is 6000 wide from -3000 although the recorder's borders are at -2800 and 2800:
    // the default layout does not follow the borders.
    const std::string expected =
        "F -3000,0/6000; E17 0,0; L 0,-1000>0,1000; L -2000,0>2000,0; L -10,-10>0,-10; L -10,-10>-10,0; "
        "L -100,-100>0,-100; L -100,-100>-100,0; L 140,0>140,100; L 230,0>230,150; L 330,0>330,200; L 500,0>500,250";
    // The numbers include the neighbours of the listed runs (92, 118, 173, 186) and 212, just past
    // the boss level, as well as ones far from any listing.
    for (int level : {173, 118, 150, 172, 186, 210, 0, 92, 212, 1000}) EXPECT_EQ(record(level).log(), expected) << level;
    // 177 has no row in the level table, so a lookup by record alone would miss that its listing
    // still exists.
    EXPECT_NE(record(177).log(), expected) << "177 keeps its listing";
}

TEST_F(SnowListings, TheGroundRunsOnFromPieceToPieceButAtItsPits) {
    for (int level : SnowLayouts::listedLevels()) {
        const LayoutListing* listing = SnowLayouts::listingForLevel(level);
        if (!listing) continue;
        // Stays empty for a level that kBreaks does not name, so a new gap or step in any other
        // listing fails here.
        std::string expected;
        for (const auto& b : kBreaks)
            if (b.level == level) expected = b.breaks;
        EXPECT_EQ(LayoutGround(*listing).breaks(), expected) << level;
    }
    // The boss level shuffles its segments, so each kind has to start and end at height 0 to fit
    // beside any other.
    expectSegmentsRunFromZeroToZero(SnowLayouts::bossSegmentKinds());
    for (const LayoutListing& kind : SnowLayouts::bossSegmentKinds()) {
        EXPECT_TRUE(LayoutGround(kind).cliffs.empty()) << LayoutNotation::format(kind);
    }
}

TEST_F(SnowListings, TheSwitchWritesAreTheListedOnes) {
    // 177, 178 and 179 lie inside this run of numbers but write no switch, so they are left out.
    const std::set<int> completionOff = {174, 175, 176, 180, 181, 182, 183, 184, 185};
    for (int level : SnowLayouts::listedLevels()) {
        const LayoutRecorder r = record(level);
        std::string writes;
        // Joins the switch writes in call order with single spaces, so an extra, repeated or
        // swapped write changes the text.
        for (const LayoutCall& c : r.calls)
            if (c.code == LayoutCode::HuntCompletion || c.code == LayoutCode::TenHazards)
                writes += (writes.empty() ? "" : " ") + LayoutNotation::format(c);
        // 176 is tested first because it is also in the set, where it would be expected to write
        // V0 alone.
        const std::string expected = level == 176 ? "V0 N1" : completionOff.count(level) ? "V0" : "";
        EXPECT_EQ(writes, expected) << level;
    }
}

TEST_F(SnowListings, EitherTestSwitchLaysOneFlatGroundBetweenTheBorders) {
    // Pointers to members let one loop body set either switch. Each goes back to false before the
    // next is tried, so each is shown to work alone.
    bool DebugVariablesValues::*switches[] = {&DebugVariablesValues::skipSpawnPositions,
                                              &DebugVariablesValues::flatTestGround};
    for (auto flag : switches) {
        DebugVariables::sharedVariables().get()->*flag = true;
        // The switch wins over every kind of level: ordinary, special, boss and one without a
        // listing. The single piece starts at the left border and is 1000 - (-1000) = 2000 wide.
        for (int level : {93, 176, 184, 211, 173}) EXPECT_EQ(record(level, -1000, 1000).log(), "F -1000,0/2000") << level;
        DebugVariables::sharedVariables().get()->*flag = false;
    }
}

TEST_F(SnowListings, TheBossLevelLaysSixDistinctSegmentsBetweenFlatStretches) {
    // Each boss build draws from the shared shuffle and moves it on, so the order is repeatable
    // only from a reset.
    RandomShuffle::reset();
    const LayoutRecorder boss = record(211);
    const std::vector<int> order = expectBossLevelOnFlatGround(boss.calls, SnowLayouts::bossSegmentKinds(), 0);
    EXPECT_EQ(SnowLayouts::bossSegmentKinds().size(), 10u);
    // A set drops duplicates, so six entries mean six different kinds out of the ten.
    EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 6u) << "no kind twice";
    EXPECT_EQ(boss.count(LayoutCode::HuntCompletion), 0) << "the snow boss leaves the completion check alone";

    RandomShuffle::reset();
    EXPECT_EQ(record(211).log(), boss.log()) << "the same order after the default seed";
    bool differs = false;
    // One further draw could by chance repeat the first order, so up to five are tried and the
    // loop stops at the first that differs.
    for (int hunt = 0; hunt < 5 && !differs; ++hunt) differs = record(211).log() != boss.log();
    EXPECT_TRUE(differs) << "later hunts draw on";
}

class SnowRecords : public testing_support::FreshTest {
protected:
    engine::Harness harness;
};

TEST_F(SnowRecords, BordersAndPlacesStandOnTheLaidGroundAtTheirHeights) {
    // Each record is laid with its own borders instead of the recorder's defaults, as the places
    // have to fit the ground between them.
    const int records = expectRecordsStandOnLaidGround(WorldThemeSnow, 93, 211, [](int number, const LevelInfo& info) {
        return record(number, info.leftBorder, info.rightBorder).calls;
    });
    // 93 to 117 is 25 records, 173 to 185 is thirteen less 177, and the boss adds one: 38. The
    // total guards against records being skipped unnoticed. 173 counts although it has no listing,
    // and stands on the default ground.
    EXPECT_EQ(records, 25 + 12 + 1) << "93-117, 173-185 but 177, and 211";
}

using SnowLayoutWorld = LayoutWorldTest<Catch_snow>;

// The world lays each level's own ground: the middle of every flat stretch clear of props stands at the stretch's
// height, and the middle of every pit drops to the deep floor. Pictures: build/pictures/snow-layout-N.png.
TEST_F(SnowLayoutWorld, TheBuiltGroundFollowsTheListing) {
    // The lookup's result is dereferenced directly, so only levels with a listing of their own can
    // be added here.
    for (int level : {93, 106, 184})
        expectBuiltGroundFollows(level, *SnowLayouts::listingForLevel(level), "snow-layout-" + std::to_string(level));
}

// Level 176: a flyer circling over -1200..-200 at 250, a hostile runner that knows the first cliff pair only, the
// pair laid again after it, and the two switches written.
TEST_F(SnowLayoutWorld, TheSpecialLevelsBringTheirFlyerRunnerAndSnowman) {
    auto* view = physicsViewAt(engine::Vec2(640, 360), 0.25f);
    build(176, view);
    const auto debug = DebugVariables::sharedVariables();
    // These two values are what V0 and N1 in the listing of 176 write: the first switch off, the
    // second on.
    EXPECT_FALSE(debug->levelStepOption);
    EXPECT_TRUE(debug->levelHazardsPresent);
    int circling = 0;
    std::shared_ptr<LevelHazard> runner;
    for (const auto& hazard : built->_hazards) {
        // The listing's "W -1200,250/1000" gives the start of the path, and the start with the
        // movement type picks out this flyer.
        if (hazard->_movementType == Circling && hazard->_pathStart == engine::Vec2(-1200, 250)) ++circling;
        if (hazard->_movementType == Hostile && hazard->position().x == -400) runner = hazard;
    }
    EXPECT_EQ(circling, 1);
    ASSERT_TRUE(runner);
    // In the listing "O -400,0" comes after the first CL and CR and before the second pair, so the
    // runner holds two areas while the level ends up with four. Moving the call would change what
    // the runner knows.
    EXPECT_EQ(runner->_cliffAreas.size(), 2u);
    int cliffs = 0;
    // Entries of the list can be null, so the pointer is tested before it is asked for a cliff.
    for (const auto& area : built->_actionAreas) cliffs += area && area->asCliff();
    EXPECT_EQ(cliffs, 4);
    picture("snow-layout-176");

    // The second level is built in the same world, so the first one's table entries are cleared
    // and its node detached beforehand.
    bodies.clear();
    built->removeFromParent();
    build(184, view);
    ASSERT_EQ(built->_breakableSpawnObjects.size(), 1u);
    const auto& snowman = built->_breakableSpawnObjects.front();
    // The listing's "S5709m 120,100" carries it all: the type 5709, m for mirrored, and the place.
    // x is checked only as a lower bound.
    EXPECT_EQ(snowman->_spawnType, 5709);
    EXPECT_EQ(snowman->scaleX(), -1) << "mirrored";
    EXPECT_EQ(snowman->position().y, 100) << "on the stretch at 100";
    EXPECT_GE(snowman->position().x, 120);
}

TEST_F(SnowLayoutWorld, TheBossLevelsGroundRunsFromItsLeadToItsEnd) {
    RandomShuffle::reset();
    auto* view = physicsViewAt(engine::Vec2(560, 400), 0.058f);
    build(211, view);
    // The probes avoid the segments, whose heights depend on the shuffle. The first segment runs
    // from -5000 to -3000, so -5500 is on the lead and -2750 just past its end; the next four gaps
    // follow 2500 px apart. The flat ground there is at 0 in any order.
    for (float x : {-8000.0f, -5500.0f, -2750.0f, -250.0f, 2250.0f, 4750.0f, 7250.0f, 11000.0f})
        EXPECT_NEAR(groundTop(world, built->_groundBody, x), 0, 3) << x << " lead, gaps and closing stretch";
    // The probe gives NaN where it finds no ground, and a hit far below counts as no ground too.
    EXPECT_TRUE(std::isnan(groundTop(world, built->_groundBody, 12500)) ||
                groundTop(world, built->_groundBody, 12500) < -400)
        << "nothing past 12000";
    picture("snow-layout-211");
}

TEST_F(SnowLayoutWorld, TheTestFieldNarrowsTheBordersAndMakesNoSpawnPositions) {
    // Set before the build, because the switch decides both the borders and whether spawn
    // positions are made.
    DebugVariables::sharedVariables()->skipSpawnPositions = true;
    auto* view = physicsViewAt(engine::Vec2(640, 360), 0.5f);
    build(93, view);
    // The level's own borders are -2800 and 2700; the test field replaces them with -1000 and
    // 1000.
    EXPECT_EQ(built->_leftBottomBorder, engine::Vec2(-1000, -300));
    EXPECT_EQ(built->_rightTopBorder, engine::Vec2(1000, 600));
    EXPECT_TRUE(built->_spawnPoints.empty());
    for (float x : {-900.0f, 0.0f, 900.0f}) EXPECT_NEAR(groundTop(world, built->_groundBody, x), 0, 3) << x;
    // The checks above are EXPECTs, which do not leave the test on failure, so the shared switch
    // is put back even then.
    DebugVariables::sharedVariables()->skipSpawnPositions = false;
}
