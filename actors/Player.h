#pragma once

#include "actors/HumanoidWithGuns.h"
#include "content/EquipmentIds.h"
#include "engine/base/Types.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace gn {
class SoundSource;
}
class ChallengeIndicator;
class CoinCollectIndicator;
class Controls;
class Crosshair;
struct JetpackInfo;
class LevelInfo;
class PickUpIndicator;
class PickableItemsInfo;
class TouchPointInfo;
class WeaponChangeIndicator;

// The hunter the person playing steers (team 1): the alien hunter (template 9) or the robot (template 10), with the
// worn costume, the jetpack and its flame, the laser-sight beam, the crosshair, the indicators that float over it,
// the challenge icon and the bait-throw arc. The hunt scene calls its control step before every physics step; its
// tick runs after the humanoid's and the gun's. It cannot die: at zero hit points it comes back at its start.
// Frames are FPSRatio units unless marked per step.
class Player : public HumanoidWithGuns {
public:
    // Face frames the player shows (`FaceTypes` values).
    static constexpr int kFaceNormal = 0;
    static constexpr int kFaceWalking = 1;
    static constexpr int kFaceAiming = 4;
    static constexpr int kFaceSurprised = 6;
    static constexpr int kFaceHappy = 7;
    static constexpr int kFaceSpecial = 10;
    static constexpr int kFaceStunned = 11;
    // The action tag of a made face's sequence on the head holder.
    static constexpr int kMadeFaceTag = 20001;
    static constexpr std::size_t kSwingingAccessoryCount = 23;
    static constexpr std::size_t kMoreAccessoryCount = 9;

    // Template 9 or 10, team 1, sub-type 0 from the hunt scene; empty when a step of the second phase fails.
    static std::shared_ptr<Player> createWithWorld(b2World* world, const engine::Vec2& position, int team,
                                                   ActorTemplates actorTemplate, ActorSubTypes subType);
    ~Player() override;
    // The second phase: jetpack and costume values, the indicators, the body and its costume, the laser beam, the
    // challenge icon, the crosshair and the normal face. False only when the gun holder's second phase fails.
    bool init() override;
    // The gun holder's update, then the player tick while it is enabled.
    void update(float dt) override;

    std::shared_ptr<Crosshair> getCrosshair() const { return _crosshair; }
    void associateControls(const std::shared_ptr<Controls>& controls) { _controls = controls; }
    // Empty when the controls are gone.
    std::shared_ptr<Controls> getControls() const { return _controls.lock(); }

    // --- faces and the challenge icon (PlayerFaces.cpp) ----------------------------------------------------------
    // The face kept until it is changed; a made face shown meanwhile keeps showing until it ends.
    void changeDefaultFace(int type);
    // A short expression over the default face; face 11 is never cut short and blocks others while the default.
    void makeFace(int type);
    // What the humanoid's hits ask of the player's face.
    void makeFace(FaceTypes face) override { makeFace(static_cast<int>(face)); }
    void finishedMakingFace(const std::shared_ptr<engine::Sprite>& frame);
    void showActiveChallengeIcon(bool instant);
    void showDeactiveChallengeIcon(bool instant);
    void removeChallengeIndicator();
    // The icon leaves the player for the HUD.
    void addPossibleChallengeAnimationToHud();
    // A copy flies to the HUD; the player's own icon hides and stays.
    void sendDuplicateChallengeIconToHud();

    // --- pick-ups and equipment (PlayerPickUps.cpp) --------------------------------------------------------------
    // The item shows over the player; the pick-up sound plays at most once in 25 frames.
    void ammoOrTrapPickedUpWithId(int id);
    // One shot each.
    void netPickedUp() { ammoPickedUp(EquipmentIdNetGun); }
    void tranquilizerArrowPickedUp() { ammoPickedUp(EquipmentIdTranquilizer); }
    void freezerArrowPickedUp() { ammoPickedUp(EquipmentIdFreezerGun); }
    void teslaAmmoPickedUp() { ammoPickedUp(EquipmentIdTeslaGun); }
    // The coin indicator over the player collects until the tick hands it to the controls.
    void coinPickedUpWithItemInfo(const std::shared_ptr<PickableItemsInfo>& info);
    // Ends the wait of the coins over the player: they fly to the counter now.
    void handOverCoins();
    void trapPickedUpWithId(EquipmentIds id);
    void baitPickedUp(EquipmentIds id);
    void itemUsageCountLoweredWithItemId(EquipmentIds id);
    void machinePartPickedUpWithType(MachinePartIds type) override;
    void addJetPack();
    void removeJetPack();
    void addLaserSight();
    void removeLaserSight();

    // --- hits, stun and respawn (PlayerHits.cpp) -----------------------------------------------------------------
    // Counts only while vulnerable; a hit that leaves hit points tints the body red for 7 steps; the last one
    // starts the respawn.
    void damageDone(int damage) override;
    void bulletHitAtPosition(const engine::Vec2& position, const std::shared_ptr<Bullet>& bullet) override;
    void meleeHitReceived(bool pushedRight, int value) override;
    void stunActor(StunReasons reason) override;
    void stunEnded() override;
    // Refilled, shrunk away, parked above the level and back at the start; immune for 4 s.
    void immortalActorHitpointsHitZero() override;
    void invincibilityEnded();
    void resetToWaitingPosition();
    void resetToStartingPosition();
    void actorDied() override;
    // Ten limb sprites: every limb but the foot tips.
    void changeColorForPlayer(const engine::Color3B& colour);
    void enterInPursueMode() {}

    // --- the control step (PlayerControlStep.cpp) ----------------------------------------------------------------
    // Once per hunt frame before the physics step: the hunt passes 1, false, false and the other player or empty.
    // Walking, facing and the speed limit run unless told to hold still (a second player always walks).
    void updatePlayerBeforeSolve(float moveScale, bool isSecondPlayer, bool holdStill,
                                 const std::shared_ptr<Player>& other);
    void startRocket();
    void stopRocket();
    void stopRocketSound();
    void updateJetpackWithJetpackInfo(const std::shared_ptr<JetpackInfo>& info);
    void updateMaxSpeed(float factor) override { _maxSpeedFactor = factor; }
    // On the ground again: fuel refilled and the jetpack ready.
    void resetGroundLiftoffTimer() override;
    void touchedCliffBottomArea();
    void showJumpingAnimation() override;
    // Keeps the newest 14 positions (px).
    void saveCurrentPlayerSpeed();
    // The displacement over the last n - 1 saved positions; the position itself for n <= 1.
    engine::Vec2 averageSpeedWithFrameCount(int n) const;
    void updateTweenAction(float value, const std::string& key) override;

    // --- the tick (PlayerTick.cpp) and the throw arc (PlayerThrowArc.cpp) ----------------------------------------
    void playerTick(float dt);
    // The aim of a shot: the controls' angle, mirrored when facing left, unless the weapon aims by itself.
    void calculateWeaponAngleForShooting() override;
    void drawThrowGraphicsWithThrowSpeed(const engine::Vec2& throwSpeed, const engine::Vec2& start, bool unused);
    void hideThrowGraphics();
    // The hit point in pixels of the first level ground, breakable object or obstacle on the segment, or (0, 0).
    engine::Vec2 sendThrowRaycastFromPosition(const engine::Vec2& from, const engine::Vec2& to);
    void stopPossibleChargeSound();

    // --- weapons and ammunition (PlayerWeapons.cpp) --------------------------------------------------------------
    void gunShot() override;
    // Shows the empty-weapon notice at most once in 30 frames and moves the controls to the next weapon.
    void finalBulletShot() override;
    void addWeaponWithId(EquipmentIds id, int count) override;
    void addWeaponAmmoWithId(EquipmentIds id, int count) override;
    bool switchToWeapon(EquipmentIds id) override;
    bool hasWeaponWithWeaponId(EquipmentIds id) const;
    void oneBulletAddedToCurrentWeapon() override;
    void weaponLoaded() override;
    void gunOrTurretFired(EquipmentIds id) override;
    // Harpoons 1 to 3 and the boss harpoon.
    static bool isChargingHarpoon(int type);
    // Frames a charge takes to fill: 30 the boss tranquilizer, 45 the tesla gun, else the tuned charge time.
    static float chargeFramesForWeapon(int id);
    // The held weapon's `EquipmentIds` and ammunition.
    int heldWeaponType() const;
    int heldWeaponAmmo() const;

    std::string typeName() const override { return "Player"; }

    // --- data -------------------------------------------------------------------------------------------------------
    std::weak_ptr<Controls> _controls;
    std::shared_ptr<Crosshair> _crosshair;
    std::shared_ptr<gn::SoundSource> _chargeSound;
    float _breathingBubbleTimer = 2.0f; // s
    // The share of walking applied as a force; the rest changes the speed directly.
    float _walkSpeedFactor = 0;
    std::shared_ptr<engine::Sprite> _laserSprite;
    float _aimAngle = -1;         // degrees, -1 no aim
    float _previousAimAngle = -1; // degrees, -1 none
    bool _usesCityJetpack = false;
    std::shared_ptr<engine::Sprite> _robotAntennaBall, _robotAntennaLine;
    // Touch steering: -1 or +1, frames steered the same way, frames of coasting after the touch, frames with no jump.
    float _touchMoveDirection = 0;
    float _touchMoveFrames = 0;
    float _touchCoastFrames = 0;
    float _jumpBlockFrames = 0;
    std::shared_ptr<engine::Sprite> _headA1, _headB1, _headC1, _headD3, _headD1, _headD2, _headE1, _headE2, _headG1;
    engine::Vec2 _robotAntennaBallPosition;
    engine::Vec2 _robotAntennaBallVelocity;
    std::shared_ptr<engine::Sprite> _antennaBall1;
    engine::Vec2 _antennaBall1Position;
    engine::Vec2 _antennaBall1Velocity;
    std::shared_ptr<engine::Sprite> _antennaBall2;
    engine::Vec2 _antennaBall2Position;
    engine::Vec2 _antennaBall2Velocity;
    std::shared_ptr<engine::Sprite> _antennaLine1, _antennaLine2;
    std::shared_ptr<engine::Sprite> _weaponBelt;
    std::shared_ptr<engine::Sprite> _jetpackSprite;
    std::shared_ptr<engine::Sprite> _jetpackFlame;
    float _jetpackFlameStrength = 0; // 0..1
    bool _touchedCliffBottom = false;
    float _jumpHoldFrames = 0; // 0..6
    float _jetpackFuelUsed = 0;
    float _jetpackBoostFrames = 0;
    int32_t _jetpackMaxFlyTime = 20; // the boost's ramp, frames
    float _jetpackPower = 0.5f;
    float _jetpackClimbSpeed = 0; // m/s; 0 until the rocket first burns
    float _throwDotPhase = 0;     // 0..1
    bool _rocketOn = false;
    // Fuel is left; set again when the ground resets the lift-off timer.
    bool _jetpackReady = false;
    int _rocketRingCounter = 0;
    int32_t _damageFlashFrames = 0; // steps
    float _lastHarpoonNoticeTimer = 0;
    float _pickUpSoundCooldown = 0;
    // Frames since the rocket stopped (the second model's afterburn).
    float _cityJetpackTimer = 1000;
    bool _tickEnabled = false;
    std::shared_ptr<CoinCollectIndicator> _coinIndicator;
    std::shared_ptr<PickUpIndicator> _pickUpIndicator;
    std::shared_ptr<WeaponChangeIndicator> _weaponChangeIndicator;
    float _coinIndicatorTimer = 0;
    double _lastCoinSoundTime = 0; // s
    std::vector<engine::Vec2> _recentPositions;
    engine::Vec2 _coinIndicatorOffset, _pickUpIndicatorOffset, _weaponChangeIndicatorOffset;
    engine::Size _winSize;
    int32_t _levelTopBorder = 0;
    float _jetpackFuelCapacity = 60;
    // `AccessoryIds`; 0 on boss levels and for the robot.
    int32_t _accessoryId = 0;
    float _chargeSoundDelay = 0;
    // The costume's swinging pieces 1..23 and 24..32.
    std::array<std::shared_ptr<engine::Sprite>, kSwingingAccessoryCount> _swingingAccessories;
    std::array<std::shared_ptr<engine::Sprite>, kMoreAccessoryCount> _moreAccessories;
    engine::Vec2 _accessoryLag, _accessoryLagSpeed;
    float _rocketSoundGain = 1.0f;
    float _accessorySwingSpeed = 0; // tweened -1..1, key "_accessorySwingSpeed"
    float _accessorySwingAmount = 0;
    std::shared_ptr<LevelInfo> _levelInfo;
    std::shared_ptr<ChallengeIndicator> _challengeIndicator;
    engine::Vec2 _sausageRestPosition;
    // Damage counts only while set.
    bool _vulnerable = false;
    // Not 0: the move ratio instead of the controls'.
    float _speedOverride = 0;
    engine::Vec2 _startingPosition;
    // Set every frame by the catching level: the closest shootable zombie's position and height, (-10000, -10000)
    // when none, and the angle towards it in degrees, -1 when none.
    engine::Vec2 _aimTargetPosition{-10000, -10000};
    float _aimTargetHeight = 0;
    float _autoAimAngle = -1;
    float _aimHoldFrames = 0;   // 0..6
    float _crosshairAngle = 0;  // radians
    float _touchFireFrames = 0; // frames aimed under touch steering
    float _currentSpeedLimit = 0;
    float _waterSpeedBonusHoldFrames = 0;
    bool _hasJetpack = false;
    bool _hasLaserSight = false;
    // Face state: the default face's frame and type, the made face (0 none) and whether one shows.
    std::shared_ptr<engine::Sprite> _faceSprite;
    int _defaultFaceType = kFaceNormal;
    int _currentFaceType = 0;
    bool _makingFace = false;
    // The alien's head frames show their under-water look.
    bool _headUnderWater = false;

protected:
    Player() = default;

private:
    void ammoPickedUp(EquipmentIds id);
    void reportAmmoToControls();
    // The control step's parts.
    engine::Vec2 bodyPosition() const;
    engine::Vec2 touchInGameSpace(const TouchPointInfo& touch) const;
    engine::Vec2 gameSpacePointOf(const engine::Node& node, const engine::Vec2& point) const;
    void waterStep(float r, float& force, float& speed);
    // Returns the steering direction.
    float steerByTouch(float r, Controls& controls, bool touching, const engine::Vec2& touch);
    void jetpackFlight(float r, bool touchSteering, float touchY);
    void jetpackEffects(float r, bool burning, float fuelShare);
    float oneShotJetpackGain() const;
    void swingParts(float r);
    void swingCostume(float r, float facingVx, float vx, float vy, float wobble);
    // The costume's numbered pieces 1..32.
    std::shared_ptr<engine::Sprite>& costumePiece(int slot);
    // The tick's parts.
    float weaponAimAngle() const;
    bool autoAiming() const;
    void updateAimAngle(Controls* controls);
    void pickDefaultFace(Controls* controls);
    void updateCharge(float r, bool charging, bool fixedCharge, Controls* controls);
    void placeCrosshair(float r, bool charging, bool fixedCharge, bool touchSteering, Controls* controls,
                        const engine::Vec2& body);
    void drawThrowArc(const engine::Vec2& body);
    // The body and costume (PlayerBody.cpp): the jetpack, the template's limbs and face frames, the costume, tints,
    // the foot way-points, the drawing order and the four IK systems. False when a sprite cannot be made.
    bool buildBody();
    bool buildJetpack();
    bool buildRobotBody();
    bool buildAlienBody();
    void drawBodyInOrder(int frontLegZ);
    void buildCostume();
    void placeFootPointsAndIK(float legLength, float footLength, float upperArmLength, float forearmLength,
                              const std::vector<engine::Vec2>& footPath);
    // The face frames under the head holder; only the first shows.
    void addFaceFrames(const std::array<const char*, 9>& names);
};
