// A picture of a snow level with its builders called and its physics drawn: build/pictures/snow-level.png.

#include "CatchLevelFixture.h"

#include "engine/debugdraw/DebugPicture.h"
#include "engine/debugdraw/Image.h"
#include "gameplay/PhysicsDebugDraw.h"
#include "levels/Catch_snow.h"
#include "tests/support/PhysicsView.h"
#include "tests/support/Pictures.h"

using SnowPicture = CatchLevelTest;

TEST_F(SnowPicture, ASnowLevelShowsItsGroundCliffsPropsAndAHouse) {
    constexpr float kScale = 0.25f;
    const engine::Vec2 origin(640, 300);
    auto* view = physicsViewAt(origin, kScale);

    GameState::sharedState()->currentLevelNumber = 96;
    auto snow = Catch_snow::createWithWorld(&world, middle, &bodies);
    ASSERT_TRUE(snow);
    hunt = snow;
    view->addChild(snow.get());
    // Flat snow with a fridge and a house, a slope up onto a raised stretch with the mammoth, its cliff down into a
    // gap and the far bank, then a mound.
    snow->addFlatGroundToPosition(engine::Vec2(-2250, 0), 1350);
    snow->addGameElementWithId(2, engine::Vec2(-2000, 0));
    snow->addGameElementWithId(24, engine::Vec2(-1600, 0));
    snow->addGroundBlockWithId(12, engine::Vec2(-900, 0));
    snow->addFlatGroundToPosition(engine::Vec2(-500, 200), 900);
    snow->addGameElementWithId(21, engine::Vec2(-400, 200));
    snow->addCliffToPosition(engine::Vec2(400, 200), true);
    snow->addCliffToPosition(engine::Vec2(700, 200), false);
    snow->addFlatGroundToPosition(engine::Vec2(700, 200), 600);
    snow->addGroundBlockWithId(13, engine::Vec2(1300, 0), true);
    snow->addFlatGroundToPosition(engine::Vec2(1700, 0), 950);
    snow->addGameElementWithId(16, engine::Vec2(1900, 0));
    snow->updateLayerPositionsWithRatio(engine::Vec2(1, 0), engine::Vec2(0, 0));

    PhysicsDebugDraw draw;
    draw.SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit);
    world.SetDebugDraw(&draw);
    for (int i = 0; i < 5; ++i) harness.step();
    ASSERT_TRUE(harness.renderPNG(picturePath("snow-level")));
    const engine::Image image = engine::renderPicture();
    const auto lit = [&](const engine::Vec2& at) {
        return litNear(image, static_cast<int>(origin.x + at.x * kScale), static_cast<int>(origin.y + at.y * kScale));
    };
    EXPECT_TRUE(lit(engine::Vec2(-100, 200))) << "the raised stretch";
    EXPECT_TRUE(lit(engine::Vec2(-1950, 44))) << "the fridge";
    world.SetDebugDraw(nullptr);
}
