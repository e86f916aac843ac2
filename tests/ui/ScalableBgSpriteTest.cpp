/*
 * Checks a background made of nine pieces around a centre, whose corners keep their size while the
 * edges and middle stretch. The same type also serves as a fill bar when it is given a fill frame:
 * it then keeps only the top row of pieces plus a fill sprite, and a ratio sets their scales. The
 * tests work out the expected layout from width, corner and inset, then cover missing frames,
 * resizing after a ratio was set, and opacity fades that run as time is stepped.
 */
#include "ui/ScalableBgSprite.h"
#include "tests/ui/UiFixture.h"

namespace {

class ScalableBgSpriteTest : public UiTest {
protected:
    // The fixture's "popup_box_bg" family has corners of 16 points.
    static std::shared_ptr<ScalableBgSprite> box(float width, float height) {
        // No fill name is passed here, which is what makes it a full box of nine pieces and not a
        // bar.
        return ScalableBgSprite::createWithEmptySpriteName("empty_popup.png", "popup_box_bg", width, height, 16, 0);
    }
    // A fill bar: the top row and the gradient fill, corner 16, inset 5.
    static std::shared_ptr<ScalableBgSprite> bar(float width) {
        return ScalableBgSprite::createWithEmptySpriteName("empty_popup.png", "popup_box_bg", width, 40, 16,
                                                           "popup_box_gradient.png", 5);
    }
};

// A size is first rounded to a whole number, halves away from zero, and an odd positive result
// goes up by one: 100.5 becomes 101, then 102, and 99.4 becomes 99, then 100. Negative sizes are
// rounded but not evened, so -3 stays odd.
TEST_F(ScalableBgSpriteTest, SizesAreEvenedToWholePoints) {
    struct Case {
        float in, out;
    };
    const Case cases[] = {{101, 102}, {100, 100}, {100.5f, 102}, {99.4f, 100}, {-3, -3}, {-2.5f, -3}, {0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ScalableBgSprite::evenSize(c.in), c.out) << c.in;
}

// The corner pieces sit at 102 / 2 - 16 = 35 across and 60 / 2 - 16 = 14 up or down. Each is
// anchored at its inner corner, so it extends outwards from there. The pieces between them fill
// the remaining 70 x 28 points.
TEST_F(ScalableBgSpriteTest, NinePiecesAreLaidAroundTheCentreAndStretched) {
    auto bg = box(101, 60); // lays out as 102 x 60
    ASSERT_TRUE(bg);
    // With a zero size and anchor, the piece positions count from the node's own origin, which is
    // the centre of the box.
    EXPECT_EQ(bg->anchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(bg->contentSize(), engine::Size(0, 0));
    struct Case {
        int index;
        engine::Vec2 position, anchor;
        float scaleX, scaleY;
    };
    // The stretched pieces are 16 points wide and high before scaling: 70 / 16 = 4.375 and 28 / 16
    // = 1.75.
    const float sx = (102 - 32) / 16.0f, sy = (60 - 32) / 16.0f;
    const Case cases[] = {
        {0, {-35, 14}, {1, 0}, 1, 1},    {1, {0, 14}, {0.5f, 0}, sx, 1},    {2, {35, 14}, {0, 0}, 1, 1},
        {3, {-35, 0}, {1, 0.5f}, 1, sy}, {4, {0, 0}, {0.5f, 0.5f}, sx, sy}, {5, {35, 0}, {0, 0.5f}, 1, sy},
        {6, {-35, -14}, {1, 1}, 1, 1},   {7, {0, -14}, {0.5f, 1}, sx, 1},   {8, {35, -14}, {0, 1}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const auto& piece = bg->piece(c.index);
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->frameName(), "popup_box_bg_" + std::to_string(c.index + 1) + ".png");
        EXPECT_EQ(bg->getPositionFrom(c.index), c.position);
        EXPECT_EQ(bg->getAnchorFrom(c.index), c.anchor);
        EXPECT_FLOAT_EQ(piece->scaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(piece->scaleY(), c.scaleY);
    }
    EXPECT_TRUE(missingFrames().empty());
}

// A frame that cannot be found leaves a null piece, not a failed creation, so callers of `piece`
// have to expect null. The position of such a piece reads as (0, 0).
TEST_F(ScalableBgSpriteTest, MissingFramesLeaveTheirPiecesOutAndAFillNameKeepsOnlyTheTopRow) {
    auto none = ScalableBgSprite::createWithEmptySpriteName("empty_popup.png", "no_such_family", 100, 100, 16, 0);
    ASSERT_TRUE(none);
    for (int i = 0; i < ScalableBgSprite::kPieceCount; ++i)
        EXPECT_FALSE(none->piece(i)) << i;
    EXPECT_EQ(none->getPositionFrom(4), engine::Vec2(0, 0));
    none->updateOpacity(0.5f); // nothing to change, nothing to fail
    none->tintToColor({1, 2, 3});

    // The name alone turns the box into a bar: even when the fill frame does not exist, only
    // pieces 0 to 2 are made.
    auto fillWithoutFrame = ScalableBgSprite::createWithEmptySpriteName("empty_popup.png", "popup_box_bg", 100, 40, 16,
                                                                        "no_such_fill.png", 5);
    ASSERT_TRUE(fillWithoutFrame);
    EXPECT_FALSE(fillWithoutFrame->fillSprite());
    for (int i = 0; i < ScalableBgSprite::kPieceCount; ++i)
        EXPECT_EQ(static_cast<bool>(fillWithoutFrame->piece(i)), i < 3) << i;
}

// With L = ratio x W, the left cap scales by L / C up to 1 and its height by 0.7 + 0.3 times that:
// L = 8 gives 0.5 and 0.85. The middle scales by (L - C) / 16, so L = 100 gives 5.25, and stops at
// (200 - 32) / 16 = 10.5 to leave room for the right cap. The fill is ratio x (W - 2 x I), evened,
// over its own 8 points.
TEST_F(ScalableBgSpriteTest, AFillBarShowsTheRatioOfItsCreationWidth) {
    struct Case {
        float ratio;
        float left, leftY, middle, right, fill;
    };
    // W = 200, C = 16, I = 5; the fill sprite is 8 wide.
    const Case cases[] = {
        {0, 0, 0.7f, 0, 0, 0},
        {0.04f, 0.5f, 0.85f, 0, 0, 8 / 8.0f}, // L = 8, F = 7.6 evened to 8
        {0.5f, 1, 1, 5.25f, 0, 96 / 8.0f},    // L = 100, F = 95 evened to 96
        {1, 1, 1, 10.5f, 1, 190 / 8.0f},      // L = 200
        {1.7f, 1, 1, 10.5f, 1, 190 / 8.0f},   // above 1 is 1
        {-0.3f, 0, 0.7f, 0, 0, 0},            // below 0 is 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        // A new bar for each case, so that no result rests on scales left by the ratio before it.
        auto fill = bar(200);
        ASSERT_TRUE(fill && fill->fillSprite());
        fill->updateWidthAsProgressBarWithRatio(c.ratio);
        EXPECT_FLOAT_EQ(fill->piece(0)->scaleX(), c.left);
        EXPECT_FLOAT_EQ(fill->piece(0)->scaleY(), c.leftY);
        EXPECT_FLOAT_EQ(fill->piece(1)->scaleX(), c.middle);
        EXPECT_FLOAT_EQ(fill->piece(2)->scaleX(), c.right);
        EXPECT_FLOAT_EQ(fill->fillSprite()->scaleX(), c.fill);
        // Anchored at their left edges, the middle piece and the fill grow to the right only;
        // their starting points, -84 and -95, are the same for every ratio.
        EXPECT_EQ(fill->getAnchorFrom(1).x, 0);
        EXPECT_FLOAT_EQ(fill->getPositionFrom(1).x, 16 - 100);
        EXPECT_FLOAT_EQ(fill->fillSprite()->position().x, 5 - 100);
    }
}

// The end of the fill is worked out from a different piece depending on the ratio: the left cap
// when empty, the middle column when partly filled, the right cap when full.
TEST_F(ScalableBgSpriteTest, TheFillEndFollowsTheFilledEdge) {
    auto fill = bar(200);
    fill->updateWidthAsProgressBarWithRatio(0);
    // An empty bar ends at the left cap: piece 1 pulled in by (C - I) from its resized place (-84).
    EXPECT_FLOAT_EQ(fill->fillEndX(), -84 - 11);
    EXPECT_FLOAT_EQ(fill->fillEndX(), fill->getPositionFrom(0).x);

    fill->updateWidthAsProgressBarWithRatio(0.5f);
    // The middle column reaches C + (L - C) from the left edge: -100 + 100.
    EXPECT_FLOAT_EQ(fill->fillEndX(), 0);

    fill->updateWidthAsProgressBarWithRatio(1);
    // The right cap at 84, its point (C - I, 0) at full scale.
    EXPECT_FLOAT_EQ(fill->fillEndX(), 84 + 11);

    // A resize afterwards keeps the anchors and corner scales the bar set.
    fill->updateWidthAsProgressBarWithRatio(0.04f);
    fill->updateDimensionsWithWidth(300, 40);
    EXPECT_EQ(fill->getAnchorFrom(1), engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(fill->piece(0)->scaleX(), 0.5f);
    // A resize leaves the creation width alone; it is still 200 although the bar is now laid out
    // at 300.
    EXPECT_FLOAT_EQ(fill->creationWidth(), 200);
}

TEST_F(ScalableBgSpriteTest, OpacityTintAndTheOpacityTween) {
    auto bg = box(100, 100);
    // The box has to be in the scene, or stepping the harness would not run its fade.
    scene->addChild(bg.get());
    bg->updateOpacity(0.4f);
    bg->tintToColor({0, 0, 0});
    for (int i = 0; i < ScalableBgSprite::kPieceCount; ++i) {
        EXPECT_EQ(bg->piece(i)->opacity(), 102) << i; // 0.4 x 255 = 102
        EXPECT_EQ(bg->piece(i)->colour(), engine::Color3B(0, 0, 0)) << i;
    }

    // Starting from 0.4, the fade waits 0.25 seconds and runs for 0.5. At 0.5 seconds it is half
    // way, at 0.7 x 255 = 178, with some slack for whole frames; at 0.9 it is over.
    bg->updateOpacity(1.0f, 0.5f, 0.25f);
    EXPECT_TRUE(bg->isTweeningOpacity());
    harness.stepSeconds(0.2f); // still waiting
    EXPECT_EQ(bg->piece(4)->opacity(), 102);
    harness.stepSeconds(0.3f); // half way
    EXPECT_NEAR(bg->piece(4)->opacity(), 178, 12);
    harness.stepSeconds(0.4f);
    EXPECT_FALSE(bg->isTweeningOpacity());
    EXPECT_EQ(bg->piece(8)->opacity(), 255);

    // A new fade replaces a running one.
    bg->updateOpacity(0.0f, 1, 0);
    harness.stepSeconds(0.5f);
    bg->updateOpacity(1.0f, 0.1f, 0);
    harness.stepSeconds(0.5f);
    EXPECT_EQ(bg->piece(0)->opacity(), 255);
    EXPECT_EQ(bg->actionByTag(ScalableBgSprite::kOpacityTweenTag), nullptr);
}

// Setters and getters take an index from 0, while frame names count from 1, so index 2 is the
// piece drawn from frame 3. Values set by hand are read back unchanged, with no layout applied to
// them.
TEST_F(ScalableBgSpriteTest, PieceSettersAndGettersAddressIndexPlusOne) {
    auto bg = box(100, 100);
    bg->setPositionFor(2, 7, 8);
    bg->setScaleXFor(2, 3);
    bg->setScaleYFor(2, 4);
    bg->setAnchorPointFor(2, 0.25f, 0.75f);
    EXPECT_EQ(bg->piece(2)->frameName(), "popup_box_bg_3.png");
    EXPECT_EQ(bg->getPositionFrom(2), engine::Vec2(7, 8));
    EXPECT_EQ(bg->getAnchorFrom(2), engine::Vec2(0.25f, 0.75f));
    EXPECT_FLOAT_EQ(bg->piece(2)->scaleX(), 3);
    EXPECT_FLOAT_EQ(bg->piece(2)->scaleY(), 4);
}

} // namespace
