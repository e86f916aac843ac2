/*
 * Puts the shared GameData into a chosen condition, builds the controls, and drives the rank and
 * challenge panels with synthetic touches or direct calls. Each panel has a state number, a root
 * node that slides vertically and a touch rectangle, and the tests check that the three agree. The
 * states change as soon as a call is made, while the nodes need stepped time to arrive, so
 * positions are compared only after stepping. Level, tutorial marks and the running challenge are
 * set before build(), except where a test is about a change during the hunt.
 */
#include "hud/ChallengeIndicator.h"
#include "services/GameCenterHelper.h"
#include "state/ChallengeTypes.h"
#include "state/GameData.h"
#include "state/GameDataForChallengeItem.h"
#include "tests/hud/ControlsFixture.h"
#include "tests/support/Pictures.h"
#include "ui/ButtonGraphics.h"
#include "ui/GameplayProgressBar.h"
#include "ui/RankProgressBar.h"

using namespace controls_test;
using engine::Vec2;

namespace {

// The numbers the panel state getters return. On the 640-point window a closed panel's root rests
// at y 520, an open one at 380 and a hidden one at 660, above the top edge.
constexpr int kClosed = 0, kOpen = 1, kHidden = 2;

// The hunt's top panels on a 1136 x 640 window for a player who has the league (and, when asked, a running
// challenge).
class ControlsPanels : public ControlsTest {
protected:
    // Taking the higher unlock level satisfies both features at once: with unlocks at 5 and 8 the
    // player would get 8. The tutorial mark keeps the challenge hint away; the hint's own test
    // removes it again.
    void SetUp() override {
        ControlsTest::SetUp();
        game()->setPlayerLevel(std::max(game()->levelWhenLeaderboardsUnlocks(), game()->levelWhenChallengesUnlocks()));
        game()->updateTutorialAsCompleted("jjdibdsf33");
    }
    static std::shared_ptr<GameData> game() { return GameData::sharedData(); }
    // Called before build() in these tests, so the controls find the challenge already running
    // when they lay out their panels.
    void runChallenge() { game()->challengeAcceptedWithData(game()->getCurrentChallengeData()); }
    float y(engine::Node* node) const { return node->position().y; }
    float H() const { return 640; }
    // Longer than the ordinary slides and the fade, so positions read afterwards are resting ones.
    // The perfect hunt runs for several seconds and is stepped by hand instead.
    void settle() { harness.stepSeconds(0.7f); }
    // A finger down and up inside the rectangle, as a tap on the panel's bar.
    void tap(const engine::Rect& r) {
        // Press and release each get a frame, so the controls' update sees the finger held before
        // it is lifted.
        harness.touchDown(1, centreOf(r));
        frame();
        harness.touchUp(1, centreOf(r));
        frame();
    }
};

TEST_F(ControlsPanels, ATapOpensTheRankPanelAndTheNextTouchClosesIt) {
    build();
    engine::Node* top = controls->topPanelRoot();
    const float closed = y(top);
    EXPECT_NEAR(closed, H() - 120, 0.01f);
    // An empty rectangle is how a panel that cannot be opened shows itself, so this must hold
    // before the tap means anything.
    ASSERT_GT(controls->rankButtonRect().size.width, 0);
    tap(controls->rankButtonRect());
    settle();
    EXPECT_EQ(controls->rankInfoPanelState(), kOpen);
    EXPECT_NEAR(y(top), H() - 260, 0.01f) << "140 points lower when open";
    EXPECT_TRUE(controls->rankInfoPanel()->isVisible());

    // The closing touch is away from the bar's centre on purpose: an open panel does not need to
    // be hit on its button to close.
    harness.touchDown(1, Vec2(500, 300));
    frame();
    harness.touchUp(1, Vec2(500, 300));
    settle();
    EXPECT_EQ(controls->rankInfoPanelState(), kClosed);
    EXPECT_NEAR(y(top), closed, 0.01f);
    EXPECT_FALSE(controls->rankInfoPanel()->isVisible()) << "faded out and hidden";
}

// With the level one short of the unlock, the touch rectangle has no width and starts left of the
// screen, so no finger can land in it.
TEST_F(ControlsPanels, BelowTheLeagueLevelTheRankPanelCannotBeOpened) {
    game()->setPlayerLevel(game()->levelWhenLeaderboardsUnlocks() - 1);
    build();
    EXPECT_EQ(controls->rankButtonRect().size.width, 0);
    EXPECT_LT(controls->rankButtonRect().origin.x, 0);
}

TEST_F(ControlsPanels, WithAChallengeThePanelsStandSideBySideAndOpeningOneHidesTheOther) {
    runChallenge();
    build();
    engine::Node* top = controls->topPanelRoot();
    engine::Node* challenge = controls->challengePanelRoot();
    ASSERT_TRUE(challenge);
    // 568 is the middle of the 1136-point window: the challenge panel stands left of it and the
    // rank panel right, at the same height.
    EXPECT_LT(challenge->position().x, 568);
    EXPECT_GT(top->position().x, 568);
    EXPECT_FLOAT_EQ(challenge->position().y, top->position().y);

    tap(controls->challengeButtonRect());
    settle();
    EXPECT_EQ(controls->challengeInfoPanelState(), kOpen);
    EXPECT_EQ(controls->rankInfoPanelState(), kHidden);
    EXPECT_NEAR(y(top), H() + 20, 0.01f) << "above the screen";
    EXPECT_NEAR(y(challenge), H() - 260, 0.01f);

    // Closing the challenge panel brings both to rest, each moved once.
    controls->closeChallengeInfoPanel();
    // Both states are back to closed before a frame has passed; only the nodes still have to
    // travel.
    EXPECT_EQ(controls->challengeInfoPanelState(), kClosed);
    EXPECT_EQ(controls->rankInfoPanelState(), kClosed);
    // A second running action would mean that two moves were started on the same node and compete
    // for its position.
    EXPECT_EQ(challenge->runningActionCount(), 1u);
    settle();
    EXPECT_NEAR(y(top), H() - 120, 0.01f);
    EXPECT_NEAR(y(challenge), H() - 120, 0.01f);
}

// A touch that begins while a panel is open is spent on closing it, wherever it lands. Going from
// one open panel to the other therefore takes two taps.
TEST_F(ControlsPanels, ATapBegunWhileAPanelIsOpenOnlyClosesIt) {
    runChallenge();
    build();
    tap(controls->rankButtonRect());
    settle();
    ASSERT_EQ(controls->rankInfoPanelState(), kOpen);
    // On the rank panel's own bar: closed, not opened again.
    tap(controls->rankButtonRect());
    settle();
    EXPECT_EQ(controls->rankInfoPanelState(), kClosed);
    // The next tap, on the challenge panel, opens it and sends the rank panel with its zombie bar above the screen.
    tap(controls->challengeButtonRect());
    settle();
    EXPECT_EQ(controls->challengeInfoPanelState(), kOpen);
    EXPECT_EQ(controls->rankInfoPanelState(), kHidden);
    EXPECT_NEAR(y(controls->topPanelRoot()), H() + 20, 0.01f);
    // A tap on the rank button's place while the challenge panel is open opens nothing either.
    tap(controls->rankButtonRect());
    settle();
    EXPECT_EQ(controls->challengeInfoPanelState(), kClosed);
    EXPECT_EQ(controls->rankInfoPanelState(), kClosed);
}

// Hiding sends both panels above the screen, unlike opening one, which hides only the other.
// Showing returns them to closed, not to open.
TEST_F(ControlsPanels, HidingTheControlsHidesThePanelsAndShowingBringsThemBackToRest) {
    runChallenge();
    build();
    controls->hideInfoPanels();
    settle();
    EXPECT_EQ(controls->rankInfoPanelState(), kHidden);
    EXPECT_EQ(controls->challengeInfoPanelState(), kHidden);
    EXPECT_NEAR(y(controls->challengePanelRoot()), H() + 20, 0.01f);
    controls->showInfoPanels();
    settle();
    EXPECT_EQ(controls->rankInfoPanelState(), kClosed);
    EXPECT_NEAR(y(controls->topPanelRoot()), H() - 120, 0.01f);
}

TEST_F(ControlsPanels, AFailedChallengeLeavesTheRankPanelAloneInTheMiddle) {
    runChallenge();
    build();
    // The state is changed behind the controls' back and no call tells them, so the new layout has
    // to come from their own updates while time is stepped.
    game()->getCurrentChallengeData()->state = ChallengeStateFailed;
    settle();
    EXPECT_NEAR(controls->topPanelRoot()->position().x, 568, 0.01f);
    // The faded panel must lose its touch area as well, or an invisible button would still take
    // taps.
    EXPECT_EQ(controls->challengeButtonRect().size.width, 0);
    EXPECT_EQ(controls->challengePanelRoot()->opacity(), 0);
    EXPECT_NEAR(centreOf(controls->rankButtonRect()).x, 568, 0.01f) << "the touch area followed";
    EXPECT_EQ(controls->challengeInfoPanelState(), kClosed) << "the states are not changed";
}

TEST_F(ControlsPanels, TheFirstChallengeOpeningEndsItsHint) {
    // Undoes the mark from SetUp. It has to happen before build(), which creates the hint arrow
    // only while the tutorial is open.
    game()->removeCompletedTutorial("jjdibdsf33");
    runChallenge();
    build();
    ASSERT_TRUE(controls->challengeHintArrowHolder());
    controls->openChallengeInfoPanel();
    // No frame is stepped in between: the opening call itself drops the arrow and records the
    // tutorial.
    EXPECT_FALSE(controls->challengeHintArrowHolder());
    EXPECT_TRUE(game()->isTutorialCompleted("jjdibdsf33"));
}

TEST_F(ControlsPanels, APerfectHuntOpensTheRankPanelSlowlyFreezesThePanelsThenSlidesItAway) {
    // Marks the first perfect hunt tutorial as seen, so the plain animation is tested without it.
    game()->updateTutorialAsCompleted("drgfkehn51");
    build();
    controls->showPerfectHuntAnimation();
    EXPECT_EQ(controls->rankInfoPanelState(), kOpen);
    EXPECT_TRUE(controls->perfectHuntAnimating());
    // While the animation holds the panels, a close request is ignored and not kept for later: the
    // panel is still open 3.6 s in.
    controls->closeRankInfoPanel();
    EXPECT_EQ(controls->rankInfoPanelState(), kOpen) << "frozen until the icon flies";
    harness.stepSeconds(0.6f);
    EXPECT_FALSE(controls->perfectHuntAnimating());
    harness.stepSeconds(3.0f);
    EXPECT_EQ(controls->rankInfoPanelState(), kOpen);
    // This reaches 4.8 s after the start. The panel was open at 3.6 s, so the slide away falls
    // between the two.
    harness.stepSeconds(1.2f);
    EXPECT_EQ(controls->rankInfoPanelState(), kHidden) << "slid away after the icon landed";
    EXPECT_NEAR(y(controls->topPanelRoot()), H() + 20, 0.01f);
}

TEST_F(ControlsPanels, ThePerfectHuntBadgeLandsOnTheRankBarsIconNotOnItsCorner) {
    // The frame needs a real size. With an empty one the icon's middle and corner would coincide,
    // and the test could not tell a right landing from a wrong one.
    engine::FrameCache::shared().registerFrame("perfect_hunt_icon.png", engine::Size(40, 40));
    game()->updateTutorialAsCompleted("drgfkehn51");
    build();
    controls->showPerfectHuntAnimation();
    harness.stepSeconds(0.55f); // the flight has started
    const auto& icon = controls->_rankProgressBar->perfectHuntIcon();
    ASSERT_TRUE(icon);
    const auto& panel = controls->topPanelRoot();
    // The position is taken through world space into the top panel's coordinates, the space in
    // which the badge's landing place is compared below.
    const Vec2 onIcon = panel->toLocal(controls->_rankProgressBar->toWorld(icon->position()));
    const Vec2 corner = panel->toLocal(icon->toWorld(Vec2(0, 0)));
    ASSERT_GT(onIcon.distance(corner), 5.0f);
    harness.stepSeconds(3.0f); // 2.97 s later the badge has landed
    const auto& badge = controls->_zombieProgressBar->perfectHuntNode();
    ASSERT_TRUE(badge);
    EXPECT_NEAR(badge->position().x, onIcon.x, 0.01f);
    EXPECT_NEAR(badge->position().y, onIcon.y, 0.01f);
}

// Each row after the first changes one thing that should hold the tutorial back. The level below
// the league is tried separately after the loop.
TEST_F(ControlsPanels, TheFirstPerfectHuntTutorialWaitsForTheLeagueAndAnEmptyScore) {
    struct Case {
        const char* what;
        int level;
        bool boss, done, expected;
    } cases[] = {
        {"first", kOrdinaryLevel, false, false, true},
        {"seen", kOrdinaryLevel, false, true, false},
        {"boss level", kBossLevel, true, false, false},
    };
    for (const Case& c : cases) {
        // GameData is shared by all rounds, so the mark is set or removed explicitly and no row
        // depends on the one before.
        if (c.done)
            game()->updateTutorialAsCompleted("drgfkehn51");
        else
            game()->removeCompletedTutorial("drgfkehn51");
        build(c.level);
        EXPECT_EQ(controls->willShowFirstPerfectHuntTutorial(), c.expected) << c.what;
    }
    // With the mark gone again and an ordinary level built, the player's level is what is left to
    // hold the tutorial back.
    game()->removeCompletedTutorial("drgfkehn51");
    game()->setPlayerLevel(game()->levelWhenLeaderboardsUnlocks() - 1);
    build();
    EXPECT_FALSE(controls->willShowFirstPerfectHuntTutorial()) << "below the league";
    // The score is empty here too, so it cannot be the reason for the refusal above.
    EXPECT_EQ(GameCenterHelper::sharedHelper()->currentScore(), 0);
}

// The open challenge panel beside the resting rank panel: build/pictures/hud-panels.png.
TEST_F(ControlsPanels, APictureShowsTheOpenChallengePanel) {
    runChallenge();
    build();
    controls->openChallengeInfoPanel();
    // Lets the slide finish, so the picture shows resting panels. The test asks only that the
    // picture can be written; it is not compared with another.
    settle();
    ASSERT_TRUE(harness.renderPNG(picturePath("hud-panels")));
}

} // namespace
