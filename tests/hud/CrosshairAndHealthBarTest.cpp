// The player's crosshair (fades per frame, fills with the charge, pulses when full) and the armour dots over a
// zombie (rows by maximum, dots shrinking away with the armour).
#include "LayersFixture.h"

#include "app/DebugVariables.h"
#include "hud/Crosshair.h"
#include "hud/HealthBar.h"

namespace {

using CrosshairTest = LayersTest;
using HealthBarTest = LayersTest;

TEST_F(CrosshairTest, ItFadesInAndOutInSevenFramesAndAGhostApproachesFortyPercent) {
    auto crosshair = front->createCrosshair(false);
    ASSERT_TRUE(crosshair);
    EXPECT_EQ(crosshair->parent(), front.get());
    EXPECT_EQ(crosshair->z(), 100);
    EXPECT_EQ(crosshair->_crosshairBackground->frameName(), "crosshair_bg_50.png");
    EXPECT_FLOAT_EQ(crosshair->scale(), 0.9f);
    // Opacities are read after a frame has run, as the fade advances per frame.
    harness.step();
    // One ring, and none of it shows while hidden.
    ASSERT_EQ(crosshair->childCount(), 2u);
    for (engine::Node* part : crosshair->children()) EXPECT_EQ(part->opacity(), 0) << part->typeName();

    crosshair->showCrosshair();
    // Six frames are not enough and the seventh reaches exactly 1, so the fade is clamped at the
    // top.
    harness.stepFrames(6);
    EXPECT_LT(crosshair->_visibility, 1);
    harness.step();
    EXPECT_FLOAT_EQ(crosshair->_visibility, 1);
    EXPECT_EQ(crosshair->_crosshairBackground->opacity(), 255);

    crosshair->showCrosshairGhost();
    harness.step();
    // Each frame closes a fifth of the gap to 0.4: 1 - 0.2 * 0.6 = 0.88, then 0.88 - 0.2 * 0.48 =
    // 0.784.
    EXPECT_NEAR(crosshair->_visibility, 0.88f, 1e-5f);
    harness.step();
    EXPECT_NEAR(crosshair->_visibility, 0.784f, 1e-5f);
    // The cast truncates: 0.784 * 255 = 199.92 gives 199.
    EXPECT_EQ(crosshair->_crosshairFill->opacity(), static_cast<uint8_t>(0.784f * 255));

    // With true the crosshair is fully visible at once. The fade-out therefore starts from 1 and
    // not from 0.784, and again needs seven frames.
    crosshair->showCrosshair(true);
    crosshair->hideCrosshair(false);
    harness.stepFrames(6);
    EXPECT_GT(crosshair->_visibility, 0);
    harness.step();
    EXPECT_EQ(crosshair->_crosshairFill->opacity(), 0);
    crosshair->showCrosshair(true);
    // With true the hide skips the fade, so one frame is enough to reach zero.
    crosshair->hideCrosshair(true);
    harness.step();
    EXPECT_EQ(crosshair->_crosshairFill->opacity(), 0);
}

TEST_F(CrosshairTest, AFullRingPulsesAndTheFillFollowsTheCharge) {
    auto crosshair = front->createCrosshair(false);
    // Ratios are clamped to 0 to 100 percent, so 1.3 gives 100 and -0.2 gives 0. The highlight
    // needs a full ring: 0.99 already turns it off.
    const struct {
        float ratio, percentage;
        bool highlighted;
    } cases[] = {{1.3f, 100, true}, {1.0f, 100, true}, {0.99f, 99, false}, {-0.2f, 0, false}, {0.5f, 50, false}};
    for (const auto& c : cases) {
        crosshair->updateRatio(c.ratio);
        EXPECT_NEAR(crosshair->_crosshairFill->percentage(), c.percentage, 1e-3f) << c.ratio;
        EXPECT_EQ(crosshair->_isHighlighted, c.highlighted) << c.ratio;
    }
    // The last case left the ring at 0.5 without highlight, so this call starts a fresh pulse:
    // down to 0.85 at 0.2 s and back to 1.0 at 0.4 s.
    crosshair->updateRatio(1);
    harness.stepSeconds(0.2f);
    EXPECT_NEAR(crosshair->_crosshairBackground->scale(), 0.85f, 0.01f);
    harness.stepSeconds(0.2f);
    EXPECT_NEAR(crosshair->_crosshairFill->scale(), 1.0f, 0.01f);
    // Stops in the middle of the second beat, when the scale is away from 1 and has to be brought
    // back.
    harness.stepSeconds(0.1f);
    crosshair->updateRatio(0.99f); // the pulse stops, back to 1.0 in 0.05 s
    harness.stepSeconds(0.06f);
    EXPECT_FLOAT_EQ(crosshair->_crosshairBackground->scale(), 1.0f);
    // Longer than a whole 0.4 s beat, so a pulse that was still running would have had time to
    // move the scale.
    harness.stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(crosshair->_crosshairFill->scale(), 1.0f);
}

TEST_F(CrosshairTest, TheLevelAndTheSwitchPickItsLook) {
    // The white background belongs to the water level, the switch replaces both images there, and
    // level 209 changes only the scale.
    const struct {
        int level;
        bool alternativeCrosshair;
        const char *background, *full;
        float scale;
    } cases[] = {
        {kDryLevel, false, "crosshair_bg_50.png", "crosshair_full_50.png", 0.9f},
        {kWaterLevel, false, "crosshair_bg_50_white.png", "crosshair_full_50.png", 0.9f},
        {kWaterLevel, true, "crosshair_bg.png", "crosshair_full.png", 0.9f},
        {209, false, "crosshair_bg_50.png", "crosshair_full_50.png", 1.1f},
    };
    for (const auto& c : cases) {
        // Both values live in shared objects and carry over between rows, so every row sets both
        // before the crosshair is created.
        GameState::sharedState()->currentLevelNumber = c.level;
        DebugVariables::sharedVariables()->alternativeCrosshair = c.alternativeCrosshair;
        auto crosshair = Crosshair::create();
        EXPECT_EQ(crosshair->_crosshairBackground->frameName(), c.background) << c.level;
        EXPECT_EQ(crosshair->_crosshairFullImage->frameName(), c.full) << c.level;
        EXPECT_FLOAT_EQ(crosshair->scale(), c.scale) << c.level;
    }
}

TEST_F(HealthBarTest, DotsStandInCentredRowsByTheMaximum) {
    struct Dot {
        float x, y;
    };
    // Rows are centred on x 0. Five dots make a row of four, starting at 1.5 * 15 = 22.5, and one
    // dot below at 0. A maximum of 13 gives 7 dots, two health points each, rounded up. Its second
    // row holds three, and the last dot has index 6, so 6 mod 3 = 0 puts it in that row's first
    // place, x 15.
    const struct {
        int maxHealth;
        bool red;
        std::size_t dots;
        float dotScale, backScale;
        engine::Color3B colour;
        Dot first, last;
    } cases[] = {
        {5, false, 5, 0.75f, 1.0f, {255, 150, 0}, {22.5f, 0}, {0, -15}},
        {6, false, 6, 0.75f, 1.0f, {255, 150, 0}, {15, 0}, {-15, -15}},
        {12, false, 12, 0.6f, 0.8f, {255, 150, 0}, {18, 0}, {-18, -24}},
        {13, false, 7, 0.75f, 1.0f, {255, 100, 0}, {22.5f, 0}, {15, -15}}, // the last row by i mod k
        {2, true, 2, 0.75f, 1.0f, {255, 45, 45}, {7.5f, 0}, {-7.5f, 0}},
    };
    for (const auto& c : cases) {
        auto bar = front->addHealthBar();
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->z(), 2);
        bar->createHealhBarWithMaxHealth(c.maxHealth, c.red);
        // Must hold before front and back are called, which are undefined on an empty vector.
        ASSERT_EQ(bar->_healthDots.size(), c.dots) << c.maxHealth;
        const auto& first = bar->_healthDots.front();
        const auto& last = bar->_healthDots.back();
        EXPECT_EQ(first->position(), engine::Vec2(c.first.x, c.first.y)) << c.maxHealth;
        EXPECT_EQ(last->position(), engine::Vec2(c.last.x, c.last.y)) << c.maxHealth;
        EXPECT_FLOAT_EQ(first->scale(), c.dotScale) << c.maxHealth;
        EXPECT_EQ(first->colour(), c.colour) << c.maxHealth;
        // Each dot sits over its dark background.
        ASSERT_EQ(bar->children().size(), 2 * c.dots);
        // The first child is a background, added before its dot and so drawn beneath it.
        auto* back = static_cast<engine::Sprite*>(bar->children().front());
        EXPECT_EQ(back->colour(), engine::Color3B(0, 0, 0));
        EXPECT_EQ(back->opacity(), 51);
        EXPECT_FLOAT_EQ(back->scale(), c.backScale);
    }
    // A maximum of zero leaves the bar with neither dots nor backgrounds.
    auto empty = front->addHealthBar();
    empty->createHealhBarWithMaxHealth(0, false);
    EXPECT_TRUE(empty->_healthDots.empty());
    EXPECT_TRUE(empty->children().empty());
}

TEST_F(HealthBarTest, DamageShrinksDotsAwayAndNothingActsAfterRemoval) {
    auto bar = front->addHealthBar();
    bar->createHealhBarWithMaxHealth(13, false);
    // The second call is ignored: the bar keeps its 7 dots for 13 points and does not turn red.
    bar->createHealhBarWithMaxHealth(4, true); // once per bar
    EXPECT_FALSE(bar->_redDots);
    // Taken before the damage, because the dot leaves the list as soon as it is lost while its
    // node is still shrinking.
    auto sixth = bar->_healthDots[5];
    // 10 points need 10 / 2 = 5 dots, so the last two go. 9 points round up to 5 as well, so the
    // next hit removes none.
    bar->updateCurrentHealthWithHealth(10);
    EXPECT_EQ(bar->_healthDots.size(), 5u);
    bar->updateCurrentHealthWithHealth(9);
    EXPECT_EQ(bar->_healthDots.size(), 5u);
    harness.stepSeconds(0.2f);
    EXPECT_FLOAT_EQ(sixth->scale(), 0);
    // The shrunken dot stays a child of the bar at scale 0; only the list has dropped it.
    EXPECT_EQ(sixth->parent(), bar.get());
    // 12 points would fill six dots, yet the list stays at five.
    bar->updateCurrentHealthWithHealth(12); // dots never come back
    EXPECT_EQ(bar->_healthDots.size(), 5u);
    // Health below zero empties the list, and the value is stored unclamped, as the last check
    // shows.
    bar->updateCurrentHealthWithHealth(-3);
    EXPECT_TRUE(bar->_healthDots.empty());

    bar->removeHealthBar();
    EXPECT_FALSE(bar->parent());
    // After removal an update returns without storing anything, so the health stays at -3 and does
    // not become 1.
    bar->updateCurrentHealthWithHealth(1);
    EXPECT_EQ(bar->_currentHealth, -3);
}

} // namespace
