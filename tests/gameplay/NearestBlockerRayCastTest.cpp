#include "actors/RayCastCallback.h"
#include "actors/RayCastCallbackForGroundOnly.h"
#include "engine/testkit/Harness.h"
#include "gameplay/BodyTable.h"
#include "gameplay/RayCastCallbackForTouchingGround.h"
#include "levels/RayCastCallbackForExplosions.h"
#include "levels/RayCastCallbackForFlyingHazard.h"
#include "tests/support/PhysicsWorld.h"

#include <gtest/gtest.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

namespace {

struct Wall {
    float x;
    BodyKind kind;
};

bool byX(const Wall& a, const Wall& b) {
    return a.x < b.x;
}

// A world of thin walls across the ray; level walls are in the world's body table, the others (actor parts
// of nobody) are not.
class Walls {
public:
    Walls() : _world(b2Vec2(0, 0)) { BodyTable::attachToWorld(&_world, &_bodies); }
    ~Walls() { BodyTable::attachToWorld(&_world, nullptr); }

    void add(const Wall& wall) {
        b2BodyDef def;
        def.position.Set(wall.x, 0);
        BodyHandle handle;
        handle.kind = wall.kind;
        if (wall.kind == BodyKind::Level) handle = _bodies.add(BodyKind::Level, _level);
        def.userData.pointer = handle.bits();
        b2PolygonShape box;
        box.SetAsBox(0.1f, 2);
        _world.CreateBody(&def)->CreateFixture(&box, 0);
    }

    b2World& world() { return _world; }
    const BodyTable& bodies() const { return _bodies; }

private:
    b2World _world;
    BodyTable _bodies;
    std::shared_ptr<engine::Node> _level = testing_support::makeNode<engine::Node>();
};

// Every ray cast that keeps the nearest fixture it accepts, with the fraction it kept (0 when none).
struct NearestRay {
    const char* name;
    std::function<float(Walls&)> cast;
};

template <typename Ray> float castWith(Ray ray, Walls& walls) {
    walls.world().RayCast(&ray, b2Vec2(0, 0), b2Vec2(10, 0));
    return ray._fraction;
}

const NearestRay kRays[] = {
    {"explosions", [](Walls& w) { return castWith(RayCastCallbackForExplosions(), w); }},
    {"ground only", [](Walls& w) { return castWith(RayCastCallbackForGroundOnly(), w); }},
    {"flying hazard", [](Walls& w) { return castWith(RayCastCallbackForFlyingHazard(), w); }},
    {"barrel", [](Walls& w) { return castWith(RayCastCallback(), w); }},
    {"touching ground",
     [](Walls& w) {
         RayCastCallbackForTouchingGround ray(w.bodies(), std::weak_ptr<Actor>());
         w.world().RayCast(&ray, b2Vec2(0, 0), b2Vec2(10, 0));
         return ray.fraction;
     }},
};

// Box2D reports the fixtures along a ray in its tree's order, not by distance: every order of making the bodies is
// tried, so an ignored wall before the nearest one, reported after it, is among them. Passing a fixture over must
// leave the ray clipped where it was, or a farther wall takes the nearest one's place.
TEST(NearestBlockerRayCast, EveryRayKeepsTheNearestWallItTakesWhateverTheReportOrder) {
    engine::Harness harness;
    for (const NearestRay& ray : kRays) {
        SCOPED_TRACE(ray.name);
        std::array<Wall, 3> walls{{{1, BodyKind::ActorBodyPart}, {2, BodyKind::Level}, {8, BodyKind::Level}}};
        std::sort(walls.begin(), walls.end(), byX);
        do {
            Walls world;
            for (const Wall& wall : walls) world.add(wall);
            EXPECT_NEAR(ray.cast(world), 0.19f, 1e-4f);
        } while (std::next_permutation(walls.begin(), walls.end(), byX));
    }
}

TEST(NearestBlockerRayCast, ARayPastOnlyIgnoredBodiesIsClear) {
    engine::Harness harness;
    Walls walls;
    walls.add({3, BodyKind::ActorBodyPart});
    walls.add({6, BodyKind::CustomObstacle});
    RayCastCallbackForExplosions ray;
    walls.world().RayCast(&ray, b2Vec2(0, 0), b2Vec2(10, 0));
    EXPECT_FALSE(ray.blocked());
    EXPECT_EQ(ray._fixture, nullptr);
}

} // namespace
