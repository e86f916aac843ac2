#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Sprite.h"
#include "levels/LevelHazardTypes.h"
#include "levels/WorldThemes.h"

#include <box2d/box2d.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

class ActionAreaCliff;
class Bait;
class ChallengeIndicator;
class DataNode;
class LevelInfo;
class RayCastCallbackForFlyingHazard;

// An animal of a hunting level: flyers, crawlers, runners that charge and carry riders, the jellyfish and the
// shark. One class for all kinds; the kind picks the graphics, the movement type the per-frame behaviour. The
// node shows nothing itself: every picture is a child sprite. Made only through the kind factories.
class LevelHazard : public GNBase<engine::Sprite>, public std::enable_shared_from_this<LevelHazard> {
public:
    using SpritePtr = std::shared_ptr<engine::Sprite>;
    using CliffList = std::vector<std::shared_ptr<ActionAreaCliff>>;

    // An initialised hazard of no kind; the kind factories below are the ones the game uses.
    static std::shared_ptr<LevelHazard> create();
    static std::shared_ptr<LevelHazard> createCrawlingHazardWithWorld(b2World* world, const engine::Vec2& position,
                                                                      WorldThemes theme, const CliffList& cliffs);
    static std::shared_ptr<LevelHazard> createJellyFishHazardWithWorld(b2World* world, const engine::Vec2& position,
                                                                       WorldThemes theme, float waterLevel);
    static std::shared_ptr<LevelHazard> createSharkHazardWithWorld(b2World* world, const engine::Vec2& position,
                                                                   WorldThemes theme, float waterLevel);
    static std::shared_ptr<LevelHazard> createHostileHazardWithWorld(b2World* world, const engine::Vec2& position,
                                                                     WorldThemes theme, const CliffList& cliffs);
    static std::shared_ptr<LevelHazard> createHostileBossHazardWithWorld(b2World* world, const engine::Vec2& position,
                                                                         WorldThemes theme, const CliffList& cliffs);
    static std::shared_ptr<LevelHazard> createCirclingFlyingHazardWithWorld(b2World* world, const engine::Rect& area,
                                                                            WorldThemes theme);
    static std::shared_ptr<LevelHazard> createPassingByFlyingHazardWithWorld(b2World* world,
                                                                             const engine::Vec2& start,
                                                                             const engine::Vec2& end,
                                                                             WorldThemes theme, bool flag);
    static std::shared_ptr<LevelHazard> createFlyingHazardWithWorld(b2World* world, const engine::Vec2& position,
                                                                    WorldThemes theme);

    bool init() override;
    bool initCrawlingHazardWithWorld(b2World* world, const engine::Vec2& position, WorldThemes theme,
                                     const CliffList& cliffs);
    bool initJellyFishHazardWithWorld(b2World* world, const engine::Vec2& position, WorldThemes theme,
                                      float waterLevel);
    bool initSharkHazardWithWorld(b2World* world, const engine::Vec2& position, WorldThemes theme, float waterLevel);
    bool initHostileHazardWithWorld(b2World* world, const engine::Vec2& position, WorldThemes theme,
                                    const CliffList& cliffs);
    bool initHostileBossHazardWithWorld(b2World* world, const engine::Vec2& position, WorldThemes theme,
                                        const CliffList& cliffs);
    bool initCirclingFlyingHazardWithWorld(b2World* world, const engine::Rect& area, WorldThemes theme);
    bool initPassingByFlyingHazardWithWorld(b2World* world, const engine::Vec2& start, const engine::Vec2& end,
                                            WorldThemes theme, bool flag);
    bool initFlyingHazardWithWorld(b2World* world, const engine::Vec2& position, WorldThemes theme);

    int priority() const { return -1; }
    void update(float dt) override;

    // --- the challenge icon --------------------------------------------------------------------------------------
    void showActiveChallengeIcon();
    // Hides, detaches and releases the icon; nothing without one.
    void removeChallengeIndicator();
    // Hands a still-held icon to the front layer, which flies it to the HUD.
    void addPossibleChallengeAnimationToHud();

    // --- sensing ---------------------------------------------------------------------------------------------------
    // Ground under the legs: three short rays down, at the centre and to each side.
    bool isGroundUnderLegsWithDebug(bool debug);
    // Ground, an obstacle or a breakable object just ahead in the facing direction.
    bool isGroundFrontOfHazard();
    // The body overlaps standing ground.
    bool isInsideGround();
    // The player is within 600 px and nothing of the level blocks the line to it.
    bool canSeePlayer();

    // Destroys both bodies once and takes the hazard out of the scene; the only body destroyer during play.
    void removeFromWorld();

    // --- riders, the player and bait ----------------------------------------------------------------------------
    // A zombie mounts it: it runs off after 300 to 1000 frames.
    void putZombieOnBack();
    bool hasZombieOnBack() const { return _zombieOnBack; }
    // The rider's seat (px).
    engine::Vec2 riderPosition() const;
    // A rider rising from a spawn point drags its mount along, placed under itself.
    void spawningFromGroundWithZombiePosition(const engine::Vec2& position);
    void notSpawningFromGroundAnymore();
    void spawnedFromTheGround() { _risingFromGround = false; }
    void updateDirectionInstantly(bool right);
    void riderUpdatedMovingDirection(bool right) { _riderMovingRight = right; }
    // A shark's rider moves it.
    void updateToRiderPosition(const engine::Vec2& position);
    void teleportToRiderPosition() { updateToRiderPosition(_riderPosition); }
    void zombiePaniced();
    // The rider was caught: the mount, free now, turns to the player and runs.
    void zombieCaught();
    void killHazardAfterZombieCaught() { _killed = true; }
    void runAwayFromLevel() { startRun(); }
    const SpritePtr& getFrontOfZombieSprite() const { return _frontSprite; }
    void updatePlayerPosition(const engine::Vec2& position) { _playerPosition = position; }
    // The player's velocity in px/s.
    void updateProjectedPlayerPosition(const engine::Vec2& velocity) { _playerVelocity = velocity; }
    // The sparks, flicker and squeeze go with it, and it collides again as before.
    void electrocutingEnded();
    // The rider saw a bait on the ground: the mount goes for it.
    void updateBaitOnGround(const std::shared_ptr<Bait>& bait) {
        _baitOnGround = bait;
        _goingForBait = bait != nullptr;
    }
    // Drops a carried bait (telling it) and forgets the one on the ground.
    void baitRemoved();
    // A zombie threw this jellyfish: it flies off at the velocity (m/s) until the water slows it down.
    void jellyFishWasThrown(const b2Vec2& velocity);

    // --- swimming -------------------------------------------------------------------------------------------------
    // Without keepDirection the chain of swim targets moves on by one; with it, or before the first, it starts
    // afresh from the body in the current direction (else a random one, right three times in four).
    void calculateSwimTargets(bool keepDirection);
    // The next swim target from a point: a random leg in the direction, kept inside the water and the level. A leg
    // that cannot go on turns the swimmer around (`_swimRight`).
    engine::Vec2 calculateRandomSwimTarget(const engine::Vec2& from, bool right);
    // The reachable end of a leg that the ray cast: the hit point, or the target kept off the level's sides (the
    // flag says it was moved to the right side's limit); then below the surface band and short of the end by the
    // swimmer's length.
    std::shared_ptr<DataNode> checkSwimPath(const engine::Vec2& from, const engine::Vec2& to,
                                            const RayCastCallbackForFlyingHazard& ray);

    // --- hits, scare and sounds -----------------------------------------------------------------------------------
    void playDeathSound();
    void playWolfGrowlingSound();
    void showAttackAnimation() {}
    // Jumps from the ground and stays scared for a while; ignored while already scared.
    void hazardScared();
    // The scare time left as a share of the whole; above 0 while scared.
    float isScared() const;
    // Every touch hurts the player; an open shark mouth also bites shut.
    bool playerTouchedHazard();
    void animateSharkMouthClosed();
    void animateSharkMouthOpen();
    // A hit animation at a world point in pixels.
    void gotHitByHarpoonAtWorldPosition(const engine::Vec2& point);
    // A runner's jump off the ground at `_jumpStrength` (then back to 1); false in the air or off the ground.
    bool jump();

    // Fields, public: the catching level, the contact code and zombies read and set several of them.
    std::vector<std::string> _tentacleFrameNames = tentacleFrames();
    int32_t _tentacleFrameCount = 8;
    float _bossDistanceTimer = 1.0f; // s
    float _bossKeepDistance = 800;   // px
    float _bossSpeedFactor = 12;
    float _bossFarFactor = 1.0f;
    float _bossNearFactor = 1.0f;
    bool _bossDistanceReached = false;
    float _waterLevel = 0; // px
    engine::Vec2 _lastPosition;
    bool _lastPositionValid = false;
    float _strandedFrames = 0;
    float _closestSwimDistance = 10000; // px
    float _swimStuckTime = 0;           // s
    bool _risingFromGround = false;
    bool _goingForBait = false;
    bool _running = false;
    bool _zombieOnBack = false;
    bool _thrown = false;
    bool _riderPanicked = false;
    SpritePtr _jellyfishBody;
    SpritePtr _jellyfishTail;
    std::array<SpritePtr, 4> _tentacleHolders;
    std::array<SpritePtr, 4> _tentacles;
    SpritePtr _bodySprite;
    SpritePtr _overlaySprite;
    SpritePtr _frontSprite;
    SpritePtr _electricSprite;
    std::shared_ptr<Bait> _baitOnGround;
    std::shared_ptr<Bait> _carriedBait;
    engine::Vec2 _spriteBasePosition;
    bool _landingSquash = false;
    bool _runAnimationOn = true;
    bool _jumpAnimating = false;
    float _jumpPhase = 0;
    float _squashPhase = 0;
    float _squashOffsetY = 0; // px
    float _runBobY = 0;       // px
    float _stuckTime = 0;     // frames
    float _lastProgressX = 0; // px
    engine::Vec2 _pathStart;
    engine::Vec2 _pathEnd;
    engine::Vec2 _pathTarget;
    bool _headingToStart = false;
    float _walkPhase = 0;
    float _runPhase = 0;
    float _maxSpeed = 0;     // m/s
    float _acceleration = 0; // m/s per frame
    float _wingPhase = 0;
    float _crawlPhase = 0;
    float _turnProgress = 0;
    float _riderTimer = 0; // frames
    bool _facingRight = true;
    bool _removedFromWorld = false;
    int32_t _lastBatFrame = 0;
    int32_t _lastBirdFrame = 0;
    bool _active = true;
    bool _turning = false;
    CliffList _cliffAreas;
    engine::Vec2 _playerPosition;
    engine::Vec2 _playerVelocity; // px/s
    b2World* _world = nullptr;    // not owned
    float _groundProbeDepth = 0;  // px
    bool _inAir = false;
    float _jumpCooldown = 0;
    float _jumpLockTimer = 0; // frames
    float _jumpStrength = 1.0f;
    float _riderOffsetY = 0; // px
    float _shiverPhase = 0;
    float _lightningTimer = 0; // frames
    int32_t _chaseProfile = 0; // 4, 5 or 6
    std::shared_ptr<ChallengeIndicator> _challengeIndicator;
    float _flashTimer = 0; // frames
    float _flashToggle = 0;
    bool _growlPlayed = false;
    bool _maskCleared = false;
    // What `_body` and `_bobBody` collided with before the electrocution took it; given back when it ends.
    std::array<uint16_t, 2> _maskBitsBeforeElectrocution{};
    engine::Vec2 _riderPosition;
    engine::Vec2 _swimFrom;
    engine::Vec2 _swimTarget;
    engine::Vec2 _nextSwimTarget;
    float _strokeTime = 0;     // s
    float _strokeDuration = 0; // s
    std::array<float, 2> _strokeDurations{};
    float _strokePhase = 0;
    float _strokeFromY = 0;
    float _strokeToY = 0;
    float _strokeRangeY = 0;
    float _strokeOffsetY = 0;
    bool _swimTargetsSet = false;
    bool _swimRight = false;
    bool _riderMovingRight = false;
    float _mouthTimer = 0; // s
    bool _mouthClosed = true;
    float _scareTimer = -1.0f; // -1 when not scared
    float _scareSpeedFactor = 0;
    std::shared_ptr<LevelInfo> _levelInfo;
    b2Body* _body = nullptr;    // owned, destroyed by removeFromWorld
    b2Body* _bobBody = nullptr; // flyers' second body, likewise
    engine::Rect _hitRect;      // relative to the hazard's position
    bool _electrocuted = false;
    bool _removeWhenOutside = false;
    bool _toBeRemoved = false;
    bool _killed = false;
    bool _spriteFacingRight = false;
    LevelHazardTypes _type = Bat;
    LevelHazardMovementTypes _movementType = Circling;
    float _ageFrames = 0; // up to 1000
    bool _runRight = false; // the direction a runner last chose

    std::string typeName() const override { return "LevelHazard"; }

private:
    // Shown and active while a hazard challenge runs, else released.
    void challengeIconStep();
    // A dynamic body at the position (px) with the hazard as its user data.
    b2Body* makeBody(const engine::Vec2& position);
    void addCircle(b2Body* body, float radius, const b2Vec2& centre, float friction, float density);
    bool initFlyer(b2World* world, const engine::Vec2& position, WorldThemes theme);
    static std::vector<std::string> tentacleFrames();
    void updateSharkMouth(float dt);
    // Depth tint, stranding and gravity of the jellyfish and the shark.
    void updateWaterState(float ratio);
    // A thrown jellyfish slows down; slow enough, it swims again.
    void updateThrown();
    void updateFlyer(float ratio);
    void updateCrawler(float ratio);
    void updateRunner(float dt, float ratio);
    void updateJellyFish(float dt, float ratio);
    void updateShark(float dt, float ratio);
    // Squeeze, colour flicker and sparks.
    void updateElectrocution(float ratio);

    // --- movement steps shared by the kinds -----------------------------------------------------------------------
    // Faces the way it moves, starting a turn on a change.
    void faceByVelocity(float vx);
    // Starts a turn unless one is under way.
    void turnTowards(bool right);
    // The flip of the sprite while turning, a tenth of the way a frame; `squash` narrows it either side of the flip.
    void animateTurn(float squash);
    // Towards a target x: speed is added below the limit, taken away above minus the limit.
    void driveTowards(float targetX, float limit, float step);
    // Along the facing direction up to the limit.
    void driveAlong(float limit);
    void setVelocity(const b2Vec2& velocity);
    // The hit rectangle overlaps a cliff edge that faces the way it goes.
    bool cliffAhead() const;
    // Less than 2 px in 7 frames, or forced: true, and the progress check starts again.
    bool madeNoProgress(bool forced, float ratio);
    bool runnerJumpReason(float dt);
    float runnerSpeedLimit(float dt);
    float bossSpeed(float dt);
    void resetRunnerSprites();
    void animateRunner(float ratio, bool onGround);
    void holdCarriedBait();
    // The height of the swim path under the body, moving the chain on when its target is passed.
    float followSwimPath(float dt);
    void sharkTargetPassed();
    void animateSwimming(float ratio);
    void animateJellyFishPulse(float ratio);
    // A ridden mount flees from the player, a free one charges at it; the pig boss always runs right. A turn
    // under way is never redirected.
    void startRun();
    // The body stopped (unless static), moved to a point in pixels, and the hazard on it.
    void moveBodyTo(const engine::Vec2& position);
    bool initRunner(b2World* world, const engine::Vec2& position, const CliffList& cliffs);
};
