// The snow's builders called directly, as the layout scripts will: ground blocks, flat ground, cliffs, end walls,
// hole pictures, props by id and class, branches and the wake-up area.

#include "CatchLevelFixture.h"

#include "actors/AreaForShipToAvoid.h"
#include "actors/CageShip.h"
#include "levels/CatchWorldGround.h"
#include "levels/Catch_snow.h"
#include "levels/LevelActionArea.h"
#include "levels/LevelFixtureData.h"
#include "levels/RandomAreaInfo.h"
#include "levels/SceneryItem.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// A null node or one that isn't a sprite gives an empty string, so a frame check on the wrong kind
// of node fails with a readable mismatch instead of crashing.
std::string frameOf(const engine::Node* node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    return sprite ? sprite->frameName() : std::string();
}

// The index of a fixture here is its place in the order made. A count taken before a builder call
// is therefore the index of the first fixture that call adds, which is how `skip` is used below.
std::vector<b2Fixture*> fixturesOf(b2Body* body) {
    std::vector<b2Fixture*> fixtures;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
    std::reverse(fixtures.begin(), fixtures.end()); // Box2D lists the newest first
    return fixtures;
}

struct Span {
    // Starts inverted so the first vertex sets both ends. With no fixtures after `skip` it stays
    // that way, with lo far above hi.
    float lo = 1e9f, hi = -1e9f; // px
};

// The x range of the fixtures made after the first `skip`, and their materials in the order made.
Span fixtureSpan(b2Body* body, std::size_t skip, std::vector<LevelMaterialTypes>* materials = nullptr) {
    Span span;
    const auto fixtures = fixturesOf(body);
    for (std::size_t i = skip; i < fixtures.size(); ++i) {
        const auto* shape = static_cast<const b2PolygonShape*>(fixtures[i]->GetShape());
        for (int v = 0; v < shape->m_count; ++v) {
            // Vertices are in the body's own space, and 32 px make a metre. No body transform is
            // applied, so comparing the span with level positions relies on the ground body
            // standing unrotated at the origin.
            span.lo = std::min(span.lo, shape->m_vertices[v].x * 32);
            span.hi = std::max(span.hi, shape->m_vertices[v].x * 32);
        }
        if (materials)
            materials->push_back(
                reinterpret_cast<LevelFixtureData*>(fixtures[i]->GetUserData().pointer)->_materialType);
    }
    return span;
}

constexpr int kSnowLevel = 96;
constexpr int kDeepSnowLevel = 93;

} // namespace

class SnowBuilders : public CatchLevelTest {
protected:
    // Can be called again within one test, as the flat ground cases do. The level before it goes
    // first: the body list is emptied, its node leaves the scene, and both pointers to it, `snow`
    // and `hunt`, are let go.
    void buildSnow(int levelNumber = kSnowLevel) {
        if (snow) {
            bodies.clear();
            snow->removeFromParent();
            snow.reset();
            hunt.reset();
        }
        GameState::sharedState()->currentLevelNumber = levelNumber;
        snow = Catch_snow::createWithWorld(&world, middle, &bodies);
        ASSERT_TRUE(snow);
        ASSERT_TRUE(snow->_ship);
        hunt = snow;
        scene->addChild(snow.get());
    }
    void TearDown() override {
        snow.reset();
        CatchLevelTest::TearDown();
    }
    std::size_t fixtureCount() const { return fixturesOf(snow->_groundBody).size(); }
    const std::vector<std::shared_ptr<AreaForShipToAvoid>>& flyOver() const { return snow->_ship->_flyOverAreas; }
    const std::vector<std::shared_ptr<AreaForShipToAvoid>>& noHover() const { return snow->_ship->_noHoverAreas; }
    // A live reference to the front layer's batch, not to the level's own nodes. Tests save its
    // size before a builder call, since the same reference shows the new children afterwards.
    const std::vector<engine::Node*>& frontSheet() const {
        return front->_levelFrontGraphicsBatchNode->children();
    }
    std::shared_ptr<Catch_snow> snow;
};

TEST_F(SnowBuilders, GroundBlocksKeepTheirFootprintMirroredOrNot) {
    buildSnow();
    b2Body* ground = snow->_groundBody;
    const int ids[] = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    for (int id : ids) {
        const auto* block = CatchWorld::slopeBlock(id);
        ASSERT_TRUE(block) << id;
        const float w = block->width, h = block->height;
        Span spans[2];
        for (bool mirror : {false, true}) {
            const std::size_t before = fixtureCount();
            const std::size_t details = snow->_groundDetailNode->childCount();
            const std::size_t fills = snow->_groundNode->childCount();
            snow->addGroundBlockWithId(id, engine::Vec2(0, 0), mirror);
            ASSERT_EQ(fixtureCount(), before + block->polygons.size()) << id << " every polygon is a fixture";
            spans[mirror] = fixtureSpan(ground, before);

            ASSERT_EQ(snow->_groundDetailNode->childCount(), details + 1);
            const auto* sprite = snow->_groundDetailNode->children().back();
            EXPECT_EQ(frameOf(sprite), std::string("snow_ground_") + block->size + ".png");
            EXPECT_EQ(sprite->position(), engine::Vec2(0, 5)) << "5 px above the ground line";
            // A negative x scale flips the picture about its anchor. Moving the anchor to the
            // right edge makes the flipped picture cover the same stretch from 0 to w; with the
            // anchor at 0 it would land left of the block, from -w to 0.
            EXPECT_EQ(sprite->anchorPoint(), engine::Vec2(mirror ? 1 : 0, block->anchorY));
            EXPECT_FLOAT_EQ(sprite->scaleX(), mirror ? -1 : 1);
            ASSERT_EQ(snow->_groundNode->childCount(), fills + 1);
            const auto* fill = snow->_groundNode->children().back();
            EXPECT_EQ(frameOf(fill), "snow_ground_color.png");
            EXPECT_FLOAT_EQ(fill->scaleX(), w / 100);
            EXPECT_FLOAT_EQ(fill->scaleY(), 3.2f) << "down to y = -320";
            // The line runs left to right in both cases, and mirroring only swaps the heights of
            // its ends: a plain block goes from 0 to h, a mirrored one from h to 0.
            const auto& line = *flyOver().back();
            EXPECT_EQ(line._startPoint, engine::Vec2(0, mirror ? h : 0)) << id;
            EXPECT_EQ(line._endPoint, engine::Vec2(w, mirror ? 0 : h)) << id;
        }
        // Mirroring sends x to w - x, which also swaps the two ends. A footprint from -5 to 403 on
        // a 400 px block has to become -3 to 405.
        EXPECT_NEAR(spans[1].lo, w - spans[0].hi, 0.01f) << id << " mirrored about the centre line";
        EXPECT_NEAR(spans[1].hi, w - spans[0].lo, 0.01f) << id;
        EXPECT_GE(spans[0].lo, -5.5f) << id;
        EXPECT_LE(spans[0].hi, w + 5.5f) << id;
    }

    for (int id : {0, 2, 17}) {
        const std::size_t before = fixtureCount();
        const std::size_t pictures = snow->_groundDetailNode->childCount() + snow->_groundNode->childCount();
        const std::size_t lines = flyOver().size();
        snow->addGroundBlockWithId(id, engine::Vec2(40, 10));
        EXPECT_EQ(fixtureCount(), before) << id;
        EXPECT_EQ(snow->_groundDetailNode->childCount() + snow->_groundNode->childCount(), pictures) << id;
        EXPECT_EQ(flyOver().size(), lines) << id << ": the ship's look-ahead would find even a line of no length";
    }
}

TEST_F(SnowBuilders, FlatGroundGetsItsBoxSnowBallsAndShipLineOffTheBaseGround) {
    const struct {
        int level;
        float y, width;
        std::size_t fixtures, balls;
        bool shipLine;
        // One unit of scale covers 100 px. Raising the ground from 0 to 100 adds 1 to the fill,
        // from 1.5 to 2.5, so its lower end stays at the same depth. The deep level's fill reaches
        // 200 px further.
        float fillScaleY;
        float ballLow, ballHigh;
    } cases[] = {
        {kSnowLevel, 0, 450, 0, 0, false, 1.5f, 0, 0},
        {kSnowLevel, 100, 450, 1, 5, true, 2.5f, -50, 50},
        {kDeepSnowLevel, 0, 450, 1, 9, false, 3.5f, -300, -50},
        {kSnowLevel, 100, 0, 0, 0, true, 2.5f, 0, 0}, // no width: no box Box2D could not take
    };
    for (const auto& c : cases) {
        buildSnow(c.level);
        const std::size_t fixtures = fixtureCount();
        const std::size_t details = snow->_groundDetailNode->childCount();
        const std::size_t lines = flyOver().size();
        const engine::Vec2 at(-500, c.y);
        snow->addFlatGroundToPosition(at, c.width);
        EXPECT_EQ(fixtureCount(), fixtures + c.fixtures) << c.level << " " << c.y << " " << c.width;
        EXPECT_EQ(flyOver().size(), lines + (c.shipLine ? 1 : 0)) << c.y;
        const auto& added = snow->_groundDetailNode->children();
        ASSERT_EQ(added.size(), details + 1 + c.balls) << c.level << " " << c.y;
        // The strip is added before the balls, so it sits at the old child count and the balls
        // follow from `details + 1`. With a width of 0 the strip is still made, at scale 0.
        const auto* strip = added[details];
        EXPECT_EQ(frameOf(strip), "snow_ground_1x0_1.png");
        EXPECT_EQ(strip->position(), engine::Vec2(-500, c.y + 5));
        EXPECT_FLOAT_EQ(strip->scaleX(), c.width / 100);
        EXPECT_FLOAT_EQ(snow->_groundNode->children().back()->scaleY(), c.fillScaleY);
        for (std::size_t i = details + 1; i < added.size(); ++i) {
            EXPECT_EQ(frameOf(added[i]).rfind("snow_ground_detail_ball_", 0), 0u);
            EXPECT_GE(added[i]->position().x, -530);
            // The balls' range is the ground's stretch moved 30 px to the left: for 450 px from x
            // = -500 it runs from -530 to -80.
            EXPECT_LE(added[i]->position().x, -500 - 30 + c.width);
            EXPECT_GE(added[i]->position().y, c.ballLow);
            EXPECT_LE(added[i]->position().y, c.ballHigh);
        }
        if (c.fixtures) {
            // Box2D puts the newest fixture at the head of the list, so this is the box just made.
            // Vertex 0 is expected on its bottom edge: at -700 px for ground at y = 100, at -800
            // for y = 0.
            const auto* box = static_cast<const b2PolygonShape*>(snow->_groundBody->GetFixtureList()->GetShape());
            EXPECT_NEAR(box->m_vertices[0].y * 32, c.y - 800, 0.01f) << "800 px deep";
        }
    }
}

TEST_F(SnowBuilders, CliffBanksMirrorEachOtherAndOnlyTheLeftBankHasBushes) {
    buildSnow();
    const float bottom = snow->_levelInfo->bottomBorder;
    // Both banks are built at the same point, so their spans compare directly: offsets of -10 to
    // 71 px for the left bank become -71 to 10 for the right one, a mirror image about x = 1000.
    for (bool facing : {true, false}) {
        const std::size_t fixtures = fixtureCount();
        const std::size_t areas = snow->_actionAreas.size();
        const std::size_t details = snow->_groundDetailNode->childCount();
        const std::size_t fronts = frontSheet().size();
        snow->addCliffToPosition(engine::Vec2(1000, 200), facing);
        ASSERT_EQ(fixtureCount(), fixtures + 2);
        const Span span = fixtureSpan(snow->_groundBody, fixtures);
        EXPECT_NEAR(span.lo, facing ? 990 : 929, 0.01f);
        EXPECT_NEAR(span.hi, facing ? 1071 : 1010, 0.01f);
        EXPECT_EQ(snow->_actionAreas.size(), areas + 1) << "the cliff area";
        ASSERT_EQ(snow->_groundDetailNode->childCount(), details + 2);
        const auto* face = snow->_groundDetailNode->children()[details];
        const auto* slice = snow->_groundDetailNode->children()[details + 1];
        EXPECT_EQ(frameOf(face), "snow_ground_cliff_1.png");
        EXPECT_EQ(face->position(), engine::Vec2(1000, 195));
        EXPECT_EQ(frameOf(slice), "snow_ground_cliff_slice.png");
        EXPECT_EQ(slice->position(), engine::Vec2(1000, -101));
        EXPECT_FLOAT_EQ(slice->scaleY(), 30);
        EXPECT_FLOAT_EQ(face->scaleX(), facing ? 1 : -1);
        EXPECT_FLOAT_EQ(slice->scaleX(), facing ? 1 : -1);
        // The left bank adds one picture to the front layer, the right bank none. The bushes'
        // height follows the level's bottom border, not the cliff's 200 px, and they stand 150 px
        // to the right of the point given.
        ASSERT_EQ(frontSheet().size(), fronts + (facing ? 1 : 0));
        if (facing) {
            EXPECT_EQ(frameOf(frontSheet().back()), "snow_cliff_bushes.png");
            EXPECT_EQ(frontSheet().back()->position(), engine::Vec2(1150, bottom - 10));
        }
    }
}

TEST_F(SnowBuilders, EndsGetTheForestItsFrontAndTwoHidingBushes) {
    buildSnow();
    for (bool mirror : {true, false}) {
        const std::size_t objects = snow->_levelObjectsNode->childCount();
        const std::size_t areas = snow->_actionAreas.size();
        const std::size_t fronts = frontSheet().size();
        // `mirror` marks the left end here. The forest keeps a positive x scale there and is
        // flipped at the right end.
        snow->addWallToPosition(engine::Vec2(mirror ? -2000 : 2000, 100), mirror);
        ASSERT_EQ(snow->_levelObjectsNode->childCount(), objects + 1);
        const auto* forest = snow->_levelObjectsNode->children().back();
        EXPECT_EQ(frameOf(forest), "snow_border_forest.png");
        const float x = mirror ? -2090 : 2090;
        EXPECT_EQ(forest->position(), engine::Vec2(x, 58));
        EXPECT_FLOAT_EQ(forest->scaleX(), (mirror ? 1 : -1) * 50.0f / 43);
        EXPECT_FLOAT_EQ(forest->scaleY(), 50.0f / 43);

        ASSERT_EQ(frontSheet().size(), fronts + 3);
        // Points into the level: 1 at the left end, -1 at the right. The bushes thus stand at
        // -1980 and -1840 on the left and at 1980 and 1840 on the right.
        const float side = mirror ? 1 : -1;
        const char* bushes[] = {"snow_border_bush_2.png", "snow_border_bush_1.png"};
        const float offsets[] = {110, 250};
        ASSERT_EQ(snow->_actionAreas.size(), areas + 2);
        for (int i = 0; i < 2; ++i) {
            const auto* bush = frontSheet()[fronts + static_cast<std::size_t>(i)];
            EXPECT_EQ(frameOf(bush), bushes[i]);
            const float bushX = x + side * offsets[i];
            EXPECT_EQ(bush->position(), engine::Vec2(bushX, 72));
            EXPECT_FLOAT_EQ(bush->scaleX(), side);
            // The areas come in the bushes' order. Each is a 100 px square centred on its bush in
            // x, with its y starting at the height given for the wall, 28 px above the bush's own
            // position.
            EXPECT_EQ(snow->_actionAreas[areas + static_cast<std::size_t>(i)]->_actionRectangle,
                      engine::Rect(bushX - 50, 100, 100, 100));
        }
        const auto* forestFront = frontSheet().back();
        EXPECT_EQ(frameOf(forestFront), "snow_border_forest_front.png");
        EXPECT_EQ(forestFront->position(), forest->position());
        // The front picture is compared with `side` alone: it shares the forest's place but not
        // its enlargement of 50/43.
        EXPECT_FLOAT_EQ(forestFront->scaleX(), side);
    }

    const struct {
        int type;
        const char* frame;
    } holes[] = {{5700, "snow_game_swamp_1.png"},
                 {5701, "snow_game_swamp_2.png"},
                 {5702, "snow_game_swamp_3.png"},
                 {5703, "snow_game_swamp_4.png"},
                 {5704, nullptr}};
    for (const auto& hole : holes) {
        const std::size_t before = snow->_levelObjectsNode->childCount();
        const auto points = snow->addSwampToPosition(engine::Vec2(300, 10), hole.type, 0);
        if (!hole.frame) {
            EXPECT_EQ(snow->_levelObjectsNode->childCount(), before) << hole.type;
            continue;
        }
        EXPECT_FALSE(points.empty()) << hole.type << ": the base hole comes first";
        ASSERT_EQ(snow->_levelObjectsNode->childCount(), before + 1) << hole.type;
        const auto* picture = snow->_levelObjectsNode->children().back();
        EXPECT_EQ(frameOf(picture), hole.frame);
        EXPECT_EQ(picture->position(), engine::Vec2(300, 15));
        EXPECT_EQ(picture->anchorPoint(), engine::Vec2(0, 0.75f));
    }
}

TEST_F(SnowBuilders, PropsStandOnTheirFootprintAndHousesGoBehindAtTheirScale) {
    buildSnow();
    // The centre is an offset from the point given, and the materials are listed in the order the
    // fixtures are made. A row with front pictures counts as a house further down, which also
    // changes the expected scale and z.
    const struct {
        int id;
        const char* frame;
        engine::Vec2 centre;
        std::vector<LevelMaterialTypes> materials;
        std::size_t fronts, flyOverLines, noHoverLines;
    } cases[] = {
        {2, "snow_game_fridge.png", {52, 48}, {LevelMaterialGround, LevelMaterialMetal}, 0, 0, 0},
        {5, "snow_game_rock_1.png", {61, 39}, {LevelMaterialRock}, 0, 0, 0},
        {20, "snow_wagon.png", {150, 75}, {LevelMaterialGround, LevelMaterialWood, LevelMaterialGround}, 0, 0, 0},
        {21, "snow_game_mammoth.png", {160, 90}, {LevelMaterialGround, LevelMaterialGround}, 0, 1, 0},
        {25, "snow_game_house_2.png", {0, 254}, {LevelMaterialGround, LevelMaterialGround, LevelMaterialGround}, 2, 1,
         1},
        {26, "snow_game_house_3.png", {25, 251}, {LevelMaterialWood}, 1, 1, 1},
    };
    const engine::Vec2 at(400, 100);
    for (const auto& c : cases) {
        Span spans[2];
        for (bool mirror : {false, true}) {
            const std::size_t fixtures = fixtureCount();
            const std::size_t fronts = frontSheet().size();
            const std::size_t flyOverLines = flyOver().size(), noHoverLines = noHover().size();
            snow->addGameElementWithId(c.id, at, mirror);
            std::vector<LevelMaterialTypes> materials;
            spans[mirror] = fixtureSpan(snow->_groundBody, fixtures, &materials);
            EXPECT_EQ(materials, c.materials) << c.id;

            const bool house = c.fronts > 0;
            const float scale = house ? 10.0f / 9 : 1;
            // A house has z -1 and is still expected last in the list, so children() is read in
            // the order added, not the order drawn.
            const auto* sprite = snow->_levelObjectsNode->children().back();
            EXPECT_EQ(frameOf(sprite), c.frame);
            EXPECT_EQ(sprite->position(), at + c.centre);
            EXPECT_EQ(sprite->z(), house ? -1 : 0);
            EXPECT_FLOAT_EQ(sprite->scaleX(), mirror ? -scale : scale);
            EXPECT_FLOAT_EQ(sprite->scaleY(), scale);
            ASSERT_EQ(frontSheet().size(), fronts + c.fronts) << c.id;
            for (std::size_t i = fronts; i < frontSheet().size(); ++i) {
                EXPECT_EQ(frontSheet()[i]->position(), at + c.centre);
                EXPECT_FLOAT_EQ(frontSheet()[i]->scaleX(), mirror ? -scale : scale);
            }
            ASSERT_EQ(flyOver().size(), flyOverLines + c.flyOverLines) << c.id;
            ASSERT_EQ(noHover().size(), noHoverLines + c.noHoverLines) << c.id;
        }
        // Unlike a ground block, a prop flips about its own centre and keeps its position. For the
        // fridge the axis is 400 + 52 = 452, so a fixture edge at 460 has to turn up at 444 when
        // mirrored.
        const float axis = at.x + c.centre.x;
        EXPECT_NEAR(spans[1].lo - axis, axis - spans[0].hi, 0.01f) << c.id << " flipped about its centre";
        EXPECT_NEAR(spans[1].hi - axis, axis - spans[0].lo, 0.01f) << c.id;
    }
    // The last case built was house 3, mirrored, so back() gives its lines. The fly-over line
    // starts 300 px left of the centre, at 125, and the no-hover line ends 270 px right of it, at
    // 695.
    EXPECT_EQ(flyOver().back()->_startPoint, engine::Vec2(400 + 25 - 300, 550)) << "house 3's wide line";
    EXPECT_EQ(noHover().back()->_endPoint, engine::Vec2(400 + 25 + 270, 540));

    // Unlike an unknown ground block, these ids still add a child: an empty picture at the very
    // point given, without a centre offset.
    for (int id : {0, 1, 7, 8, 18, 19, 22, 23, 28}) {
        const std::size_t fixtures = fixtureCount();
        const std::size_t lines = flyOver().size() + noHover().size();
        snow->addGameElementWithId(id, at);
        EXPECT_EQ(fixtureCount(), fixtures) << id;
        EXPECT_EQ(flyOver().size() + noHover().size(), lines) << id;
        EXPECT_EQ(frameOf(snow->_levelObjectsNode->children().back()), "snow_bg_empty.png") << id;
        EXPECT_EQ(snow->_levelObjectsNode->children().back()->position(), at);
    }
}

TEST_F(SnowBuilders, PropClassesDrawTheirIdsAndHousesStandFurtherRight) {
    buildSnow();
    const std::set<std::string> smallProps = {"snow_game_fridge.png", "snow_game_tree_stump_1.png",
                                              "snow_game_tree_stump_2.png", "snow_game_rock_1.png",
                                              "snow_frozen_man.png"};
    const std::set<std::string> houses = {"snow_game_house_1.png", "snow_game_house_2.png", "snow_game_house_3.png",
                                          "snow_game_house_4.png"};
    const std::map<std::string, float> houseCentres = {{"snow_game_house_1.png", 75},
                                                       {"snow_game_house_2.png", 0},
                                                       {"snow_game_house_3.png", 25},
                                                       {"snow_game_house_4.png", 0}};
    std::set<std::string> seenHouses;
    // The houses come up at random, so 60 draws are made to see each of the four. If all were
    // equally likely, one would be missed about once in eight million runs.
    for (int i = 0; i < 60; ++i) {
        const int type = i % 3 == 0 ? 0 : (i % 3 == 1 ? 1 : 6);
        snow->addGameElementWithType(LevelElementTypes(type), engine::Vec2(0, 0), 40);
        const auto* prop = snow->_levelObjectsNode->children().back();
        EXPECT_TRUE(smallProps.count(frameOf(prop))) << frameOf(prop);

        snow->addGameElementWithType(LevelElementTypes(5), engine::Vec2(100, 0), 0);
        const auto* house = snow->_levelObjectsNode->children().back();
        ASSERT_TRUE(houses.count(frameOf(house))) << frameOf(house);
        seenHouses.insert(frameOf(house));
        // 350 is the 100 asked for plus the 250 px that houses are moved to the right. House 1
        // therefore has its centre at 425.
        EXPECT_FLOAT_EQ(house->position().x, 350 + houseCentres.at(frameOf(house)));
    }
    EXPECT_EQ(seenHouses, houses);
}

TEST_F(SnowBuilders, EachBranchAreaGetsSkisOrSticksAndTheWakeUpAreaClearsUnawareness) {
    buildSnow();
    const auto countBranches = [&] {
        const auto& objects = snow->_levelObjectsNode->children();
        return std::count_if(objects.begin(), objects.end(),
                             [](const engine::Node* n) { return dynamic_cast<const SceneryItem*>(n) != nullptr; });
    };
    // Empties the layout's areas, so the first call has nothing to work on and must add nothing,
    // and the second sees just the three areas made here.
    snow->_branchAreas.clear();
    const auto before = countBranches();
    snow->createRandomBranches();
    EXPECT_EQ(countBranches(), before);
    for (int i = 0; i < 3; ++i)
        snow->_branchAreas.push_back(RandomAreaInfo::createWithRandomAreaType(RandomAreaBranch, engine::Vec2(-600.0f + 400 * i, 0), 200));
    snow->createRandomBranches();
    EXPECT_EQ(countBranches(), before + 3);

    auto zombie = zombieAt(engine::Vec2(0, 50));
    // The flag that stands for unawareness here. The other area goes first: once the wake-up area
    // has cleared the flag, a wrong id that cleared it too would go unnoticed.
    zombie->_holdsThrowable = true;
    auto other = LevelActionArea::create();
    other->_areaId = 7665;
    snow->customActionAreaHit(other, zombie);
    EXPECT_TRUE(zombie->_holdsThrowable);
    auto wakeUp = LevelActionArea::create();
    wakeUp->_areaId = 7666;
    snow->customActionAreaHit(wakeUp, zombie);
    EXPECT_FALSE(zombie->_holdsThrowable) << "the zombie notices its enemies again";
}
