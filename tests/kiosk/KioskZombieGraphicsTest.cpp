/*
 * Checks the zombie figure a kiosk shows and squeezes. A figure is created from a zombie id and a
 * flag that picks its base frame, and it holds a separate sprite that carries the picture and the
 * tint. For the juice, a test passes the press's height to scaleToSqueezerPosition, steps a frame
 * so that the scale can follow, then polls tryExtractJuice. That order matters, since no juice is
 * reported before a first update.
 */
#include "engine/nodes/FrameCache.h"
#include "kiosk/KioskZombieGraphics.h"
#include "tests/kiosk/KioskFixture.h"

namespace {

using FiguresTest = KioskTest;

TEST_F(FiguresTest, EachKindShowsItsFigureWithItsThresholdAndHeight) {
    struct Case {
        int id;
        const char* frame;
        float threshold, height;
    };
    // Ids 131 and 999 expect exactly the picture, threshold and height of 101, so an id without a
    // figure of its own still gets a usable one instead of null.
    const Case cases[] = {
        {101, "machine_zombie_1_2.png", 0.7f, 80},     {104, "machine_zombie_4.png", 0.75f, 68},
        {105, "machine_zombie_5.png", 0.65f, 100},     {120, "machine_zombie_20.png", 0.7f, 106},
        {126, "machine_zombie_boss_1.png", 0.7f, 72},  {127, "machine_zombie_boss_2.png", 0.75f, 115},
        {134, "machine_zombie_25.png", 0.7f, 105},     {131, "machine_zombie_1_2.png", 0.7f, 80},
        {999, "machine_zombie_1_2.png", 0.7f, 80},
    };
    for (const Case& c : cases) {
        auto figure = KioskZombieGraphics::createWithZombieId(ZombieIds(c.id), false);
        ASSERT_TRUE(figure) << c.id;
        EXPECT_EQ(figure->frameName(), "empty_kiosk.png");
        EXPECT_EQ(figure->figureSprite()->frameName(), c.frame) << c.id;
        EXPECT_FLOAT_EQ(figure->juiceThreshold(), c.threshold) << c.id;
        EXPECT_FLOAT_EQ(figure->figureHeight(), c.height) << c.id;
        EXPECT_EQ(figure->anchorPoint(), engine::Vec2(0, 0));
        EXPECT_EQ(figure->figureSprite()->anchorPoint(), engine::Vec2(0.5f, 2.0f / 15));
    }
    EXPECT_TRUE(missingFrames().empty());
}

TEST_F(FiguresTest, AMissingFrameGivesNoFigure) {
    engine::FrameCache::shared().removeFrame("machine_zombie_4.png");
    EXPECT_FALSE(KioskZombieGraphics::createWithZombieId(ZombieIds(104), false));
    // The flag decides which base frame is needed: with this one gone, id 101 fails for true and
    // still succeeds for false.
    engine::FrameCache::shared().removeFrame("empty_general_hud.png");
    EXPECT_FALSE(KioskZombieGraphics::createWithZombieId(ZombieIds(101), true));
    EXPECT_TRUE(KioskZombieGraphics::createWithZombieId(ZombieIds(101), false));
}

TEST_F(FiguresTest, TintsColourOnlyTheFigure) {
    auto figure = KioskZombieGraphics::createWithZombieId(ZombieIds(102), false);
    figure->tintAsBackZombie();
    EXPECT_EQ(figure->figureSprite()->colour(), engine::Color3B(190, 190, 190));
    figure->tintAsSilhouetteZombie();
    EXPECT_EQ(figure->figureSprite()->colour(), engine::Color3B(0, 0, 0));
    figure->tintAsFrontZombie();
    EXPECT_EQ(figure->figureSprite()->colour(), engine::Color3B(255, 255, 255));
    // The sprite is black again here, so the white read next from the figure itself shows that the
    // tint stays on the sprite.
    figure->tintAsSilhouetteZombie();
    EXPECT_EQ(figure->colour(), engine::Color3B(255, 255, 255));
}

// A press that goes down to the threshold and back up, a frame at a time.
TEST_F(FiguresTest, OneSqueezeGivesJuiceOnceAndTheNextOnlyAfterRisingAgain) {
    auto figure = KioskZombieGraphics::createWithZombieId(ZombieIds(101), false); // 80 high, threshold 0.7
    scene->addChild(figure.get());
    EXPECT_FALSE(figure->tryExtractJuice()) << "no juice before any update";

    figure->scaleToSqueezerPosition(118); // the press at rest: target 1, the cap above 1 does not bind
    harness.step();
    EXPECT_FLOAT_EQ(figure->scaleY(), 1.0f);
    EXPECT_FALSE(figure->tryExtractJuice()) << "ready, but not pressed";

    int reports = 0, frames = 0;
    // 48 / 80 = 0.6 lies below the threshold of 0.7, so this press is deep enough to give juice.
    figure->scaleToSqueezerPosition(48); // 0.6 of its height
    // The press is held down for 120 frames and polled on each, so a figure that reported on every
    // frame below the threshold would be counted many times. The failing check still increments,
    // which leaves frames at 121.
    while (frames++ < 120) {
        harness.step();
        figure->scaleToSqueezerPosition(48);
        if (figure->tryExtractJuice()) ++reports;
    }
    EXPECT_EQ(reports, 1);
    EXPECT_LE(figure->scaleY(), 0.6f + 1e-5f) << "the press caps the figure";

    figure->scaleToSqueezerPosition(118);
    // A second at rest lets the figure rise past the threshold, which readies it for another
    // squeeze.
    harness.stepFrames(60);
    figure->scaleToSqueezerPosition(48);
    // The 121 left by the first loop is now the limit on waiting. If no juice came, frames would
    // end at -1 and the check below would fail.
    while (frames-- > 0 && !figure->tryExtractJuice())
        harness.step();
    EXPECT_GT(frames, 0) << "the second squeeze gives juice again";
}

} // namespace
