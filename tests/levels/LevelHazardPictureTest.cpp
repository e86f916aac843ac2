// A test level with one hazard of each kind a second after creation, physics drawn: flyers in the air, crawlers and
// runners on the ground, the jellyfish and the shark in the water. build/pictures/level-hazards.png.

#include "LevelPictureFixture.h"

#include "engine/debugdraw/DebugPicture.h"
#include "gameplay/PhysicsDebugDraw.h"
#include "levels/LevelHazard.h"

namespace {
constexpr float kWaterLevel = -20;
} // namespace

using LevelHazardPicture = LevelPictureTest;

TEST_F(LevelHazardPicture, EveryKindStandsFliesOrSwimsWhereItWasMade) {
    buildPictureLevel(640, 200, engine::Vec2(-600, -200), engine::Vec2(600, 500));
    BodyTable::attachToWorld(&world, &bodies);

    // Land on the left, a lagoon basin on the right.
    b2Vec2 land[] = {{-600.0f / 32, -40.0f / 32}, {100.0f / 32, -40.0f / 32}, {100.0f / 32, 0}, {-600.0f / 32, 0}};
    level->createGroundShapeWithVerts(land, 4, LevelMaterialGround);
    b2Vec2 basin[] = {{100.0f / 32, -190.0f / 32}, {600.0f / 32, -190.0f / 32}, {600.0f / 32, -160.0f / 32},
                      {100.0f / 32, -160.0f / 32}};
    level->createGroundShapeWithVerts(basin, 4, LevelMaterialGround);

    const LevelHazard::CliffList cliffs;
    std::vector<std::shared_ptr<LevelHazard>> hazards = {
        LevelHazard::createCrawlingHazardWithWorld(&world, engine::Vec2(-520, 40), WorldThemeSwamp, cliffs),
        LevelHazard::createCrawlingHazardWithWorld(&world, engine::Vec2(-440, 40), WorldThemeBeach, cliffs),
        LevelHazard::createHostileHazardWithWorld(&world, engine::Vec2(-320, 60), WorldThemeSnow, cliffs),
        LevelHazard::createHostileBossHazardWithWorld(&world, engine::Vec2(-180, 60), WorldThemeSwamp, cliffs),
        LevelHazard::createCirclingFlyingHazardWithWorld(&world, engine::Rect(-500, 250, 200, 50), WorldThemeSwamp),
        LevelHazard::createFlyingHazardWithWorld(&world, engine::Vec2(-380, 250), WorldThemeBeach),
        LevelHazard::createFlyingHazardWithWorld(&world, engine::Vec2(-260, 250), WorldThemeSnow),
        LevelHazard::createPassingByFlyingHazardWithWorld(&world, engine::Vec2(-140, 250), engine::Vec2(700, 250),
                                                          WorldThemeCity, false),
        LevelHazard::createJellyFishHazardWithWorld(&world, engine::Vec2(220, -90), WorldThemeLagoon, kWaterLevel),
        LevelHazard::createSharkHazardWithWorld(&world, engine::Vec2(420, -100), WorldThemeLagoon, kWaterLevel),
    };
    for (const auto& h : hazards) {
        ASSERT_TRUE(h);
        front->addBatchNodeItem(h, 100);
    }

    PhysicsDebugDraw draw;
    draw.SetFlags(b2Draw::e_shapeBit);
    world.SetDebugDraw(&draw);
    for (int i = 0; i < 60; ++i) {
        world.Step(1.0f / 60, 12, 6);
        harness.step();
    }
    ASSERT_TRUE(harness.renderPNG(picturePath("level-hazards")));
    const engine::Image image = engine::renderPicture();
    for (const auto& h : hazards) EXPECT_TRUE(lit(image, h->position().x, h->position().y)) << h->_type;
    EXPECT_LT(hazards[0]->position().y, 40) << "the snake fell onto the land";
    EXPECT_GT(hazards[5]->position().y, 100) << "a flyer keeps up";
    EXPECT_FALSE(lit(image, 0, 400)); // open sky
    world.SetDebugDraw(nullptr);
    for (const auto& h : hazards) h->removeFromWorld();
    BodyTable::attachToWorld(&world, nullptr);
}
