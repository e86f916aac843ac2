/*
 * Drives a CurrencyIndicator through stepped time and checks its two numbers, its roll sounds, its
 * bounce and its slides. The balance in the game and the number on the label are separate: the
 * label shows the balance less an amount the indicator still hides. A test therefore credits the
 * coins first, then lets the indicator hide them, and a count-up or an apply call gives them back
 * to the label. Checks made before a `frames` or `seconds` call see what the last call did at
 * once.
 */
#include "ui/CurrencyIndicator.h"
#include "app/GameSettings.h"
#include "engine/labels/Label.h"
#include "tests/ui/BarsFixture.h"
#include "ui/NumberBackground.h"

namespace {

const engine::Color3B kGold{255, 210, 0};
const char* const kRoll = "cashreg_counter_roll.aifc";
const char* const kRollEnd = "cashreg_counter_roll_end.aifc";

class CurrencyIndicatorTest : public BarsTest {
protected:
    void SetUp() override {
        BarsTest::SetUp();
        setAmounts(1200, 35);
        // The first point is the cash plate's resting place, the third is the plutonium plate's
        // place while a popup is open, and 10 is the gap between the plates there. The slide test
        // relies on these values.
        indicator = place(CurrencyIndicator::createWithCashPosition({300, 600}, {500, 600}, {900, 650}, 10));
        ASSERT_TRUE(indicator);
    }
    std::string cashText() const { return indicator->cashLabel()->text(); }
    std::string plutoniumText() const { return indicator->plutoniumLabel()->text(); }
    // The kiosk's way: the coins are already credited when the counter hides them.
    void earn(int cash) { setAmounts(game()->currentCashAmount() + cash, game()->currentPremiumCurrencyAmount()); }

    std::shared_ptr<CurrencyIndicator> indicator;
};

TEST_F(CurrencyIndicatorTest, TheLayoutSpansEachNumberWithItsIconAndInsets) {
    EXPECT_EQ(cashText(), "1,200");
    EXPECT_EQ(plutoniumText(), "35");
    ASSERT_EQ(indicator->childCount(), 6u);
    EXPECT_EQ(indicator->children()[0], indicator->cashPlate().get());
    EXPECT_EQ(indicator->children()[5], indicator->plutoniumLabel().get());
    EXPECT_EQ(indicator->cashIcon()->position(), engine::Vec2(280, 600));
    EXPECT_EQ(indicator->cashLabel()->position(), engine::Vec2(250, 600));
    EXPECT_FLOAT_EQ(indicator->cashLabel()->scale(), 0.4f);
    // "1,200" is 100 points wide at scale 1: 40 + (50 - 14) + (20 - 14).
    EXPECT_FLOAT_EQ(indicator->cashPlate()->sliceWidth(), 82);
    // "35" takes 16 points at scale 0.4, and 42 is the same share for icon and insets as in the
    // cash plate: 36 + 6.
    EXPECT_FLOAT_EQ(indicator->plutoniumPlate()->sliceWidth(), 16 + 42);
    EXPECT_EQ(indicator->cashPosition(), indicator->toWorld({250, 600}));
    EXPECT_TRUE(missingFrames().empty());
}

TEST_F(CurrencyIndicatorTest, ACountUpWaitsWhiteThenRollsGoldWithOneRollAndOneEndSound) {
    earn(300);
    // The 300 coins roll for 0.5 s after a wait of 1.0 s, so the roll runs from 1.0 to 1.5 s. The
    // checks fall at 0.95 s (waiting), 1.2 s (rolling) and 1.7 s (done).
    indicator->addCash(300, 0.5f, 1.0f);
    indicator->updateCurrencyLabels();
    EXPECT_EQ(cashText(), "1,200");
    seconds(0.95);
    EXPECT_EQ(cashText(), "1,200");
    EXPECT_EQ(indicator->cashLabel()->colour(), engine::Color3B::WHITE);
    EXPECT_EQ(plays(kRoll), 0);

    seconds(0.25);
    EXPECT_EQ(indicator->cashLabel()->colour(), kGold);
    // std::stoi stops at the thousands comma and would return 1, so the comma at index 1 is erased
    // first: "1,320" becomes 1320.
    const int shown = std::stoi(cashText().erase(1, 1));
    EXPECT_GT(shown, 1200);
    EXPECT_LT(shown, 1500);
    EXPECT_EQ(playing(kRoll), 1);

    seconds(0.5);
    EXPECT_EQ(cashText(), "1,500");
    EXPECT_EQ(indicator->cashLabel()->colour(), engine::Color3B::WHITE);
    EXPECT_EQ(indicator->currentDelayedCashAmount(), 0);
    EXPECT_EQ(plays(kRoll), 1);
    EXPECT_EQ(playing(kRoll), 0);
    EXPECT_EQ(plays(kRollEnd), 1);
    EXPECT_EQ(lastVolumeOf(kRoll), 1.0f);
}

TEST_F(CurrencyIndicatorTest, OverlappingCountUpsShareOneRollUntilTheLastEnds) {
    earn(100 + 200);
    indicator->addCash(100, 0.3f);
    // The first count ends at 0.3 s and this one runs from 0.2 to 1.2 s. At 0.5 s the first is
    // over but the roll must still sound, and the end sound has to wait for the second.
    indicator->addCash(200, 1.0f, 0.2f);
    EXPECT_EQ(indicator->currentDelayedCashAmount(), 300);
    seconds(0.5);
    EXPECT_EQ(playing(kRoll), 1);
    EXPECT_EQ(plays(kRollEnd), 0);
    seconds(1.0);
    EXPECT_EQ(cashText(), "1,500");
    EXPECT_EQ(plays(kRoll), 1);
    EXPECT_EQ(plays(kRollEnd), 1);
    EXPECT_FALSE(indicator->holdsRollSound());
}

TEST_F(CurrencyIndicatorTest, HiddenAmountsAreFlooredAsEachCounterSays) {
    indicator->addDelayedCash(5000);
    indicator->addDelayedPremiumCurrency(50);
    // Zero and negative premium amounts are ignored, so 50 stays pending. Cash has no such check,
    // as the -200 at the end of this test shows.
    indicator->addDelayedPremiumCurrency(0);
    indicator->addDelayedPremiumCurrency(-7);
    indicator->updateCurrencyLabels();
    EXPECT_EQ(cashText(), "0");        // never below zero
    EXPECT_EQ(plutoniumText(), "-15"); // not floored
    EXPECT_EQ(indicator->pendingPremiumCurrency(), 50);

    // Giving back more than is hidden clears the hidden amount instead of turning it negative:
    // 5000 - 9000 ends at 0. The labels change without a separate refresh call.
    indicator->applyDelayedCash(9000);
    indicator->applyDelayedPremiumCurrency(60);
    EXPECT_EQ(indicator->currentDelayedCashAmount(), 0);
    EXPECT_EQ(indicator->pendingPremiumCurrency(), 0);
    EXPECT_EQ(cashText(), "1,200");
    EXPECT_EQ(plutoniumText(), "35");

    indicator->addDelayedCash(-200); // any amount
    EXPECT_EQ(indicator->currentDelayedCashAmount(), -200);
}

TEST_F(CurrencyIndicatorTest, ABounceRestartsFromTheCurrentScaleAndReturnsToTheBase) {
    indicator->bounceCashLabel();
    frames(3);
    const float midway = indicator->cashLabel()->scale();
    EXPECT_GT(midway, 0.4f);
    // The second bounce replaces the running one. It has to start from the enlarged scale, or the
    // label would jump, yet end at the base 0.4, or repeated bounces would leave it larger.
    indicator->bounceCashLabel();
    EXPECT_EQ(indicator->cashLabel()->runningActionCount(), 1u);
    frames(1);
    EXPECT_GE(indicator->cashLabel()->scale(), midway);
    seconds(0.3);
    EXPECT_FLOAT_EQ(indicator->cashLabel()->scale(), 0.4f);
}

TEST_F(CurrencyIndicatorTest, SlidesPutTheCashPlateLeftOfTheLongerPlutoniumPlate) {
    setAmounts(1200, 123456);
    indicator->updateCurrencyLabels();
    // The cash plate's place in the popup layout depends on this width, so the longer number has
    // to be laid out before the slide starts.
    const float plutoniumWidth = indicator->plutoniumPlate()->currentWidth();
    indicator->tweenToPopupOpenPosition();
    frames(2);
    const engine::Vec2 sliding = indicator->cashPosition();
    seconds(0.3);
    EXPECT_EQ(indicator->plutoniumPlate()->position(), engine::Vec2(900, 650));
    EXPECT_EQ(indicator->plutoniumLabel()->position(), engine::Vec2(850, 650));
    EXPECT_FLOAT_EQ(indicator->cashPlate()->position().x, 900 - plutoniumWidth - 10);
    EXPECT_FLOAT_EQ(indicator->cashIcon()->position().x, 900 - plutoniumWidth - 10 - 20);
    EXPECT_NE(sliding, indicator->cashPosition()); // the landing point follows the number

    indicator->tweenToDefaultPosition();
    indicator->tweenToDefaultPosition(); // a new move replaces the last
    EXPECT_EQ(indicator->cashPlate()->runningActionCount(), 1u);
    seconds(0.3);
    EXPECT_EQ(indicator->cashPlate()->position(), engine::Vec2(300, 600));
    EXPECT_EQ(indicator->cashPosition(), indicator->toWorld({250, 600}));
}

TEST_F(CurrencyIndicatorTest, WithSoundsOffNoRollIsHeldAndTheCountStillEnds) {
    GameSettings::sharedSettings()->soundsPausedForTransition = true;
    earn(60);
    indicator->addCash(60, 0.2f);
    seconds(0.5);
    EXPECT_EQ(cashText(), "1,260");
    EXPECT_EQ(plays(kRoll), 0);
    EXPECT_EQ(plays(kRollEnd), 0);
}

TEST_F(CurrencyIndicatorTest, StopSoundsAndDestructionStopTheRollWithoutTheEndSound) {
    earn(500);
    indicator->addCash(500, 2.0f);
    seconds(0.5);
    ASSERT_EQ(playing(kRoll), 1);
    indicator->stopSounds();
    EXPECT_EQ(playing(kRoll), 0);
    frames(1); // the next refresh starts it again while the count rolls
    EXPECT_EQ(playing(kRoll), 1);

    // The tree, `held` and `indicator` each have to let go before the destructor can run and stop
    // the roll.
    indicator->removeFromParent();
    held.clear();
    indicator.reset();
    frames(1); // the tree lets go of a removed node at the end of the frame
    EXPECT_EQ(playing(kRoll), 0);
    EXPECT_EQ(plays(kRollEnd), 0);
}

} // namespace
