/*
 * Plans swimming paths for zombies placed by hand in a water level and compares the planned points
 * with worked values. The fixture selects the water level before a zombie is made, and its helper
 * puts each swimmer at a chosen depth with the borders out of reach, so a test narrows just what
 * it needs. Most tests call the planner or the target picker directly and read the segment ends,
 * without running a frame. The last one runs frames in a panicking state and watches planned
 * segments being used up.
 */
#include "tests/actors/ZombieFixture.h"

#include "app/DataNode.h"
#include "app/DebugVariables.h"
#include "app/DravikMathUtil.h"
#include "levels/LevelActionArea.h"
#include "levels/LevelInfo.h"

#include <set>

// Swimming paths in a water level: ground at the bottom, the water line at 560 px, the borders where the test puts
// them and walls where a test wants the water blocked.
class ZombieSwimming : public ZombieTest {
protected:
    void SetUp() override {
        ZombieTest::SetUp();
        // Has to be set before a zombie is made: the helper below expects the water flag and the
        // water height directly after creation, with no frame in between.
        GameState::sharedState()->currentLevelNumber = kWaterLevel;
    }
    // A zombie at that point of the water, facing right, with the borders far away.
    std::shared_ptr<Zombie> swimmer(float x, float y) {
        auto z = zombie(x);
        EXPECT_TRUE(z->_levelHasWater);
        EXPECT_FLOAT_EQ(z->_waterLevel, kWaterLine);
        z->teleportToPosition(engine::Vec2(x, y));
        z->updateMovingDirectionInstantlyToRight(true);
        // With borders this far out a path finds no end by itself; a test that wants one sets
        // rightBorder afterwards.
        z->_levelInfo->leftBorder = -100000;
        z->_levelInfo->rightBorder = 100000;
        return z;
    }
    static std::shared_ptr<ActionAreaRoofArea> dock(float x, float y) {
        auto area = ActionAreaRoofArea::create();
        area->_actionRectangle = engine::Rect(x, y, 100, 20);
        area->_areaWidth = 100;
        return area;
    }
    // The planned path: the current segment's end, then every planned segment's end.
    static std::vector<engine::Vec2> ends(const Zombie& z) {
        // The result has at least one entry, and its size is one more than the number of planned
        // segments.
        std::vector<engine::Vec2> out{z._flightPath.end};
        for (const auto& s : z._swimPathSegments) out.push_back(s->points[3]);
        return out;
    }
};

TEST_F(ZombieSwimming, OnlyAZombieDeepEnoughPlansAPath) {
    player(-3000);
    // The band's edge is at 560 - 40 = 520. Starting at 526 gives no path, while 524 still does,
    // so a start slightly above the edge is tolerated although the planned points must stay at or
    // below it.
    const float line = kWaterLine - 40;
    auto shallow = swimmer(0, line + 6);
    shallow->calculateSwimmingPath();
    EXPECT_FALSE(shallow->_isSwimming);
    EXPECT_TRUE(shallow->_swimPathSegments.empty());

    auto deep = swimmer(400, line + 4);
    deep->_levelInfo->rightBorder = 1400;
    deep->calculateSwimmingPath();
    EXPECT_TRUE(deep->_isSwimming);
    EXPECT_TRUE(deep->_flyingOrSwimmingAnimationActive);
    EXPECT_TRUE(deep->_walkAnimationDirty) << "the feet swim";
    const auto path = ends(*deep);
    ASSERT_GE(path.size(), 2u);
    for (std::size_t i = 1; i < path.size(); ++i) EXPECT_GT(path[i].x, path[i - 1].x) << "forward, segment " << i;
    // 1400 + 200 = 1600.
    EXPECT_FLOAT_EQ(path.back().x, 1600) << "the last segment leaves 200 px past the border";
    for (const auto& p : path) EXPECT_LE(p.y, kWaterLine - 40 + 1e-3f) << "below the surface band";
}

TEST_F(ZombieSwimming, WithTheWayBlockedEachSegmentRisesUntilTheSurface) {
    player(-3000);
    auto z = swimmer(0, 200);
    // A box of walls around the swimmer: every probe of the fan hits one.
    wall(engine::Vec2(60, 300), 10, 400);
    wall(engine::Vec2(-60, 300), 10, 400);
    z->calculateSwimmingPath();
    const auto path = ends(*z);
    // Entries are segment ends, so the start at 200 is not among them: 300, 400, 500, and then
    // 521, where a further 100 px would have passed the surface.
    ASSERT_EQ(path.size(), 4u) << "200 -> 300 -> 400 -> 500 -> the surface line";
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        EXPECT_NEAR(path[i].x, z->position().x, 1e-3f);
        EXPECT_NEAR(path[i].y, 300 + 100 * float(i), 1e-3f);
    }
    EXPECT_NEAR(path.back().y, kWaterLine - 39, 1e-3f);
}

TEST_F(ZombieSwimming, ANearDockEndsThePathOnIt) {
    struct Case {
        float distance;
        bool landsOnDock;
    };
    player(-3000);
    // The limit is exclusive: a dock 199 px ahead is taken as the target, one at exactly 200 px is
    // not.
    for (const Case& c : {Case{199, true}, Case{200, false}}) {
        SCOPED_TRACE(c.distance);
        auto z = swimmer(0, 300);
        z->_roofEdgeX = -1000;
        z->_roofAreas = {dock(z->position().x + c.distance, 300)};
        const auto target = z->calculateRandomSwimTarget(z->position(), true, 300);
        EXPECT_EQ(target->point == z->_roofAreas[0]->areaPosition(), c.landsOnDock);
        // The flag tells the planner whether to go on after this target, so a dock clears it and
        // open water keeps it set.
        EXPECT_EQ(target->flag, !c.landsOnDock);
        z->removeFromParent();
        z->_zombieTickEnabled = false;
        _zombies.clear();
    }
}

TEST_F(ZombieSwimming, ABossSurfacesEverySoManySegments) {
    player(-3000);
    auto boss = swimmer(0, 200);
    boss->_isBoss = true;
    // One entry per target asked for, true when the target lies at the boss's surface height.
    // Targets 1 to 5 stay below, 6 to 8 surface and the 9th is below again; by the end the
    // interval has to lie between 4 and 6.
    std::vector<bool> surfaced;
    for (int i = 0; i < 14; ++i) {
        const auto t = boss->calculateRandomSwimTarget(boss->position(), true, 300);
        surfaced.push_back(std::fabs(t->point.y - (kWaterLine - boss->_swimDepth)) < 1e-3f);
        EXPECT_TRUE(t->flag);
    }
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(surfaced[std::size_t(i)]) << i;
    for (int i = 5; i < 8; ++i) EXPECT_TRUE(surfaced[std::size_t(i)]) << "segment " << i + 1;
    EXPECT_FALSE(surfaced[8]);
    EXPECT_GE(boss->_bossSurfaceInterval, 4);
    EXPECT_LE(boss->_bossSurfaceInterval, 6);
}

TEST_F(ZombieSwimming, AnEndlessOpenWaterPlanStopsAt64Segments) {
    player(-3000);
    // No border in reach and nothing in the way: every target goes on.
    auto z = swimmer(0, 200);
    z->calculateSwimmingPath();
    // That is the current segment plus 63 planned ones. Without the cap this plan would not end,
    // since no border, dock or wall stops it.
    EXPECT_EQ(ends(*z).size(), 64u);
}

TEST_F(ZombieSwimming, ShufflingKeepsTheEntriesAndLeavesOneAlone) {
    std::vector<std::shared_ptr<DataNode>> one{DataNode::dataWithInt(7)};
    DravikMathUtil::shuffleArray(one);
    EXPECT_EQ(one.front()->integer, 7);
    std::vector<std::shared_ptr<DataNode>> many;
    for (int i = 0; i < 10; ++i) many.push_back(DataNode::dataWithInt(i));
    DravikMathUtil::shuffleArray(many);
    std::set<int> seen;
    for (const auto& n : many) seen.insert(n->integer);
    // Ten different values in ten places: a swap that overwrote an entry would leave a duplicate
    // and a smaller set.
    EXPECT_EQ(seen.size(), 10u);
}

TEST_F(ZombieSwimming, APanickingZombieSwimsItsPathSegmentBySegment) {
    player(-3000);
    DebugVariables::sharedVariables()->debugZombiesIgnorePlayer = true;
    auto z = swimmer(0, 250);
    z->_levelInfo->rightBorder = 1200;
    z->_idling = false;
    z->_hideGraceSeconds = 1000;
    z->_fearState = Zombie::kFearPanicking;
    z->_movingTarget = engine::Vec2(5000, 250);
    z->_movingTargetType = Zombie::MovingTargetEscapePlace;
    z->_hasLaughed = true;
    z->_evadeJumpDelay = 100000;
    frames(2);
    ASSERT_TRUE(z->_isSwimming);
    const std::size_t planned = z->_swimPathSegments.size();
    // The extremes start reversed so that the first frame replaces both. The assertion on
    // _isSwimming above guarantees at least one pass; without it the two depth checks could
    // succeed on these start values.
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 240 && z->_isSwimming; ++i) {
        frames(1);
        lowest = std::min(lowest, z->position().y);
        highest = std::max(highest, z->position().y);
    }
    EXPECT_LT(z->_swimPathSegments.size(), planned) << "segments were swum";
    EXPECT_GT(z->position().x, 150);
    EXPECT_LT(highest, kWaterLine) << "it stays under water";
    EXPECT_GT(lowest, 0) << "and off the bottom";
}
