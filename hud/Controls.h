#pragma once

#include "app/GNBase.h"
#include "content/EquipmentIds.h"
#include "content/MachineIds.h"
#include "engine/base/Types.h"
#include "app/EventListenerHandle.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Event;
class Label;
class Touch;
enum class KeyCode;
} // namespace engine
class ButtonGraphics;
class TextContainer;
class ChallengeIndicator;
class CoinCollectIndicator;
class CurrencyIndicator;
class GameDataForChallengeItem;
class GameplayProgressBar;
class HudZombieIcon;
class InventoryItem;
class NumberBackground;
class RankProgressBar;
class TouchPointInfo;
class TutorialLayer;
class Zombie;

// The touch controls of a hunt: the buttons the player polls every physics step and the HUD around them. Positions
// and touch rectangles are screen points in the controls' own coordinates, laid out from the window size, the
// safe-area edges and the HUD and UI scales. Touches are taken all at once; every frame `update` rebuilds each
// button's held flag from the touches that are down, and one-shot actions fire when a touch ends on its button.
// Frames are FPSRatio units.
class Controls : public GNBase<engine::Node> {
public:
    // Button ids of the simple buttons.
    enum ButtonId { BaitButton = 10, TrapButton, PrimaryChangeButton, SecondaryChangeButton, GenericChangeButton,
                    ShootButton };
    // What a touch began on.
    enum TouchTag { NoTag = 0, PauseTag = 2, WeaponChangeTag = 3, DebugTag = 4, RankTag = 5, ChallengeTag = 6 };

    // The hunt's controls for a window size; empty when the node cannot be made.
    static std::shared_ptr<Controls> createWithScreenSize(const engine::Size& size);
    bool initWithScreenSize(const engine::Size& size);
    // Controls for the running window.
    static std::shared_ptr<Controls> create();
    bool init() override;
    void gameSceneRemoved() {}
    ~Controls() override;

    // --- buttons ----------------------------------------------------------------------------------------------------
    // p: the upper left corner.
    void addPauseButtonToPosition(const engine::Vec2& p);
    // p: the upper right corner.
    void addDebugButtonToPosition(const engine::Vec2& p);
    // p: the centre; the holder is added to the button layer there (the caller scales it).
    std::shared_ptr<engine::Sprite> addSimpleButtonToPosition(const engine::Vec2& p, int id);
    void addMoveControlsToPosition(const engine::Vec2& p, bool bossLevel);

    // --- touches and the polled interface ---------------------------------------------------------------------------
    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);
    void enteredBackground();
    void removeTouchPoint(engine::Touch* touch);
    // Held flags, the gun angle, cooldowns and the shoot latch.
    void update(float dt) override;

    // Touch steering: the direction is the player's; buttons: the left and right buttons give it. Moves the ramp by
    // 0.2 towards 1 while a direction is held, towards 0 otherwise.
    void updateMovingDirections(float direction);
    // -1..1.
    float moveRatio() const { return _moveRatio; }
    bool tryingToJump() const { return _experimentalControls ? _experimentalJumpHeld : _jumpHeld; }
    // A new jump press: true at most once in 0.1 s while the jump is held.
    bool isJumping();
    void jumpingDelayFinished() { _jumpArmed = true; }
    // True once when a held shoot button has been released on it.
    bool isShooting();
    float aimingRatio() const { return _shootHeld ? 1.0f : 0.0f; }
    bool isChargingWeapon() const { return _chargingWeapon; }
    // Degrees, -1 when there is no aim.
    float getGunAngle() const { return _gunAngle; }
    engine::Vec2 lookPoint() const { return engine::Vec2(0, 0); }
    // The newest touch that began outside the buttons under touch steering, handed over once.
    std::shared_ptr<TouchPointInfo> lastTouchPosition();
    // The newest touch held for steering, or empty.
    std::shared_ptr<TouchPointInfo> latestTouchPointForMovingPlayer() const;
    // Scripted input without an engine touch, taken like a finger by the next update: a press held on the shoot
    // button and its release on it (a shot follows) or off it (none); a steering touch at a point, and the end of
    // every such touch.
    void pressShootButton();
    void releaseShootButton(bool onTheButton = true);
    std::shared_ptr<TouchPointInfo> touchBeganAt(const engine::Vec2& point);
    void touchesEnded();
    bool isInputAllowed() const { return !_pausedByPlayer && (_controlsEnabled || _levelEnded); }
    bool isPauseInputAllowed() const { return !_pausedByPlayer && !_endScreenShowing; }

    // --- weapons ---------------------------------------------------------------------------------------------------
    // Harpoons (0, 1, 2, 10) become the primary weapon, any other the secondary; -1 only joins the list.
    void addWeaponWithId(EquipmentIds id);
    void updatePrimaryWeaponWithWeaponId(EquipmentIds id);
    void switchToWeaponWithId(EquipmentIds id);
    // Toggles between the primary and the secondary weapon when the other one has ammunition.
    void switchToNextWeapon(bool animate);
    void switchToNextWeapon() { switchToNextWeapon(false); }
    // -1 while there is no weapon.
    int selectedWeapon() const;
    bool hasWeaponWithWeaponId(EquipmentIds id) const;
    // The player's gun now; with none (-1) the shoot button takes no press.
    void weaponChanged(int id);
    void updateAmmo(int count, EquipmentIds id);
    void addAmmo(int amount, EquipmentIds id);
    // The count of the slot of that id, 0 without one.
    int ammoOf(EquipmentIds id) const;
    void bounceWeaponCountLabel();
    void updateWeaponFeaturesWithId(EquipmentIds id);
    void updatePrimaryWeaponFeatures() { updateWeaponFeaturesWithId(EquipmentIds(_primaryWeaponId)); }
    void updateWeaponChangeButtons();
    void updateChallengeIconForCurrentWeapon();

    // --- inventory --------------------------------------------------------------------------------------------------
    // The level's inventory as (id, count) entries, in order.
    void addItemsToInventoryWithArray(const std::vector<std::pair<EquipmentIds, int>>& items);
    // An id that has a slot adds to it.
    void addItemToInventory(EquipmentIds id, int count);
    std::shared_ptr<InventoryItem> inventoryItemWithId(int id) const;
    void selectInventoryItem(const std::shared_ptr<InventoryItem>& slot);
    // Uses left in this hunt: -1 unlimited, never below 0 otherwise, 0 for an id without a slot.
    int itemUsageCountLeftWithItemId(int id) const;
    void raiseItemCountWithItemId(EquipmentIds id, int amount);
    // A use given back.
    void itemCountRaisedWithItemId(EquipmentIds id);
    void addBaits(int count);
    void disableBaitThrowButton() { _setBaitThrowEnabled(false); }
    void enableBaitThrowButton() { _setBaitThrowEnabled(true); }
    // A release on the trap or bait button that passed the touch checks.
    void useTrap();
    void useBait();
    // The trap pick-up sign, driven by the level every frame.
    void equipmentCanBePickedUp(EquipmentIds id);
    void movedAwayFromPickableTraps();
    void equipmentPickedUp(EquipmentIds id);
    void showAndEnableTrapPickUpSignWithEquipmentId(EquipmentIds id);
    void hideTrapPickUpSign();
    void updateBaitAndSpecialItemButtonPositions();
    void updateBaitButtonAppearance();
    void updateTrapButtonAppearance();
    void updateTrapIconsWithTrapId(EquipmentIds id, int count);
    void updateChallengeIconForTrap();

    // --- edge icons of off-screen zombies ---------------------------------------------------------------------------
    void createZombieIconForZombie(const std::shared_ptr<Zombie>& zombie);
    void createZombieIconClosestSpawnPoint();
    void updateIconPositionForZombie(const std::shared_ptr<Zombie>& zombie);
    // p: the closest active spawn point in world coordinates.
    void updateZombieIconForClosestSpawnPointPosition(const engine::Vec2& p);
    void showZombieIconForClosestSpawnPoint() { _closestSpawnIconSuppressed = false; }
    void hideZombieIconForClosestSpawnPoint() { _closestSpawnIconSuppressed = true; }
    void zombieGotScared(const std::shared_ptr<Zombie>& zombie);
    // The icon stays, showing the escape, until the hunt ends.
    void zombieRanAwayLevel(const std::shared_ptr<Zombie>& zombie);
    void removeZombieIconFromZombie(const std::shared_ptr<Zombie>& zombie);
    // For good: no icon shows or is made afterwards.
    void hideZombieIcons();

    // --- currency and pick-ups flying into the HUD ------------------------------------------------------------------
    // The coins are credited when they land on the cash counter.
    void coinsCollected(const std::shared_ptr<CoinCollectIndicator>& indicator);
    void addCashWithIndicator(const std::shared_ptr<CoinCollectIndicator>& indicator);
    // Already credited by `addDelayedPremiumCurrency`; pick-ups taken together leave 0.1 s apart.
    void plutoniumCollected(const std::shared_ptr<engine::Node>& node);
    void collectPlutoniumAfterDelay(const std::shared_ptr<engine::Node>& node);
    void addPlutoniumWithItem(const std::shared_ptr<engine::Node>& node);
    void addDelayedPremiumCurrency(int amount);
    void applyDelayedPremiumCurrency(int amount);
    engine::Vec2 plutoniumPosition() const;
    // Only shows the part: the player has stored it.
    void machinePartCollectedAtPosition(const engine::Vec2& position, MachinePartIds part);
    void playSqueezerPartSound();
    void tweenIndicatorToProgressBar(const std::shared_ptr<ChallengeIndicator>& indicator);
    void addChallengePointWithIndicator(const std::shared_ptr<ChallengeIndicator>& indicator);
    void addCashIncrementally(int amount, float seconds);
    void addCash(int amount);

    // --- showing and hiding -----------------------------------------------------------------------------------------
    void disableControls();
    void disableEverything() { disableControls(); }
    void enableControls() { _controlsEnabled = true; }
    void enableEverything() { enableControls(); }
    void disableShooting();
    void enableShooting();
    // Buttons and badges slide 320 points down; optional black bars.
    void hideAndDisableControls(bool instant, bool withBlackBars);
    void hideAndDisableControls(bool instant) { hideAndDisableControls(instant, true); }
    // Slides back unless the intro text shows; the controls take input when the slide ends.
    void showAndEnableControls();
    void hideAndDisableEverything(bool instant, bool alsoCurrency);
    void hideAndDisableEverything() { hideAndDisableEverything(false, true); }
    void showAndEnableEverything();
    void gamePausedByPlayer();
    void gameResumedByPlayer();
    void resumeAnimations();
    // Only the back key and the background pause afterwards.
    void hidePauseButtonPermanently();
    // No more touches or keys.
    void levelEnded();
    // The currency counter moves to the parent, above the end screen.
    void endScreenShowing();
    // ratio 0..1 along the boss bar.
    void updateBossPosition(float ratio);
    void updateZombieCountsWithTotalZombieCount(int total, int caught, int escaped);

    // --- press visuals (applied by `update` from the held flags) ----------------------------------------------------
    void leftMoveButtonPressAnimation();
    void leftMoveButtonReleaseAnimation();
    void rightMoveButtonPressAnimation();
    void rightMoveButtonReleaseAnimation();
    void jumpButtonPressAnimation();
    void jumpButtonReleaseAnimation();
    void trapButtonPressAnimation();
    void trapButtonReleaseAnimation();
    void baitButtonPressAnimation();
    void baitButtonReleaseAnimation();
    void weaponButtonPressAnimation();
    void weaponButtonReleaseAnimation();
    void weaponChangeButtonPrimaryPressAnimation();
    void weaponChangeButtonPrimaryReleaseAnimation();
    void weaponChangeButtonSecondaryPressAnimation();
    void weaponChangeButtonSecondaryReleaseAnimation();
    void weaponChangeButtonGenericPressAnimation();
    void weaponChangeButtonGenericReleaseAnimation();
    void pauseButtonPressAnimation();
    void pauseButtonReleaseAnimation();
    void zombieButtonPressAnimation();
    void zombieButtonReleaseAnimation();

    // --- the rank and challenge panels, the boss bar, the perfect hunt ----------------------------------------------
    // Each panel is closed (0), open (1) or hidden (2); opening one hides the other, closing one closes both, and
    // nothing moves while the perfect hunt's icon is about to fly.
    void openRankInfoPanel(bool slow);
    void openRankInfoPanel() { openRankInfoPanel(false); }
    void closeRankInfoPanel();
    void hideRankInfoPanel(bool slow = false);
    void hideRankInfoPanelForEnding() { hideRankInfoPanel(true); }
    void updateRankProgressBar(bool advance);
    void updateRankProgressBar() { updateRankProgressBar(true); }
    void updateRankButtonRect();
    void openChallengeInfoPanel();
    void closeChallengeInfoPanel();
    void hideChallengeInfoPanel();
    void hideInfoPanels();
    void showInfoPanels();
    void closeInfoPanels();
    void showBossLevelProgressbar(bool slow);
    void hideBossLevelProgressbar();
    void showPerfectHuntChallengeAnimation();
    void showPerfectHuntAnimation();
    void startPerfectHuntAnimation();
    bool willShowFirstPerfectHuntTutorial() const;
    int rankInfoPanelState() const { return _rankInfoPanelState; }
    int challengeInfoPanelState() const { return _challengeInfoPanelState; }
    bool perfectHuntAnimating() const { return _perfectHuntAnimating; }
    engine::Node* topPanelRoot() const { return _topPanelRoot.get(); }
    engine::Node* challengePanelRoot() const { return _challengePanelRoot.get(); }
    engine::Node* bossBarRoot() const { return _bossBarRoot.get(); }
    ButtonGraphics* rankInfoPanel() const { return _rankInfoPanel.get(); }
    ButtonGraphics* challengeInfoPanel() const { return _challengeInfoPanel.get(); }
    engine::Sprite* challengeHintArrowHolder() const { return _challengeHintArrowHolder.get(); }
    const engine::Rect& rankButtonRect() const { return _rankButtonRect; }
    const engine::Rect& challengeButtonRect() const { return _challengeButtonRect; }

    // --- tips and highlights ----------------------------------------------------------------------------------------
    // Harpoon shots the player made: enough weak ones in a row bring the power tip, a full-power one ends it.
    void weakShotWithHarpoon();
    void powerShotWithHarpoon();
    // Per process.
    static int powerShotCount();
    static int weakShotCount();
    void showPowerTip();
    void hidePossiblePowerTip();
    void powerTipArrowHidden();
    void bossShootTipArrowHidden() { powerTipArrowHidden(); }
    void bossAimTipArrowHidden();
    void showBossShootTip();
    void hidePossibleBossShootTip();
    void showBossAimTip();
    void hidePossibleBossAimTip();
    // Once per hunt.
    void highlightShootButton();
    void highlightRightArrowButton();
    void highlightJumpButton();

    // --- tutorial hooks ---------------------------------------------------------------------------------------------
    // 71, the boss intro, pauses the game and the intro texts.
    void showConversationWithId(int id);
    void showEndConversation();
    void showEndConversationWithId(int id);
    void showTaskList(int list);
    void taskCompleted(int task);
    // A conversation closed: what follows depends on which.
    void tutorialLayerAnimatedOut();

    // --- intro texts ------------------------------------------------------------------------------------------------
    // Once per hunt, either.
    void showCatchAllZombiesText();
    void showCatchBossZombieText();
    void catchTextsAnimatingOut();
    void playCatchTextAnimateOutSound();
    // The controls come back, and the boss bar drops in.
    void catchAllZombiesTextCompleted();
    void showRectArea(const engine::Rect& rect);

    std::string typeName() const override { return "Controls"; }

    // --- state (read and written by the player and the hunt scene) --------------------------------------------------
    std::vector<EventListenerHandle> _eventListeners;
    bool _pausedByPlayer = false;
    bool _levelEnded = false;
    // Added to the camera's y by the game layer (points).
    float _screenOffsetY = 0;
    bool _endScreenShowing = false;
    bool _shootHeld = false;
    float _pickUpSignHiddenScale = 0.7f;
    engine::Vec2 _pickUpSignHiddenPosition{0, -250};
    engine::Vec2 _pickUpSignShownPosition{0, -106};
    engine::Vec2 _trapCountBadgeRestPosition, _ammoBadgeRestPosition;
    bool _isBossLevel = false;
    float _bossAimTipDelay = 0.25f, _bossShootTipDelay = 0.25f; // seconds
    float _baitCooldown = 0, _trapCooldown = 0;                  // frames
    float _lastShootHeldValue = 0;
    bool _hasChallengeInProgress = false;
    bool _primaryWeaponSelected = true;
    std::shared_ptr<TouchPointInfo> _lastMoveTouch;
    bool _pickUpSignShown = false;
    int _pickableTrapId = -2;
    bool _shootButtonHighlighted = false;
    bool _chargingWeapon = false;
    bool _shootButtonDown = false;
    engine::Vec2 _trapSlotPosition, _baitSlotPosition, _centreSlotPosition;
    std::shared_ptr<engine::Node> _hudRoot;
    std::shared_ptr<engine::Sprite> _buttonLayer;
    std::shared_ptr<engine::Node> _catchText1, _catchText2;
    std::shared_ptr<engine::Sprite> _catchText3, _catchBossNumber1, _catchBossNumber2, _catchBossNumber3;
    std::shared_ptr<engine::Sprite> _catchTextHolder;
    float _badgeOffsetY = 0, _badgeOffsetX = 0;
    std::array<std::shared_ptr<engine::Sprite>, 3> _primaryWeaponIcons;
    std::array<std::shared_ptr<engine::Sprite>, 5> _secondaryWeaponIcons;
    std::shared_ptr<engine::Sprite> _rightZombieIconColumn, _leftZombieIconColumn;
    std::shared_ptr<engine::Sprite> _pickUpSignTrapIcon;
    std::shared_ptr<engine::Sprite> _ammoBadge, _trapCountBadge;
    std::shared_ptr<engine::Sprite> _trapCountBackground, _trapCountBackgroundEmpty;
    std::shared_ptr<engine::Sprite> _ammoBackground, _ammoBackgroundEmpty;
    std::shared_ptr<engine::Sprite> _baitButtonIcon;
    std::array<std::shared_ptr<engine::Sprite>, 3> _baitItemIcons;
    std::array<std::shared_ptr<engine::Sprite>, 6> _shootButtonImages;
    std::shared_ptr<engine::Label> _baitCountLabel, _trapCountLabel, _ammoLabel;
    std::shared_ptr<NumberBackground> _baitCountPlate, _bossBarNumberPlate;
    float _ammoLabelScale = 0.7f;
    int _shootOnRelease = 1;
    engine::Size _screenSize;
    float _rightEdge = 0, _leftEdge = 0, _topEdge = 0, _bottomEdge = 0;
    float _aimRatio = 0;
    int _primaryWeaponId = -2, _secondaryWeaponId = -2;
    std::shared_ptr<engine::Sprite> _primaryWeaponChangeButton, _secondaryWeaponChangeButton,
        _genericWeaponChangeButton, _genericWeaponChangeImage, _weaponChangeHint;
    std::shared_ptr<engine::Sprite> _primaryWeaponChangeImage, _secondaryWeaponChangeImage,
        _primaryWeaponChangeImageAlt, _secondaryWeaponChangeImageAlt;
    std::shared_ptr<engine::Sprite> _trapPickUpSign;
    std::shared_ptr<engine::Sprite> _leftButton, _rightButton, _jumpButton, _pauseButton, _debugButton;
    std::shared_ptr<engine::Sprite> _leftButtonImage, _rightButtonImage, _jumpButtonImage, _pauseButtonImage,
        _debugButtonImage;
    std::shared_ptr<engine::Sprite> _leftButtonPressedImage, _rightButtonPressedImage, _jumpButtonPressedImage,
        _pauseButtonPressedImage;
    std::shared_ptr<engine::Sprite> _trapButton, _baitButton, _shootButton;
    std::vector<std::shared_ptr<TouchPointInfo>> _touchPoints, _moveTouchPoints;
    engine::Rect _leftButtonRect, _rightButtonRect, _jumpButtonRect, _trapButtonRect, _baitButtonRect,
        _shootButtonRect, _rankButtonRect, _trapPickUpRect, _pauseButtonRect, _debugButtonRect, _challengeButtonRect,
        _weaponChangeButtonRect;
    bool _isSecondTutorialLevel = false;
    bool _jumpHeld = false, _trapPickUpHeld = false, _leftHeld = false, _rightHeld = false, _trapHeld = false,
         _baitHeld = false, _shootButtonHeld = false, _rankButtonHeld = false, _challengeButtonHeld = false,
         _primaryChangeHeld = false, _secondaryChangeHeld = false, _genericChangeHeld = false, _pauseHeld = false,
         _debugHeld = false;
    float _shootPressThreshold = 0.3f;
    int _gunAngleHoldFrames = 0; // whole frames, counted down by the frame ratio
    float _gunAngle = -1;
    int _shootReleaseMark = 0;
    int _shootReleaseMarkValue = 3;
    float _moveRamp = 0;
    bool _trapPickUpBlocked = true;
    bool _trapsUsedUp = false, _baitsUsedUp = false;
    bool _everythingHidden = false;
    float _hudScale = 1, _uiScale = 1;
    bool _introTextShowing = false;
    std::shared_ptr<engine::Node> _topPanelRoot, _bossBarRoot;
    std::shared_ptr<engine::Sprite> _bossBarIcon;
    std::shared_ptr<GameplayProgressBar> _zombieProgressBar;
    std::shared_ptr<RankProgressBar> _rankProgressBar;
    std::shared_ptr<ButtonGraphics> _rankInfoPanel;
    std::shared_ptr<engine::Sprite> _baitButtonBackground, _trapButtonBackground;
    std::shared_ptr<TutorialLayer> _tutorialLayer;
    std::shared_ptr<CurrencyIndicator> _currencyIndicator;
    bool _showWeaponChangeHint = false;
    bool _bossAimTipShown = false, _bossShootTipShown = false;
    std::shared_ptr<engine::Sprite> _shootTipHolder, _shootTipArrow, _aimTipHolder, _aimTipArrow;
    std::array<float, 3> _weaponDefaultAngles{{0, 0, 0}};
    float _infoPanelHiddenY = 0, _infoPanelClosedY = 0, _infoPanelOpenY = 0;
    int _rankInfoPanelState = 0, _challengeInfoPanelState = 0;
    std::shared_ptr<ChallengeIndicator> _weaponChallengeIcon, _trapChallengeIcon;
    float _rankButtonExtraWidth = 0;
    bool _showChallengeHint = false;
    // Carried weapons in order (-1 too).
    std::vector<int> _weaponIds;
    // Every slot in the order added; the bait and the trap slots among them.
    std::vector<std::shared_ptr<InventoryItem>> _inventoryItems, _baitItems, _trapItems;
    bool _extraBaitThrow = false;
    std::shared_ptr<engine::Sprite> _trapButtonIcon, _trapButtonIconFaded;
    // Held by `update`'s press visuals: true while the button shows its press.
    bool _leftButtonPressed = false, _rightButtonPressed = false, _jumpButtonPressed = false,
         _trapButtonPressed = false, _baitButtonPressed = false, _shootButtonPressed = false,
         _primaryChangePressed = false, _secondaryChangePressed = false, _genericChangePressed = false,
         _pauseButtonPressed = false, _zombieBarPressed = false;
    int _escapedZombieCount = 0;
    // Edge icons of off-screen zombies: every icon, and those of the left and the right column.
    std::vector<std::shared_ptr<HudZombieIcon>> _zombieIcons, _leftColumnIcons, _rightColumnIcons;
    bool _zombieIconsChanged = false;
    bool _zombieIconsHidden = false;
    bool _powerTipEnabled = false, _powerTipShown = false;
    bool _catchTextShowing = false;
    std::shared_ptr<HudZombieIcon> _closestSpawnZombieIcon;
    bool _closestSpawnIconSuppressed = false;
    float _plutoniumCollectDelay = 0; // s
    // Coins on their way to the cash counter, not yet credited.
    std::vector<std::shared_ptr<CoinCollectIndicator>> _coinsInFlight;
    // The daily challenge of this hunt and its panel (empty without one).
    std::shared_ptr<GameDataForChallengeItem> _challengeInProgress;
    std::shared_ptr<engine::Node> _challengePanelRoot;
    std::shared_ptr<GameplayProgressBar> _challengeProgressBar;
    std::shared_ptr<ButtonGraphics> _challengeInfoPanel;
    std::shared_ptr<TextContainer> _challengeDescriptionText;
    std::shared_ptr<engine::Sprite> _challengeHintArrowHolder;
    bool _perfectHuntAnimating = false;
    bool _challengeEndHandled = false;
    int _currentWeaponId = -1;
    int _selectedWeaponIndex = 0;
    int _previousWeaponId = -1;
    bool _jumpArmed = true;
    float _bottomButtonOffset = 0;
    float _moveRatio = 0;
    int _baitItemId = -2, _trapItemId = -2;
    bool _playerStunned = false;
    bool _baitThrowEnabled = true;
    bool _experimentalControls = false;
    bool _experimentalJumpHeld = false;
    bool _bossControls = false;
    bool _noItemButtons = false;
    bool _shootingEnabled = true;
    bool _baitThrowRequested = false, _trapPickUpRequested = false, _trapPlaceRequested = false;
    bool _controlsEnabled = true;


protected:
    Controls() = default;

private:
    void _selectWeapon(int id);
    void _setBaitThrowEnabled(bool enabled);
    void _stackZombieIcons(std::vector<std::shared_ptr<HudZombieIcon>>& column, engine::Node* holder, bool ascending);
    void _applyPressVisuals();
    void _buildTips();
    void _buildIntroTexts();
    void _updateBossTips(float dt);
    void _placeIcon(const std::shared_ptr<HudZombieIcon>& icon, const engine::Vec2& p);
    // Moves a node into the controls at the same place on screen and flies it to `end`.
    void _flyIntoHud(const std::shared_ptr<engine::Node>& node, const engine::Vec2& end, float seconds, bool hudSwitch);
    // Credits coins still in flight, once: the hunt ends, the app goes to the background or the controls go
    // before they land.
    void _creditCoinsInFlight();
    void _buildHud();
    void _buildInfoPanels();
    void _buildChallengePanel();
    void _endChallengeHint();
    void _updateFailedChallenge();
    void _requestPause(bool withSound);
    void _rebuildHeldFlags();
    void _updateGunAngle(float ratio);
    void _touchEnded(engine::Touch* touch, const engine::Vec2& p);
    // The boss and catch intro texts that exist or null.
    std::array<engine::Node*, 6> _introTexts() const {
        return {{_catchBossNumber1.get(), _catchBossNumber2.get(), _catchBossNumber3.get(), _catchText1.get(),
                 _catchText2.get(), _catchText3.get()}};
    }
};
