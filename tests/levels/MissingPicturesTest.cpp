// Where the atlases lack a level object's pictures (strict assets), the object is left out instead of half made;
// a hole without a zombie's head ignores what needs one.

#include "actors/ZombieHead.h"
#include "app/Allocators.h"
#include "content/ZombieInfoForGameplay.h"
#include "engine/testkit/Harness.h"
#include "gameplay/BodyTable.h"
#include "hud/MiddleGraphicsHolder.h"
#include "levels/Level.h"
#include "levels/LevelItemBush.h"
#include "levels/SceneryItem.h"
#include "levels/SpawnPoint.h"
#include "tests/support/FreshTest.h"
#include "tests/support/LogCapture.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

// Checks that level objects are refused cleanly when something they need is absent. With strict
// assets on, creating a hole or a scenery item gives null, and the level, the batch node and the
// physics world stay as they were. A separate test runs without strict assets, where the hole is
// made but has no head, and sends it the calls that would use one.
class MissingPictures : public testing_support::FreshTest {
protected:
    // Static, because the harness member's initialiser calls it.
    static engine::HarnessConfig strict() {
        engine::HarnessConfig config;
        config.strictAssets = true;
        return config;
    }
    void TearDown() override {
        // The table is emptied before the level goes, and both happen while the world and the
        // harness are still alive.
        bodies.clear();
        level.reset();
    }

    engine::Harness harness{strict()};
    b2World world{b2Vec2(0, -25)};
    BodyTable bodies;
    std::shared_ptr<Level> level;
};

TEST_F(MissingPictures, HolesAndSceneryWithoutTheirFramesAreLeftOut) {
    testing_support::LogCapture log;
    auto middle = MiddleGraphicsHolder::create();
    level = Level::createWithWorld(&world, middle, &bodies);
    ASSERT_TRUE(level);
    level->configureLevelWithWorld(&world, middle);
    EXPECT_FALSE(SpawnPoint::createWithPosition(engine::Vec2(0, 0), GroundSpawnHole, false));
    EXPECT_FALSE(level->addEnemyGroundSpawnPointAtPosition(engine::Vec2(0, 0), true, true, nullptr, GroundSpawnHole));
    // The refused hole must leave no trace: no entry in the level's list and no child in the batch
    // node.
    EXPECT_TRUE(level->_spawnPoints.empty());
    EXPECT_EQ(middle->_batchNode->childCount(), 0u);
    EXPECT_TRUE(log.contains("has no pictures"));

    // Taken after the level is configured, so the level's own bodies count on both sides of the
    // comparison.
    const int bodiesBefore = world.GetBodyCount();
    EXPECT_FALSE(SceneryItem::createSceneryItemToWorld(&world, &bodies, level->_groundBody, engine::Vec2(), 2, 0));
    EXPECT_EQ(world.GetBodyCount(), bodiesBefore);
    EXPECT_EQ(world.GetJointCount(), 0);
}

TEST(HeadlessHole, AHoleWithoutAHeadIgnoresWhatNeedsOne) {
    // The default configuration lets the hole be created, where the strict one above gives null
    // for the same arguments.
    engine::Harness harness;
    auto point = SpawnPoint::createWithPosition(engine::Vec2(0, 0), GroundSpawnHole, false);
    ASSERT_TRUE(point);
    point->startSpawningZombie();
    EXPECT_FALSE(point->_isSpawning);
    EXPECT_EQ(point->spawnOffset(), engine::Vec2(0, 0));
    point->updateZombieInfoWithObject(nullptr);
    EXPECT_FALSE(point->_head);
    point->enableSpawnPoint();
    point->changePeakingDirection(true);
    EXPECT_FALSE(point->_isTurning);
    // The hole is enabled by now, so only the absent head keeps these updates from starting a
    // peek.
    for (int i = 0; i < 10; ++i)
        point->update(1.0f / 60);
    EXPECT_FALSE(point->_isPeeking);
}
