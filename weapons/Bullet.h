#pragma once

#include "app/GNBase.h"
#include "content/EquipmentIds.h"
#include "engine/base/Types.h"
#include "engine/nodes/Sprite.h"
#include "gameplay/BodyHandle.h"

#include <box2d/box2d.h>

#include <memory>
#include <vector>

class Actor;
class Balloon;
class Humanoid;
class LevelHazard;
class RopeDrawData;

// The flying projectile of a gun (harpoons, darts, bomb, tesla and freezer shots; a net shot's fixtures too), one
// body per shot. It keeps its own flight rules (life ratio, water, tesla sparks and chain, homing light, the
// harpoon rope's drawing); the hunt scene steps the body, acts on its flags and removes it through `removeBodies`.
// Positions are pixels of the layer it is drawn in, bodies metres (32 px a metre), speeds m/s, frames ratio units
// (FPSManager::FPSRatio() a frame), angles radians unless named degrees.
//
// The data is public: the contact listener, the actors' hit handlers, the hunt scene and the middle layer read
// and write it.
class Bullet : public GNBase<engine::Sprite> {
public:
    // The shot of a tesla trap: a tesla shot (7) that remembers where it came from.
    static constexpr int kTeslaTrapShot = EquipmentIdTeslaTrap;

    // Charge 0..1. Empty when "empty.png" cannot be had. The body's user data is the bullet's handle in the
    // world's body table (none when the world has no table).
    static std::shared_ptr<Bullet> createWithWorld(b2World* world, int weaponId, float charge,
                                                   const engine::Vec2& position, float angle,
                                                   const std::shared_ptr<Actor>& shooter, bool levelHasWater,
                                                   float waterLine);
    bool initWithWorld(b2World* world, int weaponId, float charge, const engine::Vec2& position, float angle,
                       const std::shared_ptr<Actor>& shooter, bool levelHasWater, float waterLine);
    bool init() override;
    void update(float delta) override;

    // --- flight ----------------------------------------------------------------------------------------------------
    void updateInitialSpeed(float speed, float angle);
    // Tesla shots: slower and with a smaller per-frame factor for a weak charge.
    void updateBulletWithChargeRatio(float charge);
    void transformBullet();
    // The harpoon flight rules: a new harpoon flies straight at its launch speed along its path and turns into a
    // plain falling body as the ratio runs from 1 to 0.
    void updatePropertiesWithLifeTimeRatio(float ratio);
    void updateHarpoonGravityScale();
    // Net frames of a net shot.
    void bulletAdvanceFrame();

    // --- hits ----------------------------------------------------------------------------------------------------
    void bulletHit();
    // Once per bullet: the flight rules end.
    void bulletHitFirstObject();
    void bounceFromSurface();
    void makeBulletIneffective();
    // Stops in an actor; the hunt scene joins it there and stores the joint as the stick joint.
    void stuckGentlyToActor();
    void unstuckFromActor();
    void harpoonStuck();
    void harpoonUnstuck();

    // --- tesla chain and homing ------------------------------------------------------------------------------------
    void addElectrocuteTarget(const std::shared_ptr<engine::Sprite>& target);
    // The last living target of the chain; the bullet's own position when there is none.
    engine::Vec2 lastElectrocuteTargetPosition() const;
    void electrocutingEnded();
    void blinkHomingLight(bool on);
    void clearHomingTarget() { _homingTarget.reset(); }

    // --- rope ----------------------------------------------------------------------------------------------------
    void configureRopeContainer(engine::Sprite* layer);
    // count + 1 drawing records of pieces that long (px), the last hidden.
    void configureRopeWithTotalRopePieceCount(int count, float pieceLength);
    void drawRopeFromPoint(const engine::Vec2& start, const engine::Vec2& end);
    void removeRope();
    void removeRopeWithScaleToPosition(const engine::Vec2& point);
    void updateWaterStatusForRopeBody(b2Body* body);

    // --- removal -------------------------------------------------------------------------------------------------
    // Destroys the stick joint, the rope's bodies and the bullet's own body (their joints go with them) and
    // forgets their body-table entries. The destructor never touches the world.
    void removeBodies();

    // The harpoons with their flight rules and fixtures: 0, 1, 2, the default harpoon 3 and the boss harpoon 10.
    static bool isHarpoonKind(int weaponId);
    // The fixture whose mask the hit and the spent timer change (the first fixture of a body made elsewhere).
    b2Fixture* mainFixture() const;

    std::string typeName() const override { return "Bullet"; }

    // --- identity and links ----------------------------------------------------------------------------------------
    int _weaponId = -2;
    bool _fromTeslaTrap = false;
    b2World* _world = nullptr;
    b2Body* _body = nullptr;
    BodyHandle _bodyHandle;
    // The fixtures of the shot (the net's three circles small to large).
    b2Fixture* _mainFixture = nullptr;
    b2Fixture* _netFixtures[3] = {nullptr, nullptr, nullptr};
    std::weak_ptr<Humanoid> _shooter;
    // Actors this harpoon is stuck in or tied to.
    std::vector<std::weak_ptr<Actor>> _linkedActors;
    // The tesla chain, first hit first.
    std::vector<std::weak_ptr<engine::Sprite>> _electrocuteTargets;
    std::shared_ptr<engine::Sprite> _homingTarget;
    // The balloon a harpoon carries; a zombie hanging from it is lifted by the level.
    std::shared_ptr<Balloon> _carriedBalloon;
    b2Joint* _stickJoint = nullptr;
    // Set by the hunt scene when it removes the bullet.
    bool _removed = false;

    // --- launch and place ------------------------------------------------------------------------------------------
    float _launchAngle = 0;
    float _launchSpeed = 0;
    bool _levelHasWater = false;
    float _waterLine = 0; // px
    bool _bossLevel = false;

    // --- graphics --------------------------------------------------------------------------------------------------
    std::shared_ptr<engine::Sprite> _bulletSprite, _stuckSprite, _homingLight;
    std::shared_ptr<engine::Sprite> _sparkContainer, _lightningContainer, _ropeContainer;
    std::vector<std::shared_ptr<RopeDrawData>> _ropeDrawData;
    // Sparks and lightning bolts, made once and re-dealt at each redraw.
    std::vector<std::shared_ptr<engine::Sprite>> _sparks, _lightnings;
    float _scaleStart = 1, _scaleEnd = 1;

    // --- flight state ----------------------------------------------------------------------------------------------
    float _framesAlive = 0;
    float _slowFrames = 0;
    float _lifeRatio = 0;
    bool _spent = false;
    bool _firstHitDone = false;
    bool _spentPropertiesApplied = false;
    float _spentTimer = 0;
    bool _spentTimerRunning = false;
    float _stickTimer = 0;
    bool _stuckGently = false;
    float _unstuckTimer = 0;
    bool _harpoonKind = false;
    // The harpoon record says harpoon (ids 0 to 3 and 10).
    bool _harpoon = false;
    bool _stretchWithSpeed = true;
    bool _net = false;
    float _gravityBase = 1;
    float _waterGravityFactor = 1;
    bool _underWater = false;
    bool _waterStateKnown = false;
    bool _splashRequested = false;
    b2Vec2 _crossingVelocity{0, 0};
    float _damage = 1;
    // What armour and instant catches have left of the damage.
    float _damageLeft = 1;
    float _unitValue = 1;
    float _teslaChargeFactor = 1;
    float _teslaSparkTimer = 0; // seconds
    float _lightningTimer = 0;  // seconds
    float _chainHoldTimer = 0;
    bool _electrocuting = false;
    bool _electrocutedSomething = false;
    int _homingLightBlinkCounter = 0;
    bool _ropeDrawRequested = false;
    engine::Vec2 _ropeStart, _ropeEnd;
    float _ropePieceLength = 0; // px
    int _ropePieceCount = 0;
    int _piecesPerSegment = 4;
    bool _ropeBodiesSlowed = false;
    float _netFrameTimer = 0;
    int _netFrameStage = 0;
    int _netHitsLeft = 0;
    // A net shot starts with this many catches (3); while _netHitsLeft still equals it the net has caught nothing.
    int _netHitsAtStart = 0;
    // Where the front layer last showed its impact, and that its hit effect ended the shot (the hit flag).
    engine::Vec2 _hitPosition;
    bool _hasHit = false;
    float _releasedTimer = 0;
    bool _released = false;
    float _firstHitTime = 0;

    // --- kept for the hunt scene and the hit handlers --------------------------------------------------------------
    bool _reelIn = false;
    float _reelInProgress = 0;
    float _returnTimer = 0;
    bool _returnTimerRunning = false;
    bool _freezerRegistered = false;
    float _homingDelay = 0.25f; // seconds
    bool _dropPickable = false;
    bool _removeAtOnce = false;
    bool _dropFlag = false;
    float _dropValue = 0;
    // Zombies the harpoon has hit, tesla targets the shot has reached.
    int _hitCount = 0;
    int _teslaTargetCount = 0;
    // A dart stuck in an actor; a dart stopped by armour.
    bool _dartStuck = false;
    bool _blocked = false;
    bool _missed = false;
    // Stopped in something; the angle it stopped at.
    bool _stuck = false;
    float _stuckAngle = 0;
    // `LevelMaterialTypes` of the last surface touched.
    int _lastSurfaceMaterial = 0;
    // The rope's pieces as the hunt step last counted them, and the count near which a harpoon no longer goes deep.
    int _ropePiecesInUse = 0;
    int _ropePieceLimit = 5;
    bool _ropeDropped = false;
    // Zombies of a net shot that were netted (a bomb net's burst too).
    bool _netDelivered = false;

    // --- the hunt step's state of a shot after the physics step ------------------------------------------------------
    // `_linkedActors` is the harpoon's caught list, `_reelIn` its reel, `_returnTimer` the time the player has stood
    // by a harpoon he may take back.
    // Stuck in soil or wood: where (px), and that it went into the level's ground.
    bool _stuckInSurface = false;
    bool _groundHit = false;
    engine::Vec2 _stuckPoint;
    // A physics object the harpoon went into, and a hazard held on its rope.
    b2Body* _stuckObject = nullptr;
    std::shared_ptr<LevelHazard> _harpoonedHazard;
    // The rope hangs from the ship's hook.
    bool _hookedByShip = false;
    // Frames (ratio units) the caught list may lag the hit count.
    float _catchWindowTimer = 0;
    // The harpoon's stick has been handled; the multi-catch animation has been asked for.
    bool _processed = false;
    bool _multiCatchChecked = false;
    // Made so that its catches are not counted by the hunt; counted when it stuck (not again when its balloon
    // lifts them).
    bool _noCount = false;
    bool _catchCounted = false;
    // Ratio units until `_reelIn` is set by the update.
    float _reelStartDelay = 0;
    int _reeledPieceCount = 0;
    // Flying back to the shooter after a release: progress 0..1, from (m).
    bool _retracting = false;
    float _retractProgress = 0;
    b2Vec2 _retractStart{0, 0};
    bool _releaseEnabled = false;
    bool _limitedLife = false;
    float _lifeTimer = 0; // ratio units
    // The balloon that lifts the catch: its countdown (ratio units) and launch, and the rope's reel having reached it.
    bool _balloonCountdownActive = false;
    bool _balloonLaunched = false;
    float _balloonCountdown = 0;
    bool _balloonReeled = false;
    // The weld of a stuck harpoon, ratio units it has been stuck and has strained to come loose.
    b2Joint* _weldJoint = nullptr;
    float _stuckAge = 0;
    float _looseningTimer = 0;
    // The tesla chain has found no further target; the shot leaves no ammunition behind.
    bool _chainClosed = false;
    bool _noTeslaAmmoDrop = false;

private:
    void updateWater();
    void updateTeslaSparks(float ratio);
    void updateLifeLimit();
    void updateLightning(float ratio);
    void updateRope();
    void applySpentProperties();
    void tintForDepth();
};
