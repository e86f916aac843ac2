// The beach world headless: its layers where the tables put them, the parallax and the clouds' drift, the castaway,
// the wake-up area, and the builders of its ground, cliffs, walls, holes and props.

#include "CatchLevelFixture.h"
#include "WorldTestHelpers.h"

#include "actors/AreaForShipToAvoid.h"
#include "actors/CageShip.h"
#include "levels/Catch_beach.h"
#include "levels/LevelActionArea.h"
#include "levels/SceneryItem.h"

#include <cmath>
#include <functional>
#include <set>

namespace {

// Bare of any layout: the tests lay their own pieces.
class ShapedBeach : public Shaped<Catch_beach> {
public:
    // With no layout pieces, a built level holds just its layers and its two ends, so a count
    // taken before a builder call changes by that call's own pieces.
    void createLevelObjectsToLevelWithLevelNumber(int) override {}
};

// The two levels differ in their floor: the first has sand colour and pebbles under it, the second
// has deepFloor set and goes without them.
constexpr int kNormalBeachLevel = 29;
constexpr int kDeepBeachLevel = 30;

} // namespace

class BeachWorld : public CatchLevelTest {
protected:
    void TearDown() override {
        // The shape is static and would otherwise carry over into the next test's level.
        ShapedBeach::shape = nullptr;
        beach.reset();
        CatchLevelTest::TearDown();
    }
    // May be called several times in one test. The old level is taken out of the scene and both
    // references to it are dropped before a new one is built on the same physics world.
    void build(int levelNumber, std::function<void(LevelInfo&)> shape = nullptr) {
        if (beach) {
            bodies.clear();
            beach->removeFromParent();
            hunt.reset();
            beach.reset();
        }
        // The shape and the level number must both be in place before initWithWorld, which builds
        // the layers from the resulting level info.
        ShapedBeach::shape = std::move(shape);
        GameState::sharedState()->currentLevelNumber = levelNumber;
        auto level = gn_vantic_allocator<ShapedBeach>::alloc();
        ASSERT_TRUE(level->initWithWorld(&world, middle, &bodies));
        beach = level;
        hunt = level;
        scene->addChild(beach.get());
    }
    float left() const { return beach->_leftBottomBorder.x; }
    float right() const { return beach->_rightTopBorder.x; }
    engine::Node* frontSheet() const { return front->levelFrontGraphicsBatchNode().get(); }
    // The children a call added to a parent.
    static std::vector<engine::Node*> addedTo(const engine::Node* parent, std::size_t before) {
        // This reads the tail of the child list, so `before` must be the child count taken just
        // ahead of the call under test. The pointers own nothing and last only as long as the
        // parent keeps the children.
        const auto& children = parent->children();
        return std::vector<engine::Node*>(children.begin() + static_cast<std::ptrdiff_t>(before), children.end());
    }
    // Returns a joined copy, the no-hover lines first and the fly-over lines after them. The tests
    // use it to count lines whichever list they went to.
    std::vector<std::shared_ptr<AreaForShipToAvoid>> shipLines() const {
        auto lines = beach->_ship->_noHoverAreas;
        lines.insert(lines.end(), beach->_ship->_flyOverAreas.begin(), beach->_ship->_flyOverAreas.end());
        return lines;
    }
    std::shared_ptr<Catch_beach> beach;
};

TEST_F(BeachWorld, LayersStandBackToFrontAndCoverTheLevel) {
    build(kNormalBeachLevel);
    const float L = left(), R = right(), W = R - L;
    EXPECT_EQ(beach->_endOffsets.left, 160) << "the wall bushes' areas";
    EXPECT_EQ(beach->_endOffsets.right, 160);

    const auto& containers = beach->children();
    const auto back = std::find(containers.begin(), containers.end(), beach->_groundNode.get());
    // The bound is checked first because the next two lines read the two containers after the
    // ground node.
    ASSERT_LT(back + 2, containers.end());
    EXPECT_EQ(*(back + 1), beach->_groundDetailNode.get());
    EXPECT_EQ(*(back + 2), beach->_levelObjectsNode.get());

    const auto& ground = beach->_groundNode->children();
    ASSERT_GE(ground.size(), 3u);
    EXPECT_EQ(ground[0], beach->_skyHolder.get());
    EXPECT_EQ(ground[1], beach->_backgroundSprite2.get());
    EXPECT_EQ(frameOf(ground[2]), "beach_ground_color.png");
    EXPECT_EQ(ground[2]->position(), engine::Vec2(L - 1, -45));
    // The strip starts 1 px left of the level and ends 1 px right of it, so no gap shows at the
    // borders. Its picture is 100 px wide: a 4000 px level needs a scale of 40.02.
    EXPECT_FLOAT_EQ(ground[2]->scaleX(), (W + 2) / 100);
    EXPECT_FLOAT_EQ(ground[2]->scaleY(), 5);

    const auto& sky = beach->_skyHolder->children();
    ASSERT_GE(sky.size(), 6u);
    // These pictures are 10 px wide, hence the division by 10. The two plain colours are stretched
    // 50 times in height and drawn with blending off, while the gradients need blending to fade
    // out.
    const struct {
        const char* frame;
        engine::Vec2 at;
        float scaleY;
        bool opaque;
    } strips[] = {{"beach_sky_gradient.png", {L - 1, -5}, 1, false},
                  {"beach_sky_color.png", {L - 1, 343}, 50, true},
                  {"beach_water_gradient.png", {L - 1, 4}, 1, false},
                  {"beach_water_color.png", {L - 1, -150}, 50, true}};
    // Child 2 is left out because the cloud holder sits there, in front of the sky strips and
    // behind the water.
    const engine::Node* stripNodes[] = {sky[0], sky[1], sky[3], sky[4]};
    for (int i = 0; i < 4; ++i) {
        const auto* strip = static_cast<const engine::Sprite*>(stripNodes[i]);
        EXPECT_EQ(strip->frameName(), strips[i].frame);
        EXPECT_EQ(strip->position(), strips[i].at) << strips[i].frame;
        EXPECT_FLOAT_EQ(strip->scaleX(), (W + 2) / 10) << strips[i].frame;
        EXPECT_FLOAT_EQ(strip->scaleY(), strips[i].scaleY) << strips[i].frame;
        EXPECT_EQ(strip->blend() == engine::BlendFunc::DISABLE, strips[i].opaque) << strips[i].frame;
    }
    EXPECT_EQ(sky[2], beach->_cloudHolder.get());
    const auto& clouds = beach->_cloudHolder->children();
    // One tile more than the width needs: 4000 px gives 4 + 1 = 5. The spare one covers the right
    // end while the band drifts left by up to a tile.
    ASSERT_EQ(clouds.size(), static_cast<std::size_t>(std::ceil(W / 1024)) + 1);
    for (std::size_t i = 0; i < clouds.size(); ++i)
        EXPECT_EQ(clouds[i]->position(), engine::Vec2(L + 1024.0f * i, 60));

    // Islands, palms and front plants: each band runs past the level's right end, neighbours never share a picture,
    // and each piece keeps rocking.
    const struct {
        const char* name;
        std::vector<engine::Node*> pieces;
        float reach;
        const char* pattern;
        std::size_t picture; // the child that carries the number
    } bands[] = {{"islands", std::vector<engine::Node*>(sky.begin() + 5, sky.end()), R + 400, "beach_island_%d", 1},
                 {"palms", beach->_backgroundSprite2->children(), R + 200, "beach_palm_top_%d", 0},
                 {"plants", beach->_backgroundSprite1->children(), R + 200, "beach_front_item_%d", 0}};
    for (const auto& band : bands) {
        ASSERT_GE(band.pieces.size(), 2u) << band.name;
        std::string previous;
        for (std::size_t i = 0; i < band.pieces.size(); ++i) {
            const auto* piece = band.pieces[i];
            if (i > 0) {
                EXPECT_GT(piece->position().x, band.pieces[i - 1]->position().x) << band.name;
            }
            const bool last = i + 1 == band.pieces.size();
            // A band stops with the first piece at or beyond its reach. With the right border at
            // 2000, every palm but the last stands left of 2200 and the last one at 2200 or more.
            EXPECT_EQ(piece->position().x >= band.reach, last) << band.name << " " << i;
            const std::string picture = frameOf(piece->children().at(band.picture));
            EXPECT_NE(picture, previous) << band.name;
            int k = 0;
            // A result of 1 means that the text ahead of the number matched and a number was read.
            // Whatever follows the number is not compared.
            EXPECT_EQ(std::sscanf(picture.c_str(), band.pattern, &k), 1) << picture;
            previous = picture;
            // The motion may run on the piece or on its numbered child, depending on the band, so
            // the two counts are added.
            EXPECT_GT(piece->runningActionCount() + piece->children()[band.picture]->runningActionCount(), 0u)
                << band.name;
        }
    }
    // Children 0 to 4 are the four strips and the cloud holder; the islands start at 5.
    for (std::size_t i = 5; i < sky.size(); ++i) {
        EXPECT_EQ(sky[i]->childCount(), 2u) << "water, then the island";
        EXPECT_GT(sky[i]->scaleX(), 0.4f);
        EXPECT_LE(sky[i]->scaleX(), 0.8f);
        // The scale falls with height from 0.8 at y = -90 towards 0.4 at y = -30. An island at y =
        // -60 has 0.6.
        EXPECT_NEAR(0.8f - sky[i]->scaleX(), 0.4f * (sky[i]->position().y + 90) / 60, 1e-5f) << "higher is smaller";
    }
    for (const auto* palm : beach->_backgroundSprite2->children()) {
        ASSERT_EQ(palm->childCount(), 2u);
        EXPECT_EQ(frameOf(palm->children()[1]), "beach_palm_bottom.png");
        EXPECT_FLOAT_EQ(palm->children()[1]->scaleY(), 3);
    }
    EXPECT_EQ(beach->_backgroundSprite1->parent(), frontSheet()) << "the plants draw in front of the actors";
    EXPECT_EQ(beach->_backgroundSprite1->z(), 2);

    const auto& pebbles = beach->_groundDetailNode->children();
    ASSERT_EQ(pebbles.size(), 40u);
    for (const auto* pebble : pebbles) {
        EXPECT_EQ(frameOf(pebble), "ground_detail_ball.png");
        EXPECT_EQ(pebble->z(), 10);
        const engine::Vec2 at = pebble->position();
        // Pebbles stand on whole pixels, so rounding must change nothing.
        EXPECT_EQ(at, engine::Vec2(std::round(at.x), std::round(at.y)));
        EXPECT_GE(at.x, L);
        EXPECT_LE(at.x, R);
        EXPECT_LE(at.y, -50);
        EXPECT_GE(at.y, -250);
        const float sx = pebble->scaleX(), sy = pebble->scaleY();
        // A pebble comes in one of two kinds, picked at random: equally scaled from 0.3 to 1, or
        // flattened to 0.8 of its width, such as 0.5 by 0.4. Either kind passes.
        const bool round = sx == sy && sx >= 0.3f && sx <= 1;
        const bool flat = std::fabs(sy - 0.8f * sx) < 1e-5f && sx >= 0.5f && sx <= 1;
        EXPECT_TRUE(round || flat) << sx << " x " << sy;
    }
}

TEST_F(BeachWorld, ADeepFloorLevelHasNoSandColourNorPebblesButTheSameSky) {
    build(kDeepBeachLevel);
    // Checked first, since the counts below hold only for a level with a deep floor.
    ASSERT_TRUE(beach->_levelInfo->deepFloor);
    EXPECT_EQ(beach->_groundNode->childCount(), 2u) << "sky and palms only";
    EXPECT_EQ(beach->_groundDetailNode->childCount(), 0u);
    // The four strips and the cloud holder make five, so more than five means at least one island.
    EXPECT_GT(beach->_skyHolder->childCount(), 5u) << "islands";
    EXPECT_GT(beach->_backgroundSprite1->childCount(), 0u);
}

TEST_F(BeachWorld, CloudTilesCloseTheBandPastTheRightEnd) {
    // The middle case is exactly four tiles wide and still gets just one spare. One pixel more
    // starts a fifth tile and brings the count to 6.
    const struct {
        float width;
        std::size_t tiles;
    } cases[] = {{4000, 5}, {4096, 5}, {4097, 6}};
    for (const auto& c : cases) {
        build(kNormalBeachLevel, [&c](LevelInfo& info) {
            info.leftBorder = -2000;
            info.rightBorder = -2000 + c.width;
        });
        EXPECT_EQ(beach->_cloudHolder->childCount(), c.tiles) << c.width;
        // The last tile starts at or beyond the right border: at 2096 for the 4000 px level, which
        // ends at 2000, and exactly on the border for the 4096 px one.
        EXPECT_EQ(beach->_cloudHolder->children().back()->position().x, -2000 + 1024.0f * (c.tiles - 1));
    }
}

TEST_F(BeachWorld, HoldersFollowTheParallaxTableAndTheCloudsLoop) {
    // The bottom border is pinned because the front plants hang from it: at rest they stand at y =
    // -420.
    build(kNormalBeachLevel, [](LevelInfo& info) { info.bottomBorder = -420; });
    beach->updateLayerPositionsWithRatio(engine::Vec2(0, 0), engine::Vec2(0, 0));
    EXPECT_EQ(beach->_skyHolder->position(), engine::Vec2(0, 300));
    EXPECT_EQ(beach->_backgroundSprite2->position(), engine::Vec2(0, 0));
    EXPECT_EQ(beach->_backgroundSprite1->position(), engine::Vec2(0, -420));
    EXPECT_EQ(beach->_cloudHolder->position().x, 0) << "placed before the step";
    // The holder is placed from the old offset and the offset moves afterwards, so the position
    // lags one update behind. The second update shows the -0.15 reached in the first.
    EXPECT_FLOAT_EQ(beach->_cloudDriftOffset, -0.15f);

    // A ratio and an offset other than zero tell the layers apart: in x the sky moves 150 px and
    // the palms 30 px to the right, the front plants 60 px to the left.
    beach->updateLayerPositionsWithRatio(engine::Vec2(0.5f, 2), engine::Vec2(-300, 40));
    EXPECT_EQ(beach->_skyHolder->position(), engine::Vec2(150, 400));
    EXPECT_EQ(beach->_backgroundSprite2->position(), engine::Vec2(30, 40));
    EXPECT_EQ(beach->_backgroundSprite1->position(), engine::Vec2(-60, -480));
    EXPECT_FLOAT_EQ(beach->_cloudHolder->position().x, -0.15f);

    // At 0.15 px an update the band needs about 6827 updates for one tile of 1024 px. Ten thousand
    // updates go 1500 px, far enough to pass the point where it starts over.
    for (int i = 0; i < 10000; ++i) {
        beach->updateLayerPositionsWithRatio(engine::Vec2(0.5f, 2), engine::Vec2(-300, 40));
        ASSERT_GE(beach->_cloudDriftOffset, -1024.0f);
        ASSERT_LE(beach->_cloudDriftOffset, 0.0f);
    }
    DebugVariables::sharedVariables()->layerPositionSwitch = true;
    // While the switch is on the clouds stand still, so one more update must leave the offset as
    // it was.
    const float frozen = beach->_cloudDriftOffset;
    beach->updateLayerPositionsWithRatio(engine::Vec2(0, 0), engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(beach->_cloudDriftOffset, frozen);
}

TEST_F(BeachWorld, HiddenCloudsAreStillBuiltAndDrift) {
    // Must be set before the build, as the holder's visibility is checked straight afterwards.
    // Hiding affects drawing alone: the tiles exist and the offset still moves.
    DebugVariables::sharedVariables()->backgroundDetailShown = false;
    build(kNormalBeachLevel);
    EXPECT_FALSE(beach->_cloudHolder->isVisible());
    EXPECT_GT(beach->_cloudHolder->childCount(), 1u);
    beach->updateLayerPositionsWithRatio(engine::Vec2(0, 0), engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(beach->_cloudDriftOffset, -0.15f);
}

TEST_F(BeachWorld, TheCastawaySailsAcrossOnceAtThirtyPixelsASecond) {
    // A 600 px level keeps the trip short: the ship goes from 210 px on one side of the middle to
    // 210 px on the other, 420 px at 30 px a second.
    const auto narrow = [](LevelInfo& info) {
        info.leftBorder = -300;
        info.rightBorder = 300;
    };
    // The trip of 0.7 x 600 px takes 14 s whichever way the ship sails.
    std::set<bool> directions;
    // The direction is random, so seeds are tried until both have come up, with 39 at most.
    for (unsigned seed = 1; seed < 40 && directions.size() < 2; ++seed) {
        build(kNormalBeachLevel, narrow);
        // Seeded after the build, so the random numbers the build draws for its own layers cannot
        // shift the ones createCastAway gets.
        std::srand(seed);
        const std::size_t before = beach->_skyHolder->childCount();
        beach->createCastAway();
        ASSERT_EQ(beach->_skyHolder->childCount(), before + 1);
        auto* ship = beach->_skyHolder->children().back();
        const bool leftward = ship->scaleX() < 0;
        // A direction already seen is skipped, which saves simulating another 14 seconds for it.
        if (!directions.insert(leftward).second) continue;
        ASSERT_EQ(ship->childCount(), 2u);
        EXPECT_EQ(frameOf(ship->children()[0]), "castaway_ship_water.png");
        EXPECT_EQ(frameOf(ship->children()[1]), "castaway_ship.png");
        EXPECT_EQ(ship->children()[1]->anchorPoint(), engine::Vec2(0.5f, 37.0f / 140));
        const engine::Vec2 start(leftward ? 210 : -210, -130), end(leftward ? -210 : 210, -130);
        EXPECT_EQ(ship->position(), start);
        // After 13.5 s the ship has covered 405 of its 420 px. The 3 px of tolerance leave room
        // for the frame steps.
        harness.stepSeconds(13.5f);
        EXPECT_NE(ship->position(), end) << "still sailing";
        EXPECT_NEAR(std::fabs(ship->position().x - start.x), 30 * 13.5f, 3.0f);
        // This makes 14.5 s, half a second after the arrival, so the ship must stand exactly at
        // its end.
        harness.stepSeconds(1);
        EXPECT_EQ(ship->position(), end);
        EXPECT_GT(ship->children()[1]->runningActionCount(), 0u) << "it keeps rocking";
    }
    EXPECT_EQ(directions.size(), 2u);
}

TEST_F(BeachWorld, SomeLevelsLaunchTheCastawayWithinHalfAMinute) {
    bool launched = false;
    for (unsigned seed = 1; seed < 80 && !launched; ++seed) {
        // Here the seed comes before the build, because the build itself decides whether the timer
        // is set.
        std::srand(seed);
        build(kDeepBeachLevel);
        launched = beach->hasTimer("CreateCastAway");
    }
    ASSERT_TRUE(launched);
    const std::size_t before = beach->_skyHolder->childCount();
    // Just over the longest delay of 30 s. The timer must then be gone and exactly one ship added,
    // which shows that it fires once.
    harness.stepSeconds(30.1f);
    EXPECT_FALSE(beach->hasTimer("CreateCastAway"));
    EXPECT_EQ(beach->_skyHolder->childCount(), before + 1);
}

TEST_F(BeachWorld, AreaSevenSixSixSixWakesTheZombiesThatEnterIt) {
    build(kNormalBeachLevel);
    // Two areas of the same size and settings, so the id is the only thing that can explain a
    // different outcome.
    beach->addCustomActionAreaWithId(7666, engine::Rect(700, 0, 50, 1000), true, false, false);
    beach->addCustomActionAreaWithId(7667, engine::Rect(900, 0, 50, 1000), true, false, false);
    auto player = addPlayer(engine::Vec2(720, 50));
    // The zombies stand inside area 7666 (x from 700 to 750), inside area 7667 (from 900 to 950),
    // and outside both.
    const struct {
        float x;
        bool staysUnaware;
    } cases[] = {{720, false}, {920, true}, {400, true}};
    for (const auto& c : cases) {
        auto zombie = zombieAt(engine::Vec2(c.x, 50));
        zombie->_holdsThrowable = true;
        beach->testActionAreasWithActor(zombie, engine::Rect(c.x - 10, 40, 20, 40), false);
        EXPECT_EQ(zombie->_holdsThrowable, c.staysUnaware) << c.x;
        // The same rectangle again stands for a zombie that stays in the area for another step.
        beach->testActionAreasWithActor(zombie, engine::Rect(c.x - 10, 40, 20, 40), false);
        EXPECT_EQ(zombie->_holdsThrowable, c.staysUnaware) << c.x << ": a second step changes nothing";
    }
    beach->testActionAreasWithActor(player, engine::Rect(710, 40, 20, 40), true); // the player just passes
}

TEST_F(BeachWorld, GroundBlocksMirrorAboutTheirCentreAndKeepTheirFootprint) {
    build(kNormalBeachLevel);
    b2Body* ground = beach->_groundBody;
    const struct {
        int id;
        float width, height, anchorY;
        const char* frame;
    } blocks[] = {{1, 100, 100, 1.0f / 3, "beach_ground_1x1_1.png"},
                  {5, 200, 200, 0.25f, "beach_ground_2x2_1.png"},
                  {7, 300, 100, 1.0f / 3, "beach_ground_3x1_5.png"},
                  {14, 400, 200, 0.25f, "beach_ground_4x2_3.png"}};
    const engine::Vec2 at(-600, 100);
    for (const auto& b : blocks) {
        // Indexed by `mirror`: 0 holds the plain block and 1 the mirrored one, for the comparison
        // after the loop.
        PixelBox surface[2];
        for (bool mirror : {false, true}) {
            const int before = fixtureCount(ground);
            const std::size_t sprites = beach->_groundDetailNode->childCount();
            const std::size_t fills = beach->_groundNode->childCount();
            const auto lines = shipLines().size();
            beach->addGroundBlockWithId(b.id, at, mirror);
            ASSERT_EQ(fixtureCount(ground), before + 2) << b.id;
            // The fixtures are numbered from the oldest, so `before` is the first one this call
            // added, the surface.
            surface[mirror] = fixtureBox(ground, before, before + 1);

            ASSERT_EQ(beach->_groundDetailNode->childCount(), sprites + 1);
            const auto* sprite = beach->_groundDetailNode->children().back();
            EXPECT_EQ(frameOf(sprite), b.frame);
            EXPECT_EQ(sprite->position(), at);
            // Flipping the scale turns the picture about its anchor. Moving the anchor from the
            // left to the right edge as well keeps it over the same ground, from at.x to at.x +
            // width.
            EXPECT_EQ(sprite->anchorPoint(), engine::Vec2(mirror ? 1 : 0, b.anchorY));
            EXPECT_FLOAT_EQ(sprite->scaleX(), mirror ? -1 : 1);

            ASSERT_EQ(beach->_groundNode->childCount(), fills + 1);
            const auto* fill = beach->_groundNode->children().back();
            EXPECT_EQ(frameOf(fill), "beach_ground_color.png");
            EXPECT_EQ(fill->position(), at);
            EXPECT_FLOAT_EQ(fill->scaleX(), b.width / 100);
            // The fill picture is 100 px high, so 4.2 makes 420 px down from y = 100.
            EXPECT_FLOAT_EQ(fill->scaleY(), 4.2f) << "the sand reaches down to y = -320";

            ASSERT_EQ(shipLines().size(), lines + 1);
            const auto& line = beach->_ship->_flyOverAreas.back();
            // The line follows the slope: a plain block rises to the right, a mirrored one falls
            // from its full height on the left.
            EXPECT_EQ(line->_startPoint, engine::Vec2(at.x, at.y + (mirror ? b.height : 0)));
            EXPECT_EQ(line->_endPoint, engine::Vec2(at.x + b.width, at.y + (mirror ? 0 : b.height)));
        }
        const float centre = at.x + b.width / 2;
        // Mirroring swaps the sides: the new left is twice the centre minus the old right. Block 1
        // at x = -600 has its centre at -550 and its surface from -586 to -495, which becomes -605
        // to -514.
        EXPECT_NEAR(surface[1].left, 2 * centre - surface[0].right, 0.01f) << b.id;
        EXPECT_NEAR(surface[1].right, 2 * centre - surface[0].left, 0.01f) << b.id;
        EXPECT_NEAR(surface[1].top, surface[0].top, 0.01f) << b.id;
    }
    // Block 1's surface runs from its right top corner (50, 50 around the centre) down to the left.
    const int before = fixtureCount(ground);
    beach->addGroundBlockWithId(1, engine::Vec2(0, 0));
    const PixelBox one = fixtureBox(ground, before, before + 1);
    EXPECT_NEAR(one.left, 14, 0.01f);
    EXPECT_NEAR(one.right, 105, 0.01f);
    EXPECT_NEAR(one.top, 100, 0.01f);
    EXPECT_NEAR(one.bottom, -39, 0.01f);

    // Ids without a shape still add a picture, a fill and a ship line, but the placeholder picture
    // is empty, the fill has no width and the line no length.
    for (int id : {0, 2, 15}) {
        const int fixtures = fixtureCount(ground);
        beach->addGroundBlockWithId(id, engine::Vec2(40, 100), true);
        EXPECT_EQ(fixtureCount(ground), fixtures) << id << " has no shape";
        EXPECT_EQ(frameOf(beach->_groundDetailNode->children().back()), "beach_bg_empty.png");
        EXPECT_FLOAT_EQ(beach->_groundNode->children().back()->scaleX(), 0);
        const auto& line = beach->_ship->_flyOverAreas.back();
        EXPECT_EQ(line->_startPoint, line->_endPoint);
    }
}

TEST_F(BeachWorld, FlatGroundGetsItsFixtureFillShipLineAndPebblesByHeightAndFloor) {
    // The three cases tell height and floor apart: ground at y = 0 gets a fixture of its own only
    // over a deep floor, while the raised stretch gets one even on the normal level and is the
    // only case with a ship line.
    const struct {
        int level;
        float y;
        int fixtures;
        float fillScale;
        bool shipLine;
        std::size_t pebbles;
        float pebbleTop, pebbleBottom;
    } cases[] = {
        {kNormalBeachLevel, 0, 0, 1, false, 0, 0, 0},
        {kNormalBeachLevel, 100, 1, 2, true, 7, 50, -50},
        {kDeepBeachLevel, 0, 1, 3, false, 13, -50, -300},
    };
    for (const auto& c : cases) {
        build(c.level);
        b2Body* ground = beach->_groundBody;
        const int before = fixtureCount(ground);
        const std::size_t details = beach->_groundDetailNode->childCount();
        const std::size_t fills = beach->_groundNode->childCount();
        const auto lines = shipLines().size();
        const engine::Vec2 at(-500, c.y);
        beach->addFlatGroundToPosition(at, 1000);

        ASSERT_EQ(fixtureCount(ground), before + c.fixtures) << c.level << " " << c.y;
        if (c.fixtures) {
            const PixelBox box = fixtureBox(ground, before);
            EXPECT_NEAR(box.left, -500, 0.01f);
            EXPECT_NEAR(box.right, 500, 0.01f);
            EXPECT_NEAR(box.top, c.y, 0.01f);
            // The ground is a solid block 800 px deep, not just a surface line.
            EXPECT_NEAR(box.bottom, c.y - 800, 0.01f);
        }
        const auto added = addedTo(beach->_groundDetailNode.get(), details);
        // The surface strip is the first child added and the pebbles follow it.
        ASSERT_EQ(added.size(), 1 + c.pebbles) << c.level << " " << c.y;
        EXPECT_EQ(frameOf(added[0]), "beach_ground_1x0_1.png");
        EXPECT_EQ(added[0]->position(), at);
        EXPECT_EQ(added[0]->anchorPoint(), engine::Vec2(0, 0.5f));
        // The strip picture is 100 px wide, so 1000 px of ground stretch it ten times.
        EXPECT_FLOAT_EQ(added[0]->scaleX(), 10);
        for (std::size_t i = 1; i < added.size(); ++i) {
            EXPECT_EQ(frameOf(added[i]), "ground_detail_ball.png");
            EXPECT_LE(added[i]->position().y, c.pebbleTop);
            EXPECT_GE(added[i]->position().y, c.pebbleBottom);
            // The pebbles are spread over the stretch's full length but shifted 30 px left, from
            // -530 to 470 for ground from -500 to 500.
            EXPECT_GE(added[i]->position().x, -530);
            EXPECT_LE(added[i]->position().x, 470);
        }
        ASSERT_EQ(beach->_groundNode->childCount(), fills + 1);
        EXPECT_FLOAT_EQ(beach->_groundNode->children().back()->scaleY(), c.fillScale);
        EXPECT_EQ(shipLines().size(), lines + (c.shipLine ? 1 : 0));
    }
}

TEST_F(BeachWorld, CliffBanksMirrorEachOtherAndOnlyTheLeftBankHasBushes) {
    build(kNormalBeachLevel);
    b2Body* ground = beach->_groundBody;
    const engine::Vec2 at(300, 200);
    for (bool facing : {true, false}) {
        const int before = fixtureCount(ground);
        const std::size_t areas = beach->_actionAreas.size();
        const std::size_t details = beach->_groundDetailNode->childCount();
        const std::size_t bushes = frontSheet()->childCount();
        beach->addCliffToPosition(at, facing);

        EXPECT_EQ(beach->_actionAreas.size(), areas + 1) << "the cliff's action area";
        const auto added = addedTo(beach->_groundDetailNode.get(), details);
        ASSERT_EQ(added.size(), 2u);
        EXPECT_EQ(frameOf(added[0]), "beach_ground_cliff_1.png");
        EXPECT_EQ(added[0]->position(), at);
        EXPECT_EQ(added[0]->anchorPoint(), engine::Vec2(0, 0.8569364f));
        EXPECT_EQ(frameOf(added[1]), "beach_ground_cliff_slice.png");
        // The slice starts 296 px below the position, where the face ends: 200 - 296 = -96.
        EXPECT_EQ(added[1]->position(), engine::Vec2(300, -96));
        EXPECT_FLOAT_EQ(added[1]->scaleY(), 30);
        for (const auto* piece : added) EXPECT_FLOAT_EQ(piece->scaleX(), facing ? 1 : -1);

        ASSERT_EQ(fixtureCount(ground), before + 2);
        const PixelBox wall = fixtureBox(ground, before, before + 1);
        const PixelBox edge = fixtureBox(ground, before + 1, before + 2);
        // The sign turns one set of offsets into both banks. Mirroring also swaps which offset is
        // the left one, hence min and max: the edge runs from 290 to 371 facing right and from 229
        // to 310 facing left.
        const float side = facing ? 1 : -1;
        EXPECT_NEAR(std::min(at.x - 10 * side, at.x + 71 * side), edge.left, 0.01f);
        EXPECT_NEAR(std::max(at.x - 10 * side, at.x + 71 * side), edge.right, 0.01f);
        EXPECT_NEAR(edge.top, at.y, 0.01f);
        EXPECT_NEAR(std::min(at.x - 10 * side, at.x + 18 * side), wall.left, 0.01f);
        // The wall starts well below the edge and goes deep: from 200 - 176 = 24 down to 200 - 730
        // = -530.
        EXPECT_NEAR(wall.top, at.y - 176, 0.01f);
        EXPECT_NEAR(wall.bottom, at.y - 730, 0.01f);

        ASSERT_EQ(frontSheet()->childCount(), bushes + (facing ? 1 : 0));
        if (facing) {
            const auto* bush = frontSheet()->children().back();
            EXPECT_EQ(frameOf(bush), "beach_cliff_bushes.png");
            // The bushes take their height from the level's bottom border, not from the cliff, so
            // they stay at the foot of the level however high the bank is.
            EXPECT_EQ(bush->position(), engine::Vec2(450, beach->_levelInfo->bottomBorder - 10));
            EXPECT_EQ(bush->z(), 1);
        }
    }
}

TEST_F(BeachWorld, EndsGetTheForestAndTwoTouchingHidingBushesAndHolesTheirPictures) {
    build(kNormalBeachLevel);
    // A reference to the live child list: back() and size() below see each piece as soon as it is
    // added.
    const auto& objects = beach->_levelObjectsNode->children();
    EXPECT_EQ(std::count_if(objects.begin(), objects.end(),
                            [](const engine::Node* n) { return frameOf(n) == "beach_border_forest.png"; }),
              2)
        << "both level ends";

    // Mirrored means the left end here. The forest stands 2 px outside the given position, the
    // bushes 28 and 108 px inside it, so the right end has the same numbers with the signs
    // changed.
    const struct {
        bool mirror;
        float forestX, firstBushX, secondBushX;
    } ends[] = {{true, -1002, -972, -892}, {false, 1002, 972, 892}};
    for (const auto& end : ends) {
        const std::size_t areas = beach->_actionAreas.size();
        const std::size_t bushes = frontSheet()->childCount();
        beach->addWallToPosition(engine::Vec2(end.mirror ? -1000 : 1000, 0), end.mirror);
        EXPECT_EQ(objects.back()->position(), engine::Vec2(end.forestX, -40));
        EXPECT_FLOAT_EQ(objects.back()->scaleX(), end.mirror ? 1 : -1);
        const auto added = addedTo(frontSheet(), bushes);
        ASSERT_EQ(added.size(), 2u);
        EXPECT_EQ(frameOf(added[0]), "beach_border_bush_1.png");
        EXPECT_EQ(frameOf(added[1]), "beach_border_bush_2.png");
        EXPECT_EQ(added[0]->position(), engine::Vec2(end.firstBushX, -10));
        EXPECT_EQ(added[1]->position(), engine::Vec2(end.secondBushX, -10));
        for (const auto* bush : added) EXPECT_FLOAT_EQ(bush->scaleX(), end.mirror ? 1 : -1);
        ASSERT_EQ(beach->_actionAreas.size(), areas + 2);
        const engine::Rect first = beach->_actionAreas[areas]->_actionRectangle;
        const engine::Rect second = beach->_actionAreas[areas + 1]->_actionRectangle;
        EXPECT_EQ(first, engine::Rect(end.firstBushX - 40, -40, 80, 60));
        // Each area is 80 px wide and centred on its bush. At the left end the first covers -1012
        // to -932 and the second starts at -932, so a character can move between them without
        // leaving cover.
        EXPECT_EQ(std::fabs(second.origin.x - first.origin.x), 80) << "the two areas touch";
    }

    // Four types in a row have a picture. The next number and a far-off one check that others add
    // no object.
    const struct {
        int type;
        const char* frame;
    } holes[] = {{5700, "beach_game_swamp_1.png"}, {5701, "beach_game_swamp_2.png"},
                 {5702, "beach_game_swamp_3.png"}, {5703, "beach_game_swamp_4.png"}, {5704, nullptr}, {42, nullptr}};
    for (const auto& hole : holes) {
        const std::size_t before = objects.size();
        const auto points = beach->addSwampToPosition(engine::Vec2(300, 10), hole.type, 1);
        if (!hole.frame) {
            EXPECT_EQ(objects.size(), before) << "no picture for " << hole.type;
            continue;
        }
        EXPECT_FALSE(points.empty()) << hole.type << ": the base hole comes first";
        ASSERT_EQ(objects.size(), before + 1) << hole.type;
        EXPECT_EQ(frameOf(objects.back()), hole.frame);
        EXPECT_EQ(objects.back()->position(), engine::Vec2(300, 10));
        EXPECT_EQ(objects.back()->anchorPoint(), engine::Vec2(0, 0.75f));
    }
}

namespace {

// The prop picture among the children a prop added (a scenery item may follow it).
const engine::Node* propPicture(const std::vector<engine::Node*>& added) {
    // rfind from position 0 can match only at the start of the name, so this is a prefix test. The
    // first match wins, and the result is null if no child has such a picture.
    for (const auto* node : added)
        if (frameOf(node).rfind("beach_game_", 0) == 0) return node;
    return nullptr;
}

} // namespace

TEST_F(BeachWorld, EveryPropMirrorsAboutItsCentreAndKeepsItsShipLines) {
    build(kNormalBeachLevel);
    b2Body* ground = beach->_groundBody;
    const engine::Vec2 at(-800, 0);
    // These ids within the range have no prop. The next test checks that they leave a placeholder.
    const std::set<int> notProps = {10, 11, 20, 21, 27, 28, 33};
    for (int id = 2; id <= 34; ++id) {
        if (notProps.count(id)) continue;
        // All the arrays are indexed by `mirror`, so each prop is built once each way at the same
        // place and the two results are compared afterwards.
        PixelBox shape[2];
        engine::Vec2 centre[2];
        std::vector<std::pair<engine::Vec2, engine::Vec2>> lines[2];
        std::size_t fronts[2] = {0, 0};
        for (bool mirror : {false, true}) {
            const int before = fixtureCount(ground);
            const std::size_t objects = beach->_levelObjectsNode->childCount();
            const std::size_t frontBefore = frontSheet()->childCount();
            const std::size_t steering = beach->_ship->_noHoverAreas.size();
            const std::size_t flyOver = beach->_ship->_flyOverAreas.size();
            beach->addGameElementWithId(id, at, mirror);
            ASSERT_GT(fixtureCount(ground), before) << id;
            // No upper index is given, so the box covers all the fixtures the prop added, however
            // many it has.
            shape[mirror] = fixtureBox(ground, before);
            const auto* picture = propPicture(addedTo(beach->_levelObjectsNode.get(), objects));
            ASSERT_TRUE(picture) << id;
            centre[mirror] = picture->position();
            EXPECT_FLOAT_EQ(picture->scaleX(), mirror ? -1 : 1) << id;
            EXPECT_EQ(picture->anchorPoint(), engine::Vec2(0.5f, 0.5f));
            fronts[mirror] = frontSheet()->childCount() - frontBefore;
            for (const auto* part : addedTo(frontSheet(), frontBefore)) {
                // The front parts must share the picture's centre and direction, or the two halves
                // of a house would come apart when it is mirrored.
                EXPECT_EQ(part->position(), centre[mirror]) << id;
                EXPECT_FLOAT_EQ(part->scaleX(), mirror ? -1 : 1) << id;
            }
            const auto& first = beach->_ship->_noHoverAreas;
            const auto& second = beach->_ship->_flyOverAreas;
            // Starting at the old size takes only this prop's lines, since the ship keeps those of
            // the props before it.
            for (std::size_t i = steering; i < first.size(); ++i)
                lines[mirror].emplace_back(first[i]->_startPoint, first[i]->_endPoint);
            for (std::size_t i = flyOver; i < second.size(); ++i)
                lines[mirror].emplace_back(second[i]->_startPoint, second[i]->_endPoint);
        }
        EXPECT_EQ(centre[0], centre[1]) << id;
        // The mirror axis is the picture's centre, not the position passed in, so a prop keeps its
        // place when turned round.
        EXPECT_NEAR(shape[1].left, 2 * centre[0].x - shape[0].right, 0.01f) << id;
        EXPECT_NEAR(shape[1].right, 2 * centre[0].x - shape[0].left, 0.01f) << id;
        EXPECT_NEAR(shape[1].top, shape[0].top, 0.01f) << id;
        EXPECT_EQ(fronts[0], fronts[1]) << id;
        // Compared without mirroring: turning a prop round must leave its ship lines exactly where
        // they were.
        EXPECT_EQ(lines[0], lines[1]) << id;
        // The six house-like ids are the ones that bring ship lines, two each, and front parts
        // that cover the actors.
        const bool house = id == 24 || id == 25 || (id >= 29 && id <= 32);
        EXPECT_EQ(lines[0].size(), house ? 2u : 0u) << id;
        EXPECT_EQ(fronts[0] > 0, house) << id;
    }
}

TEST_F(BeachWorld, PropExtrasStandWhereTheirTablesPutThem) {
    build(kNormalBeachLevel);
    const engine::Vec2 at(100, 0);

    // Boat 2: three front parts and its lines at 190 and 200 px, its centre line on pos.
    const std::size_t fronts = frontSheet()->childCount();
    beach->addGameElementWithId(29, at);
    EXPECT_EQ(frontSheet()->childCount(), fronts + 3);
    // The boat's lines are centred on x = 100: the first reaches 210 px to each side, from -110 to
    // 310, and the second starts 300 px to the left.
    EXPECT_EQ(beach->_ship->_noHoverAreas.back()->_startPoint, engine::Vec2(-110, 190));
    EXPECT_EQ(beach->_ship->_noHoverAreas.back()->_endPoint, engine::Vec2(310, 190));
    EXPECT_EQ(beach->_ship->_flyOverAreas.back()->_startPoint, engine::Vec2(-200, 200));
    EXPECT_EQ(beach->_shipAvoidAreas.back(), beach->_ship->_noHoverAreas.back()) << "the first steers hangers too";
    EXPECT_EQ(beach->_levelObjectsNode->children().back()->position(), engine::Vec2(100, 96));

    beach->addGameElementWithId(24, at, true);
    // The lines of this prop are centred 140 px right of the position, at x = 240: the first spans
    // 190 px to each side, and the second ends 240 px to the right, at 480. Mirroring does not
    // move them.
    EXPECT_EQ(beach->_ship->_noHoverAreas.back()->_startPoint, engine::Vec2(50, 290));
    EXPECT_EQ(beach->_ship->_noHoverAreas.back()->_endPoint, engine::Vec2(430, 290));
    EXPECT_EQ(beach->_ship->_flyOverAreas.back()->_endPoint, engine::Vec2(480, 300));

    // The stump's branch pivots at pos + (58, 30), mirrored at pos + (34, 30), and draws in front of the stump.
    for (bool mirror : {false, true}) {
        beach->addGameElementWithId(6, at, mirror);
        const auto& objects = beach->_levelObjectsNode->children();
        // The branch is added last, with the stump just before it. The cast gives null if the last
        // child is something other than a scenery item.
        auto* branch = dynamic_cast<SceneryItem*>(objects.back());
        ASSERT_TRUE(branch);
        EXPECT_EQ(frameOf(objects[objects.size() - 2]), "beach_game_tree_stump_4.png");
        ASSERT_TRUE(branch->_joint);
        const b2Vec2 pivot = branch->_joint->GetAnchorA();
        // Box2D returns the anchor in metres, hence the 32. The two pivots, 158 and 134, lie 12 px
        // to either side of x = 146, the line the stump is mirrored about.
        EXPECT_NEAR(pivot.x * 32, mirror ? 134 : 158, 0.01f);
        EXPECT_NEAR(pivot.y * 32, 30, 0.01f);
    }

    // Ids outside the table leave an invisible placeholder and nothing else.
    for (int id : {1, 10, 11, 20, 21, 27, 28, 33, 35}) {
        const int fixtures = fixtureCount(beach->_groundBody);
        const std::size_t objects = beach->_levelObjectsNode->childCount();
        const std::size_t frontParts = frontSheet()->childCount();
        beach->addGameElementWithId(id, engine::Vec2(5, 6), true);
        EXPECT_EQ(fixtureCount(beach->_groundBody), fixtures) << id;
        EXPECT_EQ(frontSheet()->childCount(), frontParts) << id;
        ASSERT_EQ(beach->_levelObjectsNode->childCount(), objects + 1) << id;
        // The placeholder stands exactly at the position passed in, even with mirroring asked for.
        EXPECT_EQ(frameOf(beach->_levelObjectsNode->children().back()), "beach_bg_empty.png");
        EXPECT_EQ(beach->_levelObjectsNode->children().back()->position(), engine::Vec2(5, 6));
    }
}

TEST_F(BeachWorld, PropsByTypeDrawFromTheirSizeClass) {
    build(kNormalBeachLevel);
    const std::set<std::string> small = {"beach_game_bottle.png",       "beach_game_clamp.png",
                                         "beach_game_tree_stump_2.png", "beach_game_tree_stump_3.png",
                                         "beach_game_tree_stump_4.png", "beach_game_rock_4.png",
                                         "beach_game_rock_5.png",       "beach_game_wilson.png"};
    const std::set<std::string> houses = {"beach_game_boat_2.png", "beach_game_house_1.png", "beach_game_house_2.png",
                                          "beach_game_house_3.png"};
    // Types 0, 1 and 5 draw from the same small props, while type 4 draws from the houses. Both
    // groups are tried with and without a spread.
    const struct {
        int type;
        float spread;
        const std::set<std::string>* frames;
    } cases[] = {{0, 0, &small}, {1, 40, &small}, {5, 0, &small}, {4, 0, &houses}, {4, 60, &houses}};
    for (const auto& c : cases) {
        std::set<std::string> seen;
        std::set<bool> mirrors;
        // The prop and its direction are drawn at random, so sixty rounds give every picture of
        // the larger set of eight a good chance to turn up.
        for (int i = 0; i < 60; ++i) {
            const std::size_t objects = beach->_levelObjectsNode->childCount();
            beach->addGameElementWithType(LevelElementTypes(c.type), engine::Vec2(-1000, 20), c.spread);
            const auto* picture = propPicture(addedTo(beach->_levelObjectsNode.get(), objects));
            ASSERT_TRUE(picture) << c.type;
            ASSERT_TRUE(c.frames->count(frameOf(picture))) << c.type << " drew " << frameOf(picture);
            seen.insert(frameOf(picture));
            mirrors.insert(picture->scaleX() < 0);
            if (c.type == 4) {
                const float x = picture->position().x;
                EXPECT_GE(x, -750) << "shifted 250 px before the spread";
                // With a spread of 60 the house may stand anywhere from -1000 + 250 = -750 to
                // -690, on a whole pixel.
                EXPECT_LE(x, -750 + c.spread);
                EXPECT_EQ(x, std::round(x));
                if (c.spread == 0) {
                    EXPECT_EQ(x, -750);
                }
            }
        }
        EXPECT_EQ(seen.size(), c.frames->size()) << c.type << ": every prop of the class comes up";
        // Both directions must have come up, plain and mirrored.
        EXPECT_EQ(mirrors.size(), 2u);
    }
}
