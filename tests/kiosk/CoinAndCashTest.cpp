/*
 * Steps the kiosk's spinning coin and its cash badge through simulated time and compares the nodes
 * with values worked out by hand. The coin tests fix the random seed first, since the start frame
 * and the launch speed are drawn at random. One badge test sets the counting fields directly,
 * which separates the text from the animation. The last test takes a sprite frame out of the
 * shared cache to see what creation does without it.
 */
#include "app/DravikMathUtil.h"
#include "kiosk/KioskAnimatedCoin.h"
#include "kiosk/KioskCashAnimation.h"
#include "tests/kiosk/KioskObjectsFixture.h"

#include <cmath>
#include <set>

namespace {

using CoinAndCashTest = KioskObjectsTest;

// The coin frame number the sprite shows: "animated_coin_0<n>.png".
int shownFrame(const KioskAnimatedCoin& coin) {
    const std::string name = coin.coinSprite()->frameName();
    // stoi stops at the dot, so "animated_coin_07.png" gives 7; a name with no digit after the
    // prefix makes it throw.
    return std::stoi(name.substr(std::string("animated_coin_0").size()));
}

TEST_F(CoinAndCashTest, ACoinPlaysEveryFrameOnceATurnFromItsStartFrameRound) {
    std::set<int> starts;
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        std::srand(seed);
        // Seeding again after this draw rewinds the sequence, so create() draws the same number
        // and its start frame is known beforehand. That holds while the start frame is the first
        // number create() takes.
        const int start = static_cast<int>(DravikMathUtil::randomNumberFrom(0, 20));
        std::srand(seed);
        const auto coin = show(KioskAnimatedCoin::create());
        ASSERT_TRUE(coin);
        std::vector<int> turn;
        for (int i = 0; i < 2 * KioskAnimatedCoin::kFrameCount; ++i) {
            harness.step(0.001f); // the frame shown at the start of each 0.02 s
            turn.push_back(shownFrame(*coin));
            // Finishes the frame's period, so the next sample again falls 0.001 s into a frame and
            // not on its edge.
            harness.step(KioskAnimatedCoin::kSecondsPerFrame - 0.001f);
        }
        for (int i = 0; i < 2 * KioskAnimatedCoin::kFrameCount; ++i)
            EXPECT_EQ(turn[i], (start + i) % KioskAnimatedCoin::kFrameCount) << "seed " << seed << " frame " << i;
        starts.insert(start);
    }
    EXPECT_GT(starts.size(), 1u) << "coins made together seldom agree";
    EXPECT_TRUE(missingFrames().empty());
}

TEST_F(CoinAndCashTest, AFlungCoinRisesSlowsSidewaysFallsAndLeavesBelowTheScreen) {
    std::srand(11);
    const auto coin = show(KioskAnimatedCoin::create(), {400, 300});
    coin->animateInAndDropOffscreen();
    EXPECT_EQ(coin->scale(), 0);
    const engine::Vec2 launch = coin->velocity();
    EXPECT_GE(launch.x, -5);
    EXPECT_LT(launch.x, 5);
    EXPECT_GE(launch.y, 8);
    EXPECT_LT(launch.y, 12);

    // It rises while its speed lasts: the speed loses 0.45 a frame.
    const int risingFrames = static_cast<int>(std::ceil(launch.y / 0.45f)) - 1;
    // A launch speed of 10, say, gives ceil(22.2) - 1 = 22 rising frames: the speed is 0.1 in the
    // 22nd and -0.35 in the next.
    float previousY = coin->position().y;
    for (int frame = 0; frame < risingFrames; ++frame) {
        harness.step();
        EXPECT_GT(coin->position().y, previousY) << frame;
        previousY = coin->position().y;
    }
    // A launch speed that is an exact multiple of 0.45 reaches zero in this frame, so an unchanged
    // height passes too.
    harness.step();
    EXPECT_LE(coin->position().y, previousY) << "then it falls";
    EXPECT_NEAR(coin->velocity().x, launch.x * std::pow(0.98f, risingFrames + 1), 1e-4f);
    EXPECT_FLOAT_EQ(coin->scale(), 1) << "popped in meanwhile";

    ASSERT_TRUE(harness.runUntil([&] { return coin->parent() == nullptr; }, 600));
    EXPECT_LT(coin->position().y, KioskAnimatedCoin::kGoneBelowY);
    EXPECT_FALSE(coin->isFalling());
}

TEST_F(CoinAndCashTest, TheBadgeWritesTheAmountAndCentresItWithTheCoin) {
    struct Case {
        int amount;
        const char* text;
    };
    const Case cases[] = {{0, "0"}, {999, "999"}, {-25, "-25"}, {1234567, "1234567"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        const auto badge = show(KioskCashAnimation::createWithCashAmount(c.amount));
        ASSERT_TRUE(badge);
        engine::Label* label = badge->amountLabel();
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(label->fontName(), "number_font.fnt");
        EXPECT_EQ(badge->cashAmount(), c.amount);
        EXPECT_EQ(label->scale(), 0);
        EXPECT_EQ(badge->coin()->scale(), 0);
        harness.stepSeconds(0.2f);
        EXPECT_FLOAT_EQ(label->scale(), 1);
        EXPECT_FLOAT_EQ(badge->coin()->scale(), 1);

        // Half the label's width plus the 38-point gap: the pair's left edge at -t, its coin at t - 15.
        const float t = (label->contentSize().width + 38) / 2;
        // The width is 2t - 38, so a left edge at -t puts the right edge at t - 38.
        const engine::Rect box = label->boundsInParent();
        EXPECT_NEAR(box.origin.x, -t, 0.01f);
        EXPECT_NEAR(box.origin.x + box.size.width, t - 38, 0.01f);
        EXPECT_EQ(badge->coin()->position(), engine::Vec2(t - 15, 0));
        EXPECT_GT(label->arrivalOrder(), badge->coin()->arrivalOrder()) << "the label in front";
    }
    // A three-digit amount: 60 points wide with the fixed metrics, so t = 49.
    const auto badge = KioskCashAnimation::createWithCashAmount(999);
    // 49 - 15 = 34 for the coin; the label's position is its right edge, 49 - 38 = 11.
    EXPECT_EQ(badge->coin()->position(), engine::Vec2(34, 0));
    EXPECT_EQ(badge->amountLabel()->position(), engine::Vec2(11, 0));
}

TEST_F(CoinAndCashTest, ACountingBadgeShowsTheCeilingOfItsDisplayedAmount) {
    const auto badge = show(KioskCashAnimation::createWithCashAmount(50));
    badge->_displayedAmount = 12.2f;
    harness.step();
    EXPECT_EQ(badge->amountLabel()->text(), "50") << "not counting";
    badge->_isCounting = true;
    harness.step();
    EXPECT_EQ(badge->amountLabel()->text(), "13");
    // The ceiling of a negative amount moves towards zero: -3.5 shows as -3, not -4.
    badge->_displayedAmount = -3.5f;
    harness.step();
    EXPECT_EQ(badge->amountLabel()->text(), "-3");
}

TEST_F(CoinAndCashTest, WithoutTheInterfaceBlankThereIsNoCoinAndAnEmptyBadge) {
    engine::FrameCache::shared().removeFrame("empty_general_hud.png");
    EXPECT_FALSE(KioskAnimatedCoin::create());
    // Unlike the coin's create(), the badge's still returns a node, so its users must expect
    // coin() and amountLabel() to be null.
    const auto badge = KioskCashAnimation::createWithCashAmount(10);
    ASSERT_TRUE(badge) << "the sale's flight still has its node";
    EXPECT_FALSE(badge->coin());
    EXPECT_FALSE(badge->amountLabel());
    EXPECT_TRUE(badge->children().empty());
}

} // namespace
