// A picture of a lagoon level with its physics drawn: build/pictures/lagoon-level.png. Two islands with landing
// blocks, the water surface between them, a dock with its stairs, props on the sea floor, a house on stilts, a
// moored boat and a bottom fish.

#include "LagoonFixture.h"

#include "engine/debugdraw/DebugPicture.h"
#include "engine/debugdraw/Image.h"
#include "gameplay/CameraHelper.h"
#include "gameplay/PhysicsDebugDraw.h"
#include "levels/BottomFish.h"
#include "levels/DockInfo.h"
#include "levels/WaterArea.h"
#include "tests/support/PhysicsView.h"
#include "tests/support/Pictures.h"

using LagoonPicture = LagoonTest;

// Level coordinates become pixels by scaling with 0.35 and adding the origin (640, 200). The steps
// depend on each other: the blocks record the borders that the water surface is made from, the
// fish needs its area first, and the surface has no columns to splash until the camera is
// registered.
TEST_F(LagoonPicture, ALagoonLevelShowsWaterDocksAndABottomFish) {
    constexpr float kScale = 0.35f;
    const engine::Vec2 origin(640, 200);
    auto* view = physicsViewAt(origin, kScale);
    buildLagoon(66, [](LevelInfo& info) {
        info.leftBorder = -1600;
        info.rightBorder = 1600;
        info.spawnPositions.clear();
    });
    // Behind the game and front layers, as in the hunt.
    lagoon->removeFromParent(false);
    view->addChild(lagoon.get(), -1);

    lagoon->addFlatGroundToPosition(engine::Vec2(-1600, 600), 500);
    // A landing block is 200 px wide and puts a water border at its middle, so these two give
    // -1000 with the water to its right and 1000 with the water to its left. They pair into the
    // one surface asserted below. The left block has to come first, because borders pair in the
    // order they were added.
    lagoon->addGroundBlockWithId(19, engine::Vec2(-1100, 500), true);
    lagoon->addGroundBlockWithId(19, engine::Vec2(900, 500), false);
    lagoon->addFlatGroundToPosition(engine::Vec2(1100, 600), 500);
    lagoon->_docks.push_back(DockInfo::createWithStartPosition(engine::Vec2(-950, 600), engine::Vec2(-350, 600)));
    lagoon->addGameElementWithId(22, engine::Vec2(-300, 0), false);
    lagoon->addGameElementWithId(18, engine::Vec2(250, 0), true);
    lagoon->addGameElementWithId(35, engine::Vec2(650, 0), false);
    lagoon->addGameElementWithId(29, engine::Vec2(0, 540), false);
    // A zero-width area leaves no choice of x, so the fish stands at -750.
    lagoon->addBottomFishArea(engine::Rect(-750, 0, 0, 50));
    lagoon->addWaterAreasToLevel();
    lagoon->addDocksToLevel();
    lagoon->createRandomBottomFish();
    ASSERT_EQ(lagoon->_waterAreas.size(), 1u);
    ASSERT_EQ(lagoon->_bottomFish.size(), 1u);

    auto camera = CameraHelper::create();
    camera->setScale(kScale);
    camera->setPosition(engine::Vec2(1700 * kScale, 300 * kScale));
    lagoon->registerCamera(camera);
    lagoon->updateLayerPositionsWithRatio(engine::Vec2(1, 0), engine::Vec2(0, 0));
    lagoon->makeWaterSplashToPosition(WaterSplashActor, engine::Vec2(200, 560), b2Vec2(0, -20), false);

    PhysicsDebugDraw draw;
    draw.SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit);
    world.SetDebugDraw(&draw);
    for (int i = 0; i < 10; ++i) harness.step();
    ASSERT_TRUE(harness.renderPNG(picturePath("lagoon-level")));
    const engine::Image image = engine::renderPicture();
    // Takes level coordinates, so the checks below can name places as the layout does: (-300, 40)
    // becomes pixel (535, 214).
    const auto lit = [&](const engine::Vec2& at) {
        return litNear(image, static_cast<int>(origin.x + at.x * kScale), static_cast<int>(origin.y + at.y * kScale));
    };
    EXPECT_TRUE(lit(engine::Vec2(-1400, 580))) << "the left island";
    EXPECT_TRUE(lit(engine::Vec2(-650, 590))) << "the dock";
    EXPECT_TRUE(lit(engine::Vec2(-600, 550))) << "the water surface";
    EXPECT_TRUE(lit(engine::Vec2(-300, 40))) << "the geyser";
    // The world holds a bare pointer to the drawer, which is a local of this test.
    world.SetDebugDraw(nullptr);
}
