/*
 * Checks the physics debug drawing at three depths: the primitives it records, the colour class it
 * picks for a fixture, and the pixels of a rendered frame. The fixture fills a Box2D world, sets
 * the draw on it and shows it through a layer that queues the drawing on each visit. Tests then
 * choose the draw's flags, render or execute, and compare. Metres become pixels at 32 to one, and
 * pixel rows count up from the bottom. No test steps the world, so bodies stay where they are
 * placed in spite of gravity.
 */
#include "gameplay/PhysicsDebugDraw.h"

#include "gameplay/BodyHandle.h"
#include "gameplay/CollisionCategories.h"

#include "engine/debugdraw/DebugPicture.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/testkit/Harness.h"
#include "tests/support/FreshTest.h"
#include "tests/support/Pictures.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

namespace {

using engine::Rgb;

// The node the world's pixels live in, as the hunt's game layer is.
class WorldLayer : public engine::Node {
public:
    // Autoreleased, so the caller does not delete it; the world is only borrowed.
    static WorldLayer* create(b2World* world) {
        auto* layer = new WorldLayer();
        layer->init();
        layer->_world = world;
        layer->autorelease();
        return layer;
    }
    // The node and its children are visited first, so the shapes are queued after them and come
    // out on top. The transform passed on includes the layer's own, which makes the drawing follow
    // when the layer moves.
    void visit(engine::Renderer& renderer, const engine::Mat4& parentTransform, uint32_t flags) override {
        Node::visit(renderer, parentTransform, flags);
        PhysicsDebugDraw::queue(renderer, _world, parentTransform * localToParent());
    }

private:
    b2World* _world = nullptr;
};

// A 640 x 360 frame and design: ground 20 m wide along the bottom, a ball of 1 m radius, a box on a revolute joint.
class PhysicsDebugDrawTest : public testing_support::FreshTest {
protected:
    PhysicsDebugDrawTest() : harness(config()) {
        b2BodyDef groundDef;
        ground = world.CreateBody(&groundDef);
        b2PolygonShape floor;
        // SetAsBox takes half sizes: 10 by 0.5 about (10, 0.5) covers 0 to 20 m by 0 to 1 m, or
        // 640 x 32 pixels.
        floor.SetAsBox(10, 0.5f, b2Vec2(10, 0.5f), 0);
        ground->CreateFixture(&floor, 0);

        b2BodyDef ballDef;
        ballDef.type = b2_dynamicBody;
        ballDef.position.Set(5, 5);
        b2CircleShape circle;
        circle.m_radius = 1;
        world.CreateBody(&ballDef)->CreateFixture(&circle, 1);

        b2BodyDef boxDef;
        boxDef.type = b2_dynamicBody;
        boxDef.position.Set(14, 6);
        b2Body* box = world.CreateBody(&boxDef);
        b2PolygonShape square;
        square.SetAsBox(1, 1);
        box->CreateFixture(&square, 1);
        b2RevoluteJointDef joint;
        // The anchor is 2 m above the box's centre, so the joint's line runs straight up from x =
        // 448 px.
        joint.Initialize(ground, box, b2Vec2(14, 8));
        world.CreateJoint(&joint);

        // The queue call in the layer gets only the world, so it can find the draw only if it is
        // set here.
        world.SetDebugDraw(&draw);
        scene = engine::Scene::create();
        layer = WorldLayer::create(&world);
        scene->addChild(layer);
        engine::Director::shared().start(scene);
        harness.step();
    }
    // Static because it is called in the initialiser list, before any member of the fixture
    // exists.
    static engine::HarnessConfig config() {
        engine::HarnessConfig c;
        c.frameSize = engine::Size(640, 360);
        return c;
    }
    // Takes any colour but the default one as drawn, which works because the scene has nothing
    // else to show.
    static bool lit(const Rgb& c) { return c != Rgb{}; }

    // Declared first, so the engine is up before the constructor's body makes nodes, and goes down
    // after the other members.
    engine::Harness harness;
    b2World world{b2Vec2(0, -25)};
    b2Body* ground = nullptr;
    PhysicsDebugDraw draw;
    engine::Scene* scene = nullptr;
    WorldLayer* layer = nullptr;
};

// Relies on b2Draw starting with no flags: nothing here or in the fixture sets them. Every third
// pixel each way is sampled, 214 x 120 points.
TEST_F(PhysicsDebugDrawTest, FlagsZeroDrawNothing) {
    engine::Image image = engine::renderPicture();
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3) {
            ASSERT_FALSE(lit(image.pixel(x, y))) << x << "," << y;
        }
    }
}

TEST_F(PhysicsDebugDrawTest, ShapesAndJointsShowAt32PixelsAMetreInTheLayersTransform) {
    draw.SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit);
    ASSERT_TRUE(harness.renderPNG(picturePath("physics-debug-draw")));
    engine::Image image = engine::renderPicture();
    EXPECT_TRUE(lit(image.pixel(320, 16)));  // inside the ground (0 to 32 px high)
    EXPECT_FALSE(lit(image.pixel(320, 40))); // above it
    EXPECT_TRUE(lit(image.pixel(160, 160))); // the ball's centre, (5, 5) m
    // 200 px is 6.25 m, just over the ball's top at 6 m.
    EXPECT_FALSE(lit(image.pixel(160, 200)));
    // 470 px is 14.7 m: inside the box but beside the joint's line at 448, so it is the fill that
    // is tested.
    EXPECT_TRUE(lit(image.pixel(470, 192))); // the box, from 13 to 15 m by 5 to 7 m

    // The camera moves the layer; the drawing goes with it.
    layer->setPosition(100, 50);
    image = engine::renderPicture();
    // The ball's centre moves from (160, 160) by (100, 50); its old place must be empty again.
    EXPECT_TRUE(lit(image.pixel(260, 210)));
    EXPECT_FALSE(lit(image.pixel(160, 160)));
}

// Given the draw set on the world, the queue draws just what it draws when it finds that draw itself.
TEST_F(PhysicsDebugDrawTest, QueuedWithTheWorldsDrawItDrawsTheSameAsWhenItFindsIt) {
    // Each recording gets its own renderer so that nothing carries over, and make_pair copies the
    // lists, which therefore outlive it.
    const auto record = [this](bool givenTheDraw) {
        engine::Renderer renderer;
        const engine::Mat4 layerTransform = engine::Mat4::affine(1, 0, 0, 1, 30, 40);
        if (givenTheDraw) {
            PhysicsDebugDraw::queue(renderer, &world, &draw, layerTransform);
        } else {
            PhysicsDebugDraw::queue(renderer, &world, layerTransform);
        }
        // Queuing only stores the work; the primitives can be read once it has been executed.
        renderer.execute();
        return std::make_pair(renderer.debugPrimitives(), renderer.debugPoints());
    };
    for (uint32 flags : {0u, uint32(b2Draw::e_shapeBit), uint32(b2Draw::e_shapeBit | b2Draw::e_jointBit),
                         uint32(b2Draw::e_shapeBit | b2Draw::e_aabbBit | b2Draw::e_centerOfMassBit)}) {
        draw.SetFlags(flags);
        const auto found = record(false), given = record(true);
        // Primitives refer to their points by index, so equal indices mean the same drawing only
        // if the point lists are equal too.
        EXPECT_EQ(given.second, found.second) << flags;
        // Fatal, because the loop below indexes both lists by the length of one.
        ASSERT_EQ(given.first.size(), found.first.size()) << flags;
        for (std::size_t i = 0; i < found.first.size(); ++i) {
            const engine::DebugPrimitive &a = given.first[i], &b = found.first[i];
            EXPECT_TRUE(a.kind == b.kind && a.colour == b.colour && a.firstPoint == b.firstPoint &&
                        a.pointCount == b.pointCount && a.size == b.size && a.transform == b.transform &&
                        a.command == b.command && a.scissorTest == b.scissorTest && a.scissor == b.scissor)
                << flags << ", primitive " << i;
        }
        // Two empty recordings would match as well, so with flags set there must be something to
        // compare.
        if (flags) {
            EXPECT_FALSE(found.first.empty()) << flags;
        }
    }
}

TEST_F(PhysicsDebugDrawTest, EveryDrawingCallRecordsInPixels) {
    engine::Renderer renderer;
    // The draw calls are made inside a command, so they record into the renderer while it
    // executes. They record although no flag is set: flags do not gate direct calls.
    renderer.addCustomCommand(0, [this] {
        const b2Vec2 triangle[3] = {{0, 0}, {1, 0}, {0, 1}};
        draw.DrawPolygon(triangle, 3, b2Color(1, 0, 0));
        draw.DrawSolidPolygon(triangle, 3, b2Color(1, 0, 0));
        draw.DrawCircle(b2Vec2(1, 1), 0.5f, b2Color(0, 1, 0));
        draw.DrawSolidCircle(b2Vec2(1, 1), 0.5f, b2Vec2(1, 0), b2Color(0, 1, 0));
        draw.DrawSegment(b2Vec2(0, 0), b2Vec2(2, 0), b2Color(0, 0, 1));
        draw.DrawTransform(b2Transform(b2Vec2(1, 2), b2Rot(0)));
        draw.DrawPoint(b2Vec2(3, 3), 4, b2Color(1, 1, 1));
    });
    renderer.execute();
    const auto& primitives = renderer.debugPrimitives();
    const auto& points = renderer.debugPoints();
    using Kind = engine::DebugPrimitive::Kind;
    // One call can record several primitives: a solid polygon adds its outline, a solid circle its
    // outline and an axis line, a transform one segment per axis. So the seven calls give 1 + 2 +
    // 1 + 3 + 1 + 2 + 1 = 11 entries, and the indices below count in this list.
    const Kind kinds[] = {Kind::Polygon, Kind::SolidPolygon, Kind::Polygon, Kind::Circle, Kind::SolidCircle,
                          Kind::Circle,  Kind::Segment,      Kind::Segment, Kind::Segment, Kind::Segment,
                          Kind::Point};
    ASSERT_EQ(primitives.size(), std::size(kinds));
    for (std::size_t i = 0; i < primitives.size(); ++i)
        EXPECT_EQ(primitives[i].kind, kinds[i]) << i;
    EXPECT_EQ(points[primitives[0].firstPoint + 1], engine::Vec2(32, 0));
    EXPECT_FLOAT_EQ(primitives[1].colour.a, 0.3f); // solid fills translucent
    // Radii are scaled like points: 0.5 m is 16 px.
    EXPECT_FLOAT_EQ(primitives[3].size, 16);
    EXPECT_EQ(points[primitives[5].firstPoint], engine::Vec2(32, 32));
    EXPECT_EQ(points[primitives[8].firstPoint + 1], engine::Vec2(32 + 0.4f * 32, 64)); // x axis
    EXPECT_EQ(points[primitives[10].firstPoint], engine::Vec2(96, 96));
    // A point's size is in pixels already and is not scaled, unlike its position.
    EXPECT_FLOAT_EQ(primitives[10].size, 4);
}

// What a fixture is follows from its sensor flag, its body's kind and its collision category, in that order.
TEST_F(PhysicsDebugDrawTest, ShapesTakeTheColourOfWhatTheirBodyIs) {
    using Look = PhysicsDebugDraw::Look;
    using C = CollisionCategories;
    // Some rows share a category and differ in kind to show which one wins: a loose item is Ship
    // on the hook, Projectile on a rope's body and Other on a plain item. The first row has a
    // player's category, yet its sensor flag decides.
    const struct {
        const char* what;
        b2BodyType type;
        BodyKind kind;
        uint16_t category;
        bool sensor;
        Look look;
    } cases[] = {
        {"a sensor of the player", b2_dynamicBody, BodyKind::ActorBodyPart, bits(C::playerBody), true, Look::Sensor},
        {"the player's legs", b2_dynamicBody, BodyKind::ActorBodyPart, bits(C::playerLegs), false, Look::Player},
        {"a zombie", b2_dynamicBody, BodyKind::ActorBodyPart, bits(C::zombieBody), false, Look::Zombie},
        {"a rising zombie", b2_dynamicBody, BodyKind::ActorBodyPart, bits(C::risingZombie), false, Look::Zombie},
        {"a ragdoll", b2_dynamicBody, BodyKind::ActorBodyPart, bits(C::ragdoll), false, Look::Zombie},
        {"a harpoon", b2_dynamicBody, BodyKind::Bullet, bits(C::projectile), false, Look::Projectile},
        {"a rope's body", b2_dynamicBody, BodyKind::RopeDrawData, bits(C::looseItem), false, Look::Projectile},
        {"the ship over the ground", b2_kinematicBody, BodyKind::CageShip, bits(C::solid), false, Look::Ship},
        {"the ship's hook", b2_dynamicBody, BodyKind::CageHook, bits(C::looseItem), false, Look::Ship},
        {"the level's ground", b2_staticBody, BodyKind::Level, bits(C::solid), false, Look::Ground},
        {"a crate of scenery", b2_dynamicBody, BodyKind::SceneryItem, bits(C::scenery), false, Look::Ground},
        {"a static body of the default category", b2_staticBody, BodyKind::None, 1, false, Look::Ground},
        {"a loose item", b2_dynamicBody, BodyKind::GraphicItem, bits(C::looseItem), false, Look::Other},
    };
    for (const auto& c : cases) {
        b2BodyDef def;
        def.type = c.type;
        // The body is entered in no table, so the look has to come from the kind packed in the
        // handle's bits. Without a kind the user data stays zero.
        if (c.kind != BodyKind::None) def.userData.pointer = BodyHandle{c.kind, 1, 7}.bits();
        b2Body* body = world.CreateBody(&def);
        b2CircleShape shape;
        shape.m_radius = 0.2f;
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.isSensor = c.sensor;
        fixture.filter.categoryBits = c.category;
        EXPECT_EQ(PhysicsDebugDraw::lookOf(*body->CreateFixture(&fixture)), c.look) << c.what;
        world.DestroyBody(body);
    }
}

// The picture: each body in its look's colour over what the layer draws, joints as lines.
TEST_F(PhysicsDebugDrawTest, TheDrawingColoursBodiesByWhatTheyAreOverTheSprites) {
    using C = CollisionCategories;
    // Leaves the user data unset, so the look of these boxes rests on the category alone.
    const auto addBox = [this](const b2Vec2& at, uint16_t category) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = at;
        b2PolygonShape box;
        box.SetAsBox(1, 1);
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.filter.categoryBits = category;
        b2Body* body = world.CreateBody(&def);
        body->CreateFixture(&fixture);
        return body;
    };
    b2Body* player = addBox(b2Vec2(5, 9), bits(C::playerBody));
    b2Body* zombie = addBox(b2Vec2(9, 9), bits(C::zombieBody));
    // Joins the centres at (5, 9) and (9, 9). The boxes end at x = 6 and start again at x = 8, so
    // 2 m of the line lie in the open.
    b2DistanceJointDef rope;
    rope.Initialize(player, zombie, player->GetPosition(), zombie->GetPosition());
    world.CreateJoint(&rope);
    draw.SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit);
    ASSERT_TRUE(harness.renderPNG(picturePath("physics-debug-looks")));
    engine::Image image = engine::renderPicture();

    // A channel of each body's colour leads at its centre; the ground is its own colour.
    const auto at = [&](float x, float y) { return image.pixel(int(x * 32), int(y * 32)); };
    // Half a metre off the centres, clear of the rope's line at 9 m, which would otherwise tint
    // the samples.
    const Rgb playerPixel = at(4.5f, 8.5f), zombiePixel = at(9.5f, 8.5f), groundPixel = at(5, 0.5f);
    EXPECT_GT(playerPixel.b, playerPixel.r);
    EXPECT_GT(zombiePixel.g, zombiePixel.b);
    EXPECT_GT(groundPixel.r, groundPixel.b);
    EXPECT_NE(playerPixel, zombiePixel);
    // Translucent: the fill is well under the colour's full strength.
    EXPECT_LT(playerPixel.b, 200);
    // The rope between the two in its own colour (yellow), off both bodies: a line a pixel wide at 9 m.
    bool yellow = false;
    // The line may be rasterised to either side of row 288, so rows 286 to 290 are searched and
    // one yellow pixel is enough. Column 224 is 7 m, midway between the boxes.
    for (int y = 9 * 32 - 2; y <= 9 * 32 + 2; ++y) {
        const Rgb p = image.pixel(7 * 32, y);
        yellow = yellow || (p.r > 200 && p.g > 200 && p.b < 100);
    }
    EXPECT_TRUE(yellow);
}

} // namespace
