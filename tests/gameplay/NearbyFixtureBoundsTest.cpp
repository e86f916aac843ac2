// The fixtures gathered around a particle's step: a cast left out only where it would find nothing, and casts and
// queries over them that see what the world's own would.

#include "gameplay/NearbyFixtureBounds.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

uintptr_t handleOf(BodyKind kind) {
    BodyHandle handle;
    handle.kind = kind;
    handle.index = 1;
    return handle.bits();
}

bool groundOnly(BodyKind kind) {
    return kind == BodyKind::Level || kind == BodyKind::CustomObstacle;
}

// Whether a world cast reports a fixture of a body the filter takes.
class AnyTaken : public b2RayCastCallback {
public:
    float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float) override {
        if (!groundOnly(BodyHandle::kindOfBits(fixture->GetBody()->GetUserData().pointer))) return -1;
        hit = true;
        return 0;
    }
    bool hit = false;
};

// Every report a cast makes, and its answers: the nearest so far for some fixtures, the end of the cast or no
// clipping at all for others, as a callback may ask.
class Recorder : public b2RayCastCallback {
public:
    struct Report {
        const b2Fixture* fixture;
        b2Vec2 point, normal;
        float fraction;
        bool operator==(const Report& o) const {
            return fixture == o.fixture && point == o.point && normal == o.normal && fraction == o.fraction;
        }
    };
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        if (!groundOnly(BodyHandle::kindOfBits(fixture->GetBody()->GetUserData().pointer))) return -1;
        reports.push_back({fixture, point, normal, fraction});
        const auto mood = reinterpret_cast<uintptr_t>(fixture) / alignof(b2Fixture) % 5;
        return mood == 0 ? 0.0f : mood == 1 ? 1.0f : fraction;
    }
    std::vector<Report> reports;
};

class QueryRecorder : public b2QueryCallback {
public:
    explicit QueryRecorder(std::size_t limit) : limit(limit) {}
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        return found.size() < limit;
    }
    std::size_t limit;
    std::vector<const b2Fixture*> found;
};

class Bounds : public testing::Test {
protected:
    b2Body* body(BodyKind kind, b2BodyType type, const b2Vec2& at, float angle = 0) {
        b2BodyDef def;
        def.type = type;
        def.position = at;
        def.angle = angle;
        def.userData.pointer = handleOf(kind);
        return world.CreateBody(&def);
    }
    static void box(b2Body* b, float hx, float hy, const b2Vec2& centre = b2Vec2(0, 0), float angle = 0) {
        b2PolygonShape shape;
        shape.SetAsBox(hx, hy, centre, angle);
        b->CreateFixture(&shape, 1);
    }
    bool near(const b2Vec2& from, const b2Vec2& to) {
        NearbyFixtureBounds bounds;
        const b2AABB step = NearbyFixtureBounds::segmentBox(from, to);
        bounds.gather(world, step, groundOnly);
        return bounds.touches(step);
    }

    // Random segments over the world, `low` to `low + height` metres up: steps of a puff, probes of the floor and
    // long lines. Stops at a fatal failure.
    template <typename Each> void forRandomSegments(unsigned seed, float low, float height, Each each) {
        std::srand(seed);
        const auto r = [] { return static_cast<float>(std::rand()) / float(RAND_MAX); };
        for (int i = 0; i < 20000 && !HasFatalFailure(); ++i) {
            const b2Vec2 from(-8 + 44 * r(), low + height * r());
            const float reach = i % 3 == 0 ? 0.1f : i % 3 == 1 ? 1.3f : 8;
            const b2Vec2 to = from + reach * b2Vec2(2 * r() - 1, 2 * r() - 1);
            if ((to - from).LengthSquared() > 0) each(i, from, to);
        }
    }

    void buildMixedWorld() {
        // Ground of boxes, an edge and a chain; a floating circle obstacle; actors and bullets the filter passes over.
        b2Body* ground = body(BodyKind::Level, b2_staticBody, b2Vec2(0, 0));
        for (int i = 0; i < 6; ++i)
            box(ground, 1.5f, 0.5f, b2Vec2(4.0f * float(i), 0), 0.3f * float(i));
        b2EdgeShape edge;
        edge.SetTwoSided(b2Vec2(-5, 3), b2Vec2(0, 6));
        ground->CreateFixture(&edge, 0);
        const b2Vec2 links[] = {{25, 0}, {27, 2}, {29, 1}, {31, 4}, {33, 3}};
        b2ChainShape chain;
        chain.CreateChain(links, 5, b2Vec2(24, 0), b2Vec2(34, 3));
        ground->CreateFixture(&chain, 0);
        b2Body* obstacle = body(BodyKind::CustomObstacle, b2_kinematicBody, b2Vec2(10, 6));
        b2CircleShape circle;
        circle.m_radius = 0.8f;
        obstacle->CreateFixture(&circle, 1);
        obstacle->SetTransform(b2Vec2(12, 5), 0); // moved since it was made
        box(body(BodyKind::ActorBodyPart, b2_dynamicBody, b2Vec2(6, 4)), 0.4f, 1);
        box(body(BodyKind::Bullet, b2_dynamicBody, b2Vec2(16, 4)), 0.2f, 0.2f);
        world.Step(1.0f / 60, 8, 3);
    }

    b2World world{b2Vec2(0, -10)};
};

TEST_F(Bounds, NeverLeaveOutACastThatWouldHitAndLeaveOutMostFarFromGround) {
    buildMixedWorld();
    int casts = 0, leftOut = 0;
    forRandomSegments(5, -2, 10, [&](int, const b2Vec2& from, const b2Vec2& to) {
        AnyTaken cast;
        world.RayCast(&cast, from, to);
        const bool mayHit = near(from, to);
        if (cast.hit) {
            ASSERT_TRUE(mayHit) << from.x << "," << from.y << " to " << to.x << "," << to.y;
        }
        ++casts;
        leftOut += !mayHit;
    });
    EXPECT_GT(leftOut, casts / 3);
}

TEST_F(Bounds, KeepOnlyTakenEnabledFixturesAndAnswerYesWhenTooManyAreNear) {
    b2Body* ground = body(BodyKind::Level, b2_staticBody, b2Vec2(0, 0));
    box(ground, 1, 1); // bounds reach 1.01 with the polygon's skin
    b2Body* actor = body(BodyKind::ActorBodyPart, b2_dynamicBody, b2Vec2(5, 0));
    box(actor, 1, 1);
    b2Body* hidden = body(BodyKind::Level, b2_staticBody, b2Vec2(10, 0));
    box(hidden, 1, 1);
    hidden->SetEnabled(false);

    struct Case {
        const char* what;
        b2Vec2 from, to;
        bool mayHit;
    };
    const Case cases[] = {
        {"through the ground", {-3, 0}, {3, 0}, true},
        {"within the margin above the ground", {0, 1.015f}, {0, 1.1f}, true},
        {"in open air", {0, 1.05f}, {0, 5}, false},
        {"through an actor the filter passes over", {3, 0}, {7, 0}, false},
        {"through a disabled body", {8, 0}, {12, 0}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(near(c.from, c.to), c.mayHit) << c.what;

    // Gathered over a wide region, the bounds answer for a small box inside it; once more fixtures are near than
    // are kept, the answer is yes.
    const b2AABB wide = NearbyFixtureBounds::segmentBox(b2Vec2(-3, -3), b2Vec2(30, 6));
    const b2AABB air = NearbyFixtureBounds::segmentBox(b2Vec2(20, 5), b2Vec2(20.1f, 5.1f));
    NearbyFixtureBounds bounds;
    bounds.gather(world, wide, groundOnly);
    EXPECT_FALSE(bounds.touches(air));
    b2Body* many = body(BodyKind::CustomObstacle, b2_staticBody, b2Vec2(20, 0));
    for (int i = 0; i < 20; ++i)
        box(many, 0.1f, 0.1f, b2Vec2(0.3f * float(i), 0));
    bounds.gather(world, wide, groundOnly);
    EXPECT_TRUE(bounds.touches(air));
}

TEST_F(Bounds, CastsAndQueriesOverTheGatheredFixturesSeeWhatTheWorldsOwnWould) {
    buildMixedWorld();
    // Crowded ground, where more fixtures are near than are kept.
    b2Body* crowd = body(BodyKind::Level, b2_staticBody, b2Vec2(0, -6));
    for (int i = 0; i < 40; ++i)
        box(crowd, 0.2f, 0.2f, b2Vec2(0.5f * float(i), 0));
    world.Step(1.0f / 60, 8, 3);

    int reported = 0, found = 0;
    forRandomSegments(11, -8, 16, [&](int i, const b2Vec2& from, const b2Vec2& to) {
        const float half = i % 2 ? 0.01f : 0.5f;
        b2AABB box;
        box.lowerBound = to - b2Vec2(half, half);
        box.upperBound = to + b2Vec2(half, half);

        Recorder inWorld, nearby;
        world.RayCast(&inWorld, from, to);
        QueryRecorder queried(1 + i % 3), alongside(1 + i % 3);
        world.QueryAABB(&queried, box);
        NearbyFixtureBounds near;
        near.gather(world, NearbyFixtureBounds::segmentBox(from, to), groundOnly, &alongside, box);
        near.rayCast(nearby, from, to);
        ASSERT_EQ(nearby.reports, inWorld.reports) << from.x << "," << from.y << " to " << to.x << "," << to.y;
        ASSERT_EQ(alongside.found, queried.found) << "box around " << to.x << "," << to.y;
        reported += !inWorld.reports.empty();
        found += !queried.found.empty();
    });
    // Enough of both kinds of answer to mean something.
    EXPECT_GT(reported, 2000);
    EXPECT_GT(found, 2000);
}

} // namespace
