#pragma once

#include "app/GNBase.h"
#include "content/EquipmentIds.h"
#include "engine/base/Types.h"
#include "engine/nodes/Sprite.h"
#include "weapons/WeaponStateInfo.h"

#include <array>
#include <memory>
#include <string>

class AnimationPoint;
namespace engine {
class Action;
}

// The gun an armed humanoid holds: the graphics and state of all eleven guns (`EquipmentIds` 0 to 10), one shown
// at a time, with each gun's ammunition and the firing timers. It makes no projectile: it tells its holder through
// custom events, sent at once and without a suffix:
//   "EVENT_WEAPON_FIRED"          a shot leaves the gun; user data an engine::Value holding the gun id (int);
//   "EVENT_LAST_BULLET_FIRED"     a shot ended with no ammunition left; user data the weapon;
//   "EVENT_WEAPON_LOADED"         `sendWeaponLoadedEvent`; user data the weapon;
//   "EVENT_PLAY_GUN_SOUND_EFFECT" `playGunSound`; user data an engine::Value holding the sound name.
// Frames are ratio units (FPSManager::FPSRatio() a frame); delays are seconds of frame time.
class Weapon : public GNBase<engine::Sprite> {
public:
    static constexpr int kGunCount = 11;
    // Actions of the loading animation.
    static constexpr int kLoadingActionTag1 = 200;
    static constexpr int kLoadingActionTag2 = 201;

    // Empty when "empty.png" cannot be had.
    static std::shared_ptr<Weapon> create();
    bool init() override;
    ~Weapon() override;
    void update(float delta) override;

    // Shows the gun (0..10) and loads its parameters. The holder asks only when `canChangeWeapon`.
    void switchToWeapon(EquipmentIds id);
    // -1 not ready (also before any gun is current), -2 no ammunition, 1 fired.
    int pullTrigger(bool charged);
    int pullTrigger() { return pullTrigger(false); }
    bool canShootOrReload() const;
    bool canChangeWeapon() const { return !_shootingDelayRunning && !_shooting; }
    // Ends a shot: the harpoons' shots last until the hunt scene ends them through the holder.
    void shootingFinished();
    void activateReloadDelay();
    float reloadDelayRatio() const;
    void weaponLoaded();
    void stopPossibleReloading();
    // Capped at the gun's maximum; pauses shooting (0.5 s after the net gun or the boss tranquilizer, else 0.1 s).
    void addAmmoToWeapon(EquipmentIds id, int count);
    // Ammunition and maximum; a loaded harpoon or net shows on the gun when count > 0.
    void setAmmoToWeapon(EquipmentIds id, int count);
    int weaponTotalAmmoWith(EquipmentIds id) const;
    std::string formatedWeaponAmmoString() const;
    bool isWeaponGraphicUnloaded() const;
    void showUnloadedWeapon();
    void showLoadedWeapon();

    // Points of the gun, in the weapon's space or converted through world space into a node's.
    engine::Vec2 getLocalBarrelPosition() const;
    engine::Vec2 getBarrelPositionToNode(const engine::Node* node) const;
    engine::Vec2 harpoonRopeStartingPositionToNode(const engine::Node* node) const;
    engine::Vec2 currentRightHandPositionToNode(const engine::Node* node) const;
    engine::Vec2 currentLeftHandPositionToNode(const engine::Node* node) const;
    engine::Vec2 getBulletShellExitPositionToNode(const engine::Node* node) const;
    engine::Vec2 getClipPositionToNode(const engine::Node* node) const;
    engine::Vec2 getCurrentLoadingAnimationPosition() const { return _loadingAnimationPoint; }
    float getCurrentLoadingAnimationRotation() const { return _loadingAnimationRotation; }
    // A point on a 15 px circle, r in turns.
    static engine::Vec2 getPositionWithRatio(float r);

    // The beam's x scale; the dot sits at its end.
    void laserSightScale(float ratio);
    void showLaserSightDot();
    void hideLaserSightDot();
    void playGunSound(const std::string& sound);
    void sendWeaponLoadedEvent();
    void updateDebugVariables() {}

    std::string typeName() const override { return "Weapon"; }

    // --- data: the holder and the player character read and write it ---------------------------------------------
    engine::Vec2 _loadingAnimationPoint, _leftHandLoadingOffset, _rightHandLoadingOffset;
    bool _shootingDelayRunning = false;
    bool _shootingPaused = false;
    // The last pull was a charged one.
    bool _chargedShot = false;
    // Seconds, per gun.
    float _shootingDelay = 0;
    float _refireDelay = 0;
    // Per gun: its sprite and its loaded projectile (none for the tesla gun).
    std::array<std::shared_ptr<engine::Sprite>, kGunCount> _gunSprites;
    std::array<std::shared_ptr<engine::Sprite>, kGunCount> _loadedSprites;
    std::shared_ptr<WeaponStateInfo> _currentState;
    std::shared_ptr<AnimationPoint> _handAnimator;
    std::shared_ptr<engine::Sprite> _laserBeam, _laserDot;
    std::shared_ptr<engine::Sprite> _barrelNode, _flameSprite;
    // Retained and reused for every shot.
    engine::Action* _flameAction = nullptr;
    engine::Vec2 _rightHandGrip, _leftHandGrip;
    bool _ready = true;
    // A reload animation runs; nothing in the game starts one.
    bool _reloading = false;
    float _loadingAnimationRotation = 0; // degrees
    std::array<std::shared_ptr<WeaponStateInfo>, kGunCount> _states;
    // Frames of held input before the player's trigger fires.
    int _holdThreshold = 5;
    float _shotAngleOffset = 0; // degrees
    // Scales the shooting and re-fire delays and the holder's recoil: 0.6 after a charged pull, 1.0 after a plain one.
    float _timeFactor = 0.75f;
    // The player's aim preview.
    bool _previewShown = false;
    float _previewDotOffsetY = 0; // px
    // Zero until a gun is chosen; each switch sets them.
    float _previewDrop = 0, _previewStep = 0, _previewFactorX = 0, _previewFactorY = 0, _previewLaunchSpeed = 0;
    bool _previewSmallRedDots = false;
    // The holder aims by itself (net gun).
    bool _autoAim = false;
    float _aimDistanceCompensationAmount = 0;
    float _aimDistanceCompensationStartDistance = 0; // px
    float _laserRange = 60;
    bool _laserShown = false;
    bool _laserOwned = false;
    // A shot is under way: no pull, no switch.
    bool _shooting = false;
    int* _currentAmmo = nullptr;
    int _currentGun = EquipmentIdNone;
    engine::Vec2 _restingPosition;
    float _restingRotation = -15; // degrees
    // Read by the holder's recoil.
    float _pushBackSpeed = 0;
    float _bodyRecoilRotation = 0; // degrees
    float _bodyRecoilDuration = 0; // seconds
    float _kickBackAmount = 0;     // px
    float _kickBackDuration = 0;   // seconds
    float _bodyRecoilDistance = 0; // px
    int _shotsPerPull = 1;
    int _shotsFiredInPull = 0;
    // The holder's aiming ratio reads it; nothing sets it.
    float _lowestAimingAngle = 0;

private:
    std::shared_ptr<WeaponStateInfo> stateOf(int id) const;
    // The loaded projectile a gun shows and hides: its own (the boss tranquilizer's too); the tesla gun has none.
    engine::Sprite* loadedSpriteShownBy(int id) const;
    void weaponFired(int id);
    void runShotAnimation();
    void shootingDelayFinished();
    void shootingPauseForTime(float seconds);
    void shootingPauseEnded();
    void resetLoadingPose();
};
