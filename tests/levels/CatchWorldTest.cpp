// What the worlds share: pixel polygons on the level's ground, the cliff edge, branches and the alert area.

#include "CatchLevelFixture.h"

#include "levels/CatchWorld.h"
#include "levels/LevelActionArea.h"
#include "levels/LevelFixtureData.h"

#include <cfloat>

namespace {

// The sides start inverted, so the first box merged in replaces all four. If no fixture is visited
// they stay inverted.
struct Bounds {
    float left = FLT_MAX, bottom = FLT_MAX, right = -FLT_MAX, top = -FLT_MAX;
};

// The pixel bounds of the newest `count` fixtures of a body (Box2D lists the newest first).
Bounds newestFixtures(b2Body* body, int count) {
    Bounds bounds;
    for (b2Fixture* f = body->GetFixtureList(); f && count > 0; f = f->GetNext(), --count) {
        // Box2D's boxes include the polygon radius of 0.01 m, about a third of a pixel at 32 px
        // per metre, which is why the checks allow half a pixel.
        const b2AABB box = f->GetAABB(0);
        bounds.left = std::min(bounds.left, box.lowerBound.x * kPixelsPerMeter);
        bounds.bottom = std::min(bounds.bottom, box.lowerBound.y * kPixelsPerMeter);
        bounds.right = std::max(bounds.right, box.upperBound.x * kPixelsPerMeter);
        bounds.top = std::max(bounds.top, box.upperBound.y * kPixelsPerMeter);
    }
    return bounds;
}

// A fixture without user data counts as LevelMaterialNone. Any other pointer is taken to be a
// LevelFixtureData.
LevelMaterialTypes materialOf(b2Fixture* fixture) {
    const auto* data = reinterpret_cast<const LevelFixtureData*>(fixture->GetUserData().pointer);
    return data ? data->_materialType : LevelMaterialNone;
}

int fixtureCount(b2Body* body) {
    int n = 0;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) ++n;
    return n;
}

} // namespace

using CatchWorldShared = CatchLevelTest;

TEST_F(CatchWorldShared, PixelPolygonsAreMirroredThenTurnedAboutTheirBase) {
    buildHunt(27);
    b2Body* ground = hunt->_groundBody;
    const int before = fixtureCount(ground);
    // The points are placed from x = 100 + 10 and mirrored there, so 0 to 64 becomes 110 - 64 = 46
    // up to 110. The height is untouched: 200 + 32 = 232.
    auto* fixture = CatchWorld::addGroundPolygon(*hunt, {{0, 0}, {64, 0}, {64, 32}, {0, 32}}, LevelMaterialMetal,
                                                 engine::Vec2(100, 200), engine::Vec2(10, 0), true);
    ASSERT_TRUE(fixture);
    Bounds b = newestFixtures(ground, 1);
    EXPECT_NEAR(b.left, 46, 0.5f) << "mirrored about x = 110";
    EXPECT_NEAR(b.right, 110, 0.5f);
    EXPECT_NEAR(b.top, 232, 0.5f);
    EXPECT_EQ(materialOf(fixture), LevelMaterialMetal);

    // A quarter turn clockwise stands the box's width downwards.
    ASSERT_TRUE(CatchWorld::addGroundPolygon(*hunt, {{0, 0}, {64, 0}, {64, 32}, {0, 32}}, LevelMaterialRock,
                                             engine::Vec2(0, 0), engine::Vec2(0, 0), false, 90));
    // Turning clockwise by 90 degrees takes (x, y) to (y, -x), so the 64 by 32 box now spans 0 to
    // 32 across and -64 to 0 in height.
    b = newestFixtures(ground, 1);
    EXPECT_NEAR(b.bottom, -64, 0.5f);
    EXPECT_NEAR(b.right, 32, 0.5f);

    EXPECT_FALSE(CatchWorld::addGroundPolygon(*hunt, {{0, 0}, {10, 0}}, LevelMaterialRock, engine::Vec2(0, 0),
                                              engine::Vec2(0, 0), false))
        << "two points make no polygon";
    EXPECT_FALSE(CatchWorld::addGroundPolygon(*hunt, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}, LevelMaterialRock,
                                              engine::Vec2(0, 0), engine::Vec2(0, 0), false))
        << "a polygon of no area makes no fixture";
    // Just the two successful calls may leave a fixture; the refused polygons must not leave one
    // behind.
    EXPECT_EQ(fixtureCount(ground), before + 2);
}

TEST_F(CatchWorldShared, ACliffEdgeLiesOnItsSideOfThePositionWithBushesOnlyFacingRight) {
    buildHunt(27);
    // A fresh node starts without children, so the indexes used below count the cliff pictures
    // alone.
    hunt->_groundDetailNode = makeNode<engine::Node>();
    b2Body* ground = hunt->_groundBody;
    const size_t areasBefore = hunt->_actionAreas.size();
    const size_t frontBefore = front->_levelFrontGraphicsBatchNode->childCount();

    // The lip reaches from 10 px behind the position to 71 px ahead of it: 290 to 371 here, and
    // -371 to -290 for the mirrored cliff.
    CatchWorld::addCliff(*hunt, "city_", engine::Vec2(300, 100), true, 5);
    Bounds lip = newestFixtures(ground, 1);
    EXPECT_NEAR(lip.left, 290, 0.5f);
    EXPECT_NEAR(lip.right, 371, 0.5f);
    EXPECT_NEAR(lip.top, 100, 0.5f);
    EXPECT_EQ(front->_levelFrontGraphicsBatchNode->childCount(), frontBefore + 1) << "the bushes";

    CatchWorld::addCliff(*hunt, "city_", engine::Vec2(-300, 100), false, 5);
    lip = newestFixtures(ground, 1);
    EXPECT_NEAR(lip.left, -371, 0.5f);
    EXPECT_NEAR(lip.right, -290, 0.5f);
    // The box covers both lip and wall, so its bottom is that of the deeper wall.
    const Bounds wall = newestFixtures(ground, 2);
    EXPECT_NEAR(wall.bottom, 100 - 730, 0.5f);
    EXPECT_EQ(front->_levelFrontGraphicsBatchNode->childCount(), frontBefore + 1) << "no bushes facing left";

    ASSERT_EQ(hunt->_actionAreas.size(), areasBefore + 2);
    EXPECT_EQ(hunt->_actionAreas.back()->_areaType, ActionAreaTypeCliff);
    ASSERT_EQ(hunt->_groundDetailNode->childCount(), 4u);
    // Each cliff adds a face and then a slice, so children 2 and 3 belong to the second,
    // left-facing cliff.
    const auto* face = static_cast<engine::Sprite*>(hunt->_groundDetailNode->children()[2]);
    EXPECT_EQ(face->frameName(), "city_ground_cliff_1.png");
    // The last argument of addCliff lowers the picture by 5 px, while the lip's fixture stays at
    // the position's height.
    EXPECT_EQ(face->position(), engine::Vec2(-300, 95));
    EXPECT_EQ(face->scaleX(), -1);
    const auto* slice = static_cast<engine::Sprite*>(hunt->_groundDetailNode->children()[3]);
    // The slice hangs 296 px below the face, which is itself 5 px down: 301 in all.
    EXPECT_EQ(slice->position(), engine::Vec2(-300, 100 - 301));
    EXPECT_EQ(slice->scaleY(), 30);
}

TEST_F(CatchWorldShared, OnlyTheAlertAreaWakesAnUnawareZombie) {
    buildHunt(27);
    auto zombie = teamActorAt<Zombie>(engine::Vec2(0, 0), 2);
    auto area = LevelActionArea::create();
    for (const int id : {1500, 7665, -1}) {
        // The flag stands for being unaware. It is set again for each id, so one id that cleared
        // it could not hide behind another.
        zombie->_holdsThrowable = true;
        area->_areaId = id;
        CatchWorld::wakeZombieInArea(*area, zombie);
        EXPECT_TRUE(zombie->_holdsThrowable) << id;
    }
    area->_areaId = 7666;
    // A null zombie must be accepted; this call passes simply by returning.
    CatchWorld::wakeZombieInArea(*area, nullptr);
    CatchWorld::wakeZombieInArea(*area, zombie);
    EXPECT_FALSE(zombie->_holdsThrowable);
}
