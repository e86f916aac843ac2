// Pictures of world levels with a few builders called and their physics drawn:
// build/pictures/swamp-level.png.

#include "CatchLevelFixture.h"

#include "engine/debugdraw/DebugPicture.h"
#include "engine/debugdraw/Image.h"
#include "gameplay/PhysicsDebugDraw.h"
#include "levels/Catch_swamp.h"
#include "tests/support/PhysicsView.h"
#include "tests/support/Pictures.h"

using CatchWorldPicture = CatchLevelTest;

TEST_F(CatchWorldPicture, ASwampLevelShowsItsBandsGroundBlocksPropsAndDecorations) {
    constexpr float kScale = 0.3f;
    const engine::Vec2 origin(520, 250);
    auto* view = physicsViewAt(origin, kScale);

    GameState::sharedState()->currentLevelNumber = 27;
    auto swamp = Catch_swamp::createWithWorld(&world, middle, &bodies);
    ASSERT_TRUE(swamp);
    hunt = swamp;
    view->addChild(swamp.get());
    // A bank, a slope up onto a second bank and its mirror down again, with a decoration on the first bank.
    swamp->addGroundBlockWithId(1, engine::Vec2(-900, 0), false);
    swamp->addGroundBlockWithId(2, engine::Vec2(-300, 0), false);
    swamp->addGroundBlockWithId(1, engine::Vec2(-100, 0), false);
    swamp->addGroundBlockWithId(2, engine::Vec2(100, 0), true);
    swamp->addDecorationItemToPosition(engine::Vec2(-880, 140), "swamp_ground_decorations_4.png");
    // Two more banks; a stump with its branch, a rock, the bait pick-up, a house with its front and a trunk.
    swamp->addGroundBlockWithId(1, engine::Vec2(300, 0), false);
    swamp->addGroundBlockWithId(1, engine::Vec2(500, 0), false);
    swamp->addGameElementWithId(7, engine::Vec2(-850, 125), false);
    swamp->addGameElementWithId(13, engine::Vec2(-80, 125), true);
    swamp->addPickableBaitsToPosition(engine::Vec2(-740, 125));
    swamp->addGameElementWithId(33, engine::Vec2(300, 125), false);
    swamp->addGameElementWithId(23, engine::Vec2(560, 125), false);
    swamp->updateLayerPositionsWithRatio(engine::Vec2(1, 0), engine::Vec2(0, 0));

    PhysicsDebugDraw draw;
    draw.SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit);
    world.SetDebugDraw(&draw);
    for (int i = 0; i < 5; ++i) harness.step();
    ASSERT_TRUE(harness.renderPNG(picturePath("swamp-level")));
    const engine::Image image = engine::renderPicture();
    const auto lit = [&](const engine::Vec2& at) {
        return litNear(image, static_cast<int>(origin.x + at.x * kScale), static_cast<int>(origin.y + at.y * kScale));
    };
    EXPECT_TRUE(lit(engine::Vec2(-800, 120))) << "the first bank";
    EXPECT_TRUE(lit(engine::Vec2(0, 120))) << "the second bank";
    EXPECT_TRUE(lit(engine::Vec2(420, 230))) << "the house's floor";
    EXPECT_TRUE(lit(engine::Vec2(-795, 150))) << "the stump";
    world.SetDebugDraw(nullptr);
}
