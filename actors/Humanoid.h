#pragma once

#include "actors/Actor.h"
#include "actors/FaceTypes.h"
#include "engine/base/Types.h"

#include <memory>

namespace gn {
class SoundSource;
}
class AnimationPoint;
class Bait;
class DetachedBodyPartData;
class IKSystem;
class LevelHazard;

// The two-legged actor (the player and every zombie): a lower body standing on the ground and an upper body
// (torso and head), both of fixed rotation and each weighing 1, joined by a vertical prismatic joint whose limit
// lets the torso sink towards the feet.
class Humanoid : public Actor {
public:
    // The prismatic joint's user data: its lower translation limit in metres.
    struct BodyJointData {
        float translation = 0;
    };

    static std::shared_ptr<Humanoid> create();

    // The two bodies for the template and team (1 the player), at a position in pixels, then the virtual init.
    // `headHeight` adds to the template's torso height (px).
    bool initWithWorld(b2World* world, const engine::Vec2& position, int team, ActorTemplates actorTemplate,
                       ActorSubTypes subType, int headHeight);
    // The containers the limb sprites hang in.
    bool init() override;
    // The actor's update, then the humanoid step while it is enabled.
    void update(float dt) override;
    // The electrocution effect, the back layer's rotation and the body height.
    void humanoidTick(float dt);

    // --- ground and walking (HumanoidWalking.cpp) ----------------------------------------------------------------
    // Three rays down to just below the feet; refreshes `_groundMaterialUnderLegs` from the ground found.
    bool isGroundUnderLegs() override;
    // Ground or an obstacle just ahead at foot height.
    bool isGroundFrontOfActor() override;
    // No level ground right under the feet.
    virtual bool isOnAirForAirShot();
    // Drives the walk cycle from the requested speed (m/s, positive to the right).
    void updateMovementSpeed(float speed) override;
    // Positive: walking (a frictionless foot); else the standing friction. Touching contacts follow at once.
    virtual void updateLegFrictionWithRatio(float ratio);
    // After every physics step of a free actor: the jump's first frames, landing, air and ground time, and the
    // ground-contact timer. `previousVerticalSpeed` is the main body's before the step (m/s).
    void advanceJumpAndGroundTimers(float ratio, float previousVerticalSpeed);

    // --- animation (HumanoidAnimation.cpp) -----------------------------------------------------------------------
    // Action tags: the feet's (64 jump, 512 mid-air, 1024 melee, 2048) run on both foot points, the rest on the
    // actor. Each stops the tags whose bit is set (not set) in the mask.
    virtual void stopActionsByIdSum(int mask);
    virtual void stopActionsExceptIdSum(int mask);
    virtual void showMidAirAnimation();
    // The leg IK targets follow the feet, lowered by a landing; the foot tips bend with landing and long jumps.
    virtual void updateLegAnimation();
    virtual void updateArmAnimation();
    // Strength 0 to 1 of the fall.
    virtual void showLandingAnimation(float strength);
    // The sum of the rotation terms, clamped to 25 degrees either way, and the squash.
    void updateUpperBodyRotationAndScale();
    void resetPose() override;
    void tweenLegsToDefaultPosition();
    // Ground poses, ratio 0 to 1: sinking into the spawn hole and rising out of it (placed at once with teleport).
    void setActorGroundHidePoseWithRatio(float ratio) override;
    void setActorGroundRisePoseWithRatio(float ratio) override { setActorGroundRisePoseWithRatio(ratio, false); }
    void setActorGroundRisePoseWithRatio(float ratio, bool teleport) override;
    float actorGroundRiseRatioForOffset(float offset) override;

    // 1 standing, 0 sunk by `_groundSinkDepth`; at once when the duration (seconds) is 0, else tweened.
    void bodyHeight(float ratio, float duration);
    void updateBodyHeight();
    // Each body gets half the mass, keeping its centre and its rotational inertia about the centre.
    void changeMass(float mass) override;
    b2Body* currentTorsoBody() const { return _torsoBody; }
    void updateTweenAction(float value, const std::string& key) override;

    // Building blocks of the ragdoll. Shape kind 1 a circle, 2 a box, 3 a box with rounded corners, sized from the
    // sprite's picture times the factor; the body takes the sprite's place in the game layer, the density and the
    // angular damping, and the ragdoll limb filter.
    b2Body* createBodyFromSprite(const std::shared_ptr<engine::Sprite>& sprite, int shapeKind,
                                 const engine::Vec2& sizeFactor, float density, float angularDamping) {
        return createBodyFromSprite(sprite.get(), shapeKind, sizeFactor, density, angularDamping);
    }
    b2Body* createBodyFromSprite(const engine::Node* sprite, int shapeKind, const engine::Vec2& sizeFactor,
                                 float density, float angularDamping);
    // At body A's position, motor off; the limits (radians) mirror when the humanoid faces left.
    b2RevoluteJoint* createRevoluteJointBetweenBodyA(b2Body* bodyA, b2Body* bodyB,
                                                     const std::shared_ptr<engine::Sprite>& sprite,
                                                     bool enableLimit = false, float lower = 0, float upper = 0);
    // The body's `ActorBodyPart`, made its user data and added to `_bodyParts`.
    std::shared_ptr<ActorBodyPart> setupRootActorBodyPartWithOwner(const std::shared_ptr<Actor>& owner, b2Body* body,
                                                                   const std::shared_ptr<engine::Node>& container);
    std::shared_ptr<ActorBodyPart> setupChildActorBodyPartWithOwner(const std::shared_ptr<Actor>& owner, int kind,
                                                                    b2Body* body, b2Body* rootBody,
                                                                    const std::shared_ptr<engine::Node>& container);

    // Gives the jump (`applyJumpForce`); the legs leave any landing.
    virtual void showJumpingAnimation();
    // Faces of the heads that have them.
    virtual void makeFace(FaceTypes) {}
    virtual void changeDefaultFace(FaceTypes) {}
    virtual void finishedMakingFace(const std::shared_ptr<engine::Sprite>&) {}

    // --- hits (HumanoidHits.cpp); positions relative to the actor, px -------------------------------------------
    // Hit points fall by the damage, never below 0.
    void damageDone(int damage) override;
    // A harpoon: `outcome` 0 a quiet hold, 1 a hold, 2 a bounce, 3 stuck without holding, as the contact asks;
    // damage, armour and the boss's armour points decide what happens.
    void weaponHitAtPosition(const engine::Vec2& position, const std::shared_ptr<Bullet>& bullet, int outcome) override;
    // Darts, tesla and freezer shots.
    void bulletHitAtPosition(const engine::Vec2& position, const std::shared_ptr<Bullet>& bullet) override;
    // Breakable armour takes the bullet's damage and shows it; gone, it breaks.
    void wasHitOnArmorWithBullet(const std::shared_ptr<Bullet>& bullet) override;
    // Hides every armour piece.
    void armorBroken() override;
    // The harpoon holds the actor: no stun, no limb IK.
    virtual void actorHarpooned();
    // Hooks the zombie fills.
    virtual void startHarpoonHitAnimation(int, bool, float) {}
    virtual void wasShotInHeadWithWeapon() {}
    virtual void wasShotOnPermanentArmorWithWeapon(const std::shared_ptr<Bullet>&) {}
    virtual void updateBaitOnGound(const std::shared_ptr<Bait>&) {}
    virtual void updateBaitOnGoundToNil() {}
    // A dart sprite in the upper body (rotation in degrees), so that it turns with it.
    virtual void addTraquilizerArrowToPosition(const engine::Vec2& position, float rotation);

    // --- melee (HumanoidMelee.cpp); `value` passes to the victim unchanged ---------------------------------------
    // The swing: the upper body leans in, the front foot kicks and tests the area in front on the way.
    virtual void performMeleeAttack(int value);
    virtual void abortMeleeAttack();
    virtual void meleeAttackFinished() { _meleeAttackRunning = false; }
    // The first living actor of another kind in front of the feet; an enemy is hit.
    virtual void checkObjectsInsideMeleeAttackArea(int value);
    // Pushed aside and stopped for 1.2 s; the own swing ends unless the actor keeps it.
    void meleeHitReceived(bool pushedRight, int value) override;
    void recoverFromMeleeAttack() { _isMoving = true; }
    // The timer of that recovery.
    static constexpr const char* kMeleeRecoveryTimer = "melee_delayed_recovery";

    // --- ragdoll, death and the dead body (HumanoidRagdoll.cpp) -------------------------------------------------
    // One body per visible limb sprite, jointed, held by the net or trap that holds the actor.
    void switchBodyToRagdollAndApplyRecentBulletForces() override;
    // Once: the humanoid step, the limb animation and the IK stop with the actor.
    void actorDied() override;
    // Every body of the actor leaves the world.
    void removeDeadBody() override;
    void removeLimbIKs();
    // The sprites a dead body leaves painted into the level, placed and turned in game space.
    std::vector<std::shared_ptr<engine::Sprite>> spritesToBakeWholeBodyToLevel();
    std::shared_ptr<engine::Sprite> modifySpriteForBaking(const std::shared_ptr<engine::Sprite>& sprite);
    std::vector<engine::Vec2> pointsToTestExplosionHit() override;
    // The IK systems rest off screen.
    void enteredScreen() override;
    void leftScreen() override;
    // The lightning keeps its colours.
    bool allowSpriteTint(const engine::Node* sprite) override { return sprite != _effectsContainer.get(); }
    void liftedToCage() override;
    void gameEnded() override;
    // The head's picture the ragdoll's head body is made from: the head holder's first child here.
    virtual engine::Node* ragdollHeadSprite() const;

    Humanoid* asHumanoid() override { return this; }

    std::string typeName() const override { return "Humanoid"; }

    // --- body ---------------------------------------------------------------------------------------------------
    float _bodyHalfWidth = 0;    // px
    float _footCenterY = 0;      // px below the position (negative)
    float _feetBottomOffset = 0; // px: the lowest point of the feet
    float _templateLength = 0;   // px
    // Height of the torso body and the containers above the position (1 px for template 10).
    float _bodyOffsetY = 0;
    // Top of the torso box above the hip, px.
    float _bodyHeight = 0;
    b2Body* _torsoBody = nullptr;
    b2Fixture* _torsoFixture = nullptr;
    b2Fixture* _footFixture = nullptr;
    // Template 49 only: a circle that collides with nothing.
    b2Fixture* _bigBossCircleFixture = nullptr;
    // Torso (body A) to lower body (body B).
    b2PrismaticJoint* _bodyJoint = nullptr;
    std::shared_ptr<BodyJointData> _bodyJointData;
    float _groundSinkDepth = 0; // px at height ratio 0
    // Tween key "currentHeightRatio".
    float currentHeightRatio = 1.0f;
    std::shared_ptr<engine::Sprite> _upperBodyContainer;
    std::shared_ptr<engine::Sprite> _backLayerContainer;
    // Electrocution lightning; never tinted.
    std::shared_ptr<engine::Sprite> _effectsContainer;
    // Rest positions of the feet, px (the front one is the untinted near leg).
    engine::Vec2 _backFootDefaultPosition;
    engine::Vec2 _frontFootDefaultPosition;
    bool _humanoidTickEnabled = false;
    std::shared_ptr<gn::SoundSource> _loopingSound;
    std::shared_ptr<gn::SoundSource> _secondLoopingSound;
    std::shared_ptr<LevelHazard> _animalMount;
    // --- upper body (degrees; the public ones are tween keys) ---
    float _upperBodyTilt = 0;
    float _upperBodyLean = 0;
    float upperBodyRotationFromHit = 0;
    float _upperBodyRotationFromStun = 0;
    float upperBodyRotationFromEating = 0;
    float upperBodyRotationFromShooting = 0;
    float upperBodyRotationFromMeleeAttack = 0;
    float _upperBodyRotationFromAiming = 0;
    float upperBodyScaleOffset = 0;
    float upperBodyScaleOffsetFromBallTransform = 0;
    float _legTuck = 0; // px, the player's
    // Limb sprites (may be null), filled by the body builders; a foot tip is its foot's child. Leg 1 is the one
    // `_legIK1` drives (the back foot point's), arm 1 the one `_armIK1` drives (the hand that holds the gun).
    std::shared_ptr<engine::Sprite> _footSprite1, _footTipSprite1, _footSprite2, _footTipSprite2, _torsoSprite;
    std::shared_ptr<engine::Sprite> _headHolder, _legSprite1, _legSprite2;
    std::shared_ptr<engine::Sprite> _upperArmSprite1, _forearmSprite1, _upperArmSprite2, _forearmSprite2;
    // The held weapon, a child of the front forearm.
    std::shared_ptr<engine::Sprite> _weaponSprite;
    // Armour pieces (may be null): 3 the intact front, 1 its damaged look, 2 the second damaged look of two-stage
    // armour, 4 the back piece, 5 the headwear.
    std::shared_ptr<engine::Sprite> _armorSprite1, _armorSprite2, _armorSprite3, _armorSprite4, _armorSprite5;
    // --- walking ---
    // Limb targets; the feet's phase is the walk cycle. Swing points are optional.
    std::shared_ptr<AnimationPoint> _backFootPoint, _frontFootPoint;
    std::shared_ptr<AnimationPoint> _armSwingPoint1, _armSwingPoint2;
    std::shared_ptr<AnimationPoint> _handSwingPoint1, _handSwingPoint2;
    std::shared_ptr<IKSystem> _legIK1, _legIK2, _armIK1, _armIK2;
    // The foot's phase was inside the step window in the previous walking call.
    bool _backFootStepped = false;
    bool _frontFootStepped = false;
    // The stand-still transition has run since the actor last walked.
    bool _standingPose = false;
    float _landingLegOffset = 0; // px, the current landing's full leg offset
    float legOffsetYFromLanding = 0; // px, tween key
    float _upperBodyBend = 0; // degrees, the walking term of the upper body's rotation
    // Shown after 0.7 s in the air until the ground is touched.
    bool _midAirPoseShown = false;
    // --- electrocution effect (seconds) ---
    float _lightningRedrawTimer = 0;
    float _electricJoltTimer = 0;
    float _electricTintTimer = 0;
    float _electricTintPhase = 0;
    bool _electrocutedLookApplied = false;
    // --- ragdoll (null until the switch; the torso's body becomes `_body` and `_torsoBody`) ---
    // Head, legs 1 and 2.
    b2Body* _ragdollBody1 = nullptr;
    b2Body* _ragdollBody2 = nullptr;
    b2Body* _ragdollBody3 = nullptr;
    // Feet 1 and 2, upper arm and forearm 1, upper arm and forearm 2 (the electrocution jolts shake 1, 2, 4, 6).
    b2Body* _ragdollLimbBody1 = nullptr;
    b2Body* _ragdollLimbBody2 = nullptr;
    b2Body* _ragdollLimbBody3 = nullptr;
    b2Body* _ragdollLimbBody4 = nullptr;
    b2Body* _ragdollLimbBody5 = nullptr;
    b2Body* _ragdollLimbBody6 = nullptr;
    // The ragdoll's head swings (else it stays put, as after freezing).
    bool _canSwitchToRagdoll = true;
    bool _inBallMode = false;
    // The torso body's mass (the builders set it per kind); the ragdoll's root weighs 1.5 times as much.
    float _bodyMass = 1.0f;
    bool _limbIKsRemoved = false;
    // Limbs come loose in a contact; the hunt's step makes them loose items after the physics step, first first.
    std::vector<std::shared_ptr<DetachedBodyPartData>> _detachedBodyParts;
    // Optional nodes of the IK systems (all four or none).
    std::shared_ptr<engine::Node> _ikExtraNode1, _ikExtraNode2, _ikExtraNode3, _ikExtraNode4;

    // --- hits and melee ---
    // Height above the position where the head begins, px: the lower edge of the head circle (38 for template 12).
    float _headHeight = 0;
    bool _hasHelmet = false;
    // A quiet harpoon hold shows as a full hold.
    bool _harpoonHitAlwaysShown = false;
    // The last harpoon came in on the right half; its speed x 0.5 within [0.2, 1] (the ragdoll's).
    bool _lastHitFromRight = false;
    float _lastHitStrength = 0;
    // 1 the harpoon entered the side the actor faces, 0 the other, 2 a quiet hold.
    int _harpoonHitSide = 0;
    // Where the harpoon's rope attaches, relative to the actor (px).
    engine::Vec2 _harpoonAnchor;
    bool _harpoonStruck = false;
    bool _harpoonStuckGently = false;
    bool _harpoonHeldQuietly = false;
    // Darts stuck in the body.
    int _tranquilizerDarts = 0;
    // The freezer shatters it at once.
    bool _shattersWhenFrozen = false;
    bool _shattered = false;
    // A melee swing runs; a received melee hit ends it unless cleared (the player keeps swinging).
    bool _meleeAttackRunning = false;
    bool _meleeHitAbortsAttack = true;
    // Cleared by a harpoon hit on a boss, for 60 frames the zombie step counts down.
    bool _bossHitSettled = true;
    int _bossHitFrames = 0;

    // Contact dispatch's flags (kept as they are until their own classes take them over).
    // Pixels below the torso's centre that still count as the ground under the feet.
    float groundContactDepth = 0;
    // `ArmorTypes` 1 to 11, 0 none; 11 swallows the rest of the shot that breaks it.
    int armorType = 0;
    bool boss = false;
    bool shieldUp = false;

private:
    // Walking's half of `updateMovementSpeed`: the feet, swings, footfalls, bob and bend.
    void walkCycle(float ratio, bool handSwings);
    void electrocutionEffect(float step);
    // How deep the ground poses reach (px).
    float groundPoseDepth() const;
    void holdGroundPose(const engine::Vec2& target, float share);
    void registerBodyPart(b2Body* body, const std::shared_ptr<ActorBodyPart>& part);
    // Hits: the outcome by the harpoon's damage (dealing it), the hit effect, the knock of a hold and the push
    // that frees a harpoon that did not hold.
    int harpoonOutcome(Bullet& harpoon, int requested);
    void requestHarpoonHold(const Bullet& harpoon);
    void showHarpoonHit(const std::shared_ptr<Bullet>& harpoon, bool head);
    void knockWithHarpoon(Bullet& harpoon, bool stopHarpoon);
    void pushHarpoonAway(Bullet& harpoon);
    void showArmorDamage();
    // The ragdoll's limbs and their joints, and the holds of the net or trap.
    b2Body* addRagdollPart(const std::shared_ptr<Actor>& self, const std::shared_ptr<engine::Sprite>& sprite, int shapeKind,
                           int partKind);
    void jointRagdollParts();
    void holdRagdoll();
    // Destroys the body, then lets its part go.
    void destroyPartBody(const std::shared_ptr<ActorBodyPart>& part);

    // The ratio `updateBodyHeight` last applied.
    float _previousHeightRatio = 1.0f;
};
