/*
 * Checks the counter that shows owned over needed machine parts: its text, its two looks and its
 * icon. Amounts go in through updateCurrentAmount, which picks between a ghost group with a bar
 * and a complete group with a check mark. The icon is settled at creation by the part kind.
 */
#include "frontend/MachinePartsProgress.h"

#include "engine/labels/Label.h"
#include "engine/nodes/FrameCache.h"
#include "ui/ProgressBarController.h"
#include "tests/frontend/ShopPartsFixture.h"

#include <gtest/gtest.h>

namespace {

using MachinePartsProgressTest = ShopPartsTest;

TEST_F(MachinePartsProgressTest, ShowsOwnedOverNeededWithBarOrCheckMark) {
    struct Case {
        int owned, needed;
        const char* text;
        bool met;
        float ratio; // of the ghost bar, when not met
    };
    // Owning at least the needed amount counts as met, 0 of 0 included. Otherwise the bar shows
    // the share: 3 / 5 = 0.6.
    const Case cases[] = {
        {3, 5, "3/5", false, 0.6f}, {0, 4, "0/4", false, 0.0f}, {5, 5, "5/5", true, 0},
        {7, 5, "7/5", true, 0},     {0, 0, "0/0", true, 0},
    };
    for (const Case& c : cases) {
        // A fresh counter for each row keeps one row's visibility from carrying into the next.
        auto counter = MachinePartsProgress::createWithMachinePartId(MachinePart2);
        ASSERT_TRUE(counter);
        counter->updateCurrentAmount(c.owned, c.needed);
        EXPECT_EQ(counter->amountLabel()->text(), c.text);
        EXPECT_EQ(counter->checkMark()->isVisible(), c.met) << c.text;
        EXPECT_EQ(counter->completeGroup()->isVisible(), c.met) << c.text;
        EXPECT_EQ(counter->ghostGroup()->isVisible(), !c.met) << c.text;
        if (!c.met) {
            EXPECT_FLOAT_EQ(counter->bar()->currentWidthRatio(), c.ratio) << c.text;
        }
    }
}

TEST_F(MachinePartsProgressTest, NothingNeededBelowZeroKeepsTheFirstLook) {
    auto counter = MachinePartsProgress::createWithMachinePartId(MachinePart1);
    // With -1 of 0 neither look is chosen: the text changes, but both groups stay visible as
    // created.
    counter->updateCurrentAmount(-1, 0);
    EXPECT_EQ(counter->amountLabel()->text(), "-1/0");
    EXPECT_TRUE(counter->ghostGroup()->isVisible());
    EXPECT_TRUE(counter->completeGroup()->isVisible());
    EXPECT_TRUE(counter->checkMark()->isVisible());
}

TEST_F(MachinePartsProgressTest, IconFollowsThePartKind) {
    struct Case {
        int kind;
        const char* frame;
    };
    // Kinds outside 1 to 3, here 0 and 4, fall back to the third icon.
    for (const Case& c : {Case{1, "machine_part_1_amount_icon.png"}, {2, "machine_part_2_amount_icon.png"},
                          {3, "machine_part_3_amount_icon.png"}, {0, "machine_part_3_amount_icon.png"},
                          {4, "machine_part_3_amount_icon.png"}}) {
        auto counter = MachinePartsProgress::createWithMachinePartId(MachinePartIds(c.kind));
        ASSERT_TRUE(counter);
        EXPECT_EQ(counter->icon()->frame(), engine::FrameCache::shared().frame(c.frame)) << c.kind;
        EXPECT_EQ(counter->iconPosition(), engine::Vec2(-60, 0));
    }
}

} // namespace
