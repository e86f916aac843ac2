/*
 * Builds number plates, each with a left cap, a stretched slice and a right cap, and checks their
 * geometry, frames and opacity. The style picks the frames and the cap and slice widths, the
 * alignment picks the side the plate grows to, and the given width ends up as the slice's
 * horizontal scale. Creation can also fail, which a caller sees as an empty pointer.
 */
#include "ui/NumberBackground.h"
#include "tests/ui/BarsFixture.h"

namespace {

using NumberBackgroundTest = BarsTest;

TEST_F(NumberBackgroundTest, PlatesLayOutByStyleAndAlignment) {
    struct Case {
        NumberBackgroundTypes style;
        int alignment;
        float width;
        float sliceScale, leftCapX, sliceX, rightCapX, currentWidth;
    };
    // In a plain style the caps come on top of the width: 51 gives a slice scale of 51 / 10 = 5.1
    // and a plate of 14 + 51 + 14 = 79. In a style with caps the width includes them: 51 is evened
    // to 52, and 52 - 28 = 24 is left for the slice, a scale of 2.4. A cap's x is its inner edge,
    // where it meets the slice.
    const Case cases[] = {
        {NumberBackgroundTypeSmall, 2, 40, 4, -54, -14, -14, 68},              // right: runs left from the origin
        {NumberBackgroundTypePopupSmallWithCaps, 1, 51, 2.4f, -12, 0, 12, 52}, // centred: an odd width evened
        {NumberBackgroundTypeSmall, 0, 51, 5.1f, 14, 14, 65, 79},              // left: kept as it is
        {NumberBackgroundTypeHud, 0, 20, 4, 17, 17, 37, 54},                   // the HUD style's slice is 5 wide
        {NumberBackgroundTypeMediumWithCaps, 1, 20, -0.8f, 4, 0, -4, 20}, // narrower than both caps: mirrored slice
        {NumberBackgroundTypes(40), 0, 10, 2, 17, 17, 27, 44},            // unknown styles draw as 0
    };
    for (const Case& c : cases) {
        auto plate = place(NumberBackground::createWithType(c.style, c.alignment, c.width));
        ASSERT_TRUE(plate) << c.style;
        EXPECT_NEAR(plate->slice()->scaleX(), c.sliceScale, 1e-5) << c.style;
        EXPECT_FLOAT_EQ(plate->leftCap()->position().x, c.leftCapX) << c.style;
        EXPECT_FLOAT_EQ(plate->slice()->position().x, c.sliceX) << c.style;
        EXPECT_FLOAT_EQ(plate->rightCap()->position().x, c.rightCapX) << c.style;
        EXPECT_FLOAT_EQ(plate->currentWidth(), c.currentWidth) << c.style;
        // Mirrored, the right cap extends to the right of its x.
        EXPECT_EQ(plate->rightCap()->scaleX(), -1);
        EXPECT_EQ(plate->slice()->opacity(), 102);
    }
    EXPECT_TRUE(missingFrames().empty());
}

TEST_F(NumberBackgroundTest, StylesDrawFromTheirOwnFramesAndSliceAnchors) {
    auto kiosk = NumberBackground::createWithType(NumberBackgroundTypeMachineCapacity, engine::TextHAlign::Right, 30);
    ASSERT_TRUE(kiosk);
    EXPECT_EQ(kiosk->frameName(), "empty_kiosk.png");
    EXPECT_EQ(kiosk->leftCap()->frameName(), "machine_capacity_background_border.png");
    // Anchored at its right edge, the slice stretches leftwards when scaled.
    EXPECT_EQ(kiosk->slice()->anchorPoint(), engine::Vec2(1, 0.5f));
    EXPECT_EQ(kiosk->anchorPoint(), engine::Vec2(0, 0));
    auto reward = NumberBackground::createWithType(NumberBackgroundTypeSpecialOrderReward, 0, 30);
    EXPECT_EQ(reward->slice()->frameName(), "special_order_reward_bg_slice.png");
    EXPECT_EQ(reward->capWidth(), 13);
    EXPECT_EQ(reward->slice()->anchorPoint(), engine::Vec2(0, 0.5f));
}

TEST_F(NumberBackgroundTest, OpacityIsARatioAtOnceOrFaded) {
    auto plate = place(NumberBackground::createWithType(NumberBackgroundTypeSmall, 1, 60));
    plate->updateOpacity(0.6f);
    EXPECT_EQ(plate->leftCap()->opacity(), 153);
    EXPECT_EQ(plate->rightCap()->opacity(), 153);
    plate->updateOpacity(0.0f, 0.5f);
    // Halfway through the 0.5 s fade; the next check comes at 0.55 s, past its end.
    seconds(0.25);
    EXPECT_GT(plate->slice()->opacity(), 0);
    seconds(0.3);
    EXPECT_EQ(plate->slice()->opacity(), 0);
    EXPECT_EQ(plate->leftCap()->opacity(), 0);
}

TEST_F(NumberBackgroundTest, AMissingBlankFrameMakesNoPlate) {
    engine::FrameCache::shared().removeFrame("empty_general_hud.png");
    EXPECT_FALSE(NumberBackground::createWithType(NumberBackgroundTypeSmall, 0, 40));
}

} // namespace
