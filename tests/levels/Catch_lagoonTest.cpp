// The lagoon headless: its record's water line, the water surfaces paired from the landing blocks' borders, the
// splashes, bubbles, ambience and bottom fish, and its ground blocks and flat ground.

#include "LagoonFixture.h"

#include "actors/AreaForShipToAvoid.h"
#include "actors/CageShip.h"
#include "app/DataNode.h"
#include "app/SoundEmitter.h"
#include "gameplay/CameraHelper.h"
#include "hud/MaskedActorContainer.h"
#include "levels/BottomFish.h"
#include "levels/LevelActionArea.h"
#include "levels/WaterArea.h"

#include <cmath>

using LagoonWorld = LagoonTest;

TEST_F(LagoonWorld, BuildsWithTheRecordsWaterLineAndItsOwnContainers) {
    buildLagoon();
    EXPECT_EQ(lagoon->typeName(), "Catch_lagoon");
    EXPECT_FLOAT_EQ(waterLine(), 560);
    EXPECT_TRUE(lagoon->_hasWater);
    EXPECT_FLOAT_EQ(lagoon->_branchAreaChance, 0.1f);
    EXPECT_FLOAT_EQ(lagoon->_groundSpriteLift, 5);
    const auto& children = lagoon->children();
    const auto at = [&](const std::shared_ptr<engine::Node>& node) {
        return std::find(children.begin(), children.end(), node.get()) - children.begin();
    };
    EXPECT_LT(at(lagoon->_groundNode), at(lagoon->_groundDetailNode));
    EXPECT_LT(at(lagoon->_groundDetailNode), at(lagoon->_levelObjectsNode));

    // The ship flies over the water line from beyond one end to beyond the other.
    ASSERT_TRUE(lagoon->_ship);
    // The expected height of 610 is the water line at 560 plus 50. The line may stand anywhere in
    // the list.
    const auto& lines = lagoon->_ship->_flyOverAreas;
    const bool overWater = std::any_of(lines.begin(), lines.end(), [&](const auto& line) {
        return line->_startPoint == engine::Vec2(left() - 300, 610) && line->_endPoint == engine::Vec2(right() + 300, 610);
    });
    EXPECT_TRUE(overWater);
}

// Borders are taken in the order they were added, without sorting. Only the first flag steers the
// pairing: true starts a surface at that border, false ends one that began 50 px left of the
// level. After that, starts and ends alternate whatever the flags say, and a surface still open at
// the end runs to 50 px beyond the right border.
TEST_F(LagoonWorld, BordersPairIntoWaterAreasInLayoutOrder) {
    buildLagoon();
    const float L = left(), R = right();
    const struct Case {
        std::vector<std::pair<float, bool>> borders; // x, flag
        std::vector<std::pair<float, float>> water;  // start, end
    } cases[] = {
        {{}, {{L, R}}},
        {{{100, false}}, {{L - 50, 100}}},
        {{{100, true}}, {{100, R + 50}}},
        {{{-500, false}, {200, false}, {900, true}}, {{L - 50, -500}, {200, 900}}},
        {{{-500, true}, {200, true}, {900, false}}, {{-500, 200}, {900, R + 50}}},
        // A pair narrower than two columns, or reversed, makes no surface.
        {{{100, true}, {110, false}, {300, true}, {250, false}}, {}},
    };
    for (const auto& c : cases) {
        // Both lists are emptied because the next call reads one and fills the other; leftovers
        // from an earlier case would shift the pairing and the count.
        lagoon->_waterBorders.clear();
        lagoon->_waterAreas.clear();
        for (const auto& border : c.borders) {
            auto node = DataNode::dataWithPoint(engine::Vec2(border.first, 0));
            node->flag = border.second;
            lagoon->_waterBorders.push_back(node);
        }
        lagoon->addWaterAreasToLevel();
        ASSERT_EQ(lagoon->_waterAreas.size(), c.water.size()) << c.borders.size() << " borders";
        for (std::size_t i = 0; i < c.water.size(); ++i) {
            EXPECT_FLOAT_EQ(lagoon->_waterAreas[i]->surfaceX, c.water[i].first);
            EXPECT_FLOAT_EQ(lagoon->_waterAreas[i]->surfaceWidth, c.water[i].second - c.water[i].first);
            EXPECT_EQ(lagoon->_waterAreas[i]->parent(), frontSheet());
        }
    }
}

// Each block is 200 px wide and records its border 100 px in, mirrored or not; only the flag tells
// on which side the water is. The roof area sits 50 px from the border on the water side: -950
// beside -900, 2150 beside 2100.
TEST_F(LagoonWorld, LandingBlocksRecordBordersAndTheCameraLaysOutTheSurfaces) {
    buildLagoon();
    const std::size_t landings = lagoon->_roofAreas.size();
    lagoon->addGroundBlockWithId(19, engine::Vec2(-1000, 0), false);
    lagoon->addGroundBlockWithId(19, engine::Vec2(2000, 0), true);
    ASSERT_EQ(lagoon->_waterBorders.size(), 2u);
    EXPECT_EQ(lagoon->_waterBorders[0]->point, engine::Vec2(-900, 0));
    EXPECT_FALSE(lagoon->_waterBorders[0]->flag) << "the water lies left of the block";
    EXPECT_EQ(lagoon->_waterBorders[1]->point, engine::Vec2(2100, 0));
    EXPECT_TRUE(lagoon->_waterBorders[1]->flag);
    ASSERT_EQ(lagoon->_roofAreas.size(), landings + 2);
    EXPECT_EQ(lagoon->_roofAreas[landings]->areaPosition(), engine::Vec2(-950, 50));
    EXPECT_EQ(lagoon->_roofAreas[landings + 1]->areaPosition(), engine::Vec2(2150, 50));

    lagoon->addWaterAreasToLevel();
    ASSERT_EQ(lagoon->_waterAreas.size(), 2u);
    EXPECT_FLOAT_EQ(lagoon->_waterAreas[0]->surfaceX, left() - 50);
    EXPECT_FLOAT_EQ(lagoon->_waterAreas[1]->surfaceX, 2100);
    EXPECT_EQ(lagoon->_waterAreas[0]->_columnCount, 0) << "no surface before the camera";

    auto camera = CameraHelper::create();
    // Registering the camera gives the surfaces their columns, which is why it comes after
    // addWaterAreasToLevel. The columns start 20 px below the water line, at y = 540.
    lagoon->registerCamera(camera);
    EXPECT_EQ(lagoon->_camera, camera);
    for (const auto& area : lagoon->_waterAreas) {
        EXPECT_GT(area->_columnCount, 2);
        EXPECT_EQ(area->_start, engine::Vec2(area->surfaceX, waterLine() - 20));
        EXPECT_FLOAT_EQ(area->_size.width, area->surfaceWidth);
        EXPECT_FLOAT_EQ(area->_viewWidth, camera->getCameraRect().size.width);
    }
}

namespace {

// The speed of the column that covers x.
float kickNear(const WaterArea& area, float x) {
    // Cutting off the fraction gives the index of the column. There is no range check, so x must
    // lie on the surface and a camera must have been registered; before that there are no columns
    // to index.
    return area._columns[static_cast<std::size_t>((x - area._start.x) / area._spacing)].speed;
}

} // namespace

class LagoonWater : public LagoonTest {
protected:
    // One surface from 100 to 1100, laid out for a camera.
    void SetUp() override {
        LagoonTest::SetUp();
        buildLagoon();
        lagoon->addWaterToPositionX(100, 1000);
        // Comes after the water is added, since the columns are laid out on registration.
        lagoon->registerCamera(CameraHelper::create());
        area = lagoon->_waterAreas.back();
    }
    // A splash draws its ring in two halves: the lower goes into the front sheet counted here, the
    // upper into the level's _groundDetailNode. Counting by frame name leaves out other sprites in
    // the sheet.
    std::size_t ripplesInFront() const {
        const auto& items = frontSheet()->children();
        return std::count_if(items.begin(), items.end(),
                             [](const engine::Node* n) { return frameOf(n) == "water_circle_bottom.png"; });
    }
    std::shared_ptr<WaterArea> area;
};

// The first two cases share a vertical speed of -1, and only the sideways speed, 3 or 5, decides
// whether there is a splash. The strength then follows the vertical speed: an actor's -1 gives
// -1.5 and -10 gives -15, but -20 gives -25 and not -30, so it is capped. Type 9 kicks as hard as
// an actor but has no sound.
TEST_F(LagoonWater, SplashesFollowTheirThresholdsSoundsAndStrengths) {
    const struct {
        WaterSplashTypes type;
        b2Vec2 velocity;
        const char* sound; // null: none
        float strength;    // of the middle kick before the edge fade; 0: no splash
    } cases[] = {
        {WaterSplashActor, {3, -1}, nullptr, 0},
        {WaterSplashActor, {5, -1}, "water_splash_02.aifc", 0.4f * -1.5f},
        {WaterSplashActor, {0, -20}, "water_splash_03.aifc", 0.4f * -25},
        {WaterSplashActor, {0, -10}, "water_splash_02.aifc", 0.4f * -15},
        {WaterSplashBait, {0, -20}, "water_splash_04.aifc", 0.4f * -15},
        {WaterSplashThrownItem, {0, 8}, "water_splash_01.aifc", 0.4f * 3.6f},
        {WaterSplashHarpoon, {0, -30}, "water_splash_04.aifc", 0.4f * -15},
        {WaterSplashTypes(9), {0, -20}, nullptr, 0.4f * -25},
    };
    // Eight cases 100 px apart use 200 to 900, which stays far enough from the ends at 100 and
    // 1100 that no splash is moved sideways.
    float x = 200;
    for (const auto& c : cases) {
        engine::Audio::reset();
        const std::size_t ripples = ripplesInFront();
        lagoon->makeWaterSplashToPosition(c.type, engine::Vec2(x, waterLine()), c.velocity, false);
        // All four files are checked, so a second or wrong sound fails as well. A null name is
        // tested before the std::string is built from it, because that constructor does not accept
        // null.
        for (const char* sound : {"water_splash_01.aifc", "water_splash_02.aifc", "water_splash_03.aifc",
                                  "water_splash_04.aifc"})
            EXPECT_EQ(testing_support::soundsPlayed(sound), c.sound && std::string(c.sound) == sound ? 1 : 0)
                << c.type << " " << c.velocity.y << " " << sound;
        EXPECT_EQ(ripplesInFront(), ripples + (c.strength != 0 ? 1 : 0)) << c.type;
        if (c.strength != 0) {
            EXPECT_NEAR(kickNear(*area, x), c.strength, 0.01f) << c.type << " " << c.velocity.y;
            EXPECT_NE(kickNear(*area, x - 20), 0) << "three kicks";
            EXPECT_NE(kickNear(*area, x + 20), 0);
        } else {
            EXPECT_EQ(kickNear(*area, x), 0);
        }
        x += 100; // fresh columns for the next case
    }
}

// A splash is accepted up to about 50 px beyond an end of the surface: 50 still counts, 45 and
// 1151 do not. An accepted one is moved inside by a margin that depends on the type, 50 px for
// actors and bait and 37.5 px for thrown items, so 1140 ends at 1050. The given y of 500 is
// dropped in favour of the water line.
TEST_F(LagoonWater, SplashesAreMovedIntoTheSurfaceOrIgnoredFarFromIt) {
    const struct {
        WaterSplashTypes type;
        float x;
        float rippleX; // < 0: no splash at all
    } cases[] = {
        {WaterSplashBait, 100, 150},        {WaterSplashThrownItem, 100, 137.5f}, {WaterSplashActor, 1140, 1050},
        {WaterSplashActor, 50, 150},         {WaterSplashActor, 1151, -1},         {WaterSplashActor, 45, -1},
    };
    for (const auto& c : cases) {
        engine::Audio::reset();
        const std::size_t detail = lagoon->_groundDetailNode->childCount();
        lagoon->makeWaterSplashToPosition(c.type, engine::Vec2(c.x, 500), b2Vec2(0, -10), false);
        if (c.rippleX < 0) {
            EXPECT_EQ(lagoon->_groundDetailNode->childCount(), detail) << c.x;
            EXPECT_EQ(testing_support::soundsPlayed("water_splash_02.aifc"), 0) << "no sound far from the water";
            continue;
        }
        ASSERT_EQ(lagoon->_groundDetailNode->childCount(), detail + 1) << c.x;
        const auto* top = lagoon->_groundDetailNode->children().back();
        EXPECT_EQ(frameOf(top), "water_circle_top.png");
        EXPECT_EQ(top->position(), engine::Vec2(c.rippleX, waterLine()));
        EXPECT_EQ(top->colour(), engine::Color3B(150, 180, 230));
    }

    // Ripples grow, fade and leave within 0.4 s; a silent splash makes no sound and no spray.
    frames(30);
    EXPECT_EQ(ripplesInFront(), 0u);
    engine::Audio::reset();
    const std::size_t spray = front->_batchNode->childCount();
    // At -20 an actor's splash would play water_splash_03, so its absence shows that the last
    // argument silences it. The ring is drawn all the same.
    lagoon->makeWaterSplashToPosition(WaterSplashActor, engine::Vec2(600, 500), b2Vec2(0, -20), true);
    EXPECT_EQ(testing_support::soundsPlayed("water_splash_03.aifc"), 0);
    EXPECT_EQ(front->_batchNode->childCount(), spray);
    EXPECT_EQ(ripplesInFront(), 1u);
}

// A tick takes 1 off the countdown, and the tick that uses it up releases a bubble and draws a new
// value from 1 up to 41. A value of 1.6 goes to 0.6 and is refilled on the next tick, so no
// negative value is seen from outside.
TEST_F(LagoonWorld, GeysersBreatheBubblesOnTheirOwnClock) {
    buildLagoon();
    lagoon->addGameElementWithId(22, engine::Vec2(0, 0), false);
    lagoon->addGameElementWithId(22, engine::Vec2(1000, 0), true);
    ASSERT_EQ(lagoon->_bubbleEmitters.size(), 2u);
    EXPECT_EQ(lagoon->_bubbleEmitters[0]->point, engine::Vec2(192, 132));
    EXPECT_EQ(lagoon->_bubbleEmitters[1]->point, engine::Vec2(1172, 132)) << "20 px left when mirrored";
    auto& emitter = *lagoon->_bubbleEmitters[0];
    EXPECT_GE(emitter.floatValue, 1.0f);
    EXPECT_LT(emitter.floatValue, 3.0f);

    int bubbles = 0;
    float before = emitter.floatValue;
    const std::size_t particles = front->_batchNode->childCount();
    for (int i = 0; i < 400; ++i) {
        lagoon->levelTick(1.0f / 60);
        if (emitter.floatValue > before) {
            ++bubbles;
            EXPECT_LE(before, 1.0f) << "a bubble only once the countdown runs out";
            EXPECT_GE(emitter.floatValue, 1.0f);
            EXPECT_LT(emitter.floatValue, 41.0f);
        } else {
            EXPECT_FLOAT_EQ(emitter.floatValue, before - 1) << "one frame unit a tick";
        }
        before = emitter.floatValue;
    }
    // Ten are certain even with the slowest draws: the first comes within 3 ticks, nine more need
    // at most 41 ticks each, and 3 + 9 * 41 = 372 fits into the 400 ticks.
    EXPECT_GE(bubbles, 10);
    EXPECT_GE(front->_batchNode->childCount(), particles + 1) << "bubbles rise into the front layer";
}

// An emitter out of hearing is paused, so isPaused tells which ambience is heard. The emitters sit
// 25 px above and below the water line, and a listener on the line hears both.
TEST_F(LagoonWorld, TheAmbienceListensFromTheSurfaceOrTheDeep) {
    buildLagoon();
    ASSERT_TRUE(lagoon->_surfaceAmbience && lagoon->_underwaterAmbience);
    EXPECT_EQ(lagoon->_surfaceAmbience->position(), engine::Vec2(0, 25));
    EXPECT_EQ(lagoon->_underwaterAmbience->position(), engine::Vec2(0, -25));
    ASSERT_TRUE(lagoon->_surfaceAmbience->sound() && lagoon->_underwaterAmbience->sound());
    EXPECT_FALSE(lagoon->_surfaceAmbience->followsPlayer());
    const auto paused = [&](const std::shared_ptr<SoundEmitter>& emitter) { return emitter->sound()->isPaused(); };

    auto player = addPlayer(engine::Vec2(0, waterLine()));
    frames(2);
    EXPECT_FALSE(paused(lagoon->_surfaceAmbience)) << "25 px from each: both full";
    EXPECT_FALSE(paused(lagoon->_underwaterAmbience));

    const auto moveTo = [&](float y) {
        // The body counts in metres at 32 px each: y = 260 becomes 8.125. The node is moved too,
        // so that both agree.
        player->_body->SetTransform(b2Vec2(0, y / 32), 0);
        player->setPosition(engine::Vec2(0, y));
    };
    moveTo(waterLine() - 300);
    frames(2);
    EXPECT_TRUE(paused(lagoon->_surfaceAmbience)) << "the listener sits on the underwater emitter";
    EXPECT_FALSE(paused(lagoon->_underwaterAmbience));
    moveTo(waterLine() + 300);
    frames(2);
    EXPECT_FALSE(paused(lagoon->_surfaceAmbience));
    EXPECT_TRUE(paused(lagoon->_underwaterAmbience));
}

// The fish stands at an x within its area, from -800 to -500 for the first; the second area has no
// width, which pins its fish to x = 900 and makes the exact comparison possible. Fish and hole
// both end up in the game layer's batch node, so the level is not their parent.
TEST_F(LagoonWorld, EachBottomFishAreaGetsOneFishInAMaskedHole) {
    buildLagoon();
    const std::size_t before = lagoon->_bottomFish.size();
    lagoon->addBottomFishArea(engine::Rect(-800, 200, 300, 50));
    lagoon->addBottomFishArea(engine::Rect(900, 100, 0, 50));
    lagoon->createRandomBottomFish();
    ASSERT_EQ(lagoon->_bottomFish.size(), before + 2);
    const auto& first = lagoon->_bottomFish[before];
    EXPECT_GE(first->position().x, -800.0f);
    EXPECT_LE(first->position().x, -500.0f);
    EXPECT_EQ(lagoon->_bottomFish[before + 1]->position(), engine::Vec2(900, 100));
    for (std::size_t i = before; i < lagoon->_bottomFish.size(); ++i) {
        const auto& fish = lagoon->_bottomFish[i];
        EXPECT_EQ(fish->parent(), middle->_batchNode.get());
        EXPECT_EQ(fish->z(), 20);
        ASSERT_TRUE(fish->_container);
        EXPECT_EQ(fish->_container->parent(), middle->_batchNode.get()) << "out of the level, into the game layer";
    }

    // Pausing the game pauses the fish with it.
    lagoon->gamePaused();
    const float y = first->_frontHolder->position().y;
    // The move is started after the pause, so this also shows that an action added to a paused
    // node stays held. Without the pause, some of the 50 px would be covered within ten frames.
    first->_frontHolder->run(engine::act::moveBy(0.1f, engine::Vec2(0, 50)));
    frames(10);
    EXPECT_FLOAT_EQ(first->_frontHolder->position().y, y);
    lagoon->gameResumed();
}

TEST_F(LagoonWorld, AreaSevenSixSixSixWakesAZombie) {
    buildLagoon();
    auto zombie = zombieAt(engine::Vec2(0, 100));
    auto area = LevelActionArea::create();
    area->_areaId = 7000;
    zombie->_holdsThrowable = true;
    lagoon->customActionAreaHit(area, zombie);
    EXPECT_TRUE(zombie->_holdsThrowable) << "another area";
    area->_areaId = 7666;
    lagoon->customActionAreaHit(area, zombie);
    EXPECT_FALSE(zombie->_holdsThrowable);
}

using LagoonGround = LagoonTest;

TEST_F(LagoonGround, BlocksKeepTheirFootprintWhenMirrored) {
    buildLagoon();
    b2Body* ground = lagoon->_groundBody;
    const struct {
        int id;
        int polygons;
        float width, height, anchorY;
        const char* frame;
    } cases[] = {
        {0, 2, 100, 100, 1.0f / 3, "lagoon_ground_1x1_1.png"}, {4, 3, 300, 100, 1.0f / 3, "lagoon_ground_3x1_3.png"},
        {14, 3, 400, 200, 0.25f, "lagoon_ground_4x2_4.png"},   {15, 3, 100, 200, 0.25f, "lagoon_ground_1x2_1.png"},
        {18, 3, 300, 300, 0.2f, "lagoon_ground_3x3_1.png"},    {19, 2, 200, 100, 1.0f / 3, "lagoon_ground_2x1_landing.png"},
    };
    for (const auto& c : cases) {
        std::pair<float, float> spans[2];
        for (const bool mirror : {false, true}) {
            const int fixtures = fixtureCount(ground);
            const std::size_t fills = lagoon->_groundNode->childCount();
            const std::size_t pictures = lagoon->_groundDetailNode->childCount();
            const std::size_t lines = lagoon->_ship->_flyOverAreas.size();
            lagoon->addGroundBlockWithId(c.id, engine::Vec2(1000, 40), mirror);
            ASSERT_EQ(fixtureCount(ground), fixtures + c.polygons) << c.id;
            spans[mirror] = fixtureSpan(ground, fixtures);
            // The polygons overlap the neighbours by 5 px at most.
            EXPECT_GE(spans[mirror].first, 1000 - 6.0f) << c.id << mirror;
            EXPECT_LE(spans[mirror].second, 1000 + c.width + 6) << c.id << mirror;

            // A mirrored node is placed at the right end and scaled by a negative x, so it reaches
            // back over the same ground: block 4 stands at 1300 with a fill scale of -15 and still
            // covers 1000 to 1300.
            const float cornerX = mirror ? 1000 + c.width : 1000;
            const float flip = mirror ? -1 : 1;
            ASSERT_EQ(lagoon->_groundNode->childCount(), fills + 1);
            const auto* fill = lagoon->_groundNode->children().back();
            EXPECT_EQ(frameOf(fill), "lagoon_ground_color.png");
            EXPECT_EQ(fill->position(), engine::Vec2(cornerX, 40));
            EXPECT_FLOAT_EQ(fill->scaleX(), flip * c.width / 20);
            EXPECT_FLOAT_EQ(fill->scaleY(), 360.0f / 20) << "down to y = -320";

            const auto* picture = lagoon->_groundDetailNode->children().back();
            EXPECT_EQ(lagoon->_groundDetailNode->childCount(), pictures + (c.id == 19 ? 2 : 1));
            EXPECT_EQ(frameOf(picture), c.frame);
            EXPECT_EQ(picture->position(), engine::Vec2(cornerX, 45));
            EXPECT_EQ(picture->anchorPoint(), engine::Vec2(0, c.anchorY));
            EXPECT_FLOAT_EQ(picture->scaleX(), flip);

            ASSERT_EQ(lagoon->_ship->_flyOverAreas.size(), lines + 1);
            const auto& line = lagoon->_ship->_flyOverAreas.back();
            // The line runs from left to right along the block's diagonal, so mirroring swaps the
            // heights and not the x values: for block 18 it goes from (1000, 40) to (1300, 340),
            // mirrored from (1000, 340) to (1300, 40).
            EXPECT_EQ(line->_startPoint, engine::Vec2(1000, mirror ? 40 + c.height : 40)) << c.id << mirror;
            EXPECT_EQ(line->_endPoint, engine::Vec2(1000 + c.width, mirror ? 40 : 40 + c.height)) << c.id << mirror;
        }
        // A mirrored block must overhang on the left by as much as the plain one does on the
        // right. If a 300 px block reaches 1305, its mirror image starts at 995, and both
        // differences are -5.
        EXPECT_NEAR(spans[1].first - 1000, 1000 + c.width - spans[0].second, 0.05f) << c.id << ": flipped in place";
    }

    const int fixtures = fixtureCount(ground);
    const std::size_t pictures = lagoon->_groundDetailNode->childCount();
    lagoon->addGroundBlockWithId(20, engine::Vec2(0, 0));
    lagoon->addGroundBlockWithId(-1, engine::Vec2(0, 0));
    EXPECT_EQ(fixtureCount(ground), fixtures) << "unknown blocks build nothing";
    EXPECT_EQ(lagoon->_groundDetailNode->childCount(), pictures);

    // The landing block's water edge picture.
    lagoon->addGroundBlockWithId(19, engine::Vec2(2000, 0), true);
    const auto& details = lagoon->_groundDetailNode->children();
    // The edge is added before the block's own picture, so it is the last but one child. Its x is
    // the border at 2100 plus 3.
    const auto* edge = details[details.size() - 2];
    EXPECT_EQ(frameOf(edge), "lagoon_water_border.png");
    EXPECT_EQ(edge->position(), engine::Vec2(2103, 60));
    EXPECT_EQ(edge->z(), 1);
    EXPECT_FLOAT_EQ(edge->scaleX(), -1);
}

// A strip gets a box unless it lies at y = 0 without deepFloor. Dry land begins above the water
// line: 560 still gets the underwater surface and no palms, 561 gets the other surface and palms.
TEST_F(LagoonGround, FlatGroundHasABoxOffTheFloorAndPalmsOnDryLand) {
    buildLagoon();
    b2Body* ground = lagoon->_groundBody;
    const struct {
        float y;
        bool deepFloor;
        int fixtures;
        const char* surface;
    } cases[] = {
        {0, false, 0, "lagoon_ground_1x0_1.png"},
        {0, true, 1, "lagoon_ground_1x0_1.png"},
        {40, false, 1, "lagoon_ground_1x0_1.png"},
        {560, false, 1, "lagoon_ground_1x0_1.png"},
        {561, false, 1, "lagoon_ground_1x0_2.png"},
    };
    for (const auto& c : cases) {
        lagoon->_levelInfo->deepFloor = c.deepFloor;
        const int fixtures = fixtureCount(ground);
        const std::size_t back = lagoon->_groundNode->childCount();
        lagoon->addFlatGroundToPosition(engine::Vec2(-2000, c.y), 1500);
        EXPECT_EQ(fixtureCount(ground), fixtures + c.fixtures) << c.y << c.deepFloor;
        const auto* surface = lagoon->_groundDetailNode->children().back();
        EXPECT_EQ(frameOf(surface), c.surface) << c.y;
        EXPECT_EQ(surface->position(), engine::Vec2(-2000, c.y + 5));
        EXPECT_FLOAT_EQ(surface->scaleX(), 15);
        const auto* fill = lagoon->_groundNode->children().back();
        EXPECT_EQ(frameOf(fill), "lagoon_ground_color.png");
        EXPECT_FLOAT_EQ(fill->scaleY(), (c.y + 300) / 20);
        // Palms are added before the fill, which is why back() is the fill and one is taken off
        // the count.
        const std::size_t palms = lagoon->_groundNode->childCount() - back - 1;
        EXPECT_EQ(palms > 0, c.y > 560) << c.y;
    }
    // Box2D puts a new fixture at the head of the list, so this is the box of the last case, at y
    // = 561. Its points are in metres, hence the factor 32 below.
    const auto* box = static_cast<const b2PolygonShape*>(ground->GetFixtureList()->GetShape());
    float lowest = 1e9f;
    for (int v = 0; v < box->m_count; ++v) lowest = std::min(lowest, ground->GetWorldPoint(box->m_vertices[v]).y);
    EXPECT_NEAR(lowest * 32, 561 - 800, 0.1f) << "800 px deep";

    // Palms along a long strip near the left border.
    for (int seed = 0; seed < 5; ++seed) {
        std::srand(static_cast<unsigned>(seed));
        const std::size_t before = lagoon->_groundNode->childCount();
        lagoon->addFlatGroundToPosition(engine::Vec2(left(), 700), right() - left());
        const auto& nodes = lagoon->_groundNode->children();
        std::string previous;
        // Stops one short of the end, because the last node is the fill.
        for (std::size_t i = before; i + 1 < nodes.size(); ++i) {
            const auto* holder = nodes[i];
            ASSERT_EQ(holder->childCount(), 1u);
            const std::string palm = frameOf(holder->children()[0]);
            EXPECT_TRUE(palm == "lagoon_palm_1.png" || palm == "lagoon_palm_2.png") << palm;
            // With two pictures to choose from, this means that they alternate along the strip.
            EXPECT_NE(palm, previous) << "neighbours differ";
            previous = palm;
            EXPECT_GE(holder->position().x, left() + 200);
            EXPECT_LT(holder->position().x, right() - 200);
            EXPECT_GE(std::fabs(holder->scaleX()), 0.8f);
            EXPECT_GT(holder->runningActionCount(), 0u) << "sways";
        }
        // The fill counts as well, so more than 10 nodes means at least 10 palms.
        EXPECT_GT(nodes.size() - before, 10u);
    }
}
