// A picture of a beach level with a few builders called and its physics drawn: build/pictures/beach-level.png.

#include "CatchLevelFixture.h"

#include "engine/debugdraw/DebugPicture.h"
#include "engine/debugdraw/Image.h"
#include "gameplay/PhysicsDebugDraw.h"
#include "levels/Catch_beach.h"
#include "tests/support/PhysicsView.h"
#include "tests/support/Pictures.h"

using BeachPicture = CatchLevelTest;

TEST_F(BeachPicture, ABeachLevelShowsItsSandCliffsAndProps) {
    constexpr float kScale = 0.3f;
    const engine::Vec2 origin(640, 250);
    auto* view = physicsViewAt(origin, kScale);

    GameState::sharedState()->currentLevelNumber = 29;
    auto beach = Catch_beach::createWithWorld(&world, middle, &bodies);
    ASSERT_TRUE(beach);
    hunt = beach;
    view->addChild(beach.get());
    // Sand up a slope onto a raised stretch with a house, a drop between two cliff banks, and down again to the sea
    // front with its props and a hole.
    beach->addFlatGroundToPosition(engine::Vec2(-2000, 0), 800);
    beach->addGameElementWithId(6, engine::Vec2(-1900, 0));
    beach->addGameElementWithId(16, engine::Vec2(-1600, 0), true);
    beach->addGroundBlockWithId(12, engine::Vec2(-1200, 0));
    beach->addFlatGroundToPosition(engine::Vec2(-800, 200), 600);
    beach->addGameElementWithId(30, engine::Vec2(-500, 200));
    beach->addCliffToPosition(engine::Vec2(-200, 200), true);
    beach->addCliffToPosition(engine::Vec2(200, 200), false);
    beach->addFlatGroundToPosition(engine::Vec2(200, 200), 400);
    beach->addGroundBlockWithId(12, engine::Vec2(600, 0), true);
    beach->addFlatGroundToPosition(engine::Vec2(1000, 0), 1000);
    beach->addGameElementWithId(22, engine::Vec2(1000, 0));
    beach->addGameElementWithId(23, engine::Vec2(1250, 0), true);
    beach->addSwampToPosition(engine::Vec2(1650, 0), 5701, 0);
    beach->updateLayerPositionsWithRatio(engine::Vec2(0, 0), engine::Vec2(0, 0));

    PhysicsDebugDraw draw;
    draw.SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit);
    world.SetDebugDraw(&draw);
    for (int i = 0; i < 5; ++i) harness.step();
    ASSERT_TRUE(harness.renderPNG(picturePath("beach-level")));
    const engine::Image image = engine::renderPicture();
    const auto lit = [&](const engine::Vec2& at) {
        return litNear(image, static_cast<int>(origin.x + at.x * kScale), static_cast<int>(origin.y + at.y * kScale));
    };
    EXPECT_TRUE(lit(engine::Vec2(-500, 190))) << "the raised stretch";
    EXPECT_TRUE(lit(engine::Vec2(-1000, 100))) << "the slope";
    EXPECT_TRUE(lit(engine::Vec2(1250, 40))) << "the boat";
    world.SetDebugDraw(nullptr);
}
