// Test levels with their hazards, physics drawn, under build/pictures/:
// level-hazards.png every kind a second after creation (flyers in the air, crawlers and runners on the ground, the
// jellyfish and the shark in the water); level-hazards-flyers.png flyers keeping above a hill and under an overhang;
// level-hazards-walkers.png a crab turned back at a cliff edge and a wolf in mid-jump at a player on a ledge;
// level-hazards-water.png a jellyfish drifting, a shark charging at the player and a shark stranded on a bank.

#include "LevelPictureFixture.h"

#include "engine/debugdraw/DebugPicture.h"
#include "gameplay/PhysicsDebugDraw.h"
#include "levels/LevelActionArea.h"
#include "levels/LevelHazard.h"

#include <functional>

namespace {
constexpr float kWaterLevel = -20;

class LevelHazardPicture : public LevelPictureTest {
protected:
    void TearDown() override {
        world.SetDebugDraw(nullptr);
        for (const auto& h : hazards) h->removeFromWorld();
        BodyTable::attachToWorld(&world, nullptr);
        LevelPictureTest::TearDown();
    }

    // A level 1200 px wide with (0, 0) at the picture's centre line.
    void buildHazardLevel() {
        buildPictureLevel(640, 200, engine::Vec2(-600, -200), engine::Vec2(600, 500));
        BodyTable::attachToWorld(&world, &bodies);
        draw.SetFlags(b2Draw::e_shapeBit);
        world.SetDebugDraw(&draw);
    }
    // A block of the level's ground, in pixels.
    void ground(float left, float bottom, float right, float top) {
        b2Vec2 corners[] = {{left / 32, bottom / 32}, {right / 32, bottom / 32}, {right / 32, top / 32},
                            {left / 32, top / 32}};
        level->createGroundShapeWithVerts(corners, 4, LevelMaterialGround);
    }
    // The water's surface, drawn as a line that nothing meets.
    void waterLine(float left, float right, float y) {
        b2BodyDef def;
        def.position = Box2dHelper::toMeters(engine::Vec2((left + right) / 2, y));
        b2PolygonShape line;
        Box2dHelper::setAsBox(line, (right - left) / 64, 0.02f);
        b2FixtureDef fixture;
        fixture.shape = &line;
        fixture.isSensor = true;
        world.CreateBody(&def)->CreateFixture(&fixture);
    }
    std::shared_ptr<LevelHazard> add(std::shared_ptr<LevelHazard> h) {
        EXPECT_TRUE(h);
        if (!h) return h;
        front->addBatchNodeItem(h, 100);
        hazards.push_back(h);
        return h;
    }
    // Frames of world and hazards, until the stop condition holds (at most `frames`).
    void run(int frames, const std::function<bool()>& stop = [] { return false; }) {
        for (int i = 0; i < frames && !stop(); ++i) {
            world.Step(1.0f / 60, 12, 6);
            GameState::sharedState()->frameNumber += 1;
            harness.step();
        }
    }
    void picture(const char* name) {
        ASSERT_TRUE(harness.renderPNG(picturePath(name)));
        image = engine::renderPicture();
        for (const auto& h : hazards) EXPECT_TRUE(lit(image, h->position().x, h->position().y)) << h->_type;
    }

    PhysicsDebugDraw draw;
    std::vector<std::shared_ptr<LevelHazard>> hazards;
    engine::Image image;
};
} // namespace

TEST_F(LevelHazardPicture, EveryKindStandsFliesOrSwimsWhereItWasMade) {
    buildHazardLevel();
    // Land on the left, a lagoon basin on the right.
    ground(-600, -40, 100, 0);
    ground(100, -190, 600, -160);
    waterLine(100, 600, kWaterLevel);

    const LevelHazard::CliffList cliffs;
    auto snake = add(LevelHazard::createCrawlingHazardWithWorld(&world, engine::Vec2(-520, 40), WorldThemeSwamp, cliffs));
    add(LevelHazard::createCrawlingHazardWithWorld(&world, engine::Vec2(-440, 40), WorldThemeBeach, cliffs));
    add(LevelHazard::createHostileHazardWithWorld(&world, engine::Vec2(-320, 60), WorldThemeSnow, cliffs));
    add(LevelHazard::createHostileBossHazardWithWorld(&world, engine::Vec2(-180, 60), WorldThemeSwamp, cliffs));
    add(LevelHazard::createCirclingFlyingHazardWithWorld(&world, engine::Rect(-500, 250, 200, 50), WorldThemeSwamp));
    auto pelican = add(LevelHazard::createFlyingHazardWithWorld(&world, engine::Vec2(-380, 250), WorldThemeBeach));
    add(LevelHazard::createFlyingHazardWithWorld(&world, engine::Vec2(-260, 250), WorldThemeSnow));
    add(LevelHazard::createPassingByFlyingHazardWithWorld(&world, engine::Vec2(-140, 250), engine::Vec2(700, 250),
                                                          WorldThemeCity, false));
    add(LevelHazard::createJellyFishHazardWithWorld(&world, engine::Vec2(220, -90), WorldThemeLagoon, kWaterLevel));
    add(LevelHazard::createSharkHazardWithWorld(&world, engine::Vec2(420, -100), WorldThemeLagoon, kWaterLevel));

    run(60);
    picture("level-hazards");
    EXPECT_LT(snake->position().y, 40) << "the snake fell onto the land";
    EXPECT_GT(pelican->position().y, 100) << "a flyer keeps up";
    EXPECT_FALSE(lit(image, 0, 400)); // open sky
}

TEST_F(LevelHazardPicture, FlyersKeepAboveAHillAndUnderAnOverhang) {
    buildHazardLevel();
    ground(-600, -40, 600, 0);
    ground(-100, 0, 100, 160);   // the hill
    ground(300, 300, 600, 340);  // the overhang
    auto bat = add(LevelHazard::createCirclingFlyingHazardWithWorld(&world, engine::Rect(-450, 200, 900, 0),
                                                                    WorldThemeSwamp));
    auto pigeon = add(LevelHazard::createPassingByFlyingHazardWithWorld(&world, engine::Vec2(-550, 100),
                                                                        engine::Vec2(700, 100), WorldThemeCity, false));
    auto owl = add(LevelHazard::createCirclingFlyingHazardWithWorld(&world, engine::Rect(350, 280, 200, 0),
                                                                    WorldThemeSnow));

    // The pigeon crosses the hill.
    run(400, [&] { return pigeon->position().x > 0; });
    picture("level-hazards-flyers");
    EXPECT_GT(pigeon->position().y, 160) << "over the hill";
    EXPECT_LT(owl->position().y, 300) << "under the overhang";
    EXPECT_GT(bat->position().y, 60) << "above the ground";
}

TEST_F(LevelHazardPicture, ACrabTurnsAtACliffAndAWolfJumpsAtAPlayerOnALedge) {
    buildHazardLevel();
    ground(-600, -40, 0, 0);     // land that ends at a cliff
    ground(0, -200, 600, -160);  // the floor below it
    ground(-560, 0, -460, 60);   // a ledge
    auto edge = ActionAreaCliff::create();
    edge->_actionRectangle = engine::Rect(-20, 0, 20, 60);
    edge->_facesRight = true;
    const LevelHazard::CliffList cliffs{edge};

    auto crab = add(LevelHazard::createCrawlingHazardWithWorld(&world, engine::Vec2(-120, 20), WorldThemeBeach, cliffs));
    auto wolf = add(LevelHazard::createHostileHazardWithWorld(&world, engine::Vec2(-200, 32), WorldThemeSnow, cliffs));
    wolf->updatePlayerPosition(engine::Vec2(-510, 100));

    // The wolf charges at the player and leaps: the picture at the height of its jump.
    run(400, [&] { return wolf->_inAir && wolf->_body->GetLinearVelocity().y <= 0; });
    picture("level-hazards-walkers");
    EXPECT_TRUE(wolf->_inAir);
    EXPECT_GT(wolf->position().y, 60) << "leaping up";
    EXPECT_LT(crab->position().x, 0) << "the crab turned at the edge";
    EXPECT_GT(crab->position().y, -20);
}

TEST_F(LevelHazardPicture, ASharkChargesAtThePlayerAndAnotherLiesStranded) {
    buildHazardLevel();
    ground(-600, -200, 600, -160); // the lagoon's bed
    ground(300, -160, 600, 40);    // a bank out of the water
    waterLine(-600, 300, kWaterLevel);

    auto jelly = add(LevelHazard::createJellyFishHazardWithWorld(&world, engine::Vec2(-450, -90), WorldThemeLagoon,
                                                                 kWaterLevel));
    auto shark = add(LevelHazard::createSharkHazardWithWorld(&world, engine::Vec2(-250, -100), WorldThemeLagoon,
                                                             kWaterLevel));
    auto stranded = add(LevelHazard::createSharkHazardWithWorld(&world, engine::Vec2(450, 62), WorldThemeLagoon,
                                                                kWaterLevel));
    // The player swims ahead of the shark, which has just reached its target.
    shark->_swimRight = true;
    shark->calculateSwimTargets(true);
    shark->_swimTarget = shark->position();
    shark->updatePlayerPosition(engine::Vec2(-50, -100));

    run(40);
    picture("level-hazards-water");
    EXPECT_GT(shark->_mouthTimer, 0) << "charging with its mouth open";
    EXPECT_GT(shark->position().x, -250);
    EXPECT_LT(jelly->position().y, kWaterLevel);
    EXPECT_TRUE(stranded->_toBeRemoved) << "stranded on the bank";
}
