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
    // The humanoid step stops with the actor.
    void actorDied() override;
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
                                 const engine::Vec2& sizeFactor, float density, float angularDamping);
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

    // Hits (their rules come with the humanoid's hit handling).
    // Gives the jump (`applyJumpForce`); the legs leave any landing.
    virtual void showJumpingAnimation();
    // Hit points fall by the damage, never below 0.
    void damageDone(int damage) override {
        if (_hitPoints > 0) _hitPoints = _hitPoints > damage ? _hitPoints - damage : 0;
    }
    void weaponHitAtPosition(const engine::Vec2&, const std::shared_ptr<Bullet>&, int) override {}
    void bulletHitAtPosition(const engine::Vec2&, const std::shared_ptr<Bullet>&) override {}
    // Breakable armour loses a point.
    void wasHitOnArmorWithBullet(const std::shared_ptr<Bullet>& bullet) override;
    virtual void wasShotOnPermanentArmorWithWeapon(const std::shared_ptr<Bullet>&) {}
    // Hooks of the hit handling that the zombie fills (empty here).
    virtual void actorHarpooned() {}
    virtual void startHarpoonHitAnimation(int, bool, float) {}
    virtual void wasShotInHeadWithWeapon() {}
    virtual void updateBaitOnGound(const std::shared_ptr<Bait>&) {}
    virtual void updateBaitOnGoundToNil() {}
    // Melee: the value passes unchanged to the victim's `meleeHitReceived`.
    virtual void performMeleeAttack(int) {}
    virtual void abortMeleeAttack() { meleeAttackFinished(); }
    virtual void meleeAttackFinished() { _meleeAttackRunning = false; }
    virtual void checkObjectsInsideMeleeAttackArea(int) {}
    // The limbs stop following their IK targets.
    void removeLimbIKs() { _legIK1.reset(), _legIK2.reset(), _armIK1.reset(), _armIK2.reset(); }
    // Faces of the heads that have them.
    virtual void makeFace(FaceTypes) {}
    virtual void changeDefaultFace(FaceTypes) {}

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
    // Ragdoll limbs the jolts shake (may be null).
    b2Body* _ragdollLimbBody1 = nullptr;
    b2Body* _ragdollLimbBody2 = nullptr;
    b2Body* _ragdollLimbBody4 = nullptr;
    b2Body* _ragdollLimbBody6 = nullptr;
    bool _canSwitchToRagdoll = true;
    bool _inBallMode = false;
    // A melee swing runs.
    bool _meleeAttackRunning = false;

    // Contact dispatch's flags (kept as they are until the hit handling takes them over).
    // Pixels below the torso's centre that still count as the ground under the feet.
    float groundContactDepth = 0;
    // Y offset in pixels of the line between head and body.
    float headLine = 0;
    bool upperPermanentArmor = false;
    bool lowerPermanentArmor = false;
    bool breakableArmor = false;
    // `ArmorTypes` 1 to 11, 0 none.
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

    // The ratio `updateBodyHeight` last applied.
    float _previousHeightRatio = 1.0f;
};
