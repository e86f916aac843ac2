// The level's ground body: its border box, its polygons with their materials, and what stands on them.

#include "LevelFixture.h"

#include "gameplay/CollisionCategories.h"
#include "levels/LevelFixtureData.h"
#include "tests/support/LogCapture.h"

#include <vector>

namespace {

// A border edge in the body's metres. The direction from first to second vertex is kept, so the
// tests also pin which way the border runs.
struct Edge {
    b2Vec2 from, to;
};

// Polygon fixtures are passed over, so ground shapes added later do not change the result. The
// order is that of the body's fixture list.
std::vector<Edge> edgesOf(b2Body* body) {
    std::vector<Edge> edges;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        if (f->GetType() != b2Shape::e_edge) continue;
        const auto* edge = static_cast<const b2EdgeShape*>(f->GetShape());
        edges.push_back({edge->m_vertex1, edge->m_vertex2});
    }
    return edges;
}

} // namespace

class LevelGround : public LevelTest {};

TEST_F(LevelGround, TheBorderBoxReachesPastTheEndsWithAFixedHeight) {
    struct Case {
        engine::Vec2 leftBottom, rightTop;
        float left, right;
    };
    // Each side lies 100 px past the level's border at 32 px to the metre: 0 - 100 = -100 px, or
    // -3.125 m. The third case has far larger vertical borders than the second and must still give
    // the same box.
    const Case cases[] = {
        {{0, 0}, {0, 0}, -3.125f, 3.125f},
        {{-1000, -300}, {1000, 600}, -1100.0f / 32, 1100.0f / 32},
        {{-1000, -5000}, {1000, 9000}, -1100.0f / 32, 1100.0f / 32},
    };
    for (const Case& c : cases) {
        buildLevel(WorldThemeSwamp, c.leftBottom, c.rightTop);
        b2Body* ground = level->_groundBody;
        ASSERT_TRUE(ground);
        EXPECT_EQ(ground->GetType(), b2_staticBody);
        EXPECT_EQ(bodies.find<Level>(ground), level.get());
        // Box2D keeps fixtures newest first: the list holds left, top, right, bottom.
        const std::vector<Edge> edges = edgesOf(ground);
        // Fatal, because the loop below indexes four edges.
        ASSERT_EQ(edges.size(), 4u);
        // The height runs from -16 to 64 m whatever the level's own borders are.
        const b2Vec2 bl(c.left, -16), br(c.right, -16), tr(c.right, 64), tl(c.left, 64);
        // Read from last to first, the edges form a closed loop: bottom to the right, right side
        // up, top to the left, left side down.
        const Edge expected[] = {{tl, bl}, {tr, tl}, {br, tr}, {bl, br}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(edges[i].from.x, expected[i].from.x) << i;
            EXPECT_FLOAT_EQ(edges[i].from.y, expected[i].from.y) << i;
            EXPECT_FLOAT_EQ(edges[i].to.x, expected[i].to.x) << i;
            EXPECT_FLOAT_EQ(edges[i].to.y, expected[i].to.y) << i;
        }
        for (b2Fixture* f = ground->GetFixtureList(); f; f = f->GetNext()) {
            EXPECT_EQ(f->GetFilterData().categoryBits, 0x0200);
            EXPECT_EQ(f->GetFilterData().maskBits, 0xFFFF);
            // This is Box2D's default friction; the polygons get 0.95 instead.
            EXPECT_FLOAT_EQ(f->GetFriction(), 0.2f);
            EXPECT_FALSE(f->IsSensor());
        }
        // All cases share one world and one table, so the entries and the old ground go before the
        // next level is built.
        bodies.clear();
        world.DestroyBody(ground);
    }
}

TEST_F(LevelGround, PolygonsAreMirroredTurnedClockwiseThenMovedInTheCallersArray) {
    buildLevel();
    struct Case {
        b2Vec2 vertex;
        bool mirror;
        float angle;
        engine::Vec2 position, offset;
        b2Vec2 expected;
    };
    // The first case mirrors (1, 0) to (-1, 0), and a clockwise quarter turn makes it (0, 1). The
    // third mirrors (1, 2) to (-1, 2), then adds (1, 2) m of position and (1, 0) m of offset,
    // giving (1, 4). In the last, (0, 1) turns to (0, -1) and the offset of (-2, 1) m is added
    // unturned, giving (-2, 0).
    const Case cases[] = {
        {{1, 0}, true, 90, {0, 0}, {0, 0}, {0, 1}},
        {{1, 0}, false, 90, {0, 0}, {0, 0}, {0, -1}},
        {{1, 2}, true, 0, {32, 64}, {32, 0}, {1, 4}},
        {{0, 1}, false, 180, {0, 0}, {-64, 32}, {-2, 0}},
    };
    for (const Case& c : cases) {
        // The other two vertices merely complete a valid triangle; the first is the one checked.
        // The array is rebuilt for each case because the call overwrites it.
        b2Vec2 vertices[] = {c.vertex, {5, 5}, {5, 6}};
        ASSERT_TRUE(level->createGroundShapeWithVerts(vertices, 3, LevelMaterialGround, c.position, c.offset, c.mirror,
                                                      false, c.angle));
        EXPECT_NEAR(vertices[0].x, c.expected.x, 1e-5f) << c.angle;
        EXPECT_NEAR(vertices[0].y, c.expected.y, 1e-5f) << c.angle;
    }
    // The same array twice: the second polygon is moved twice.
    b2Vec2 twice[] = {{0, 0}, {1, 0}, {0, 1}};
    level->createGroundShapeWithVerts(twice, 3, LevelMaterialRock, engine::Vec2(32, 0), engine::Vec2(0, 0), false);
    level->createGroundShapeWithVerts(twice, 3, LevelMaterialRock, engine::Vec2(32, 0), engine::Vec2(0, 0), false);
    // 32 px is 1 m, so the first vertex goes from 0 to 1 to 2. Code that wants the same place
    // again must pass fresh vertices.
    EXPECT_FLOAT_EQ(twice[0].x, 2);
}

TEST_F(LevelGround, EachPolygonCarriesItsMaterialAndTheGroundsFriction) {
    buildLevel();
    for (LevelMaterialTypes material :
         {LevelMaterialGround, LevelMaterialWood, LevelMaterialRock, LevelMaterialMetal}) {
        b2Vec2 vertices[] = {{0, 0}, {2, 0}, {2, 1}, {0, 1}};
        b2Fixture* fixture = level->createGroundShapeWithVerts(vertices, 4, material);
        ASSERT_TRUE(fixture);
        EXPECT_EQ(fixture->GetBody(), level->_groundBody);
        // The material travels in the fixture's user data, as an invisible child node of the
        // level.
        auto* data = reinterpret_cast<LevelFixtureData*>(fixture->GetUserData().pointer);
        ASSERT_TRUE(data);
        EXPECT_EQ(data->_materialType, material);
        EXPECT_EQ(data->parent(), level.get());
        EXPECT_FALSE(data->isVisible());
        EXPECT_FLOAT_EQ(fixture->GetFriction(), 0.95f);
        EXPECT_EQ(fixture->GetFilterData().categoryBits, 0x0200);
        EXPECT_EQ(fixture->GetFilterData().maskBits, 0xFFFF);
        // The three-argument form lies exactly at the given metres.
        b2AABB box;
        // Box2D widens a polygon's bounding box by b2_polygonRadius on each side, so that margin
        // is taken off before comparing. The identity transform keeps the box in body coordinates.
        fixture->GetShape()->ComputeAABB(&box, b2Transform(b2Vec2(0, 0), b2Rot(0)), 0);
        EXPECT_FLOAT_EQ(box.lowerBound.x + b2_polygonRadius, 0);
        EXPECT_FLOAT_EQ(box.upperBound.y - b2_polygonRadius, 1);
    }
}

TEST_F(LevelGround, APolygonBox2DCannotTakeIsSkippedAndLogged) {
    buildLevel();
    testing_support::LogCapture log;
    // The rejected inputs are three points in a line with no area, too few points, one more than
    // Box2D's usual limit of eight, and a null array.
    b2Vec2 line[] = {{0, 0}, {1, 0}, {2, 0}};
    b2Vec2 two[] = {{0, 0}, {1, 1}};
    b2Vec2 nine[9];
    for (int i = 0; i < 9; ++i)
        nine[i].Set(std::cos(i * 0.7f), std::sin(i * 0.7f));
    // An accepted polygon adds a data node to the level, so an unchanged child count shows that a
    // refused one leaves none behind.
    const int before = static_cast<int>(level->childCount());
    EXPECT_EQ(level->createGroundShapeWithVerts(line, 3, LevelMaterialGround), nullptr);
    EXPECT_EQ(level->createGroundShapeWithVerts(two, 2, LevelMaterialGround), nullptr);
    EXPECT_EQ(level->createGroundShapeWithVerts(nine, 9, LevelMaterialGround), nullptr);
    EXPECT_EQ(level->createGroundShapeWithVerts(nullptr, 3, LevelMaterialGround), nullptr);
    EXPECT_EQ(static_cast<int>(level->childCount()), before);
    EXPECT_EQ(edgesOf(level->_groundBody).size(), 4u);
    EXPECT_EQ(log.count("ground polygon"), 4);
}

TEST_F(LevelGround, ABoxFallsOntoAPolygonAndTheBorderHoldsItIn) {
    buildLevel(WorldThemeSwamp, engine::Vec2(-320, -300), engine::Vec2(320, 600));
    // The floor reaches 20 m to each side, beyond the border at 13.125 m, so the box cannot run
    // off its end and must be stopped by the wall.
    b2Vec2 floor[] = {{-20, -1}, {20, -1}, {20, 0}, {-20, 0}};
    ASSERT_TRUE(level->createGroundShapeWithVerts(floor, 4, LevelMaterialGround));
    auto zombie = actorAt<Zombie>(engine::Vec2(0, 96));
    b2Body* falling = zombie->_body;
    // The helper's body has a default filter; with the zombie legs' bits the contact follows the
    // game's own collision rules.
    b2Filter filter;
    filter.categoryBits = CollisionFilters::zombieLegs.categoryBits;
    filter.maskBits = CollisionFilters::zombieLegs.maskBits;
    falling->GetFixtureList()->SetFilterData(filter);
    // Thrown sideways: the right border edge at x = 420 px stops it.
    falling->SetLinearVelocity(b2Vec2(40, 0));
    // Four seconds at 40 m/s would cover 160 m if nothing held the box, and they leave ample time
    // for the drop from 3 m.
    for (int i = 0; i < 240; ++i)
        world.Step(1.0f / 60, 12, 6);
    // The box is 0.9 m from centre to base and the floor's top is at 0, so an upright box rests
    // with its centre near 0.9.
    EXPECT_NEAR(falling->GetPosition().y, 0.9f, 0.05f);
    EXPECT_LT(falling->GetPosition().x, 420.0f / 32);
}
