// The controls' help: the power tip by the player's level and shots, the boss tips in their order, what follows
// the end of each kind of conversation, and the intro texts on their timelines.
#include "tests/hud/ControlsFixture.h"

#include "app/DebugVariables.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "frontend/TutorialLayer.h"
#include "state/GameData.h"
#include "tests/support/SoundsPlayed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace controls_test;
using testing_support::soundsPlayed;

// Adds an event log to ControlsTest. A test clears the log, drives the controls and compares the
// whole vector, which checks the order of the recorded events and that no other recorded one came
// between.
class ControlsTips : public ControlsTest {
protected:
    // Every custom event of the hunt's conversation ends, in order.
    std::vector<std::string> events;
    // Must stay below events: members are built in declaration order and destroyed in reverse, so
    // the vector exists for as long as the handles that write to it. The lambda captures name by
    // value, and the string literals it points to outlive the loop.
    std::vector<EventListenerHandle> listeners = [this] {
        std::vector<EventListenerHandle> made;
        for (const char* name : {"PAUSE_GAME", "RESUME_BUTTON_PRESSED", "UNPAUSE_BUTTON_PRESSED",
                                 "SHOW_ENDING_SCREEN", "PLAYER_LEFT_TO_NEXT_LEVEL", "CHARACTER_BUBBLE_HIDDEN"})
            made.push_back(GNUtils::addCustomEventListenerCallWithVoid(name, [this, name] { events.push_back(name); }));
        return made;
    }();
    // The boss level with its intro over.
    void bossLevelUnderway() {
        // Build comes first so that the flags land on the new controls. Setting them by hand
        // spares the test from playing the countdown.
        build(kBossLevel);
        controls->_introTextShowing = false;
        controls->_controlsEnabled = true;
    }
};

TEST_F(ControlsTips, ThePowerTipComesForNewHuntersAndGoesWithAFullPowerShot) {
    auto game = GameData::sharedData();
    // Levels 3 and 10 lie just outside the range that gets the tip, while 9 below is inside.
    // Twenty weak shots exceed the twelve that bring back a learnt tip, so the level alone keeps
    // it away.
    for (int level : {3, 10}) {
        game->setPlayerLevel(level);
        build();
        for (int i = 0; i < 20; ++i) controls->weakShotWithHarpoon();
        EXPECT_FALSE(controls->_powerTipShown) << level;
    }
    game->setPlayerLevel(9);
    build();
    ASSERT_TRUE(controls->_powerTipEnabled);
    // Before the tip is learnt, a single weak shot is enough to bring it up.
    controls->weakShotWithHarpoon();
    EXPECT_TRUE(controls->_powerTipShown);
    EXPECT_TRUE(controls->_shootTipHolder->isVisible());
    harness.stepSeconds(0.45f);
    EXPECT_FLOAT_EQ(controls->_shootTipArrow->scale(), 1);
    // One full-power shot completes the tutorial and resets the weak-shot count at once, but the
    // holder is only expected to be hidden after a further 0.25 s.
    controls->powerShotWithHarpoon();
    EXPECT_TRUE(game->isTutorialCompleted("jjdibdsf10"));
    EXPECT_EQ(Controls::weakShotCount(), 0);
    harness.stepSeconds(0.25f);
    EXPECT_FALSE(controls->_shootTipHolder->isVisible());
    // Learnt: the tip returns on the twelfth weak shot in a row; the fourth full-power shot is remembered.
    for (int i = 0; i < 11; ++i) controls->weakShotWithHarpoon();
    // The count restarted from 0, so eleven weak shots are still one short of the twelve needed.
    EXPECT_FALSE(controls->_powerTipShown);
    controls->weakShotWithHarpoon();
    EXPECT_TRUE(controls->_powerTipShown);
    // The full-power shot above was the first, so three more give 1 + 3 = 4.
    for (int i = 0; i < 3; ++i) controls->powerShotWithHarpoon();
    EXPECT_TRUE(game->isTutorialCompleted("jjdibdsf11"));
    EXPECT_EQ(Controls::powerShotCount(), 4);
}

TEST_F(ControlsTips, InOtherLanguagesATipIsThePlainArrowWithItsTextWrappedOverIt) {
    // The language is set before build because the tips are examined just as build leaves them.
    TextManager::sharedManager()->english = false;
    for (const int level : {kOrdinaryLevel, kBossLevel}) {
        SCOPED_TRACE(level);
        build(level);
        std::vector<engine::Sprite*> tips = {controls->_shootTipArrow.get()};
        if (level == kBossLevel) tips.push_back(controls->_aimTipArrow.get());
        for (const auto& tip : tips) {
            ASSERT_TRUE(tip);
            // Stops the test before children are indexed: 0 is the arrow and 1 the text over it.
            ASSERT_EQ(tip->children().size(), 2u);
            EXPECT_EQ(static_cast<engine::Sprite*>(tip->children()[0])->frameName(), "power_tip_arrow_2.png");
            auto* text = static_cast<TextContainer*>(tip->children()[1]);
            // The static_cast above checks nothing at run time, so the type name is asserted
            // before bitmapLabel is used.
            ASSERT_EQ(text->typeName(), "TextContainer");
            EXPECT_EQ(text->position(), engine::Vec2(0, 76));
            // Wrapped within 82 points at size 0.25, not shrunk onto one line.
            ASSERT_TRUE(text->bitmapLabel());
            // The limit is in the label's own units, before scaling: 82 / 0.25 = 328, which is 82
            // points on screen.
            EXPECT_FLOAT_EQ(text->bitmapLabel()->maxLineWidth(), 82 / 0.25f);
        }
        if (level == kBossLevel) {
            // The arrow is turned by 90 and its text by -90, so the two cancel out and the words
            // stay level.
            EXPECT_EQ(controls->_aimTipArrow->rotation(), 90);
            EXPECT_EQ(controls->_aimTipArrow->children()[1]->rotation(), -90);
        }
    }
}

TEST_F(ControlsTips, OnABossLevelTheAimTipComesFirstThenTheShootTip) {
    bossLevelUnderway();
    // The tip is absent at 0.2 s and present at 0.3 s, so its delay falls between the two.
    harness.stepSeconds(0.2f);
    EXPECT_FALSE(controls->_bossAimTipShown);
    harness.stepSeconds(0.1f);
    ASSERT_TRUE(controls->_bossAimTipShown);
    EXPECT_TRUE(controls->_rightButtonPressedImage->isVisible());
    EXPECT_FALSE(controls->_bossShootTipShown);
    // Up closes it; the shoot tip follows in the next frame and lights up the shoot button.
    harness.touchDown(1, centreOf(controls->_leftButtonRect));
    // The tips change over in two steps: this frame handles the touch and closes the aim tip, the
    // next one opens the shoot tip.
    frame();
    EXPECT_FALSE(controls->_bossAimTipShown);
    EXPECT_TRUE(GameData::sharedData()->isTutorialCompleted("jjdibdsf37"));
    EXPECT_TRUE(controls->_rightButtonImage->isVisible());
    frame();
    EXPECT_TRUE(controls->_bossShootTipShown);
    EXPECT_TRUE(controls->_shootButtonHighlighted);
    // A weak shot shows no power tip over it, a full-power shot leaves it.
    controls->_powerTipEnabled = true;
    // The power tip was enabled by hand, so its absence after this weak shot comes from the boss
    // tip and not from a disabled flag.
    controls->weakShotWithHarpoon();
    controls->powerShotWithHarpoon();
    EXPECT_FALSE(controls->_powerTipShown);
    EXPECT_TRUE(controls->_bossShootTipShown);
    controls->weaponChanged(EquipmentIdBossTranquilizer);
    // Touch 1 has not been lifted from the aim button, so the shoot button is pressed with an id
    // of its own.
    harness.touchDown(2, centreOf(controls->_shootButtonRect));
    harness.stepFrames(2);
    EXPECT_FALSE(controls->_bossShootTipShown);
    EXPECT_TRUE(GameData::sharedData()->isTutorialCompleted("jjdibdsf38"));

    // Both learnt: a later boss level shows neither.
    bossLevelUnderway();
    // 0.5 s is well past the 0.3 s by which the aim tip had appeared the first time.
    harness.stepSeconds(0.5f);
    EXPECT_FALSE(controls->_bossAimTipShown || controls->_bossShootTipShown);
}

TEST_F(ControlsTips, EachConversationsEndLeadsOnItsOwnWay) {
    build();
    controls->showConversationWithId(71);
    EXPECT_EQ(events, std::vector<std::string>{"PAUSE_GAME"});
    events.clear();
    // Set by hand so that the end of the conversation has a player's pause to clear.
    controls->_pausedByPlayer = true;
    controls->tutorialLayerAnimatedOut();
    EXPECT_EQ(events, (std::vector<std::string>{"RESUME_BUTTON_PRESSED", "UNPAUSE_BUTTON_PRESSED",
                                                "CHARACTER_BUBBLE_HIDDEN"}));
    EXPECT_FALSE(controls->_pausedByPlayer);
    EXPECT_TRUE(controls->_controlsEnabled);

    // The harpoon tutorial's end moves on to the second tutorial level before it says so.
    events.clear();
    // The log is not cleared after this call, so the single event expected below also shows that
    // no PAUSE_GAME was sent here.
    controls->showConversationWithId(3);
    int levelWhenLeaving = 0;
    // Reads the level at the moment the event fires. A check after the call could not tell whether
    // the level changed before or after the event.
    auto leaving = GNUtils::addCustomEventListenerCallWithVoid(
        "PLAYER_LEFT_TO_NEXT_LEVEL", [&] { levelWhenLeaving = GameState::sharedState()->currentLevelNumber; });
    controls->tutorialLayerAnimatedOut();
    EXPECT_EQ(events, std::vector<std::string>{"PLAYER_LEFT_TO_NEXT_LEVEL"});
    EXPECT_EQ(levelWhenLeaving, kSecondTutorialLevel);

    // The first perfect hunt's conversation leaves the controls as they are and ends with the ending screen.
    build();
    events.clear();
    controls->showEndConversationWithId(28);
    EXPECT_FALSE(controls->_everythingHidden);
    controls->tutorialLayerAnimatedOut();
    EXPECT_EQ(events, std::vector<std::string>{"SHOW_ENDING_SCREEN"});
    // Conversation 5 is the contrast to 28: it hides everything, where 28 left the flag false.
    controls->showEndConversationWithId(5);
    EXPECT_TRUE(controls->_everythingHidden);

    // Task 1 of the first tutorial lets the player shoot.
    build(kNoShootingTutorialLevel);
    // Confirms that shooting starts out disabled, so task 1 is what enables it.
    ASSERT_FALSE(controls->_shootingEnabled);
    controls->taskCompleted(1);
    EXPECT_TRUE(controls->_shootingEnabled && controls->_shootButton->isVisible());
    EXPECT_TRUE(controls->_shootButtonHighlighted);
}

TEST_F(ControlsTips, TheCatchAllTextSweepsAcrossOnceAndBringsTheControlsBack) {
    build();
    // Starts with the controls off and the intro flag on, so both changes checked at the end are
    // real ones.
    controls->hideAndDisableControls(true, false);
    controls->_introTextShowing = true;
    controls->showCatchAllZombiesText();
    EXPECT_EQ(soundsPlayed("catch_zombies_start.aifc"), 1);
    EXPECT_TRUE(controls->_catchTextHolder->isVisible());
    // Times add up from the start of the text: settled by 0.8 s, end sound between 1.9 and 2.0 s,
    // holder hidden by 2.4 s, controls back by 2.75 s.
    harness.stepSeconds(0.8f);
    EXPECT_EQ(controls->_catchText1->position(), engine::Vec2(-25, 68)); // settled
    harness.stepSeconds(1.1f);
    EXPECT_EQ(soundsPlayed("catch_zombies_end.aifc"), 0);
    harness.stepSeconds(0.1f);
    EXPECT_EQ(soundsPlayed("catch_zombies_end.aifc"), 1);
    harness.stepSeconds(0.4f);
    EXPECT_FALSE(controls->_introTextShowing);
    EXPECT_FALSE(controls->_catchTextHolder->isVisible());
    harness.stepSeconds(0.35f);
    EXPECT_TRUE(controls->_controlsEnabled);
    // A second call does nothing audible: the sound count is a running total and stays at 1.
    controls->showCatchAllZombiesText();
    EXPECT_EQ(soundsPlayed("catch_zombies_start.aifc"), 1);
}

TEST_F(ControlsTips, TheBossCountdownDigitsDrawOverItsLinesInEveryLanguage) {
    for (const bool english : {true, false}) {
        SCOPED_TRACE(english);
        TextManager::sharedManager()->english = english;
        build(kBossLevel);
        const std::vector<engine::Node*> lines = {controls->_catchText1.get(), controls->_catchText2.get(),
                                                  controls->_catchText3.get()};
        std::vector<engine::Node*> expected;
        // Lines that a language does not use are null and are skipped. English has three lines and
        // three digits, 6 children; the other case has one line and three digits, 4.
        for (engine::Node* line : lines)
            if (line) expected.push_back(line);
        expected.push_back(controls->_catchBossNumber1.get());
        expected.push_back(controls->_catchBossNumber2.get());
        expected.push_back(controls->_catchBossNumber3.get());
        EXPECT_EQ(expected.size(), english ? 6u : 4u);
        // Compares the order as well as the content, since later siblings are drawn over earlier
        // ones.
        EXPECT_EQ(controls->_catchTextHolder->children(), expected);
    }
}

TEST_F(ControlsTips, TheBossCountdownEndsOnTimeAndDropsTheBossBarIn) {
    build(kBossLevel);
    ASSERT_TRUE(controls->_catchBossNumber3);
    controls->showCatchBossZombieText();
    const struct {
        float at;
        int clicks, shots;
    } timeline[] = {{0.02f, 1, 0}, {0.55f, 2, 0}, {1.08f, 3, 0}, {1.61f, 3, 1}};
    float now = 0;
    for (const auto& t : timeline) {
        // The table holds times from the start, so each pass steps only the difference, such as
        // 0.55 - 0.02 = 0.53 s. The sound counts are running totals too, which is why clicks stay
        // at 3 when the shot comes.
        harness.stepSeconds(t.at - now);
        now = t.at;
        EXPECT_EQ(soundsPlayed("countdown_click.ogg"), t.clicks) << t.at;
        EXPECT_EQ(soundsPlayed("shotgun_sound.ogg"), t.shots) << t.at;
    }
    // Steps from 1.61 to 3.03 s, just before the intro ends. The next steps reach 3.18 s, past the
    // end, and 3.83 s, when the bar has dropped to y 565.
    harness.stepSeconds(3.03f - now);
    EXPECT_TRUE(controls->_introTextShowing);
    harness.stepSeconds(0.15f); // the controls come back at 3.13 s
    EXPECT_FALSE(controls->_introTextShowing);
    harness.stepSeconds(0.65f);
    EXPECT_EQ(controls->_bossBarRoot->position().y, 640 - 75);
    EXPECT_TRUE(controls->_controlsEnabled);
}

} // namespace
