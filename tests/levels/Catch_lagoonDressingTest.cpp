// The lagoon's dressing headless: props by id and class, houses, boats and docks; the level ends, hole pictures and
// decorations; the night backdrop with its horizon houses, parallax and drifting mist.

#include "LagoonFixture.h"

#include "actors/AreaForShipToAvoid.h"
#include "actors/CageShip.h"
#include "app/DataNode.h"
#include "engine/nodes/FrameCache.h"
#include "levels/BgBuildingWindow.h"
#include "levels/BgItem.h"
#include "levels/CatchWorld.h"
#include "levels/CustomObstacle.h"
#include "levels/DockInfo.h"
#include "levels/LevelActionArea.h"
#include "levels/RandomAreaInfo.h"

#include <cmath>
#include <set>

namespace {

// The picture a prop holder carries.
std::string propFrame(const engine::Node* holder) {
    // A holder without exactly one child yields an empty string, so an empty or overfilled holder
    // fails the caller's frame comparison instead of being indexed.
    return holder->childCount() == 1 ? frameOf(holder->children()[0]) : std::string();
}

} // namespace

using LagoonProps = LagoonTest;

// Each row places one prop at the same point and compares how far its holder moved, how many
// fixtures it added and whether it flipped. Props are added to the live level, so every count is
// taken as a difference and not as a total.
TEST_F(LagoonProps, PropsSitInHoldersCentredOnTheirFootprintAndFlipInPlace) {
    buildLagoon();
    const auto& objects = lagoon->_levelObjectsNode->children();
    b2Body* ground = lagoon->_groundBody;
    // The centre is the placement point plus an offset that belongs to the id. The car's offset of
    // (85, 45) is the same mirrored or not, while stairs 44 swap sides: 970 is 30 left of 1000
    // and, mirrored, 1030 is 30 right of it.
    const struct {
        int id;
        bool mirror;
        engine::Vec2 centre; // placed at (1000, 600)
        // Ids 5 and 46 expect no fixtures at all, so they are drawn without anything to collide
        // with.
        int polygons;
        const char* frame;
        // Mirroring shows up as a scaleX of -1 on the holder. The picture inside flips with it,
        // which is why the centre need not change.
        float scaleX;
    } cases[] = {
        {7, false, {1085, 645}, 2, "lagoon_obstacle_car.png", 1},
        {7, true, {1085, 645}, 2, "lagoon_obstacle_car.png", -1},
        {22, true, {1182, 670}, 5, "lagoon_obstacle_geiser.png", -1},
        {13, true, {1058, 633}, 2, "lagoon_obstacle_stump.png", 1}, // never flips
        {44, false, {970, 596}, 1, "lagoon_dock_stairs_1.png", 1},
        {44, true, {1030, 596}, 1, "lagoon_dock_stairs_1.png", -1},
        {45, true, {1017, 605}, 1, "lagoon_dock_stairs_2.png", -1},
        {5, false, {1000, 600}, 0, "lagoon_bg_empty.png", 1},
        {46, true, {1000, 600}, 0, "lagoon_bg_empty.png", -1},
    };
    for (const auto& c : cases) {
        // The props all hang their polygons on the one ground body, which keeps the fixtures of
        // earlier rows. Only the growth since this count belongs to the new prop.
        const int fixtures = fixtureCount(ground);
        lagoon->addGameElementWithId(c.id, engine::Vec2(1000, 600), c.mirror);
        EXPECT_EQ(fixtureCount(ground), fixtures + c.polygons) << c.id;
        // The reference to the child list stays live, and back() is taken as the newest prop. This
        // relies on children staying in insertion order, even for the dock stairs with their z of
        // -1.
        const auto* holder = objects.back();
        EXPECT_EQ(propFrame(holder), c.frame) << c.id;
        EXPECT_EQ(holder->position(), c.centre) << c.id << c.mirror;
        EXPECT_FLOAT_EQ(holder->scaleX(), c.scaleX) << c.id << c.mirror;
        EXPECT_EQ(holder->z(), c.id == 44 || c.id == 45 ? -1 : 0) << c.id;
        // An empty holder would have no child to read, so it is compared as the default colour and
        // passes here; the frame check above is the one that reports it.
        EXPECT_EQ(holder->children().empty() ? engine::Color3B() : holder->children()[0]->colour(), engine::Color3B())
            << "above the water line: untinted";
    }

    // The stump collides alike either way.
    const int fixtures = fixtureCount(ground);
    lagoon->addGameElementWithId(13, engine::Vec2(0, 0), false);
    // The span is measured before the second stump is added, so that it covers the unmirrored one
    // alone.
    const auto plain = fixtureSpan(ground, fixtures);
    lagoon->addGameElementWithId(13, engine::Vec2(0, 0), true);
    // The 2 steps over the two fixtures of the unmirrored stump, the count given for id 13 in the
    // table above.
    const auto mirrored = fixtureSpan(ground, fixtures + 2);
    EXPECT_NEAR(plain.first, mirrored.first, 0.01f);
    EXPECT_NEAR(plain.second, mirrored.second, 0.01f);

    // A prop deep in the water is drawn in the underwater colour.
    lagoon->addGameElementWithId(17, engine::Vec2(0, 100), false);
    EXPECT_EQ(objects.back()->children()[0]->colour(), CatchWorld::kUnderwaterColour);
}

// Furniture takes its height from the docks known at the moment it is added. The same id is placed
// without a dock, on a dock's last pixel and one pixel past it, and the heights are compared.
TEST_F(LagoonProps, DockFurnitureStandsOnDocksDeclaredBeforeIt) {
    buildLagoon();
    const auto& objects = lagoon->_levelObjectsNode->children();
    // The points are passed right to left on purpose: 1000 first, then 900. The dock must swap
    // them, because the position test that follows needs the start on the left.
    auto dock = DockInfo::createWithStartPosition(engine::Vec2(1000, 600), engine::Vec2(900, 600));
    ASSERT_TRUE(dock);
    EXPECT_EQ(dock->_start.x, 900) << "kept in x order";
    lagoon->addGameElementWithId(2, engine::Vec2(1001, 600), false);
    // No dock has been pushed yet, so this height is the plain ground value that the later
    // placements are measured against.
    const float onGround = objects.back()->position().y;
    lagoon->_docks.push_back(dock);
    EXPECT_TRUE(lagoon->hasDockInPositionX(1000));
    // The range includes its end: a dock from 900 to 1000 holds 1000 but not 1001.
    EXPECT_FALSE(lagoon->hasDockInPositionX(1001));
    lagoon->addGameElementWithId(2, engine::Vec2(1000, 600), false);
    EXPECT_FLOAT_EQ(objects.back()->position().y, onGround + 20) << "the dock's end counts";
    lagoon->addGameElementWithId(2, engine::Vec2(1001, 600), false);
    EXPECT_FLOAT_EQ(objects.back()->position().y, onGround);
    // The car stands at x 950, well inside the dock, yet keeps its usual offset: 600 + 45 = 645,
    // without the extra 20.
    lagoon->addGameElementWithId(7, engine::Vec2(950, 600), false);
    EXPECT_FLOAT_EQ(objects.back()->position().y, 645) << "only furniture stands on docks";
}

// One house spreads over several lists: back pillars and holder in the level objects, facade and
// front pillars in the front sheet, and one line each in the ship's fly-over areas and the level's
// avoid areas.
TEST_F(LagoonProps, HousesStandOnPillarsWithAFrontPartOverTheActors) {
    buildLagoon();
    const auto& objects = lagoon->_levelObjectsNode->children();
    const auto& sheet = frontSheet()->children();
    const std::size_t lines = lagoon->_ship->_flyOverAreas.size();
    const std::size_t shipList = lagoon->_shipAvoidAreas.size();
    lagoon->addGameElementWithId(40, engine::Vec2(500, 300), true);

    ASSERT_GE(objects.size(), 2u);
    // The back pillars are added just before the house holder, so they are found one place from
    // the end of the list. Adding them in the other order would draw them over the house.
    const auto* pillars = objects[objects.size() - 2];
    const auto* holder = objects.back();
    EXPECT_EQ(frameOf(pillars), "lagoon_game_house_pillars_300_back.png") << "behind the house";
    EXPECT_EQ(pillars->position(), engine::Vec2(500, 312));
    EXPECT_EQ(propFrame(holder), "lagoon_game_house_2.png");
    // Mirroring flips the house about its own x, which stays 500. In height the holder sits 16
    // above the placement point and the pillars 12 above it.
    EXPECT_EQ(holder->position(), engine::Vec2(500, 316));
    EXPECT_FLOAT_EQ(holder->scaleX(), -1);
    EXPECT_EQ(holder->children()[0]->colour(), CatchWorld::kUnderwaterColour) << "standing in the water";

    // The sheet holds other pictures too, so the front parts are looked up by frame name and not
    // by index. A null result is caught by the asserts before it is used.
    const auto inSheet = [&](const char* frame) -> const engine::Node* {
        for (const auto* node : sheet)
            if (frameOf(node) == frame) return node;
        return nullptr;
    };
    const auto* facade = inSheet("lagoon_game_house_2_front.png");
    ASSERT_TRUE(facade);
    // The facade's z of 4 puts it over the front pillars at 3. It must share the holder's position
    // and flip, or the two halves of the house would not line up.
    EXPECT_EQ(facade->z(), 4);
    EXPECT_EQ(facade->position(), engine::Vec2(500, 316));
    EXPECT_FLOAT_EQ(facade->scaleX(), -1);
    const auto* frontPillars = inSheet("lagoon_game_house_pillars_300_front.png");
    ASSERT_TRUE(frontPillars);
    EXPECT_EQ(frontPillars->z(), 3);

    const auto& flyOver = lagoon->_ship->_flyOverAreas;
    ASSERT_EQ(flyOver.size(), lines + 1);
    // The fly-over line reaches 310 to either side of the house, 500 - 310 = 190 and 500 + 310 =
    // 810, at 300 above the placement point.
    EXPECT_EQ(flyOver.back()->_startPoint, engine::Vec2(190, 600));
    EXPECT_EQ(flyOver.back()->_endPoint, engine::Vec2(810, 600));
    ASSERT_EQ(lagoon->_shipAvoidAreas.size(), shipList + 1) << "the roof line also steers hanging zombies";
    // This line is shorter and lower than the ship's: 210 to either side, so 290 to 710, and 290
    // above the placement point instead of 300.
    EXPECT_EQ(lagoon->_shipAvoidAreas.back()->_startPoint, engine::Vec2(290, 590));
    EXPECT_EQ(lagoon->_shipAvoidAreas.back()->_endPoint, engine::Vec2(710, 590));
}

// A class picks one of its props at random, so the test draws many times and compares the set of
// pictures seen with the full set expected. That catches a prop that never appears as well as one
// that should not.
TEST_F(LagoonProps, ClassesDrawTheirPropsMooredBoatsBobAndCoralFourStaysDeep) {
    buildLagoon();
    const auto& objects = lagoon->_levelObjectsNode->children();
    const std::size_t before = objects.size();
    lagoon->addGameElementWithType(LevelElementTypes(9), engine::Vec2(0, 500), 0);
    ASSERT_EQ(objects.size(), before + 1);
    const auto* boat = dynamic_cast<const CustomObstacle*>(objects.back());
    ASSERT_TRUE(boat) << "a moored boat is an obstacle, not a holder";
    // The boat was asked for at x 0, so its base position lies 280 to the right of the point
    // given.
    EXPECT_FLOAT_EQ(boat->_basePosition.x, 280);

    const struct {
        int type;
        std::set<std::string> frames;
    } classes[] = {
        {3, {"lagoon_obstacle_geiser.png", "lagoon_obstacle_rock_1.png"}},
        {4, {"lagoon_obstacle_submarine.png"}},
        {10, {"lagoon_obstacle_chair.png", "lagoon_obstacle_trashcan.png", "lagoon_obstacle_umbrella.png"}},
        {11, {"lagoon_game_house_1.png", "lagoon_game_house_2.png", "lagoon_game_house_3.png"}},
        // Not 400 px under the water line: every prop of the class but coral 4.
        {1,
         {"lagoon_obstacle_car.png", "lagoon_obstacle_coral_2.png", "lagoon_obstacle_coral_3.png",
          "lagoon_obstacle_coral_5.png", "lagoon_obstacle_rock_2.png", "lagoon_obstacle_stump.png"}},
    };
    for (const auto& c : classes) {
        std::set<std::string> seen;
        // Eighty draws make a missing picture very unlikely. With six equally likely props, the
        // chance that a given one stays unseen is (5/6)^80, less than one in a million.
        for (int i = 0; i < 80; ++i) {
            // At 399 under the water line the placement is one pixel short of the depth coral 4
            // needs, so that picture must be absent from class 1.
            lagoon->addGameElementWithType(LevelElementTypes(c.type), engine::Vec2(-2000, waterLine() - 399), 30);
            seen.insert(propFrame(objects.back()));
            const float x = objects.back()->position().x;
            EXPECT_TRUE(std::fabs(x - std::round(x)) < 0.001f) << "whole pixels";
        }
        EXPECT_EQ(seen, c.frames) << c.type;
    }
    bool deepCoral = false;
    // Coral 4 is only one of the possible picks at this depth, so the loop tries up to 200 times
    // and stops at the first one.
    for (int i = 0; i < 200 && !deepCoral; ++i) {
        lagoon->addGameElementWithType(LevelElementTypes(1), engine::Vec2(-2000, waterLine() - 400), 0);
        deepCoral = propFrame(objects.back()) == "lagoon_obstacle_coral_4.png";
    }
    EXPECT_TRUE(deepCoral) << "400 px under the water line coral 4 may grow";
}

// Docks are turned into planks first, then the start stairs, then the end stairs. The indices
// below depend on that order.
TEST_F(LagoonProps, DocksGetPlanksAndStairsByLandingProximity) {
    buildLagoon();
    lagoon->addGroundBlockWithId(19, engine::Vec2(2000, 0), false); // landing area at x 2050
    const auto& objects = lagoon->_levelObjectsNode->children();
    // The plank count is the length over 200, rounded to the nearest whole: 500 gives 2.5 and so
    // 3, 499 gives 2, and 99 gives 0. The first dock ends at 2240, 190 from the landing area at
    // 2050, and gets the other stairs; the second ends at 2260, 210 away, and does not.
    const struct {
        float start, length;
        int planks;
        const char* endStairs;
    } cases[] = {
        {1740, 500, 3, "lagoon_dock_stairs_1.png"},
        {1761, 499, 2, "lagoon_dock_stairs_2.png"}, // ends 210 px from the landing area
        {-500, 99, 0, "lagoon_dock_stairs_2.png"},
    };
    for (const auto& c : cases) {
        // The list is emptied for each row so that only this dock is built and the object count
        // can be exact.
        lagoon->_docks.clear();
        lagoon->_docks.push_back(
            DockInfo::createWithStartPosition(engine::Vec2(c.start, 300), engine::Vec2(c.start + c.length, 300)));
        const std::size_t before = objects.size();
        lagoon->addDocksToLevel();
        // The 2 stands for the stairs, one set at each end, which are placed even when the dock is
        // too short for a plank.
        ASSERT_EQ(objects.size(), before + c.planks + 2) << c.length;
        for (int i = 0; i < c.planks; ++i) {
            const auto* plank = objects[before + i];
            EXPECT_EQ(propFrame(plank), "lagoon_dock_piece.png");
            // Planks are placed by their centres, 100 into each 200 px step. For the first dock
            // that gives 1840, 2040 and 2240, the last one centred on the dock's end.
            EXPECT_EQ(plank->position(), engine::Vec2(c.start + 200 * i + 100, 332));
        }
        EXPECT_EQ(propFrame(objects[before + c.planks]), "lagoon_dock_stairs_2.png") << "the start is far from it";
        EXPECT_FLOAT_EQ(objects[before + c.planks]->scaleX(), 1);
        EXPECT_EQ(propFrame(objects.back()), c.endStairs) << c.length;
        // The end stairs are flipped so that both sets face away from each other.
        EXPECT_FLOAT_EQ(objects.back()->scaleX(), -1);
    }

    // About a quarter of the declared areas get no dock; a negative width still runs left to right.
    lagoon->_docks.clear();
    for (int i = 0; i < 400; ++i) lagoon->addDockArea(engine::Rect(1000, 300, -400, 50));
    // Three in four of 400 is 300. The spread of such a count is about 9, so limits 50 away leave
    // ample room for chance.
    EXPECT_GT(lagoon->_docks.size(), 250u);
    EXPECT_LT(lagoon->_docks.size(), 350u);
    // A rect at x 1000 with width -400 covers 600 to 1000, and the dock's start must be the lower
    // of the two.
    EXPECT_EQ(lagoon->_docks.front()->_start, engine::Vec2(600, 300));
    EXPECT_EQ(lagoon->_docks.front()->_end, engine::Vec2(1000, 300));
}

using LagoonEnds = LagoonTest;

// The height of the end chooses the picture, its offset, its tint and whether bushes are added.
// The rows sit on both sides of each limit: 560 against 559, and 360 against 359.
TEST_F(LagoonEnds, WallArtFollowsTheEndsHeightAgainstTheWaterLine) {
    buildLagoon();
    const auto& objects = lagoon->_levelObjectsNode->children();
    const struct {
        float y;
        bool mirror;
        const char* back;
        // Each picture has its own offset from the end: 50 down for the first kind, 40 for the
        // second and 70 for the third, as in 359 - 70 = 289. The sideways offset changes sign with
        // the mirror flag.
        engine::Vec2 at;
        bool bushes, tinted;
    } cases[] = {
        {560, true, "lagoon_border_forest_3_bg.png", {-110, 510}, true, false},
        {560, false, "lagoon_border_forest_3_bg.png", {110, 510}, true, false},
        {559, true, "lagoon_border_forest_1_bg.png", {-50, 519}, false, true},
        {360, false, "lagoon_border_forest_1_bg.png", {50, 320}, false, true},
        {359, true, "lagoon_border_forest_2_bg.png", {-50, 289}, false, true},
    };
    for (const auto& c : cases) {
        const std::size_t areas = lagoon->_actionAreas.size();
        const std::size_t sheet = frontSheet()->childCount();
        lagoon->addWallToPosition(engine::Vec2(0, c.y), c.mirror);
        const auto* back = objects.back();
        EXPECT_EQ(frameOf(back), c.back) << c.y;
        EXPECT_EQ(back->position(), c.at) << c.y << c.mirror;
        // The sign is the reverse of the one for props: here a mirrored end keeps scale 1 and the
        // unmirrored one is flipped.
        EXPECT_FLOAT_EQ(back->scaleX(), c.mirror ? 1 : -1);
        EXPECT_EQ(back->colour() == CatchWorld::kUnderwaterColour, c.tinted) << c.y;
        EXPECT_EQ(lagoon->_actionAreas.size(), areas + (c.bushes ? 2 : 0)) << c.y;
        ASSERT_EQ(frontSheet()->childCount(), sheet + (c.bushes ? 3 : 1)) << "bushes and the front picture";
        // The front picture goes in after the bushes, so it is last, while the first bush sits at
        // the index the sheet ended at before the call.
        const auto* face = frontSheet()->children().back();
        EXPECT_EQ(face->position(), c.at);
        EXPECT_EQ(face->z(), 1);
        if (c.bushes) {
            const auto* bush = frontSheet()->children()[sheet];
            EXPECT_EQ(frameOf(bush), "lagoon_border_forest_3_bush_2.png");
            // The bush stands 200 towards the inside of the level and 30 above the picture. For
            // the mirrored end that is -110 + 200 = 90.
            EXPECT_EQ(bush->position(), engine::Vec2(c.at.x + (c.mirror ? 200 : -200), c.at.y + 30));
            EXPECT_FLOAT_EQ(bush->scaleX(), c.mirror ? 1 : -1);
        }
    }
}

// The type decides how far left the hole moves, and the picture is drawn 5 higher than the hole.
// The tint goes by the picture's height: 554 + 5 = 559 is tinted, 555 + 5 = 560 is not.
TEST_F(LagoonEnds, HolesShiftByTypeAndTheirPicturesTintUnderWater) {
    buildLagoon();
    const auto& objects = lagoon->_levelObjectsNode->children();
    const struct {
        int type;
        engine::Vec2 at;
        const char* frame;
        engine::Vec2 picture;
        bool tinted;
    } cases[] = {
        {5702, {1000, 300}, "lagoon_game_swamp_3.png", {985, 305}, true},
        {5701, {1000, 600}, "lagoon_game_swamp_2.png", {996, 605}, false},
        {5700, {1000, 554}, "lagoon_game_swamp_1.png", {1000, 559}, true},
        {5703, {1000, 555}, "lagoon_game_swamp_4.png", {992, 560}, false},
        {5705, {1000, 300}, nullptr, {}, false},
    };
    for (const auto& c : cases) {
        const std::size_t before = objects.size();
        const std::size_t holes = lagoon->_swampRecords.size();
        const auto points = lagoon->addSwampToPosition(c.at, c.type, 0);
        // A type without a picture skips the remaining checks, since there is no frame or position
        // to compare.
        if (!c.frame) {
            EXPECT_EQ(objects.size(), before) << "no picture for " << c.type;
            continue;
        }
        EXPECT_FALSE(points.empty()) << c.type;
        ASSERT_EQ(lagoon->_swampRecords.size(), holes + 1);
        // The qualified call bypasses the lagoon's own version and makes a reference hole at the x
        // already shifted. Its rect must equal the one the lagoon made from the unshifted x, which
        // proves that picture and hole moved by the same amount.
        lagoon->CatchLevel::addSwampToPosition(engine::Vec2(c.picture.x, c.at.y), c.type, 0);
        EXPECT_EQ(lagoon->_swampRecords[holes]->rect, lagoon->_swampRecords[holes + 1]->rect)
            << c.type << ": the hole moves with its picture";
        // Frame and position are both matched, because pictures of earlier rows are still in the
        // list.
        const auto* picture = [&]() -> const engine::Node* {
            for (const auto* node : objects)
                if (frameOf(node) == c.frame && node->position() == c.picture) return node;
            return nullptr;
        }();
        ASSERT_TRUE(picture) << c.type;
        EXPECT_EQ(picture->z(), -2);
        EXPECT_EQ(picture->anchorPoint(), engine::Vec2(0, 0.75f));
        EXPECT_EQ(picture->colour() == CatchWorld::kUnderwaterColour, c.tinted) << c.type;
    }
}

// The width of the area limits which pictures may be chosen and how far they may shift. Narrow
// areas yield nothing, and callers must expect a null item.
TEST_F(LagoonEnds, DecorationsFitTheirAreaAndAlwaysTakeTheUnderwaterColour) {
    buildLagoon();
    EXPECT_FALSE(lagoon->randomDecorationItemWithAreaPosition(engine::Vec2(0, 0), 49));
    std::set<std::string> narrow, wider;
    for (int i = 0; i < 60; ++i) {
        auto item = lagoon->randomDecorationItemWithAreaPosition(engine::Vec2(100, 50), 60);
        ASSERT_TRUE(item);
        narrow.insert(item->frameName());
        EXPECT_GE(item->position().x, 100.0f);
        // The item may shift by at most 10 in an area 60 wide, so its x stays between 100 and 110.
        EXPECT_LE(item->position().x, 110.0f);
        EXPECT_EQ(item->colour(), CatchWorld::kUnderwaterColour);
        EXPECT_EQ(item->anchorPoint(), engine::Vec2(0.5f, 0.5f));
        // At width 76 a second picture fits; at 60 only one does, so the two sets must differ by
        // exactly that picture.
        wider.insert(lagoon->randomDecorationItemWithAreaPosition(engine::Vec2(100, 50), 76)->frameName());
    }
    EXPECT_EQ(narrow, std::set<std::string>{"lagoon_decoration_3.png"});
    EXPECT_EQ(wider, (std::set<std::string>{"lagoon_decoration_1.png", "lagoon_decoration_3.png"}));

    // About two decoration areas in three get an item.
    lagoon->_decorationAreas.clear();
    for (int i = 0; i < 300; ++i) lagoon->_decorationAreas.push_back(RandomAreaInfo::createWithRandomAreaType(
                                      RandomAreaDecoration, engine::Vec2(10 * i, 600), 100));
    const std::size_t before = lagoon->_levelObjectsNode->childCount();
    lagoon->createDecorationObjects();
    const std::size_t placed = lagoon->_levelObjectsNode->childCount() - before;
    // Two in three of 300 is 200, and the limits allow 30 either way for chance.
    EXPECT_GT(placed, 170u);
    EXPECT_LT(placed, 230u);

    lagoon->addDecorationItemToPosition(engine::Vec2(40, 7), "lagoon_decoration_2.png", true);
    const auto* mirrored = lagoon->_levelObjectsNode->children().back();
    // Flipping happens about the anchor, so a mirrored item is anchored at its right edge. The
    // flipped picture then still extends to the right of x 40 instead of to its left.
    EXPECT_EQ(mirrored->anchorPoint(), engine::Vec2(1, 0.5f));
    EXPECT_FLOAT_EQ(mirrored->scaleX(), -1);
}

using LagoonBackground = LagoonTest;

// The borders are set to a level exactly 626 wide so that the tile counts can be worked out by
// hand, and the two wall heights differ so that each end gets its own offset.
TEST_F(LagoonBackground, BandsTileTheLevelBackToFront) {
    buildLagoon(66, [](LevelInfo& info) {
        info.leftBorder = 0;
        info.rightBorder = 626;
        info.leftWallHeight = 600;
        info.rightWallHeight = 300;
        info.spawnPositions.clear();
    });
    const std::vector<engine::Node*> order = {
        lagoon->_backgroundSprite4.get(), lagoon->_backgroundSprite5.get(), lagoon->_backgroundSprite6.get(),
        lagoon->_farHorizonHolder.get(),  lagoon->_horizonHolder.get(),     lagoon->_windowGlowHolder.get(),
        lagoon->_mistHolder.get(),        lagoon->_underwaterHolder.get()};
    const auto& layers = lagoon->_groundNode->children();
    std::size_t next = 0;
    // The walk advances only when it meets the next expected layer, so others may lie in between,
    // but a layer that is missing or too early stops it. The index it stops at then names the
    // culprit.
    for (const auto* layer : layers)
        if (next < order.size() && layer == order[next]) ++next;
    EXPECT_EQ(next, order.size()) << "layers out of order at " << next;
    EXPECT_EQ(frameOf(layers[1]), "lagoon_water_gradient.png") << "right after the sky";
    EXPECT_EQ(frameOf(lagoon->_backgroundSprite6.get()), "lagoon_water_surface_gradient.png");
    EXPECT_EQ(lagoon->_frontHolder->parent(), frontSheet());
    EXPECT_EQ(lagoon->_frontHolder->z(), 2);

    const auto& far = lagoon->_farHorizonHolder->children();
    ASSERT_EQ(far.size(), 2u);
    EXPECT_EQ(far[1]->position(), engine::Vec2(626, 0));
    // 626 / 512 rounds up to 2, plus 1 spare. The mist drifts up to 512 left; two tiles would then
    // end at 512 and leave the rest bare, while three reach 1024.
    EXPECT_EQ(lagoon->_mistHolder->childCount(), 3u) << "ceil(626 / 512) + 1";
    EXPECT_FLOAT_EQ(lagoon->_mistHolder->children()[0]->scaleX(), 2);
    std::size_t tiles = 0;
    for (const auto* node : lagoon->_underwaterHolder->children())
        tiles += frameOf(node) == "lagoon_underwater_bg_pattern.png" ? 1 : 0;
    EXPECT_EQ(tiles, 2u);
    EXPECT_FLOAT_EQ(lagoon->_endOffsets.left, 140) << "a dry left end";
    EXPECT_FLOAT_EQ(lagoon->_endOffsets.right, 100) << "an end under the water line";
}

// The first call fixes the resting positions and the second one scrolls. Both advance the mist as
// well, so the calls made here are part of the count for the loop further down.
TEST_F(LagoonBackground, HoldersFollowTheParallaxTableAndTheMistLoops) {
    buildLagoon();
    const float bottom = lagoon->_levelInfo->bottomBorder;
    lagoon->updateLayerPositionsWithRatio(engine::Vec2(0, 0), engine::Vec2(0, 0));
    EXPECT_EQ(lagoon->_horizonHolder->position(), engine::Vec2(0, 700));
    EXPECT_EQ(lagoon->_farHorizonHolder->position(), engine::Vec2(0, 760));
    EXPECT_EQ(lagoon->_windowGlowHolder->position(), engine::Vec2(0, 680));
    EXPECT_EQ(lagoon->_mistHolder->position(), engine::Vec2(0, 614));
    EXPECT_EQ(lagoon->_underwaterHolder->position(), engine::Vec2(0, -100));
    EXPECT_EQ(lagoon->_frontHolder->position(), engine::Vec2(0, bottom));
    // The surface gradient is stretched from 560 up to the horizon at 700, with 5 to spare: 145 /
    // 120, or about 1.21.
    EXPECT_FLOAT_EQ(lagoon->_backgroundSprite6->scaleY(), (700 - 560 + 5) / 120.0f);

    lagoon->updateLayerPositionsWithRatio(engine::Vec2(0.5f, 2), engine::Vec2(-300, 40));
    EXPECT_EQ(lagoon->_backgroundSprite4->position(), engine::Vec2(300, 240)) << "the sky stands still on screen";
    EXPECT_EQ(lagoon->_backgroundSprite5->position(), engine::Vec2(280, 1070));
    // Adding the scroll of -300 gives the movement on screen: the sky 0, the horizon 210 - 300 =
    // -90, the front -100 - 300 = -400. Nearer layers move faster.
    EXPECT_EQ(lagoon->_horizonHolder->position(), engine::Vec2(210, 800));
    // The odd half pixel is the drift left by the first call. The offset is applied before it
    // advances, so the first call still drew the mist at x 0.
    EXPECT_EQ(lagoon->_mistHolder->position(), engine::Vec2(149.5f, 734));
    EXPECT_EQ(lagoon->_frontHolder->position(), engine::Vec2(-100, bottom - 140));

    float offset = lagoon->_mistDriftOffset;
    // Two calls came before, so the loop starts at 3 and brings the total to 1024. At half a pixel
    // a call that is a drift of 512, one whole mist tile.
    for (int i = 3; i <= 1024; ++i) lagoon->updateLayerPositionsWithRatio(engine::Vec2(0, 0), engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(lagoon->_mistDriftOffset, -512) << "reached and kept";
    lagoon->updateLayerPositionsWithRatio(engine::Vec2(0, 0), engine::Vec2(0, 0));
    // The step past -512 wraps by a full tile, to -0.5 and not to 0, so the pattern carries on
    // without a visible jump.
    EXPECT_FLOAT_EQ(lagoon->_mistDriftOffset, -0.5f);
    DebugVariables::sharedVariables()->layerPositionSwitch = true;
    offset = lagoon->_mistDriftOffset;
    lagoon->updateLayerPositionsWithRatio(engine::Vec2(0, 0), engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(lagoon->_mistDriftOffset, offset) << "frozen";
}

// The level is built for twelve seeds, as a single random row could satisfy the rules by luck. The
// rules are rising x, no equal neighbours, at most one sign, and windows that agree with their
// reflections.
TEST_F(LagoonBackground, HorizonHousesNeverRepeatAndShowTheirWindows) {
    int signs = 0, rows = 0;
    for (int seed = 1; seed <= 12; ++seed) {
        // Seeding before the build makes each row repeatable. std::rand may give other sequences
        // on another C library, so the checks state limits and not exact rows.
        std::srand(static_cast<unsigned>(seed));
        buildLagoon();
        ++rows;
        int previous = 0, rowSigns = 0;
        float lastX = -1e9f;
        for (const auto* node : lagoon->_horizonHolder->children()) {
            const auto* item = dynamic_cast<const BgItem*>(node);
            // The holder may contain other nodes; those fail the cast and are passed over.
            if (!item) continue;
            EXPECT_GT(item->position().x, lastX);
            lastX = item->position().x;
            if (item->_itemType == BgItemSign) {
                ++rowSigns;
                EXPECT_TRUE(item->_windows.empty());
                previous = 0; // the houses either side of the sign are not neighbours
                continue;
            }
            EXPECT_NE(item->_itemType, previous) << "neighbours differ";
            previous = item->_itemType;
            EXPECT_GE(item->position().y, 15.0f);
            EXPECT_LT(item->position().y, 22.0f);
            for (const auto& window : item->_windows) {
                EXPECT_EQ(window->parent(), item->_picture.get());
                if (!window->_reflection) {
                    EXPECT_TRUE(!window->_changes && !window->_isOn) << "only a window dark for good has none";
                    continue;
                }
                // Reflections hang in the glow holder and not under their window, because that
                // holder has its own place in the parallax. They therefore do not hide with the
                // window by themselves, and the lit state has to be matched explicitly.
                EXPECT_EQ(window->_reflection->parent(), lagoon->_windowGlowHolder.get());
                EXPECT_EQ(window->_reflection->isVisible(), window->_isOn);
            }
            if (item->_itemType == BgItemHouseFour) {
                // The assert guards the fixed indices that follow.
                ASSERT_EQ(item->_windows.size(), 4u);
                EXPECT_FLOAT_EQ(item->_windows[0]->scaleX(), -1) << "the two left windows are flipped";
                EXPECT_FLOAT_EQ(item->_windows[2]->scaleX(), 1);
                if (const auto& reflection = item->_windows[1]->_reflection) {
                    EXPECT_LT(reflection->scaleX(), 0);
                }
            }
        }
        EXPECT_LE(rowSigns, 1);
        EXPECT_GE(lastX, (right() + 200) * 0.2f) << "the row reaches a fifth of the way";
        signs += rowSigns;
        // The fixture's members are reused for each seed, so the old level is taken down
        // completely before buildLagoon runs again. The body list is emptied first, while the
        // level still exists.
        bodies.clear();
        lagoon->removeFromParent();
        lagoon.reset();
        hunt.reset();
    }
    EXPECT_GT(signs, 0);
    // Over the twelve rows the sign must turn up at least once and be absent at least once, which
    // shows it is optional.
    EXPECT_LT(signs, rows);
}

// Items are built directly, outside a level, so that each type can be checked without waiting for
// it to be drawn at random.
TEST_F(LagoonBackground, EachHorizonHouseHasItsOwnPictureWidthAndWindows) {
    struct Window {
        BgWindowTypes type;
        engine::Vec2 at;
        bool mirrored;
    };
    const struct {
        BgItemTypes type;
        const char* frame;
        float anchorY, width;
        std::vector<Window> windows;
    } cases[] = {
        {BgItemTypes(1), "lagoon_bg_house_1.png", 0.19333333f, 80, {{BgWindowTypes(0), {40, 67}, false}}},
        {BgItemTypes(2), "lagoon_bg_house_2.png", 0.13043478f, 170,
         {{BgWindowTypes(1), {59, 40}, false}, {BgWindowTypes(1), {100, 40}, false}, {BgWindowTypes(1), {144, 40}, false}}},
        {BgItemTypes(3), "lagoon_bg_house_3.png", 0.105f, 125,
         {{BgWindowTypes(2), {72, 113}, false}, {BgWindowTypes(3), {72, 60}, false}}},
        {BgItemTypes(4), "lagoon_bg_house_4.png", 0.12666667f, 175,
         {{BgWindowTypes(4), {50, 47}, true},
          {BgWindowTypes(4), {79, 44}, true},
          {BgWindowTypes(4), {121, 44}, false},
          {BgWindowTypes(4), {150, 47}, false}}},
        {BgItemTypes(5), "lagoon_bg_house_5.png", 0.14102565f, 32, {{BgWindowTypes(5), {25, 44}, false}}},
        {BgItemTypes(7), "lagoon_bg_sign.png", 0.12f, 230, {}},
        {BgItemTypes(6), "lagoon_bg_sign.png", 0.12f, 230, {}},
    };
    // The array is indexed by the window type, so its order must follow the values 0 to 5 used in
    // the table above.
    const std::string windowFrames[] = {"lagoon_bg_house_1_window_off.png", "lagoon_bg_house_2_window_off.png",
                                        "lagoon_bg_house_3_window_1_off.png", "lagoon_bg_house_3_window_2_off.png",
                                        "lagoon_bg_house_4_window_off.png", "lagoon_bg_house_5_window_off.png"};
    auto reflections = makeNode<engine::Node>();
    const engine::Vec2 p(1000, 20);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto item = BgItem::createWithItemType(c.type, reflections, p);
        ASSERT_TRUE(item);
        EXPECT_EQ(frameOf(item->_picture.get()), c.frame);
        EXPECT_FLOAT_EQ(item->_picture->anchorPoint().y, c.anchorY);
        EXPECT_FLOAT_EQ(BgItem::itemWidthWithType(c.type), c.width);
        // An assert, because the loop below indexes the item's windows by the expected count.
        ASSERT_EQ(item->_windows.size(), c.windows.size());
        for (size_t i = 0; i < c.windows.size(); ++i) {
            const auto& window = *item->_windows[i];
            const auto& want = c.windows[i];
            EXPECT_EQ(window._windowType, want.type) << i;
            EXPECT_EQ(window._offFrame, windowFrames[want.type]) << i;
            EXPECT_EQ(window.position(), want.at) << i;
            EXPECT_FLOAT_EQ(window.scaleX(), want.mirrored ? -1 : 1) << i;
            // Whether a window gets a reflection varies, as one that is dark for good has none, so
            // the positions are checked only where one exists.
            if (window._reflection) {
                // For the first house this gives 1000 + 40 - 80 / 2 - 10 = 990. The height is 0.7
                // * 20 * 0.1933 - 67, about -64.3: the window's height is subtracted, which places
                // the reflection below.
                EXPECT_NEAR(window._reflection->position().x, p.x + want.at.x - c.width / 2 - 10, 1e-3) << i;
                EXPECT_NEAR(window._reflection->position().y, 0.7f * p.y * c.anchorY - want.at.y, 1e-3) << i;
            }
        }
    }
}

TEST_F(LagoonBackground, ASwitchingWindowShowsItsHiddenReflectionAtItsFirstSwitch) {
    buildLagoon();
    // The lit picture is registered by hand so that the switch below finds a frame to change to.
    engine::FrameCache::shared().registerFrame("lagoon_bg_house_2_window_on.png", engine::Size(10, 12));
    std::shared_ptr<BgBuildingWindow> window;
    // Whether a window switches and whether it starts lit are random, so windows are made until
    // one is both switching and dark. The limit of 500 keeps a broken draw from looping for good.
    for (int i = 0; i < 500 && !window; ++i) {
        auto made = BgBuildingWindow::createWithWindowType(BgWindowHouseTwo, lagoon->_windowGlowHolder,
                                                           engine::Vec2(0, 0), false);
        if (made->_changes && !made->_isOn) window = made;
    }
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->_reflection);
    // A switching window owns its reflection from the start, even while dark; it is merely hidden
    // until the light comes on.
    EXPECT_FALSE(window->_reflection->isVisible());
    EXPECT_GE(window->_switchCountdown, 30);
    EXPECT_LE(window->_switchCountdown, 400);
    EXPECT_FLOAT_EQ(window->_reflection->scaleY(), -1.2f) << "upside down in the water";
    // With half a unit left, a single call is enough to run the countdown out, so the test need
    // not wait through 30 to 400.
    window->_switchCountdown = 0.5f;
    window->tryToChangeWindowGraphics();
    EXPECT_TRUE(window->_isOn);
    EXPECT_TRUE(window->_reflection->isVisible());
    EXPECT_EQ(window->_window->frameName(), "lagoon_bg_house_2_window_on.png");
    // The switch also draws a new countdown, of at least 100, so the window does not change back
    // on the next call.
    EXPECT_GE(window->_switchCountdown, 100);

    // The value 9 lies outside the known types 0 to 5. Creation must still return an object, with
    // an empty frame name, and not null.
    auto odd = BgBuildingWindow::createWithWindowType(BgWindowTypes(9), lagoon->_windowGlowHolder, engine::Vec2(),
                                                      false);
    ASSERT_TRUE(odd) << "an unknown type is built without pictures";
    EXPECT_TRUE(odd->_onFrame.empty());
}
