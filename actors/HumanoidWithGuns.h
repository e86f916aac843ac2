#pragma once

#include "actors/Humanoid.h"
#include "app/EventListenerHandle.h"
#include "content/EquipmentIds.h"

#include <memory>
#include <vector>

class MiddleGraphicsHolder;
class Weapon;

// A humanoid that carries a gun in its upper body: the player. It answers the weapon's events, keeps the gun
// placed and turned for an aiming angle with both hands on it, tests every frame whether the barrel sits inside a
// wall and how far the laser sight reaches, and turns a shot into its projectile, sound, muzzle effect and recoil.
// Angles are degrees (engine, clockwise) unless marked radians.
class HumanoidWithGuns : public Humanoid {
public:
    // Action tags of a shot's recoil: the gun's kick-back and the upper body's kick on the actor, the arm's own.
    static constexpr int kTagWeaponKick = 4;
    static constexpr int kTagUpperBodyKick = 8;
    static constexpr int kTagArmRecoil = 16;

    static std::shared_ptr<HumanoidWithGuns> create();
    // The weapon in the upper body, its four events, the empty hands' swing points and the two body parts.
    bool init() override;
    // The humanoid's update, then the gun step while the guns are active.
    void update(float dt) override;
    // Once: the gun step and the weapon's events stop, then the humanoid dies.
    void actorDied() override;

    // --- holding (HumanoidWithGuns.cpp) -----------------------------------------------------------------------------
    // Counts down the frames after a shot, then places the barrel and the laser sight.
    virtual void humanoidWithGunsTick(float dt);
    // False for the gun already held or while the weapon forbids a change; -1 is empty-handed.
    virtual bool switchToWeapon(EquipmentIds id);
    virtual void oneBulletAddedToCurrentWeapon() {}
    virtual void weaponLoaded();
    // After a trigger pull that fired.
    virtual void gunShot() { _afterShotFrames = 30; }
    // The answer to "EVENT_WEAPON_FIRED" (HumanoidWithGunsShooting.cpp).
    virtual void gunOrTurretFired(EquipmentIds id);
    virtual void addWeaponAmmoWithId(EquipmentIds id, int amount);
    virtual void addWeaponWithId(EquipmentIds id, int amount);
    virtual void finalBulletShot() {}
    // The player works out its own shooting angle here.
    virtual void calculateWeaponAngleForShooting() {}

    void enableShootingAndChangingWeapon();
    void activateReloadDelay();
    void reorderWeaponOverGrenade();
    bool weaponHasAutoaim() const;
    float distanceCompensationAmountFromWeapon() const;
    float distanceCompensationStartDistanceFromWeapon() const;
    void updateDebugVariables() override;
    // In the actor's parent space.
    engine::Vec2 harpoonRopePositionFromWeapon() const;
    void setLimitLookDistanceToZero(bool on);
    bool limitLookDistanceToZero() const { return _limitLookDistanceToZero; }
    void lastBulletFired() { finalBulletShot(); }
    void gunFiredEventHandler(int id) { gunOrTurretFired(static_cast<EquipmentIds>(id)); }

    // --- aiming (HumanoidWithGunsAiming.cpp) ------------------------------------------------------------------------
    // Every frame: -1 when the actor does not aim.
    void gunAngleAndPositionWithAimingAngle(float angle);
    // Stores and returns the target rotation, and the target position from the front shoulder.
    float calculateWeaponTargetPositionAndRotationWithAngle(float angle);
    float aimingRatioFromCurrentWeaponRotation() const;
    float aimingRatioFromRawAimingAngle(float angle) const;
    void gunAngleAndPositionWhenOffHand();
    void setWeaponRotationAndPositionForPickingUpWeapon();
    void updateWeaponRotation();
    void rotateHeadMatchingAimingAngle(float) {}
    void tweenWeaponRotationTargetFromUnsteadyHands() {}

    // --- shooting (HumanoidWithGunsShooting.cpp) --------------------------------------------------------------------
    // A trigger pull of the held gun (there is no melee branch).
    void pullGunTriggerOrDoMeleeAttack();
    // The muzzle effect, the gun's sound and the projectile with its launch speed; angle in radians.
    void shootBulletType(EquipmentIds id, const engine::Vec2& position, float angle) override;

    // The humanoid's tags, then 4 and 8 on the actor and 16 on the front upper arm.
    void stopActionsByIdSum(int sum) override;
    void stopActionsExceptIdSum(int sum) override;
    void updateTweenAction(float value, const std::string& key) override;
    // The humanoid's reset, and the torso sprite back at its rest place.
    void resetPose() override;

    std::string typeName() const override { return "HumanoidWithGuns"; }

    // --- data -------------------------------------------------------------------------------------------------------
    // The front shoulder in upper-body space: the pivot of the weapon's target; the torso sprite's rest place.
    engine::Vec2 _frontUpperArmRestPosition;
    engine::Vec2 _torsoRestPosition;
    std::vector<EventListenerHandle> _weaponEventListeners;
    // Read by the player's step; cleared by every gun step.
    bool _limitLookDistanceToZero = false;
    bool _gunsActive = false;
    // A child of the upper body.
    std::shared_ptr<Weapon> _weapon;
    float currentWeaponKickBackAmount = 0; // px, tween key
    // How deep the barrel's end lies inside an obstacle, px; 0 when clear.
    float _barrelBlockedDepth = 0;
    // Scales a shot's push on the body (the player's build sets it).
    float _recoilFactor = 0;
    // Where the weapon is to be, upper-body space, and its rotation.
    engine::Vec2 _weaponTargetPosition;
    float _weaponTargetRotation = 0;
    // Frames still to run after a shot: 30 after `gunShot`.
    float _afterShotFrames = 0;
    // `EquipmentIds`; -2 before the first choice, -1 empty-handed.
    int _currentWeaponId = -2;
    // Charging, run by the player's step.
    float _chargeFrames = 0;
    float _fullChargeFrames = 0;
    float _chargeRatio = 0;
    // The weapon's smoothed rotation.
    float _weaponRotation = 0;
    // px: 60 empty-handed, else the weapon's own range.
    float _laserSightMaxLength = 60;
    float _laserSightLength = 60;
    bool _isAiming = false;
    // The rope of the last harpoon shot; null until the first.
    b2Joint* _harpoonRope = nullptr;

private:
    // The actor's recoil tags 4 and 8 and the front upper arm's 16, where set in `tags`.
    void stopGunTags(int tags);
    // Moves the weapon `share` of the way to the target with the push-back, then the bob and the hands.
    void stepWeaponTowards(const engine::Vec2& target, float rotation, float share, const engine::Vec2& pushBack);
    // Where the barrel ends and how far the laser reaches (the gun step's rays).
    void testBarrelAndLaserSight();
    void castLaserSight();
    // The three recoil sequences of a shot.
    void runRecoil();
    // The launch speed of a harpoon or tranquilizer and its rope.
    void launchBullet(MiddleGraphicsHolder& middle, const std::shared_ptr<Bullet>& bullet, EquipmentIds id,
                      float angle, bool underWater);
};
