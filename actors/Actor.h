#pragma once

#include "actors/ActorTemplates.h"
#include "actors/StunReasons.h"
#include "app/EventListenerHandle.h"
#include "app/GNBase.h"
#include "content/EquipmentIds.h"
#include "content/MachineIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Types.h"
#include "engine/nodes/Sprite.h"

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class ShaderState;
}
class ActorBodyPart;
class Bullet;
class Humanoid;
class BulletHitData;
class CapturingNet;
class ChallengeIndicator;
class LevelActionArea;
class HarpoonRopeJointData;
class SpawnPoint;

// The base of every creature of a hunt (the player and the zombies): a sprite without a picture of its own whose
// limbs are child sprites, with one or more Box2D bodies. Positions are pixels in the game layer, bodies metres at
// 32 pixels per metre, speeds m/s; "frames" are ratio units (FPSManager::FPSRatio() a frame, 60 a second).
// Always held by a shared pointer (its class's allocator); its events carry that pointer.
//
// The data is public: the hunt scene, the level, weapons, contact dispatch and the subclasses read and write it.
class Actor : public GNBase<engine::Sprite>, public engine::TweenDelegate, public std::enable_shared_from_this<Actor> {
public:
    // The payload of the per-actor events "MADE_NOISE"<serial> and "EVENT_SWITCH_CONTAINER"<serial>, kept on the
    // sender's stack for the dispatch only.
    struct ActorData {
        std::shared_ptr<Actor> actor;
        // Pixels; 0 for the container switch.
        float hearingDistance = 0;
    };

    // Actors initialised since the library was loaded; the last one's serial.
    static int32_t actorCount;

    Actor();
    ~Actor() override;

    bool init() override;
    // Water, moving-disabled and stun countdowns, the stars, turning, the harpoon rope and the rotation towards a
    // centre of gravitation. Subclasses call it first from their own update.
    void update(float delta) override;

    // --- speed and movement: every body of `_bodyParts`, static bodies left alone ---------------------------------
    void setSpeed(const b2Vec2& speed);
    // The main body's velocity (read before any body changes) plus the change.
    void addSpeed(const b2Vec2& change);
    void applyForce(const b2Vec2& force);
    // No wake-up and no limit check.
    void resetSpeed();
    // Clamps the horizontal speed to the limit of the moment (water, multipliers, factors).
    void checkSpeedLimits();
    // A jump when allowed (in the air only with `_canJumpInAir`, or forced, or for a swimmer).
    void applyJumpForce(bool force);
    // Set by a caller that has just asked for the ground under the legs, for the next applyJumpForce to use
    // instead of casting the same rays again; that call clears it.
    std::optional<bool> _groundAnswerForJump;
    // Both stop at the first body that already has the value.
    void updateGravityScale(float scale);
    void updateLinearDamping(float damping);
    void setMaximumHitPoints(int hitPoints);
    // Places the bodies at a point in pixels at once, or gives them the speed that gets them there in one 1/60 s
    // step.
    void teleportToPosition(const engine::Vec2& position);
    void moveInstantlyToPosition(const engine::Vec2& position);

    // --- coordinates ------------------------------------------------------------------------------------------------
    engine::Vec2 worldPointToActorCoordinates(const engine::Vec2& point) const;
    engine::Vec2 actorPointToWorldCoordinates(const engine::Vec2& point) const;
    // A world point in the parent's (game layer's) node space.
    engine::Vec2 convertToGameSpace(const engine::Vec2& point) const;
    // Landing drop + body-height offset + walking bob (pixels); the camera follows it.
    float spriteOffsetY() const;
    // Degrees, negated when facing left.
    float rotationOffset() const;

    // --- facing -----------------------------------------------------------------------------------------------------
    void updateMovingDirectionInstantlyToRight(bool right);

    // --- tint -------------------------------------------------------------------------------------------------------
    void setTintColor(const engine::Vec4& colour);
    // Gives the tint shader to every sprite under the node.
    void setGraphicsToFrozenForChildren(engine::Node* node);
    // The same, but nothing while the actor has no shader state.
    void setFreezeShaderForChildren(engine::Node* node);
    // A colour tween of 0.1 s on the actor, colours cascading to every child.
    void tintToColor(const engine::Color3B& colour);
    void tintInstantlyToColor(const engine::Color3B& colour);

    // --- relations and fixtures -------------------------------------------------------------------------------------
    bool isActorEnemy(const std::shared_ptr<Actor>& other) const;
    std::shared_ptr<Actor> getNearestEnemyActor() const;
    // What a ray met: 0 nothing in the way, 1 a living enemy actor, 3 or 4 an obstacle (see the source).
    int obstacleTypeFromFixture(b2Fixture* fixture) const;
    // The owner of the fixture's body when it is an actor's body part.
    static std::shared_ptr<Actor> actorFromFixture(b2Fixture* fixture);
    // Whether the rectangle meets a 1 px high strip at the main body's height plus the offset, as wide as the
    // body rectangle.
    bool rectangleTouches(const engine::Rect& rect, float yOffset) const;
    void landingAnimationFinished() { _landingAnimationRunning = false; }

    // --- states, events and the rest of the interface ---------------------------------------------------------------
    void freezeActor();
    void electrocute();
    void electrocutingEnded() { _isElectrocuted = false; }
    // Fades the children in from the background over 0.5 s.
    void spawnFromBackground();
    // Sends "MADE_NOISE"<serial> with the hearing distance in pixels.
    void makeNoiseWithHearingDistance(float distance);
    // Drops the actor's links before the scene lets it go.
    void actorDeletedOrPutInShip();
    // Clears the spawn point's taken flag, then forgets it.
    void releaseSpawnPoint();
    void actorDecayTimerFinished() { actorDecayed(); }
    void actorGotToFinalPositionInCage();
    void stoppedGroundRising() { _isSpawning = _isRisingFromGround = false; }
    // The node and its whole subtree.
    static void pauseSchedulersAndActions(engine::Node* node);
    static void resumeSchedulersAndActions(engine::Node* node);
    // The node's and its direct children's timers and updates (actions keep running).
    static void removeAllSchedulersAndActions(engine::Node* node);
    void tryRemovingDeadSprite() {}
    void setActorClimbingOverLedgePoseWithRatio(float) {}
    void updatePoseAtCoverWithRatio(float) {}
    void itemUsageCountLoweredWithItemId(EquipmentIds) {}

    virtual void actorDecayed() { _hasDecayed = true; }
    virtual void setActorGroundRisePoseWithRatio(float) {}
    virtual void enteredScreen() {}
    virtual void leftScreen() {}
    virtual void changeMass(float) {}
    virtual void immortalActorHitpointsHitZero() {}
    // Once: the actor stops, loses its hit points and decays after `_decayDelay` seconds.
    virtual void actorDied();
    virtual void machinePartPickedUpWithType(MachinePartIds) {}
    virtual void wasStuckOnGroundWithHarpoon() {}
    virtual void catchRegisteredtoShip() {}
    virtual void linkedEquipmentWasMadeIneffective(EquipmentIds) {}
    virtual void liftedToCage();
    // Starts the turn when the wish changes; the update animates it.
    virtual void updateMovingDirectionToRight(bool right);
    virtual void shootBulletType(EquipmentIds type, const engine::Vec2& position, float angle);
    virtual void meleeHitReceived(bool, int) {}
    virtual void updateMovementSpeed(float speed) { _movementSpeed = speed; }
    virtual void updateMaxSpeed(float factor) { _maxSpeedFactor = factor; }
    virtual void switchBodyToRagdollAndApplyRecentBulletForces() {}
    virtual bool isGroundFrontOfActor() { return true; }
    virtual bool isGroundUnderLegs() { return true; }
    virtual void wasHitOnArmorWithBullet(const std::shared_ptr<Bullet>&) {}
    virtual void armorDamageDone(int) {}
    virtual void damageDone(int) {}
    virtual void removeDeadBody() {}
    virtual void updateRotationToCenterOfGravitation();
    virtual void resetPose() {}
    // Per frame while rising: the ratio grows by FPSRatio x step; past 0.8 the actor has risen, below 0 it is gone.
    virtual void updateGroundRisePose(float step);
    // Per frame while sinking: past 1 the actor is gone.
    virtual void updateGroundHidePose(float step);
    // Refused while harpooned, rising, frozen, dead, stunned, cooling down or on a boss level.
    virtual void stunActor(StunReasons reason);
    virtual void disableMovingForFrames(float frames);
    virtual void resetGroundLiftoffTimer();
    virtual void actorRisenFromTheGround();
    // Takes any node, so that the per-frame tint walk needs no cast to ask.
    virtual bool allowSpriteTint(const engine::Node*) { return true; }
    virtual void weaponHitAtPosition(const engine::Vec2& position, const std::shared_ptr<Bullet>& bullet, int kind);
    virtual void gamePaused() { pauseSchedulersAndActions(this); }
    virtual void gameResumed() { resumeSchedulersAndActions(this); }
    virtual void gameEnded();
    virtual void containerSwitched() {}
    // Points relative to the actor that an explosion tests.
    virtual std::vector<engine::Vec2> pointsToTestExplosionHit() { return {engine::Vec2(0, 0)}; }
    virtual void spawnFromGroundAtSpawnPoint(const std::shared_ptr<SpawnPoint>& spawnPoint);
    virtual void noiseHeardFromPosition(const engine::Vec2&) {}
    virtual void touchedEscapeArea() {}
    // Out of play at once: timers and actions stop, then the actor decays.
    virtual void removeActorInstantly();
    virtual void catchOnNetOrTrap();
    virtual void stunEnded();
    virtual void setActorGroundHidePoseWithRatio(float) {}
    virtual void setActorGroundRisePoseWithRatio(float, bool) {}
    virtual float actorGroundRiseRatioForOffset(float) { return 0.5f; }
    virtual void disappearedToSpawnPosition(const std::shared_ptr<SpawnPoint>&) {}
    virtual void updateDebugVariables() {}
    virtual void armorBroken() {}
    virtual void bulletHitAtPosition(const engine::Vec2& position, const std::shared_ptr<Bullet>& bullet);
    void updateTweenAction(float, const std::string&) override {}
    virtual void wasHitToHead() {}
    virtual std::shared_ptr<ChallengeIndicator> giveChallengeIndicator() { return {}; }

    // The actor as a humanoid (player and zombies), else null: contact dispatch asks without a run-time cast.
    virtual Humanoid* asHumanoid() { return nullptr; }

    std::string typeName() const override { return "Actor"; }

    // --- data -------------------------------------------------------------------------------------------------------
    // The suffix of the per-actor event names; the first actor is 1.
    int32_t _serialNumber = 0;
    // The hunt scene's listeners of this actor's own events: they go with the actor.
    std::vector<EventListenerHandle> _eventListeners;
    // 1 fully facing right, 0 fully facing left.
    float _facingRatio = 1.0f;
    bool _isTurning = false;
    std::shared_ptr<engine::Sprite> _stunStar1, _stunStar2, _stunStar3;
    // Shared by every sprite that takes the tint; the actor keeps one reference.
    engine::ShaderState* _tintShaderState = nullptr;
    engine::Vec4 _tintColor;
    std::string _tintShaderSource;
    std::weak_ptr<Actor> _nearestEnemy;
    // Every body with its body part, the root (main body) first.
    std::vector<std::shared_ptr<ActorBodyPart>> _bodyParts;
    float _movementSpeed = 0;
    float _previousMovementSpeed = 0;
    // Frames (ratio units) the requested speed kept its sign.
    float _sameDirectionTime = 0;
    // `LevelMaterialTypes` of the ground last found under the legs; 0 until then.
    int32_t _groundMaterialUnderLegs = 0;
    // Copied into the arm IK chains by each walking call of an armed humanoid.
    float _armSmoothingRatio = 1.0f;
    bool _isEmptyHanded = false;
    // Walking by intent this frame; running (zombies).
    bool _isMoving = false;
    bool _isRunning = false;
    bool _isSwimming = false;
    // Seconds in the air since the ground was last touched.
    float _jumpAirTime = 0;
    // Rises from and hides in a deep hole (per template).
    bool _deepGroundRise = false;
    b2World* _world = nullptr;
    bool _isSwimmer = false;
    bool _isBossLevel = false;
    bool _isUnderWater = false;
    // Set when the actor crosses the water line after the first water check; the scene makes the splash.
    bool _crossedWaterLine = false;
    b2Vec2 _waterCrossingVelocity{0, 0};
    bool _waterStateInitialised = false;
    int32_t _creationOrder = 0;
    // Water no longer changes the gravity scale.
    bool _liftedToCage = false;
    // Invisible holder of the three stars; the subclass places it over the head.
    std::shared_ptr<engine::Sprite> _stunStarHolder;
    // The net's or trap's body that holds the actor.
    b2Body* _catchingBody = nullptr;
    CapturingNet* _capturingNet = nullptr;
    // Drawn inside a masked container, left when it rises or is caught.
    bool _inMaskedContainer = false;
    bool _levelHasWater = false;
    float _waterLevel = 0; // px
    // Magnitude of the x scale when fully turned.
    float _baseScaleX = 1.0f;
    float _maxSpeed = 1.0f; // m/s before factors
    // Player: under water the limit's factor is 0.8 + 0.1 x this.
    float _waterSpeedBonus = 1.0f;
    // Slowed by hits, 1 again when caught.
    float _speedMultiplier = 1.0f;
    // Further factor of the limit; a bush slows the actor to 0.7.
    float _speedFactor = 1.0f;
    float _rotationOffset = 0; // degrees
    float _centerGravityRotation = 0; // radians
    // Not 0: the update turns the main body towards `_gravityCenter`.
    float _usesCenterGravity = 0;
    engine::Vec2 _gravityCenter; // px
    float _maxSpeedFactor = 0;
    // 1 the player; actors of different teams are enemies.
    int32_t _team = 0;
    float _groundLiftoffDelay = 6.0f; // frames
    float _groundLiftoffTimer = 0;    // frames
    bool _facingRight = true;
    bool _landingAnimationRunning = false;
    bool _jumpStarted = false;
    bool _canJumpInAir = false;
    // Entering: the fade-in from the background or the rise from the ground.
    bool _isSpawning = false;
    bool _isRisingFromGround = false;
    bool _jumpPending = false;
    float _jumpTimer = 0;
    // Frames fallen since the last jump (the humanoid's landing reads it).
    float _fallDistance = 0;
    bool _groundLiftoffTimerRunning = false;
    bool _groundRiseActive = false;
    bool _isDead = false;
    // The scene removes the actor once set.
    bool _hasDecayed = false;
    bool _reachedCageFinalPosition = false;
    // Frozen, electrocuted or netted.
    bool _isImmobilized = false;
    bool _caughtOnNetOrTrap = false;
    bool _movingDisabled = false;
    float _movingDisabledFrames = 0;
    // 60 when a stun starts, counted down after it; a new stun waits for 0.
    float _stunCooldownFrames = 0;
    float _stunFramesLeft = 0;
    bool _isStunned = false;
    // Out of water.
    float _gravityScale = 1.0f;
    float _jumpSpeed = 12.0f;        // m/s out of water
    float _currentJumpSpeed = 12.0f; // m/s now
    float _decayDelay = 4.0f;        // seconds from death to decay
    float _legFriction = 1.0f;
    // Rise 0 to 0.8, hide 0 to 1.
    float _groundRiseRatio = 0;
    std::shared_ptr<SpawnPoint> _spawnPoint;
    int32_t _maxHitPoints = 20;
    int32_t _hitPoints = 20;
    bool _isFrozen = false;
    bool _isElectrocuted = false;
    // Stay set for the actor's life.
    bool _wasElectrocuted = false;
    bool _wasFrozen = false;
    // `EquipmentIds`: 8 freezer gun, 7 tesla gun, 4 net gun.
    int32_t _immobilizingEquipment = 0;
    bool _isHarpooned = false;
    std::shared_ptr<Bullet> _harpoon;
    // The harpoon rope's joint being shortened, and the rope's pieces in rope order.
    b2DistanceJoint* _activeRopeJoint = nullptr;
    std::vector<std::shared_ptr<HarpoonRopeJointData>> _ropePieces;
    bool _armorBrokenByEffect = false;
    int32_t _armorHitPoints = 0;
    // Relative to the actor, px.
    engine::Rect _bodyRect;
    // The root part's body.
    b2Body* _body = nullptr;
    // The body build and its variant (the humanoid's).
    ActorTemplates _actorTemplate = ActorTemplateNone;
    ActorSubTypes _actorSubType = ActorSubTypeNone;
    // Relative to the actor, px: what hits and touches test.
    engine::Rect _hitRect;
    // The spawn hole the actor rises from (px).
    engine::Vec2 _groundRisePosition;
    std::vector<std::shared_ptr<SpawnPoint>> _hidingSpawnPoints;
    // Attached by the hunt's contact handling; removed when the actor leaves.
    std::shared_ptr<engine::Sprite> _contactSprite;
    bool _wearsArmor = false;
    // Everything below the head is protected.
    bool _hasBodyArmor = false;
    bool _isBoss = false;
    bool _hasJetpack = false;
    // Pose offsets kept by the humanoid animation (px), named by their tween keys.
    float spriteOffsetYFromJumpingAndLanding = 0;
    float spriteOffsetYFromRunning = 0;
    float spriteOffsetYFromBodyHeight = 0;

    // --- what the hunt and the zombies know of an actor ---
    // The player's position, written into every actor by the hunt scene each frame (px).
    engine::Vec2 _enemyPosition;
    // Height of the eyes above the position (px): where a zombie looks for this actor. The player sets it.
    float _eyeHeight = 0;
    // Asleep from tranquilizer darts.
    bool _isSleeping = false;
    // The catch may be reeled in to the ship.
    bool _readyToReel = false;
    // Armour points at creation.
    int32_t _maxArmorHitPoints = 0;

    // --- what the hunt's step reads and writes after the physics step ---
    // The main body's vertical speed before the step (m/s): the landing's strength.
    float _previousVerticalSpeed = 0;
    // Coins (by value) a zombie drops at its place in the next step.
    int32_t _coinsToDrop = 0;
    // A harpoon hold to turn into a catch, its rope to tie to the body, its shaft to pin into the torso (at the
    // tip: the harpoon keeps the pin as its stick joint).
    bool _harpoonHitPending = false;
    bool _ropeAttachPending = false;
    bool _gripAttachPending = false;
    bool _gripAtTip = false;
    // Nodes that go with the actor (emptied when it leaves play).
    std::vector<std::shared_ptr<engine::Node>> _attachedObjects;

    // The level's action areas found in this physics step and in the previous one; the level rolls them each step.
    std::vector<std::shared_ptr<LevelActionArea>> _currentAreas;
    std::vector<std::shared_ptr<LevelActionArea>> _previousAreas;
    bool _isInBush = false;
    bool _isAtCliff = false;
    bool _cliffFacesRight = false;
    bool _isOnLandingArea = false;
    bool _isInJumpArea = false;
    bool _jumpAreaFacesRight = false;
    // Where a jump from the roof area starts (level pixels); its x is the roof edge.
    engine::Vec2 _jumpPoint;
    float _roofEdgeX = 0;
    // The actor may use the roof areas kept for long jumps.
    bool _canMakeLongJumps = false;

    // Contact dispatch's flags (kept as they are until their own classes take them over).
    bool plutonium = false;
    // A weapon caught the plutonium zombie at once: it explodes when it is removed, and counts as caught.
    bool instantlyCaught = false;
    int caughtByEquipment = EquipmentIdNone; // `EquipmentIds` of what caught the actor
    bool linkedEquipment = false;            // held by the net or trap of `_catchingBody`
    bool firstOfCatch = false;               // the hunt registers a net's catch through its first actor
    int jumpCounter = 0;
    std::shared_ptr<engine::Sprite> netSprite;
    std::vector<std::weak_ptr<Actor>> companions;
    std::vector<std::shared_ptr<BulletHitData>> recentBulletHits;

    // A catch on its way to the cage: registered with the level (once per group), the ship's hook reeling it in
    // (its rope joint), and frames (ratio units) hung at the ship's opening.
    bool _catchRegistered = false;
    bool _reelingStarted = false;
    b2DistanceJoint* _hookJoint = nullptr;
    float _liftTimer = 0;

private:
    static int32_t _creationCounter;

    // The event name followed by the serial, sent with the actor's own pointer; skipped and logged when the actor
    // is not held by a shared pointer.
    void dispatchActorEvent(const char* name, float hearingDistance);
    // Ice and current break what armour is left at once.
    void breakArmorByEffect();
    void updateWater();
    void updateStun(float ratio);
    void updateTurn();
    void updateHarpoonRope();
    void handOverToShorterPiece(bool reeling);
    void destroyRopePiece(std::size_t index);
    // Every child, its descendants too, cascades colour (but what allowSpriteTint refuses).
    void setColourWithCascade(const engine::Color3B& colour);
    void cascadeColour(engine::Node* node);
    void giveShaderToSprites(engine::Node* node, engine::ShaderState* state);
};
