/*
 * Drives a controller that shows a ratio with three sprites: a left end, a stretched slice and a
 * right end. The fixture hands the sprites over in an info object and starts each test from an
 * empty bar. Instant updates show at once, while tweens move only as the tests step time, so a
 * tweened ratio is read after stepping. The tests cover the geometry, the limits of the ratio, and
 * what is left of a running tween when an instant ratio, another tween or a new full width
 * interrupts it.
 */
#include "ui/ProgressBarController.h"
#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "engine/nodes/Sprite.h"
#include "tests/ui/BarsFixture.h"
#include "ui/ProgressBarInfo.h"

namespace {

// A bar of 100 points with 14-point ends, as the gameplay bar's pieces are anchored.
class ProgressBarControllerTest : public BarsTest {
protected:
    // The info must be complete before the controller is created from it. The closing call draws
    // ratio 0, so that tests can rely on a start from empty.
    void SetUp() override {
        BarsTest::SetUp();
        holder = place(gn_vantic_allocator<engine::Node>::wrap(engine::Node::create()));
        // Scaling and mirroring turn about the anchor, so a negative x scale flips an end piece
        // around this off-centre point without moving its position.
        const engine::Vec2 endAnchor(5.0f / 12, 0.5f);
        left = GNUtils::createSprite("gameplay_progressbar_progress_golden_end.png", {0, 3}, 1, endAnchor);
        right = GNUtils::createSprite("gameplay_progressbar_progress_golden_end.png", {0, 3}, 1, endAnchor);
        slice = GNUtils::createSprite("gameplay_progressbar_progress_golden_slice.png", {0, 3}, 1, {0, 0.5f});
        for (const auto& piece : {left, right, slice})
            holder->addChild(piece.get());
        auto info = gn_managed_allocator<ProgressBarInfo>::alloc();
        info->borderWidth = 14;
        info->sliceWidth = 10;
        info->maxWidth = 100;
        info->sliceSprite = slice;
        info->leftBorderSprite = left;
        info->rightBorderSprite = right;
        controller = ProgressBarController::createWithProgressBarInfo(info);
        ASSERT_TRUE(controller);
        holder->addChild(controller.get());
        controller->updateBarWidthInstantlyWithRatio(0);
    }

    std::shared_ptr<engine::Node> holder;
    std::shared_ptr<engine::Sprite> left, right, slice;
    std::shared_ptr<ProgressBarController> controller;
};

// For a width w held to 0..100 and rounded, the left end scales by w / 14 up to 1, its height
// running from 0.8 to 1 along with it. The slice scales by (w - 14) / 10, up to (86 - 14) / 10 =
// 7.2. Over the last 14 points the right end grows as -(w - 86) / 14, so 93 gives -0.5. Its x is w
// - 50, as the bar is centred on 0.
TEST_F(ProgressBarControllerTest, WidthsSetTheScalesAndPositionsOfTheThreePieces) {
    struct Case {
        float width;
        float sliceScale, rightScale, leftScaleX, leftScaleY, rightX;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0.8f, -50},    // empty: only a flat left end
        {7, 0, 0, 0.5f, 0.9f, -43}, // narrower than an end: the left end squeezed
        {14, 0, 0, 1, 1, -36},      // exactly one end: the slice starts beyond it
        {15, 0.1f, 0, 1, 1, -35},    {12.5f, 0, 0, 13.0f / 14, 0.8f + 0.2f * 13 / 14, -37}, // rounded before drawing
        {50, 3.6f, 0, 1, 1, 0},      {86, 7.2f, 0, 1, 1, 36},   // the right end starts growing in
        {93, 7.2f, -0.5f, 1, 1, 43}, {100, 7.2f, -1, 1, 1, 50}, // full: the right end mirrored at full size
        {-20, 0, 0, 0, 0.8f, -50},                              // held within the bar
        {140, 7.2f, -1, 1, 1, 50},
    };
    for (const Case& c : cases) {
        controller->updateBarWidth(c.width);
        EXPECT_NEAR(slice->scaleX(), c.sliceScale, 1e-5) << c.width;
        EXPECT_NEAR(right->scaleX(), c.rightScale, 1e-5) << c.width;
        EXPECT_NEAR(left->scaleX(), c.leftScaleX, 1e-5) << c.width;
        EXPECT_NEAR(left->scaleY(), c.leftScaleY, 1e-5) << c.width;
        EXPECT_FLOAT_EQ(right->position().x, c.rightX) << c.width;
        // The left end and the slice stand still; nobody's y changes.
        EXPECT_FLOAT_EQ(left->position().x, -50);
        EXPECT_FLOAT_EQ(slice->position().x, -36);
        EXPECT_FLOAT_EQ(slice->position().y, 3);
    }
    // The controller itself stays hidden. The pieces are children of the holder, not of the
    // controller, so this does not hide them.
    EXPECT_FALSE(controller->isVisible());
}

// A ratio of -0.5 is stored as 0 and 3 as 1, so the value read back is the held one, not the one
// passed in.
TEST_F(ProgressBarControllerTest, RatiosAreHeldWithinTheBar) {
    controller->updateBarWidthInstantlyWithRatio(-0.5f);
    EXPECT_EQ(controller->currentWidthRatio(), 0);
    controller->updateBarWidthInstantlyWithRatio(3);
    EXPECT_EQ(controller->currentWidthRatio(), 1);
    EXPECT_FLOAT_EQ(right->scaleX(), -1);
}

TEST_F(ProgressBarControllerTest, ATweenEasesFromTheShownRatioAfterItsDelay) {
    controller->updateBarWidthInstantlyWithRatio(0.2f);
    controller->tweenBarToWidthWithRatio(0.8f, 0.5f, 0.25f);
    EXPECT_TRUE(controller->isTweening());
    ASSERT_TRUE(controller->actionByTag(ProgressBarController::kTweenTag));
    seconds(0.2);
    EXPECT_FLOAT_EQ(controller->currentWidthRatio(), 0.2f); // still waiting
    seconds(0.3);
    const float halfway = controller->currentWidthRatio();
    EXPECT_GT(halfway, 0.3f);
    EXPECT_LT(halfway, 0.7f);
    seconds(0.3);
    EXPECT_FALSE(controller->isTweening());
    EXPECT_FLOAT_EQ(controller->currentWidthRatio(), 0.8f);
    // 0.8 of 100 is 80 points; less the left end's 14, the slice covers 66, a scale of 6.6.
    EXPECT_NEAR(slice->scaleX(), (80 - 14) / 10.0f, 1e-5);
}

TEST_F(ProgressBarControllerTest, ATargetBeyondTheBarIsDrawnHeld) {
    controller->tweenBarToWidthWithRatio(1.6f, 0.2f);
    seconds(0.5);
    EXPECT_FLOAT_EQ(controller->currentWidthRatio(), 1);
    EXPECT_FLOAT_EQ(right->scaleX(), -1);
}

// The 1.5 seconds run well past the moment the tween would have ended. Had its end step survived,
// the ratio would now be 0.9.
TEST_F(ProgressBarControllerTest, AnInstantRatioEndsARunningTweenWhoseEndStepNeverRuns) {
    controller->tweenBarToWidthWithRatio(0.9f, 1.0f);
    seconds(0.25);
    controller->updateBarWidthInstantlyWithRatio(0.1f);
    EXPECT_FALSE(controller->actionByTag(ProgressBarController::kTweenTag));
    seconds(1.5);
    EXPECT_FLOAT_EQ(controller->currentWidthRatio(), 0.1f);
}

// One frame after the second tween starts, the ratio may be only slightly below what was drawn. A
// start from the first target, 1.0, would break the upper limit.
TEST_F(ProgressBarControllerTest, ASecondTweenStartsFromWhatIsDrawnNotFromTheFirstTarget) {
    controller->tweenBarToWidthWithRatio(1.0f, 1.0f);
    seconds(0.5);
    const float drawn = controller->currentWidthRatio();
    ASSERT_GT(drawn, 0.2f);
    ASSERT_LT(drawn, 0.8f);
    controller->tweenBarToWidthWithRatio(0.0f, 1.0f);
    frames(1);
    EXPECT_LE(controller->currentWidthRatio(), drawn);
    EXPECT_GT(controller->currentWidthRatio(), drawn - 0.05f);
}

// 101 is whole and odd and becomes 102, so the bar's left edge sits at -51 and half the width ends
// at 51 - 51 = 0. 100.5 is not whole and is kept as it is.
TEST_F(ProgressBarControllerTest, ANewFullWidthKeepsTheRatioAndEvensOddWholeWidths) {
    controller->updateBarWidthInstantlyWithRatio(0.5f);
    controller->updateBarMaxWidth(101);
    EXPECT_FLOAT_EQ(controller->maxWidth(), 102);
    EXPECT_FLOAT_EQ(left->position().x, -51);
    EXPECT_FLOAT_EQ(right->position().x, 0);
    controller->updateBarMaxWidth(100.5f);
    EXPECT_FLOAT_EQ(controller->maxWidth(), 100.5f);

    // A running tween stops; the ratio shown when the width changed stays.
    controller->tweenBarToWidthWithRatio(1.0f, 1.0f);
    seconds(0.5);
    const float shown = controller->currentWidthRatio();
    controller->updateBarMaxWidth(60);
    EXPECT_FALSE(controller->isTweening());
    EXPECT_FALSE(controller->actionByTag(ProgressBarController::kTweenTag));
    EXPECT_FLOAT_EQ(controller->currentWidthRatio(), shown);
    // The filled width is rounded to whole points, then shifted by half the new full width of 60.
    EXPECT_FLOAT_EQ(right->position().x, std::round(60 * shown) - 30);
}

// The key is compared exactly: one trailing space is enough for the value to be ignored. The tween
// takes 10 seconds so that a single frame moves it very little, and a ratio under 0.1 shows that
// neither 0.9 was taken.
TEST_F(ProgressBarControllerTest, OnlyTheWidthKeyMovesTheTween) {
    controller->tweenBarToWidthWithRatio(0.5f, 10);
    controller->updateTweenAction(0.9f, "_currentTweenWidthRatio ");
    controller->updateTweenAction(0.9f, "integer");
    frames(1);
    EXPECT_LT(controller->currentWidthRatio(), 0.1f);
    controller->updateTweenAction(0.9f, "_currentTweenWidthRatio");
    // A step of zero seconds brings the new value into the ratio without letting the running tween
    // advance.
    controller->update(0);
    EXPECT_FLOAT_EQ(controller->currentWidthRatio(), 0.9f);
}

} // namespace
