// The swamp's layout scripts against a recorder: each listing as written, its counts against the level table, the
// test layout, the stress row and the shuffled boss level; and the real world built from a few of them.
#include "LayoutRecorder.h"
#include "SwampFixture.h"

#include "gameplay/PhysicsDebugDraw.h"
#include "tests/support/PhysicsView.h"

#include "app/DebugVariables.h"
#include "app/RandomShuffle.h"
#include "levels/SwampLayouts.h"
#include "tests/support/Pictures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

// Runs a level's script against a fresh recorder, so listings can be counted and printed without a
// physics world. For the boss level each call also draws on the shared shuffle, so two calls in a
// row can differ.
LayoutRecorder record(int level) {
    LayoutRecorder recorder;
    SwampLayouts::build(level, recorder);
    return recorder;
}

// Per level: ground blocks, fixed props, random props of types 1 to 4, crawling and flying hazard stretches,
// decoration stretches.
struct Counts {
    int level, blocks, fixed;
    // Index 0 stands for type 1, so type t is read at t - 1.
    int random[4];
    int crawling, flying, decoration;
};
// Level 12, for example, has 9 blocks, 1 fixed prop, two random props of type 1, one each of types
// 2 and 3, 1 crawling, 2 flying and 2 decoration stretches. The boss level 209 has no row, as its
// segments are shuffled; a test of its own covers it.
const Counts kTable[] = {
        {2, 0, 0, {1, 1, 0, 0}, 1, 1, 2},
        {3, 0, 0, {1, 0, 0, 1}, 0, 0, 1},
        {4, 0, 0, {0, 1, 1, 0}, 1, 1, 2},
        {5, 6, 0, {2, 1, 0, 1}, 1, 0, 0},
        {6, 6, 0, {3, 0, 0, 0}, 1, 1, 1},
        {7, 8, 1, {2, 0, 1, 0}, 1, 0, 1},
        {8, 19, 1, {2, 0, 1, 0}, 2, 0, 4},
        {9, 0, 0, {2, 1, 1, 0}, 2, 1, 2},
        {10, 8, 1, {2, 0, 1, 0}, 2, 2, 3},
        {11, 11, 1, {2, 0, 0, 0}, 2, 0, 3},
        {12, 9, 1, {2, 1, 1, 0}, 1, 2, 2},
        {13, 7, 0, {1, 1, 0, 1}, 1, 0, 2},
        {14, 13, 0, {2, 0, 0, 1}, 1, 1, 1},
        {15, 9, 1, {1, 0, 0, 1}, 2, 1, 1},
        {16, 6, 0, {1, 0, 0, 1}, 0, 1, 2},
        {17, 9, 1, {1, 1, 0, 1}, 1, 2, 2},
        {18, 0, 0, {0, 1, 0, 0}, 1, 0, 2},
        {19, 9, 0, {2, 0, 1, 0}, 2, 1, 1},
        {20, 15, 0, {1, 1, 0, 1}, 0, 0, 0},
        {21, 5, 0, {2, 0, 0, 1}, 0, 1, 2},
        {22, 4, 0, {1, 0, 0, 1}, 0, 1, 1},
        {23, 2, 1, {2, 0, 0, 1}, 0, 1, 2},
        {24, 0, 0, {2, 0, 0, 1}, 1, 2, 3},
        {26, 0, 0, {0, 1, 1, 0}, 1, 2, 1},
        {27, 7, 4, {0, 0, 0, 0}, 0, 0, 1},
        {28, 11, 3, {0, 0, 0, 0}, 0, 0, 2},
        {32, 0, 1, {0, 0, 0, 0}, 0, 0, 0},
        {186, 0, 1, {0, 0, 0, 0}, 0, 0, 0},
        {187, 0, 2, {0, 0, 0, 0}, 0, 0, 0},
        {191, 0, 0, {0, 0, 0, 0}, 0, 0, 0},
        {192, 0, 1500, {0, 0, 0, 0}, 0, 0, 0},
        {193, 0, 0, {2, 0, 0, 0}, 0, 1, 0},
        {194, 0, 0, {1, 0, 0, 0}, 0, 0, 0},
        {195, 0, 0, {2, 0, 0, 0}, 0, 0, 0},
        {196, 0, 1, {0, 0, 0, 0}, 0, 0, 0},
        {197, 0, 1, {0, 0, 0, 0}, 0, 0, 0},
        {199, 0, 1, {0, 0, 0, 0}, 0, 0, 0},
        {201, 0, 0, {1, 0, 0, 0}, 0, 0, 0},
        {204, 4, 0, {0, 0, 0, 0}, 0, 0, 4},
        {208, 0, 2, {0, 0, 0, 0}, 0, 0, 0},
};

TEST(SwampLayouts, EachListingHoldsWhatTheLevelTableCounts) {
    for (const Counts& row : kTable) {
        const LayoutRecorder r = record(row.level);
        EXPECT_EQ(r.count(LayoutCode::GroundBlock), row.blocks) << row.level;
        EXPECT_EQ(r.count(LayoutCode::Element), row.fixed) << row.level;
        for (int type = 1; type <= 4; ++type) EXPECT_EQ(r.countOfType(type), row.random[type - 1]) << row.level << " T" << type;
        EXPECT_EQ(r.count(LayoutCode::CrawlingArea), row.crawling) << row.level;
        EXPECT_EQ(r.count(LayoutCode::FlyingArea), row.flying) << row.level;
        // Decoration stretches come under two codes, with and without branches, and the table
        // counts them together.
        EXPECT_EQ(r.count(LayoutCode::DecorationArea) + r.count(LayoutCode::DecorationAreaNoBranch), row.decoration)
            << row.level;
    }
}

TEST(SwampLayouts, TheScriptRunsEachListingInItsOrder) {
    const struct {
        int level;
        const char* log;
    } cases[] = {
        {3, "D -895,0/200; T1 -509,0~100; T4 301,0~13"},
        {27, "E26 -1000,0; E23 -90,0; E32m 470,125; DN -450,0/200; E12 800,125; B2 300,0; B1 500,0; B1 700,0; "
             "B1 900,0; B1 1100,0; B1 1300,0; B1 1500,0; A8212 -200,0,300,50 (t,f,t)"},
        {186, "TS1; SI3 -400,0; E5 -700,0; A8201 -850,0,0,500 (f,f,t); DI -930,0 \"swamp_ground_decorations_1.png\"; "
              "DI -200,0 \"swamp_ground_decorations_3.png\"; DIm 350,0 \"swamp_ground_decorations_4.png\""},
        {191, "V0; L 0,-1000>0,1000; L -2000,0>2000,0"},
        {208, "E11 -400,0; E11 -400,120; AV -3000,0>-100,0"},
    };
    // Comparing the whole text catches swapped calls and changed positions, which the counts above
    // would let through.
    for (const auto& c : cases) EXPECT_EQ(record(c.level).log(), c.log) << c.level;
    // Every listing reads back as it was written: no call was dropped by the reader.
    for (int level : SwampLayouts::listedLevels()) {
        const LayoutListing* listing = SwampLayouts::listingForLevel(level);
        // A listed level may have no listing of its own, and then there is nothing to read back.
        if (!listing) continue;
        // Written, read and written again, the text must not change. A call that the reader
        // dropped would be missing from the second text.
        EXPECT_EQ(LayoutNotation::format(LayoutNotation::parse(LayoutNotation::format(*listing))),
                  LayoutNotation::format(*listing))
            << level;
    }
}

TEST(SwampLayouts, NumbersWithoutAListingBuildNothingAndTheStressRowBuildsAll) {
    for (int level : {198, 200, 206, 1, 25, 500}) EXPECT_TRUE(record(level).calls.empty()) << level;
    const LayoutRecorder stress = record(192);
    ASSERT_EQ(stress.count(LayoutCode::Element), 1500);
    EXPECT_FLOAT_EQ(stress.calls.front().x, -4000);
    // The props stand 300 apart, so the last of 1500 lies at -4000 + 449700 = 445700.
    EXPECT_FLOAT_EQ(stress.calls.back().x, -4000 + 300 * 1499);
}

TEST(SwampLayouts, TheFlatGroundSwitchGivesEveryLevelTheTestLayout) {
    DebugVariables::sharedVariables()->flatTestGround = true;
    // An ordinary listing, a test level and the shuffled boss level: the switch must win over each
    // of them.
    for (int level : {5, 186, 209}) {
        const LayoutRecorder r = record(level);
        EXPECT_EQ(r.log(), "P5702 -800,0; P5701 -240,0; E23 20,0; P5702 470,0") << level;
    }
    // The switch is shared by the whole process, so leaving it on would flatten the layouts of
    // tests that run later.
    DebugVariables::sharedVariables()->flatTestGround = false;
}

TEST(SwampLayouts, TheBossLevelLaysSixDistinctSegmentsAtFixedStarts) {
    // Starts the shuffle from its default seed, so that the order recorded here can be repeated
    // below.
    RandomShuffle::reset();
    const LayoutRecorder boss = record(209);
    ASSERT_FALSE(boss.calls.empty());
    EXPECT_EQ(LayoutNotation::format(boss.calls.front()), "V1");
    // Segment i starts at -5000 + 2500 i; its calls, moved back to the start, are one kind's listing.
    std::vector<LayoutListing> segments(6);
    // Starts at 1, because the first call was checked above and belongs to no segment.
    for (std::size_t i = 1; i < boss.calls.size(); ++i) {
        LayoutCall c = boss.calls[i];
        // A call at -1800 gives floor(3200 / 2500) = 1. That segment starts at -2500, so the call
        // moves back to 700.
        const int segment = int(std::floor((c.x + 5000) / 2500));
        ASSERT_TRUE(segment >= 0 && segment < 6) << c.x;
        c.x -= -5000 + 2500.0f * float(segment);
        // Segments start 2500 apart but hold 2000 units, which leaves at least 500 free of call
        // positions before the next start.
        ASSERT_LT(c.x, 2000) << "inside its 2000 units";
        segments[std::size_t(segment)].push_back(c);
    }
    std::set<int> kinds;
    const auto& all = SwampLayouts::bossSegmentKinds();
    for (const LayoutListing& segment : segments) {
        // Kinds are numbered from 1, so 0 is left to mean that no listing matched.
        int kind = 0;
        for (std::size_t k = 0; k < all.size(); ++k)
            if (LayoutNotation::format(all[k]) == LayoutNotation::format(segment)) kind = int(k) + 1;
        EXPECT_NE(kind, 0) << LayoutNotation::format(segment);
        kinds.insert(kind);
    }
    // The set drops repeats, so six segments give six entries when no kind comes twice.
    EXPECT_EQ(kinds.size(), 6u) << "no kind twice";

    // The same order after a reset to the default seed; later hunts draw on and differ.
    RandomShuffle::reset();
    EXPECT_EQ(record(209).log(), boss.log());
    bool differs = false;
    // One shuffle can repeat the first order by chance, so up to five are drawn without a reset
    // and one that differs is enough.
    for (int hunt = 0; hunt < 5 && !differs; ++hunt) differs = record(209).log() != boss.log();
    EXPECT_TRUE(differs);
}

using SwampLayoutWorld = CatchLevelTest;

// The world runs its own listing: level 5's bank stands 125 high over -600..600, its slopes falling to the base
// ground at its ends: build/pictures/swamp-layout-5.png.
TEST_F(SwampLayoutWorld, ALevelsBanksStandWhereItsListingLaysThem) {
    auto* view = physicsViewAt(engine::Vec2(640, 250), 0.3f);
    GameState::sharedState()->currentLevelNumber = 5;
    auto swamp = Catch_swamp::createWithWorld(&world, middle, &bodies);
    ASSERT_TRUE(swamp);
    hunt = swamp;
    view->addChild(swamp.get());
    // The first two points lie on top of the bank, 700 lies just past its right end, and the last
    // two are far out on the base ground.
    const struct {
        float x, top;
    } samples[] = {{0, 125}, {100, 125}, {700, 0}, {-1500, 0}, {2000, 0}}; // clear of its props
    for (const auto& s : samples) EXPECT_NEAR(groundTop(world, swamp->_groundBody, s.x), s.top, 3) << s.x;
    PhysicsDebugDraw draw;
    // Draws the shapes of the fixtures alone, without joints or bounding boxes.
    draw.SetFlags(b2Draw::e_shapeBit);
    world.SetDebugDraw(&draw);
    harness.step();
    ASSERT_TRUE(harness.renderPNG(picturePath("swamp-layout-5")));
}

} // namespace
