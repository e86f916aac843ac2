#pragma once

#include "app/GNBase.h"
#include "content/EquipmentIds.h"
#include "content/MachineIds.h"
#include "engine/base/Types.h"
#include "engine/nodes/Node.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CoinCollectIndicator;
class TouchPointInfo;

// The touch controls of a hunt as the player polls them every step (least form: no buttons, touches or HUD; the
// held and requested state is set by whoever stands in for the touch handlers, and what the player reports is
// recorded). Points are scene points; frames are FPSRatio units.
class Controls : public GNBase<engine::Node> {
public:
    // The steering mode follows the touch-steering tuning switch. Empty when the node cannot be made.
    static std::shared_ptr<Controls> create();
    bool init() override;
    // The gun angle of a held shoot button, its hold after a shot and the boss aim.
    void update(float dt) override;

    // --- movement and jumps -------------------------------------------------------------------------------------
    // Touch steering: the direction is the player's; buttons: the left and right buttons give it. Moves the ramp by
    // 0.2 towards 1 while a direction is held, towards 0 otherwise.
    void updateMovingDirections(float direction);
    // -1..1.
    float moveRatio() const { return _moveRatio; }
    bool tryingToJump() const { return _experimentalControls ? _experimentalJumpHeld : _jumpHeld; }
    // A new jump press: true at most once in 0.1 s while the jump is held.
    bool isJumping();

    // --- shooting -----------------------------------------------------------------------------------------------
    // True once when a held shoot button has been released on it.
    bool isShooting();
    // Degrees, -1 when there is no aim.
    float getGunAngle() const { return _gunAngle; }
    bool isChargingWeapon() const { return _chargingWeapon; }
    // Stand-ins of the shoot button's touch: held on it, then released on it (a shot follows) or off it (none).
    void pressShootButton();
    void releaseShootButton(bool onTheButton = true);

    // --- touches of touch steering ------------------------------------------------------------------------------
    // The last tap, handed over once.
    std::shared_ptr<TouchPointInfo> lastTouchPosition();
    // The newest touch held for steering, or empty.
    std::shared_ptr<TouchPointInfo> latestTouchPointForMovingPlayer() const;
    // Stand-ins of the touch handlers: a touch begins at a point (and becomes the last tap), or every touch ends.
    std::shared_ptr<TouchPointInfo> touchBeganAt(const engine::Vec2& point);
    void touchesEnded() { _moveTouchPoints.clear(); }

    // --- weapons and inventory (recorded) -----------------------------------------------------------------------
    void addWeaponWithId(EquipmentIds id);
    void addAmmo(int count, EquipmentIds id);
    void updateAmmo(int count, EquipmentIds id);
    // The player's current weapon, -1 none.
    void weaponChanged(int id) { _currentWeaponId = id; }
    bool hasWeaponWithWeaponId(EquipmentIds id) const;
    // The chosen weapon, -1 while there is none.
    int selectedWeapon() const;
    // The next carried weapon that has ammunition, after the chosen one.
    void switchToNextWeapon();
    // The ammunition last reported for a weapon, 0 when none.
    int ammoOf(EquipmentIds id) const;
    void powerShotWithHarpoon() { ++_powerShots; }
    void weakShotWithHarpoon() { ++_weakShots; }
    void equipmentPickedUp(EquipmentIds id) { _pickedUpEquipment.push_back(id); }
    void itemCountRaisedWithItemId(EquipmentIds id) { _raisedItemCounts.push_back(id); }
    void machinePartCollectedAtPosition(const engine::Vec2& position, MachinePartIds id) {
        _collectedMachineParts.emplace_back(position, id);
    }
    void coinsCollected(const std::shared_ptr<CoinCollectIndicator>& indicator) { _collectedCoins.push_back(indicator); }
    void hideAndDisableEverything();

    std::string typeName() const override { return "Controls"; }

    // --- state read and written by the player (and set by tests) ------------------------------------------------
    bool _experimentalControls = false; // touch steering
    bool _experimentalJumpHeld = false; // the player's jump wish under touch steering
    bool _bossControls = false;
    bool _controlsEnabled = true;
    bool _shootingEnabled = true;
    bool _introTextShowing = false;
    bool _everythingHidden = false;
    bool _playerStunned = false;
    bool _baitThrowRequested = false;
    bool _trapPlaceRequested = false;
    int _baitItemId = EquipmentIdNone;
    int _trapItemId = EquipmentIdNone;
    bool _leftHeld = false, _rightHeld = false, _jumpHeld = false;
    bool _shootHeld = false;
    bool _chargingWeapon = false;
    bool _jumpArmed = true;
    float _moveRamp = 0;
    float _moveRatio = 0;
    float _gunAngle = -1;
    int _gunAngleHoldFrames = 0;
    float _aimRatio = 0;
    float _lastShootHeldValue = 0;
    float _shootPressThreshold = 0.3f;
    int _shootReleaseMark = 0;
    int _shootReleaseMarkValue = 3;
    std::shared_ptr<TouchPointInfo> _lastMoveTouch;
    std::vector<std::shared_ptr<TouchPointInfo>> _moveTouchPoints;

    // Carried weapons in order, with the ammunition last reported for each.
    std::vector<int> _weaponIds;
    std::vector<std::pair<int, int>> _weaponAmmo;
    int _selectedWeaponIndex = 0;
    int _currentWeaponId = -1;

    // What the player reported.
    int _powerShots = 0;
    int _weakShots = 0;
    std::vector<EquipmentIds> _pickedUpEquipment;
    std::vector<EquipmentIds> _raisedItemCounts;
    std::vector<std::pair<engine::Vec2, MachinePartIds>> _collectedMachineParts;
    std::vector<std::shared_ptr<CoinCollectIndicator>> _collectedCoins;

protected:
    Controls() = default;

private:
    int* ammoSlot(int id);
};
