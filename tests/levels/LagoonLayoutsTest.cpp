// The lagoon's layout scripts against a recorder: each listing's counts against the level table, the closing water
// and docks, the flat test ground, and the assembled level of every other number; and the real world built from one.
#include "LagoonFixture.h"
#include "LayoutRecorder.h"

#include "app/DebugVariables.h"
#include "app/RandomShuffle.h"
#include "gameplay/PhysicsDebugDraw.h"
#include "levels/LagoonLayouts.h"
#include "levels/WaterArea.h"
#include "tests/support/PhysicsView.h"
#include "tests/support/Pictures.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// Runs the layout scripts through record(), which gives LagoonLayouts::build a fresh recorder and
// returns the calls it took down in order. Most tests work on that list alone, without a physics
// world: they count calls by code, follow the x positions of the ground pieces, or compare the
// text form of the calls. The last two tests build a real level through LagoonTest with
// ShapedLagoon::withLayout switched on, and read water surfaces, ground heights and dock sprites
// from it. The borders here are 6500 apart and apply to the recorded layouts only; the built
// levels take theirs from the level table.
const engine::Vec2 kLeft(-3000, -300), kRight(3500, 1500);

LayoutRecorder record(int level) {
    LayoutRecorder recorder;
    LagoonLayouts::build(level, recorder, kLeft, kRight);
    return recorder;
}

// Per level: flat stretches, ground blocks and shore blocks among them, dock spans; hazard pairs, lone jellyfish and
// shark stretches, bottom-fish holes and flying stretches; random props of kinds 1, 2, 3, 4, 9, 10, 11, 12; fixed
// props; decoration stretches; whether it turns the hunt's completion check off.
struct Counts {
    int level, flat, blocks, shores, docks;
    int hazards[5];
    int random[8];
    int fixed, decoration;
    bool completionOff;
};
// The shores are included in the blocks: level 66 has 11 blocks, 3 of them shores, which leaves 8
// of other ids.
const Counts kTable[] = {
    {66, 7, 11, 3, 1, {3, 0, 0, 0, 0}, {1, 0, 0, 1, 2, 1, 0, 0}, 0, 2, false},
    {67, 7, 6, 0, 0, {3, 0, 0, 1, 0}, {0, 1, 1, 0, 1, 0, 1, 1}, 0, 3, false},
    {68, 8, 10, 3, 2, {3, 0, 0, 2, 0}, {0, 1, 0, 0, 1, 1, 0, 1}, 0, 3, false},
    {69, 7, 9, 3, 3, {3, 0, 0, 2, 0}, {0, 1, 1, 0, 1, 1, 1, 0}, 0, 2, false},
    {70, 8, 8, 1, 1, {4, 0, 0, 1, 0}, {1, 1, 0, 0, 1, 0, 0, 2}, 0, 2, false},
    {71, 7, 10, 2, 1, {4, 0, 0, 1, 0}, {0, 0, 0, 1, 1, 1, 2, 0}, 0, 2, false},
    {72, 8, 13, 5, 2, {2, 0, 0, 1, 0}, {0, 1, 1, 0, 1, 1, 1, 0}, 0, 2, false},
    {73, 6, 8, 1, 1, {5, 0, 0, 1, 0}, {1, 1, 1, 0, 2, 0, 0, 1}, 0, 1, false},
    {74, 8, 11, 2, 0, {4, 0, 0, 1, 0}, {1, 0, 0, 0, 1, 0, 0, 2}, 0, 2, false},
    {75, 7, 8, 3, 1, {3, 0, 0, 1, 0}, {1, 1, 0, 0, 1, 1, 1, 1}, 0, 2, false},
    {76, 8, 9, 1, 1, {3, 0, 0, 0, 0}, {0, 0, 1, 0, 2, 1, 1, 1}, 0, 3, false},
    {77, 7, 12, 2, 2, {3, 0, 0, 1, 0}, {0, 1, 0, 0, 2, 0, 0, 0}, 0, 0, false},
    {78, 7, 10, 4, 1, {3, 0, 0, 1, 0}, {0, 0, 0, 0, 0, 1, 0, 1}, 0, 0, false},
    {79, 6, 7, 1, 1, {3, 0, 0, 0, 0}, {0, 0, 1, 1, 2, 0, 0, 1}, 0, 4, false},
    {80, 6, 10, 3, 2, {3, 0, 0, 1, 0}, {1, 0, 0, 0, 1, 1, 1, 0}, 0, 1, false},
    {81, 8, 9, 2, 0, {4, 0, 0, 1, 0}, {0, 0, 1, 0, 1, 1, 0, 1}, 0, 4, false},
    {82, 9, 9, 1, 1, {4, 0, 0, 1, 0}, {1, 1, 0, 0, 1, 0, 0, 1}, 0, 2, false},
    {83, 5, 6, 2, 2, {3, 0, 0, 1, 0}, {1, 0, 0, 1, 2, 2, 0, 0}, 0, 2, false},
    {84, 7, 13, 3, 1, {3, 0, 0, 1, 0}, {0, 1, 0, 0, 2, 1, 0, 0}, 0, 1, false},
    {85, 8, 14, 6, 0, {3, 0, 0, 0, 0}, {2, 1, 0, 0, 1, 1, 1, 0}, 0, 1, false},
    {86, 9, 11, 3, 1, {4, 0, 0, 1, 0}, {0, 1, 0, 1, 2, 0, 0, 0}, 0, 4, false},
    {87, 11, 11, 0, 0, {5, 0, 0, 1, 0}, {1, 1, 1, 0, 3, 0, 0, 0}, 0, 3, false},
    {88, 10, 12, 2, 1, {4, 0, 0, 1, 0}, {1, 1, 1, 0, 2, 0, 1, 0}, 0, 1, false},
    {89, 8, 10, 4, 1, {3, 0, 0, 1, 0}, {0, 0, 0, 0, 0, 0, 2, 1}, 0, 2, false},
    {90, 9, 11, 3, 1, {4, 0, 0, 2, 0}, {0, 1, 0, 0, 1, 1, 0, 1}, 0, 1, false},
    {146, 5, 7, 1, 0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, 3, 0, true},
    {147, 2, 3, 1, 0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, true},
    {148, 6, 8, 0, 0, {0, 0, 0, 0, 0}, {3, 1, 1, 0, 0, 0, 2, 0}, 3, 0, true},
    {149, 1, 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, 1, 0, true},
    {150, 7, 8, 0, 0, {0, 4, 2, 1, 0}, {1, 0, 1, 0, 2, 0, 0, 0}, 1, 0, false},
    {151, 9, 11, 0, 0, {0, 0, 0, 0, 1}, {3, 1, 0, 0, 0, 0, 0, 0}, 0, 0, false},
    {152, 9, 14, 0, 0, {0, 0, 0, 0, 0}, {4, 1, 0, 0, 0, 0, 0, 0}, 0, 0, false},
    {153, 8, 13, 0, 0, {0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0, 0, 0}, 0, 0, false},
    {154, 10, 19, 0, 0, {0, 0, 0, 0, 0}, {6, 1, 0, 0, 0, 0, 0, 0}, 0, 0, false},
    {155, 9, 17, 0, 0, {0, 0, 0, 0, 0}, {4, 0, 0, 0, 0, 0, 0, 0}, 0, 0, false},
    {156, 7, 8, 0, 0, {0, 0, 0, 0, 1}, {3, 1, 0, 0, 0, 0, 0, 0}, 0, 0, false},
    {157, 10, 8, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, false},
    {158, 8, 12, 3, 2, {0, 3, 1, 1, 0}, {1, 1, 0, 0, 1, 0, 0, 0}, 1, 0, false},
};

int shores(const LayoutRecorder& r) {
    int n = 0;
    // Block id 19 is the shore; each match adds 1 through the conversion from bool.
    for (const auto& c : r.calls) n += c.code == LayoutCode::GroundBlock && c.id == 19;
    return n;
}

TEST(LagoonLayouts, EachListingHoldsWhatTheLevelTableCounts) {
    // Gives the prop kind for each column of Counts::random, so its order must stay the same as
    // that of the table's columns. Kinds 5 to 8 are not counted here.
    static const int kKinds[8] = {1, 2, 3, 4, 9, 10, 11, 12};
    for (const Counts& row : kTable) {
        const LayoutRecorder r = record(row.level);
        EXPECT_EQ(r.count(LayoutCode::FlatGround), row.flat) << row.level;
        EXPECT_EQ(r.count(LayoutCode::GroundBlock), row.blocks) << row.level;
        EXPECT_EQ(shores(r), row.shores) << row.level;
        EXPECT_EQ(r.count(LayoutCode::DockArea), row.docks) << row.level;
        // The same holds for the hazard columns: index h picks both the code and the table entry.
        const LayoutCode hazards[5] = {LayoutCode::HazardPair, LayoutCode::JellyFishArea, LayoutCode::SharkArea,
                                       LayoutCode::BottomFishArea, LayoutCode::FlyingArea};
        for (int h = 0; h < 5; ++h) EXPECT_EQ(r.count(hazards[h]), row.hazards[h]) << row.level << " hazard " << h;
        for (int k = 0; k < 8; ++k) EXPECT_EQ(r.countOfType(kKinds[k]), row.random[k]) << row.level << " T" << kKinds[k];
        EXPECT_EQ(r.count(LayoutCode::Element), row.fixed) << row.level;
        EXPECT_EQ(r.count(LayoutCode::DecorationArea), row.decoration) << row.level;
        EXPECT_EQ(r.count(LayoutCode::HuntCompletion), row.completionOff ? 1 : 0) << row.level;
        // Docks come first so that furniture knows them; water and docks close every level.
        ASSERT_GE(r.calls.size(), 2u);
        if (row.docks > 0) {
            EXPECT_EQ(r.calls.front().code, LayoutCode::DockArea) << row.level;
        }
        // size() is unsigned, so with fewer than two calls size() - 2 would wrap round; the ASSERT
        // above stops the test before that.
        EXPECT_EQ(r.calls[r.calls.size() - 2].code, LayoutCode::WaterAreas) << row.level;
        EXPECT_EQ(r.calls.back().code, LayoutCode::Docks) << row.level;
    }
}

// Pieces run left to right, each from the end of the one before (pits of 300 in the deep-floor levels); shores stand
// at 500 and alternate.
TEST(LagoonLayouts, TheGroundIsOneChainWithAlternatingShores) {
    // Width in pixels by block id. A recorded block carries no usable width of its own for this
    // check, while a flat stretch brings its width in c.w.
    static const float kBlockWidth[20] = {100, 200, 200, 200, 300, 300, 300, 300, 300, 400,
                                          400, 400, 400, 400, 400, 100, 100, 200, 300, 200};
    for (int level : LagoonLayouts::listedLevels()) {
        const LayoutRecorder r = record(level);
        int lastShore = -1;
        // NAN means that no piece has been seen yet, so the first one may start anywhere.
        float end = NAN;
        for (const auto& c : r.calls) {
            if (c.code != LayoutCode::GroundBlock && c.code != LayoutCode::FlatGround) continue;
            const bool block = c.code == LayoutCode::GroundBlock;
            // The comparison is exact, so an overlap or a gap of even one pixel counts as a break
            // in the chain. Only the two cases below are accepted.
            if (!std::isnan(end) && c.x != end) {
                const bool pit = c.x - end == 300;
                const bool step = level == 154 && c.x == 2750; // a short flat under the next block's start
                EXPECT_TRUE(pit || step) << level << " at " << c.x << " after " << end;
            }
            // The clamp keeps the id inside the 20 widths. A block of id 4 at x 0 ends at 300, and
            // the next piece has to start there.
            end = c.x + (block ? kBlockWidth[std::min(std::max(c.id, 0), 19)] : c.w);
            if (!block || c.id != 19) continue;
            EXPECT_FLOAT_EQ(c.y, 500) << level;
            // The first shore of a level may face either way; from the second on, each must be
            // mirrored differently from the one before.
            if (lastShore >= 0) {
                EXPECT_NE(int(c.mirrored), lastShore) << level << " at " << c.x;
            }
            lastShore = int(c.mirrored);
        }
    }
}

TEST(LagoonLayouts, TheTestLevelDrawsItsLinesAndTurnsTheCheckOff) {
    // The log reads as x,y/width for the flat ground, id and position for the element, and
    // start>end for the lines: one vertical through 0 and three horizontals at 50, 0 and -50. V0
    // is the call that turns the completion check off, and the two closing calls follow it.
    EXPECT_EQ(record(149).log(), "F -10000,0/20000; E22 0,0; L 0,-1000>0,1000; L -2000,50>2000,50; "
                                 "L -2000,0>2000,0; L -2000,-50>2000,-50; V0; WA; DKS");
}

TEST(LagoonLayouts, EitherFlatSwitchLaysOneFlatGroundAndNothingElse) {
    auto debug = DebugVariables::sharedVariables();
    // The flags live in a shared object, so each is cleared again after its levels. Otherwise the
    // second pass would not test its flag alone, and later tests would get flat ground too.
    for (bool* flag : {&debug->flatTestGround, &debug->skipSpawnPositions}) {
        *flag = true;
        // Two listed levels and one without a listing: the switch takes precedence in both cases.
        // The width is 3500 - -3000 = 6500, and even the closing water and dock calls are left
        // out.
        for (int level : {66, 149, 213}) {
            EXPECT_EQ(record(level).log(), "F -3000,0/6500") << level;
        }
        *flag = false;
    }
}

// Every number without a listing: six of seven seabed segments with flat gaps, then a row of jellyfish.
TEST(LagoonLayouts, OtherNumbersGetTheAssembledLevel) {
    // 91, 145 and 159 lie right next to the listed ranges 66 to 90 and 146 to 158, so they catch a
    // range that is one too wide.
    for (int level : {213, 1, 91, 145, 159}) {
        const LayoutRecorder r = record(level);
        ASSERT_FALSE(r.calls.empty()) << level;
        // This stretch ends at -8800 + 3800 = -5000, exactly where the first segment starts.
        EXPECT_EQ(LayoutNotation::format(r.calls.front()), "F -8800,100/3800") << level;
        std::vector<LayoutListing> segments(6);
        std::vector<float> jellyfish;
        std::vector<float> jellyfishY;
        int gaps = 0;
        bool closing = false;
        for (std::size_t i = 1; i < r.calls.size(); ++i) {
            LayoutCall c = r.calls[i];
            if (c.code == LayoutCode::JellyFish) {
                jellyfish.push_back(c.x);
                jellyfishY.push_back(c.y);
                continue;
            }
            if (c.code == LayoutCode::WaterAreas || c.code == LayoutCode::Docks) continue;
            // Segments start every 2500 from -5000, and the gap takes up the last 500 of that. A
            // gap at -500 gives 4500, and 4500 modulo 2500 is 2000. Six segments have five gaps
            // between them.
            if (c.code == LayoutCode::FlatGround && c.w == 500 && std::fmod(c.x + 5000, 2500) == 2000) {
                ++gaps;
                continue;
            }
            // The final flat stands where a sixth gap would, at 7500 + 2000 = 9500, but is 2500
            // wide. It has to be taken out here, since the division below would put it in segment
            // 5.
            if (LayoutNotation::format(c) == "F 9500,100/2500") {
                closing = true;
                continue;
            }
            const int segment = int(std::floor((c.x + 5000) / 2500));
            ASSERT_TRUE(segment >= 0 && segment < 6) << level << " " << LayoutNotation::format(c);
            // Makes x relative to the segment's start so that it can be compared with the listing.
            // A piece at -1800 falls in segment 1, which starts at -2500, and gets the local x
            // 700.
            c.x -= -5000 + 2500.0f * float(segment);
            segments[std::size_t(segment)].push_back(c);
        }
        EXPECT_EQ(gaps, 5) << level;
        EXPECT_TRUE(closing) << level;
        std::set<int> kinds;
        const auto& all = LagoonLayouts::assembledSegmentKinds();
        for (const auto& segment : segments)
            for (std::size_t k = 0; k < all.size(); ++k)
                if (LayoutNotation::format(all[k]) == LayoutNotation::format(segment)) kinds.insert(int(k));
        EXPECT_EQ(kinds.size(), 6u) << level << ": six different kinds";
        // Also guards front() and back() below, which are undefined on an empty vector.
        ASSERT_GE(jellyfish.size(), 5u) << level;
        EXPECT_GE(jellyfish.front(), -6000);
        EXPECT_LT(jellyfish.front(), -4000);
        EXPECT_GE(jellyfish.back(), 8500);
        for (std::size_t j = 1; j < jellyfish.size(); ++j) {
            // The lower limit also requires the jellyfish to be recorded from left to right.
            EXPECT_GE(jellyfish[j] - jellyfish[j - 1], 500) << level;
            EXPECT_LE(jellyfish[j] - jellyfish[j - 1], 2000) << level;
        }
        for (float y : jellyfishY) EXPECT_TRUE(y >= 400 && y <= 500) << y;
        EXPECT_EQ(r.count(LayoutCode::DockArea) + r.count(LayoutCode::HazardPair), 0) << level;
    }
}

using LagoonLayoutWorld = LagoonTest;

// Level 66 built by the world from its listing: the shores give the surfaces -2350..50 and 1250..R:
// build/pictures/lagoon-layout-66.png.
TEST_F(LagoonLayoutWorld, ALevelsShoresGiveItsWaterSurfaces) {
    auto* view = physicsViewAt(engine::Vec2(640, 200), 0.18f);
    // Has to be set before buildLagoon(), because the layout is laid while the level initialises.
    // TearDown() switches it off again.
    ShapedLagoon::withLayout = true;
    buildLagoon(66);
    // buildLagoon() has put the level into the scene, so it is detached before it goes under the
    // scaled view. The fixture's shared pointer keeps it alive in between.
    lagoon->removeFromParent();
    view->addChild(lagoon.get());
    ASSERT_EQ(lagoon->_waterAreas.size(), 2u);
    EXPECT_FLOAT_EQ(lagoon->_waterAreas[0]->surfaceX, -2350);
    // -2350 + 2400 = 50, the right end of the first surface.
    EXPECT_FLOAT_EQ(lagoon->_waterAreas[0]->surfaceWidth, 2400);
    EXPECT_FLOAT_EQ(lagoon->_waterAreas[1]->surfaceX, 1250);
    // The last surface has no shore to end at and runs 50 past the right border.
    EXPECT_FLOAT_EQ(lagoon->_waterAreas[1]->surfaceX + lagoon->_waterAreas[1]->surfaceWidth, right() + 50);
    EXPECT_NEAR(groundTop(world, lagoon->_groundBody, -3000), 600, 3) << "sand on the left";
    EXPECT_NEAR(groundTop(world, lagoon->_groundBody, -1700), 200, 3) << "the seabed";
    PhysicsDebugDraw draw;
    draw.SetFlags(b2Draw::e_shapeBit);
    // Box2D keeps only this pointer, so draw has to live until the picture has been rendered.
    world.SetDebugDraw(&draw);
    harness.step();
    ASSERT_TRUE(harness.renderPNG(picturePath("lagoon-layout-66")));
}

// Level 68 with both its dock spans kept: one plank each; stairs 45 and mirrored 44 on the first (a landing lies
// within 210 of its right end), 44 and mirrored 45 on the second.
TEST_F(LagoonLayoutWorld, DockStairsFollowTheShoresOfTheirLevel) {
    ShapedLagoon::withLayout = true;
    // A dock span may be dropped at random, so seeds are tried until a build keeps both. If none
    // of the 63 does, the ASSERT after the loop stops the test before the sprites are read.
    for (unsigned seed = 1; seed < 64; ++seed) {
        std::srand(seed);
        buildLagoon(68);
        if (lagoon->_docks.size() == 2) break;
    }
    ASSERT_EQ(lagoon->_docks.size(), 2u) << "both spans kept for some seed";
    std::vector<std::string> stairs;
    std::vector<float> planksX;
    for (const engine::Node* holder : lagoon->_levelObjectsNode->children()) {
        // Stairs and planks each sit alone in a holder node, and the holder carries the position
        // and the mirroring. Nodes with no child or several are passed over.
        if (holder->childCount() != 1) continue;
        const std::string frame = frameOf(holder->children()[0]);
        if (frame.rfind("lagoon_dock_stairs_", 0) == 0)
            stairs.push_back(frame.substr(19, 1) + (holder->scaleX() < 0 ? "m" : ""));
        if (frame == "lagoon_dock_piece.png") planksX.push_back(holder->position().x);
    }
    // The order is that of the holders in the node, so this also checks that the first dock's
    // stairs are added before the second's.
    EXPECT_EQ(stairs, (std::vector<std::string>{"2", "1m", "1", "2m"}));
    EXPECT_EQ(planksX, (std::vector<float>{-1050, 2800}));
}

} // namespace
