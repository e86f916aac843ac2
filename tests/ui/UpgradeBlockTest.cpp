/*
 * Covers the upgrade rows of a popup from the parts up: the star bar alone, a whole row made by
 * the popup, and the two-layer stats bar. A row is spread over two parents, with the block and its
 * buy button under the content root and its boxes and stars under the window, so removing rows has
 * to clear both. Property texts are laid out again on each update, because the added pair's place
 * depends on the width of the current one. The stats bar fills over time and is driven by stepping
 * the harness.
 */
#include "ui/UpgradeBlock.h"

#include "app/TextContainer.h"
#include "tests/ui/PopupFixture.h"
#include "ui/BuyButton.h"
#include "ui/ProgressBarController.h"
#include "ui/ScalableBgSprite.h"
#include "ui/StatsProgressBar.h"
#include "ui/UpgradeProgressBar.h"

#include <memory>

namespace {

using UpgradeBlockTest = PopupTest;

TEST_F(UpgradeBlockTest, StarsAreCentredSixteenApartAndShowTheLevel) {
    struct Case {
        int level, maxLevel;
        std::vector<float> xs;
        int full, stored;
    };
    // Star i sits at (i - (max - 1) / 2) x 16: with four stars the first is at -1.5 x 16 = -24. A
    // level below zero is stored as it is and shows no full star.
    const Case cases[] = {
        {1, 3, {-16, 0, 16}, 1, 1}, {2, 4, {-24, -8, 8, 24}, 2, 2},
        {9, 3, {-16, 0, 16}, 3, 3}, // above the maximum: all full, the maximum stored
        {-1, 2, {-8, 8}, 0, -1},    {0, 0, {}, 0, 0},
    };
    for (const Case& c : cases) {
        auto bar = UpgradeProgressBar::createWithCurrentLevel(c.level, c.maxLevel, 150);
        ASSERT_TRUE(bar);
        ASSERT_EQ(bar->fullStars().size(), c.xs.size());
        int full = 0;
        for (std::size_t i = 0; i < c.xs.size(); ++i) {
            EXPECT_EQ(bar->fullStars()[i]->position().x, c.xs[i]) << c.maxLevel;
            full += bar->fullStars()[i]->isVisible() ? 1 : 0;
        }
        EXPECT_EQ(full, c.full) << c.level;
        EXPECT_EQ(bar->currentLevel(), c.stored) << c.level;
    }
}

TEST_F(UpgradeBlockTest, ARowLaysOutItsBoxesButtonStarsAndTexts) {
    auto popup = TestPopup::create(0, {600, 500});
    const engine::Vec2 p(0, 50);
    auto block = popup->createUpgradeBlockToPosition(p, 31, GNUtils::createSprite("big_icon_glow.png"), "Power", 2, 5);
    ASSERT_TRUE(block);
    // Block and button share the content root, while the boxes and the star bar hang directly
    // under the window at the same p.
    EXPECT_EQ(block->parent(), popup->contentRoot().get());
    EXPECT_EQ(block->buyButton()->type(), ButtonGraphicTypes(49));
    EXPECT_EQ(block->buyButton()->position(), p + engine::Vec2(136, 6));
    EXPECT_EQ(block->buyButton()->parent(), popup->contentRoot().get());
    EXPECT_EQ(popup->buttonWithId(31)->buttonKind, PopupController::kButtonKindPurchase);
    EXPECT_EQ(block->fillBox()->parent(), popup->window().get());
    EXPECT_EQ(block->fillBox()->position(), p);
    EXPECT_EQ(block->starBar()->parent(), popup->window().get());
    // The stars sit 54 below the button's centre, so 48 below p.
    EXPECT_EQ(block->starBar()->position(), p + engine::Vec2(136, 6 - 54));
    EXPECT_TRUE(block->upgradeCaption()->isVisible());
    EXPECT_EQ(block->upgradeCaption()->position().y, block->buyButton()->buttonRect.size.height / 2 + 17);
    EXPECT_EQ(block->iconHolder()->childCount(), 3u);
    EXPECT_FALSE(block->missionHelperIcon()->isVisible());

    // Short texts on one line; the added pair wraps once the four are wider than 156.
    block->updateCurrentPropertyString("10", "m");
    block->updateAddedPropertyString("+2", "m");
    EXPECT_EQ(block->currentValueLabel()->position(), engine::Vec2(-110, -19));
    EXPECT_EQ(block->addedValueLabel()->position().y, -19);
    EXPECT_EQ(block->addedValueLabel()->position().x,
              block->currentUnitLabel()->position().x + block->currentUnitLabel()->contentWidth() + 10);
    EXPECT_EQ(block->addedValueLabel()->bitmapLabel()->colour(), UpgradeBlock::addedColour());
    block->updateAddedPropertyString("+2000000", "metres a second");
    // Wrapping returns the added value to the left edge used by the current value, on a line more
    // than 14 lower.
    EXPECT_EQ(block->addedValueLabel()->position().x, -110);
    EXPECT_LT(block->addedValueLabel()->position().y, -19 - 14);
    // The third argument gives the current value the colour of added ones.
    block->updateCurrentPropertyString("12", "m", true);
    EXPECT_EQ(block->currentValueLabel()->bitmapLabel()->colour(), UpgradeBlock::addedColour());

    // Level 5 of 5 is the top: the caption is hidden and the button sits 16 above the row's centre
    // instead of 6. No icon is passed, and premium currency selects graphic 50 in place of 49.
    auto top = popup->createUpgradeBlockToPosition({0, -100}, 32, nullptr, "Speed", 5, 5, CurrencyTypePremium);
    EXPECT_EQ(top->buyButton()->type(), ButtonGraphicTypes(50));
    EXPECT_EQ(top->buyButton()->position(), engine::Vec2(136, -100 + 16));
    EXPECT_FALSE(top->upgradeCaption()->isVisible());

    // Counted while both rows exist, so the drop can be compared: two rows with four window
    // children each make 8.
    const std::size_t windowChildren = popup->window()->childCount();
    popup->removeAllUpgradeBlocks();
    EXPECT_TRUE(popup->upgradeBlocks().empty());
    EXPECT_FALSE(popup->buttonWithId(31));
    // The local handle outlives the removal, which is why the detached block and its button can
    // still be questioned.
    EXPECT_EQ(block->parent(), nullptr);
    EXPECT_EQ(block->buyButton()->parent(), nullptr);
    EXPECT_EQ(popup->window()->childCount(), windowChildren - 8); // three boxes and a star bar each
    EXPECT_TRUE(missingFrames().empty()) << missingFrames().front();
}

TEST_F(UpgradeBlockTest, AStatsBarGrowsItsFrontThenItsBackFill) {
    auto bar = StatsProgressBar::createWithRatio(0.5f, 0.75f, 0, 0);
    ASSERT_TRUE(bar);
    scene->addChild(bar.get());
    EXPECT_EQ(bar->barWidth(), 144);
    EXPECT_EQ(bar->frontFill()->maxWidth(), 158);
    // The front fill takes about 0.2 seconds, and the back fill waits for it. At 0.21 seconds the
    // front has reached its ratio while the back is still near 0; as much time again completes the
    // back.
    harness.stepSeconds(0.21f);
    EXPECT_NEAR(bar->frontFill()->currentWidthRatio(), 0.5f, 0.01f);
    EXPECT_NEAR(bar->backFill()->currentWidthRatio(), 0, 0.05f);
    harness.stepSeconds(0.21f);
    EXPECT_NEAR(bar->backFill()->currentWidthRatio(), 0.75f, 0.01f);
    EXPECT_TRUE(missingFrames().empty()) << missingFrames().front();
}

} // namespace
