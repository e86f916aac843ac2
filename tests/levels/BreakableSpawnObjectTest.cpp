// Containers that hold zombies: their kinds, fixtures, wobble and break.

#include "LevelFixture.h"

#include "content/ZombieInfoForGameplay.h"
#include "gameplay/CollisionCategories.h"
#include "levels/BreakableSpawnObject.h"

#include <vector>

// Containers are made by kind number in a Box2D world and put on the running scene, so that their
// wobble and fade play as the harness steps. Creating one picks its pictures, trigger distances,
// shift and fixtures from the kind. Its life then runs one way: the first zombie inside starts the
// wobble, and the break stops it, swaps the pictures and gives up the body. The zombies stay in
// the container's list after the break.
class Breakables : public LevelWithBodiesTest {
protected:

    std::shared_ptr<BreakableSpawnObject> make(int kind, bool mirrored = false, float angle = 0,
                                               engine::Vec2 at = engine::Vec2(320, 64)) {
        // The kind is a plain int cast to the enum, so a test can also pass numbers with no
        // container of their own, such as 9000, to reach the fallback.
        auto object = BreakableSpawnObject::createWithWorld(&world, SpawnPositionTypes(kind), at, mirrored, angle);
        EXPECT_TRUE(object) << kind;
        // On the running scene, so that its actions run as frames pass.
        if (object) scene->addChild(object.get());
        return object;
    }
    static std::vector<int> vertexCounts(const b2Body* body) {
        std::vector<int> counts;
        // Box2D keeps a body's fixtures in a linked list whose order is not the order of interest,
        // so the counts are sorted before they are compared. The cast holds only while each
        // fixture is a polygon.
        for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
            counts.push_back(static_cast<const b2PolygonShape*>(f->GetShape())->m_count);
        std::sort(counts.begin(), counts.end());
        return counts;
    }
    static std::shared_ptr<ZombieInfoForGameplay> zombieInfo() {
        return ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(0));
    }
};

TEST_F(Breakables, EachKindTakesItsPicturesDistancesPlaceAndPolygons) {
    struct Case {
        int kind;
        const char* whole;
        float trigger;
        // Added to the x that was asked for: 5710 with a shift of 60 ends at 320 + 60 = 380, while
        // y stays at 64.
        float shift;
        float pictureY;
        float anchorY;
        // One entry per fixture, smallest first, to match the sorted result of the helper. An
        // empty list means a body with no fixtures.
        std::vector<int> vertexCounts;
    };
    const Case cases[] = {
        {5707, "beach_game_sand_castle.png", 300, 50, -20, 1.0f / 11, {4}},
        {5708, "snow_game_snow_castle.png", 450, 50, -20, 1.0f / 11, {4, 5}},
        {5709, "snow_game_snowman.png", 450, 50, -10, 1.0f / 11, {6}},
        {5710, "city_breakable_spawn_item_box.png", 400, 60, 0, 0.2f, {4}},
        {5711, "lagoon_breakable_spawn_item_box.png", 400, 60, 8, 49.0f / 162, {4}},
        {5712, "lagoon_breakable_spawn_item_underwater_box.png", 400, 60, 0, 1.0f / 6, {4}},
        {5714, "halloween_game_pumpkin.png", 300, 56, 6, 7.0f / 30, {6}},
        {5715, "halloween_game_pumpkin.png", 450, 56, 6, 7.0f / 30, {6}},
        {5717, "halloween_game_pumpkin.png", 400, 56, 6, 7.0f / 30, {6}},
        {5718, "halloween_game_coffin.png", 300, 50, 0, 29.0f / 150, {6}},
        {5720, "halloween_game_coffin.png", 400, 50, 0, 29.0f / 150, {6}},
        {5723, "halloween_game_bucket.png", 450, 50, 0, 0.22f, {5}},
        {5725, "halloween_game_bucket.png", 400, 50, 0, 0.22f, {5}},
        // The fallback: sand castle pictures, no shift, no fixtures.
        {5713, "beach_game_sand_castle.png", 300, 0, 0, 0.5f, {}},
        {5706, "beach_game_sand_castle.png", 300, 0, 0, 0.5f, {}},
        {9000, "beach_game_sand_castle.png", 300, 0, 0, 0.5f, {}},
    };
    for (const Case& c : cases) {
        auto object = make(c.kind);
        ASSERT_TRUE(object);
        EXPECT_EQ(object->_spawnType, c.kind);
        EXPECT_EQ(object->_wholeSprite->frameName(), c.whole) << c.kind;
        EXPECT_FLOAT_EQ(object->_triggerDistance, c.trigger) << c.kind;
        EXPECT_FLOAT_EQ(object->_triggerDistanceX, 250) << c.kind;
        EXPECT_FLOAT_EQ(object->position().x, 320 + c.shift) << c.kind;
        EXPECT_FLOAT_EQ(object->position().y, 64) << c.kind;
        for (const auto& sprite : {object->_wholeSprite, object->_brokenSprite}) {
            EXPECT_FLOAT_EQ(sprite->position().y, c.pictureY) << c.kind;
            EXPECT_FLOAT_EQ(sprite->anchorPoint().y, c.anchorY) << c.kind;
        }
        EXPECT_FALSE(object->_brokenSprite->isVisible());
        // The fallback kinds have a body too, only with no fixtures, so the fixture loop further
        // down does nothing for them.
        ASSERT_TRUE(object->_body);
        EXPECT_EQ(object->_body->GetType(), b2_staticBody);
        EXPECT_EQ(vertexCounts(object->_body), c.vertexCounts) << c.kind;
        // The table has to lead from the body back to this object, which is how a body met in the
        // world can be traced to its container.
        EXPECT_EQ(bodies.find<BreakableSpawnObject>(object->_body), object.get());
        for (const b2Fixture* f = object->_body->GetFixtureList(); f; f = f->GetNext()) {
            EXPECT_EQ(f->GetFilterData().categoryBits, 0x2000);
            // The mask has the bits 0x0100, 0x0400 and 0x8000 clear, so fixtures with only those
            // categories do not touch a container. Box2D lets two fixtures in different groups
            // collide only when each mask accepts the other's category.
            EXPECT_EQ(f->GetFilterData().maskBits, 0x7AFF);
            EXPECT_FLOAT_EQ(f->GetDensity(), 0.5f);
            EXPECT_FLOAT_EQ(f->GetFriction(), 0.95f);
        }
    }
}

TEST_F(Breakables, FixturesMirrorAndTurnAboutTheNodesPosition) {
    // The sand castle's first vertex, (1.5, -1.8125) m, with the offset (50, 44) px.
    const b2Vec2 first(1.5f, -1.8125f);
    // At 32 px to the metre the offset is (1.5625, 1.375) m, so the plain case expects (3.0625,
    // -0.4375). Mirroring negates x before the offset is added and gives (0.0625, -0.4375), so the
    // shape flips in place and its offset keeps its side. Turned by 90 degrees the vertex comes to
    // (1.125, -1.5), or (1.125, 1.5) when mirrored.
    const b2Vec2 offset(50 / 32.0f, 44 / 32.0f);
    struct Case {
        bool mirrored;
        float angle;
        b2Vec2 expected;
    };
    // Turning clockwise by 90 degrees about (dx, 0) px maps (x, y + dy) to (y + dy, -x).
    const Case cases[] = {
        {false, 0, first + offset},
        {true, 0, b2Vec2(-first.x, first.y) + offset},
        {false, 90, b2Vec2(offset.x + first.y + offset.y, -first.x)},
        {true, 90, b2Vec2(offset.x + first.y + offset.y, first.x)},
    };
    for (const Case& c : cases) {
        // A bare node with a body made by hand is used in place of make(), so the only fixture on
        // the body is the one added below.
        auto object = makeNode<BreakableSpawnObject>();
        b2BodyDef def;
        object->_body = world.CreateBody(&def);
        // createItemFixtureWithVerts writes the moved vertices back into this array, so each case
        // needs a fresh copy. The test reads the array and not the fixture, because Box2D may
        // store a polygon's vertices in another order.
        b2Vec2 vertices[] = {{1.5f, -1.8125f}, {0.78125f, 1.34375f}, {-0.75f, 1.34375f}, {-1.34375f, -1.8125f}};
        object->createItemFixtureWithVerts(vertices, 4, engine::Vec2(50, 44), c.mirrored, c.angle);
        EXPECT_NEAR(vertices[0].x, c.expected.x, 1e-4f) << c.mirrored << " " << c.angle;
        EXPECT_NEAR(vertices[0].y, c.expected.y, 1e-4f) << c.mirrored << " " << c.angle;
        EXPECT_EQ(vertexCounts(object->_body), std::vector<int>{4});
    }
}

TEST_F(Breakables, TheFirstZombieStartsTheWobbleAndItRunsOnUntilTheBreak) {
    auto object = make(5710);
    // Two seconds with nothing inside show that the picture waits for a zombie, while the icon's
    // holder already has an action running.
    harness.stepSeconds(2);
    EXPECT_EQ(object->_wholeSprite->runningActionCount(), 0u) << "empty: still";
    EXPECT_GT(object->_indicatorHolder->runningActionCount(), 0u) << "the icon rocks from the start";

    object->addZombieInsideWithZombieInfo(zombieInfo());
    object->addZombieInsideWithZombieInfo(zombieInfo());
    EXPECT_EQ(object->_zombiesInside.size(), 2u);
    EXPECT_EQ(object->_wholeSprite->runningActionCount(), 1u) << "one wobble, never two";
    float widest = 0;
    for (int frame = 0; frame < 600; ++frame) {
        harness.step();
        widest = std::max(widest, std::fabs(object->_wholeSprite->skewX()));
        // Checked on each of the 600 frames, ten seconds, so neither a gap between two skews nor a
        // second wobble on top of the first can slip through.
        EXPECT_EQ(object->_wholeSprite->runningActionCount(), 1u);
    }
    EXPECT_GE(widest, 4.5f) << "skews of 5 to 10 degrees";
    EXPECT_LE(widest, 11.5f) << "the elastic return overshoots a little";
    // The skew belongs to the whole picture alone; the node carries both pictures and keeps its
    // shape.
    EXPECT_FLOAT_EQ(object->skewX(), 0) << "the node itself never skews";

    object->breakObjectAndDestroyBody();
    EXPECT_EQ(object->_wholeSprite->runningActionCount(), 0u);
    // After the break the wobble must not return by either way in: through another zombie or
    // through a direct call of skewTween.
    object->addZombieInsideWithZombieInfo(zombieInfo());
    object->skewTween();
    EXPECT_EQ(object->_wholeSprite->runningActionCount(), 0u) << "broken: no wobble";
}

TEST_F(Breakables, BreakingShowsTheBrokenPictureDropsTheBodyOnceAndFadesTheIcon) {
    auto object = make(5708, true, 12);
    object->addZombieInsideWithZombieInfo(zombieInfo());
    // Set by hand so that the checks below can see the break clear the request.
    object->_breakRequested = true;
    object->_breakReason = BreakableSpawnObject::BreakReasonPlayerSeen;
    // Taken before the break, since _body is null afterwards and the stale handle could no longer
    // be made from it.
    const BodyHandle handle = BodyHandle::of(object->_body);
    // This kind has two fixtures, but both sit on one body.
    ASSERT_EQ(world.GetBodyCount(), 1);

    object->breakObjectAndDestroyBody();
    EXPECT_TRUE(object->_isBroken);
    EXPECT_FALSE(object->_breakRequested);
    EXPECT_FALSE(object->_wholeSprite->isVisible());
    EXPECT_TRUE(object->_brokenSprite->isVisible());
    EXPECT_EQ(object->_body, nullptr);
    EXPECT_EQ(world.GetBodyCount(), 0);
    EXPECT_FALSE(bodies.contains(handle)) << "a stale handle finds nothing";
    EXPECT_EQ(object->_zombiesInside.size(), 1u) << "the scene releases them";

    // A second break must find no body to destroy: the pointer was cleared the first time, and
    // Box2D does not allow a body to be destroyed twice.
    object->breakObjectAndDestroyBody();
    EXPECT_EQ(world.GetBodyCount(), 0);
    harness.stepSeconds(0.5f);
    EXPECT_NEAR(object->_zombieIcon->scaleX(), 0, 1e-3f);
    EXPECT_EQ(object->_zombieIcon->opacity(), 0);
    EXPECT_TRUE(object->_indicatorHolder->parent()) << "the holder stays in the front layer";
    EXPECT_GT(object->_indicatorHolder->runningActionCount(), 0u);
    // Mirroring is kept as a negative x scale. It and the angle still hold after the break, so the
    // broken picture lies the same way as the whole one did.
    EXPECT_FLOAT_EQ(object->scaleX(), -1) << "mirrored";
    EXPECT_FLOAT_EQ(object->rotation(), 12);
}
