#include "levels/RayCastCallbackForExplosions.h"

#include <gtest/gtest.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <memory>

namespace {

struct Wall {
    float x;
    BodyKind kind;
};

// A thin wall across the ray at x (metres), of the kind given.
void addWall(b2World& world, const Wall& wall) {
    b2BodyDef def;
    def.position.Set(wall.x, 0);
    BodyHandle handle;
    handle.kind = wall.kind;
    def.userData.pointer = handle.bits();
    b2PolygonShape box;
    box.SetAsBox(0.1f, 2);
    world.CreateBody(&def)->CreateFixture(&box, 0);
}

// Box2D reports the fixtures along a ray in its tree's order, not by distance: every order of making the bodies is
// tried, so an ignored wall before the nearest blocker, reported after it, is among them.
TEST(NearestBlockerRayCast, KeepsTheNearestBlockerWhateverTheReportOrder) {
    std::array<Wall, 3> walls{{{1, BodyKind::ActorBodyPart}, {2, BodyKind::Level}, {8, BodyKind::Level}}};
    std::sort(walls.begin(), walls.end(), [](const Wall& a, const Wall& b) { return a.x < b.x; });
    do {
        b2World world(b2Vec2(0, 0));
        for (const Wall& wall : walls) addWall(world, wall);
        RayCastCallbackForExplosions ray;
        world.RayCast(&ray, b2Vec2(0, 0), b2Vec2(10, 0));
        ASSERT_TRUE(ray.blocked());
        EXPECT_NEAR(ray._point.x, 1.9f, 1e-4f);
        EXPECT_NEAR(ray._fraction, 0.19f, 1e-4f);
    } while (std::next_permutation(walls.begin(), walls.end(), [](const Wall& a, const Wall& b) { return a.x < b.x; }));
}

TEST(NearestBlockerRayCast, ARayPastOnlyIgnoredBodiesIsClear) {
    b2World world(b2Vec2(0, 0));
    addWall(world, {3, BodyKind::ActorBodyPart});
    addWall(world, {6, BodyKind::CustomObstacle});
    RayCastCallbackForExplosions ray;
    world.RayCast(&ray, b2Vec2(0, 0), b2Vec2(10, 0));
    EXPECT_FALSE(ray.blocked());
    EXPECT_EQ(ray._fixture, nullptr);
}

} // namespace
