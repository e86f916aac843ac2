// The pause screen, the ways out by button and back key, touches and the closing.
#include "tests/hud/GameplayPopupFixture.h"

#include "ui/GNButtonData.h"
#include "tests/support/FreshTest.h"

using namespace popup_test;

namespace {

// Opens a GameplayPopup through PopupWorld, steps it on the virtual clock and compares the events
// it sends with the expected ones. A test calls pause or end, waits out the entrance, presses a
// button, the back key or the screen, then reads world.take(), which hands over the events
// gathered so far and empties the list. GameData and GameState are shared by the cases of a loop,
// so each case sets again what it depends on.
class GameplayPopupTest : public testing_support::FreshTest {
protected:
    void SetUp() override { harness.step(); }

    // Declared before the world because members are destroyed in reverse: the world goes first,
    // while the harness still exists.
    engine::Harness harness;
    PopupWorld world;
};

} // namespace

TEST_F(GameplayPopupTest, ThePauseScreenSlidesItsButtonsInAndResumesOrLeaves) {
    auto popup = world.pause();
    ASSERT_TRUE(popup);
    const engine::Size window = HardwareDetection::realWinSize();
    EXPECT_EQ(popup->_centerNode->position(), engine::Vec2(window.width / 2, window.height / 2));
    ASSERT_TRUE(popup->_titleText);
    EXPECT_TRUE(popup->_buttonData1->isHighlighted());
    EXPECT_TRUE(popup->_highlightSecondButton);

    harness.stepSeconds(0.55f);
    EXPECT_FLOAT_EQ(popup->_background->scaleX(), 63.2f);
    EXPECT_FLOAT_EQ(popup->_titleText->scale(), 1.0f);
    // Leave on the left, continue on the right, their bottom edges 24 points up and 22 points off the centre line.
    const auto& leave = popup->_firstButton;
    const auto& resume = popup->_secondButton;
    EXPECT_EQ(leave->type(), ButtonGraphicTypes(33));
    EXPECT_EQ(resume->type(), ButtonGraphicTypes(35));
    EXPECT_EQ(popup->_buttonData0->getContainerNode(), leave);
    EXPECT_EQ(popup->_buttonData1->getContainerNode(), resume);
    // The position is the button's centre, so half its size (76 high, 112 wide) leads to its
    // edges. The centre of the leave button is therefore at y = 24 + 76 = 100 and 22 + 112 = 134
    // points left of the middle.
    EXPECT_NEAR(onWindow(leave.get()).y - 76, 24, 0.01);
    EXPECT_NEAR(onWindow(leave.get()).x + 112, window.width / 2 - 22, 0.01);
    EXPECT_NEAR(onWindow(resume.get()).x - 112, window.width / 2 + 22, 0.01);

    // Continue: the hunt hears it at once, the closing ends with the popup gone.
    harness.tap(onWindow(resume.get()));
    // One frame delivers the tap. The list must then hold the resume event alone, with the closing
    // event still to come.
    harness.step();
    EXPECT_EQ(world.take(), std::vector<std::string>{"UNPAUSE_BUTTON_PRESSED"});
    EXPECT_FALSE(popup->_updateEnabled);
    // The extra 0.05 s is three frames of slack after the closing.
    harness.stepSeconds(GameplayPopup::kAnimateOutSeconds + 0.05f);
    EXPECT_EQ(world.take(), std::vector<std::string>{"GAMEPLAY_POPUP_ANIMATED_OUT"});
    EXPECT_FALSE(popup->parent());
    // The test's own pointer keeps the popup alive after it left the scene, so a late second
    // closing can be tried; it must send nothing.
    popup->animateOut();
    harness.stepSeconds(1);
    EXPECT_TRUE(world.take().empty());
}

// Each case presses its button once before the entrance is over, where nothing may happen, and
// three times after it, where the event may go out only once.
TEST_F(GameplayPopupTest, EachWayOutSendsItsEventOnceAndOnlyOnceTheButtonsCameIn) {
    struct Case {
        const char* name;
        int level;
        GameplayPopupTypes type;
        int button;
        int plutonium;
        std::vector<std::string> events;
        int plutoniumAfter;
    };
    // A boss retry costs 10 plutonium: 12 leaves 2, while 9 is too little, so no event goes out
    // and the 9 stay.
    const Case cases[] = {
        {"leave", kSwampLevel, GameplayPopupTypePause, GameplayPopup::PauseLeaveButton, 0,
         {"GAMEPLAY_POPUP_LEAVE_TO_MAP"}, 0},
        {"leave a tutorial", 186, GameplayPopupTypePause, GameplayPopup::PauseLeaveButton, 0,
         {"GAMEPLAY_POPUP_LEAVE_TO_MENU"}, 0},
        {"to the map", kSwampLevel, GameplayPopupTypeLevelEnd, GameplayPopup::EndMapButton, 0,
         {"GAMEPLAY_POPUP_LEAVE_TO_MAP"}, 0},
        {"to the kiosk", kSwampLevel, GameplayPopupTypeLevelEnd, GameplayPopup::EndKioskButton, 0,
         {"GAMEPLAY_POPUP_LEAVE_TO_KIOSK"}, 0},
        {"give up the boss", kSwampBossLevel, GameplayPopupTypeLevelEnd, GameplayPopup::EndMapButton, 0,
         {"GAMEPLAY_POPUP_LEAVE_TO_MAP"}, 0},
        {"retry the boss", kSwampBossLevel, GameplayPopupTypeLevelEnd, GameplayPopup::BossRetryButton, 12,
         {"GAMEPLAY_POPUP_RETRY_LEVEL"}, 2},
        {"retry without plutonium", kSwampBossLevel, GameplayPopupTypeLevelEnd, GameplayPopup::BossRetryButton, 9, {},
         9},
    };
    for (const auto& c : cases) {
        PopupWorld::plutonium(c.plutonium);
        // The tutorial case leaves this flag true and the case after it expects false, so it is
        // cleared each time.
        GameState::sharedState()->huntLeftToMenu = false;
        auto popup = c.type == GameplayPopupTypePause ? world.pause(c.level) : world.end(c.level, c.type);
        popup->buttonClicked(c.button);
        EXPECT_TRUE(world.take().empty()) << c.name << ": before the entrance";
        harness.stepSeconds(1.05f);
        // Drops whatever the entrance sent, leaving only the three presses to compare.
        world.take();
        for (int i = 0; i < 3; ++i) popup->buttonClicked(c.button);
        EXPECT_EQ(world.take(), c.events) << c.name;
        // A way out locks the buttons, which is what swallows the second and third press. A
        // refused retry leaves them usable.
        EXPECT_EQ(popup->_buttonsDisabled, !c.events.empty()) << c.name;
        EXPECT_EQ(GameData::sharedData()->currentPremiumCurrencyAmount(), c.plutoniumAfter) << c.name;
        EXPECT_EQ(GameState::sharedState()->huntLeftToMenu, c.level == 186) << c.name;
        popup->removeFromParent();
    }
}

TEST_F(GameplayPopupTest, TheBackKeyActsAsTheButtonOfItsScreen) {
    struct Case {
        const char* name;
        int level;
        GameplayPopupTypes type;
        // Empty when the key has no effect on that screen at that moment.
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"pause", kSwampLevel, GameplayPopupTypePause, {"UNPAUSE_BUTTON_PRESSED", "GAMEPLAY_POPUP_ANIMATED_OUT"}},
        {"level end", kSwampLevel, GameplayPopupTypeLevelEnd, {"GAMEPLAY_POPUP_LEAVE_TO_MAP"}},
        {"tutorial end", kTutorialEndLevel, GameplayPopupTypeLevelEnd, {"GAMEPLAY_POPUP_LEAVE_TO_KIOSK"}},
        {"boss end", kSwampBossLevel, GameplayPopupTypeLevelEnd, {}},
        // The claim waits for its buttons.
        {"rank-up", kSwampLevel, GameplayPopupTypeLevelEndRankUp, {}},
    };
    for (const auto& c : cases) {
        auto popup = c.type == GameplayPopupTypePause ? world.pause(c.level) : world.end(c.level, c.type);
        harness.keyBack();
        harness.stepSeconds(1.05f);
        EXPECT_TRUE(world.take().empty()) << c.name << ": during the entrance";
        harness.keyBack();
        harness.keyBack();
        // Gives the pause screen time to finish closing, so both of its events are in the list.
        // The second key press must not add another.
        harness.stepSeconds(0.5f);
        EXPECT_EQ(world.take(), c.events) << c.name;
        popup->removeFromParent();
    }
}

TEST_F(GameplayPopupTest, ATapDuringTheResultsBringsTheButtonsInOnce) {
    PopupWorld::hunt({kYellowZombie, kYellowZombie});
    auto popup = world.end(kSwampLevel);
    // Read before the slide, so the final height can be checked as this value plus exactly one
    // slide distance.
    const float resting = popup->_secondButton->position().y;
    // Touches pass through while the popup comes in.
    harness.tap(engine::Vec2(10, 10));
    EXPECT_TRUE(popup->_touchPoints.empty());
    EXPECT_FALSE(popup->_buttonsShown);
    harness.stepSeconds(1.05f);
    harness.touchDown(1, engine::Vec2(10, 10));
    EXPECT_EQ(popup->_touchPoints.size(), 1u);
    harness.touchMove(1, engine::Vec2(30, 12));
    // A move updates the entry made by the touch down, matched by its id, and the release takes it
    // out again.
    EXPECT_EQ(popup->_touchPoints.front()->currentPoint, engine::Vec2(30, 12));
    harness.touchUp(1, engine::Vec2(30, 12));
    EXPECT_TRUE(popup->_touchPoints.empty());
    EXPECT_TRUE(popup->_buttonsShown);
    harness.stepSeconds(0.35f);
    // A second slide started by this tap would carry the buttons beyond the one distance checked
    // below.
    harness.tap(engine::Vec2(10, 10));
    harness.stepSeconds(0.35f);
    EXPECT_FLOAT_EQ(popup->_secondButton->position().y, resting + popup->_buttonsSlideDistance);
}

TEST_F(GameplayPopupTest, AWayOutOrTheEndOfThePopupCreditsThePlutoniumNotPaidYet) {
    // Four zombies toward a target of three: one plutonium, paid when the third zombie's flight lands.
    GameData::sharedData()->getGeneralInfo()->premiumCurrencyFromZombies = 3;
    PopupWorld::plutonium(0);
    PopupWorld::hunt({kYellowZombie, kYellowZombie, kYellowZombie, kYellowZombie});
    auto popup = world.end(kSwampLevel);
    // Still before the first zombie pops at about 1.4 s, so the bar has paid nothing when the
    // kiosk button is pressed.
    harness.stepSeconds(1.1f);
    popup->buttonClicked(GameplayPopup::EndKioskButton);
    EXPECT_EQ(GameData::sharedData()->currentPremiumCurrencyAmount(), 1);
    // Long enough for the whole results sequence. The bar must not pay again what the button
    // already credited, so the amount stays at 1 and no payment event appears.
    harness.stepSeconds(8);
    EXPECT_EQ(world.count("plutonium 1"), 0);
    EXPECT_EQ(GameData::sharedData()->currentPremiumCurrencyAmount(), 1);
    popup->removeFromParent();
    popup.reset();

    // A popup dropped before its bar paid (the scene replaces it) pays on its way.
    GameState::sharedState()->caughtZombies.clear();
    GameData::sharedData()->getGeneralInfo()->premiumCurrencyFromZombies = 3;
    // Starts the second count from zero, so four zombies toward three again earn exactly one
    // plutonium.
    GameData::sharedData()->updateCurrentZombieCountForPremiumCurrency(0);
    PopupWorld::hunt({kYellowZombie, kYellowZombie, kYellowZombie, kYellowZombie});
    popup = world.end(kSwampLevel);
    // The first zombie has popped by now, but the third, which completes the bar, has not landed.
    harness.stepSeconds(1.5f);
    popup->removeFromParent();
    // Leaving the scene is not enough to end the popup while the test holds a pointer to it;
    // dropping that pointer destroys it.
    popup.reset();
    harness.step();
    // One plutonium from each popup. A second payment by either would give 3.
    EXPECT_EQ(GameData::sharedData()->currentPremiumCurrencyAmount(), 2);
}
