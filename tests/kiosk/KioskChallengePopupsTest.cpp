/*
 * Drives the challenge, new-challenge, bundle, shop and slot machine popups through the kiosk
 * scene that hosts them. Tests put the shared challenge record or the pack list into a known
 * state, open the popup, call its button handlers and step the clock until the animations are
 * over. What follows is read back from the record, from the kiosk's popup slots and from the
 * nodes' visibility. Several popups hand over to another as they close, so the checks on the next
 * one come after a wait.
 */
#include "app/TextContainer.h"
#include "frontend/PopupMiniGameSlotMachine.h"
#include "frontend/PopupSlotMachine.h"
#include "frontend/ShopScreen.h"
#include "frontend/TutorialLayer.h"
#include "kiosk/ChallengeItem.h"
#include "kiosk/PopupBundleSale.h"
#include "kiosk/PopupChallenge.h"
#include "kiosk/PopupConfirmNewChallenge.h"
#include "services/CurrencyPackInfo.h"
#include "services/FirebaseRCHelper.h"
#include "services/IAPInfo.h"
#include "services/IronSourceHelper.h"
#include "state/ChallengeTypes.h"
#include "state/GameDataForChallengeItem.h"
#include "tests/kiosk/KioskSceneFixture.h"
#include "tests/support/Jvm.h"
#include "tests/support/Pictures.h"
#include "ui/ButtonGraphics.h"
#include "ui/GNButtonData.h"

namespace {

// The challenge, new-challenge, bundle and slot-machine popups over the kiosk of a level-20 player, whose day's
// challenge is still open to change.
class KioskChallengePopupsTest : public KioskSceneTest {
protected:
    void SetUp() override {
        KioskSceneTest::SetUp();
        loadPopupAtlases();
        data()->setPlayerLevel(20);
        // The lessons of the challenge popup ran before.
        data()->updateTutorialAsCompleted("jjdibdsf30");
        data()->updateTutorialAsCompleted("jjdibdsf32");
        challenge()->changed = false;
    }
    // The pack list belongs to a shared object that outlives the test, so packs left in it would
    // show up in the next one.
    void TearDown() override {
        IAPInfo::sharedInfo()->packs.clear();
        KioskSceneTest::TearDown();
    }
    std::shared_ptr<GameDataForChallengeItem> challenge() { return data()->getCurrentChallengeData(); }
    // The static cast does no check, so this slot must hold a PopupChallenge or nothing; an empty
    // slot gives null.
    std::shared_ptr<PopupChallenge> challengePopup() {
        return std::static_pointer_cast<PopupChallenge>(kiosk->popupSlot(KioskScene::PopupSlot::Challenge));
    }
    std::shared_ptr<PopupChallenge> openChallenge() {
        kiosk->openChallenges();
        // Lets the popup's entrance run before a test looks at it.
        harness.stepSeconds(0.4f);
        return challengePopup();
    }
    // A node the popup never made counts as not shown, so the layout table needs no separate case
    // for null.
    static bool shown(const std::shared_ptr<engine::Node>& node) { return node && node->isVisible(); }
    // Calls the handler directly instead of tapping, so it works on a hidden button as well. Tests
    // that depend on the button being offered check shown() first.
    static void press(const std::shared_ptr<PopupChallenge>& popup, const std::shared_ptr<GNButtonData>& button) {
        popup->buttonClicked(button->buttonId, nullptr, button);
    }
    // A pack with two reward amounts, of which the popup's amount label shows the first, 500.
    static std::shared_ptr<CurrencyPackInfo> bundlePack(bool sale, bool gift, bool noAds) {
        auto pack = std::make_shared<CurrencyPackInfo>();
        pack->isBundle = true;
        pack->iconName = "bundle_pack_icon.png";
        pack->rewardAmounts = {500, 2000};
        pack->isSale = sale;
        pack->hasGift = gift;
        pack->gift.giftLabel = "Includes a free gift!";
        pack->isNoMoreAdItem = noAds;
        return pack;
    }
};

TEST_F(KioskChallengePopupsTest, TheLayoutFollowsTheChallengesState) {
    // The first four values are written into the record, the other eight are the nodes expected to
    // show. The three ended rows set played, so the final layout is there at once and no end
    // animation runs. For a success, claimed decides between the claim button and the timer; a
    // failure goes straight to the timer.
    struct Case {
        int state;
        bool claimed, played, changed;
        bool accept, change, active, claim, timer, completed, failed, card;
    } cases[] = {
        {ChallengeStateNew, false, false, false, true, true, false, false, false, false, false, true},
        {ChallengeStateChanged, false, false, true, true, false, false, false, false, false, false, true},
        {ChallengeStateInProgress, false, false, false, false, false, true, false, false, false, false, true},
        {ChallengeStateSuccess, true, true, false, false, false, false, false, true, true, false, false},
        {ChallengeStateSuccess, false, true, false, false, false, false, true, false, true, false, false},
        {ChallengeStateFailed, false, true, false, false, false, false, false, true, false, true, false},
    };
    ASSERT_TRUE(open());
    for (const auto& c : cases) {
        auto record = challenge();
        record->state = c.state;
        record->rewardClaimed = c.claimed;
        record->finishAnimationPlayed = c.played;
        record->changed = c.changed;
        // Made anew for each row and never opened in the kiosk, so what is checked is the layout
        // that creation alone gives.
        auto popup = PopupChallenge::createWithTutorialLayer(kiosk->tutorialLayer());
        ASSERT_TRUE(popup) << c.state;
        EXPECT_EQ(shown(popup->acceptButton()), c.accept) << c.state;
        EXPECT_EQ(shown(popup->changeButton()), c.change) << c.state;
        EXPECT_EQ(shown(popup->activeChallengeNode()), c.active) << c.state;
        EXPECT_EQ(shown(popup->claimRewardButton()), c.claim) << c.state;
        EXPECT_EQ(shown(popup->nextDayTimerNode()), c.timer) << c.state;
        EXPECT_EQ(shown(popup->completedTitle()), c.completed) << c.state;
        EXPECT_EQ(shown(popup->failedTitle()), c.failed) << c.state;
        // The card reports being hidden, the opposite of the other checks, hence the negation.
        EXPECT_EQ(!popup->challengeItem()->isHidden(), c.card) << c.state;
    }
}

TEST_F(KioskChallengePopupsTest, AChallengeEndedWhileAwayPlaysItsEndScreenOnceThenTheTimerCountsDown) {
    // Success with the animation not yet played is the state that makes the popup play its end
    // screen when it opens.
    challenge()->state = ChallengeStateSuccess;
    challenge()->finishAnimationPlayed = false;
    ASSERT_TRUE(open());
    auto popup = openChallenge();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(challenge()->finishAnimationPlayed) << "stored as it starts";
    // The reward cannot be claimed while the end screen is still running, although the record
    // already says success.
    EXPECT_FALSE(shown(popup->claimRewardButton()));
    harness.stepSeconds(1.6f); // the card fades, the titles pop, the button follows
    EXPECT_TRUE(popup->challengeItem()->isHidden());
    EXPECT_TRUE(shown(popup->completedTitle()));
    EXPECT_TRUE(shown(popup->claimRewardButton()));

    // advanceClock moves the time the countdown reads, and one step is then enough for the label
    // to be rewritten.
    const std::string before = popup->nextDayTimerLabel()->text();
    advanceClock(5);
    harness.step();
    EXPECT_NE(popup->nextDayTimerLabel()->text(), before) << "the timer runs every frame";
}

TEST_F(KioskChallengePopupsTest, AcceptingRunsTheChallengeAndTheNextFrameSaysSo) {
    ASSERT_TRUE(open());
    auto popup = openChallenge();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(shown(popup->acceptButton()));
    press(popup, popup->acceptButtonData());
    EXPECT_EQ(challenge()->state, ChallengeStateInProgress);
    // The press changes the record at once, but the layout is only brought into line by the next
    // frame's update.
    harness.step();
    EXPECT_TRUE(shown(popup->activeChallengeNode()));
    EXPECT_FALSE(shown(popup->acceptButton()));
}

TEST_F(KioskChallengePopupsTest, AClaimOpensTheRewardSpinOverTheMinimisedChallengeAndItsCloseShowsTheTimer) {
    challenge()->state = ChallengeStateSuccess;
    challenge()->finishAnimationPlayed = true;
    // SetUp marked this lesson as done; it is opened again so the test can see it told when the
    // timer appears.
    data()->removeCompletedTutorial("jjdibdsf32");
    ASSERT_TRUE(open());
    auto popup = openChallenge();
    ASSERT_TRUE(popup && shown(popup->claimRewardButton()));
    press(popup, popup->claimRewardButtonData());
    // The claim is stored at the press, before the spin has run.
    EXPECT_TRUE(challenge()->rewardClaimed);
    auto spin = kiosk->popupSlot(KioskScene::PopupSlot::SlotMachine);
    ASSERT_TRUE(std::dynamic_pointer_cast<PopupSlotMachine>(spin)) << "the host opens the reward spin";
    harness.stepSeconds(0.4f);
    EXPECT_FALSE(popup->isVisible()) << "the challenge waits minimised";
    // The record already says claimed, which would normally bring up the timer, so this shows that
    // the popup does not refresh its layout while the spin is open.
    EXPECT_FALSE(shown(popup->nextDayTimerNode())) << "the layout holds during the claim";

    spin->animateOut();
    // Covers both the spin's closing and the return of the challenge popup behind it.
    harness.stepSeconds(0.5f);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(shown(popup->nextDayTimerNode()));
    EXPECT_FALSE(shown(popup->claimRewardButton()));
    // The lesson is told when the timer first shows, and is stored as completed at that moment.
    EXPECT_TRUE(data()->isTutorialCompleted("jjdibdsf32"));
    EXPECT_EQ(kiosk->tutorialLayer()->conversationId(), ConversationId(26));
}

TEST_F(KioskChallengePopupsTest, AChangeAsksFirstAndOnlyAConfirmedOneDrawsANewChallengeWithoutAnotherChange) {
    ASSERT_TRUE(open());
    auto popup = openChallenge();
    ASSERT_TRUE(popup && shown(popup->changeButton()));
    // Kept from before the change, so the end of the test can tell whether the record was updated
    // in place or replaced by another object. Code that holds this pointer relies on the former.
    const auto record = challenge();

    // The dismissal comes first because it must leave the change available; the confirmed round
    // then uses it up.
    for (bool confirm : {false, true}) {
        press(popup, popup->changeButtonData());
        auto ask = std::dynamic_pointer_cast<PopupConfirmNewChallenge>(kiosk->popupSlot(KioskScene::PopupSlot::NewChallenge));
        ASSERT_TRUE(ask) << confirm;
        harness.stepSeconds(0.4f);
        // Both ways out close the question, but the confirm button alone leads to a new challenge.
        if (confirm)
            ask->buttonClicked(PopupConfirmNewChallenge::kConfirmButtonId);
        else
            ask->animateOut(); // the close button
        harness.stepSeconds(0.6f);
        EXPECT_FALSE(kiosk->popupSlot(KioskScene::PopupSlot::NewChallenge));
        EXPECT_TRUE(popup->isVisible()) << confirm;
        if (!confirm) {
            EXPECT_FALSE(record->changed) << "a dismissed question changes nothing";
            EXPECT_TRUE(shown(popup->changeButton()));
        }
    }
    EXPECT_EQ(record, challenge()) << "the same record holds the new challenge";
    EXPECT_EQ(record->state, ChallengeStateChanged);
    EXPECT_TRUE(record->changed);
    EXPECT_TRUE(shown(popup->acceptButton()));
    EXPECT_FALSE(shown(popup->changeButton())) << "one change a day";
}

TEST_F(KioskChallengePopupsTest, TheFirstOpeningTellsTheLessonOnceAndPulsesAccept) {
    // Undoes what SetUp stored, so this opening counts as the first.
    data()->removeCompletedTutorial("jjdibdsf30");
    ASSERT_TRUE(open());
    auto popup = openChallenge();
    ASSERT_TRUE(popup);
    EXPECT_EQ(kiosk->tutorialLayer()->conversationId(), ConversationId(24));
    EXPECT_TRUE(popup->acceptButtonData()->isHighlighted());
    EXPECT_TRUE(data()->isTutorialCompleted("jjdibdsf30"));

    auto again = PopupChallenge::create(); // no lesson layer: nothing to tell, and nothing stored
    // Puts the popup in the slot by hand, since openChallenges() would make one of its own; the
    // slot is filled before the popup is opened.
    kiosk->popupSlot(KioskScene::PopupSlot::Challenge) = again;
    kiosk->openPopupWithPopupController(again);
    harness.stepSeconds(0.4f);
    EXPECT_FALSE(again->acceptButtonData()->isHighlighted());
}

TEST_F(KioskChallengePopupsTest, TheBundleOfferShowsThePackAndItsButtonLeadsToThePremiumShop) {
    ASSERT_TRUE(open());
    EXPECT_FALSE(PopupBundleSale::create()) << "no bundle pack, no popup";
    auto empty = bundlePack(false, false, false);
    // A pack without reward amounts is refused like a missing one, so creation can return null
    // even when a bundle exists.
    empty->rewardAmounts.clear();
    IAPInfo::sharedInfo()->packs = {empty};
    EXPECT_FALSE(PopupBundleSale::create()) << "nothing to show";

    // Sale, gift and no-ads are all switched on, so the picture shows the fullest form of the
    // offer.
    IAPInfo::sharedInfo()->packs = {bundlePack(true, true, true)};
    kiosk->openBundleSale();
    auto popup = std::dynamic_pointer_cast<PopupBundleSale>(kiosk->popupSlot(KioskScene::PopupSlot::BundleSale));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->amountLabel()->text(), "500");
    harness.stepSeconds(0.4f);
    ASSERT_TRUE(harness.renderPNG(picturePath("kiosk-bundle-popup")));
    // Counts the attribution events among the recorded calls. Taking the calls also empties the
    // record, so each use counts only what happened since the one before, and a use whose result
    // is ignored sets the count back to zero.
    auto attributions = [] {
        const std::string calls = testing_support::Jvm::takeCalls();
        int count = 0;
        for (auto at = calls.find("trackAdjustEvent(tb4kx2)"); at != std::string::npos;
             at = calls.find("trackAdjustEvent(tb4kx2)", at + 1))
            ++count;
        return count;
    };
    attributions();
    popup->buttonClicked(PopupBundleSale::kBuyButtonId);
    // The button only sets this flag; the shop opens once the bundle popup has gone, which is why
    // it is looked for after the wait.
    EXPECT_TRUE(popup->shouldOpenPremiumShop());
    harness.stepSeconds(0.3f);
    EXPECT_EQ(attributions(), 1);
    auto shop = std::dynamic_pointer_cast<ShopScreen>(kiosk->popupSlot(KioskScene::PopupSlot::Shop));
    ASSERT_TRUE(shop) << "the premium shop follows";
    EXPECT_EQ(shop->currentView(), ShopViewPremiumCurrency);

    // Left by the back key: neither the event nor the shop.
    shop->animateOut();
    harness.stepSeconds(0.5f);
    kiosk->openBundleSale();
    harness.stepSeconds(0.4f);
    ASSERT_TRUE(kiosk->popupSlot(KioskScene::PopupSlot::BundleSale));
    // Discards the calls made while the popup opened, so the zero below speaks for the back key
    // only.
    attributions();
    harness.keyBack();
    harness.stepSeconds(0.5f);
    EXPECT_FALSE(kiosk->popupSlot(KioskScene::PopupSlot::BundleSale));
    EXPECT_EQ(attributions(), 0);
    EXPECT_FALSE(kiosk->popupSlot(KioskScene::PopupSlot::Shop));
}

TEST_F(KioskChallengePopupsTest, TheCurrencyShopOpensOnItsViewAndAnOpenShopOnlySwitches) {
    // -1 stands for no particular currency and leads to the general currency view; 0 and 1 lead to
    // the coins and to the premium currency.
    struct Case {
        int currency;
        ShopViews view;
    } cases[] = {{-1, ShopViewCurrency}, {0, ShopViewCoins}, {1, ShopViewPremiumCurrency}};
    for (const auto& c : cases) {
        // Opens the kiosk again for each currency, so its shop slot is empty and a new shop has to
        // be made.
        ASSERT_TRUE(open());
        kiosk->openCurrencyShopWithDefaultCurrency(c.currency);
        auto shop = std::dynamic_pointer_cast<ShopScreen>(kiosk->popupSlot(KioskScene::PopupSlot::Shop));
        ASSERT_TRUE(shop) << c.currency;
        EXPECT_EQ(shop->currentView(), c.view) << c.currency;
    }
    auto shop = kiosk->popupSlot(KioskScene::PopupSlot::Shop);
    // The last case left the shop on the premium view, so asking for coins is a switch that can be
    // seen.
    kiosk->openCurrencyShopWithDefaultCurrency(0);
    EXPECT_EQ(kiosk->popupSlot(KioskScene::PopupSlot::Shop), shop) << "the open shop switched, none was made";
    EXPECT_EQ(std::static_pointer_cast<ShopScreen>(shop)->currentView(), ShopViewCoins);
    EXPECT_EQ(kiosk->openPopupCount(), 1);
}

TEST_F(KioskChallengePopupsTest, TheMiniGameIsOfferedOnlyWhenTheLevelTheRunAndItsVideoAllow) {
    // Sets the mini game's remote values from a JSON text. The delay between two ads is 0 in both
    // uses, so waiting time cannot be what holds the offer back.
    auto remote = [](const char* json) {
        rapidjson::Document document;
        document.Parse(json);
        FirebaseRCHelper::sharedHelper()->setMiniGameData(document);
    };
    // The player is at level 20: an unlock level of 30 holds the offer back, while 20 allows it,
    // so reaching the level exactly is enough.
    remote(R"({"videoAdsLimitPerDay":3,"delayBetweenTwoAds":0,"miniGameUnlockLevel":30})");
    ASSERT_TRUE(open());
    EXPECT_FALSE(kiosk->popupSlot(KioskScene::PopupSlot::MiniGame)) << "below its level";

    remote(R"({"videoAdsLimitPerDay":3,"delayBetweenTwoAds":0,"miniGameUnlockLevel":20})");
    // The offer is made when the scene starts, so the new values need a newly opened kiosk to take
    // effect.
    ASSERT_TRUE(open());
    auto game = kiosk->popupSlot(KioskScene::PopupSlot::MiniGame);
    ASSERT_TRUE(std::dynamic_pointer_cast<PopupMiniGameSlotMachine>(game)) << "the scene's start offers it";
    game->animateOut();
    harness.stepSeconds(0.5f);
    // Counts up until the helper itself says the run's offers are gone, so the test does not
    // depend on how many a run allows.
    auto ads = IronSourceHelper::sharedHelper();
    while (ads->minigamePerSessionIsAvailalbe()) ads->increaseMinigamePerSessionCount();
    kiosk->showMinigamePopupIfAvailable();
    EXPECT_FALSE(kiosk->popupSlot(KioskScene::PopupSlot::MiniGame)) << "the run's offers are used up";
}

// The daily challenge popup over the kiosk, as build/pictures/kiosk-challenge-popup.png.
TEST_F(KioskChallengePopupsTest, TheChallengePopupLeavesAPicture) {
    ASSERT_TRUE(open());
    auto popup = openChallenge();
    ASSERT_TRUE(popup);
    // Makes sure the card has a title, so the picture is not taken of an empty one.
    EXPECT_FALSE(popup->challengeItem()->titleLabel()->text().empty());
    ASSERT_TRUE(harness.renderPNG(picturePath("kiosk-challenge-popup")));
}

} // namespace
