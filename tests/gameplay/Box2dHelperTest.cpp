/*
 * Checks the helpers between game code and Box2D: unit conversion, changes to the filter,
 * friction, restitution and mass of existing bodies, and guarded versions of shape, ray and area
 * calls. The fixture supplies a world and a builder for simple bodies; a test applies a helper,
 * then reads the result from Box2D itself or steps the world to see the effect. Input that Box2D
 * would assert on has to come back as false, and a null body or fixture has to be ignored. A last
 * test covers the actor checks used by collision callbacks.
 */
#include "gameplay/Box2dHelper.h"
#include "gameplay/Box2dCallbackHelper.h"
#include "gameplay/CollisionCategories.h"
#include "tests/support/FreshTest.h"

#include "actors/Player.h"
#include "actors/Zombie.h"
#include "app/Allocators.h"
#include "engine/testkit/Harness.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
class Helper : public testing_support::FreshTest {
protected:
    // Builds one body from unit squares set side by side, 1 m apart. Each has an area of 1, so the
    // body's mass is the number of fixtures times the density; with 0 fixtures the body is bare.
    b2Body* dynamicBox(int fixtures, float density = 1) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        b2Body* body = world.CreateBody(&def);
        for (int i = 0; i < fixtures; ++i) {
            b2PolygonShape shape;
            shape.SetAsBox(0.5f, 0.5f, b2Vec2(static_cast<float>(i), 0), 0);
            b2FixtureDef fd;
            fd.shape = &shape;
            fd.density = density;
            fd.filter.categoryBits = 0x0004;
            fd.filter.maskBits = 0x6E47;
            fd.filter.groupIndex = 0;
            body->CreateFixture(&fd);
        }
        return body;
    }
    b2World world{b2Vec2(0, -25)};
};

class CountingRay : public b2RayCastCallback {
public:
    float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float) override {
        ++reports;
        // Returning 1 lets the ray go on at full length, so every fixture along it is counted, not
        // just the nearest.
        return 1;
    }
    int reports = 0;
};
} // namespace

TEST_F(Helper, UnitsAreThirtyTwoPixelsPerMetre) {
    // 64 / 32 = 2 and -16 / 32 = -0.5; the way back multiplies, so 1.5 m becomes 48 pixels.
    const b2Vec2 m = Box2dHelper::toMeters(engine::Vec2(64, -16));
    EXPECT_FLOAT_EQ(m.x, 2);
    EXPECT_FLOAT_EQ(m.y, -0.5f);
    const engine::Vec2 p = Box2dHelper::toPixels(b2Vec2(1.5f, 0.25f));
    EXPECT_FLOAT_EQ(p.x, 48);
    EXPECT_FLOAT_EQ(p.y, 8);
    // A quarter turn in radians becomes -90, not 90: Box2D counts anticlockwise as positive, the
    // engine clockwise.
    EXPECT_FLOAT_EQ(kRadiansToEngineDegrees * 3.14159265f / 2, -90);
}

TEST_F(Helper, FilterChangesReachEveryFixtureAndKeepTheRest) {
    b2Body* body = dynamicBox(3);
    Box2dHelper::changeBodyMaskBits(body, 0);
    // A body has no filter of its own; it sits on the fixtures, so the whole list has to be
    // walked.
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        EXPECT_EQ(f->GetFilterData().maskBits, 0);
        EXPECT_EQ(f->GetFilterData().categoryBits, 0x0004);
    }
    // The bait pattern: the saved mask comes back exactly.
    Box2dHelper::changeBodyMaskBits(body, 0x6E47);
    Box2dHelper::changeBodyCategoryBits(body, 0x0010);
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        EXPECT_EQ(f->GetFilterData().maskBits, 0x6E47);
        EXPECT_EQ(f->GetFilterData().categoryBits, 0x0010);
        EXPECT_EQ(f->GetFilterData().groupIndex, 0);
    }
    b2Fixture* first = body->GetFixtureList();
    Box2dHelper::changeFixtureFilterBits(first, 0x0020, 0x2600);
    EXPECT_EQ(first->GetFilterData().categoryBits, 0x0020);
    EXPECT_EQ(first->GetFilterData().maskBits, 0x2600);
    // The fixture form changes the one it is given; its neighbour keeps the category set for the
    // body before.
    EXPECT_EQ(first->GetNext()->GetFilterData().categoryBits, 0x0010);
    Box2dHelper::changeBodyFilterBits(body, 0x0040, 0x7E1C);
    Box2dHelper::changeBodyFriction(body, 0.98f);
    Box2dHelper::changeBodyRestitution(body, 0.25f);
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        EXPECT_EQ(f->GetFilterData().categoryBits, 0x0040);
        EXPECT_EQ(f->GetFilterData().maskBits, 0x7E1C);
        EXPECT_FLOAT_EQ(f->GetFriction(), 0.98f);
        EXPECT_FLOAT_EQ(f->GetRestitution(), 0.25f);
    }
}

TEST_F(Helper, FilterChangeStopsAnExistingContact) {
    b2Body* a = dynamicBox(1);
    b2Body* b = dynamicBox(1);
    // Both boxes are made at the origin and overlap, so a single step creates their contact.
    world.Step(1.0f / 60, 8, 3);
    ASSERT_NE(world.GetContactCount(), 0);
    // Contacts that already exist have to be filtered again for a new mask to count; the next step
    // then drops this one.
    Box2dHelper::changeBodyMaskBits(b, 0);
    world.Step(1.0f / 60, 8, 3);
    EXPECT_EQ(world.GetContactCount(), 0);
    (void)a;
}

TEST_F(Helper, MissingBodiesAndFixturesChangeNothing) {
    // Each call is made with null; getting to the end without a crash is the whole check.
    Box2dHelper::changeFixtureCategoryBits(nullptr, 1);
    Box2dHelper::changeFixtureMaskBits(nullptr, 1);
    Box2dHelper::changeFixtureFilterBits(nullptr, 1, 1);
    Box2dHelper::changeBodyCategoryBits(nullptr, 1);
    Box2dHelper::changeBodyMaskBits(nullptr, 1);
    Box2dHelper::changeBodyFilterBits(nullptr, 1, 1);
    Box2dHelper::changeBodyFriction(nullptr, 1);
    Box2dHelper::changeBodyRestitution(nullptr, 1);
    Box2dHelper::changeBodyMass(nullptr, 1);
    SUCCEED();
}

TEST_F(Helper, BodyMassReachesTheTarget) {
    b2Body* body = dynamicBox(2, 3);
    // Two unit squares at density 3 weigh 6 kg.
    EXPECT_FLOAT_EQ(body->GetMass(), 6);
    Box2dHelper::changeBodyMass(body, 1.5f);
    EXPECT_NEAR(body->GetMass(), 1.5f, 1e-5f);
    // The target is reached by scaling densities: 1.5 / 6 = 0.25, and 3 * 0.25 = 0.75 for a
    // fixture.
    EXPECT_NEAR(body->GetFixtureList()->GetDensity(), 0.75f, 1e-6f);

    // Without mass there is nothing to scale: the mass data is recomputed, and a weightless dynamic body weighs
    // 1 kg without turning.
    b2Body* bare = dynamicBox(0);
    EXPECT_FLOAT_EQ(bare->GetMass(), 0) << "Box2D's own rule";
    Box2dHelper::changeBodyMass(bare, 5);
    EXPECT_FLOAT_EQ(bare->GetMass(), 1);
    EXPECT_FLOAT_EQ(bare->GetInertia(), 0);

    // A static body has no mass to scale.
    b2BodyDef def;
    b2Body* still = world.CreateBody(&def);
    b2PolygonShape shape;
    shape.SetAsBox(1, 1);
    still->CreateFixture(&shape, 2);
    Box2dHelper::changeBodyMass(still, 5);
    // Box2D reports a mass of 0 for a static body, so there is no ratio to scale by and the
    // density stays at 2.
    EXPECT_FLOAT_EQ(still->GetFixtureList()->GetDensity(), 2);
}

// Each of these would abort the process inside Box2D.
TEST_F(Helper, DegenerateInputIsRefusedBeforeBox2D) {
    dynamicBox(1);
    CountingRay ray;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A ray without length, one with a NaN coordinate and one without a world are refused, and the
    // callback is not called.
    EXPECT_FALSE(Box2dHelper::rayCast(&world, &ray, b2Vec2(1, 1), b2Vec2(1, 1)));
    EXPECT_FALSE(Box2dHelper::rayCast(&world, &ray, b2Vec2(nan, 0), b2Vec2(1, 1)));
    EXPECT_FALSE(Box2dHelper::rayCast(nullptr, &ray, b2Vec2(0, 0), b2Vec2(1, 1)));
    EXPECT_EQ(ray.reports, 0);
    // A valid ray along y = 0 crosses the single box at the origin, so there is one report.
    EXPECT_TRUE(Box2dHelper::rayCast(&world, &ray, b2Vec2(-3, 0), b2Vec2(3, 0)));
    EXPECT_EQ(ray.reports, 1);

    b2PolygonShape shape;
    // Points on one line enclose no area.
    const b2Vec2 line[] = {{0, 0}, {1, 0}, {2, 0}};
    // Four points, but so close together that Box2D would merge them and be left with too few for
    // a polygon.
    const b2Vec2 dot[] = {{0, 0}, {0, 0}, {0.001f, 0}, {0, 0.001f}};
    // One point more than the eight vertices Box2D allows in a polygon.
    const b2Vec2 nine[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {1, 3}, {0, 2}};
    const b2Vec2 two[] = {{0, 0}, {1, 1}};
    EXPECT_FALSE(Box2dHelper::setPolygon(shape, line, 3));
    EXPECT_FALSE(Box2dHelper::setPolygon(shape, dot, 4));
    EXPECT_FALSE(Box2dHelper::setPolygon(shape, nine, 9));
    EXPECT_FALSE(Box2dHelper::setPolygon(shape, two, 2));
    EXPECT_FALSE(Box2dHelper::setPolygon(shape, nullptr, 3));
    EXPECT_FALSE(Box2dHelper::setAsBox(shape, 0, 1));
    EXPECT_FALSE(Box2dHelper::setAsBox(shape, 1, nan));
    EXPECT_FALSE(Box2dHelper::setAsBox(shape, -1, 1));

    // Concave or unordered input becomes its hull, as Box2D would make it.
    const b2Vec2 unordered[] = {{0, 0}, {1, 1}, {1, 0}, {0, 1}, {0.5f, 0.5f}};
    ASSERT_TRUE(Box2dHelper::setPolygon(shape, unordered, 5));
    EXPECT_EQ(shape.m_count, 4);
    b2Body* body = dynamicBox(0);
    body->CreateFixture(&shape, 1);
    EXPECT_NEAR(body->GetMass(), 1, 1e-5f);
    ASSERT_TRUE(Box2dHelper::setAsBox(shape, 0.5f, 0.25f, b2Vec2(1, 0), 0.3f));
    EXPECT_EQ(shape.m_count, 4);

    b2AABB swapped;
    // The lower corner lies above and to the right of the upper one, which makes the box invalid
    // for a query.
    swapped.lowerBound = b2Vec2(1, 1);
    swapped.upperBound = b2Vec2(0, 0);
    class Query : public b2QueryCallback {
    public:
        bool ReportFixture(b2Fixture*) override { return true; }
    } query;
    EXPECT_FALSE(Box2dHelper::queryAABB(&world, &query, swapped));
}

TEST(Box2dCallbackHelper, ActorTypesAndDeath) {
    engine::Harness harness;
    auto player = gn_vantic_allocator<Player>::alloc();
    auto zombie = gn_vantic_allocator<Zombie>::alloc();
    auto other = gn_vantic_allocator<Zombie>::alloc();
    ASSERT_TRUE(player->init() && zombie->init() && other->init());
    player->_team = 1;
    // The two zombies share team 2 and the player has team 1, so the pairs below agree or differ
    // in both class and team.
    zombie->_team = other->_team = 2;
    EXPECT_TRUE(Box2dCallbackHelper::actorsAreSameType(zombie, other));
    EXPECT_FALSE(Box2dCallbackHelper::actorsAreSameType(zombie, player));
    EXPECT_FALSE(Box2dCallbackHelper::actorsAreSameType(zombie, nullptr));
    // Two missing actors do not count as the same type, so a caller cannot take a pair of nulls
    // for a match.
    EXPECT_FALSE(Box2dCallbackHelper::actorsAreSameType(nullptr, nullptr));
    EXPECT_FALSE(Box2dCallbackHelper::actorIsDead(zombie));
    zombie->_isDead = true;
    EXPECT_TRUE(Box2dCallbackHelper::actorIsDead(zombie));
    // A missing actor is reported as not dead, so false does not prove that there is a living one.
    EXPECT_FALSE(Box2dCallbackHelper::actorIsDead(nullptr));
}
