/*
 * Checks the league ranks popup: a scrolling strip of rank columns whose state follows from the
 * player's rank score. A test sets the score, opens the kiosk scene and then the popup, which
 * builds its columns from that score, centres the current rank and turns reached badges into
 * buttons. Presses go in either as direct button calls or as touches through the harness. The
 * popup also shares two flags with GameState, which decide whether a permission answer restarts
 * the scene and whether the next scene reopens the popup.
 */
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "engine/events/EventListener.h"
#include "frontend/TutorialLayer.h"
#include "kiosk/PopupCompetition.h"
#include "kiosk/RankItem.h"
#include "tests/kiosk/KioskSceneFixture.h"
#include "tests/support/Pictures.h"
#include "ui/GNButtonData.h"
#include "ui/ScalableBgSprite.h"
#include "ui/ScrollController.h"

namespace {

// The league ranks popup over the kiosk of a player past its lesson, whose rank score a test sets.
class PopupCompetitionTest : public KioskSceneTest {
protected:
    // The lesson is marked as done so that its conversation doesn't start over the popup. The base
    // set-up comes first, as data() is used right after it.
    void SetUp() override {
        KioskSceneTest::SetUp();
        loadPopupAtlases();
        data()->setPlayerLevel(20);
        data()->updateTutorialAsCompleted("jjdibdsf28");
    }
    // The score is stored before the scene and popup are opened, since the columns are laid out
    // from it. The wait lets the opening animation finish before positions are read. Returns null
    // if the scene doesn't open, so callers assert on the result.
    std::shared_ptr<PopupCompetition> openWithScore(int score) {
        data()->updateRankScore(score);
        if (!open()) return {};
        kiosk->openCompetition();
        harness.stepSeconds(0.4f);
        return std::static_pointer_cast<PopupCompetition>(kiosk->popupSlot(KioskScene::PopupSlot::LeagueRank));
    }
    // Hands the badge's button straight to the popup without a touch, so it works for columns
    // scrolled out of view too.
    static void press(const std::shared_ptr<PopupCompetition>& popup, int rank) {
        const auto& button = popup->rankItems()[std::size_t(rank)]->buttonData();
        popup->buttonClicked(button->buttonId, nullptr, button);
    }
};

// The shipped second layout hides the social area and stands the columns lower on taller steps; the first keeps the
// area and the plain positions.
TEST_F(PopupCompetitionTest, TheSecondLayoutSwitchPlacesTheColumnsAndTheSocialArea) {
    const struct {
        bool secondLayout;
        float columnY;
        bool socialArea;
    } cases[] = {{true, -280, false}, {false, -220, true}};
    for (const auto& c : cases) {
        // The switch is set before opening, as the layout is chosen when the popup is built, and
        // each pass opens a fresh one.
        DebugVariables::sharedVariables()->competitionAltLayout = c.secondLayout;
        auto popup = openWithScore(0);
        ASSERT_TRUE(popup) << c.secondLayout;
        ASSERT_FALSE(popup->rankItems().empty());
        EXPECT_FLOAT_EQ(popup->rankItems().front()->position().y, c.columnY) << c.secondLayout;
        ASSERT_TRUE(popup->facebookNode());
        EXPECT_EQ(popup->facebookNode()->isVisible(), c.socialArea) << c.secondLayout;
    }
}

TEST_F(PopupCompetitionTest, ColumnsShowPassedCurrentAndLockedRanksByTheScore) {
    struct Case {
        int score, current; // -1: every rank done
        float fill;
    } cases[] = {{0, 0, 0}, {4, 0, 0.8f}, {5, 1, 0}, {1959, 18, 199.0f / 200}, {1960, -1, 1}};
    // The fill is the progress within the current rank. Rank 0 takes 5 points, so a score of 4
    // fills 4 / 5 = 0.8 and a score of 5 moves on to rank 1 with an empty bar. At 1959 the last
    // rank, 18, lacks one of its 200 points, and 1960 completes it.
    for (const auto& c : cases) {
        auto popup = openWithScore(c.score);
        ASSERT_TRUE(popup) << c.score;
        ASSERT_EQ(popup->rankItems().size(), 19u);
        for (const auto& item : popup->rankItems()) {
            const int id = int(item->rankId());
            // With current at -1 every id counts as passed and none equals it, so a finished
            // league has no current column.
            const bool passed = c.current < 0 || id < c.current, current = id == c.current;
            EXPECT_EQ(item->isReached(), passed || current) << c.score << " rank " << id;
            EXPECT_EQ(item->isCurrentRank(), current) << c.score << " rank " << id;
            EXPECT_EQ(item->showsCheckMark(), passed) << c.score << " rank " << id;
            EXPECT_EQ(item->showsName(), passed || current) << c.score << " rank " << id;
            EXPECT_EQ(bool(popup->buttonWithId(RankItem::kFirstButtonId + id)), passed || current)
                << "only reached badges are buttons";
            EXPECT_EQ(item->currentStroke()->parent() != nullptr, current) << c.score << " rank " << id;
            if (current) {
                EXPECT_FLOAT_EQ(item->fillRatio(), c.fill) << c.score;
            }
            if (!passed && !current) {
                EXPECT_EQ(item->badgeSprites()->colour(), engine::Color3B(0, 0, 0));
            }
        }
        EXPECT_EQ(popup->rankBarNode()->position().y, c.current < 0 ? 164 : 148) << c.score;
        EXPECT_FALSE(popup->facebookNode()->isVisible());
    }
}

TEST_F(PopupCompetitionTest, TheStripCentresTheCurrentRankWithinItsEnds) {
    struct Case {
        int score;
        float x; // the strip's offset
    } cases[] = {{0, 0}, {300, 423 - (122 + 230 * 8)}, {1960, 846 - 4384}};
    // The view is 846 wide and columns are 230 apart from 122. Score 300 lies in rank 8, centred
    // at 122 + 230 * 8 = 1962, which gives 423 - 1962 = -1539. Rank 0 would need +301 and is held
    // at 0. At 1960 the strip rests at its right end, 846 - 4384 = -3538.
    for (const auto& c : cases) {
        auto popup = openWithScore(c.score);
        ASSERT_TRUE(popup) << c.score;
        EXPECT_NEAR(popup->scrollContent()->position().x, c.x, 0.5f) << c.score;
    }
    // Columns rise with the rank: rank 18's box stands 152 points higher than rank 0's.
    auto popup = openWithScore(0);
    EXPECT_FLOAT_EQ(popup->rankItems()[18]->badgeBasePosition().y - popup->rankItems()[0]->badgeBasePosition().y, 152);
}

TEST_F(PopupCompetitionTest, ABadgePressEnlargesItUntilTheNextTouch) {
    auto popup = openWithScore(300);
    ASSERT_TRUE(popup);
    press(popup, 2);
    EXPECT_EQ(popup->selectedRankItem(), popup->rankItems()[2]);
    harness.stepSeconds(0.2f);
    EXPECT_FLOAT_EQ(popup->rankItems()[2]->badgeNode()->scale(), 1.4f);
    // Selecting another badge must also shrink the one before, so at most one stands enlarged.
    press(popup, 5);
    harness.stepSeconds(0.2f);
    EXPECT_FLOAT_EQ(popup->rankItems()[2]->badgeNode()->scale(), 1);
    EXPECT_EQ(popup->selectedRankItem(), popup->rankItems()[5]);

    // The id alone selects nothing: without the button's data the popup keeps its present
    // selection.
    popup->buttonClicked(RankItem::kFirstButtonId + 3, nullptr, nullptr);
    EXPECT_EQ(popup->selectedRankItem(), popup->rankItems()[5]) << "no badge button, no selection";
    harness.tap(engine::Vec2(20, 20)); // any touch
    harness.stepSeconds(0.2f);
    EXPECT_FALSE(popup->selectedRankItem());
    EXPECT_FLOAT_EQ(popup->rankItems()[5]->badgeNode()->scale(), 1);
}

TEST_F(PopupCompetitionTest, ADragThatStartsOnABadgeScrollsTheStripAndClicksNothing) {
    auto popup = openWithScore(300);
    ASSERT_TRUE(popup);
    // Rank 8 is the current one at this score, so its badge is both in the middle of the view and
    // a working button.
    const auto& item = popup->rankItems()[8];
    const engine::Vec2 start = item->toWorld(item->badgeBasePosition());
    harness.touchDown(1, start);
    harness.touchMove(1, start + engine::Vec2(-10, 0));
    harness.touchMove(1, start + engine::Vec2(-40, 0));
    harness.touchUp(1, start + engine::Vec2(-40, 0));
    EXPECT_FALSE(popup->selectedRankItem()) << "the drag took the press";
    EXPECT_FALSE(item->buttonData()->isDisabled()) << "the badge is a button again";
    harness.stepSeconds(1); // the strip comes to rest
    // The world position is worked out again, because the drag has moved the badge away from
    // start.
    harness.tap(item->toWorld(item->badgeBasePosition()));
    EXPECT_EQ(popup->selectedRankItem(), item) << "a tap still selects";
}

TEST_F(PopupCompetitionTest, TheFirstOpeningTellsItsLessonAndAPermissionAnswerRestartsOnlyWhileAReopenIsDue) {
    data()->removeCompletedTutorial("jjdibdsf28");
    auto popup = openWithScore(0);
    ASSERT_TRUE(popup);
    EXPECT_EQ(kiosk->tutorialLayer()->conversationId(), ConversationId(27));
    EXPECT_TRUE(data()->isTutorialCompleted("jjdibdsf28"));

    int restarts = 0;
    auto listener = GNUtils::addCustomEventListenerCallWithVoid("RESTART_SCENE_EVENT", [&restarts] { ++restarts; });
    auto state = GameState::sharedState();
    // A restart is owed but no reopening is due yet. The first answer turns one flag into the
    // other and restarts, and the second restarts because the reopening is now due, which makes
    // two.
    state->facebookRestartPending = true;
    state->reopenCompetitionOnLoad = false;
    popup->animateOut(); // the answers come while the popup is gone
    harness.stepSeconds(0.5f);
    popup.reset();
    // The call is static, so an answer is handled even when no popup exists to hear the event.
    PopupCompetition::facebookStatusChanged();
    PopupCompetition::facebookStatusChanged();
    EXPECT_EQ(restarts, 2) << "until the rebuilt scene reopens the popup";
    EXPECT_TRUE(state->reopenCompetitionOnLoad);
    EXPECT_FALSE(state->facebookRestartPending);

    // Opening the scene uses up the reopen flag, so the popup comes back once and not on each
    // later load.
    ASSERT_TRUE(open()); // the rebuilt scene
    EXPECT_FALSE(state->reopenCompetitionOnLoad);
    ASSERT_TRUE(kiosk->popupSlot(KioskScene::PopupSlot::LeagueRank)) << "the popup is back";
    GNUtils::dispatchCustomEvent("FacebookScoresUserDidGrantPermission");
    EXPECT_EQ(restarts, 2) << "no reopen is due";
    // With the flag set by hand, the same kind of answer that was ignored a moment ago restarts
    // the scene.
    state->reopenCompetitionOnLoad = true;
    GNUtils::dispatchCustomEvent("FacebookScoresUserDidNotGrantPermission");
    EXPECT_EQ(restarts, 3) << "the popup hears both answers";
    EXPECT_TRUE(kiosk->restartPending());
}

// The league ranks strip over the kiosk, as build/pictures/kiosk-league-popup.png.
TEST_F(PopupCompetitionTest, TheLeaguePopupLeavesAPicture) {
    // Score 300 puts rank 8 in the middle, so passed, current and locked columns all appear in one
    // picture.
    auto popup = openWithScore(300);
    ASSERT_TRUE(popup);
    ASSERT_TRUE(harness.renderPNG(picturePath("kiosk-league-popup")));
}

} // namespace
