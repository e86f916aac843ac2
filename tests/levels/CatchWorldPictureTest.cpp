// Pictures of world levels with a few builders called and their physics drawn:
// build/pictures/swamp-level.png, build/pictures/city-level.png.

#include "CatchLevelFixture.h"

#include "engine/debugdraw/DebugPicture.h"
#include "engine/debugdraw/Image.h"
#include "gameplay/PhysicsDebugDraw.h"
#include "levels/Catch_city.h"
#include "levels/Catch_swamp.h"
#include "tests/support/PhysicsView.h"
#include "tests/support/Pictures.h"

class CatchWorldPicture : public CatchLevelTest {
protected:
    static constexpr float kScale = 0.3f;

    // The game layer, a third of level size, with level (0, 0) at the picture pixel.
    PhysicsView* pictureView(const engine::Vec2& origin) {
        _origin = origin;
        return physicsViewAt(origin, kScale);
    }
    // A few frames with the physics drawn, then the picture written and returned as drawn.
    engine::Image renderPicture(const std::string& name) {
        PhysicsDebugDraw draw;
        draw.SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit);
        world.SetDebugDraw(&draw);
        for (int i = 0; i < 5; ++i) harness.step();
        EXPECT_TRUE(harness.renderPNG(picturePath(name)));
        engine::Image image = engine::renderPicture();
        world.SetDebugDraw(nullptr);
        return image;
    }
    // Something is drawn near the level point.
    bool lit(const engine::Image& image, const engine::Vec2& at) const {
        return litNear(image, static_cast<int>(_origin.x + at.x * kScale), static_cast<int>(_origin.y + at.y * kScale));
    }

private:
    engine::Vec2 _origin;
};

TEST_F(CatchWorldPicture, ASwampLevelShowsItsBandsGroundBlocksPropsAndDecorations) {
    auto* view = pictureView(engine::Vec2(520, 250));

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

    const engine::Image image = renderPicture("swamp-level");
    EXPECT_TRUE(lit(image, engine::Vec2(-800, 120))) << "the first bank";
    EXPECT_TRUE(lit(image, engine::Vec2(0, 120))) << "the second bank";
    EXPECT_TRUE(lit(image, engine::Vec2(420, 230))) << "the house's floor";
    EXPECT_TRUE(lit(image, engine::Vec2(-795, 150))) << "the stump";
}

TEST_F(CatchWorldPicture, ACityLevelShowsItsRoofsPropsAndLitFacades) {
    auto* view = pictureView(engine::Vec2(640, 200));

    GameState::sharedState()->currentLevelNumber = 120;
    auto city = Catch_city::createWithWorld(&world, middle, &bodies);
    ASSERT_TRUE(city);
    hunt = city;
    view->addChild(city.get());
    // A metal roof with a vent and a chimney, a slope up onto a garden roof with a plant and a hatch, its edge,
    // then a brick building across a gap with the windmill.
    city->addBuildingIdAreaToPositionX(-1600, 960);
    city->addBuildingIdAreaToPositionX(-640, 800);
    city->addBuildingIdAreaToPositionX(400, 1120);
    city->addRoofType(RoofTypeMetal, -1600, 960);
    city->addRoofType(RoofTypeGarden, -640, 800);
    city->addGroundBlockWithId(2, engine::Vec2(-1600, 200), true);
    city->addFlatGroundToPosition(engine::Vec2(-1600, 200), 800);
    city->addGroundBlockWithId(4, engine::Vec2(-800, 200));
    city->addFlatGroundToPosition(engine::Vec2(-640, 280), 800);
    city->addGroundBlockWithId(2, engine::Vec2(160, 280));
    city->addGroundBlockWithId(1, engine::Vec2(400, 120), true);
    city->addFlatGroundToPosition(engine::Vec2(400, 120), 1120);
    city->addGameElementWithId(2, engine::Vec2(-1500, 200));
    city->addGameElementWithId(9, engine::Vec2(-1100, 200));
    city->addGameElementWithId(5, engine::Vec2(-500, 280));
    city->addSwampToPosition(engine::Vec2(-200, 280), SpawnPositionHoleHatch, 0);
    city->addGameElementWithId(18, engine::Vec2(800, 120));
    city->decorateHouses();
    city->updateLayerPositionsWithRatio(engine::Vec2(1, 0), engine::Vec2(0, 0));

    const engine::Image image = renderPicture("city-level");
    EXPECT_TRUE(lit(image, engine::Vec2(-1200, 200))) << "the metal roof";
    EXPECT_TRUE(lit(image, engine::Vec2(0, 280))) << "the garden roof";
    EXPECT_TRUE(lit(image, engine::Vec2(1000, 120))) << "the brick roof";
}
