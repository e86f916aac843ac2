// The layout area adders: which record each makes, its rectangle and the lists it joins.

#include "CatchLevelFixture.h"

#include "actors/AreaForShipToAvoid.h"
#include "actors/CageShip.h"
#include "app/DebugVariables.h"
#include "levels/LevelActionArea.h"
#include "levels/RandomAreaInfo.h"
#include "levels/ZombieEscapePlaceInfo.h"

// Each test calls the area adders directly on a built city hunt and reads back the record just
// made and the lists it went into. Action areas are appended to one shared list, so back() is the
// newest, while some kinds also join a list of their own. Ship areas go to the ship as well, and
// decoration areas are split between two lists by chance.
class CatchLevelAreas : public ShapedCatchLevelTest {
protected:
    void SetUp() override {
        ShapedCatchLevelTest::SetUp();
        buildShaped(WorldThemeCity, nullptr);
        // Counted after the build, so that areas the hunt may already hold are not taken for the
        // test's own.
        areasBefore = hunt->_actionAreas.size();
    }
    size_t added() const { return hunt->_actionAreas.size() - areasBefore; }
    size_t areasBefore = 0;
};

TEST_F(CatchLevelAreas, RoofAreasKeepTheirRectangleAndOnlyLandingAreasReachTheZombies) {
    for (bool direction : {true, false}) {
        hunt->addRoofJumpAreaToPosition(engine::Vec2(500, 300), 120, direction, true);
        // The position is the rectangle's corner, the asked 120 its width, and the height is 100.
        // Both directions give the same rectangle.
        EXPECT_EQ(hunt->_actionAreas.back()->_actionRectangle, engine::Rect(500, 300, 120, 100));
        EXPECT_EQ(hunt->_actionAreas.back()->_areaType, ActionAreaTypeRoof);
    }
    EXPECT_TRUE(hunt->_roofAreas.empty());
    hunt->addRoofLandingAreaToPosition(engine::Vec2(800, 250), 90);
    ASSERT_EQ(hunt->_roofAreas.size(), 1u);
    EXPECT_EQ(hunt->_actionAreas.back(), hunt->_roofAreas[0]);
    EXPECT_TRUE(hunt->_roofAreas[0]->_isLandingArea);
    EXPECT_EQ(hunt->_roofAreas[0]->areaPosition(), engine::Vec2(800, 250));
    // Two jump areas and one landing area; the escape point comes later and goes into another
    // list.
    EXPECT_EQ(added(), 3u);
    hunt->addRoofEscapePointToPosition(engine::Vec2(900, 400), true);
    ASSERT_EQ(hunt->_roofEscapePlaces.size(), 1u);
    EXPECT_EQ(hunt->_roofEscapePlaces[0]->_type, 3);
    EXPECT_TRUE(hunt->_roofEscapePlaces[0]->_flag);
}

TEST_F(CatchLevelAreas, CliffAndWallBushRectangles) {
    struct Case {
        bool cliff, direction;
        engine::Rect rect;
    };
    // The wall bush area reaches 100 px to one side and an end offset to the other. From x = 100
    // the first case runs from 0 to 100 + 150 = 250, and the opposite direction from 100 - 250 =
    // -150 to 200. The cliff areas ignore these offsets: they are 40 wide and start 50 px away on
    // either side, at 150 to 190 or 10 to 50.
    hunt->_endOffsets = {150, 250};
    const Case cases[] = {
        {true, true, engine::Rect(150, 20, 40, 400)},
        {true, false, engine::Rect(10, 20, 40, 400)},
        {false, true, engine::Rect(0, 10, 250, 100)},
        {false, false, engine::Rect(-150, 10, 350, 100)},
    };
    for (const auto& c : cases) {
        const engine::Vec2 at(100, 20);
        if (c.cliff) {
            hunt->addCliffActionAreaToPosition(at, c.direction);
        } else {
            hunt->addWallBushActionAreaToPosition(at, c.direction);
        }
        EXPECT_EQ(hunt->_actionAreas.back()->_actionRectangle, c.rect) << c.cliff << c.direction;
        EXPECT_EQ(hunt->_actionAreas.back()->_areaType, c.cliff ? ActionAreaTypeCliff : ActionAreaTypeWallBush);
    }
    // Only the two wall bush cases join this list; the cliff areas stay out of it.
    EXPECT_EQ(hunt->_wallBushAreas.size(), 2u);
}

TEST_F(CatchLevelAreas, ShipAreasReachTheShipAndOnlyTheShipListOnesTheLevel) {
    // The ship's two lists are added together, so the test holds whichever of them an area goes
    // into. Both calls below must reach the ship, but only the one passing true reaches the
    // level's list.
    const size_t before = hunt->_ship->_flyOverAreas.size() + hunt->_ship->_noHoverAreas.size();
    hunt->addAreaForShipToAvoid(engine::Vec2(0, 100), engine::Vec2(300, 200), false);
    EXPECT_TRUE(hunt->_shipAvoidAreas.empty());
    hunt->addAreaForShipToAvoid(engine::Vec2(400, 100), engine::Vec2(700, 200), true);
    ASSERT_EQ(hunt->_shipAvoidAreas.size(), 1u);
    EXPECT_EQ(hunt->_shipAvoidAreas[0]->_startPoint, engine::Vec2(400, 100));
    EXPECT_EQ(hunt->_ship->_flyOverAreas.size() + hunt->_ship->_noHoverAreas.size(), before + 2);
}

TEST_F(CatchLevelAreas, AboutThreeInTenDecorationAreasBecomeBranchAreas) {
    std::srand(11);
    for (int i = 0; i < 1000; ++i) hunt->addAreaForDecorationObjectsToPosition(engine::Vec2(10.0f * i, 0), 50);
    // With a chance of 0.3 over 1000 tries the spread is about 14.5, so 45 allows roughly three
    // times that. The fixed seed repeats on one platform, but std::rand differs between libraries,
    // so an exact count would not carry over.
    EXPECT_NEAR(static_cast<double>(hunt->_branchAreas.size()), 300, 45);
    // Each area lands in exactly one of the two lists, so together they hold all 1000.
    EXPECT_EQ(hunt->_branchAreas.size() + hunt->_decorationAreas.size(), 1000u);
    for (const auto& area : hunt->_branchAreas) EXPECT_EQ(area->_randomAreaType, RandomAreaBranch);
    const size_t branches = hunt->_branchAreas.size();
    for (int i = 0; i < 100; ++i) hunt->addAreaForDecorationObjectsToPosition(engine::Vec2(0, 0), 50, false);
    EXPECT_EQ(hunt->_branchAreas.size(), branches) << "an area that may not branch never does";
    // The developer switch makes every area that may branch a branch area.
    DebugVariables::sharedVariables()->allDecorationsPlaced = true;
    for (int i = 0; i < 20; ++i) hunt->addAreaForDecorationObjectsToPosition(engine::Vec2(0, 0), 50);
    EXPECT_EQ(hunt->_branchAreas.size(), branches + 20);
    hunt->addPositionForRandomEdibleItem(engine::Vec2(5, 6), 70);
    ASSERT_EQ(hunt->_edibleItemAreas.size(), 1u);
    EXPECT_EQ(hunt->_edibleItemAreas[0]->_areaWidth, 70);
}

TEST_F(CatchLevelAreas, ADetailItemBodyHasTheAskedMass) {
    b2Body* body = hunt->bodyForDetailItemWithSize(engine::Size(64, 32), false, 3);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->GetType(), b2_dynamicBody);
    // Box2D works mass out as density times area, so the density has to follow from the size. At
    // 32 px to the metre this box is 2 by 1 m, and a mass of 3 needs a density of 1.5.
    EXPECT_NEAR(body->GetMass(), 3, 1e-4);
    EXPECT_EQ(body->GetFixtureList()->GetFilterData().maskBits, 0x7AFF);
    // A box with no width has no area to spread a mass over, so no body is returned and a caller
    // must be ready for null.
    EXPECT_EQ(hunt->bodyForDetailItemWithSize(engine::Size(0, 32), false, 3), nullptr) << "no zero-size box";
}
