// The controls slid out of view and back, the locks that go with it, the pause, the level end and the end screen,
// and the buttons' press looks.
#include "tests/hud/ControlsFixture.h"

#include "app/DebugVariables.h"
#include "frontend/TutorialLayer.h"
#include "ui/CurrencyIndicator.h"
#include "ui/GameplayProgressBar.h"
#include "ui/InventoryItem.h"

#include <gtest/gtest.h>

namespace {

using namespace controls_test;

using ControlsShowHide = ControlsTest;

// Offsets of the button layer, which rests at the origin and drops by 320 points, half of the
// 640-point window. The badges have rest positions of their own, so for them kDropped is added to
// those.
const engine::Vec2 kRest(0, 0);
const engine::Vec2 kDropped(0, -320);

TEST_F(ControlsShowHide, HidingTheControlsSlidesThemDownAndShowingGivesInputBackWhenTheSlideEnds) {
    build();
    controls->addItemsToInventoryWithArray({{EquipmentIdBait, 3}, {EquipmentIdTrap, 2}});
    const engine::Vec2 ammoRest = controls->_ammoBadgeRestPosition, trapRest = controls->_trapCountBadgeRestPosition;
    // The first argument chooses an instant drop, as the end of this test shows; with false the
    // layer slides.
    controls->hideAndDisableControls(false, true);
    EXPECT_FALSE(controls->_controlsEnabled);
    EXPECT_TRUE(controls->_moveTouchPoints.empty());
    EXPECT_TRUE(controls->_tutorialLayer->blackBarsShown());
    harness.stepSeconds(0.25f);
    // Still on its way down after 0.25 s, which tells the slide from an instant drop.
    EXPECT_GT(controls->_buttonLayer->position().y, -320);
    harness.stepSeconds(0.3f);
    EXPECT_EQ(controls->_buttonLayer->position(), kDropped);
    EXPECT_EQ(controls->_ammoBadge->position(), ammoRest + kDropped);
    EXPECT_EQ(controls->_trapCountBadge->position(), trapRest + kDropped);

    controls->showAndEnableControls();
    EXPECT_FALSE(controls->_tutorialLayer->blackBarsShown());
    harness.stepSeconds(0.2f);
    EXPECT_FALSE(controls->_controlsEnabled);
    harness.stepSeconds(0.15f);
    EXPECT_TRUE(controls->_controlsEnabled);
    EXPECT_EQ(controls->_buttonLayer->position(), kRest);
    EXPECT_EQ(controls->_trapCountBadge->position(), trapRest);

    // Instant: everything is down at once.
    controls->hideAndDisableControls(true);
    // One frame is enough here, where the slide above needed about half a second.
    frame();
    EXPECT_EQ(controls->_buttonLayer->position(), kDropped);
}

// During the boss intro the buttons and the trap badge are already down. A pause hides the rest
// too, and resuming must return only the ammo badge, the currency counter and the pause button.
TEST_F(ControlsShowHide, APauseDuringTheBossIntroBringsBackOnlyWhatTheIntroDoesNotHide) {
    build(kBossLevel);
    ASSERT_TRUE(controls->_introTextShowing);
    const engine::Vec2 ammoRest = controls->_ammoBadgeRestPosition;
    controls->gamePausedByPlayer();
    EXPECT_TRUE(controls->_pausedByPlayer && controls->_everythingHidden);
    EXPECT_FALSE(controls->_pauseButton->isVisible());
    harness.stepSeconds(0.35f);
    // The counter leaves upwards by 180 points while the buttons go down.
    EXPECT_EQ(controls->_currencyIndicator->position(), engine::Vec2(0, 180));
    controls->gameResumedByPlayer();
    // Resuming enables the controls in the call itself, without waiting for the slide as
    // showAndEnableControls does.
    EXPECT_TRUE(controls->_controlsEnabled);
    EXPECT_FALSE(controls->_pausedByPlayer || controls->_everythingHidden);
    harness.stepSeconds(0.35f);
    EXPECT_EQ(controls->_buttonLayer->position(), kDropped);
    EXPECT_EQ(controls->_trapCountBadge->position(), controls->_trapCountBadgeRestPosition + kDropped);
    EXPECT_EQ(controls->_ammoBadge->position(), ammoRest);
    EXPECT_EQ(controls->_currencyIndicator->position(), kRest);
    EXPECT_TRUE(controls->_pauseButton->isVisible());

    // Showing the controls during the intro only takes the black bars away.
    controls->_tutorialLayer->showBlackBars(true);
    controls->showAndEnableControls();
    harness.stepSeconds(0.35f);
    EXPECT_FALSE(controls->_tutorialLayer->blackBarsShown());
    EXPECT_EQ(controls->_buttonLayer->position(), kDropped);
}

TEST_F(ControlsShowHide, AfterThePauseButtonIsGoneOnlyTheBackKeyAndTheBackgroundPause) {
    build();
    // The centre is saved first, because the rectangle is about to move off the screen and the
    // touch must go to where the button was.
    const engine::Vec2 pause = centreOf(controls->_pauseButtonRect);
    controls->hidePauseButtonPermanently();
    EXPECT_EQ(str(controls->_pauseButtonRect), "(-1000, -1000, 0, 0)");
    EXPECT_EQ(controls->_pauseButton->position(), engine::Vec2(-1000, -1000));
    harness.touchDown(1, pause);
    frame();
    harness.touchUp(1, pause);
    EXPECT_EQ(pauses(), 0);
    harness.keyBack();
    GNUtils::dispatchCustomEvent("DID_ENTER_BACKGROUND");
    // One request from the back key and one from the background. Asking does not itself mark the
    // controls as paused, or the second request would have been refused.
    EXPECT_EQ(pauses(), 2);
}

// After the level's end neither a direction touch nor the back key gets through, though the
// controls are still in place until the end screen comes.
TEST_F(ControlsShowHide, TheLevelEndStopsInputAndTheEndScreenTakesTheCurrencyCounterAboveIt) {
    build();
    controls->levelEnded();
    harness.touchDown(1, centreOf(controls->_rightButtonRect));
    frame();
    EXPECT_FALSE(controls->_rightHeld);
    harness.keyBack();
    EXPECT_EQ(pauses(), 0);

    // Held before the end screen appears, so the checks follow the same node to its new parent.
    auto counter = controls->_currencyIndicator;
    controls->endScreenShowing();
    EXPECT_TRUE(controls->_endScreenShowing && controls->_everythingHidden);
    EXPECT_FALSE(controls->_controlsEnabled);
    // The counter now hangs on the scene and no longer on the controls, so the controls can drop
    // out of view without taking it along.
    EXPECT_EQ(counter->parent(), scene);
    EXPECT_EQ(counter->z(), 10);
    frame();
    // After a single frame the layer is fully down: the end screen uses the instant drop.
    EXPECT_EQ(controls->_buttonLayer->position(), kDropped);
    EXPECT_EQ(counter->position(), kRest); // the counter stays where it was
}

TEST_F(ControlsShowHide, HeldButtonsShowTheirPressAndLetGoOfItOnce) {
    build();
    controls->addItemsToInventoryWithArray({{EquipmentIdTrap, 1}});
    const engine::Vec2 left = centreOf(controls->_leftButtonRect), trap = centreOf(controls->_trapButtonRect);
    // Two fingers go down together, so both buttons must register their presses in the same frame.
    harness.touchesDown({{1, left}, {2, trap}});
    frame();
    EXPECT_TRUE(controls->_leftButtonPressed && controls->_trapButtonPressed);
    EXPECT_FALSE(controls->_leftButtonImage->isVisible());
    EXPECT_TRUE(controls->_leftButtonPressedImage->isVisible());
    harness.stepSeconds(0.1f);
    // Each button shrinks by its own amount within 0.1 s: the direction button to 0.95, the trap
    // button to 0.85 and the shoot button, further down, to 0.8.
    EXPECT_FLOAT_EQ(controls->_leftButton->scale(), 0.95f);
    EXPECT_FLOAT_EQ(controls->_trapButton->scale(), 0.85f);
    // Held on, the press restarts nothing.
    controls->_leftButton->setScale(0.5f);
    harness.stepSeconds(0.1f);
    // 0.5 is a scale no press here ends at. A press started again on each held frame would pull
    // the button back to 0.95.
    EXPECT_FLOAT_EQ(controls->_leftButton->scale(), 0.5f);

    harness.touchesUp({{1, left}, {2, trap}});
    harness.stepSeconds(0.1f);
    EXPECT_FALSE(controls->_leftButtonPressed);
    EXPECT_TRUE(controls->_leftButtonImage->isVisible());
    // The release does start a new scaling: the button returns to full size even from the 0.5 set
    // by hand.
    EXPECT_FLOAT_EQ(controls->_leftButton->scale(), 1.0f);
    EXPECT_FLOAT_EQ(controls->_trapButton->scale(), 1.0f);

    // A used-up trap button takes no press; the shoot button shrinks while held.
    ASSERT_TRUE(controls->_trapPlaceRequested);
    // Spends the only trap added above. The appearance update must follow before the used-up flag
    // is checked.
    controls->inventoryItemWithId(EquipmentIdTrap)->itemUsed();
    controls->updateTrapButtonAppearance();
    ASSERT_TRUE(controls->_trapsUsedUp);
    // A weapon is needed first, because the shoot button takes no press without one.
    controls->weaponChanged(EquipmentIdHarpoon1);
    harness.touchesDown({{3, trap}, {4, centreOf(controls->_shootButtonRect)}});
    harness.stepSeconds(0.1f);
    EXPECT_FALSE(controls->_trapButtonPressed);
    EXPECT_TRUE(controls->_shootButtonPressed);
    EXPECT_FLOAT_EQ(controls->_shootButton->scale(), 0.8f);
}

TEST_F(ControlsShowHide, TheLevelMovesTheBossMarkerAndCountsTheZombies) {
    // Set before build(), so that the boss level starts with its controls enabled instead of
    // locked behind the intro.
    DebugVariables::sharedVariables()->bossDebugOption = true;
    build(kBossLevel);
    // The marker moves only sideways, so its built height is kept for the comparisons.
    const float y = controls->_bossBarIcon->position().y;
    controls->updateBossPosition(1);
    // Position 1 puts the marker 85 points right of the bar's middle, and 0.5 puts it exactly on
    // the middle.
    EXPECT_EQ(controls->_bossBarIcon->position(), engine::Vec2(85, y));
    controls->updateBossPosition(0.5f);
    EXPECT_EQ(controls->_bossBarIcon->position(), engine::Vec2(0, y));
    // Escaped zombies lower the goal instead of adding to the amount: of 10 in total 2 escaped, so
    // the bar shows 3 of 10 - 2 = 8 and can still be filled.
    controls->updateZombieCountsWithTotalZombieCount(10, 3, 2);
    EXPECT_EQ(controls->_escapedZombieCount, 2);
    EXPECT_EQ(controls->_zombieProgressBar->currentAmount(), 3);
    EXPECT_EQ(controls->_zombieProgressBar->maxAmount(), 8);
}

} // namespace
