// A picture of a test level with its physics drawn: ground and borders, two holes, a bush and two pieces of
// scenery, where the level put them. build/pictures/level-foundation.png.

#include "LevelPictureFixture.h"

#include "app/GNUtils.h"
#include "content/ZombieInfoForGameplay.h"
#include "engine/debugdraw/DebugPicture.h"
#include "gameplay/PhysicsDebugDraw.h"
#include "hud/MaskedActorContainer.h"
#include "levels/LevelItemBush.h"
#include "levels/SceneryItem.h"
#include "levels/SpawnPoint.h"

using LevelPicture = LevelPictureTest;

TEST_F(LevelPicture, ATestLevelShowsItsHolesBushAndSceneryWhereTheLevelPutThem) {
    buildPictureLevel(640, 300, engine::Vec2(-600, -300), engine::Vec2(600, 600));

    // Ground 40 px deep along the level, a wooden step and a rock.
    b2Vec2 floor[] = {{-600.0f / 32, -40.0f / 32}, {600.0f / 32, -40.0f / 32}, {600.0f / 32, 0}, {-600.0f / 32, 0}};
    level->createGroundShapeWithVerts(floor, 4, LevelMaterialGround);
    b2Vec2 step[] = {{0, 0}, {4, 0}, {4, 2}, {0, 2}};
    level->createGroundShapeWithVerts(step, 4, LevelMaterialWood, engine::Vec2(-560, 0), engine::Vec2(0, 0), false);
    b2Vec2 rock[] = {{-1, 0}, {1, 0}, {0, 1.5f}};
    level->createGroundShapeWithVerts(rock, 3, LevelMaterialRock, engine::Vec2(480, 0), engine::Vec2(0, 0), true);

    // Two holes, the first with a zombie peeking near a bait.
    auto container = level->addMaskedActorContainerWithYOffset(0);
    auto peeking =
        level->addEnemyGroundSpawnPointAtPosition(engine::Vec2(-300, 0), true, true, container, GroundSpawnHole);
    auto quiet =
        level->addEnemyGroundSpawnPointAtPosition(engine::Vec2(200, 0), false, true, container, GroundSpawnHole);
    peeking->updateZombieInfoWithObject(ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(20)));
    peeking->enableSpawnPoint();
    peeking->_isBaitNearby = true;
    peeking->_baitPosition = engine::Vec2(-200, 0);
    peeking->_playerPosition = engine::Vec2(500, 0);

    // A bush over its area, swinging.
    auto bushFront = GNUtils::createSprite("swamp_bush_1.png");
    bushFront->setAnchorPoint(engine::Vec2(0.5f, 0));
    bushFront->setPosition(0, 0);
    auto bushBack = GNUtils::createSprite("swamp_bush_1_back.png");
    bushBack->setAnchorPoint(engine::Vec2(0.5f, 0));
    bushBack->setPosition(0, 10);
    middle->addBatchNodeItem(bushBack, 2);
    middle->addBatchNodeItem(bushFront, 9);
    auto bush = LevelItemBush::createWithFrontBush(bushFront, bushBack);
    level->addBushActionArea(engine::Rect(-60, 0, 120, 100), bush, 1);
    bush->swingWithSpeed(10);

    // A ground branch and a trunk's branch on their joints.
    auto branch =
        SceneryItem::createSceneryItemToWorld(&world, &bodies, level->_groundBody, engine::Vec2(-100, 0), 2, 0);
    auto trunk =
        SceneryItem::createSceneryItemToWorld(&world, &bodies, level->_groundBody, engine::Vec2(400, 0), 5, 11);
    ASSERT_TRUE(branch && trunk);
    middle->addBatchNodeItem(branch, 3);
    middle->addBatchNodeItem(trunk, 3);

    PhysicsDebugDraw draw;
    draw.SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit);
    world.SetDebugDraw(&draw);
    for (int i = 0; i < 60; ++i) {
        world.Step(1.0f / 60, 12, 6);
        branch->followBody();
        trunk->followBody();
        harness.step();
    }
    EXPECT_TRUE(peeking->_isPeeking);

    ASSERT_TRUE(harness.renderPNG(picturePath("level-foundation")));
    const engine::Image image = engine::renderPicture();
    EXPECT_TRUE(lit(image, 0, -20));     // the ground
    EXPECT_TRUE(lit(image, -500, 32));   // the wooden step, 64 px high
    EXPECT_TRUE(lit(image, 480, 20));    // the rock
    EXPECT_TRUE(lit(image, -300, 0));    // the peeking hole
    EXPECT_TRUE(lit(image, 200, 0));     // the quiet hole
    EXPECT_TRUE(lit(image, 0, 30));      // the bush
    EXPECT_TRUE(lit(image, -100, 40));   // the ground branch, standing up from its pivot
    EXPECT_TRUE(lit(image, 400, 0));     // the trunk's branch on its joint
    EXPECT_TRUE(lit(image, -300, -60));  // the peeking hole's zombie icon, in the front layer
    EXPECT_FALSE(lit(image, -450, 200)); // open sky
    world.SetDebugDraw(nullptr);
}
