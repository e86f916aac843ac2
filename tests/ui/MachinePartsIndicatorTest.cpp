/*
 * These tests cover a row of three counters for machine parts, each a number on a plate that
 * widens with its digits. The row is laid out again when the labels are updated, so one longer
 * number shifts its neighbours. Parts still on their way can be held back from the displayed
 * number and released later with a bounce. The indicator also slides between a hidden and an open
 * position, and a slide can be reversed midway.
 */
#include "ui/MachinePartsIndicator.h"
#include "engine/labels/Label.h"
#include "tests/ui/BarsFixture.h"
#include "ui/NumberBackground.h"

namespace {

// Starts each test with the counts 3, 12 and 0 and an indicator resting at its hidden position.
class MachinePartsIndicatorTest : public BarsTest {
protected:
    void SetUp() override {
        BarsTest::SetUp();
        // The counts are set before creation because the first test reads the labels without
        // calling for an update.
        setParts(3, 12, 0);
        // The first point is the hidden position, where the indicator starts; the second is where
        // it slides when a popup opens.
        indicator = place(MachinePartsIndicator::createWithHiddenPosition({400, 800}, {400, 640}));
        ASSERT_TRUE(indicator);
    }
    std::string text(int part) const { return indicator->label(part)->text(); }
    float groupX(int part) const { return indicator->group(part)->position().x; }

    std::shared_ptr<MachinePartsIndicator> indicator;
};

TEST_F(MachinePartsIndicatorTest, TheRowReadsLeftToRightTwentyPointsApart) {
    EXPECT_EQ(text(0), "3");
    EXPECT_EQ(text(1), "12");
    EXPECT_EQ(text(2), "0");
    // One digit is 8 points at scale 0.4: plate 1 spans 8 + 36 + 6 = 50 of slice and 28 of caps.
    const float w1 = indicator->plate(0)->currentWidth(), w2 = indicator->plate(1)->currentWidth();
    EXPECT_FLOAT_EQ(w1, 78);
    EXPECT_FLOAT_EQ(w2, 86);
    // A group's x is the right end of its plate: 78 + 4 = 82 for the first, then 82 + 86 + 20 =
    // 188 and 188 + 78 + 20 = 286.
    EXPECT_FLOAT_EQ(groupX(0), w1 + 4);
    EXPECT_FLOAT_EQ(groupX(1), groupX(0) + w2 + 20);
    EXPECT_FLOAT_EQ(groupX(2), groupX(1) + indicator->plate(2)->currentWidth() + 20);
    EXPECT_FLOAT_EQ(indicator->group(2)->position().y, -21);
    EXPECT_EQ(indicator->machinePart2Position(), indicator->group(1)->toWorld({-20, 0}));

    // A number that grows widens its plate and moves the whole row right by as much.
    const float before = groupX(2);
    setParts(300, 12, 0);
    indicator->updateCurrencyLabels();
    // 300 has two digits more than 3, so the plate grows by 2 x 8 = 16. The new count shows once
    // updateCurrencyLabels has run.
    EXPECT_FLOAT_EQ(indicator->plate(0)->currentWidth(), w1 + 16);
    EXPECT_FLOAT_EQ(groupX(2), before + 16);
    EXPECT_TRUE(missingFrames().empty());
}

TEST_F(MachinePartsIndicatorTest, AGameplayRowStaysCentred) {
    auto centred = place(MachinePartsIndicator::createWithGameplayPosition({10, 10}));
    const float w1 = centred->plate(0)->currentWidth(), w2 = centred->plate(1)->currentWidth(),
                w3 = centred->plate(2)->currentWidth();
    // The widths 78, 86 and 78 with two gaps of 20 make 282, half of which is 141. The first group
    // stands at 78 - 141 = -63, which puts the row's ends at -141 and 141.
    EXPECT_FLOAT_EQ(centred->group(0)->position().x, w1 - std::round((w1 + w2 + w3 + 40) * 0.5f));
    // The row's left end is the first plate's left end; its right end the last group's x.
    EXPECT_NEAR(centred->group(0)->position().x - w1 + centred->group(2)->position().x, 0, 1);
    // The point given at creation leaves the node itself at the origin.
    EXPECT_EQ(centred->position(), engine::Vec2());
}

TEST_F(MachinePartsIndicatorTest, PendingPartsHideUntilTheyAreAppliedAndBounceBackToTheLabelScale) {
    indicator->addDelayedMachinePart2(5);
    // Zero and negative amounts must be ignored. If the -3 counted, the label would read 12 - 2 =
    // 10 instead of 7.
    indicator->addDelayedMachinePart2(0);
    indicator->addDelayedMachinePart2(-3);
    indicator->addDelayedMachinePart1(9);
    indicator->updateCurrencyLabels();
    EXPECT_EQ(text(1), "7");
    EXPECT_EQ(text(0), "0"); // never below zero

    // The scale is disturbed on purpose: the bounce has to end at the label's fixed 0.4, not at
    // whatever scale it found.
    indicator->label(1)->setScale(0.7f);
    // More is applied than the 5 pending. What is held back stops at zero, so the label shows the
    // real 12 and not 27.
    indicator->applyDelayedMachinePart2(20);
    EXPECT_EQ(text(1), "12");
    seconds(0.1);
    indicator->applyDelayedMachinePart2(1); // floored at zero already; bounces again
    // The second bounce replaces the first. Two at once would both be changing the scale.
    EXPECT_EQ(indicator->label(1)->runningActionCount(), 1u);
    seconds(0.3);
    EXPECT_FLOAT_EQ(indicator->label(1)->scale(), 0.4f);
    indicator->applyDelayedMachinePart1(9);
    EXPECT_EQ(text(0), "3");
}

TEST_F(MachinePartsIndicatorTest, SlidesMoveOncePerStateAndReverseFromWhereverTheyAre) {
    EXPECT_EQ(indicator->position(), engine::Vec2(400, 800));
    EXPECT_TRUE(indicator->isAtHiddenPosition());
    indicator->tweenToHidePosition();
    // The indicator is already hidden, so no action may be started.
    EXPECT_EQ(indicator->runningActionCount(), 0u);

    indicator->tweenToPopupOpenPosition();
    frames(3);
    indicator->tweenToPopupOpenPosition(); // ignored: the move is running
    seconds(0.2);
    EXPECT_EQ(indicator->position(), engine::Vec2(400, 640));
    EXPECT_FALSE(indicator->isAtHiddenPosition());

    indicator->tweenToHidePosition();
    frames(4);
    const float y = indicator->position().y;
    // The hiding move must have left the open position by now, or the reversal below would prove
    // nothing.
    EXPECT_GT(y, 640);
    indicator->tweenToPopupOpenPosition(); // reverses from midway
    seconds(0.25);
    EXPECT_EQ(indicator->position(), engine::Vec2(400, 640));
}

TEST_F(MachinePartsIndicatorTest, AnIndicatorWithoutAHiddenPositionHidesAtTheOrigin) {
    auto plain = place(MachinePartsIndicator::create(), 300, 300);
    // Without a hidden position the indicator does not count as hidden at first, even though it
    // can be told to hide.
    EXPECT_FALSE(plain->isAtHiddenPosition());
    plain->tweenToHidePosition();
    seconds(0.3);
    EXPECT_EQ(plain->position(), engine::Vec2());
}

} // namespace
