/*
 * Exercises which baits a hunting level lets an actor see and what happens when a bait is removed.
 * The tests put baits straight into the level's list, add ground with block, then ask the level
 * for a sight ray or the closest bait. List order stands for age, so it decides ties. Removal is
 * checked on both sides that hold a bait: the zombies walking to it and the holes that sensed it.
 */
#include "HuntRulesFixture.h"

#include "actors/Bait.h"
#include "app/GameState.h"
#include "levels/SpawnPoint.h"

namespace {

class CatchLevelBaits : public HuntRulesTest {
protected:
    std::shared_ptr<Bait> baitAt(float x, float y = 0) {
        auto bait = Bait::create();
        bait->setPosition(x, y);
        hunt->_baits.push_back(bait);
        return bait;
    }
};

// The table brackets each reach with its last seen value. Ahead it is 600 px, or 800 with the wide
// flag; behind it is 50 px, or somewhere from 400 up to less than 500 with it. Ahead follows the
// facing, so -600 is seen when facing left.
TEST_F(CatchLevelBaits, SightReachesAheadAndBehindByTheWideFlag) {
    struct Case {
        float dx; // bait x minus viewer x, px
        bool facingRight, wide, seen;
    } cases[] = {
        {500, true, false, true},   {-500, true, false, false}, {-500, true, true, false},
        {-400, true, true, true},   {-50, true, false, true},   {-51, true, false, false},
        {750, true, true, true},    {750, true, false, false},  {600, true, false, true},
        {601, true, false, false},  {-600, false, false, true}, {10, false, false, true},
        {800, true, true, true},    {801, true, true, false},
    };
    const engine::Vec2 viewer(0, 20);
    for (const auto& c : cases) {
        const engine::Vec2 goal(c.dx, 20);
        // The call takes wide before facing, the reverse of the table's order.
        EXPECT_EQ(hunt->sendBaitVisibilityRayCastFromPosition(viewer, goal, c.wide, c.facingRight), c.seen)
            << "dx " << c.dx << " facing right " << c.facingRight << " wide " << c.wide;
    }
    // The range-only test ignores facing but keeps the reach ahead.
    EXPECT_TRUE(hunt->sendBaitVisibilityRayCastFromPosition(viewer, engine::Vec2(-600, 20), false, true, true));
    EXPECT_FALSE(hunt->sendBaitVisibilityRayCastFromPosition(viewer, engine::Vec2(-601, 20), false, true, true));
}

TEST_F(CatchLevelBaits, GroundBetweenHidesTheBait) {
    block(200, 220);
    EXPECT_FALSE(hunt->sendBaitVisibilityRayCastFromPosition(engine::Vec2(0, 20), engine::Vec2(400, 20), true, true));
    EXPECT_TRUE(hunt->sendBaitVisibilityRayCastFromPosition(engine::Vec2(0, 20), engine::Vec2(-300, 20), true, false));
}

TEST_F(CatchLevelBaits, TheNearestSeenBaitWinsAndTiesKeepTheOlder) {
    auto far = baitAt(500);
    baitAt(150);
    auto older = baitAt(-300);
    baitAt(300);
    block(100, 120);
    // Facing left with the wide reach behind: the one behind the block is hidden; 300 px either way ties.
    EXPECT_EQ(hunt->closestBaitActorCanSeeAtPosition(engine::Vec2(0, 0), true, false), older);
    EXPECT_EQ(hunt->closestBaitActorCanSeeAtPosition(engine::Vec2(0, 0), false, false), older);
    // Facing right without the wide flag, the bait behind is out of reach.
    EXPECT_EQ(hunt->closestBaitActorCanSeeAtPosition(engine::Vec2(400, 0), false, true), far);
    // No facing is given here, so 500 and 300 are both 100 px from the viewer at 400, and the one
    // added first wins.
    EXPECT_EQ(hunt->closestBaitActorCouldSeeAtPosition(engine::Vec2(400, 0)), far);
}

TEST_F(CatchLevelBaits, RemovingABaitRetargetsItsZombiesAndTheLastOneClearsTheHoles) {
    auto first = baitAt(300), second = baitAt(-200);
    auto going = zombieAt(0), other = zombieAt(50);
    going->_facingRight = true;
    going->updateBaitOnGound(first);
    other->updateBaitOnGound(second);
    // A hole that sees the first bait, as the level's sensing finds it.
    auto hole = SpawnPoint::create();
    hole->_position = engine::Vec2(250, 0);
    hole->setPosition(hole->_position);
    hole->_isEnabled = hole->_isFacingRight = true;
    hunt->_spawnPoints = {hole};
    GameState::sharedState()->frameNumber = 5;
    hunt->baseUpdate(0);
    // Without a hole that is lured first, the final check for a cleared flag would pass for
    // nothing.
    ASSERT_TRUE(hole->_canSeeBait);

    hunt->baitRemoved(first);
    EXPECT_TRUE(first->_isFinished);
    EXPECT_EQ(hunt->_baits, std::vector<std::shared_ptr<Bait>>{second});
    EXPECT_EQ(going->_baitOnGround, second) << "turned to the next bait it sees, 200 px behind, wide";
    EXPECT_EQ(other->_baitOnGround, second);
    // The flag stays although the bait that set it is gone and the remaining one lies 450 px
    // behind the hole.
    EXPECT_TRUE(hole->_canSeeBait) << "a bait is left";

    hunt->baitRemoved(second);
    EXPECT_FALSE(going->_baitOnGround);
    EXPECT_FALSE(other->_baitOnGround);
    EXPECT_FALSE(hole->_canSeeBait) << "the spawn timer no longer takes the hole as lured";
}

} // namespace
