// The controls shown and hidden: the slides of the button layer, the badges and the currency counter, the input
// locks they set, the pause and the level end, the two bars the level updates, and every button's press visual.
#include "hud/Controls.h"

#include "app/GNUtils.h"
#include "engine/actions/Action.h"
#include "engine/actions/Actions.h"
#include "frontend/TutorialLayer.h"
#include "ui/CurrencyIndicator.h"
#include "ui/GameplayProgressBar.h"

#include <functional>

namespace act = engine::act;

namespace {

// The slides of showing and hiding everything replace each other.
constexpr int kSlideTag = 784;
// How far the button layer and the badges go down when hidden, measured from their rest positions.
constexpr float kHiddenDrop = 320;
constexpr float kCurrencyLift = 180;
constexpr float kPressSeconds = 0.05f;
constexpr int kCurrencyAboveEndScreenZ = 10;

// Slides a node, replacing its running slide when tagged.
void slide(engine::Node* node, const engine::Vec2& to, float seconds, bool easeOut, int tag = -1,
           std::function<void()> then = nullptr) {
    if (!node) return;
    // The default tag of -1 means untagged: such a slide neither stops an earlier one nor can be
    // replaced through its tag.
    if (tag >= 0) node->stopActionsWithTag(tag);
    engine::ActionInterval* move = act::moveTo(seconds, to);
    move = easeOut ? act::sineOut(move) : act::sineIn(move);
    // The callback is the last step of the sequence, so it runs on arrival and not at all if the
    // slide is stopped on the way.
    engine::Action* action = then ? act::sequence({move, act::call(std::move(then))}) : move;
    action = node->run(action);
    if (tag >= 0) action->setTag(tag);
}

const engine::Vec2 kRest(0, 0);
// An offset as well as a position: the button layer rests at zero and goes straight here, while
// the badges add it to their own rest positions.
const engine::Vec2 kDropped(0, -kHiddenDrop);

// A press or release visual: nothing while the flag already says so; else the target scales to its new size.
void pressVisual(bool& flag, bool pressed, engine::Node* target, float scale, engine::Node* normalImage = nullptr,
                 engine::Node* pressedImage = nullptr) {
    if (flag == pressed) return;
    // Changes even when there is no target, so press and release stay paired for a button that was
    // not built.
    flag = pressed;
    if (target) {
        // Also ends an endless highlight pulse on the button, which would otherwise keep changing
        // the scale.
        target->stopAllActions();
        target->run(act::sineOut(act::scaleTo(kPressSeconds, scale)));
    }
    if (normalImage) normalImage->setVisible(!pressed);
    if (pressedImage) pressedImage->setVisible(pressed);
}

} // namespace

// --- locks ---------------------------------------------------------------------------------------------------------

void Controls::disableControls() {
    closeRankInfoPanel();
    closeChallengeInfoPanel();
    _controlsEnabled = false;
    // Forgets the touches that were steering, so none from before the lock is left over when the
    // controls come back.
    _moveTouchPoints.clear();
}

void Controls::disableShooting() {
    if (_shootButton) _shootButton->setVisible(false);
    // Kept apart from _controlsEnabled: moving and jumping aren't touched by this lock, and
    // showing the controls again doesn't lift it.
    _shootingEnabled = false;
}

void Controls::enableShooting() {
    // Set before the button is checked, so shooting is allowed even when there is no button to
    // show.
    _shootingEnabled = true;
    if (!_shootButton) return;
    _shootButton->setVisible(true);
    // A press or pulse may have left the button at another size; that is stopped first, so the
    // scale to _hudScale is the only one running.
    _shootButton->stopAllActions();
    _shootButton->run(act::sineOut(act::scaleTo(0.3f, _hudScale)));
}

// --- slides --------------------------------------------------------------------------------------------------------

void Controls::hideAndDisableControls(bool instant, bool withBlackBars) {
    hidePossiblePowerTip();
    // Both closes do nothing during the perfect hunt, which is how the rank panel stays open while
    // the buttons slide away.
    closeRankInfoPanel();
    closeChallengeInfoPanel();
    _controlsEnabled = false;
    _moveTouchPoints.clear();
    // A duration of zero puts the layer and the badges in place without a visible slide.
    const float d = instant ? 0 : 0.5f;
    slide(_buttonLayer.get(), kDropped, d, false);
    slide(_ammoBadge.get(), _ammoBadgeRestPosition + kDropped, d, false);
    slide(_trapCountBadge.get(), _trapCountBadgeRestPosition + kDropped, d, false);
    if (withBlackBars && _tutorialLayer) _tutorialLayer->showBlackBars(instant);
}

void Controls::showAndEnableControls() {
    if (!_introTextShowing) {
        // Input comes back only when the buttons have arrived, 0.3 seconds later, unlike in
        // showAndEnableEverything, which unlocks at once. While the intro text shows, the buttons
        // stay down and this method unlocks nothing.
        slide(_buttonLayer.get(), kRest, 0.3f, true, -1, [this] { _controlsEnabled = true; });
        slide(_ammoBadge.get(), _ammoBadgeRestPosition, 0.3f, true);
        slide(_trapCountBadge.get(), _trapCountBadgeRestPosition, 0.3f, true);
    }
    if (_tutorialLayer) _tutorialLayer->hideBlackBars();
}

// The slides here share kSlideTag with those of showAndEnableEverything, so a quick pause and
// resume turns the nodes round where they are instead of running two slides against each other.
void Controls::hideAndDisableEverything(bool instant, bool alsoCurrency) {
    closeRankInfoPanel();
    closeChallengeInfoPanel();
    _controlsEnabled = false;
    _moveTouchPoints.clear();
    hidePossiblePowerTip();
    const float d = instant ? 0 : 0.3f;
    slide(_buttonLayer.get(), kDropped, d, false, kSlideTag);
    // The counter leaves upwards, away from the buttons. The end screen passes false because it
    // goes on showing it.
    if (alsoCurrency) slide(_currencyIndicator.get(), engine::Vec2(0, kCurrencyLift), d, false, kSlideTag);
    slide(_trapCountBadge.get(), _trapCountBadgeRestPosition + kDropped, d, false, kSlideTag);
    // The closes above fade out an open info panel; this then replaces their slides with ones that
    // take the panels out of sight.
    hideInfoPanels();
    if (_pauseButton) _pauseButton->setVisible(false);
    slide(_ammoBadge.get(), _ammoBadgeRestPosition + kDropped, d, false, kSlideTag);
    // Changed before the bait and trap buttons are refreshed, here and in showAndEnableEverything,
    // so both refreshes run with the new value in place.
    _everythingHidden = true;
    updateBaitButtonAppearance();
    updateTrapButtonAppearance();
}

void Controls::showAndEnableEverything() {
    _controlsEnabled = true;
    _everythingHidden = false;
    updateBaitButtonAppearance();
    updateTrapButtonAppearance();
    // Runs even if the counter was never lifted; it then slides from its rest position to the same
    // place.
    slide(_currencyIndicator.get(), kRest, 0.3f, false, kSlideTag);
    // During the intro text the button layer and the trap badge stay down, although the controls
    // are already unlocked.
    if (!_introTextShowing) {
        slide(_buttonLayer.get(), kRest, 0.3f, true, kSlideTag);
        slide(_trapCountBadge.get(), _trapCountBadgeRestPosition, 0.3f, true, kSlideTag);
    }
    if (_pauseButton) _pauseButton->setVisible(true);
    showInfoPanels();
    slide(_ammoBadge.get(), _ammoBadgeRestPosition, 0.3f, true, kSlideTag);
}

// --- pause and the level end ---------------------------------------------------------------------------------------

void Controls::gamePausedByPlayer() {
    _pausedByPlayer = true;
    // The currency counter goes too, and showAndEnableEverything brings it back on resume.
    hideAndDisableEverything(false, true);
}

void Controls::gameResumedByPlayer() {
    _pausedByPlayer = false;
    showAndEnableEverything();
}

// Lets the intro texts go on after showConversationWithId has paused them for the boss level's
// conversation.
void Controls::resumeAnimations() {
    for (engine::Node* text : _introTexts()) {
        if (text) text->resume();
    }
}

void Controls::hidePauseButtonPermanently() {
    _pauseButtonRect = engine::Rect(-1000, -1000, 0, 0);
    // Moved away instead of being made invisible, because showAndEnableEverything makes the button
    // visible again.
    if (_pauseButton) _pauseButton->setPosition(-1000, -1000);
}

void Controls::levelEnded() {
    _levelEnded = true;
    _creditCoinsInFlight();
    // Turns off touches for the whole node. This is separate from _controlsEnabled, so a later
    // showAndEnableEverything doesn't undo it.
    GNUtils::setUserInteractionEnabled(this, false);
}

void Controls::endScreenShowing() {
    _endScreenShowing = true;
    // Hidden instantly and without the currency counter, which is moved over the end screen below.
    hideAndDisableEverything(true, false);
    engine::Node* above = parent();
    if (!_currencyIndicator || !above) return;
    // Moved, not stopped: a count running on the counter goes on over the end screen.
    auto keep = _currencyIndicator;
    // The local reference holds the counter while it has no parent, and passing false leaves its
    // actions in place.
    keep->removeFromParent(false);
    above->addChild(keep.get(), kCurrencyAboveEndScreenZ);
}

void Controls::updateBossPosition(float ratio) {
    // Maps 0 to 1 onto a track 170 units wide centred on the bar: 0 gives -85, 0.5 gives 0 and 1
    // gives 85. The ratio isn't clamped, so a value outside that range leaves the track.
    if (_bossBarIcon) _bossBarIcon->setPosition(170 * ratio - 85, _bossBarIcon->position().y);
}

void Controls::updateZombieCountsWithTotalZombieCount(int total, int caught, int escaped) {
    // Stored before the bar is checked, so the count is right on levels without one.
    _escapedZombieCount = escaped;
    if (!_zombieProgressBar) return;
    if (escaped >= 1) _zombieProgressBar->zombieEscaped();
    // Escaped zombies can no longer be caught and lower the goal: with 10 in total, 4 caught and 2
    // escaped, the bar gets 4 of 8.
    _zombieProgressBar->updateCurrentAmount(caught, total - escaped);
}

// --- press visuals -------------------------------------------------------------------------------------------------

void Controls::leftMoveButtonPressAnimation() {
    // The scales are factors of _hudScale, the button's resting size: at 1.2 a press shrinks it to
    // 1.14 and the release returns it to 1.2. The move, jump and pause buttons also swap to a
    // pressed image.
    pressVisual(_leftButtonPressed, true, _leftButton.get(), _hudScale * 0.95f, _leftButtonImage.get(),
                _leftButtonPressedImage.get());
}
void Controls::leftMoveButtonReleaseAnimation() {
    pressVisual(_leftButtonPressed, false, _leftButton.get(), _hudScale, _leftButtonImage.get(),
                _leftButtonPressedImage.get());
}
void Controls::rightMoveButtonPressAnimation() {
    pressVisual(_rightButtonPressed, true, _rightButton.get(), _hudScale * 0.95f, _rightButtonImage.get(),
                _rightButtonPressedImage.get());
}
void Controls::rightMoveButtonReleaseAnimation() {
    pressVisual(_rightButtonPressed, false, _rightButton.get(), _hudScale, _rightButtonImage.get(),
                _rightButtonPressedImage.get());
}
void Controls::jumpButtonPressAnimation() {
    pressVisual(_jumpButtonPressed, true, _jumpButton.get(), _hudScale * 0.95f, _jumpButtonImage.get(),
                _jumpButtonPressedImage.get());
}
void Controls::jumpButtonReleaseAnimation() {
    pressVisual(_jumpButtonPressed, false, _jumpButton.get(), _hudScale, _jumpButtonImage.get(),
                _jumpButtonPressedImage.get());
}
void Controls::trapButtonPressAnimation() {
    // Has no pressed image, so the stronger shrink alone shows the press.
    pressVisual(_trapButtonPressed, true, _trapButton.get(), _hudScale * 0.85f);
}
void Controls::trapButtonReleaseAnimation() {
    pressVisual(_trapButtonPressed, false, _trapButton.get(), _hudScale);
}
void Controls::baitButtonPressAnimation() {
    pressVisual(_baitButtonPressed, true, _baitButton.get(), _hudScale * 0.85f);
}
void Controls::baitButtonReleaseAnimation() {
    pressVisual(_baitButtonPressed, false, _baitButton.get(), _hudScale);
}
void Controls::weaponButtonPressAnimation() {
    pressVisual(_shootButtonPressed, true, _shootButton.get(), _hudScale * 0.8f);
}
void Controls::weaponButtonReleaseAnimation() {
    pressVisual(_shootButtonPressed, false, _shootButton.get(), _hudScale);
}
void Controls::weaponChangeButtonPrimaryPressAnimation() {
    pressVisual(_primaryChangePressed, true, _primaryWeaponChangeButton.get(), _hudScale * 0.85f);
}
void Controls::weaponChangeButtonPrimaryReleaseAnimation() {
    pressVisual(_primaryChangePressed, false, _primaryWeaponChangeButton.get(), _hudScale);
}
void Controls::weaponChangeButtonSecondaryPressAnimation() {
    pressVisual(_secondaryChangePressed, true, _secondaryWeaponChangeButton.get(), _hudScale * 0.85f);
}
void Controls::weaponChangeButtonSecondaryReleaseAnimation() {
    pressVisual(_secondaryChangePressed, false, _secondaryWeaponChangeButton.get(), _hudScale);
}
void Controls::weaponChangeButtonGenericPressAnimation() {
    // These scales are absolute: this image rests at 1.0 and not at _hudScale.
    pressVisual(_genericChangePressed, true, _genericWeaponChangeImage.get(), 0.85f);
}
void Controls::weaponChangeButtonGenericReleaseAnimation() {
    pressVisual(_genericChangePressed, false, _genericWeaponChangeImage.get(), 1.0f);
}
void Controls::pauseButtonPressAnimation() {
    // The pause button rests at _uiScale, unlike the buttons sized by _hudScale.
    pressVisual(_pauseButtonPressed, true, _pauseButton.get(), _uiScale * 0.95f, _pauseButtonImage.get(),
                _pauseButtonPressedImage.get());
}
void Controls::pauseButtonReleaseAnimation() {
    pressVisual(_pauseButtonPressed, false, _pauseButton.get(), _uiScale, _pauseButtonImage.get(),
                _pauseButtonPressedImage.get());
}
void Controls::zombieButtonPressAnimation() {
    // Without a bar the target is null and only the flag changes.
    pressVisual(_zombieBarPressed, true, _zombieProgressBar ? _zombieProgressBar->iconNode().get() : nullptr, 0.95f);
}
void Controls::zombieButtonReleaseAnimation() {
    pressVisual(_zombieBarPressed, false, _zombieProgressBar ? _zombieProgressBar->iconNode().get() : nullptr, 1.0f);
}

// Can be called again and again with the same held flags, since pressVisual acts only on a change.
void Controls::_applyPressVisuals() {
    _leftHeld ? leftMoveButtonPressAnimation() : leftMoveButtonReleaseAnimation();
    _rightHeld ? rightMoveButtonPressAnimation() : rightMoveButtonReleaseAnimation();
    _jumpHeld ? jumpButtonPressAnimation() : jumpButtonReleaseAnimation();
    _pauseHeld ? pauseButtonPressAnimation() : pauseButtonReleaseAnimation();
    // The rank button's touch area is laid around the zombie bar, so that bar's icon shows the
    // press.
    _rankButtonHeld ? zombieButtonPressAnimation() : zombieButtonReleaseAnimation();
    if (_baitHeld) {
        // With none left a press isn't shown, but the release always is. If the last bait goes
        // while the button is held, it keeps its pressed look until it is let go.
        if (!_baitsUsedUp) baitButtonPressAnimation();
    } else {
        baitButtonReleaseAnimation();
    }
    if (_trapHeld) {
        if (!_trapsUsedUp) trapButtonPressAnimation();
    } else {
        trapButtonReleaseAnimation();
    }
    // Only the weapon change buttons of the control scheme in use are updated.
    if (_experimentalControls) {
        _primaryChangeHeld ? weaponChangeButtonPrimaryPressAnimation() : weaponChangeButtonPrimaryReleaseAnimation();
        _secondaryChangeHeld ? weaponChangeButtonSecondaryPressAnimation()
                             : weaponChangeButtonSecondaryReleaseAnimation();
    } else {
        _genericChangeHeld ? weaponChangeButtonGenericPressAnimation() : weaponChangeButtonGenericReleaseAnimation();
    }
}
