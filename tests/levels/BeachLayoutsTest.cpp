// The beach's layout scripts against a recorder: each listing as written, its counts against the level table, its
// ground's continuity, the test exits, the default layout and the shuffled boss level; every beach record's borders
// and places on the ground its layout lays; and the real world built from a few of them, with pictures.
#include "LayoutChecks.h"
#include "LayoutRecorder.h"
#include "LayoutWorldFixture.h"

#include "app/DebugVariables.h"
#include "app/RandomShuffle.h"
#include "engine/testkit/Harness.h"
#include "levels/BeachLayouts.h"
#include "levels/Catch_beach.h"
#include "levels/LevelInfo.h"
#include "tests/support/FreshTest.h"

#include <cmath>
#include <set>

namespace {

// Most tests here build a level number into a LayoutRecorder and compare the collected calls as
// plain data, with no physics world: as counts against kTable, as text through log(), and as a
// ground line through LayoutGround. The record test does the same with each level's own borders in
// place of kLeft and kRight, and the BeachLayoutWorld tests build a few levels for real and
// measure the ground body. Level 210 draws its order from the shared random shuffle, so a test
// that needs a repeatable order resets the shuffle before building it.
constexpr float kLeft = -2800, kRight = 2800; // borders for the recorder

// Each call starts with a new recorder, so no calls carry over from another level. The shuffle is
// deliberately left as it stands: two calls for 210 in a row continue the same random sequence,
// which the boss test relies on.
LayoutRecorder record(int level, float left = kLeft, float right = kRight) {
    LayoutRecorder recorder;
    BeachLayouts::build(level, recorder, left, right);
    return recorder;
}

// clang-format off
const LayoutTableRow kTable[] = {
        {29, -3000, 3000, 1, 4, 0, "14 29", {0, 0, 0, 0, 0}, 0},
        {30, -2500, 2700, 3, 4, 1, "26m", {0, 0, 0, 0, 0}, 0},
        {31, -1550, 3350, 3, 2, 0, "23 3 24 34", {0, 0, 0, 0, 0}, 0},
        {34, -2650, 2650, 6, 6, 0, "34m", {2, 1, 0, 1, 0}, 2},
        {35, -2350, 2550, 4, 5, 1, "", {1, 0, 0, 1, 0}, 1},
        {36, -2450, 2850, 4, 3, 1, "", {1, 1, 1, 0, 0}, 1},
        {37, -2500, 2850, 5, 4, 0, "", {1, 1, 0, 1, 0}, 1},
        {38, -2700, 2500, 6, 4, 1, "", {1, 1, 0, 0, 0}, 0},
        {39, -2350, 2450, 4, 4, 0, "34", {1, 1, 0, 1, 0}, 1},
        {40, -2100, 2400, 5, 4, 0, "34m", {1, 0, 1, 0, 0}, 0},
        {41, -3000, 2100, 4, 3, 1, "", {2, 1, 0, 1, 0}, 1},
        {42, -2100, 2000, 4, 4, 1, "", {0, 0, 1, 0, 0}, 1},
        {43, -2700, 2500, 4, 3, 2, "", {2, 1, 0, 1, 0}, 2},
        {44, -2400, 2400, 6, 6, 0, "34", {1, 0, 1, 0, 0}, 1},
        {45, -2400, 2650, 5, 4, 1, "", {2, 1, 1, 0, 0}, 0},
        {46, -2250, 2350, 4, 4, 1, "", {0, 1, 0, 0, 0}, 0},
        {47, -2500, 2450, 5, 5, 0, "34m 34", {1, 1, 0, 1, 0}, 1},
        {48, -2400, 2400, 4, 4, 1, "", {2, 0, 1, 0, 0}, 0},
        {49, -2600, 2500, 6, 5, 0, "", {0, 1, 0, 1, 0}, 1},
        {50, -2550, 2500, 5, 4, 1, "", {1, 1, 0, 0, 0}, 0},
        {51, -2700, 2550, 5, 4, 1, "", {0, 1, 1, 1, 0}, 1},
        {52, -2450, 2500, 6, 5, 0, "34m", {1, 1, 0, 1, 0}, 2},
        {53, -2050, 2650, 4, 4, 1, "", {1, 1, 0, 0, 0}, 0},
        {54, -2500, 2300, 6, 4, 3, "", {1, 1, 0, 1, 0}, 1},
        {55, -2250, 2550, 6, 5, 1, "", {0, 0, 1, 2, 0}, 2},
        {56, -2450, 2350, 5, 6, 0, "", {2, 1, 0, 0, 0}, 2},
        {57, -1950, 2100, 4, 4, 1, "", {1, 0, 0, 1, 0}, 2},
        {58, -2250, 2300, 6, 5, 1, "", {1, 0, 0, 1, 0}, 2},
        {59, -2450, 2450, 4, 2, 2, "", {1, 1, 0, 1, 0}, 2},
        {60, -2400, 2400, 5, 3, 1, "34m", {1, 2, 0, 0, 0}, 2},
        {61, -2500, 2450, 5, 4, 3, "", {2, 1, 0, 1, 0}, 2},
        {62, -2300, 2300, 4, 3, 1, "34", {0, 1, 1, 1, 0}, 2},
        {63, -2300, 2400, 4, 2, 1, "", {1, 1, 0, 1, 0}, 2},
        {188, -2000, 2000, 1, 0, 0, "26 14 2 22 13", {0, 0, 0, 0, 0}, 0},
        {189, -2000, 2450, 2, 0, 1, "13", {0, 0, 0, 0, 0}, 0},
        {202, -3000, 3000, 1, 0, 0, "5", {0, 0, 0, 0, 0}, 0},
        {203, -3000, 3000, 1, 0, 0, "", {2, 0, 0, 0, 0}, 0},
        {205, -1850, 2050, 4, 3, 0, "", {2, 0, 0, 1, 0}, 0},
        {207, -2500, 2450, 2, 0, 1, "29", {0, 0, 0, 0, 0}, 1},
};
// clang-format on

// The listings' breaks in the ground, beside their pits: hills on a field, pieces overlapping the one before them,
// and an open stretch on the base ground.
const struct {
    int level;
    // Each break is written as two pairs: where x jumps from and to, then the heights on both
    // sides. In level 38 "250>200 100>100" means that the next piece starts 50 px back over the
    // last one, at the same height of 100. A level without a row here is expected to have no
    // breaks at all.
    const char* breaks;
} kBreaks[] = {
    {29, "3000>-550 0>0 -50>1000 0>0"},
    {37, "-600>-650 0>0"},
    {38, "250>200 100>100"},
    {42, "-200>-250 0>0 1050>1000 100>100"},
    {48, "550>500 100>100"},
    {52, "-1250>-1300 0>0 -50>0 0>0"},
    {53, "-350>-400 100>100 700>650 0>0"},
};

} // namespace

class BeachListings : public testing_support::FreshTest {};

// The table has no row for 190, which takes the default layout, nor for 210, whose ground is
// shuffled. Both are covered by tests of their own below.
TEST_F(BeachListings, EachListingHoldsWhatTheLevelTableCounts) {
    for (const LayoutTableRow& row : kTable) expectListingMatchesRow(record(row.level).calls, row);
}

// Counts alone would miss a change of order, so three whole logs are compared as single strings.
// In 31 the last entry is the one that spans its options, and in 203 the completion write V0 comes
// after the ground and the other pieces.
TEST_F(BeachListings, TheScriptRunsEachListingInItsOrder) {
    const struct {
        int level;
        const char* log;
    } cases[] = {
        {31, "E23 -280,0; E3 520,100; E24 850,100; E34 1327,0; F -1550,0/1800; B4 250,0; F 450,100/800; B6m 1250,0; "
             "F 1550,0/1800; A7666 700,0,50,1000 (t,f,f)"},
        {207, "F -2500,0/1550; F -650,0/3100; CL -950,0; CR -650,0; E29 -1400,0; H -1500,0/10; Y -1700,1100/280"},
        {203, "F -3000,0/6000; T1 900,0~0; T1 -100,0~0; V0"},
    };
    for (const auto& c : cases) EXPECT_EQ(record(c.level).log(), c.log) << c.level;
    // Every listing reads back as it was written: no call was dropped by the reader.
    for (int level : BeachLayouts::listedLevels()) {
        const LayoutListing* listing = BeachLayouts::listingForLevel(level);
        // A listed level may have no fixed listing, and the pointer is dereferenced just below, so
        // this test has to stay first in the loop.
        if (!listing) continue;
        EXPECT_EQ(LayoutNotation::format(LayoutNotation::parse(LayoutNotation::format(*listing))),
                  LayoutNotation::format(*listing))
            << level;
    }
}

// The numbers fall below, between and above the listed ones. The default ground is 6000 wide from
// -3000 although record() passes borders of -2800 and 2800, so this layout keeps its own width and
// does not follow the borders.
TEST_F(BeachListings, NumbersWithoutAListingTakeTheDefaultWithItsAxes) {
    const std::string expected = "F -3000,0/6000; E29m 0,0; L 0,-1000>0,1000; L -2000,0>2000,0";
    for (int level : {190, 32, 33, 64, 120, 187, 191, 201, 204, 206, 208, 209, 0, 28, 211, 1000})
        EXPECT_EQ(record(level).log(), expected) << level;
}

TEST_F(BeachListings, TheGroundRunsOnFromPieceToPieceButAtItsPits) {
    for (int level : BeachLayouts::listedLevels()) {
        const LayoutListing* listing = BeachLayouts::listingForLevel(level);
        if (!listing) continue;
        // Stays empty for a level that kBreaks does not name, so a new gap or overlap in a listing
        // fails here until it is entered in that table.
        std::string expected;
        for (const auto& b : kBreaks)
            if (b.level == level) expected = b.breaks;
        EXPECT_EQ(LayoutGround(*listing).breaks(), expected) << level;
    }
    // The boss level joins these segments in a random order, so the ground only stays continuous
    // if each one starts and ends at height zero.
    expectSegmentsRunFromZeroToZero(BeachLayouts::bossSegmentKinds());
}

TEST_F(BeachListings, TheSwitchWritesAreTheListedOnes) {
    const std::set<int> completionOff = {189, 202, 203};
    for (int level : BeachLayouts::listedLevels()) {
        // Without the reset, what 210 draws would depend on the levels recorded before it.
        RandomShuffle::reset();
        const LayoutRecorder r = record(level);
        std::string writes;
        // Both kinds of switch write are gathered in call order, so an unexpected or repeated
        // write of either kind changes the text and fails the comparison.
        for (const LayoutCall& c : r.calls)
            if (c.code == LayoutCode::HuntCompletion || c.code == LayoutCode::TenHazards)
                writes += (writes.empty() ? "" : " ") + LayoutNotation::format(c);
        const std::string expected = level == 210 ? "V1" : completionOff.count(level) ? "V0" : "";
        EXPECT_EQ(writes, expected) << level;
    }
}

TEST_F(BeachListings, EitherTestSwitchLaysOneFlatGroundBetweenTheBorders) {
    // Pointers to members let one loop set either switch by itself. Each is cleared again at the
    // end of its turn, so the second pass shows that the other switch is enough alone.
    bool DebugVariablesValues::*switches[] = {&DebugVariablesValues::skipSpawnPositions,
                                              &DebugVariablesValues::flatTestGround};
    for (auto flag : switches) {
        DebugVariables::sharedVariables().get()->*flag = true;
        // The four levels stand for the different ways to a layout: two listings, one of which
        // writes V0, the shuffled boss level and the default. With a switch on, each gives only
        // one ground piece, from the left border and as wide as the borders are apart: 1000 -
        // (-1000) = 2000.
        for (int level : {34, 189, 210, 190}) EXPECT_EQ(record(level, -1000, 1000).log(), "F -1000,0/2000") << level;
        DebugVariables::sharedVariables().get()->*flag = false;
    }
}

TEST_F(BeachListings, TheBossLevelLaysSixDistinctSegmentsBetweenFlatStretches) {
    RandomShuffle::reset();
    LayoutRecorder boss = record(210);
    ASSERT_FALSE(boss.calls.empty());
    EXPECT_EQ(LayoutNotation::format(boss.calls.front()), "V1") << "the completion check goes back on";
    // The first call is the V1 write, not a piece of the layout, so it is left out before the
    // ground is checked. The ASSERT above keeps begin() + 1 within the calls.
    const LayoutListing ground(boss.calls.begin() + 1, boss.calls.end());
    const std::vector<int> order = expectBossLevelOnFlatGround(ground, BeachLayouts::bossSegmentKinds(), 0);
    EXPECT_EQ(BeachLayouts::bossSegmentKinds().size(), 7u);
    // A set drops repeats, so six entries left out of the order mean six different kinds.
    EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 6u) << "no kind twice, one left out";

    RandomShuffle::reset();
    EXPECT_EQ(record(210).log(), boss.log()) << "the same order after the default seed";
    bool differs = false;
    // A new draw may by chance give the same order again, so up to five are tried without a reset,
    // and the loop ends at the first that differs.
    for (int hunt = 0; hunt < 5 && !differs; ++hunt) differs = record(210).log() != boss.log();
    EXPECT_TRUE(differs) << "later hunts draw on";
}

class BeachRecords : public testing_support::FreshTest {
protected:
    engine::Harness harness;
};

TEST_F(BeachRecords, BordersAndPlacesStandOnTheLaidGroundAtTheirHeights) {
    // The lambda lays the ground for each record between its own borders, and the reset gives 210
    // the same ground on every run. The returned number of records is compared with 3 + 30 + 3 + 4
    // + 1 = 41, so a search that finds too few records cannot pass unnoticed.
    const int records = expectRecordsStandOnLaidGround(WorldThemeBeach, 29, 210, [](int number, const LevelInfo& info) {
        RandomShuffle::reset();
        return record(number, info.leftBorder, info.rightBorder).calls;
    });
    EXPECT_EQ(records, 3 + 30 + 3 + 4 + 1) << "29-31, 34-63, 188-190, 202, 203, 205, 207 and 210";
}

using BeachLayoutWorld = LayoutWorldTest<Catch_beach>;

// The world lays each level's own ground: the middle of every flat stretch clear of props stands at the stretch's
// height, and the middle of every pit drops to the deep floor. Pictures: build/pictures/beach-layout-N.png.
TEST_F(BeachLayoutWorld, TheBuiltGroundFollowsTheListing) {
    for (int level : {35, 54, 61, 207})
        expectBuiltGroundFollows(level, *BeachLayouts::listingForLevel(level), "beach-layout-" + std::to_string(level));
}

TEST_F(BeachLayoutWorld, TheBossLevelsGroundRunsFromItsLeadToItsEnd) {
    RandomShuffle::reset();
    auto* view = physicsViewAt(engine::Vec2(560, 400), 0.058f);
    build(210, view);
    EXPECT_TRUE(DebugVariables::sharedVariables()->levelStepOption);
    // The points lie on the stretches that are flat whichever segments are drawn, so the expected
    // height is 0 at each. From -2750 to 7250 they are 2500 apart, with a segment between
    // neighbours.
    for (float x : {-8000.0f, -5500.0f, -2750.0f, -250.0f, 2250.0f, 4750.0f, 7250.0f, 11000.0f})
        EXPECT_NEAR(groundTop(world, built->_groundBody, x), 0, 1) << x << " lead, gaps and closing stretch";
    picture("beach-layout-210");
}

// Level 202 writes V0, as the switch test above shows on the recorder. Here the write has to reach
// the shared variables and still stand when the whole build is done.
TEST_F(BeachLayoutWorld, ALevelThatTurnsTheCompletionCheckOffLeavesItOff) {
    auto* view = physicsViewAt(engine::Vec2(640, 360), 0.2f);
    build(202, view);
    EXPECT_FALSE(DebugVariables::sharedVariables()->levelStepOption);
}
