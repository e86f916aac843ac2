/*
 * Checks a bar that shows how far the score has come within the current rank, with the rank's
 * badge, name and count. The score lives in the shared game data, and `updateStatus` brings it to
 * the bar; passing true counts one more perfect hunt. The first status on a bar is drawn at once
 * and later ones are tweened, so tests step time before they read a changed fill.
 */
#include "ui/RankProgressBar.h"
#include "app/TextContainer.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Sprite.h"
#include "state/GameDataForRankInfo.h"
#include "tests/ui/BarsFixture.h"
#include "ui/ButtonGraphics.h"
#include "ui/ProgressBarController.h"
#include "ui/RankProgressButton.h"

namespace {

class RankProgressBarTest : public BarsTest {
protected:
    void SetUp() override {
        BarsTest::SetUp();
        rankScore(3); // 3 of the first rank's 5
        rank = place(RankProgressBar::create(), 640, 400);
        ASSERT_TRUE(rank);
    }
    // Writes to the game data only. The bar keeps showing the old score until the next
    // `updateStatus`.
    static void rankScore(int score) { game()->getGeneralInfo()->rankScore = score; }
    std::string label() const { return rank->amountLabel()->text(); }
    float fill() const { return rank->progressBarController()->currentWidthRatio(); }

    std::shared_ptr<RankProgressBar> rank;
};

TEST_F(RankProgressBarTest, TheFirstStatusDrawsAtOnceWithTheRanksBadgeAndName) {
    rank->updateStatus(false);
    EXPECT_EQ(label(), "3/5");
    EXPECT_FLOAT_EQ(fill(), 0.6f);
    EXPECT_FALSE(rank->progressBarController()->isTweening());
    EXPECT_EQ(rank->badgeMaterialSprite()->frameName(), "rank_badge_wood.png");
    EXPECT_EQ(rank->badgeNumberSprite()->frameName(), "rank_badge_1.png");
    EXPECT_EQ(rank->rankTitleText()->text(), rank->rankInfo()->singleLineTitle);
    // Just right of the number: 60 points of text at scale 0.9.
    EXPECT_EQ(rank->perfectHuntIcon()->position(), engine::Vec2(60 * 0.9f / 2 + 24, 0));
    EXPECT_EQ(rank->rankTitleText()->position(), engine::Vec2(0, 43));
    EXPECT_TRUE(missingFrames().empty());
}

// The icon rests at a scale of 0.8. It is caught above 0.85 during the bounce at 0.1 seconds and
// is back at rest by 0.4, when the fill has reached 4 / 5.
TEST_F(RankProgressBarTest, ALaterStatusReadsTheRankAgainAndTweensWithTheIconBounce) {
    rank->updateStatus(false);
    rankScore(4);
    rank->updateStatus(false);
    EXPECT_EQ(label(), "4/5");
    EXPECT_TRUE(rank->progressBarController()->isTweening());
    seconds(0.1);
    EXPECT_GT(rank->perfectHuntIcon()->scale(), 0.85f);
    seconds(0.3);
    EXPECT_FLOAT_EQ(fill(), 0.8f);
    EXPECT_FLOAT_EQ(rank->perfectHuntIcon()->scale(), 0.8f);
}

// The game data stays at 3 throughout, so the extra hunts are counted on the label: 4, 5, then 6
// of 5. The total does not add up with it and is still 4 after three calls. A fill of 6 / 5 is
// held at 1.
TEST_F(RankProgressBarTest, ANewPerfectHuntCountsOnTheRankShownEvenBeyondItsSpan) {
    rank->updateStatus(false);
    rank->updateStatus(true);
    EXPECT_EQ(label(), "4/5");
    EXPECT_EQ(rank->totalScore(), 4);
    rank->updateStatus(true);
    rank->updateStatus(true);
    EXPECT_EQ(label(), "6/5"); // kept as written: it does not move on to the next rank
    EXPECT_EQ(rank->totalScore(), 4);
    seconds(0.3);
    EXPECT_FLOAT_EQ(fill(), 1);
    EXPECT_EQ(rank->badgeNumberSprite()->frameName(), "rank_badge_1.png");
}

// Unlike on a bar already drawn, the extra hunt here can change the rank: 4 + 1 uses up the first
// rank's 5, so the second starts at 0 of 10.
TEST_F(RankProgressBarTest, ANewPerfectHuntOnAFreshBarReadsTheNextScoreAtOnce) {
    rankScore(4);
    rank->updateStatus(true); // 5: the second rank, empty
    EXPECT_EQ(label(), "0/10");
    EXPECT_EQ(fill(), 0);
    EXPECT_FALSE(rank->progressBarController()->isTweening());
    EXPECT_EQ(rank->badgeNumberSprite()->frameName(), "rank_badge_2.png");
}

// The last rank has no next goal to count towards, so the label is the bare total. A span of zero
// is treated as full instead of dividing 3 by 0.
TEST_F(RankProgressBarTest, TheLastRankShowsTheTotalOnAFullBarAndASpanOfZeroFillsToo) {
    rankScore(5000);
    rank->updateStatus(false);
    EXPECT_TRUE(rank->isMaxRank());
    EXPECT_EQ(label(), "5000");
    EXPECT_FLOAT_EQ(fill(), 1);

    auto other = place(RankProgressBar::createWithType(true));
    other->updateCurrentAmount(3, 0, true);
    EXPECT_FLOAT_EQ(other->progressBarController()->currentWidthRatio(), 1);
    EXPECT_EQ(other->amountLabel()->text(), "3/0");
}

// The first two ranks take 5 and 10 points, so the third begins at 15 and a score of 20 falls in
// it.
TEST_F(RankProgressBarTest, TheRankButtonShowsTheCurrentBadgeInItsIconLayer) {
    rankScore(20); // the third rank
    auto button = place(RankProgressButton::create(), 100, 100);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->button()->type(), ButtonGraphicTypes(126));
    engine::Node* layer = button->button()->iconLayer().get();
    ASSERT_EQ(layer->childCount(), 1u);
    engine::Node* badge = layer->children()[0];
    EXPECT_FLOAT_EQ(badge->scale(), 0.5f);
    // Both indexes below depend on this count. The order matters as well: the number comes after
    // the material and is drawn over it.
    ASSERT_EQ(badge->childCount(), 2u);
    EXPECT_EQ(static_cast<engine::Sprite*>(badge->children()[0])->frameName(), "rank_badge_wood.png");
    EXPECT_EQ(static_cast<engine::Sprite*>(badge->children()[1])->frameName(), "rank_badge_3.png");
    EXPECT_TRUE(missingFrames().empty());
}

} // namespace
