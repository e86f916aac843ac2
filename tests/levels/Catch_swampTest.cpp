// The swamp world headless: the class chosen by theme, its bands where the tables put them, the parallax and the
// fog's drift, and its decorations.

#include "SwampFixture.h"

#include "app/HardwareDetection.h"
#include "actors/AreaForShipToAvoid.h"
#include "actors/CageShip.h"
#include "levels/CatchWorld.h"
#include "levels/Catch_swamp.h"
#include "levels/RandomAreaInfo.h"
#include "levels/WorldFactory.h"

#include <algorithm>
#include <cmath>
#include <set>

TEST(CatchWorldFrame, BandsCoverTheLevelAndDriftLoopsWithinOnePeriod) {
    // The arguments are the two borders, an extra width and the tile width: 100 + 200 = 300 px
    // fits one tile of 1024, and 4000 / 600 = 6.67 rounds up to 7. A level exactly one tile wide
    // gets one, not two.
    EXPECT_EQ(CatchWorld::bandTileCount(-50, 50, 200, 1024), 1);
    EXPECT_EQ(CatchWorld::bandTileCount(-2000, 2000, 0, 600), 7);
    EXPECT_EQ(CatchWorld::bandTileCount(0, 1024, 0, 1024), 1);
    EXPECT_EQ(CatchWorld::bandTileCount(0, 100, 0, 0), 0) << "a zero tile width lays nothing";

    float offset = 0;
    // 5000 steps of half a pixel make 2500 px, more than four periods of 512, so the offset passes
    // through the loop several times.
    for (int i = 0; i < 5000; ++i) {
        offset = CatchWorld::driftedOffset(offset, -0.5f, 512, false);
        ASSERT_GE(offset, -512.0f);
        ASSERT_LE(offset, 0.0f);
    }
    // A step past the period keeps its remainder: -511.75 - 0.5 = -512.25, and adding 512 gives
    // -0.25. A reset to 0 would make the drift jump.
    EXPECT_FLOAT_EQ(CatchWorld::driftedOffset(-511.75f, -0.5f, 512, false), -0.25f);
    EXPECT_FLOAT_EQ(CatchWorld::driftedOffset(-100, -0.5f, 512, true), -100) << "frozen";
    // A positive drift wraps the other way. The expected value is left as a subtraction because
    // floats near 409 lie about 0.00003 apart, so the result is not close enough to 0.1f for this
    // comparison.
    EXPECT_FLOAT_EQ(CatchWorld::driftedOffset(409.5f, 0.2f, 409.6f, false), 409.7f - 409.6f);

    EXPECT_EQ(CatchWorld::frameNumber(0, 4), 1) << "a draw of 0 picks the first frame, not frame 0";
    EXPECT_EQ(CatchWorld::frameNumber(0.999f, 4), 4);
    // 0.26 of 4 frames is 1.04, just past the first quarter, so the second frame is picked.
    EXPECT_EQ(CatchWorld::frameNumber(0.26f, 4), 2);
}

using SwampWorld = CatchLevelTest;

TEST_F(SwampWorld, TheThemeChoosesTheWorldClass) {
    // The level number is set before the factory runs, and it stays the same for all cases, so
    // only the theme can change the class.
    GameState::sharedState()->currentLevelNumber = 27;
    const struct {
        int theme;
        // Themes 7 and -1 show the fallback: a number with no world of its own gives the swamp,
        // the same class as theme 0.
        const char* type;
    } cases[] = {{0, "Catch_swamp"}, {7, "Catch_swamp"}, {-1, "Catch_swamp"}, {1, "Catch_beach"}, {4, "Catch_lagoon"}};
    for (const auto& c : cases) {
        auto built = WorldFactory::createLevelWithTheme(c.theme, &world, middle, &bodies);
        ASSERT_TRUE(built) << c.theme;
        EXPECT_EQ(built->typeName(), c.type) << c.theme;
        // The registry is shared by all the cases, so the entries of the world just built are
        // dropped before the next one is made.
        bodies.clear();
    }
}

TEST_F(SwampBuilt, BandsAreLaidBackToFrontOverTheWholeLevel) {
    buildSwamp(27);
    const auto& containers = swamp->children();
    const auto back = std::find(containers.begin(), containers.end(), swamp->_groundNode.get());
    ASSERT_NE(back, containers.end());
    // Checked first because the next line reads through back + 1, which must not be the end of the
    // list.
    ASSERT_NE(back + 1, containers.end());
    EXPECT_EQ(*(back + 1), swamp->_levelObjectsNode.get()) << "objects draw right in front of the ground";
    EXPECT_FALSE(swamp->_groundDetailNode) << "the swamp has no detail container";

    // Children of one node are listed from back to front. The ground node may hold more after
    // these nine, such as blocks and decorations, hence the check for at least this many.
    const std::vector<engine::Node*> order = {
        swamp->_skyHolder.get(),           swamp->_backgroundSprite2.get(), swamp->_backgroundSprite3.get(),
        swamp->_groundPatternHolder.get(), swamp->_groundBandHolder.get(),  swamp->_grassHolder.get(),
        swamp->_detailObjectHolder.get(),  swamp->_fogHolder.get(),         swamp->_tutorialArrowHolder.get()};
    const auto& layers = swamp->_groundNode->children();
    ASSERT_GE(layers.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(layers[i], order[i]) << "layer " << i;

    const float w = width();
    const auto count = [](float n) { return static_cast<std::size_t>(std::ceil(n)); };
    // For a level 4000 px wide this is 4200 / 1024, rounded up to 5, plus the solid fill, which
    // makes 6.
    EXPECT_EQ(swamp->_backgroundSprite3->childCount(), count((w + 200) / 1024) + 1) << "hills and the solid fill";
    EXPECT_EQ(swamp->_groundPatternHolder->childCount(), count(w / 600));
    EXPECT_EQ(swamp->_grassHolder->childCount(), count(w / 200));
    EXPECT_EQ(swamp->_detailObjectHolder->childCount(), count(w / 600));
    // The fog's offset runs from 0 down to -512, one full tile, so the additional tile keeps the
    // right end covered at the far point of the drift. A width of 4000 gives 8 + 1 = 9.
    EXPECT_EQ(swamp->_fogHolder->childCount(), count(w / 512) + 1);
    EXPECT_EQ(swamp->_groundBandHolder->position(), engine::Vec2(0, -25));
    EXPECT_EQ(swamp->_grassHolder->position(), engine::Vec2(0, -20));
    EXPECT_FALSE(swamp->_tutorialArrowHolder->isVisible());

    // The bands whose tiles are drawn at random. The same frame twice in a row would show as a
    // repeat, so each tile is compared with the one before it.
    const engine::Node* randomBands[] = {swamp->_backgroundSprite2.get(), swamp->_grassHolder.get(),
                                         swamp->_detailObjectHolder.get()};
    for (const auto* holder : randomBands) {
        const auto& tiles = holder->children();
        for (std::size_t i = 1; i < tiles.size(); ++i)
            EXPECT_NE(frameOf(tiles[i]), frameOf(tiles[i - 1])) << "neighbours repeat " << frameOf(tiles[i]);
    }
    const auto& hills = swamp->_backgroundSprite3->children();
    EXPECT_EQ(frameOf(hills.back()), "swamp_ground_solid.png");
    // One picture is stretched to cover the whole width, so its scale grows with the level: 4000
    // px gives 40.
    EXPECT_FLOAT_EQ(hills.back()->scaleX(), w / 100);
}

TEST_F(SwampBuilt, TheFirstTutorialLevelSpacesItsTreesAndShowsTheArrow) {
    // Level 186 takes the tutorial path, while the other tests build level 27, where the arrow
    // stays hidden.
    buildSwamp(186);
    EXPECT_TRUE(swamp->_tutorialArrowHolder->isVisible());
    ASSERT_EQ(swamp->_tutorialArrowHolder->childCount(), 1u);
    EXPECT_EQ(frameOf(swamp->_tutorialArrowHolder->children()[0]), "swamp_bg_tutorial_arrow.png");
    EXPECT_EQ(swamp->_tutorialArrowHolder->children()[0]->position(),
              engine::Vec2(swamp->_leftBottomBorder.x + 300, 0));
    // The count still follows from 200 px a tree although the gaps are at least 300, so the row
    // runs past the level: 2000 px gives 10 trees, whose 9 gaps cover at least 2700 px.
    EXPECT_EQ(swamp->_backgroundSprite2->childCount(), static_cast<std::size_t>(std::ceil(width() / 200)));
    const auto& trees = swamp->_backgroundSprite2->children();
    for (std::size_t i = 1; i < trees.size(); ++i) {
        const float gap = trees[i]->position().x - trees[i - 1]->position().x;
        EXPECT_GE(gap, 300.0f);
        EXPECT_LT(gap, 400.0f);
    }
}

TEST_F(SwampBuilt, HoldersFollowTheParallaxTableAndTheFogLoops) {
    buildSwamp(27);
    // The sky's expected place below belongs to the wide sky's rule, so the test stops here if the
    // other sky was built.
    ASSERT_TRUE(swamp->_useWideSky);
    const engine::Vec2 ratio(0.5f, 2);
    const engine::Vec2 world(-300, 40);
    swamp->updateLayerPositionsWithRatio(ratio, world);
    // The holder moves by +300 to cancel the world's shift of -300.
    EXPECT_EQ(swamp->_skyHolder->position(), engine::Vec2(300, 100)) << "the wide sky stands still on screen";
    EXPECT_EQ(swamp->_backgroundSprite2->position(), engine::Vec2(65, 90));
    EXPECT_EQ(swamp->_backgroundSprite3->position(), engine::Vec2(50, 126));
    EXPECT_EQ(swamp->_detailObjectHolder->position(), engine::Vec2(35, 37));
    EXPECT_EQ(swamp->_tutorialArrowHolder->position(), engine::Vec2(25, 27));
    EXPECT_EQ(swamp->_fogHolder->position(), engine::Vec2(35, 30));
    // Each update moves the fog by one step of -0.5, so this value holds only after exactly one
    // call.
    EXPECT_FLOAT_EQ(swamp->_fogOffset, -0.5f);
    const engine::Vec2 pattern = swamp->_groundPatternHolder->position();

    // 3000 updates drift the fog by 1500 px, nearly three periods, while the ground pattern must
    // stay where the first update left it.
    for (int i = 0; i < 3000; ++i) {
        swamp->updateLayerPositionsWithRatio(ratio, world);
        ASSERT_GE(swamp->_fogOffset, -512.0f);
        ASSERT_LE(swamp->_fogOffset, 0.0f);
    }
    EXPECT_EQ(swamp->_groundPatternHolder->position(), pattern) << "the ground face never moves";

    // Thrown only after the drift checks, which need the fog in motion. With the switch on, one
    // more update must leave the offset untouched.
    DebugVariables::sharedVariables()->layerPositionSwitch = true;
    const float frozen = swamp->_fogOffset;
    swamp->updateLayerPositionsWithRatio(ratio, world);
    EXPECT_FLOAT_EQ(swamp->_fogOffset, frozen);
}

TEST_F(SwampBuilt, WithoutTheWideSkyFiveTilesMoveByTheRuleAndAHiddenFogIsStillBuilt) {
    // Both settings have to be in place before the level is built, because the number of sky tiles
    // and the fog's visibility are checked on the finished build.
    DebugVariables::sharedVariables()->secondSkyLayer = false;
    DebugVariables::sharedVariables()->backgroundDetailShown = false;
    buildSwamp(27);
    EXPECT_EQ(swamp->_skyHolder->childCount(), 5u);
    // The fifth tile lies 2048 px after the start at -1324, which is four steps of 512 and puts it
    // at x 724.
    EXPECT_EQ(swamp->_skyHolder->children()[4]->position(), engine::Vec2(-1324 + 2048, 0));
    EXPECT_FALSE(swamp->_fogHolder->isVisible());
    EXPECT_GT(swamp->_fogHolder->childCount(), 1u);
    swamp->updateLayerPositionsWithRatio(engine::Vec2(1, 0), engine::Vec2(0, 0));
    // The world is at x 0 here, so a sky that only cancelled its shift would stay at x 0; 190
    // comes from the other rule.
    EXPECT_EQ(swamp->_skyHolder->position(), engine::Vec2(190, 0));
}

TEST_F(SwampBuilt, DecorationsFitTheirAreaAndMirrorInPlace) {
    buildSwamp(27);
    // 100 px is the least width that gets a decoration, so 99 must give null, and callers have to
    // expect that.
    EXPECT_FALSE(swamp->randomDecorationItemWithAreaPosition(engine::Vec2(10, 5), 99)) << "nothing fits";
    for (int i = 0; i < 20; ++i) {
        auto item = swamp->randomDecorationItemWithAreaPosition(engine::Vec2(10, 5), 100);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->frameName(), "swamp_ground_decorations_4.png");
        // An area of exactly 100 px leaves no room to move, so the item sits on the area's own
        // position every time.
        EXPECT_EQ(item->position(), engine::Vec2(10, 5));
    }
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        auto item = swamp->randomDecorationItemWithAreaPosition(engine::Vec2(0, 0), 250);
        ASSERT_TRUE(item);
        seen.insert(item->frameName());
        EXPECT_GE(item->position().x, 0.0f);
        // The narrowest decoration needs 100 px, so an area of 250 leaves it at most 150 px of
        // random shift.
        EXPECT_LE(item->position().x, 150.0f);
    }
    // 60 draws make it very unlikely that one of the three is missed by chance.
    EXPECT_EQ(seen, (std::set<std::string>{"swamp_ground_decorations_4.png", "swamp_ground_decorations_5.png",
                                           "swamp_ground_decorations_6.png"}));

    const std::size_t before = swamp->_groundNode->childCount();
    swamp->addDecorationItemToPosition(engine::Vec2(40, 7), "swamp_ground_decorations_2.png", true);
    ASSERT_EQ(swamp->_groundNode->childCount(), before + 1);
    const auto* mirrored = swamp->_groundNode->children().back();
    // A node flips about its anchor. With the anchor on the right edge, a scale of -1 makes the
    // picture reach rightwards from x 40, so it covers the same ground as the plain one; a left
    // anchor would throw it to the other side.
    EXPECT_EQ(mirrored->anchorPoint(), engine::Vec2(1, 0.5f));
    EXPECT_FLOAT_EQ(mirrored->scaleX(), -1);
    EXPECT_EQ(mirrored->position(), engine::Vec2(40, 7));
}

TEST_F(SwampBuilt, GroundBlocksBuildTheirPolygonsPictureAndShipLine) {
    buildSwamp(27);
    b2Body* ground = swamp->_groundBody;
    ASSERT_TRUE(ground);
    ASSERT_TRUE(swamp->_ship);
    const float h = swamp->_levelInfo->groundBlockHeight;
    // The expected heights of the ship lines are written out as 125, so the test stops if the
    // level's block height differs.
    ASSERT_FLOAT_EQ(h, 125);
    const struct {
        int id;
        bool mirror;
        int polygons;
        // A mirrored block turns about x 100, the middle of its 200 px: block 2's span of -17 to
        // 210 becomes 200 - 210 = -10 to 200 + 17 = 217. Block 1 is symmetric, so its span stays
        // the same.
        float spanLo, spanHi; // px, the block placed at x = 0
        float spriteX;
        const char* frame;
    } cases[] = {
        {1, false, 1, -10, 210, 0, "swamp_ground_2x0_1.png"},
        {1, true, 1, -10, 210, 0, "swamp_ground_2x0_1.png"},
        {2, false, 2, -17, 210, -50, "swamp_ground_2x3_1.png"},
        {2, true, 2, -10, 217, 0, "swamp_ground_2x3_1.png"},
    };
    for (const auto& c : cases) {
        const int before = fixtureCount(ground);
        const std::size_t sprites = swamp->_groundNode->childCount();
        auto& shipLines = swamp->_ship->_flyOverAreas;
        const std::size_t areas = shipLines.size();
        swamp->addGroundBlockWithId(c.id, engine::Vec2(0, 0), c.mirror);
        ASSERT_EQ(fixtureCount(ground), before + c.polygons) << c.id << c.mirror;
        // Only the fixtures made since `before` are measured; the rest of the ground body would
        // widen the span.
        const auto span = fixtureSpan(ground, before);
        EXPECT_NEAR(span.first, c.spanLo, 0.01f) << c.id << c.mirror;
        EXPECT_NEAR(span.second, c.spanHi, 0.01f) << c.id << c.mirror;
        ASSERT_EQ(shipLines.size(), areas + 1) << "the ship flies over the block's surface line";
        // Only the mirrored block 2 expects a line falling from 125 to 0. The other cases,
        // mirrored block 1 included, expect one rising from 0 to 125.
        const bool falls = c.id == 2 && c.mirror;
        EXPECT_EQ(shipLines.back()->_startPoint, engine::Vec2(0, falls ? 125 : 0));
        EXPECT_EQ(shipLines.back()->_endPoint, engine::Vec2(200, falls ? 0 : 125));
        ASSERT_EQ(swamp->_groundNode->childCount(), sprites + (c.id == 1 ? 2 : 1)) << "block, and grass on id 1";
        // The block's picture is added before its grass, so it stands at the old child count and
        // the grass comes last.
        const auto* block = swamp->_groundNode->children()[sprites];
        EXPECT_EQ(frameOf(block), c.frame);
        EXPECT_EQ(block->position(), engine::Vec2(c.spriteX, h));
        EXPECT_FLOAT_EQ(block->scaleX(), c.mirror ? -1 : 1);
        if (c.id == 1) {
            const auto* grass = swamp->_groundNode->children().back();
            // The grass frame may vary, so only the start of its name is checked: rfind from
            // position 0 returns 0 when the name begins with the prefix.
            EXPECT_EQ(frameOf(grass).rfind("swamp_grass_", 0), 0u);
            EXPECT_EQ(grass->position(), engine::Vec2(0, h - 18));
        }
    }

    const int before = fixtureCount(ground);
    const std::size_t sprites = swamp->_groundNode->childCount();
    swamp->addGroundBlockWithId(9, engine::Vec2(40, 0), false);
    EXPECT_EQ(fixtureCount(ground), before) << "an unknown block has no shape";
    ASSERT_EQ(swamp->_groundNode->childCount(), sprites + 1);
    EXPECT_EQ(frameOf(swamp->_groundNode->children().back()), "swamp_bg_empty.png");
}

TEST_F(SwampBuilt, EndsGetForestAndTwoHidingBushesAndHolesTheirPools) {
    buildSwamp(27);
    // A reference to the live list, so its size and last element follow every call below, while
    // the counts copied from it stay fixed.
    const auto& objects = swamp->_levelObjectsNode->children();
    const auto forests = std::count_if(objects.begin(), objects.end(),
                                       [](const engine::Node* n) { return frameOf(n) == "swamp_border_forest.png"; });
    EXPECT_EQ(forests, 2) << "both level ends";

    const std::size_t objectsBefore = objects.size();
    const std::size_t areasBefore = swamp->_actionAreas.size();
    swamp->addWallToPosition(engine::Vec2(-1000, 0), true);
    // The forest is the only new child here. The two bushes are counted through their action areas
    // instead.
    ASSERT_EQ(objects.size(), objectsBefore + 1);
    // The forest stands 80 px further out than the wall and 20 px lower. On the right end the
    // shift turns its sign and the picture is mirrored.
    EXPECT_EQ(objects.back()->position(), engine::Vec2(-1080, -20));
    EXPECT_EQ(swamp->_actionAreas.size(), areasBefore + 2) << "a bush area for each bush";
    swamp->addWallToPosition(engine::Vec2(1000, 0), false);
    EXPECT_EQ(objects.back()->position(), engine::Vec2(1080, -20));
    EXPECT_FLOAT_EQ(objects.back()->scaleX(), -1);

    const struct {
        int type;
        const char* frame;
    } holes[] = {{5700, "swamp_game_swamp_4.png"}, {5701, "swamp_game_swamp_3.png"},
                 {5702, "swamp_game_swamp_1.png"}, {5703, "swamp_game_swamp_2.png"}, {5705, nullptr}};
    for (const auto& hole : holes) {
        const std::size_t before = objects.size();
        const auto points = swamp->addSwampToPosition(engine::Vec2(300, 10), hole.type, 0);
        if (!hole.frame) {
            EXPECT_EQ(objects.size(), before) << "no picture for " << hole.type;
            // The points returned for a type without a picture are not checked.
            continue;
        }
        EXPECT_FALSE(points.empty()) << hole.type << ": the base hole comes first";
        ASSERT_EQ(objects.size(), before + 1) << hole.type;
        EXPECT_EQ(frameOf(objects.back()), hole.frame);
        EXPECT_EQ(objects.back()->position(), engine::Vec2(300, 30));
        // The anchor is the picture's top left corner, so the pool reaches right and down from
        // (300, 30), 20 px above the position asked for.
        EXPECT_EQ(objects.back()->anchorPoint(), engine::Vec2(0, 1));
    }
}
