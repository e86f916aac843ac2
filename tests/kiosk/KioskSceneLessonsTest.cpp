/*
 * Opens the kiosk scene at a chosen player level and checks which lesson runs, what it points at
 * and what it leaves behind. The level and the stored tutorial ids must be set before open(),
 * because the scene picks its lesson mode while it is being opened. After that the tests move time
 * on through the harness, close conversations or popups as a player would, and read the arrow, the
 * conversation id and the two touch gates. A finished lesson shows in two places, the scene's
 * running flag and the stored tutorial id, and the stored id is what keeps it from running again.
 */
#include "app/GNUtils.h"
#include "frontend/ShopScreen.h"
#include "frontend/TutorialLayer.h"
#include "kiosk/PopupCompetition.h"
#include "kiosk/ZombieMachine.h"
#include "platform/IAPWrapper.h"
#include "state/GameDataForMachine.h"
#include "tests/kiosk/KioskSceneFixture.h"
#include "ui/ButtonGraphics.h"
#include "ui/CurrencyIndicator.h"
#include "ui/GNButtonData.h"
#include "ui/GameplayProgressBar.h"
#include "ui/NumberBackground.h"
#include "ui/RankProgressButton.h"

namespace {

// The kiosk's lessons, with the popup frames of the interface tests for the popups they lead to.
class KioskLessonsTest : public KioskSceneTest {
protected:
    // The popup frames have to be there before a test opens the league popup or the shop.
    void SetUp() override {
        KioskSceneTest::SetUp();
        loadPopupAtlases();
    }
    // Looks the layer up on each call, so it follows the kiosk a later open() puts in place. It
    // dereferences without a check and may be used only after open() has succeeded.
    TutorialLayer& tutorial() { return *kiosk->tutorialLayer(); }
    // The overlay closes its conversation as a last tap would.
    void closeConversation() {
        // The conversation gets half a second on screen before it is hidden; the second afterwards
        // lets the kiosk run the step that follows, so callers can check the result straight away.
        harness.stepSeconds(0.5f);
        tutorial().hideConversation();
        harness.stepSeconds(1);
    }
    // True only if both gates match: gates(true, false) means that the interface takes touches and
    // the background does not.
    bool gates(bool ui, bool bg) const { return kiosk->uiTouchEnabled() == ui && kiosk->bgTouchEnabled() == bg; }
    // Opens the league popup as the rank button would and lets it animate out.
    void openAndCloseTheLeaguePopup() {
        // A failed ASSERT in here returns from this helper alone, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well. The popup is held in a local shared pointer,
        // which keeps it alive while it animates out.
        kiosk->openCompetition();
        harness.stepSeconds(0.4f);
        auto popup = kiosk->popupSlot(KioskScene::PopupSlot::LeagueRank);
        ASSERT_TRUE(popup);
        popup->animateOut();
        harness.stepSeconds(0.5f);
    }
};

TEST_F(KioskLessonsTest, TheRankIntroPointsAtTheRankButtonOnceAndEndsWithItsPopup) {
    data()->setPlayerLevel(6);
    ASSERT_TRUE(open());
    kiosk->showRankIntro();
    EXPECT_TRUE(kiosk->rankIntroRunning());
    EXPECT_TRUE(tutorial().arrowShown());
    EXPECT_TRUE(kiosk->rankButton()->isVisible());
    EXPECT_TRUE(gates(true, false)) << "only the interface takes touches";

    // Starting the intro does not end it: the running flag drops and the id is stored once the
    // league popup has been opened and closed.
    ASSERT_NO_FATAL_FAILURE(openAndCloseTheLeaguePopup());
    EXPECT_FALSE(kiosk->rankIntroRunning());
    EXPECT_TRUE(data()->isTutorialCompleted("jjdibdsf28")) << "its popup stored the lesson";

    // The arrow is taken away by hand first, so an arrow seen after the second call could come
    // only from the lesson running again.
    tutorial().hideUiArrow();
    kiosk->showRankIntro();
    EXPECT_FALSE(kiosk->rankIntroRunning()) << "not twice";
    EXPECT_FALSE(tutorial().arrowShown());
}

TEST_F(KioskLessonsTest, TheChallengeIntroPointsAtTheChallengesIconAtTheBarsLeftEnd) {
    data()->setPlayerLevel(15);
    ASSERT_TRUE(open());
    const auto& bar = kiosk->challengeBar();
    ASSERT_TRUE(bar && bar->button());
    kiosk->showChallengeIntro();
    ASSERT_TRUE(kiosk->challengeIntroRunning());
    EXPECT_TRUE(bar->isVisible());
    // The button's position is relative to the bar, while the arrow is compared in world
    // coordinates, so it is converted through the bar before the two are compared.
    const engine::Vec2 icon = bar->toWorld(bar->button()->position()), arrow = tutorial().arrowPosition();
    EXPECT_NEAR(arrow.x, icon.x, 0.5f);
    EXPECT_NEAR(arrow.y, icon.y, 0.5f);
    // The bar's own origin is its middle. An icon sitting there would pass the two checks above,
    // so this one asks for more than one unit to the left.
    EXPECT_LT(arrow.x, bar->toWorld(engine::Vec2(0, 0)).x - 1) << "left of the bar's middle";
}

TEST_F(KioskLessonsTest, AClosedConversationLeadsToItsStepByItsId) {
    // Conversations 21, 40 and 99 give both gates back when they close; 24 and 27 leave both shut.
    struct Case {
        int conversation;
        bool ui, bg; // the gates after it closed, both off before
    } cases[] = {{21, true, true}, {24, false, false}, {27, false, false}, {40, true, true}, {99, true, true}};
    data()->setPlayerLevel(20);
    ASSERT_TRUE(open());
    for (const auto& c : cases) {
        // Row 21 ends with both gates open. Without shutting them again, row 24 would start from
        // open gates and could not show that its step leaves them as they were.
        kiosk->disableUITouching();
        tutorial().showConversationWithId(c.conversation);
        closeConversation();
        EXPECT_TRUE(gates(c.ui, c.bg)) << c.conversation;
    }
}

TEST_F(KioskLessonsTest, BuildConversationsBelongToMachinesTwoToThirtyEight) {
    data()->setPlayerLevel(20);
    ASSERT_TRUE(open());
    // Machines 1 and 40 lie outside the range and answer false; 38, its upper end, answers true
    // and puts up conversation 67.
    EXPECT_FALSE(kiosk->showMachineBuildConversationForMachine(MachineIds(1)));
    EXPECT_FALSE(kiosk->showMachineBuildConversationForMachine(MachineIds(40)));
    EXPECT_TRUE(kiosk->showMachineBuildConversationForMachine(MachineIds(38)));
    EXPECT_EQ(tutorial().conversationId(), 67);
}

TEST_F(KioskLessonsTest, TheMachinePartsLessonRunsOnceAndPointsStepByStep) {
    data()->setPlayerLevel(20);
    ASSERT_TRUE(open());
    kiosk->showMachinePartTutorial();
    EXPECT_TRUE(data()->isTutorialCompleted("jjdibdsf27")) << "stored as it starts";
    EXPECT_EQ(tutorial().conversationId(), 23);
    EXPECT_TRUE(gates(false, false));
    // Each step gets 1.5 seconds before the next skip, and the step number is asserted so that the
    // arrow checks are known to belong to that step.
    harness.stepSeconds(1.5f); // the bubble can be tapped
    tutorial().skipToNextStep();
    harness.stepSeconds(1.5f);
    ASSERT_EQ(tutorial().conversationStep(), 1);
    EXPECT_TRUE(tutorial().arrowShown()) << "step 1 points at the parts counter";
    // Remembered from step 1 because step 2 has nothing new to point at without a shop, and must
    // leave the arrow exactly here.
    const engine::Vec2 before = tutorial().arrowPosition();
    tutorial().skipToNextStep();
    harness.stepSeconds(1.5f);
    ASSERT_EQ(tutorial().conversationStep(), 2);
    EXPECT_EQ(tutorial().arrowPosition(), before) << "no shop open: the arrow stays";
    closeConversation();
    EXPECT_FALSE(tutorial().arrowShown());
    EXPECT_TRUE(gates(true, false));

    // Conversation 1 serves as a marker: a second run of the lesson would replace it with 23, so
    // finding 1 still there shows that the call did nothing.
    tutorial().showConversationWithId(1);
    kiosk->showMachinePartTutorial();
    EXPECT_EQ(tutorial().conversationId(), 1) << "once only";
}

// The shop asks while it is still being built, before the kiosk listens: the lesson starts once it has opened.
TEST_F(KioskLessonsTest, OwnedMachinePartsOpenTheSqueezerShopAndItsLesson) {
    data()->setPlayerLevel(20);
    // The part has to be owned before open(), since the scene is already in its machine part mode
    // when open() returns.
    data()->updateCurrentMachinePart2Amount(1);
    ASSERT_TRUE(open());
    ASSERT_TRUE(kiosk->machinePartTutorialMode());
    // At 0.6 seconds the shop exists but is still animating in. That is the moment to prove that
    // the lesson has not been stored yet; the further second below lets the opening finish.
    harness.stepSeconds(0.6f);
    auto shop = std::dynamic_pointer_cast<ShopScreen>(kiosk->popupSlot(KioskScene::PopupSlot::Shop));
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->currentView(), ShopViewSqueezers);
    ASSERT_FALSE(shop->isAnimatedIn());
    EXPECT_FALSE(data()->isTutorialCompleted("jjdibdsf27")) << "not before the shop has opened";
    harness.stepSeconds(1);
    ASSERT_TRUE(shop->isAnimatedIn());
    EXPECT_TRUE(data()->isTutorialCompleted("jjdibdsf27"));
    EXPECT_EQ(tutorial().conversationId(), 23);
    EXPECT_EQ(shop->selectedTab(), 46);
}

TEST_F(KioskLessonsTest, TheZombieUsageLessonGlidesToTheMachinesPointsAtMachineOneAndEndsWithItsFirstProduct) {
    data()->setPlayerLevel(1);
    // With this id stored, a level 1 player is past the kiosk intro and gets the zombie usage
    // lesson instead.
    data()->updateTutorialAsCompleted("jjdibdsf2");
    ASSERT_TRUE(open());
    ASSERT_TRUE(kiosk->zombieUsageMode());
    harness.stepSeconds(0.4f);
    EXPECT_EQ(tutorial().conversationId(), 6);
    closeConversation();
    // closeConversation() has already let one second pass after hiding the bubble, so the pause
    // and the glide have 4.2 seconds in all.
    harness.stepSeconds(3.2f); // a pause, then the glide to the first row
    EXPECT_FLOAT_EQ(kiosk->worldNode()->position().y, kiosk->snapPositions()[1]);
    EXPECT_EQ(tutorial().conversationId(), 7);
    closeConversation();
    EXPECT_TRUE(tutorial().fingerShown());
    EXPECT_TRUE(tutorial().taskListShown());
    EXPECT_TRUE(gates(true, false));

    // Machine 1 is fed and runs; its first product ends the lesson after following it down.
    auto machine = kiosk->machineWithId(MachineIds(1));
    // Clicks until the machine runs, three times at most, and stops at once when it does so that
    // no extra click reaches a running machine. The assert below catches one that did not start.
    for (int i = 0; i < 3 && !machine->isMachineRunning(); ++i) kiosk->machineClicked(machine);
    ASSERT_TRUE(machine->isMachineRunning());
    // The product is reported by hand instead of waiting for the machine to make it. The two
    // seconds then cover following it down and the return to the top position, snapPositions()[0].
    kiosk->productReady(machine.get());
    harness.stepSeconds(2);
    EXPECT_FALSE(kiosk->zombieUsageMode());
    EXPECT_TRUE(data()->isTutorialCompleted("jjdibdsf3"));
    EXPECT_FLOAT_EQ(kiosk->worldNode()->position().y, kiosk->snapPositions()[0]);
    EXPECT_TRUE(gates(true, true));
}

TEST_F(KioskLessonsTest, TheJetpackLessonPointsAtTheShopAfterItsConversation) {
    data()->setPlayerLevel(2);
    ASSERT_TRUE(open());
    ASSERT_TRUE(kiosk->jetpackTutorialMode());
    EXPECT_TRUE(gates(false, false));
    harness.stepSeconds(0.4f);
    EXPECT_EQ(tutorial().conversationId(), 8);
    closeConversation();
    EXPECT_TRUE(tutorial().arrowShown());
    // The arrow is compared with the button's home, its resting place in the layout.
    EXPECT_EQ(tutorial().arrowPosition(), kiosk->uiButton(KioskScene::kShopButtonId)->home);
    EXPECT_TRUE(gates(true, true));
}

TEST_F(KioskLessonsTest, AfterTheFirstFreeCatchingTheFirstMissionRowPulses) {
    data()->setPlayerLevel(3);
    // The earlier lessons are stored before open() so that none of them starts first. The id
    // ending in 7 is left out, as it belongs to the lesson tested here.
    for (const char* id : {"jjdibdsf2", "jjdibdsf3", "jjdibdsf4", "jjdibdsf5"}) data()->updateTutorialAsCompleted(id);
    store({{101, 2}});
    ASSERT_TRUE(open());
    ASSERT_TRUE(kiosk->afterFreeCatchingMode());
    harness.stepSeconds(0.4f);
    EXPECT_EQ(tutorial().conversationId(), 11);
    closeConversation();
    EXPECT_FALSE(kiosk->afterFreeCatchingMode());
    EXPECT_TRUE(data()->isTutorialCompleted("jjdibdsf7"));
    ASSERT_TRUE(kiosk->missionButton(0));
    EXPECT_TRUE(kiosk->missionButton(0)->isHighlighted());
    // The flag alone would not show that the row moves, so the tagged action on the button's node
    // is checked too.
    EXPECT_NE(kiosk->missionButton(0)->getButtonNode()->actionByTag(GNButtonData::kHighlightTag), nullptr);
}

// Before the store's query has answered the currency shop cannot sell: its button goes, the counters take its corner,
// and a lesson that restores the interface leaves the corner to them.
TEST_F(KioskLessonsTest, TheCurrencyButtonWaitsForTheStoreAlsoWhenALessonRestoresTheInterface) {
    data()->setPlayerLevel(6);
    for (const bool storeReady : {true, false}) {
        SCOPED_TRACE(storeReady ? "store ready" : "store not answered");
        // The wrapper is fetched before the flag is written, so whatever creating it does comes
        // first and cannot undo the value for this round.
        gn::IAPWrapper::sharedWrapper();
        gn::IAPWrapper::Status::queryReady = storeReady;
        // The round before stored this id when its league popup closed; left in place, it would
        // make showRankIntro() do nothing.
        data()->removeCompletedTutorial("jjdibdsf28");
        ASSERT_TRUE(open());
        const KioskUIButton* currency = kiosk->uiButton(KioskScene::kCurrencyButtonId);
        ASSERT_TRUE(currency && currency->graphics && kiosk->currencyIndicator());
        EXPECT_EQ(currency->graphics->isVisible(), storeReady);
        const float plateX = kiosk->currencyIndicator()->cashPlate()->position().x;
        // The home is the button's middle, so half the width is taken off to get its left edge.
        // With a home at 300 and a width of 80 the edge is at 260, and the cash plate belongs at
        // 254.
        const float buttonLeft = currency->home.x - 0.5f * currency->graphics->buttonRect.size.width;
        if (storeReady)
            EXPECT_FLOAT_EQ(plateX, buttonLeft - 6);
        else
            EXPECT_GT(plateX, buttonLeft) << "in the button's corner";

        kiosk->showRankIntro();
        ASSERT_TRUE(kiosk->rankIntroRunning());
        EXPECT_FALSE(currency->graphics->isVisible()) << "the lesson hides it";
        ASSERT_NO_FATAL_FAILURE(openAndCloseTheLeaguePopup());
        ASSERT_FALSE(kiosk->rankIntroRunning());
        // Ending the lesson shows the interface again, but the currency button may return only if
        // the store has answered. Otherwise it would cover the counters that moved into its
        // corner.
        EXPECT_EQ(currency->graphics->isVisible(), storeReady) << "the restored interface keeps the corner";
        tutorial().hideUiArrow();
    }
}

} // namespace
