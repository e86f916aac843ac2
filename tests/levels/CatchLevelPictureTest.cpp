// A picture of a catching level built from its row, with its physics drawn: the ground box and end blocks, the
// cage ship over the left end, the spawn holes with their zombies and a breakable container.
// build/pictures/catching-level.png.

#include "CatchLevelFixture.h"

#include "actors/CageShip.h"
#include "engine/debugdraw/DebugPicture.h"
#include "engine/debugdraw/Image.h"
#include "gameplay/PhysicsDebugDraw.h"
#include "levels/BreakableSpawnObject.h"
#include "tests/support/PhysicsView.h"
#include "tests/support/Pictures.h"

using CatchLevelPicture = CatchLevelTest;

TEST_F(CatchLevelPicture, ABeachLevelShowsItsGroundShipHolesAndContainer) {
    // The whole level, 4550 px wide, scaled into the 1280 px picture.
    constexpr float kScale = 0.26f;
    const engine::Vec2 origin(640, 200);
    auto* view = physicsViewAt(origin, kScale);

    DebugVariables::sharedVariables()->forceLevelObjects = true;
    GameState::sharedState()->huntZombies = {ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(20)),
                                             ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(20)),
                                             ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(20))};
    GameState::sharedState()->levelZombieCount = 3;
    GameState::sharedState()->currentLevelNumber = 47;
    hunt = CatchLevel::createWithWorld(&world, middle, &bodies);
    ASSERT_TRUE(hunt);
    view->addChild(hunt.get());
    ASSERT_EQ(hunt->_breakableSpawnObjects.size(), 1u);
    ASSERT_GE(hunt->_spawnPoints.size(), 1u);

    PhysicsDebugDraw draw;
    draw.SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit);
    world.SetDebugDraw(&draw);
    for (int i = 0; i < 30; ++i) harness.step();
    ASSERT_TRUE(harness.renderPNG(picturePath("catching-level")));
    const engine::Image image = engine::renderPicture();
    const auto lit = [&](const engine::Vec2& at) {
        return litNear(image, static_cast<int>(origin.x + at.x * kScale), static_cast<int>(origin.y + at.y * kScale));
    };
    EXPECT_TRUE(lit(engine::Vec2(0, -150))) << "the ground box";
    EXPECT_TRUE(lit(engine::Vec2(-2400, 50))) << "the left end block, 100 px high";
    EXPECT_FALSE(lit(engine::Vec2(2400, 50))) << "no block at the right end, whose height is 0";
    EXPECT_TRUE(lit(hunt->_ship->position())) << "the ship";
    EXPECT_TRUE(lit(hunt->_breakableSpawnObjects[0]->position())) << "the container";
    for (const auto& point : hunt->_spawnPoints) EXPECT_TRUE(lit(point->position())) << "a hole";
    EXPECT_FALSE(lit(engine::Vec2(0, 1500))) << "open sky";
    world.SetDebugDraw(nullptr);
}
