/*
 * Plays the paid slot machine game through taps and checks the wallet, the popup's state and the
 * platform calls recorded on the way. Most tests start from idle(), which waits until a play is
 * allowed, then pay with plutonium or a video. A video has two halves: watchVideo() sets the
 * outcome and taps, and videoAnswered() delivers the answer, so a test can act while the video is
 * still out. The game data, settings and ad helper are shared objects, so what one step changes is
 * seen by the next popup in the same test.
 */
#include "app/GameState.h"
#include "app/TextContainer.h"
#include "frontend/PopupMiniGameSlotMachine.h"
#include "sdk/firebase/Analytics.h"
#include "services/FirebaseAnalyticsHelper.h"
#include "services/FirebaseAppHelper.h"
#include "services/IronSourceHelper.h"
#include "tests/frontend/SlotMachineFixture.h"
#include "ui/BuyButton.h"
#include "ui/ButtonGraphics.h"

#include <algorithm>
#include <map>
#include <string>

using testing_support::Jvm;

namespace {

// The kiosk's mini game, for a player with 12 plutonium, with the desktop activity's ad
// network on and the remote document allowing five videos a day with no delay.
class PopupMiniGameSlotMachineTest : public SlotMachineTest {
protected:
    void SetUp() override {
        SlotMachineTest::SetUp();
        Jvm::setSetting("recordCalls", "true");
        Jvm::setSetting("ads", "true");
        remoteMiniGame(R"({"videoAdsLimitPerDay": 5, "delayBetweenTwoAds": 0, "defaultCoinsPrizes": [10, 20, 30, 40]})");
        IronSourceHelper::sharedHelper()->initSDK();
        // Adds the difference to reach 12 whatever the starting balance: from 30 it adds -18. The
        // recorded calls are then dropped, so a test counts only what it causes itself.
        data()->addPremiumCurrencyWithAmount(12 - data()->currentPremiumCurrencyAmount());
        Jvm::takeCalls();
    }
    // Past the first opening, whose conversation would take the touches.
    std::shared_ptr<PopupMiniGameSlotMachine> opened() {
        data()->updateTutorialAsCompleted("jjdibdsf44");
        auto popup = PopupMiniGameSlotMachine::createWithTutorialLayer(tutorial);
        open(popup);
        return popup;
    }
    // Unlike opened(), this runs frames until the machine accepts a pull, which is also when both
    // buttons become active. The wait is checked with EXPECT because ASSERT cannot be used in a
    // function that returns a value; a timeout therefore fails the test but still hands back the
    // popup.
    std::shared_ptr<PopupMiniGameSlotMachine> idle() {
        data()->updateTutorialAsCompleted("jjdibdsf44");
        auto popup = PopupMiniGameSlotMachine::createWithTutorialLayer(tutorial);
        open(popup);
        EXPECT_TRUE(untilPullAllowed(popup));
        return popup;
    }
    // Taps the node's local origin, so it suits nodes whose touch area covers that point.
    void tapNode(const engine::Node* node) { harness->tap(node->toWorld(engine::Vec2(0, 0))); }
    void tapReels(const std::shared_ptr<SlotMachinePopup>& popup) { tapNode(popup->machineNode().get()); }
    // The activity's answer to a video, taken by the helper's update as the kiosk's frame does.
    void watchVideo(const std::shared_ptr<PopupMiniGameSlotMachine>& popup, const char* outcome) {
        // The outcome has to be set before the tap, since the tap is what starts the video. The
        // popup is still waiting when this returns.
        Jvm::setSetting("videoOutcome", outcome);
        tapNode(popup->videoButton().get());
    }
    // Kept apart from watchVideo() so that a test can inspect, close or destroy the popup, or buy
    // a play, before the answer arrives.
    void videoAnswered() {
        Jvm::flushAnswers();
        harness->step();
        IronSourceHelper::sharedHelper()->update();
    }
    // Counts whole calls: the closing bracket keeps a longer token with the same beginning from
    // matching. With a six-letter token the line is 24 characters long, so after a match at 0 the
    // search resumes at 24; a second match at 40 makes the count 2, and the next search, from 64,
    // finds nothing and ends the loop.
    static int attributions(const std::string& calls, const std::string& token) {
        int found = 0;
        const std::string line = "trackAdjustEvent(" + token + ")";
        for (size_t at = 0; (at = calls.find(line, at)) != std::string::npos; at += line.size()) ++found;
        return found;
    }
    struct Wallet {
        int cash, premium;
    };
    Wallet wallet() { return {data()->currentCashAmount(), data()->currentPremiumCurrencyAmount()}; }
    // Adds up the reels by prize type: 10 cash, 20 cash and 2 plutonium give 30 and 2. Callers
    // read the map with [], which yields 0 for a type that no reel won.
    static std::map<int, int> won(const std::shared_ptr<SlotMachinePopup>& popup) {
        std::map<int, int> sums;
        for (const auto& roll : popup->rolls()) sums[roll->getPrizeInfo()->type] += roll->getPrizeInfo()->amount;
        return sums;
    }
};

TEST_F(PopupMiniGameSlotMachineTest, PlutoniumPaysForOnePlayThatGrantsSpinsAndIsClaimedByATouch) {
    // Uses opened(), not idle(), because the first checks need the buttons while they are still
    // disabled.
    auto popup = opened();
    ASSERT_TRUE(popup->buyButton());
    EXPECT_EQ(popup->buyButton()->price, 5);
    // The parent is asserted before the order is compared: were the button not in this list, find
    // would return end() and the comparison would pass for the wrong reason.
    ASSERT_EQ(popup->buyButton()->parent(), popup->contentRoot().get());
    const auto& layers = popup->contentRoot()->children();
    const auto machineAt = std::find(layers.begin(), layers.end(), popup->machineNode().get());
    EXPECT_LT(machineAt, std::find(layers.begin(), layers.end(), popup->buyButton().get())) << "the buttons draw on top";
    EXPECT_TRUE(popup->buyButton()->isBlocked) << "disabled until the sign is on";
    EXPECT_TRUE(popup->videoButton()->showsDisabledLook());
    const Wallet before = wallet();
    EXPECT_TRUE(popup->prizesClaimable() == false && !popup->isPulled());
    ASSERT_TRUE(untilPullAllowed(popup));
    EXPECT_FALSE(popup->buyButton()->isBlocked);
    EXPECT_FALSE(popup->videoButton()->showsDisabledLook());

    tapNode(popup->buyButton().get());
    ASSERT_TRUE(popup->isPulled());
    std::map<int, int> sums = won(popup);
    // The price goes and the winnings come in with the tap itself, before the reels stop: from 12,
    // paying 5 and winning 2 plutonium leaves 9.
    EXPECT_EQ(data()->currentPremiumCurrencyAmount(), before.premium - 5 + sums[SlotPrizeTypePlutonium]);
    EXPECT_EQ(data()->currentCashAmount(), before.cash + sums[SlotPrizeTypeCash]);
    const std::string calls = Jvm::takeCalls();
    EXPECT_EQ(attributions(calls, "rv2pw7"), 1);
    EXPECT_EQ(attributions(calls, "gz8nt3"), 1);
    // Both tokens were just counted once, so neither search returns npos and the comparison is
    // between real positions.
    EXPECT_LT(calls.find("rv2pw7"), calls.find("gz8nt3"));
    harness->step();
    EXPECT_TRUE(popup->buyButton()->isBlocked) << "one play per opening";
    EXPECT_TRUE(popup->videoButton()->showsDisabledLook());
    // A second tap on the blocked button must not charge again, so the expected balance is the
    // same as after the first.
    tapNode(popup->buyButton().get());
    EXPECT_EQ(data()->currentPremiumCurrencyAmount(), before.premium - 5 + sums[SlotPrizeTypePlutonium]);

    ASSERT_TRUE(harness->runUntil([&] { return popup->prizesClaimable(); }, 60 * 8));
    EXPECT_TRUE(popup->buyButton()->isBlocked) << "the buttons stay off after the spin";
    EXPECT_EQ(popup->signText()->runningActionCount(), 0u) << "the sign text's pulse stops";
    // With the prizes claimable, a touch on the reels claims them instead of closing at once; the
    // popup starts to close only later, within the 2.05 seconds stepped below.
    tapReels(popup);
    EXPECT_FALSE(popup->prizesClaimable());
    EXPECT_FALSE(popup->isAnimatingOut());
    harness->stepSeconds(2.05f);
    EXPECT_TRUE(popup->isAnimatingOut());
}

TEST_F(PopupMiniGameSlotMachineTest, TooLittlePlutoniumChangesNothingInTheGame) {
    // Four is one short of the price of 5. The fixture has already set 12, so this adds -8.
    data()->addPremiumCurrencyWithAmount(4 - data()->currentPremiumCurrencyAmount());
    auto popup = idle();
    const Wallet before = wallet();
    tapNode(popup->buyButton().get());
    EXPECT_FALSE(popup->isPulled());
    EXPECT_FALSE(popup->prizesGranted());
    EXPECT_EQ(data()->currentPremiumCurrencyAmount(), before.premium);
    // A refused purchase must not be reported as a play either, and the machine stays ready for
    // another try.
    EXPECT_EQ(attributions(Jvm::takeCalls(), "rv2pw7"), 0);
    EXPECT_TRUE(popup->isPullAllowed());
}

TEST_F(PopupMiniGameSlotMachineTest, AWatchedVideoGrantsAndSpinsLikeAPurchaseAndASkippedOneOnlySaysSo) {
    auto popup = idle();
    const Wallet before = wallet();
    watchVideo(popup, "skipped");
    ASSERT_TRUE(popup->isWaitingForVideo());
    // While the video is out the shared flag says that no other is available. The answer sets it
    // back, even for a skipped video, and also clears the external screen flag.
    EXPECT_FALSE(GameSettings::sharedSettings()->rewardedVideoAvailable);
    videoAnswered();
    EXPECT_FALSE(popup->prizesGranted());
    EXPECT_FALSE(popup->isPulled());
    EXPECT_TRUE(popup->isPullAllowed());
    ASSERT_TRUE(popup->message()) << "the no-video message floats up";
    EXPECT_TRUE(popup->isMessageShowing());
    EXPECT_TRUE(GameSettings::sharedSettings()->rewardedVideoAvailable);
    EXPECT_FALSE(GameState::sharedState()->externalScreenOpen);
    // Long enough for the message to fade. Its node remains a child of the popup at opacity 0, so
    // isMessageShowing() is the thing to ask, not whether message() is null.
    harness->stepSeconds(1.7f);
    EXPECT_FALSE(popup->isMessageShowing());
    EXPECT_EQ(popup->message()->opacity(), 0);
    EXPECT_EQ(popup->message()->parent(), popup.get()) << "the faded text stays";
    EXPECT_EQ(data()->currentPremiumCurrencyAmount(), before.premium);
    EXPECT_FALSE(popup->buyButton()->isBlocked);

    // Empties the log and starts analytics before the second video, so the counts below belong to
    // the watched video alone and its impression event can be looked up.
    Jvm::takeCalls();
    gn::FirebaseAppHelper::sharedHelper()->initializeFireBaseApp();
    FirebaseAnalyticsHelper::sharedHelper()->initAnalytics();
    watchVideo(popup, "watched");
    videoAnswered();
    ASSERT_TRUE(popup->prizesGranted());
    EXPECT_TRUE(popup->isPulled());
    std::map<int, int> sums = won(popup);
    // A video play costs no plutonium: from 12, winning 2 gives 14, where a purchase would give 9.
    EXPECT_EQ(data()->currentPremiumCurrencyAmount(), before.premium + sums[SlotPrizeTypePlutonium]) << "nothing paid";
    EXPECT_EQ(data()->currentCashAmount(), before.cash + sums[SlotPrizeTypeCash]);
    const std::string calls = Jvm::takeCalls();
    EXPECT_EQ(attributions(calls, "rv2pw7"), 1);
    EXPECT_EQ(attributions(calls, "wd5mj1"), 1);
    EXPECT_EQ(attributions(calls, "gz8nt3"), 0);
    // Two videos were started in this test, but only the watched one counts towards the day's
    // limit.
    EXPECT_EQ(IronSourceHelper::sharedHelper()->playsToday(FAVideoPlacementMiniGame), 1);
    const auto events = sdk::analytics::testing::events();
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const auto& e) {
        return e.name == "RewardedVideoImpression" && e.isText && e.text == "minigame";
    }));
}

TEST_F(PopupMiniGameSlotMachineTest, WithNoVideoToPlayTheButtonOnlySaysSoOnce) {
    // Replaces the fixture's document before the popup is opened. A limit of 0 leaves no video to
    // offer, so the tap leads straight to the message and the popup does not enter its waiting
    // state.
    remoteMiniGame(R"({"videoAdsLimitPerDay": 0, "defaultCoinsPrizes": [10, 20, 30, 40]})");
    auto popup = idle();
    tapNode(popup->videoButton().get());
    EXPECT_FALSE(popup->isWaitingForVideo());
    ASSERT_TRUE(popup->message());
    const auto first = popup->message();
    // The message is a child of the popup, while the offset of 40 is in the button's space, so the
    // point goes through world coordinates to be compared with the message's position.
    const engine::Vec2 start = popup->toLocal(popup->videoButton()->toWorld(engine::Vec2(0, 40)));
    EXPECT_EQ(first->position(), start) << "just above the video button";
    EXPECT_FLOAT_EQ(first->scale(), 0.5f);
    // Tapping again while the message is up must keep the same object, not stack another on top of
    // it.
    tapNode(popup->videoButton().get());
    EXPECT_EQ(popup->message(), first) << "a second message waits for the first";
    EXPECT_TRUE(popup->isPullAllowed());
    EXPECT_EQ(popup->children().back(), first.get());
    // By now the opening movement is complete: a start at y 200 ends at 300, with the scale grown
    // from 0.5 to 1 and the text opaque.
    harness->stepSeconds(0.45f);
    EXPECT_NEAR(first->position().y, start.y + 100, 0.01f) << "it floats up 100";
    EXPECT_FLOAT_EQ(first->scale(), 1);
    EXPECT_EQ(first->opacity(), 255);
}

// The video goes between the offer check and the play: the refused play is answered, so the button works again.
TEST_F(PopupMiniGameSlotMachineTest, AVideoThatCannotStartAfterTheCheckSaysSoAndTheNextTapPlays) {
    auto popup = idle();
    // At 1 the offer check still finds a video but the play that follows does not. Setting it to
    // -1 further down lifts this, and the next tap gets its video.
    Jvm::setSetting("videoAsks", "1");
    watchVideo(popup, "watched");
    videoAnswered();
    EXPECT_FALSE(popup->isWaitingForVideo());
    EXPECT_TRUE(popup->message()) << "the no-video message";
    EXPECT_TRUE(GameSettings::sharedSettings()->rewardedVideoAvailable);
    EXPECT_FALSE(popup->prizesGranted());
    EXPECT_TRUE(popup->isPullAllowed());

    Jvm::setSetting("videoAsks", "-1");
    // Lets the first message fade before the second attempt.
    harness->stepSeconds(1.7f);
    watchVideo(popup, "watched");
    videoAnswered();
    EXPECT_TRUE(popup->prizesGranted());
}

TEST_F(PopupMiniGameSlotMachineTest, ATouchBeforePayingClosesAndGrantsNothing) {
    auto popup = idle();
    const Wallet before = wallet();
    // The same touch on the reels means different things by state: before paying and during the
    // spin it closes the popup, and once the prizes are claimable it claims them.
    tapReels(popup);
    EXPECT_TRUE(popup->isAnimatingOut());
    EXPECT_FALSE(popup->prizesGranted());
    EXPECT_EQ(data()->currentCashAmount(), before.cash);
    EXPECT_EQ(data()->currentPremiumCurrencyAmount(), before.premium);
}

TEST_F(PopupMiniGameSlotMachineTest, ATouchDuringTheSpinClosesAtOnceAndThePrizesStay) {
    auto popup = idle();
    tapNode(popup->buyButton().get());
    ASSERT_TRUE(popup->isPulled());
    // Taken after the purchase, so it already holds the winnings; closing early must neither take
    // them back nor add them again.
    const Wallet granted = wallet();
    harness->stepSeconds(1.0f);
    // The blocked button is tapped first to show that its touch does not fall through to the popup
    // and close it.
    tapNode(popup->buyButton().get());
    EXPECT_FALSE(popup->isAnimatingOut()) << "the disabled button still takes its touch";
    tapReels(popup);
    EXPECT_TRUE(popup->isAnimatingOut());
    harness->stepSeconds(0.5f);
    EXPECT_EQ(data()->currentCashAmount(), granted.cash);
    EXPECT_EQ(data()->currentPremiumCurrencyAmount(), granted.premium);
}

// The video ends after the popup has gone: nothing is paid, but the kiosk handles the background again.
TEST_F(PopupMiniGameSlotMachineTest, AVideoAnswerAfterTheCloseGrantsNothingAndStillEndsTheVideo) {
    // The first pass answers while the test still holds the closing popup, the second after it has
    // been let go. The answer must cope with both, so it cannot rely on the popup being there.
    for (bool destroyed : {false, true}) {
        auto popup = idle();
        watchVideo(popup, "watched");
        ASSERT_TRUE(popup->isWaitingForVideo());
        ASSERT_TRUE(GameState::sharedState()->externalScreenOpen);
        // Closing ends the popup's own wait at once, though the video is still out and the
        // external screen flag is still set.
        popup->animateOut();
        EXPECT_FALSE(popup->isWaitingForVideo());
        if (destroyed) {
            // The closing animation has to run out first; reset() then drops the test's own
            // reference.
            harness->stepSeconds(0.5f);
            popup.reset();
        }
        videoAnswered();
        if (popup) {
            EXPECT_FALSE(popup->prizesGranted());
        }
        EXPECT_EQ(attributions(Jvm::takeCalls(), "wd5mj1"), 0) << destroyed;
        // These flags are shared by the whole game. Left set, they would outlast the popup, so
        // they have to be restored even when nobody is there to take the prize.
        EXPECT_FALSE(GameState::sharedState()->externalScreenOpen) << destroyed;
        EXPECT_TRUE(GameSettings::sharedSettings()->rewardedVideoAvailable) << destroyed;
    }
}

TEST_F(PopupMiniGameSlotMachineTest, AVideoAfterAPurchasePaysNothingTwice) {
    auto popup = idle();
    watchVideo(popup, "watched");
    // Buying stays possible while a video is out, and this purchase uses up the opening's one
    // play. The answer that comes later finds the prizes granted and must leave the wallet alone.
    tapNode(popup->buyButton().get());
    ASSERT_TRUE(popup->prizesGranted());
    const Wallet paid = wallet();
    videoAnswered();
    EXPECT_EQ(data()->currentCashAmount(), paid.cash);
    EXPECT_EQ(data()->currentPremiumCurrencyAmount(), paid.premium);
}

TEST_F(PopupMiniGameSlotMachineTest, TheFirstOpeningWithTheKiosksLayerShowsConversation73Once) {
    struct Case {
        bool withLayer;
        bool shows;
    };
    // Without a layer the conversation is skipped and the tutorial stays open for the kiosk's popup.
    for (const Case& c : {Case{false, false}, Case{true, true}, Case{true, false}}) {
        // Checks that the pass without a layer did not use up the tutorial. The order of the cases
        // matters, because its completion carries over: the second pass completes it and the third
        // finds it done.
        if (c.withLayer && c.shows) {
            EXPECT_FALSE(data()->isTutorialCompleted("jjdibdsf44"));
        }
        auto popup = c.withLayer ? PopupMiniGameSlotMachine::createWithTutorialLayer(tutorial)
                                 : PopupMiniGameSlotMachine::create();
        open(popup);
        EXPECT_EQ(tutorial->isShowingConversation(), c.shows) << c.withLayer;
        if (c.shows) {
            EXPECT_EQ(tutorial->conversationId(), 73);
        }
        EXPECT_EQ(data()->isTutorialCompleted("jjdibdsf44"), c.withLayer);
        // The tutorial layer is shared by the passes, so a conversation left up would be taken for
        // the next popup's.
        if (tutorial->isShowingConversation()) tutorial->hideConversation();
        popup->animateOut();
        harness->stepSeconds(0.5f);
    }
}

} // namespace
