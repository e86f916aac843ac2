// A test level with every prop, physics drawn: background items, a breakable container, a level object and a detail
// body on the land, flying billboards, the water tower and the hanging container above it, the bottom fish in its
// hole, and a boat on a splashed water surface. build/pictures/level-props.png.

#include "LevelPictureFixture.h"

#include "engine/debugdraw/DebugPicture.h"
#include "gameplay/PhysicsDebugDraw.h"
#include "hud/MaskedActorContainer.h"
#include "levels/BottomFish.h"
#include "levels/BreakableSpawnObject.h"
#include "levels/CustomObstacle.h"
#include "levels/DetailObject.h"
#include "levels/LevelBgItem.h"
#include "levels/LevelObject.h"
#include "levels/WaterArea.h"

namespace {
constexpr float kWaterLine = -20;
constexpr float kPixelsPerMetre = 32;
} // namespace

using LevelPropsPicture = LevelPictureTest;

TEST_F(LevelPropsPicture, EveryPropStandsFloatsOrHangsWhereItWasMade) {
    buildPictureLevel(640, 240, engine::Vec2(-600, -200), engine::Vec2(600, 480));
    BodyTable::attachToWorld(&world, &bodies);

    // Land on the left, a lagoon basin on the right.
    b2Vec2 land[] = {{-600 / kPixelsPerMetre, -40 / kPixelsPerMetre},
                     {100 / kPixelsPerMetre, -40 / kPixelsPerMetre},
                     {100 / kPixelsPerMetre, 0},
                     {-600 / kPixelsPerMetre, 0}};
    level->createGroundShapeWithVerts(land, 4, LevelMaterialGround);
    b2Vec2 basin[] = {{100 / kPixelsPerMetre, -190 / kPixelsPerMetre},
                      {600 / kPixelsPerMetre, -190 / kPixelsPerMetre},
                      {600 / kPixelsPerMetre, -160 / kPixelsPerMetre},
                      {100 / kPixelsPerMetre, -160 / kPixelsPerMetre}};
    level->createGroundShapeWithVerts(basin, 4, LevelMaterialGround);

    // The backdrop behind everything.
    struct Backdrop {
        LevelBgItemTypes kind;
        int variant;
        float x;
    };
    for (const Backdrop& b : {Backdrop{SnowPalm, 1, -570}, Backdrop{SnowFrontItem, 2, -470},
                              Backdrop{CityObject, 5, 20}, Backdrop{CityObjectShaded, 1, -380}}) {
        auto item = LevelBgItem::createWithType(b.kind, b.variant);
        ASSERT_TRUE(item);
        item->setPosition(b.x, 0);
        middle->addBatchNodeItem(item, 0);
    }

    auto crate =
        BreakableSpawnObject::createWithWorld(&world, SpawnPositionFirstBreakable, engine::Vec2(-260, 0), false, 0);
    ASSERT_TRUE(crate);
    middle->addBatchNodeItem(crate, 5);

    b2Body* boxBody = LevelObject::b2BodyToWorld(&world, engine::Rect(0, 0, 64, 64), 0.6f, false, 10, true, true, true);
    auto box = LevelObject::createWithObjectBody(boxBody, 1, 0, engine::Vec2(-140, 120), {"crate_1.png", "crate_2.png"},
                                                 true, 10, false);
    ASSERT_TRUE(box);
    middle->addBatchNodeItem(box, 5);
    box->applyDamage(6, false);

    auto detail = DetailObject::createWithSpriteFrameNamed("lagoon_plank.png");
    ASSERT_TRUE(detail);
    b2BodyDef detailDef;
    detailDef.type = b2_dynamicBody;
    detailDef.position.Set(-60 / kPixelsPerMetre, 80 / kPixelsPerMetre);
    detailDef.angle = 0.4f;
    detailDef.userData.pointer = bodies.add(detail).bits();
    b2Body* detailBody = world.CreateBody(&detailDef);
    b2PolygonShape plank;
    Box2dHelper::setAsBox(plank, 30 / kPixelsPerMetre, 6 / kPixelsPerMetre);
    detailBody->CreateFixture(&plank, 1);
    middle->addBatchNodeItem(detail, 5);

    // Billboards and the water tower on their flames; the container on its chain.
    std::vector<std::shared_ptr<CustomObstacle>> obstacles;
    for (auto [kind, x, y] : {std::tuple{CustomObstacleBillboardOneFlame, -450.0f, 0.0f},
                              std::tuple{CustomObstacleWaterTower, -150.0f, 0.0f},
                              std::tuple{CustomObstacleHangingContainer, 80.0f, -90.0f},
                              std::tuple{CustomObstacleBoatTwo, 420.0f, kWaterLine}}) {
        auto obstacle = CustomObstacle::createWithWorld(&world, kind, engine::Vec2(x, y), front);
        ASSERT_TRUE(obstacle) << kind;
        middle->addBatchNodeItem(obstacle, 6);
        obstacles.push_back(obstacle);
    }

    // The bottom fish in its hole on the land.
    auto container = level->addMaskedActorContainerWithYOffset(0);
    container->setPosition(-360, 0);
    auto fish = BottomFish::createWithPosition(engine::Vec2(-360, 0), middle, container);
    ASSERT_TRUE(fish);
    middle->addBatchNodeItem(fish, 20);

    // The water over the basin, splashed where a zombie fell in.
    auto water = WaterArea::create();
    water->init(engine::Vec2(100, kWaterLine - 20), engine::Vec2(500, 20), 10, 100, 1280, 4);
    front->addChild(water.get(), 2);
    for (auto [dx, share] : {std::pair{-20.0f, 0.33f}, {0.0f, 0.4f}, {20.0f, 0.33f}})
        water->Splash(250 + dx, -30 * share);

    PhysicsDebugDraw draw;
    draw.SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit);
    world.SetDebugDraw(&draw);
    const engine::Rect camera(-640, -240, 1280, 720);
    for (int i = 0; i < 45; ++i) {
        world.Step(1.0f / 60, 12, 6);
        detail->setPosition(Box2dHelper::toPixels(detailBody->GetPosition()));
        detail->setRotation(-detailBody->GetAngle() * 57.29578f);
        box->setPosition(Box2dHelper::toPixels(boxBody->GetPosition()));
        water->Update(camera, 1.0f / 60);
        harness.step();
    }
    ASSERT_TRUE(harness.renderPNG(picturePath("level-props")));
    const engine::Image image = engine::renderPicture();
    EXPECT_TRUE(lit(image, -210, 40));             // the breakable container
    EXPECT_TRUE(lit(image, -140, 32));             // the level object, fallen onto the land
    EXPECT_TRUE(lit(image, -450, 200));            // the billboard, lifted
    EXPECT_TRUE(lit(image, -150, 270));            // the water tower
    EXPECT_TRUE(lit(image, 250, kWaterLine - 10)); // the water band
    EXPECT_TRUE(lit(image, -360, -10));            // the fish's hole
    EXPECT_FALSE(lit(image, 500, 420));            // open sky

    // The splash moved the line and spread; the ends of the surface stayed put.
    EXPECT_NE(water->_columns[14].height, kWaterLine - 20);
    EXPECT_FLOAT_EQ(water->_columns.front().height, kWaterLine - 20);
    EXPECT_FALSE(water->primitives().empty());

    world.SetDebugDraw(nullptr);
    BodyTable::attachToWorld(&world, nullptr);
}
