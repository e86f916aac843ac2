// The lagoon's water surface: layout, splashes, springs and spreading, culling and the drawn quads.

#include "levels/WaterArea.h"

#include "engine/testkit/Harness.h"
#include "tests/support/FreshTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Builds water surfaces without a level and reads their columns, waves and quads directly. An
// update takes the camera's rectangle and a time step. The springs run while the surface is in
// view, whereas the waves also move on when it is not, so tests of the springs alone call the
// simulation step and leave the waves out.
class Water : public testing_support::FreshTest {
protected:
    // The lagoon's layout: 20 px band ending on the water line y = 100, columns every 10 px at most.
    std::shared_ptr<WaterArea> surface(float x, float width, float viewWidth = 1280) {
        auto area = WaterArea::create();
        EXPECT_TRUE(area);
        // The band starts at y = 80 and is 20 high, so its top meets the water line at 100. The
        // last two arguments are the width of the view and the length of the fade at each end.
        area->init(engine::Vec2(x, 80), engine::Vec2(width, 20), 10, 100, viewWidth, 4);
        return area;
    }
    static engine::Rect cameraAt(float left, float width = 1280) { return engine::Rect(left, 0, width, 720); }
    static float movingY(const WaterArea& area, int column) {
        // The vertices hold two rows of equal length, first the fixed edge and then the moving
        // line. With 20 columns, column 3 of the moving line is vertex 23.
        return area._vertices[static_cast<size_t>(area._columnCount + column)].y;
    }

    engine::Harness harness;
};

TEST_F(Water, LaysOutColumnsEvenlyWithStillEnds) {
    auto area = surface(100, 200);
    ASSERT_EQ(area->_columnCount, 20);
    // Twenty columns have 19 gaps between them, so the spacing is 200 / 19, about 10.53.
    const float s = 200.0f / 19;
    EXPECT_FLOAT_EQ(area->_spacing, s);
    // The margin is 100 px in whole columns: 100 / 10.53 = 9.5, cut to 9.
    EXPECT_EQ(area->_marginColumns, static_cast<int>(100 / s));
    EXPECT_EQ(area->_visibleColumnCount, 20); // the whole stretch fits the view
    ASSERT_EQ(area->_vertices.size(), 40u);
    // The fixed edge runs right to left on the water line, the moving line left to right 20 px below it.
    EXPECT_EQ(area->_vertices[0], engine::Vec2(300, 100));
    EXPECT_NEAR(area->_vertices[19].x, 100, 1e-3);
    EXPECT_EQ(area->_vertices[20], engine::Vec2(100, 80));
    EXPECT_NEAR(area->_vertices[39].x, 300, 1e-3);
    // The fade of 4 px is shorter than one gap, so the end columns have factor 0 and their
    // neighbours already have 1.
    for (int i = 0; i < 20; ++i)
        EXPECT_FLOAT_EQ(area->_columns[static_cast<size_t>(i)].edgeFactor, i == 0 || i == 19 ? 0 : 1) << i;
    // A column may rise from its rest at 80 up to the fixed edge at 100.
    EXPECT_FLOAT_EQ(area->_columns[5].maxRise, 20);
}

TEST_F(Water, EdgeFadeRampsTheEndColumns) {
    auto area = WaterArea::create();
    area->init(engine::Vec2(0, 0), engine::Vec2(100, 20), 10, 0, 1000, 30); // s = 100 / 9
    const float s = 100.0f / 9;
    // Column 1 lies 11.1 from the left end, so 11.1 / 30 = 0.37. Column 4 is past the fade. Column
    // 8 lies 88.9 along, 18.9 into the right fade, and gets 1 - 0.63 = 0.37, the mirror of column
    // 1.
    EXPECT_FLOAT_EQ(area->_columns[1].edgeFactor, s / 30);
    EXPECT_FLOAT_EQ(area->_columns[4].edgeFactor, 1);
    EXPECT_FLOAT_EQ(area->_columns[8].edgeFactor, 1 - (8 * s - 70) / 30);
}

TEST_F(Water, SurfaceNarrowerThanTwoColumnsDoesNothing) {
    // At 10 px a column, 19 px gives one column, and a surface needs two. It then keeps none at
    // all, and splashes and updates must leave it alone.
    for (float width : {0.0f, 5.0f, 19.0f}) {
        auto area = surface(0, width);
        EXPECT_EQ(area->_columnCount, 0) << width;
        area->Splash(width / 2, -10);
        area->Update(cameraAt(-100), 1.0f / 60);
        EXPECT_TRUE(area->primitives().empty()) << width;
    }
}

TEST_F(Water, SplashSetsOnlyTheColumnStrictlyInside) {
    auto area = surface(100, 200);
    const float s = area->_spacing;
    struct Case {
        float x;
        int column; // -1: nothing changes
    };
    // The ends themselves count as outside. A hit between two columns goes to the left one, so 5.5
    // spacings give column 5. Column 0 can be hit too, but its factor of 0 leaves its speed at 0.
    const Case cases[] = {{100, -1}, {300, -1}, {50, -1}, {350, -1}, {100 + 5.5f * s, 5}, {100 + 0.5f * s, 0}};
    for (const Case& c : cases) {
        // Laying out again clears the speed that the case before has left.
        area->init(engine::Vec2(100, 80), engine::Vec2(200, 20), 10, 100, 1280, 4);
        area->Splash(c.x, -8);
        for (int i = 0; i < 20; ++i) {
            const float expected = i == c.column ? -8 * area->_columns[static_cast<size_t>(i)].edgeFactor : 0;
            EXPECT_FLOAT_EQ(area->_columns[static_cast<size_t>(i)].speed, expected) << c.x << " column " << i;
        }
    }
    // A later splash replaces the speed, never adds to it.
    area->Splash(100 + 5.5f * s, -8);
    area->Splash(100 + 5.5f * s, 3);
    EXPECT_FLOAT_EQ(area->_columns[5].speed, 3);
}

TEST_F(Water, SplashSpreadsToNeighboursAndDiesAwayWhileTheEndsStayStill) {
    auto area = surface(100, 200);
    area->Splash(200, -6);
    // The splash at 200 is 100 from the left end: 100 / 10.53 = 9.5, so column 9 is hit.
    const int hit = static_cast<int>(100 / area->_spacing);
    float deepest = 80;
    for (int tick = 0; tick < 20; ++tick) {
        area->Update(cameraAt(0), 1.0f / 60);
        // Three columns away from the hit, so a change here can come only through the spreading.
        deepest = std::min(deepest, area->_columns[static_cast<size_t>(hit + 3)].height);
        for (const auto& c : area->_columns)
            EXPECT_LE(c.height, 100.5f); // never far above the fixed edge
    }
    EXPECT_LT(deepest, 79.9f); // the neighbours moved
    // 3000 ticks of 1/60 s are 50 seconds, long enough for the waves of the splash to die down.
    for (int tick = 0; tick < 3000; ++tick)
        area->Update(cameraAt(0), 1.0f / 60);
    for (const auto& c : area->_columns) {
        EXPECT_NEAR(c.height, 80, 0.05f);
        EXPECT_NEAR(c.speed, 0, 0.01f);
    }
    // The ends are compared with their rest values and not with a tolerance, because a factor of 0
    // cancels each change to them.
    for (int end : {0, 19}) {
        EXPECT_FLOAT_EQ(area->_columns[static_cast<size_t>(end)].height, 80);
        EXPECT_FLOAT_EQ(area->_columns[static_cast<size_t>(end)].speed, 0);
        EXPECT_FLOAT_EQ(movingY(*area, end), 80); // no wave at the ends either
    }
}

TEST_F(Water, SpringStepCapsTheRiseAtTheFixedEdge) {
    auto area = surface(100, 200);
    area->_passes = 0; // the spring step alone
    area->Splash(200, 500);
    area->UpdateSimulation(cameraAt(0));
    const int hit = static_cast<int>(100 / area->_spacing);
    // Without the cap the column would jump from 80 to 80 + 496. It stops at 80 + 20 = 100.
    EXPECT_FLOAT_EQ(area->_columns[static_cast<size_t>(hit)].height, 100);
    // The cap holds the height and leaves the speed alone. The column starts at rest height, so
    // the tension adds nothing and damping takes 0.008 * 500 = 4, which leaves 496.
    EXPECT_FLOAT_EQ(area->_columns[static_cast<size_t>(hit)].speed, 500 - 0.008f * 500);
}

TEST_F(Water, ANarrowSurfaceInViewKeepsMovingWhileOneOutOfViewRests) {
    // Surface 1000..1200; a camera from 700 to 1500 sees all of it although 700 + 200 < 1000.
    struct Case {
        float cameraLeft;
        bool moves;
    };
    // The camera at 1100 sees the right half. At -300 its view ends at 500, short of the surface,
    // and at 1201 it starts just past the right end.
    const Case cases[] = {{700, true}, {1100, true}, {-300, false}, {1201, false}};
    for (const Case& c : cases) {
        auto area = surface(1000, 200, 800);
        area->Splash(1100, -6);
        area->Update(cameraAt(c.cameraLeft, 800), 1.0f / 60);
        const int hit = static_cast<int>(100 / area->_spacing);
        EXPECT_EQ(area->_columns[static_cast<size_t>(hit)].height != 80, c.moves) << c.cameraLeft;
    }
}

TEST_F(Water, CulledSurfaceRedrawsItsLastStretchWithTheWavesMoving) {
    auto area = surface(0, 3000, 800);
    // This update, with the surface in view, fixes the stretch that the next one has to draw
    // again.
    area->Update(cameraAt(1000, 800), 1.0f / 60);
    const int first = area->_firstVisible, end = area->_endVisible;
    const float before = movingY(*area, first + 10);
    const float time = area->_waves[2].time;
    area->Splash(30 * area->_spacing, -6);
    // The surface ends at 3000, so a camera at 5000 sees none of it. The long step of 0.5 s makes
    // the change in the waves plain.
    area->Update(cameraAt(5000, 800), 0.5f);
    EXPECT_EQ(area->_firstVisible, first);
    EXPECT_EQ(area->_endVisible, end);
    EXPECT_FLOAT_EQ(area->_waves[2].time, time - 0.5f); // the third wave runs backwards
    EXPECT_NE(movingY(*area, first + 10), before);
    EXPECT_FLOAT_EQ(area->_columns[30].height, 80); // springs stood still
    EXPECT_FALSE(area->primitives().empty());
}

TEST_F(Water, DrawsQuadsForTheHandledColumnsOnly) {
    auto area = surface(0, 5000, 800); // s = 5000 / 499, margin 9 columns
    const float s = area->_spacing;
    // The sum is cut, not its parts: 800 / 10.02 + 18 = 97.8, which gives 97 columns.
    ASSERT_EQ(area->_visibleColumnCount, static_cast<int>(800 / s + 2 * area->_marginColumns));

    area->Update(cameraAt(2000, 800), 1.0f / 60);
    // The range starts 100 px left of the camera: 1900 / 10.02 = 189.6, so column 189. The end,
    // 189 + 97 = 286, is one past the last handled column.
    const int first = static_cast<int>((2000 - 100) / s);
    EXPECT_EQ(area->_firstVisible, first);
    EXPECT_EQ(area->_endVisible, first + area->_visibleColumnCount);
    const auto& quads = area->primitives();
    // One strip per pair of handled columns plus the strip reaching back to the column before them.
    ASSERT_EQ(quads.size(), static_cast<size_t>(area->_visibleColumnCount));
    const auto& last = quads.front(); // drawn from the right
    // The last handled column is the end minus 1, so the rightmost strip begins one column before
    // that, at 284.
    const int c = area->_endVisible - 2;
    ASSERT_EQ(last.points.size(), 4u);
    // The corners run right to left along the fixed edge and then left to right along the moving
    // line, the order in which the vertices are stored.
    EXPECT_NEAR(last.points[0].x, (c + 1) * s, 0.01);
    EXPECT_FLOAT_EQ(last.points[0].y, 100);
    EXPECT_NEAR(last.points[1].x, c * s, 0.01);
    EXPECT_NEAR(last.points[2].x, c * s, 0.01);
    EXPECT_NEAR(last.points[3].x, (c + 1) * s, 0.01);
    EXPECT_EQ(last.fill, area->_color);
    EXPECT_EQ(last.borderWidth, 0);
    EXPECT_NEAR(quads.back().points[1].x, (first - 1) * s, 0.01);

    // With the camera left of the surface the range starts at column 0 and nothing is drawn left of it.
    area->Update(cameraAt(-300, 800), 1.0f / 60);
    EXPECT_EQ(area->_firstVisible, 0);
    // Column 0 has no column before it, so the strip reaching back falls away and 97 columns give
    // 96 quads.
    EXPECT_EQ(area->primitives().size(), static_cast<size_t>(area->_visibleColumnCount - 1));
    EXPECT_NEAR(area->primitives().back().points[1].x, 0, 0.01);
}

} // namespace

namespace {
// The spreading as a plain left-to-right sweep over the columns, the form the rows must reproduce bit for bit.
void sweep(std::vector<WaterArea::WaterColumn>& columns, int passes) {
    const int n = static_cast<int>(columns.size());
    for (auto& c : columns) {
        // The speed is brought up to date before the height, so the height moves by the new speed.
        // Swapping the two lines would change the results.
        c.speed += WaterArea::_tension * (c.targetHeight - c.height) - WaterArea::_dampening * c.speed;
        c.height += c.edgeFactor * c.speed;
        c.height = std::min(c.height, c.targetHeight + c.maxRise);
    }
    for (int pass = 0; pass < passes; ++pass) {
        // This loop changes speeds and stores deltas but leaves the heights alone, so the deltas
        // of one pass come from the same heights whatever the order of the columns.
        for (int k = 0; k < n; ++k) {
            auto& c = columns[static_cast<size_t>(k)];
            if (k > 0) {
                auto& l = columns[static_cast<size_t>(k - 1)];
                c.leftDelta = WaterArea::_spread * (c.height - l.height);
                // The factor scales the whole speed and not just the added part, so a column in
                // the fade loses speed each time a neighbour writes to it.
                l.speed = l.edgeFactor * (l.speed + c.leftDelta);
            }
            if (k < n - 1) {
                auto& r = columns[static_cast<size_t>(k + 1)];
                c.rightDelta = WaterArea::_spread * (c.height - r.height);
                r.speed = r.edgeFactor * (r.speed + c.rightDelta);
            }
        }
        // Heights follow in a loop of their own, once the deltas are complete. Columns 0 to n - 2
        // hand theirs out, and that range is part of the numbers to be matched.
        for (int k = 0; k < n - 1; ++k) {
            const auto& c = columns[static_cast<size_t>(k)];
            if (k > 0)
                columns[static_cast<size_t>(k - 1)].height +=
                    c.leftDelta * columns[static_cast<size_t>(k - 1)].edgeFactor;
            columns[static_cast<size_t>(k + 1)].height += c.rightDelta * columns[static_cast<size_t>(k + 1)].edgeFactor;
        }
    }
}
} // namespace

TEST_F(Water, SpreadingGivesTheSweepsNumbersExactly) {
    // Two, three and four columns hold every end case of the rows; without an edge fade the ends move too.
    struct Case {
        float width, fade;
    };
    const Case cases[] = {{20, 0}, {30, 0}, {40, 0}, {40, 4}, {370, 0}, {370, 4}};
    for (const auto& c : cases) {
        auto area = WaterArea::create();
        area->init(engine::Vec2(0, 80), engine::Vec2(c.width, 20), 10, 100, 1280, c.fade);
        // Copied before the first step, so both sides start from the same columns.
        std::vector<WaterArea::WaterColumn> expected = area->_columns;
        const int n = area->_columnCount;
        for (int tick = 0; tick < 300; ++tick) {
            // Every 37th tick sets the same speed on both sides, straight in the column and past
            // the splash rules, so an end column can be hit as well. With four columns, tick 74
            // hits 518 % 4 = 2 with -9.5 + 4 = -5.5.
            if (tick % 37 == 0) {
                const auto hit = static_cast<size_t>((tick * 7) % n);
                area->_columns[hit].speed = expected[hit].speed = -9.5f + float(tick % 5);
            }
            // The camera covers the widest case of 370, so the whole surface is in range, as it is
            // for the sweep.
            area->UpdateSimulation(cameraAt(0));
            sweep(expected, area->_passes);
            for (int k = 0; k < n; ++k) {
                const auto& got = area->_columns[static_cast<size_t>(k)];
                const auto& want = expected[static_cast<size_t>(k)];
                const auto where = [&] {
                    return testing::Message() << c.width << "/" << c.fade << " tick " << tick << " column " << k;
                };
                // Exact equality is meant here: even a sum taken in another order can differ in
                // its last bit. The first difference ends the test, since later ticks would only
                // carry it on.
                ASSERT_EQ(got.height, want.height) << where();
                ASSERT_EQ(got.speed, want.speed) << where();
                ASSERT_EQ(got.leftDelta, want.leftDelta) << where();
                ASSERT_EQ(got.rightDelta, want.rightDelta) << where();
            }
        }
    }
}
