#pragma once

#include "actors/FaceTypes.h"
#include "actors/Humanoid.h"
#include "engine/base/Types.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class FiniteTimeAction;
}
namespace gn {
class SoundSource;
}
class ActionAreaRoofArea;
class Bait;
class RayCastCallbackForZombieVision;
class CatchIndicator;
class ChallengeIndicator;
class DataNode;
class GameDataForMiscData;
class HealthBar;
class HudZombieIcon;
class LevelHazard;
class LevelInfo;
class Surfboard;
class Trap;
class ZombieBalloon;
class ZombieEscapePlaceInfo;
class ZombieHead;
class ZombieInfoForGameplay;

// The hunted creature of a hunt: a humanoid of team 2 built from its content record. It senses the player (sight
// with one ray a frame at most, hearing, the bait it is told of), decides where to go next (wander, idle, bait,
// patrol, a spawn hole or an escape place), panics and runs, answers hits, nets, traps and the harpoon with its
// faces, sounds and the daily-challenge bookkeeping, animates its arms and feet by targets and swings melee
// attacks and throws. Positions are pixels of the game layer; "frames" are ratio units (60 a second).
//
// The data is public like the actor's: the hunt scene, the level, the body builder and the state machine read it.
class Zombie : public Humanoid {
public:
    // The payload of "THROW_WEAPON"<serial>, kept on the sender's stack for the dispatch only.
    struct ThrownData {
        // Shows the held weapon's frame; empty for the bubble (kind 6).
        std::shared_ptr<engine::Sprite> sprite;
        // Point: the start position in game coordinates; integer: the `ThrownWeaponTypes` kind.
        std::shared_ptr<DataNode> data;
        std::shared_ptr<Zombie> zombie;
    };

    // `_movingTargetType` values.
    enum MovingTargetTypes : int {
        MovingTargetWander = 0,
        MovingTargetBait = 1,
        MovingTargetSpawnPoint = 2,
        MovingTargetReaction = 3,
        MovingTargetEscapePlace = 4,
        MovingTargetPatrolPoint = 5,
    };

    // `_fearState` once the zombie panics; it never calms down again.
    static constexpr int kFearPanicking = 2;
    // Action tags of the zombie's own sequences.
    static constexpr int kEatingTag = 35000;
    static constexpr int kUmbrellaTag = 36000;
    static constexpr int kMeleeSwingTag = 8192;
    // `_reaction` values of the panic reaction.
    enum ZombieReactions : int { ReactionHide = 0, ReactionJump = 1, ReactionApproach = 2, ReactionThrow = 3 };
    static constexpr int kSleepMarks = 3;
    // Distinct baits a zombie remembers eating from; the fifth reports the achievement.
    static constexpr std::size_t kRememberedBaits = 5;

    // The record's `ZombieIds` and difficulty level; 0 without a record.
    int recordId() const;
    int recordDifficulty() const;

    // Never empty for a world and a record: the second phase succeeds unless the body cannot be built.
    static std::shared_ptr<Zombie> createWithWorld(b2World* world, const engine::Vec2& position,
                                                   const std::shared_ptr<ZombieInfoForGameplay>& zombieInfo);
    bool initWithWorld(b2World* world, const engine::Vec2& position,
                       const std::shared_ptr<ZombieInfoForGameplay>& zombieInfo);
    ~Zombie() override;

    // The humanoid's update, then the state machine while `_zombieTickEnabled`.
    void update(float dt) override;
    // The state machine: one behaviour step a frame (`dt` seconds).
    void zombieTick(float dt);
    // Builds the body, the head and the per-template members (the body builder's).
    bool init() override;
    void actorDied() override;

    // --- creation and props (Zombie.cpp) --------------------------------------------------------------------------
    // Each once, and only once the zombie has a parent; the state machine tries again on later frames.
    void addPossibleSurfBoard();
    void addPossibleBalloon();
    void linkHealthBar(const std::shared_ptr<HealthBar>& bar);
    void linkCatchIndicator(const std::shared_ptr<CatchIndicator>& indicator);
    void linkCatchHelperText(const std::shared_ptr<CatchIndicator>& indicator);

    void containerSwitched() override;
    // Puts the zombie on an animal hazard; the mount forgets it again through `animalMountRemovedFromWorld`.
    void addAnimalMount(const std::shared_ptr<LevelHazard>& mount);
    void animalMountRemovedFromWorld(const std::shared_ptr<LevelHazard>& mount);

    // --- flight (ZombieFlight.cpp) ----------------------------------------------------------------------------------
    // Plans the arc of a roof jump onto the nearest fitting roof area, else a glide toward an escape place.
    void checkSuitableLandingArea();
    void flyingOrSwimmingAnimationStarted();
    // `caught` only from the harpoon; `restoreWalk` gives the feet their walking path back.
    void flyingOrSwimmingAnimationStopped(bool caught, bool restoreWalk);
    void clidingAnimationEnded();
    void startJetpack();
    void resetGroundLiftoffTimer() override;
    // Once per flap cycle of the wing animation.
    void wingFlapped();
    void breakPossibleWings();

    // --- swimming paths (ZombieSwimming.cpp) ------------------------------------------------------------------------
    // Plans a chain of segments through the water ahead and starts swimming along it.
    void calculateSwimmingPath();
    // Point: the target; flag: the path goes on after it.
    std::shared_ptr<DataNode> calculateRandomSwimTarget(const engine::Vec2& from, bool toRight, float distance);
    // Point: how far the ray got, pulled 10 px back; flag: the way was free.
    std::shared_ptr<DataNode> checkSwimPath(const engine::Vec2& from, const engine::Vec2& to,
                                            RayCastCallbackForZombieVision& callback, bool surface);
    std::shared_ptr<ActionAreaRoofArea> checkClosesLandingAreaForSwimming(bool toRight);
    // The current segment is passed: the next one, or the swim ends.
    void checkIfSwimmingPathEnded();
    // A ray from `from` to `to` checked by `checkSwimPath`; the result goes to `result` when given.
    bool swimProbeFree(const engine::Vec2& from, const engine::Vec2& to, bool surface,
                       std::shared_ptr<DataNode>* result);
    // The highest end a free probe may have: the surface band's top for the fan's top ray, else the swim depth.
    float swimLimit(bool surface) const;
    void takeNextSwimSegment();

    // --- riding and ball mode ----------------------------------------------------------------------------------------
    // A shark rider steers its mount and ends its own step.
    void updateAnimalMountStatusForShark();
    // The hit flash ran out: the ball zombie rolls up for a while.
    void prepareToSwitchToBallMode();
    void switchToBallMode();
    void switchFromBallMode();

    // --- senses (ZombieSenses.cpp) --------------------------------------------------------------------------------
    // At most one ray a frame: a second question in the same frame gets the first answer.
    bool checkVisibilityForNearestEnemy();
    // Whether the line from the zombie's eyes (42 px up) to the target (px) is free; false beyond 600 px.
    bool sendRayCastToPosition(const engine::Vec2& target);
    // Heard only while calm and in sight of the player.
    void noiseHeardFromPosition(const engine::Vec2& position) override;
    bool isZombieSleeping() const { return _isSleeping; }
    void removePossibleAwareMark();
    void updateDebugVariables() override;

    // --- decisions and fleeing (ZombieDecisions.cpp) ----------------------------------------------------------------
    // Wander, idle, bait, patrol or hide; a zombie going to a hole or an escape place keeps its target.
    void decideWhatToDoNext();
    // A patrol leg, an escape place or a spawn hole to hide in; false when there is none.
    bool findGoodHidingPlaceAndSetItAsMovingTarget(bool force);
    void updateBaitOnGound(const std::shared_ptr<Bait>& bait) override;
    void updateBaitOnGoundToNil() override;
    // Once per zombie: the panic sound, face and mark, a noise and "GOT_SCARED"<serial> (data: the zombie).
    void makeZombiePanicAndRunAway();
    void runAwayFromLevelWhenPossible() { _runAwayWhenPossible = true; }
    void touchedEscapeArea() override;
    void updateClosestTrap();
    void updateMovingDirectionToRight(bool right) override;
    void resetZombieEvadeJumpDelay();

    // --- voice (ZombieVoice.cpp): heard only on screen ---------------------------------------------------------------
    // Each frame of the state machine: an idle or panic voice when the sound timer runs out.
    void makeGrowlCheck();
    void playPanicSound();
    void playPanicIdleSound();
    void playIdleSound();
    void makeZombieLaughWithVolume(float volume);

    // --- hits and catches (ZombieHits.cpp) ---------------------------------------------------------------------------
    void weaponHitAtPosition(const engine::Vec2& position, const std::shared_ptr<Bullet>& bullet, int kind) override;
    void damageDone(int amount) override;
    void armorDamageDone(int amount) override;
    void armorBroken() override;
    void wasHitToHead() override;
    void wasShotOnPermanentArmorWithWeapon(const std::shared_ptr<Bullet>& bullet) override;
    void wasShotInHeadWithWeapon() override;
    // The saved misc record that counts shots on the permanent armour.
    std::shared_ptr<GameDataForMiscData> armorShotRecord();
    void actorHarpooned() override;
    void startHarpoonHitAnimation(int kind, bool flag, float value) override;
    void wasStuckOnGroundWithHarpoon() override;
    void catchOnNetOrTrap() override;
    void switchBodyToRagdollAndApplyRecentBulletForces() override;
    // The head body is made from the normal face, whatever the head wears over it.
    engine::Node* ragdollHeadSprite() const override;
    void spawnFromGroundAtSpawnPoint(const std::shared_ptr<SpawnPoint>& spawnPoint) override;
    void actorRisenFromTheGround() override;
    void updateGroundRisePose(float step) override;
    void updateGroundHidePose(float step) override;
    void disappearedToSpawnPosition(const std::shared_ptr<SpawnPoint>& spawnPoint) override;
    void removeActorInstantly() override;
    void gameEnded() override;
    void makeFace(FaceTypes face) override;
    void changeDefaultFace(FaceTypes face) override;
    // The scene calls it once the armour is gone.
    void removeArmorFromZombieInfo();
    // Called by the bottom fish: the scene moves the zombie next to the fish, the state machine plays the swallow.
    void animateEatingByBottomFish(const engine::Vec2& fishPosition, const std::shared_ptr<engine::Sprite>& fishSprite);
    // Lets go of the surfboard, the balloon and the hand item.
    void dropItemsOnHand();
    // Where the rope of a carried balloon is held, in the game layer's space.
    engine::Vec2 balloonHandPoint() const;

    // --- challenges (ZombieChallenges.cpp) ----------------------------------------------------------------------------
    void catchRegisteredtoShip() override;
    void linkedEquipmentWasMadeIneffective(EquipmentIds equipment) override;
    std::shared_ptr<ChallengeIndicator> giveChallengeIndicator() override;
    void challengeCheckAfterCatch();
    // What caught the zombie: the net's or trap's record when there is one, else what immobilised it.
    int catchingEquipment() const;
    void addPossibleChallengeAnimationToHud();
    // At creation and every 5th frame while a challenge runs.
    void updateChallengeIconForEquipment();

    // --- walk and arm animation (ZombieAnimation.cpp) --------------------------------------------------------------
    void updateWalkAnimationForWalking(bool force);
    void updateWalkAnimationForSwimming(bool force);
    // 1 a new arm pose, 2 one step of the eating gesture.
    void setArmsAnimationTargetForType(int type);
    void updateTweenAction(float value, const std::string& key) override;
    void showLandingAnimation(float speed) override;

    // --- melee and throwing (ZombieAttacks.cpp) --------------------------------------------------------------------
    void performMeleeAttack(int value) override;
    void checkObjectsInsideMeleeAttackArea(int value) override;
    void abortMeleeAttack() override;
    void throwWeaponToPlayer();
    // The release: "THROW_WEAPON"<serial> with `ThrownData`, then what the zombie still holds.
    void weaponThrown();
    static std::string randomSilverwareName();

    std::string typeName() const override { return "Zombie"; }

    // --- data -------------------------------------------------------------------------------------------------------
    std::shared_ptr<gn::SoundSource> _flyingSound;
    std::shared_ptr<engine::Sprite> _extraPart1;
    std::shared_ptr<engine::Sprite> _hairStrand1, _hairStrand2, _hairStrand3, _hairStrand4;
    std::shared_ptr<engine::Sprite> _hairStrand5, _hairStrand6, _hairStrand7, _hairStrand8;
    std::shared_ptr<engine::Sprite> _extraPart2;
    std::shared_ptr<engine::Sprite> _ballSprite;
    // Seconds until the zombie turns into a ball; not running while 0 or less.
    float _ballModeCountdown = -1.0f;
    std::shared_ptr<engine::Sprite> _chainSegment1, _chainSegment2, _chainSegment3;
    float _chainSegmentLength1 = 1.0f;
    float _chainSegmentLength2 = 1.0f;
    float _chainSegmentLength3 = 1.0f;
    // Hidden when the zombie is harpooned or caught.
    std::shared_ptr<engine::Sprite> _carriedPropSprite;
    bool _beingEatenByBottomFish = false;
    float _bottomFishEatTimer = 0;
    // The fish's sprite, held only while "EVENT_SWITCH_CONTAINER"<serial> is sent.
    std::shared_ptr<engine::Sprite> _bottomFishSprite;
    engine::Vec2 _bottomFishStartPosition;
    engine::Vec2 _bottomFishPosition;
    // Tween targets of the arms during a swing (px in the zombie's node).
    float _arm1AttackTargetX = 0;
    float _arm1AttackTargetY = 0;
    float _arm2AttackTargetX = 0;
    float _arm2AttackTargetY = 0;
    // Tweened height offset of the aware mark (px).
    float _noticeMarkOffset = 0;
    float _secondsAlive = 0;
    // A noise was heard while the player was in sight; the state machine reacts.
    bool _heardNoise = false;
    bool _enemyVisibleCached = false;
    // `GameState` frame number of the last vision check.
    int _visibilityCheckFrame = 0;
    std::shared_ptr<engine::Sprite> _handItemSprite;
    bool _handItemDropped = false;
    bool _handItemGone = false;
    std::shared_ptr<engine::Sprite> _debugSymbol1, _debugSymbol2;
    std::shared_ptr<engine::Sprite> _awareMarkSprite1, _awareMarkSprite2, _awareMarkSprite3;
    // Template whose development markers are positioned.
    int _debugTemplate = 0;
    std::shared_ptr<Bait> _stolenBait;
    // Widens the hiding search and keeps the panic face off.
    bool _widerHidingSearch = false;
    float _roofJumpThreshold = 0;
    bool _canSurf = false;
    bool _canHaveBalloon = false;
    int _animationPhaseCounter = 0;
    // Heights above the main body's centre (px).
    float _catchHelperTextOffsetY = 0;
    float _catchIndicatorOffsetY = 0;
    float _healthBarOffsetY = 0;
    // Seconds after rising from a spawn point without hiding by chance, and the grace in force.
    float _riseHideGraceSeconds = 0;
    float _hideGraceSeconds = 0;
    // The first evade delay is halved.
    bool _halveNextEvadeDelay = false;
    // Frames until the next idle or panic sound.
    float _soundTimer = 0;
    std::shared_ptr<ZombieHead> _head;
    std::shared_ptr<HealthBar> _healthBar;
    engine::Vec2 _healthBarPosition;
    std::shared_ptr<CatchIndicator> _catchIndicator;
    std::shared_ptr<CatchIndicator> _catchHelperText;
    engine::Vec2 _catchIndicatorPosition;
    engine::Vec2 _catchHelperTextPosition;
    std::shared_ptr<engine::Sprite> _umbrellaSprite;
    std::shared_ptr<Surfboard> _surfboard;
    std::shared_ptr<ZombieBalloon> _balloon;
    // Creation position, or the spawn point it rose from.
    engine::Vec2 _spawnPosition;
    bool _patrolToLeft = false;
    // Frames until the next evade jump.
    float _evadeJumpDelay = 0;
    // Roof jumps left (a glider gets 1 to 5).
    int _roofJumpCount = 0;
    bool _hasUmbrella = false;
    float _surfbaordAnimationPhase = 0;
    // 1 when the zombie may laugh at the player.
    float _laughChance = 0;
    // Never laughs and prefers hiding to jumping.
    bool _timid = false;
    bool _surfboardAdded = false;
    bool _balloonAdded = false;
    bool _hasLaughed = false;
    // Reverses the side rule of the escape-place search.
    bool _hidesTowardPlayer = false;
    // `update` runs the state machine only while set.
    bool _zombieTickEnabled = false;
    float _umbrellaScale = 0;
    std::shared_ptr<engine::Sprite> _wingSprite1, _wingSprite2, _wingSprite3;
    bool _hasWings = false;
    // The saved record whose counter holds the shots taken on the permanent armour; found on the first shot.
    std::shared_ptr<GameDataForMiscData> _permanentArmorHits;
    std::shared_ptr<ChallengeIndicator> _challengeIndicator;
    bool _showsEquipmentChallengeIcon = false;
    // `EquipmentIds` named by the running certain-equipment challenge.
    int _challengeEquipmentId = -2;
    bool _equipmentMadeIneffective = false;
    // Multiplies every foot way-point component-wise.
    engine::Vec2 _walkAnimationScale{1.0f, 1.0f};
    std::shared_ptr<LevelInfo> _levelInfo;
    // Bait lying in reach.
    std::shared_ptr<Bait> _baitOnGround;
    // Escape areas ignore the zombie.
    bool _cannotEscape = false;
    bool _escaping = false;
    bool _playsSpecialIdle = false;
    // 1 to 4.
    int _specialIdleType = 0;
    // `kFearPanicking` once scared.
    int _fearState = 0;
    int _armorShakeFrames = 0;
    std::shared_ptr<ZombieInfoForGameplay> _zombieInfo;
    std::shared_ptr<HudZombieIcon> _hudZombieIcon;
    // The level's lists, handed over when the zombie is added.
    std::vector<std::shared_ptr<Trap>> _trapsInLevel;
    std::vector<std::shared_ptr<ZombieEscapePlaceInfo>> _escapePlaces;
    std::vector<std::shared_ptr<ZombieEscapePlaceInfo>> _secondEscapePlaces;
    std::vector<std::shared_ptr<ActionAreaRoofArea>> _roofAreas;
    bool _runAwayWhenPossible = false;
    engine::Vec2 _closestTrapPosition;
    bool _closestTrapFound = false;
    // Going to a hiding place or hiding.
    bool _hidingMode = false;
    // It has reached its hiding hole and sinks into the ground.
    bool _sinkingIntoGround = false;
    // --- the behaviour step's own state ---
    // The awareness meter (0 to 1); full, the zombie panics.
    float _awarenessLevel = 0;
    bool _awareMarkShown = false;
    // Frame of the aware mark (0 to 18) the meter asks for.
    int _awareMarkFrame = 0;
    // The mark frame last set and the frame it gave, so that an unchanged mark is not looked up again.
    int _awareMarkFrameShown = -1;
    const engine::Frame* _awareMarkFrameShownFrame = nullptr;
    // Frames asleep and the sleep marks raised since falling asleep.
    float _sleepFrames = 0;
    int _sleepMarksRaised = 0;
    // Already aware of trouble: the level sets it every 10th frame while the zombie sees another one panic, and
    // the meter fills without sight of the player.
    bool _isAware = false;
    // Escaping: the step ends at once every frame.
    bool _mayEscape = false;
    // `ZombieReactions` of the running panic reaction and its frames left.
    int _reaction = 0;
    float _reactionFrames = 0;
    bool _evadesOtherWay = false;
    bool _evadeJumpRequested = false;
    // 1 once a zombie waiting for the player has been woken.
    int _startedByPlayer = 0;
    // Walking speed ramp (0 to 1) and its per-frame growth.
    float _walkSpeedRatio = 0;
    float _walkAcceleration = 1.0f;
    // Frames spent frozen or harpooned.
    float _caughtFrames = 0;
    // A frame counter that wraps after 9999.
    int _frameCounter = 0;
    bool _caresAboutTraps = false;
    // Ends the step right after the appearance animation.
    bool _behaviourStopped = false;
    // Creation flags of the panic reactions.
    bool _hasHammer = false;
    bool _hasSecondChance = false;
    bool _oneTimeChoice = false;
    // Seconds before a second-chance zombie flees.
    float _fleeDelay = 0;
    bool _isBaitThief = false;
    bool _fiveBaitsAchievementReported = false;
    // Stall bookkeeping of the walk: frames without 5 px (30 px while panicking) of progress since the reference x.
    float _stallFrames = 0;
    float _panicStallFrames = 0;
    // Cleared when the zombie digs into its spawn hole.
    bool _spawnHideCounterRunning = false;

    // The state machine's panic run and its chosen reaction; finding a hiding place ends both.
    bool _panicRunning = false;
    bool _panicReactionChosen = false;
    bool _idling = false;
    bool _eatingBait = false;
    float _idleFrames = 0;
    engine::Vec2 _movingTarget;
    int _movingTargetType = MovingTargetWander;
    engine::Vec2 _hidingTarget;

    // --- further members other pieces of the hunt read --------------------------------------------------------------
    // The zombie stays put until the player comes near.
    bool _waitsForPlayer1 = false;
    bool _waitsForPlayer2 = false;
    // The reference x of the two stall tests; a turn restarts them.
    float _stallCheckX = 0;
    float _panicStallCheckX = 0;
    // Melee attacks also strike traps in reach.
    bool _smashesTraps = false;
    // The zombie only hides nearby; its arms keep their pose.
    bool _hidesOnlyNearby = false;

    // --- walk and arm animation ---
    // The feet carry the swimming path.
    bool _walkAnimationDirty = false;
    // Frames to the next arm pose.
    float _armRetargetTimer = 0;
    // Last air pose of zombie id 129; -1 none yet.
    int _lastArmPose = -1;
    engine::Vec2 _extraLimbTarget1;
    engine::Vec2 _extraLimbTarget2;
    bool _eatingArmsSwapped = false;
    bool _lowArmPose = false;
    // Airborne marks (a path flight, a roof jump) and the take-off x of zombie id 129.
    bool _isAirborne = false;
    bool _isAirborneJump = false;
    float _takeOffX = 0;

    // --- movement execution (ZombieMovement.cpp) ---
    // Frames of stall that trigger a jump.
    float _stallFrameLimit = 60;
    // -1, 0 or +1: the side the push goes this frame.
    int _pushDirection = 0;
    // Added to the fleeing speed: `_speedBonus` x 10 + `_speedBonusExtra`.
    float _speedBonus = 0;
    float _speedBonusExtra = 0;
    // Raises the fleeing speed of path flyers (0 to 5).
    float _flightSpeed = 0;
    // Frames since a glide began (0 to 60); an endless glide never ends on time.
    float _glideFrames = 0;
    bool _glideEndless = false;
    // Shrinks the fleeing speed while gliding; 1 at each glide's start.
    float _glideSpeedFactor = 1;
    // Frames until the eating arm pose repeats.
    float _armPoseFrames = 0;
    // Bosses: the distance at which they switch between their near and far speed, the two speeds, the wait
    // before the next draw (seconds, none while negative) and the eased speed factor.
    float _bossSwitchDistance = 600;
    float _bossNearSpeed = 1.2f;
    float _bossFarSpeed = 0.6f;
    float _bossSpeedWait = -1;
    float _bossSpeed = 0;
    // Seconds of the boss entrance; its hit sound plays once when it runs out (at once when none is set).
    float _bossEntranceCountdown = 0;
    bool _bossEntranceSoundPlayed = false;
    // Seconds the ball zombie stays rolled up.
    float _ballModeTimer = 0;
    // Seconds until the next boss laugh, and the laughs so far (every other one shows the second face).
    float _laughTimer = 0;
    int _bossLaughs = 0;
    // The vertical wave of path swimmers and flyers: time into the half wave, its duration (seconds), its
    // height (px) and the vertical speed limit (m/s).
    struct SwimWave {
        float phase = 0;
        float period = 1;
        float amplitude = 0;
        float speedLimit = 0;
        // +1 while a half wave goes from its crest down, -1 from its trough up.
        float direction = 1;
    } _swimWave;
    // The height the swim wave asks for now, above or below the path.
    float swimWaveHeight() const;
    // Zombie id 129's five strokes: the hold between strokes (seconds) and the stroke-pause flag.
    float _strokeHold = 0;
    bool _strokePaused = false;
    // The jetpack's flame, 0 to 1.
    float _jetpackFlameStrength = 0;

    // --- flight (ZombieFlight.cpp) ---
    struct FlightPath {
        engine::Vec2 start, control1, control2, end;
    };
    // The flight or swim look is on; start and stop act only on a change.
    bool _flyingOrSwimmingAnimationActive = false;
    bool _followsFlightPath = false;
    bool _isGliding = false;
    bool _glideEnded = false;
    engine::Vec2 _flightTarget;
    FlightPath _flightPath;
    // Frames a delayed flight waits before it moves.
    float _glideDelayFrames = 0;
    // Both set: a flight may wait 60 to 90 frames before it starts.
    bool _delayedFlightStart1 = false;
    bool _delayedFlightStart2 = false;
    // How far past the current roof edge a landing area must begin (px).
    float _roofApproachOffset = 0;
    std::vector<engine::Vec2> _strokePoints;
    int _strokeIndex = -1;
    float _strokeTimer = 0;
    bool _jetpackOn = false;
    float _jetpackTargetY = 0; // m
    float _jetpackTimer = 0;
    int _jetpackDuration = 0;
    // Frames without ground under the legs since the last landing.
    float _airborneFrames = 0;
    bool _wingFlapSide = false;
    bool _wingsLost = false;

    // --- appearance (ZombieAppearance.cpp) ---
    // The spring of the hair strands.
    engine::Vec2 _hairSpringPosition, _hairSpringVelocity;
    // Set by a hit that breaks the spawn object: the debris flies once.
    bool _spawnDebrisPending = false;
    int _sparkleFrames = 0;
    // Rises while swimming (0 to 15), dries off out of the water.
    float _wetness = 0;
    float _bubbleTimer = 0; // s
    // Set by hits: the masks and the umbrella fall off on the next frame.
    bool _dropMasks = false;
    bool _dropUmbrella = false;
    bool _umbrellaOpening = false;
    bool _umbrellaOpen = false;
    // A board or sign held at a fixed point of the level, and its sign shown at a patrol point.
    std::shared_ptr<engine::Sprite> _propHolder, _propSecondSprite;
    engine::Vec2 _propPoint;
    float _challengeIconOffsetY = 0;

    // --- swimming paths (ZombieSwimming.cpp) ---
    // Planned segments not yet swum: points 0 to 3 are the start, the two control points and the end.
    std::vector<std::shared_ptr<DataNode>> _swimPathSegments;
    int _bossSurfaceCounter = 0;
    int _bossSurfaceInterval = 6;
    bool _swimPathStarted = false;

    // --- throwing ---
    // `ThrownWeaponTypes` of what the zombie throws.
    int _throwWeaponType = 0;
    bool _isWeaponThrower = false;
    // A throw swing runs: set by `throwWeaponToPlayer`, cleared at the start of every release.
    bool _throwRunning = false;
    // No further throw until the state machine clears it.
    bool _throwBlocked = false;
    // The next throw reaction starts after 1 frame instead of 50; the hunt scene then drops dynamite beside the
    // thrower instead of aiming it.
    bool _quickThrow = false;
    // `ZombieWeaponThrowSpeed` class, read by the hunt scene.
    int _weaponThrowSpeed = 0;
    // Frame of the throwing arm without its weapon.
    std::string _emptyHandFrameName;
    // Limb sprites whose positions the arm poses read (the body builder assigns them): reference 1 for arm 1,
    // references 2 and 3 for arm 2, reference 4 for the raised-arms poses, and zombie id 129's extra limbs.
    std::shared_ptr<engine::Sprite> _armPoseReference1, _armPoseReference2, _armPoseReference3, _armPoseReference4;
    std::shared_ptr<engine::Sprite> _extraLimbReference1, _extraLimbReference2;

    // --- set by the body assembly ---
    std::shared_ptr<GameDataForMiscData> _miscData;
    float _randomSeedA = 0, _randomSeedB = 0;
    std::vector<int> _baitsBitten;
    bool _firstRollPending = false;
    float _tranquilizerRate = 1.0f;
    float _movementRatio = 0; // an animation value the behaviour step returns to 0.1 every frame
    int _targetIndex = 0;
    float _alertRatio = 0;
    float _wanderRange = 0;
    int _armsAnimationType = 0;
    float _overheadOffsetY = 0;
    float _walkDirectionLimit = 0;
    float _walkSpeed = 0, _runSpeed = 0; // m/s
    float _ragdollFactor = 1.0f;
    // The unaware flag: set from the zombie's kind at creation, cleared by the wake area (custom area 7666); no
    // decision of the zombie reads it.
    bool _holdsThrowable = false;
    bool _canGlide = false;
    bool _stealsBait = false;
    bool _isPlutoniumZombie = false;
    bool _isHeavy = false;
    bool _noGroundRise = false;
    bool _jetpackFlies = false;
    float _jetpackFlameMaxScale = 1.0f;
    std::shared_ptr<engine::Sprite> _jetpackSprite, _jetpackFlame;
    std::shared_ptr<engine::Sprite> _plutoniumShine;
    std::shared_ptr<engine::Sprite> _hintCrosshair;
    bool _showsHintCrosshair = false;
    float _swimDepth = 40; // px below the water line of the swim paths
    bool _isDummy = false;
    bool _inMeleeHitReaction = false;

private:
    // --- the behaviour step's sections (ZombieTick.cpp, ZombieAwareness.cpp, ZombieStates.cpp) ---
    // Each returns false when the step ends there.
    void tranquilizerSlowdown(float ratio);
    void awarenessStep(float ratio);
    void carriedBaitFollowsHead();
    bool stateLogic(float ratio);
    bool hidingRow();
    void risingPose(float step);
    void biteRule();
    void chooseReaction();
    bool runReaction(float ratio);
    // False when the step ends (hiding has started).
    bool startHiding();
    // Returns false when the step ends; `toTail` when it skips to the movement tail.
    bool wakingAndEarlyEnds(bool& toTail);
    void walkTargetAndArrival(float ratio);
    void arriveAtTarget(float ratio);
    void digIntoSpawnPoint();
    // Movement execution (ZombieMovement.cpp): the walking steps, then the tail every frame that reaches it.
    void movementExecution(float ratio, float dt);
    void walkingSteps(float ratio, float dt);
    // Whether the point lies in front within the reach (px): facing right 0 < dx <= x, left -x < dx < 0.
    bool aheadWithin(const engine::Vec2& point, float reachX, float reachY) const;
    // The calm walking limit as a share of the running limit.
    float calmWalkShare() const;
    // The height (px) of the flight or swim path at that x.
    float pathHeightAt(float x) const;
    void drawSwimWave();
    void strokeStep(float dt);
    bool attackInReach();
    void calmSpeed();
    void fleeingSpeed();
    void bossSpeed(float dt);
    void stallTests(float ratio);
    // The jump triggers of the frame (roof, obstacle, gap, player).
    struct JumpTriggers {
        bool roof = false, obstacle = false, gap = false, player = false;
        bool any() const { return roof || obstacle || gap || player; }
    };
    JumpTriggers jumpTriggers();
    void evadeTimer(float ratio);
    void jumpDecision(const JumpTriggers& triggers);
    // A jump with the jump strength replaced for this call; `groundUnderLegs` is the ground answer the caller has
    // just got, if any.
    void jumpWithStrength(float strength, std::optional<bool> groundUnderLegs = std::nullopt);
    void followPath(float ratio);
    void swimWave(float ratio, float dt);
    void jetpackThrust(float ratio);
    void push();
    // Returns false when the step ends (swallowed by the bottom fish).
    bool movementTail(float ratio, float dt);
    void bossTimers(float dt);
    // --- appearance (ZombieAppearance.cpp) ---
    void challengeIconHousekeeping();
    void appearanceAnimation(float ratio);
    void chainStep();
    void springHair(float ratio);
    void plutoniumSparkle();
    void wetnessAndBubbles(float ratio, float dt);
    void masksAndUmbrella();
    void carriedItems();
    void placeCarriedBoard();
    void placeCarriedBalloon();
    void hudFollowers();
    // Detaches a sprite of the zombie into its parent at the same place and turn.
    void detachIntoParent(const std::shared_ptr<engine::Sprite>& sprite, float extraRotation);
    // --- marks (ZombieMarks.cpp) ---
    void awareMarkPopsIn();
    void awareMarkPopsOut();
    void awareMarkScalesAway();
    void showAwareMarkFrame();
    void sleepMarks(float ratio);
    void raiseSleepMark();
    void turnToward(float x);
    // Uniform in [0, 1) from the C generator.
    static float uniformDraw();
    void setHidingTarget(const engine::Vec2& target, int type);
    bool runForEscapePlace();
    bool hideInSpawnPoint();
    // A voice at the zombie's position (never for the silent template); restarts the sound timer.
    void speak(const char* file);
    void loseWings();
    // Both feet get the path, scaled by `_walkAnimationScale`, as straight segments (flagCount false flags).
    void giveFeetPath(const std::vector<engine::Vec2>& points, const std::vector<float>& times, std::size_t flagCount);
    // Where a limb sprite is in the zombie's node; reference k of the arm poses (1 to 4).
    engine::Vec2 limbPosition(const std::shared_ptr<engine::Sprite>& limb) const;
    engine::Vec2 poseReference(int index) const;
    void setArmTargets(const engine::Vec2& arm1, const engine::Vec2& arm2);
    void eatingArmStep();
    void armPoseStep();
    void flyerAirPose();
    // The "upperBodyRotationFromMeleeAttack" swing of melee and throw, calling `atStrike` at 0.25 s (when given)
    // and ending in `meleeAttackFinished` at 0.65 s.
    engine::FiniteTimeAction* attackSwing(std::function<void()> atStrike);
    void copyArmPointsIntoAttackTargets();
    // The arm that holds the weapon.
    std::shared_ptr<engine::Sprite> throwingArm() const;
};
