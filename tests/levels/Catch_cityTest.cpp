// The city world headless: spans and the roof surface, roof pieces with their materials, hatches, the bands and
// their parallax, props on the roof, and the house decoration.

#include "CatchLevelFixture.h"

#include "actors/AreaForShipToAvoid.h"
#include "actors/CageShip.h"
#include "app/DataNode.h"
#include "app/HardwareDetection.h"
#include "app/SoundEmitter.h"
#include "engine/nodes/FrameCache.h"
#include "levels/BuildingInfo.h"
#include "levels/BuildingNeonSign.h"
#include "levels/BuildingWindow.h"
#include "levels/Catch_city.h"
#include "levels/CustomObstacle.h"
#include "levels/GroundInfo.h"
#include "levels/LevelActionArea.h"
#include "levels/LevelBgItem.h"
#include "levels/LevelFixtureData.h"
#include "levels/LevelNumbers.h"
#include "levels/WorldFactory.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace {

// Yields an empty name for a node that is not a sprite and, because dynamic_cast passes null
// through, for a null node too. Callers can compare names without checking the type first.
std::string frameOf(const engine::Node* node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    return sprite ? sprite->frameName() : std::string();
}

// The children of a node whose frame starts with the prefix, in child order.
std::vector<engine::Sprite*> spritesOf(const engine::Node* node, const std::string& prefix) {
    // Only direct children are searched. rfind with start 0 tests the front of the name and
    // nothing further in, so a full frame name works as a prefix as well. The static_cast relies
    // on a non-empty prefix: a node that is no sprite has an empty name and cannot match one.
    std::vector<engine::Sprite*> found;
    for (engine::Node* child : node->children())
        if (frameOf(child).rfind(prefix, 0) == 0) found.push_back(static_cast<engine::Sprite*>(child));
    return found;
}

// Matches by dynamic_cast, so objects of classes derived from T count too. Grandchildren are not
// visited, and the result is a separate vector, so callers may remove the children while they loop
// over it.
template <typename T> std::vector<T*> childrenOfType(const engine::Node* node) {
    std::vector<T*> found;
    for (engine::Node* child : node->children())
        if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
    return found;
}

struct Fixture {
    // The bounds start inverted, so a fixture that was never filled in cannot pass for a real box;
    // newestFixtures overwrites all four.
    float left = FLT_MAX, bottom = FLT_MAX, right = -FLT_MAX, top = -FLT_MAX;
    LevelMaterialTypes material = LevelMaterialNone;
};

// The newest n fixtures of the ground body, newest last (pixel bounds and material).
std::vector<Fixture> newestFixtures(b2Body* body, int n) {
    std::vector<Fixture> found;
    // Box2D puts a new fixture at the head of the body's list, so walking from the head meets the
    // newest first. A body with fewer than n fixtures gives a shorter result.
    for (b2Fixture* f = body->GetFixtureList(); f && n > 0; f = f->GetNext(), --n) {
        // The box includes Box2D's thin skin around polygons, so its edges lie slightly outside
        // the shape and have to be compared with a tolerance, such as the 0.5 px used below.
        const b2AABB box = f->GetAABB(0);
        Fixture fixture;
        fixture.left = box.lowerBound.x * kPixelsPerMeter;
        fixture.bottom = box.lowerBound.y * kPixelsPerMeter;
        fixture.right = box.upperBound.x * kPixelsPerMeter;
        fixture.top = box.upperBound.y * kPixelsPerMeter;
        const auto* data = reinterpret_cast<const LevelFixtureData*>(f->GetUserData().pointer);
        fixture.material = data ? data->_materialType : LevelMaterialNone;
        // Inserting at the front turns the newest-first walk round: with n = 2, front() is the
        // older fixture and back() the last one created.
        found.insert(found.begin(), fixture);
    }
    return found;
}

// Counts by walking the list, as b2Body offers no public count. The tests take it before and after
// a call and compare the difference.
int fixtureCount(b2Body* body) {
    int n = 0;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) ++n;
    return n;
}

// The number of rand() draws a call takes.
template <typename F> int drawsOf(F call) {
    // The call runs from a known seed, and the value drawn right after it marks where it stopped.
    // Replaying the same seed finds that value's index: a call that draws twice leaves the third
    // value, found at n = 2. The call runs once, so whatever it adds to the level stays there. It
    // must not reseed, and beyond 63 draws the result is -1.
    std::srand(11);
    call();
    const int next = std::rand();
    std::srand(11);
    for (int n = 0; n < 64; ++n)
        if (std::rand() == next) return n;
    return -1;
}

} // namespace

TEST(CityRecords, GroundSegmentsRunLeftToRightAndAnswerHalfOpen) {
    // The ends are given right to left on purpose: the slope runs from (0, 0) to (160, 80), and
    // its angle is -atan(80 / 160), about -26.565 degrees.
    auto rising = GroundInfo::createWithStartPosition(engine::Vec2(160, 80), engine::Vec2(0, 0));
    ASSERT_TRUE(rising);
    EXPECT_EQ(rising->startPosition, engine::Vec2(0, 0)) << "swapped so that start.x <= end.x";
    EXPECT_NEAR(rising->angle, -26.565f, 0.01f) << "rising to the right turns counter-clockwise";
    // The left end belongs to the segment and the right end does not, so where two segments meet
    // at x = 160 only the right-hand one answers.
    EXPECT_TRUE(rising->covers(0));
    EXPECT_FALSE(rising->covers(160));
    // Height is interpolated: 80 * 40 / 160 = 20. Outside the segment x is kept as asked, while
    // the height stays at that of the nearer end, 0 on the left and 80 on the right.
    EXPECT_EQ(rising->surfacePositionWithPositionX(40), engine::Vec2(40, 20));
    EXPECT_EQ(rising->surfacePositionWithPositionX(-5), engine::Vec2(-5, 0));
    EXPECT_EQ(rising->surfacePositionWithPositionX(200), engine::Vec2(200, 80));
    // Both ends share x = 5, so interpolation would divide by a width of zero; the start point's
    // height is the answer instead.
    auto point = GroundInfo::createWithStartPosition(engine::Vec2(5, 10), engine::Vec2(5, 30));
    EXPECT_EQ(point->surfacePositionWithPositionX(5), engine::Vec2(5, 10)) << "a segment of no width gives no NaN";

    // Spans follow the same half-open rule: -100 + 50 = -50 is the first x outside.
    auto span = BuildingInfo::create();
    span->startX = -100;
    span->width = 50;
    EXPECT_TRUE(span->covers(-100));
    EXPECT_FALSE(span->covers(-50));
}

using CityLevel = CatchLevelTest;

TEST_F(CityLevel, TheCityThemeBuildsTheCityWithoutEndWalls) {
    GameState::sharedState()->currentLevelNumber = LevelNumberCityFirst;
    auto built = WorldFactory::createLevelWithTheme(WorldThemeCity, &world, middle, &bodies);
    ASSERT_TRUE(built);
    EXPECT_EQ(built->typeName(), "Catch_city");
    auto* city = static_cast<Catch_city*>(built.get());
    EXPECT_FLOAT_EQ(city->_branchAreaChance, 0.5f);
    EXPECT_TRUE(city->_pickableFlag) << "the city flag for drops";
    EXPECT_TRUE(spritesOf(city->_levelObjectsNode.get(), "swamp_").empty());
    ASSERT_EQ(city->_roofEscapePlaces.size(), 5u) << "one inside each border, and the layout's three";
    EXPECT_FLOAT_EQ(city->_endOffsets.left, 220);

    auto zombie = teamActorAt<Zombie>(engine::Vec2(0, 0), 2);
    // Set beforehand, so that the false expected below can only come from the area hit.
    zombie->_holdsThrowable = true;
    auto area = LevelActionArea::create();
    area->_areaId = 7666;
    city->customActionAreaHit(area, zombie);
    EXPECT_FALSE(zombie->_holdsThrowable) << "the wake area";
}

// The city world without its layout, so that a test lays every piece itself.
class BareCity : public Catch_city {
public:
    // Leaves out just the level's own pieces. The rest of initWithWorld still runs, which is why
    // the band tests can read horizon, mist and lantern sprites straight after buildCity.
    void createLevelObjectsToLevelWithLevelNumber(int) override {}
};

class CityBuilt : public CatchLevelTest {
protected:
    // Stays void because gtest's ASSERT macros return without a value. The level number has to be
    // set before initWithWorld, since the level info, such as bossLevel, depends on it.
    void buildCity(int levelNumber = LevelNumberCityFirst) {
        GameState::sharedState()->currentLevelNumber = levelNumber;
        auto bare = gn_vantic_allocator<BareCity>::alloc();
        ASSERT_TRUE(bare->initWithWorld(&world, middle, &bodies));
        city = bare;
        // Both pointers share one object: hunt is the base fixture's handle, city the typed one
        // that the tests use.
        hunt = city;
        scene->addChild(city.get());
    }
    void TearDown() override {
        // Dropped before the base teardown; otherwise this reference would keep the city alive
        // until the fixture itself is destroyed.
        city.reset();
        CatchLevelTest::TearDown();
    }
    // A city without a ship counts as zero areas, so the tests can compare before and after
    // without checking for one.
    size_t shipAreas() const { return city->_ship ? city->_ship->_flyOverAreas.size() : 0; }
    std::shared_ptr<Catch_city> city;
};

TEST_F(CityBuilt, SpansAreLookedUpHalfOpenAndTheFirstRecordedWins) {
    buildCity();
    EXPECT_EQ(city->rooftypeWithPositionX(0), RoofTypeBrick) << "no span: brick";
    EXPECT_EQ(city->buildingColorAtPositionX(0), engine::Color3B(80, 40, 80));

    // Garden covers 0 up to 100 and metal 50 up to 150, so 50 to 99 lies in both and 150 in
    // neither.
    city->addRoofType(RoofTypeGarden, 0, 100);
    city->addRoofType(RoofTypeMetal, 50, 100);
    EXPECT_EQ(city->rooftypeWithPositionX(0), RoofTypeGarden);
    EXPECT_EQ(city->rooftypeWithPositionX(99), RoofTypeGarden) << "overlap: the first recorded";
    EXPECT_EQ(city->rooftypeWithPositionX(100), RoofTypeMetal) << "a span's right end is not its own";
    EXPECT_EQ(city->rooftypeWithPositionX(150), RoofTypeBrick);

    // The random kind is settled once, when the span is recorded, at the price of one draw. Later
    // lookups at 505 therefore read a fixed kind; a named kind such as garden draws nothing.
    EXPECT_EQ(drawsOf([&] { city->addRoofType(RoofTypeRandom, 500, 10); }), 1);
    EXPECT_EQ(drawsOf([&] { city->addRoofType(RoofTypeGarden, 600, 10); }), 0);
    const RoofTypes settled = city->rooftypeWithPositionX(505);
    EXPECT_TRUE(settled == RoofTypeMetal || settled == RoofTypeBrick);

    // The building reaches from -480 to 0. Its colour is looked up at -1 because 0 is already
    // outside the span.
    EXPECT_EQ(drawsOf([&] { city->addBuildingIdAreaToPositionX(-480, 480); }), 2) << "colour, then window style";
    const auto& building = *city->_buildings.back();
    EXPECT_GE(building.windowStyle, 0);
    EXPECT_LE(building.windowStyle, 2);
    EXPECT_EQ(city->buildingColorAtPositionX(-1), building.color);
    // Unlike the span lookup, the end test accepts both ends, -480 and -480 + 480 = 0, but only
    // exactly: half a pixel inside is no end.
    EXPECT_TRUE(city->isEndOfTheBuildingAtPositionX(-480));
    EXPECT_TRUE(city->isEndOfTheBuildingAtPositionX(0));
    EXPECT_FALSE(city->isEndOfTheBuildingAtPositionX(-479.5f));
}

TEST_F(CityBuilt, SlopesAndFlatRoofsAnswerTheSurfaceQueries) {
    buildCity();
    const size_t areasBefore = shipAreas();
    // The three pieces join into one outline: flat at 160 from -400 to 0, up to 240 at x = 160,
    // and back down to 160 at x = 320.
    city->addFlatGroundToPosition(engine::Vec2(-400, 160), 400);
    city->addGroundBlockWithId(4, engine::Vec2(0, 160));       // rises 80 over 160
    city->addGroundBlockWithId(4, engine::Vec2(160, 160), true); // falls back
    EXPECT_EQ(shipAreas(), areasBefore + 3);

    // The joints show who owns a shared x: 0 already has the slope's angle and 160 that of the
    // falling piece. At 80 the height is 160 + 80 * 80 / 160 = 200. At 320 and -401 there is no
    // segment, which gives height 0 and angle 0.
    const struct {
        float x, y, angle;
    } cases[] = {{-400, 160, 0}, {-1, 160, 0}, {0, 160, -26.565f}, {80, 200, -26.565f},
                 {160, 240, 26.565f}, {240, 200, 26.565f}, {320, 0, 0}, {-401, 0, 0}};
    for (const auto& c : cases) {
        // The y of 999 matches no roof height, so a correct result shows that only x of the query
        // counts.
        const engine::Vec2 at = city->surfacePointAtPosition(engine::Vec2(c.x, 999));
        EXPECT_NEAR(at.x, c.x, 0.01f);
        EXPECT_NEAR(at.y, c.y, 0.01f) << c.x;
        EXPECT_NEAR(city->surfaceAngleAtPosition(engine::Vec2(c.x, 0)), c.angle, 0.01f) << c.x;
    }
}

TEST_F(CityBuilt, RoofPiecesTakeTheirMaterialsAndPicturesFromTheRoofKind) {
    buildCity();
    // Metal covers -1000 up to 0 and garden 0 up to 1000. Beyond that no span is recorded, so the
    // slope at 1200 gets the brick default.
    city->addRoofType(RoofTypeMetal, -1000, 1000);
    city->addRoofType(RoofTypeGarden, 0, 1000);
    b2Body* ground = city->_groundBody;

    // Metal and garden roofs carry a separate top fixture over the body, brick roofs a single rock
    // one. Garden shares the brick picture and differs from it in its materials and fixture count.
    const struct {
        float x;
        const char* surface;
        LevelMaterialTypes top;
        int fixtures;
    } slopes[] = {{-800, "city_ground_2x1_metal.png", LevelMaterialMetal, 2},
                  {200, "city_ground_2x1_brick.png", LevelMaterialGround, 2},
                  {1200, "city_ground_2x1_brick.png", LevelMaterialRock, 1}};
    for (const auto& c : slopes) {
        const int before = fixtureCount(ground);
        city->addGroundBlockWithId(4, engine::Vec2(c.x, 100));
        ASSERT_EQ(fixtureCount(ground), before + c.fixtures) << c.x;
        const auto fixtures = newestFixtures(ground, c.fixtures);
        // The top layer is created before the body beneath it, so it is front(), and back() is the
        // fixture that reaches down. On brick both are the same fixture.
        EXPECT_EQ(fixtures.front().material, c.top) << c.x;
        EXPECT_NEAR(fixtures.back().bottom, -600, 0.5f) << "every slope reaches down to -600";
        EXPECT_EQ(frameOf(city->_groundDetailNode->children().back()), c.surface);
    }
    // A mirrored slope covers the same x range.
    city->addGroundBlockWithId(9, engine::Vec2(1500, 100), true);
    const auto mirrored = newestFixtures(ground, 1);
    EXPECT_NEAR(mirrored[0].left, 1500, 0.5f);
    EXPECT_NEAR(mirrored[0].right, 1900, 0.5f);
    EXPECT_EQ(city->_groundDetailNode->children().back()->scaleX(), -1);
    // A sprite with scaleX -1 extends to the left of its position, so it is placed at the far end,
    // 1500 + 400, and at the height 100 + 80.
    EXPECT_EQ(city->_groundDetailNode->children().back()->position(), engine::Vec2(1900, 180));
    const auto facades = spritesOf(city->_groundNode.get(), "city_ground_color.png");
    ASSERT_FALSE(facades.empty());
    EXPECT_EQ(facades.back()->position(), engine::Vec2(1500, 100)) << "the facade is never mirrored";
    EXPECT_FLOAT_EQ(facades.back()->scaleY(), 420.0f / 80);

    // Edges: a wall of bricks only where a building starts or ends exactly; the wide metal edge's own shape.
    city->addBuildingIdAreaToPositionX(-1000, 640);
    const size_t segments = city->_groundInfos.size();
    const size_t areas = shipAreas();
    city->addGroundBlockWithId(2, engine::Vec2(-1000, 100));
    EXPECT_EQ(spritesOf(city->_groundNode.get(), "city_building_wall_brick_white.png").size(), 10u);
    EXPECT_EQ(frameOf(city->_groundDetailNode->children().back()), "city_ground_edge_wide_metal.png");
    const auto edge = newestFixtures(ground, 1);
    EXPECT_EQ(edge[0].material, LevelMaterialMetal);
    // The edge stands out 24 px to the left of the building's start at -1000.
    EXPECT_NEAR(edge[0].left, -1024, 0.5f);
    city->addGroundBlockWithId(1, engine::Vec2(-999, 100), true);
    EXPECT_EQ(spritesOf(city->_groundNode.get(), "city_building_wall_brick_white.png").size(), 10u);
    EXPECT_EQ(city->_groundInfos.size(), segments) << "edges add no segment";
    EXPECT_EQ(shipAreas(), areas) << "and no ship area";

    const int before = fixtureCount(ground);
    const size_t detail = city->_groundDetailNode->childCount();
    for (const int id : {0, 10, -3}) city->addGroundBlockWithId(id, engine::Vec2(0, 0));
    EXPECT_EQ(fixtureCount(ground), before) << "unknown ids place nothing at all";
    EXPECT_EQ(city->_groundDetailNode->childCount(), detail);
}

TEST_F(CityBuilt, FlatRoofTilesFillTheRunInStepsOfEighty) {
    buildCity();
    // A tile is one to four steps of 80 px wide, so 400 needs at least two. Whatever is left below
    // one step stays without a tile: 100 shows a single 80 px tile and 30 none.
    const struct {
        float width;
        int leastTiles;
        float covered; // px the tiles add up to
    } cases[] = {{80, 1, 80}, {400, 2, 400}, {100, 1, 80}, {30, 0, 0}};
    for (const auto& c : cases) {
        const size_t before = city->_groundDetailNode->childCount();
        city->addFlatGroundToPosition(engine::Vec2(0, 200), c.width);
        float covered = 0;
        int tiles = 0;
        for (size_t i = before; i < city->_groundDetailNode->childCount(); ++i) {
            const std::string frame = frameOf(city->_groundDetailNode->children()[i]);
            // This must hold before the next line: the prefix has 12 characters, so index 12 is
            // the digit that gives the tile's width in steps, as the 2 in
            // city_ground_2x1_brick.png.
            ASSERT_EQ(frame.rfind("city_ground_", 0), 0u) << frame;
            const int n = frame[12] - '0';
            EXPECT_GE(n, 1);
            EXPECT_LE(n, 4);
            // Each tile has to start where the sum of the earlier ones ends, which rules out gaps
            // and overlaps whatever mix of widths was chosen.
            EXPECT_FLOAT_EQ(city->_groundDetailNode->children()[i]->position().x, covered);
            covered += 80.0f * static_cast<float>(n);
            ++tiles;
        }
        EXPECT_GE(tiles, c.leastTiles) << c.width;
        EXPECT_FLOAT_EQ(covered, c.covered) << c.width;
    }

    const int before = fixtureCount(city->_groundBody);
    const size_t areas = shipAreas();
    // On the metal span the run gets two fixtures, like the metal slope above; hence before + 2
    // below.
    city->addRoofType(RoofTypeMetal, 900, 100);
    city->addFlatGroundToPosition(engine::Vec2(900, 0), 0);
    EXPECT_EQ(fixtureCount(city->_groundBody), before) << "a run of no width has no body";
    city->addFlatGroundToPosition(engine::Vec2(900, 0), 100);
    EXPECT_EQ(fixtureCount(city->_groundBody), before + 2) << "built at y 0 too: the flat ground is a roof";
    EXPECT_EQ(shipAreas(), areas) << "no ship area at y 0";
}

TEST_F(CityBuilt, HatchesSitOnTheRoofAndTurnWithIt) {
    buildCity();
    city->addGroundBlockWithId(9, engine::Vec2(0, 0)); // rises 80 over 400
    const size_t points = city->_spawnPoints.size();
    const size_t records = city->_swampRecords.size();
    const int fixtures = fixtureCount(city->_groundBody);
    const size_t hatchPictures = spritesOf(city->_levelObjectsNode.get(), "city_game_swamp_hatch_1.png").size();

    // The hatch is asked for at 75 but centred 25 px further right, at x 100. The slope of 80 /
    // 400 = 0.2 puts the roof at 20 there and turns it by atan(0.2), about 11.31 degrees.
    const auto hatch = city->addSwampToPosition(engine::Vec2(75, 0), SpawnPositionHoleHatch, 1);
    ASSERT_EQ(hatch.size(), 3u);
    EXPECT_EQ(city->_spawnPoints.size(), points + 3);
    for (const auto& point : hatch) {
        EXPECT_EQ(point->_groundSpawnType, GroundSpawnCityHatch);
        EXPECT_NEAR(point->_position.y, 20, 0.01f) << "on the slope at x 100";
        EXPECT_FALSE(point->_isEnabled);
    }
    ASSERT_EQ(city->_swampRecords.size(), records + 1);
    // The record is not lifted with the roof: it keeps the caller's y of 0 and starts 15 px right
    // of the given x.
    EXPECT_EQ(city->_swampRecords.back()->rect, engine::Rect(90, 0, 70, 10));
    const auto pictures = spritesOf(city->_levelObjectsNode.get(), "city_game_swamp_hatch_1.png");
    ASSERT_EQ(pictures.size(), hatchPictures + 1);
    EXPECT_NEAR(pictures.back()->rotation(), -11.31f, 0.01f);
    // The picture sits 6 px above the roof height of 20.
    EXPECT_EQ(pictures.back()->position(), engine::Vec2(100, 26));
    ASSERT_EQ(fixtureCount(city->_groundBody), fixtures + 2);
    // The right rim is created first, so it is rims[0] and the left one rims[1].
    const auto rims = newestFixtures(city->_groundBody, 2);
    EXPECT_EQ(rims[0].material, LevelMaterialMetal);
    EXPECT_EQ(rims[1].material, LevelMaterialMetal);
    EXPECT_GT(rims[0].top, rims[1].top + 10) << "the right lip rises with the roof, the left one sinks";

    EXPECT_TRUE(city->addSwampToPosition(engine::Vec2(0, 0), 5705, 0).empty());
    EXPECT_TRUE(city->addSwampToPosition(engine::Vec2(0, 0), 9999, 0).empty());
    EXPECT_EQ(fixtureCount(city->_groundBody), fixtures + 2) << "other types build nothing";
    EXPECT_EQ(city->addSwampToPosition(engine::Vec2(-600, 0), SpawnPositionHoleTwo, 0).size(), 2u)
        << "the common hatches";
}

TEST_F(CityBuilt, BandsCoverTheLevelAndMoveWithTheParallax) {
    buildCity();
    const float left = city->_leftBottomBorder.x, right = city->_rightTopBorder.x, length = right - left;
    // Each band holds enough pictures for the level's length plus spares. For a length of 4000 the
    // horizon would have ceil(5.71) + 1 = 7 and the middle mist ceil(1.79) + 2 = 4.
    EXPECT_EQ(spritesOf(city->_horizonLayer.get(), "city_horizon_pattern.png").size(),
              static_cast<size_t>(std::ceil(length / 700) + 1));
    EXPECT_EQ(spritesOf(city->_mistLayer.get(), "city_mist_middle.png").size(),
              static_cast<size_t>(std::ceil(length / 2230) + 2));
    EXPECT_EQ(spritesOf(city->_lanternLayer.get(), "city_bg_laterns.png").size(),
              static_cast<size_t>(std::ceil(length / 732.55f) + 2));
    EXPECT_EQ(spritesOf(city->_frontLayer.get(), "city_mist_front.png").size(),
              static_cast<size_t>(std::ceil(length / 608) + 4));
    EXPECT_EQ(spritesOf(city->_backgroundSprite4.get(), "city_star_").size(), 40u);
    EXPECT_EQ(city->_mistLayer->parent(), city->_backgroundObjectLayer.get());

    for (const engine::Node* band : {static_cast<engine::Node*>(city->_backgroundObjectLayer.get()),
                                     static_cast<engine::Node*>(city->_frontLayer.get())}) {
        const auto items = childrenOfType<LevelBgItem>(band);
        ASSERT_GT(items.size(), 3u);
        // The sum comes to right - 100, the furthest left that the last item may stand.
        EXPECT_GE(items.back()->position().x, right + 200 - 300) << "the band reaches past the level";
        for (size_t i = 1; i < items.size(); ++i)
            EXPECT_NE(frameOf(items[i]->children().front()), frameOf(items[i - 1]->children().front()))
                << "neighbours never share a variant";
    }

    // A ratio of 1 shifts the horizon by 500 and the nearer layers by less, while the front layer
    // goes the other way, to -200. The mist is a child of the background object layer, so its
    // position here is relative to that layer and moves along with it.
    city->updateLayerPositionsWithRatio(engine::Vec2(1, 0), engine::Vec2(0, 0));
    EXPECT_EQ(city->_horizonLayer->position(), engine::Vec2(500, 40));
    EXPECT_EQ(city->_backgroundObjectLayer->position(), engine::Vec2(280, 110));
    EXPECT_EQ(city->_lanternLayer->position(), engine::Vec2(210, -160));
    EXPECT_EQ(city->_frontLayer->position(), engine::Vec2(-200, city->_levelInfo->bottomBorder));
    EXPECT_EQ(city->_mistLayer->position(), engine::Vec2(left, -550));
    for (int i = 0; i < 5000; ++i) {
        city->updateLayerPositionsWithRatio(engine::Vec2(0, 1), engine::Vec2(0, 0));
        // The scroll offset wraps within one picture step of 2230 px, the same step as in the mist
        // count above, and never reaches 0.
        ASSERT_LE(city->_mistScrollOffset, -1);
        ASSERT_GE(city->_mistScrollOffset, -2230);
    }
    // Reads the state left by the last update of the loop, whose ratio has y = 1.
    EXPECT_EQ(city->_backgroundSprite4->position().y, 120) << "the sky rises with the camera";
}

TEST_F(CityBuilt, ABossLevelWidensTheSkyAndTheFrontMist) {
    buildCity(LevelNumberBossCity);
    // The widths below apply to boss levels alone, so the test stops if this level is not marked
    // as one.
    ASSERT_EQ(city->_levelInfo->bossLevel, 1);
    const auto colour = spritesOf(city->_backgroundSprite4.get(), "city_bg_color.png");
    ASSERT_EQ(colour.size(), 1u);
    // The sky colour is stretched to five times the window width plus 2 px: a window of 998 gives
    // 1000 / 20 * 5 = 250. The front mist gets seven spare pictures here, against four on an
    // ordinary level.
    EXPECT_FLOAT_EQ(colour[0]->scaleX(), (city->_winSize.width + 2) / 20 * 5);
    const float length = city->_rightTopBorder.x - city->_leftBottomBorder.x;
    EXPECT_EQ(spritesOf(city->_frontLayer.get(), "city_mist_front.png").size(),
              static_cast<size_t>(std::ceil(length / 608) + 7));
}

TEST_F(CityBuilt, PropsStandOnTheRoofAndTiltWithIt) {
    buildCity();
    city->addGroundBlockWithId(9, engine::Vec2(0, 0)); // -11.31 degrees
    // This roof drops from 240 at x = 400 to 80 at x = 560, so there is a step up from 80 to 240
    // where the two blocks meet.
    city->addGroundBlockWithId(5, engine::Vec2(400, 80), true); // falls 160 over 160: +45 degrees
    // Each prop adds one direct child, so the props are found at before, before + 1 and so on.
    // Their order in this test must match those indices.
    const size_t before = city->_levelObjectsNode->childCount();

    city->addGameElementWithId(6, engine::Vec2(100, 0)); // a crate
    auto* crate = city->_levelObjectsNode->children()[before];
    EXPECT_EQ(frameOf(crate->children().back()), "city_game_wooden_box_1.png");
    EXPECT_NEAR(crate->rotation(), -11.31f, 0.01f);
    // The crate is centred 38 px right of the given x, and the roof is measured there: 138 * 0.2 =
    // 27.6.
    EXPECT_NEAR(crate->position().x, 138, 0.01f);
    EXPECT_NEAR(crate->position().y, 27.6f + 34, 0.01f) << "raised by dy over the roof under its centre";

    // Mirroring and the angle in the picture's name follow the slope of the roof. The chimney is
    // passed true and still faces the normal way, while the next one is passed nothing and comes
    // out mirrored.
    city->addGameElementWithId(8, engine::Vec2(100, 0), true); // a chimney on a roof rising to the right
    auto* chimney = city->_levelObjectsNode->children()[before + 1];
    EXPECT_EQ(chimney->rotation(), 0) << "chimneys stand upright";
    EXPECT_EQ(chimney->scaleX(), 1) << "the caller's mirror is ignored";
    EXPECT_EQ(frameOf(chimney->children().front()), "city_game_chimney_1_angle_1.png");

    city->addGameElementWithId(9, engine::Vec2(420, 0)); // on the 45 degree fall
    auto* steep = city->_levelObjectsNode->children()[before + 2];
    EXPECT_EQ(steep->scaleX(), -1) << "mirrored on a roof falling to the right";
    EXPECT_EQ(frameOf(steep->children().front()), "city_game_chimney_2_angle_5.png");
    // The centre is at 420 + 38 = 458, where the roof is at 240 - 58 = 182, so the chimney ends up
    // at 220. Its raise is 38, against the crate's 34.
    EXPECT_NEAR(steep->position().y, city->surfacePointAtPosition(engine::Vec2(458, 0)).y + 38, 0.01f)
        << "4 px higher";

    city->addGameElementWithId(3, engine::Vec2(2000, 500)); // no roof there
    auto* vent = city->_levelObjectsNode->children()[before + 3];
    // Without a roof the surface height is 0, so the vent stands at its own offsets of 48 and 42
    // px, and the given y of 500 has no influence.
    EXPECT_EQ(vent->position(), engine::Vec2(2048, 42));
    EXPECT_EQ(vent->rotation(), 0);

    const size_t areas = city->_actionAreas.size();
    city->addGameElementWithId(4, engine::Vec2(100, 300)); // a plant: its bush area ignores the roof's height
    ASSERT_EQ(city->_actionAreas.size(), areas + 1);
    // The bush area is offset by 11 and -3 px from the position as given, y = 300 included, unlike
    // the props that take their height from the roof.
    EXPECT_EQ(city->_actionAreas.back()->_actionRectangle, engine::Rect(111, 297, 70, 70));
    EXPECT_EQ(city->_actionAreas.back()->_areaType, ActionAreaTypeBush);

    const size_t ships = shipAreas();
    city->addGameElementWithId(18, engine::Vec2(-600, 0)); // the windmill over the actors
    EXPECT_EQ(shipAreas(), ships + 1);
    ASSERT_EQ(city->_shipAvoidAreas.back()->_startPoint, engine::Vec2(-600, 140));
}

TEST_F(CityBuilt, PropsByTypeDrawTheirIdsAndLargeObstaclesBringTheirShipAreas) {
    buildCity();
    const size_t before = city->_levelObjectsNode->childCount();
    for (const int type : {2, 3, 4, 5}) {
        // Three draws are taken even with a spread of 0, so the spread does not alter the random
        // sequence. drawsOf reseeds each time, which gives the four types the same draws.
        EXPECT_EQ(drawsOf([&] { city->addGameElementWithType(LevelElementTypes(type), engine::Vec2(0, 0), 0); }), 3);
        auto* placeholder = city->_levelObjectsNode->children().back();
        EXPECT_EQ(frameOf(placeholder->children().back()), "city_bg_empty.png") << type;
        EXPECT_EQ(placeholder->position().x, type == 5 ? 200 : 0) << "type 5 moves 200 px first; spread 0";
    }
    EXPECT_EQ(city->_levelObjectsNode->childCount(), before + 4);

    // A fixed seed keeps the twenty placements the same from run to run. The upper bound adds up
    // the spread of 50, up to 60 px of the piece's own offset and 1 px of slack.
    std::srand(3);
    for (int i = 0; i < 20; ++i) {
        city->addGameElementWithType(LevelElementTypes(1), engine::Vec2(0, 0), 50);
        const float x = city->_levelObjectsNode->children().back()->position().x;
        const std::string frame = frameOf(city->_levelObjectsNode->children().back()->children().back());
        EXPECT_NE(frame, "city_bg_empty.png");
        EXPECT_GE(x, 30);
        EXPECT_LE(x, 50 + 60 + 1);
    }

    const size_t ships = shipAreas();
    const size_t avoid = city->_shipAvoidAreas.size();
    const size_t pieces = spritesOf(city->_backgroundObjectLayer.get(), "city_crane_piece.png").size();
    // One call has effects in several places: an obstacle among the level objects, a fly-over area
    // for the ship, an area for it to avoid, and a crane of 14 pieces in the background layer.
    city->addGameElementWithId(25, engine::Vec2(300, 100));
    EXPECT_EQ(childrenOfType<CustomObstacle>(city->_levelObjectsNode.get()).size(), 1u);
    EXPECT_EQ(shipAreas(), ships + 1);
    ASSERT_EQ(city->_shipAvoidAreas.size(), avoid + 1);
    EXPECT_EQ(city->_shipAvoidAreas.back()->_startPoint, engine::Vec2(120, 490));
    EXPECT_EQ(spritesOf(city->_backgroundObjectLayer.get(), "city_crane_piece.png").size(), pieces + 14);
    const float windowWidth = HardwareDetection::scaledWinSizeInverted().width;
    city->addCraneToPositionX(windowWidth);
    const auto mast = spritesOf(city->_backgroundObjectLayer.get(), "city_crane_piece.png");
    // The crane lives in a layer that moves with the parallax, so its x is converted: a window
    // width of 960 would give 840 - 240 = 600.
    EXPECT_FLOAT_EQ(mast.back()->position().x, 1.5f * 560 - 0.25f * windowWidth) << "where the band shows x";
    // The pieces are stacked 102 px apart from -200 upwards, so the last of the 14, at index 13,
    // stands at 1126.
    EXPECT_FLOAT_EQ(mast.back()->position().y, 102 * 13 - 200);
    city->addGameElementWithType(LevelElementTypes(8), engine::Vec2(0, 0), 0);
    EXPECT_EQ(childrenOfType<CustomObstacle>(city->_levelObjectsNode.get()).size(), 2u) << "type 8: a billboard";
}

TEST_F(CityBuilt, HousesGetWindowsBelowTheRoofAndAtMostOneSignEach) {
    buildCity();
    // Twenty buildings 800 px wide under a flat roof at 600 and one under a slope.
    for (int i = 0; i < 20; ++i) {
        city->addBuildingIdAreaToPositionX(-8000 + 800.0f * i, 800);
        city->addFlatGroundToPosition(engine::Vec2(-8000 + 800.0f * i, 600), 800);
    }
    city->addBuildingIdAreaToPositionX(8000, 800);
    city->addGroundBlockWithId(7, engine::Vec2(8000, 200)); // rises 160 over 240
    city->addFlatGroundToPosition(engine::Vec2(8240, 360), 560);
    const size_t emitters = city->_soundEmitters.size();
    // Runs after all roofs and buildings are laid, because windows, signs and emitters are placed
    // from the recorded buildings and the surface above them.
    city->decorateHouses();

    const auto windows = childrenOfType<BuildingWindow>(city->_groundNode.get());
    const auto signs = childrenOfType<BuildingNeonSign>(city->_groundNode.get());
    EXPECT_GT(signs.size(), 0u);
    EXPECT_LE(signs.size(), 21u);
    for (const auto* sign : signs) {
        // Counts the hidden windows in the sign's own row within 180 px to either side. Covered
        // windows remain in the tree but are invisible, so they are still found here.
        int covered = 0;
        for (const auto* window : windows)
            if (window->position().y == sign->position().y &&
                std::fabs(window->position().x - sign->position().x) <= 180)
                covered += window->isVisible() ? 0 : 1;
        EXPECT_GE(covered, 2) << "a sign covers dark windows";
    }
    int perBuilding[21] = {};
    // Turns x into a building index: -7000 gives 1000 / 800 = 1, and 8400 gives 20, the building
    // under the slope. The min keeps larger values inside the array.
    for (const auto* sign : signs) ++perBuilding[std::min(20, static_cast<int>((sign->position().x + 8000) / 800))];
    for (const int n : perBuilding) EXPECT_LE(n, 1);

    int underSlope = 0, underFlat = 0;
    for (const auto* window : windows) {
        const auto& w = *window;
        const float top = w.position().y + BuildingWindow::windowHeightWithType(w._windowType) / 2;
        // The clearance of 60 px is checked 40 px to each side of the centre because under a slope
        // the lower side decides. The 0.01 absorbs float rounding.
        EXPECT_GE(city->surfacePointAtPosition(engine::Vec2(w.position().x - 40, 0)).y, top + 60 - 0.01f);
        EXPECT_GE(city->surfacePointAtPosition(engine::Vec2(w.position().x + 40, 0)).y, top + 60 - 0.01f);
        // For the column at 8140 the lower side is x = 8100, where the roof is at 200 + 160 * 100
        // / 240, about 266.7, so window tops must stay below about 206.7. The column at 8659 is
        // under the flat part at 360, where tops may reach 300, which leaves room for a third row.
        underSlope += w.position().x == 8140 ? 1 : 0;
        underFlat += w.position().x == 8659 ? 1 : 0;
    }
    EXPECT_EQ(underSlope, 2) << "the slope cuts the upper rows of its column";
    EXPECT_EQ(underFlat, 3);

    const auto added = city->_soundEmitters.size() - emitters;
    EXPECT_GT(added, 0u);
    EXPECT_LE(added, 21u);
    for (size_t i = emitters; i < city->_soundEmitters.size(); ++i) {
        EXPECT_TRUE(city->_soundEmitters[i]->followsPlayer());
        EXPECT_NEAR(city->_soundEmitters[i]->position().y, 600, 200) << "at the roof";
    }
    // At least 11 brick sprites for each of the 21 buildings, 231 in all.
    EXPECT_GE(spritesOf(city->_groundNode.get(), "city_building_brick_1.png").size(), 21u * 11);
}

TEST_F(CityBuilt, NarrowBuildingsGetOneCentredColumnOrNoWindows) {
    buildCity();
    city->addFlatGroundToPosition(engine::Vec2(-2000, 600), 4000);
    // The widths lie on both sides of two limits: 279 is too narrow for a window, 280 to 439 gives
    // one column of four, and 440 is the first to give eight.
    const struct {
        float width;
        size_t windows;
    } cases[] = {{279, 0}, {280, 4}, {439, 4}, {440, 8}};
    for (const auto& c : cases) {
        // The city is reused, so earlier buildings and windows are taken away first; otherwise
        // decorateHouses would decorate the old buildings again and the counts would add up.
        city->_buildings.clear();
        for (auto* window : childrenOfType<BuildingWindow>(city->_groundNode.get())) window->removeFromParent();
        city->addBuildingIdAreaToPositionX(0, c.width);
        city->decorateHouses();
        const auto windows = childrenOfType<BuildingWindow>(city->_groundNode.get());
        EXPECT_EQ(windows.size(), c.windows) << c.width;
        if (c.windows == 4) {
            for (const auto* window : windows) EXPECT_FLOAT_EQ(window->position().x, c.width / 2);
        }
        // Signs are not removed between the cases, so 440, the one width that may get a sign, has
        // to stay last.
        EXPECT_TRUE(c.width >= 440 || childrenOfType<BuildingNeonSign>(city->_groundNode.get()).empty());
    }
}

using CityDecoration = LevelTest;

TEST_F(CityDecoration, WindowsSwitchNowAndThenAndSignsBlinkInEvenBursts) {
    // Registered before any window or sign is created. The checks at the end compare the names of
    // these frames, not their size.
    for (const char* frame : {"city_building_window_2_1.png", "city_building_window_2_2.png",
                              "city_neonsign_food_1.png", "city_neonsign_food_2.png"})
        engine::FrameCache::shared().registerFrame(frame, engine::Size(60, 100));
    EXPECT_EQ(BuildingWindow::windowHeightWithType(WindowTypeSmall), 84);
    EXPECT_EQ(BuildingWindow::windowHeightWithType(WindowTypeTall), 136);
    EXPECT_EQ(BuildingWindow::windowHeightWithType(WindowTypes(7)), 124);
    EXPECT_EQ(BuildingNeonSign::signWidthWithType(NeonSignOpen), 2);
    EXPECT_EQ(BuildingNeonSign::signWidthWithType(NeonSignTypes(9)), 3);

    // Whether a window switches is decided by chance when it is created, so the bounds are loose:
    // more than 10 and fewer than 80 out of 200 small ones. Wide ones never switch.
    int switching = 0;
    for (int i = 0; i < 200; ++i) {
        auto wide = BuildingWindow::createWithWindowType(WindowTypeWide);
        ASSERT_TRUE(wide);
        EXPECT_FALSE(wide->_changes);
        switching += BuildingWindow::createWithWindowType(WindowTypeSmall)->_changes ? 1 : 0;
    }
    EXPECT_GT(switching, 10);
    EXPECT_LT(switching, 80);

    // Creation is repeated until chance gives a window that switches, as the steps below have no
    // effect on a fixed one.
    auto window = BuildingWindow::createWithWindowType(WindowTypeTall);
    while (!window->_changes) window = BuildingWindow::createWithWindowType(WindowTypeTall);
    const bool shown = window->_showsSecondFrame;
    // 1.5 outlasts the first call and runs out on the second, so the picture must hold once and
    // then change. The countdown then starts again at 100 or more.
    window->_switchCountdown = 1.5f;
    window->tryToChangeWindowGraphics();
    EXPECT_EQ(window->_showsSecondFrame, shown);
    window->tryToChangeWindowGraphics();
    EXPECT_NE(window->_showsSecondFrame, shown);
    EXPECT_EQ(window->_windowSprite->frameName(), shown ? window->_firstFrameName : window->_secondFrameName);
    EXPECT_GE(window->_switchCountdown, 100);

    auto dragon = BuildingNeonSign::createWithSignType(NeonSignDragon);
    ASSERT_TRUE(dragon);
    EXPECT_TRUE(dragon->_flickers);
    dragon->_flickerTimer = 0.5f;
    // A time step of 0 still runs the timer out, so it counts calls to update rather than elapsed
    // time; the dragon's next wait is 120.
    dragon->update(0);
    EXPECT_FLOAT_EQ(dragon->_flickerTimer, 120);

    auto sign = BuildingNeonSign::createWithSignType(NeonSignFood);
    while (!sign->_flickers) sign = BuildingNeonSign::createWithSignType(NeonSignFood);
    scene->addChild(sign.get());
    // Run to the end of the first burst, then through a whole burst: its changes leave the light as it was.
    const auto changesUntilRest = [&] {
        int changes = 0;
        bool last = sign->_showsSecondFrame;
        for (int frame = 0; frame < 4000; ++frame) {
            sign->update(0);
            // The comma makes both parts depend on the if: the change is counted and the new state
            // remembered together.
            if (sign->_showsSecondFrame != last) ++changes, last = sign->_showsSecondFrame;
            if (sign->_flickerCount > 1 && sign->_flickerTimer >= 60) return changes;
        }
        return -1;
    };
    ASSERT_GE(changesUntilRest(), 1);
    const bool rest = sign->_showsSecondFrame;
    const int burst = changesUntilRest();
    // An even number of changes brings the light back to where it was. The -1 for a sign that
    // never rested fails here too, as -1 % 2 is -1 in C++.
    EXPECT_EQ(burst % 2, 0) << burst;
    EXPECT_EQ(sign->_showsSecondFrame, rest);
    EXPECT_EQ(sign->_lightSprite->frameName(), rest ? sign->_secondFrameName : sign->_firstFrameName);
}
