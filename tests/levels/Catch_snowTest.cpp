// The snow world headless: its layers where the tables put them, the parallax and the clouds' drift, the gusts of
// wind with their sound and pushes, the snowfall and its clean-up.

#include "CatchLevelFixture.h"

#include "app/HardwareDetection.h"
#include "gameplay/Box2dParticle.h"
#include "levels/CatchWorld.h"
#include "levels/Catch_snow.h"
#include "levels/LevelBgItem.h"
#include "levels/LevelNumbers.h"
#include "levels/WorldFactory.h"

#include <algorithm>
#include <cmath>

namespace {

// Null or a node that isn't a sprite gives an empty string, in which pictureNumberOf finds no
// digit and goes on to the next child.
std::string frameOf(const engine::Node* node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    return sprite ? sprite->frameName() : std::string();
}

// The picture number of a snow tree or front item ("snow_palm_top_2.png", "snow_front_item_3.png").
int pictureNumberOf(const LevelBgItem& item) {
    for (const auto* child : item.children()) {
        const std::string frame = frameOf(child);
        // Takes the last digit in the frame name, so "snow_front_item_3.png" gives 3. The first
        // child with a digit decides. Only one digit is read: a name ending in "_12.png" would
        // count as 2.
        const auto digit = frame.find_last_of("0123456789");
        if (digit != std::string::npos) return frame[digit] - '0';
    }
    return -1;
}

constexpr int kSnowLevel = 96; // a normal snow level without deep floor
constexpr int kDeepSnowLevel = 93;

// The snow world without its layout: what its background lays, alone.
class SnowBackgroundOnly : public Catch_snow {
public:
    // Leaves out the layout step, so that counts of children are exactly what the background
    // makes.
    void createLevelObjectsToLevelWithLevelNumber(int) override {}
};

} // namespace

class SnowBuilt : public CatchLevelTest {
protected:
    void buildSnow(int levelNumber, bool withLayout = true) {
        GameState::sharedState()->currentLevelNumber = levelNumber;
        if (withLayout) {
            snow = Catch_snow::createWithWorld(&world, middle, &bodies);
        } else {
            snow = gn_vantic_allocator<SnowBackgroundOnly>::alloc();
            if (!snow->initWithWorld(&world, middle, &bodies)) snow.reset();
        }
        ASSERT_TRUE(snow);
        hunt = snow;
        scene->addChild(snow.get());
    }
    float left() const { return snow->_leftBottomBorder.x; }
    float right() const { return snow->_rightTopBorder.x; }
    void TearDown() override {
        snow.reset();
        CatchLevelTest::TearDown();
    }
    std::shared_ptr<Catch_snow> snow;
};

TEST_F(SnowBuilt, TheSnowThemeBuildsTheSnowWorldWithItsChances) {
    GameState::sharedState()->currentLevelNumber = kSnowLevel;
    auto built = WorldFactory::createLevelWithTheme(WorldThemeSnow, &world, middle, &bodies);
    ASSERT_TRUE(built);
    EXPECT_EQ(built->typeName(), "Catch_snow");
    const auto* level = static_cast<const Catch_snow*>(built.get());
    EXPECT_FLOAT_EQ(level->_branchAreaChance, 0.5f);
    EXPECT_FLOAT_EQ(level->_surfaceLift, 5);
    EXPECT_GE(level->_framesToNextGust, 60);
    EXPECT_LE(level->_framesToNextGust, 399);
    EXPECT_EQ(level->_framesToNextGust, std::floor(level->_framesToNextGust)) << "a whole number of frames";
    EXPECT_FLOAT_EQ(level->_endOffsets.left, 220);
    EXPECT_FLOAT_EQ(level->_endOffsets.right, 220);
}

TEST_F(SnowBuilt, LayersLieBackToFrontAndCoverTheLevel) {
    buildSnow(kSnowLevel, false);
    const auto& containers = snow->children();
    const auto back = std::find(containers.begin(), containers.end(), snow->_groundNode.get());
    ASSERT_NE(back, containers.end());
    ASSERT_LT(back + 2, containers.end());
    EXPECT_EQ(*(back + 1), snow->_groundDetailNode.get());
    EXPECT_EQ(*(back + 2), snow->_levelObjectsNode.get());

    const std::vector<engine::Node*> order = {snow->_backgroundSprite4.get(), snow->_cloudHolder.get(),
                                              snow->_mountainHolder.get(), snow->_backgroundSprite2.get()};
    const auto& layers = snow->_groundNode->children();
    ASSERT_GE(layers.size(), order.size() + 1);
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(layers[i], order[i]) << "layer " << i;
    EXPECT_EQ(frameOf(layers[order.size()]), "snow_ground_color.png") << "the snow colour lies in front of them";
    EXPECT_EQ(snow->_backgroundSprite1->parent(), front->_levelFrontGraphicsBatchNode.get());
    EXPECT_EQ(snow->_backgroundSprite1->z(), 2);

    const float w = right() - left();
    // Two cloud pictures alternate, so the pattern repeats after two spacings: a period of 1400 to
    // 1600 px.
    const float spacing = snow->_cloudPeriod / 2;
    EXPECT_GE(spacing, 700);
    EXPECT_LE(spacing, 800);
    const int n = static_cast<int>(std::ceil(w / spacing));
    // The count is rounded up to an even number with at least one cloud to spare. At a spacing of
    // 750 a 5000 px level gives n = 7 and 8 clouds; n = 8 would give 10. An odd count would put
    // two like pictures side by side where the row loops.
    EXPECT_EQ(snow->_cloudHolder->childCount(), static_cast<std::size_t>(n % 2 == 0 ? n + 2 : n + 1));
    EXPECT_EQ(snow->_cloudHolder->childCount() % 2, 0u) << "the two cloud pictures alternate over the seam";
    // Two fixed children and one tile more than the width needs: 5000 px takes 4 tiles of 1359 px,
    // so 5 tiles and 7 children in all.
    EXPECT_EQ(snow->_mountainHolder->childCount(), static_cast<std::size_t>(2 + std::ceil(w / 1359.3334f) + 1))
        << "gradient, colour and the pattern tiles";

    const engine::Node* rows[] = {snow->_backgroundSprite1.get(), snow->_backgroundSprite2.get()};
    for (const auto* row : rows) {
        const auto& items = row->children();
        ASSERT_GT(items.size(), 2u);
        EXPECT_GE(items.back()->position().x, right() + 200) << "the row reaches past the right end";
        for (std::size_t i = 1; i < items.size(); ++i) {
            // Pictures may repeat along a row, just not next to each other. Two items without a
            // number would both give -1 and fail here too.
            EXPECT_NE(pictureNumberOf(*static_cast<const LevelBgItem*>(items[i])),
                      pictureNumberOf(*static_cast<const LevelBgItem*>(items[i - 1])))
                << "neighbours share a picture";
            EXPECT_GT(items[i]->position().x, items[i - 1]->position().x);
        }
    }
    EXPECT_EQ(snow->_windItems.size(),
              snow->_backgroundSprite1->childCount() + snow->_backgroundSprite2->childCount());

    const auto& details = snow->_groundDetailNode->children();
    // Exact only because the layout is left out: flat ground adds balls to the same node.
    EXPECT_EQ(details.size(), 50u) << "the background's snow balls";
    for (const auto* ball : details) {
        EXPECT_EQ(ball->z(), 10);
        EXPECT_GE(ball->position().y, -250);
        EXPECT_LE(ball->position().y, -50);
    }
    EXPECT_GE(snow->_snowFlakes.size(), 21u) << "the hunt starts with snow in the air";
}

TEST_F(SnowBuilt, ADeepFloorHasNoSnowColourOrBallsAndABossLevelAWideSky) {
    buildSnow(kDeepSnowLevel, false);
    ASSERT_TRUE(snow->_levelInfo->deepFloor);
    EXPECT_EQ(snow->_groundNode->childCount(), 4u) << "only sky, clouds, mountains and trees";
    EXPECT_EQ(snow->_groundDetailNode->childCount(), 0u);
    EXPECT_FALSE(snow->_backgroundSprite1->children().empty());
    EXPECT_EQ(snow->_snowFlakes.size(), 21u);
    const auto* gradient = snow->_backgroundSprite4->children().front();
    // Makes the gradient, at 10 px per unit of scale, cover the window's width plus 2 px: a 478 px
    // window gives a scale of 48.
    const float skyScale = (HardwareDetection::scaledWinSizeInverted().width + 2) / 10;
    EXPECT_FLOAT_EQ(gradient->scaleX(), skyScale);
    EXPECT_FLOAT_EQ(gradient->scaleY(), 1);

    snow->removeFromParent();
    snow.reset();
    hunt.reset();
    bodies.clear();
    buildSnow(LevelNumberBossSnow);
    ASSERT_EQ(snow->_levelInfo->bossLevel, 1);
    const auto& sky = snow->_backgroundSprite4->children();
    ASSERT_EQ(sky.size(), 4u);
    EXPECT_EQ(frameOf(sky[0]), "snow_sky_gradient.png");
    EXPECT_FLOAT_EQ(sky[0]->scaleX(), 5 * skyScale);
    EXPECT_FLOAT_EQ(sky[0]->scaleY(), 1.25f);
    EXPECT_EQ(static_cast<const engine::Sprite*>(sky[1])->blend(), engine::BlendFunc::DISABLE);
    EXPECT_EQ(sky[3]->position().y, 380) << "the moon";
    snow->updateLayerPositionsWithRatio(engine::Vec2(0, 0), engine::Vec2(0, 0));
    const float worldX = scene->position().x;
    EXPECT_FLOAT_EQ(snow->_backgroundSprite4->position().x, -worldX - HardwareDetection::realWinSize().width);
}

TEST_F(SnowBuilt, HoldersFollowTheParallaxAndTheCloudsLoopEitherWay) {
    buildSnow(kSnowLevel);
    auto* worldNode = engine::Node::create();
    scene->addChild(worldNode);
    snow->removeFromParent(false);
    worldNode->addChild(snow.get());
    worldNode->setPosition(engine::Vec2(-300, 40));
    worldNode->setScale(0.5f);

    snow->_cloudsDriftRight = false;
    snow->updateLayerPositionsWithRatio(engine::Vec2(0, 0), engine::Vec2(-300, 40));
    const float bottom = snow->_levelInfo->bottomBorder;
    // 600 is the world's offset undone at its scale: 300 / 0.5.
    EXPECT_EQ(snow->_backgroundSprite4->position(), engine::Vec2(600, 0)) << "the sky stands still on screen";
    // Still at x = 0 although the drift offset is -0.2 after this call: the holder is placed
    // before the offset advances. The -0.2 shows in the next call's position.
    EXPECT_EQ(snow->_cloudHolder->position(), engine::Vec2(0, 250));
    EXPECT_EQ(snow->_mountainHolder->position(), engine::Vec2(0, 150));
    EXPECT_EQ(snow->_backgroundSprite2->position(), engine::Vec2(0, 0));
    EXPECT_EQ(snow->_backgroundSprite1->position(), engine::Vec2(0, bottom));
    EXPECT_FLOAT_EQ(snow->_cloudDriftOffset, -0.2f);

    // With ratio x at 0.5 the clouds shift by 200 px, the mountains by 150 and the trees by 30, so
    // nearer layers move less against the world. The front row goes the other way, by -60. The sky
    // keeps its x and moves only in y.
    const engine::Vec2 ratio(0.5f, 2);
    snow->updateLayerPositionsWithRatio(ratio, engine::Vec2(-300, 40));
    EXPECT_EQ(snow->_backgroundSprite4->position(), engine::Vec2(600, 140));
    EXPECT_EQ(snow->_cloudHolder->position(), engine::Vec2(-0.2f + 200, 370));
    EXPECT_EQ(snow->_mountainHolder->position(), engine::Vec2(150, 250));
    EXPECT_EQ(snow->_backgroundSprite2->position(), engine::Vec2(30, 40));
    EXPECT_EQ(snow->_backgroundSprite1->position(), engine::Vec2(-60, bottom - 60));

    const float period = snow->_cloudPeriod;
    for (bool rightward : {false, true}) {
        snow->_cloudsDriftRight = rightward;
        // At 0.2 px a call this drifts 4000 px, more than two periods of at most 1600 px, so the
        // offset has to wrap. It must stay between -period and 0 whichever way the clouds go.
        for (int i = 0; i < 20000; ++i) {
            snow->updateLayerPositionsWithRatio(ratio, engine::Vec2());
            ASSERT_LE(snow->_cloudDriftOffset, 0.0f) << rightward;
            ASSERT_GE(snow->_cloudDriftOffset, -period) << rightward;
        }
    }
    DebugVariables::sharedVariables()->layerPositionSwitch = true;
    const float frozen = snow->_cloudDriftOffset;
    snow->updateLayerPositionsWithRatio(ratio, engine::Vec2());
    EXPECT_FLOAT_EQ(snow->_cloudDriftOffset, frozen);
    snow->removeFromParent(false);
}

class SnowWind : public SnowBuilt {
protected:
    void SetUp() override {
        SnowBuilt::SetUp();
        buildSnow(kSnowLevel);
        // Only the flakes and items a case makes.
        snow->_snowFlakes.clear();
        snow->_windItems.clear();
        // Timers this high keep new flakes and clean-ups out of the cases, which run for far fewer
        // ticks; a case that wants either sets its timer to 0.
        snow->_snowFlakeTimer = 1000;
        snow->_snowFlakeCleanupTimer = 1000;
    }
    // A gust of full strength whose left edge stands at x.
    void gustAt(float x, bool toRight, float width = 400) {
        // Sets the state by hand instead of calling startRandomWindGust, whose side, width and
        // strength are random. Clearing _windSoundPlayed lets each gust made this way sound once.
        snow->_gustActive = true;
        snow->_gustToRight = toRight;
        snow->_gustStrength = 1;
        snow->_gustWidth = width;
        snow->_gustPosition = x;
        snow->_windSoundPlayed = false;
    }
    // Ticks until the frame counter's next value that matches every 5th frame (that tick included).
    void tickToPushFrame() {
        // At least one tick runs even if the counter already matches, and the counter is left on a
        // match, so the next push frame is exactly five advances away.
        do {
            GameState::sharedState()->advanceOneFrame();
            snow->levelTick(1.0f / 60);
        } while (!GameState::sharedState()->matchesFrameNumber(5));
    }
    void tick() { snow->levelTick(1.0f / 60); }
};

TEST_F(SnowWind, AGustEntersAtABorderUsingThePreviousWidthAndIgnoresRestarts) {
    int rightward = 0;
    for (int i = 0; i < 200; ++i) {
        snow->_gustActive = false;
        snow->_gustWidth = i % 2 == 0 ? 0 : 300;
        // Saved before the call, which draws a new width. The start position is worked out from
        // the old one: with 300 a gust to the right starts at left() - 300, with 0 right on the
        // border.
        const float previous = snow->_gustWidth;
        snow->startRandomWindGust();
        ASSERT_TRUE(snow->_gustActive);
        if (snow->_gustToRight) {
            ++rightward;
            EXPECT_FLOAT_EQ(snow->_gustPosition, left() - previous);
        } else {
            EXPECT_FLOAT_EQ(snow->_gustPosition, right() + previous);
        }
        EXPECT_GE(snow->_gustWidth, 300);
        EXPECT_LE(snow->_gustWidth, 600);
        EXPECT_GE(snow->_gustStrength, 0.5f);
        EXPECT_LT(snow->_gustStrength, 1.0f);
        EXPECT_GE(snow->_framesToNextGust, 300);
        EXPECT_LE(snow->_framesToNextGust, 600);
        EXPECT_FALSE(snow->_windSoundPlayed);
    }
    EXPECT_GT(rightward, 130) << "most gusts blow to the right";
    EXPECT_LT(rightward, 190);

    gustAt(100, true);
    snow->_framesToNextGust = 77;
    snow->startRandomWindGust();
    EXPECT_FLOAT_EQ(snow->_gustPosition, 100) << "a running gust is left alone";
    EXPECT_FLOAT_EQ(snow->_gustWidth, 400);
    tick();
    EXPECT_FLOAT_EQ(snow->_framesToNextGust, 77) << "no countdown while a gust blows";
}

TEST_F(SnowWind, AGustEndsPastTheFarBorderAndTheNextComesAfterItsPause) {
    // A gust moves 15 px a tick. The first tick brings its left edge exactly to the right border,
    // which isn't past it yet; the second brings it 15 px beyond and ends it.
    gustAt(right() - 15, true);
    tick();
    EXPECT_TRUE(snow->_gustActive) << "its left edge stands on the border";
    tick();
    EXPECT_FALSE(snow->_gustActive);

    // The right edge starts 10 px inside the left border, so one tick of 15 px takes it 5 px past
    // and ends the gust.
    gustAt(left() - 400 + 10, false);
    tick();
    EXPECT_FALSE(snow->_gustActive) << "its right edge passed the left border";

    snow->_framesToNextGust = 2;
    tick();
    EXPECT_FALSE(snow->_gustActive);
    tick();
    EXPECT_TRUE(snow->_gustActive);
}

TEST_F(SnowWind, EachGustSoundsOnceNearThePlayerAndNeverWithoutOne) {
    const auto winds = [] { return LevelTest::soundsPlayedStartingWith("env_snow_wind_"); };
    gustAt(-1000, true);
    for (int i = 0; i < 20; ++i) tick();
    EXPECT_EQ(winds(), 0) << "no player";

    addPlayer(engine::Vec2(0, 100));
    // The first tick moves the edge to -360 and the second to -345, which crosses -350. The gust
    // to the left below does the same in reverse: 375, 360, 345.
    gustAt(-375, true);
    tick();
    EXPECT_EQ(winds(), 0) << "left edge at -360, not yet past 350 px before the player";
    tick();
    EXPECT_EQ(winds(), 1);
    for (int i = 0; i < 40; ++i) tick();
    EXPECT_EQ(winds(), 1) << "once per gust";

    gustAt(375, false);
    tick();
    EXPECT_EQ(winds(), 1);
    tick();
    EXPECT_EQ(winds(), 2) << "a gust to the left sounds 350 px right of the player";
}

TEST_F(SnowWind, PushesReachOnlyWhatLiesInsideTheBandEveryFifthFrame) {
    const auto flakeAt = [&](float x) {
        auto flake = Box2dParticle::createWithWorld(nullptr, ParticleSnowflake, engine::Vec2(x, 300),
                                                    engine::Vec2(0, 0), engine::Vec2(0, 0), 100, 1, 0, false, 0);
        snow->_snowFlakes.push_back(flake);
        return flake;
    };
    const auto itemAt = [&](float x) {
        auto item = LevelBgItem::createWithType(SnowPalm, 1);
        item->setPosition(engine::Vec2(x, 0));
        snow->_windItems.push_back(item);
        return item;
    };
    // The band will cover 0 < x < 400 in the push frame.
    tickToPushFrame();
    // Made after the push frame has passed, so nothing has pushed them before the gust is set. The
    // edges are exclusive: 0 and 400 lie outside, 399 inside.
    auto inside = flakeAt(200), onEdge = flakeAt(0), outside = flakeAt(450), finished = flakeAt(100);
    auto treeInside = itemAt(399), treeOnEdge = itemAt(400);
    finished->particleStopped();
    ASSERT_TRUE(finished->isFinished());

    gustAt(-15, true);
    for (int i = 0; i < 4; ++i) {
        GameState::sharedState()->advanceOneFrame();
        // Put back before each tick, as the tick moves the gust 15 px and the band must be the
        // same in all five.
        snow->_gustPosition = -15;
        tick();
        ASSERT_FALSE(inside->isInGust()) << "only every 5th frame";
    }
    GameState::sharedState()->advanceOneFrame();
    ASSERT_TRUE(GameState::sharedState()->matchesFrameNumber(5));
    snow->_gustPosition = -15;
    // The gust moves first and then pushes, so the band is 0 to 400. Measured before the move it
    // would be -15 to 385, which would take in the flake at 0 and miss the tree at 399.
    tick();
    EXPECT_FLOAT_EQ(snow->_gustPosition, 0);
    EXPECT_TRUE(inside->isInGust());
    EXPECT_FALSE(onEdge->isInGust()) << "the band's edge is outside";
    EXPECT_FALSE(outside->isInGust());
    EXPECT_FALSE(finished->isInGust());
    EXPECT_TRUE(treeInside->_gustActive);
    EXPECT_FALSE(treeOnEdge->_gustActive);
}

TEST_F(SnowWind, SnowFallsEveryEightUnitsAndFinishedFlakesAreCleanedUp) {
    snow->_snowFlakeTimer = 0;
    snow->_gustActive = false;
    snow->_framesToNextGust = 1e6f;
    // A flake falls when the timer is at 0 and sets it to 8. Ticks 2 to 9 count it down, tick 10
    // drops the next and tick 19 the third, so they are nine ticks apart.
    for (int i = 0; i < 19; ++i) tick();
    ASSERT_EQ(snow->_snowFlakes.size(), 3u) << "ticks 1, 10 and 19";
    const float top = snow->_rightTopBorder.y;
    for (const auto& flake : snow->_snowFlakes) {
        EXPECT_NEAR(flake->position().y, top + 10, 1);
        EXPECT_GE(flake->position().x, left());
        EXPECT_LT(flake->position().x, right());
    }

    // Finished flakes next to each other, between live ones.
    snow->_snowFlakes.clear();
    snow->_snowFlakeTimer = 1000;
    // Holds the flakes after the level has let them go, so that their parents can still be read.
    std::vector<std::shared_ptr<Box2dParticle>> made;
    for (int i = 0; i < 6; ++i) {
        auto flake = Box2dParticle::createWithWorld(nullptr, ParticleSnowflake, engine::Vec2(0, 0),
                                                    engine::Vec2(0, 0), engine::Vec2(0, 0), 100, 1, 0, false, 0);
        front->addChild(flake.get());
        // Three finished flakes in a row, at 1, 2 and 3. A clean-up that stepped on after erasing
        // one would skip its neighbour; 0, 4 and 5 must remain.
        if (i >= 1 && i <= 3) flake->particleStopped();
        snow->_snowFlakes.push_back(flake);
        made.push_back(flake);
    }
    snow->_snowFlakeCleanupTimer = 0;
    tick();
    ASSERT_EQ(snow->_snowFlakes.size(), 3u);
    for (const auto& flake : snow->_snowFlakes) EXPECT_FALSE(flake->isFinished());
    EXPECT_FALSE(made[2]->parent()) << "a finished flake leaves the layer";
    EXPECT_TRUE(made[4]->parent());
    EXPECT_FLOAT_EQ(snow->_snowFlakeCleanupTimer, 30);
}

TEST_F(SnowBuilt, OnABossLevelTheSnowStartsHigher) {
    buildSnow(LevelNumberBossSnow);
    // The level starts with snow in the air, which would otherwise fill index 0. The new flake is
    // expected 150 px above the top border, where a normal level has 10.
    snow->_snowFlakes.clear();
    snow->_snowFlakeTimer = 0;
    snow->levelTick(1.0f / 60);
    ASSERT_EQ(snow->_snowFlakes.size(), 1u);
    EXPECT_NEAR(snow->_snowFlakes[0]->position().y, snow->_rightTopBorder.y + 150, 1);
}
