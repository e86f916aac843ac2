#pragma once

#include "content/EquipmentIds.h"
#include "content/MachineIds.h"
#include "frontend/TutorialTypes.h"
#include "engine/nodes/Sprite.h"
#include "levels/Level.h"
#include "levels/LevelElementTypes.h"
#include "levels/RandomAreaTypes.h"
#include "levels/WorldThemes.h"
#include "levels/SpawnPositionTypes.h"
#include "weapons/CatchDataNode.h"

#include <memory>
#include <vector>

class ActionAreaCliff;
class ActionAreaRoofArea;
class ActionAreaWallBush;
class AreaForShipToAvoid;
class Bait;
class BottomFish;
class Bullet;
class Controls;
class FrontGraphicsHolder;
class GraphicItem;
class PickableItemsInfo;
class RandomAreaInfo;
class SpawnPositionInfo;
class ThrownZombieWeapon;
class Trap;
class Zombie;
class ZombieBubble;
class ZombieEscapePlaceInfo;
class ZombieInfoForGameplay;

// The level of every hunt, the rules on top of `Level`: the ground box and end blocks, escape places, start areas,
// the cage ship and its fly-in, the spawn holes and breakable spawn objects with the level's zombies put into them,
// the spawn scheduler under a cap, catches, pick-ups, traps, baits, bullets, hazards and thrown zombie weapons, and
// the per-frame checks spread over frame numbers. The five worlds derive from it and add their background, layout
// builders and own rules. It never ends a hunt: the hunt scene reads the four counts every frame.
//
// Positions are level pixels (y up, 32 px a metre); frame-counted timers are ratio units (`FPSManager::FPSRatio()`
// a frame).
class CatchLevel : public Level {
public:
    // The payload of "EVENT_ZOMBIE_SPAWNED", read by the hunt scene only while the event is dispatched.
    struct ZombieSpawnInfo {
        engine::Vec2 position;
        // The hole that releases the zombie; its record is the zombie's.
        std::shared_ptr<SpawnPoint> spawnPoint;
        // The zombie's record when no spawn point is given.
        std::shared_ptr<ZombieInfoForGameplay> zombieInfo;
        // -1 no special entrance; else the point's `GroundSpawnTypes` (3: enter from the background).
        int spawnType = -1;
        b2Vec2 velocity{0, 0}; // m/s
        bool hasVelocity = false;
    };

    static std::shared_ptr<CatchLevel> create();
    static std::shared_ptr<CatchLevel>
    createWithWorld(b2World* world, const std::shared_ptr<MiddleGraphicsHolder>& middleGraphics, BodyTable* bodies);
    ~CatchLevel() override;

    // --- structure and build (CatchLevel.cpp, CatchLevelBuild.cpp) --------------------------------------------
    // The level record of `GameState`'s current level and its zombie list, the lists emptied, the spawn timer.
    bool init() override;
    // The whole build: borders, background, escape places, ground, then `addLevelObjectsAndShipToLevel`.
    bool initWithWorld(b2World* world, const std::shared_ptr<MiddleGraphicsHolder>& middleGraphics,
                       BodyTable* bodies) override;
    // The ground box and end blocks, or the cliff bottom of a deep-floor level.
    void createWorld() override;
    engine::Vec2 playerStartingPosition() override;
    // Start areas, the ship and its fly-in, end walls, the layout, spawn holes and the placing of the zombies,
    // hazards, decorations and branches; city and lagoon extend it.
    virtual void addLevelObjectsAndShipToLevel();
    virtual void createDecorationObjects() {}
    virtual void createRandomBranches() {}
    virtual void createRandomBottomFish() {}
    // Type 1 at the level ends; the place lies 100 px beyond the escape action area.
    virtual void addZombieEscapePlace(int type, const engine::Vec2& position, bool facingLeft);
    // Each world's layout script.
    virtual void createLevelObjectsToLevelWithLevelNumber(int) {}
    virtual void createLevelBackground() {}
    // Each world builds its own end walls.
    virtual void addWallToPosition(const engine::Vec2&, bool) {}
    static void shipEnteringSound();

    // --- per-frame work (CatchLevelTick.cpp) ------------------------------------------------------------------
    void update(float dt) override;
    // The staggered checks, the hazards against the player, the boss seat and the fly-in's end.
    void levelTick(float dt) override;
    // The ship follows the player sideways, or stops within 400 px of him.
    void shipMoveTick(float dt);
    void baseUpdate(float dt);
    // The boss bar: the first zombie's x between the level's boss track ends, 0..1 (1 without zombies).
    void updateBossZombiePosition();
    // --- zombies (CatchLevelZombies.cpp)
    // A zombie the hunt scene has just made: it joins the lists and gets its own copies of the level's traps,
    // escape places, roof escape points, roof areas and the holes it may hide in.
    void zombieAdded(const std::shared_ptr<Zombie>& zombie);
    // The hunt scene takes an actor out of the world; the counts stay.
    void removeActor(const std::shared_ptr<Actor>& actor);
    void zombieEscaped(const std::shared_ptr<ZombieInfoForGameplay>& info);

    // --- spawning (CatchLevelSpawning.cpp) ----------------------------------------------------------------------
    // Holes from the record's hole positions (thinned on normal snow and city levels); the others become
    // candidates for breakable spawn objects.
    void createSpawnPositions();
    void addSwampWithInfo(const std::shared_ptr<SpawnPositionInfo>& info);
    // Announces the test and initial zombies; the hunt scene calls it once.
    void spawnInititalEnemies() override;
    // One 0.3 s tick: may release one peeking zombie that sees a bait, farther than 70 px from the player.
    void enemySpawnScheduler();
    void spawnZombieFromSpawnPoint(const std::shared_ptr<SpawnPoint>& spawnPoint);
    void updateZombieCounts();
    // The HUD pointer to the closest hole shows only while no zombie runs free and a hole is armed.
    void updateClosestZombieSpawnIconStatus();
    void updateClosestActiveSpawnPointToPlayer();

    // --- spawn holes and breakables (CatchLevelHoles.cpp) -----------------------------------------------------
    // The hole's container, spawn points (shuffled) and swamp area; worlds add the picture.
    virtual std::vector<std::shared_ptr<SpawnPoint>> addSwampToPosition(const engine::Vec2& position, int type,
                                                                        int variant);
    virtual std::vector<std::shared_ptr<SpawnPoint>> addSwampToPosition(const engine::Vec2& position, int type);
    void addBreakableSpawnObjectWithInfo(const std::shared_ptr<SpawnPositionInfo>& info);
    // Angle in degrees, the surface's.
    std::shared_ptr<BreakableSpawnObject> addBreakableSpawnObjectWithId(SpawnPositionTypes type,
                                                                        const engine::Vec2& position, bool mirrored,
                                                                        float angle);

    // --- hazards (CatchLevelHazards.cpp) -----------------------------------------------------------------------
    // Each recorder keeps the rectangle's origin and width.
    void addCrawlingHazardArea(const engine::Rect& area);
    void addFlyingHazardArea(const engine::Rect& area);
    void addHostileHazardToArea(const engine::Rect& area);
    void addJellyFishHazardArea(const engine::Rect& area);
    void addSharkHazardArea(const engine::Rect& area);
    void addBottomFishArea(const engine::Rect& area);
    void addCirclingHazardToArea(const engine::Rect& area);
    void addCrawlingHazardToPosition(const engine::Vec2& position);
    std::shared_ptr<LevelHazard> addHostileHazardToPosition(const engine::Vec2& position);
    std::shared_ptr<LevelHazard> addHostileBossHazardToPosition(const engine::Vec2& position);
    virtual std::shared_ptr<LevelHazard> addJellyFishHazardToPosition(const engine::Vec2& position);
    std::shared_ptr<LevelHazard> addSharkHazardToPosition(const engine::Vec2& position);
    // Once at build: the hunt's hazards into shuffled areas (at most one wolf in the snow).
    void createRandomHazards();
    // Waits, then lets a flyer pass and waits again; at most two pass, none in a boss level or the lagoon.
    void passingByHazardScheduler();
    void createPassingByHazard();
    // A hazard touching the player stuns him and knocks him away from it.
    void PlayerLevelHazardInteraction();
    // Killed hazards drop their coin; dead and departed ones leave the list.
    void checkHazardsToBeRemoved();
    void animalMountRemovedFromWorld(const std::shared_ptr<LevelHazard>& hazard);
    void dropItemsFromLevelHazard(const std::shared_ptr<LevelHazard>& hazard);
    void bottomFishAddedToGame(const std::shared_ptr<BottomFish>& fish);

    // --- layout area adders (CatchLevelAreas.cpp) -------------------------------------------------------------
    void addRoofEscapePointToPosition(const engine::Vec2& position, bool flag = false);
    void addRoofJumpAreaToPosition(const engine::Vec2& position, float width, bool direction, bool restricted = false);
    void addRoofLandingAreaToPosition(const engine::Vec2& position, float width, bool landingFlag = false);
    virtual void addCliffActionAreaToPosition(const engine::Vec2& position, bool direction);
    void addWallBushActionAreaToPosition(const engine::Vec2& position, bool leftEnd);
    // With the ship-list flag the area also steers hanging zombies sideways (the per-frame balloon lift).
    void addAreaForShipToAvoid(const engine::Vec2& start, const engine::Vec2& end, bool shipList);
    void addAreaForDecorationObjectsToPosition(const engine::Vec2& position, float width, bool mayBranch = true);
    void addPositionForRandomBranch(const engine::Vec2& position, float width);
    void addPositionForRandomEdibleItem(const engine::Vec2& position, float width);
    // Edible items are only recorded; nothing places them.
    void createRandomEdibleItems() {}
    // Base form: the debug rectangle only; every world places a random prop of the type.
    virtual void addGameElementWithType(LevelElementTypes type, const engine::Vec2& position, float spread);
    virtual engine::Vec2 surfacePointAtPosition(const engine::Vec2& position) { return position; }
    // Degrees.
    virtual float surfaceAngleAtPosition(const engine::Vec2&) { return 0; }
    // A dynamic box body at the origin of the given total mass (kg); the caller places it.
    b2Body* bodyForDetailItemWithSize(const engine::Size& size, bool flag, float mass);

    // --- start area and tutorial hooks (CatchLevelStart.cpp) ----------------------------------------------------
    // Area 1500: the player left the ship; area 1501: the cliff bottom.
    void customActionAreaHit(const std::shared_ptr<LevelActionArea>& area,
                             const std::shared_ptr<Actor>& actor) override;
    void customActionAreaHitEnded(const std::shared_ptr<LevelActionArea>&, const std::shared_ptr<Actor>&) override {}
    void tutorialCharacterHidden() override;
    void showCurrentTaskListWithDelay(float seconds);
    void showCurrentTaskList();
    void showTaskList(TaskListId taskList);
    void showTutorialCharacter();
    void showAndEnablePlayerControls();
    void freeCameraTweenedToTargetPosition() { _cameraFollowsMainCharacter = true; }
    std::shared_ptr<engine::Sprite> addTutorialArrowToposition(const engine::Vec2& position);
    void removeTutorialArrow(const std::shared_ptr<engine::Sprite>& arrow);
    // Once per level.
    void makeAllZombieRunAwayAfterDelay(float seconds);
    // Once: every zombie leaves the level at the next chance, and the scheduler releases every ready one.
    void makeAllZombieRunAway();

    // --- catches (CatchLevelCatches.cpp) ----------------------------------------------------------------------
    // One group caught together: analytics, missions, the play, storage, the ship, the badge and achievements.
    virtual void zombiesCaught(const std::vector<std::weak_ptr<Actor>>& group, CatchTypes type,
                               EquipmentIds equipment);
    // The level's own bookkeeping for one caught zombie.
    virtual void zombieCaught(const std::shared_ptr<Actor>& actor);
    void actorEliminated(const std::shared_ptr<Actor>& actor);
    // Caught over total, 0..1.
    float currentCatchPercentage() const;
    virtual void allZombiesLiftedToCage() {}
    void dummyZombieCaught() {}
    // The ship's catch flag, and its return to the foreground after 1 s.
    void zombiesCaught();

    // --- pick-ups and drops (CatchLevelPickUps.cpp) -----------------------------------------------------------
    // Grants a trap or pickable, takes it out of the lists and flies it into the player.
    void pickUpItem(const std::shared_ptr<engine::Node>& item);
    void collectAllRemainingItemsToPlayer() { _collectAllItems = true; }
    void removePickableItemNode(const std::shared_ptr<engine::Node>& item);
    // Each makes the pickable in the level's world, adds it to the front layer's batch and to `_pickableItems`.
    void addPickableEquipmentWithInfo(const std::shared_ptr<PickableItemsInfo>& info, const engine::Vec2& position,
                                      const b2Vec2& velocity);
    void addPickableNetWithInfo(const std::shared_ptr<PickableItemsInfo>& info, const engine::Vec2& position,
                                const b2Vec2& velocity);
    void addPickableTranquilizerArrowWithInfo(const std::shared_ptr<PickableItemsInfo>& info,
                                              const engine::Vec2& position, const b2Vec2& velocity, float angle,
                                              bool stuck);
    void addPickableFreezerAmmoWithInfo(const std::shared_ptr<PickableItemsInfo>& info, const engine::Vec2& position,
                                        const b2Vec2& velocity, float angle, bool stuck);
    void addPickableTeslaAmmoWithInfo(const std::shared_ptr<PickableItemsInfo>& info, const engine::Vec2& position,
                                      const b2Vec2& velocity);
    void addPickablePlutoniumWithInfo(const std::shared_ptr<PickableItemsInfo>& info, const engine::Vec2& position,
                                      const b2Vec2& velocity);
    void addPickableCoinWithInfo(const std::shared_ptr<PickableItemsInfo>& info, const engine::Vec2& position,
                                 const b2Vec2& velocity);
    void addPickableMachinePartWithInfo(const std::shared_ptr<PickableItemsInfo>& info, const engine::Vec2& position,
                                        const b2Vec2& velocity);
    // Drops leave upward within 15 degrees of the vertical; a coin is worth its value raised by the coin bonus.
    void dropCoinAtPosition(const engine::Vec2& position, int value);
    // The smallest whole number not below value x (1 + bonus).
    static int coinValueWithBonus(int value, float bonus);
    void dropPlutoniumAtPosition(const engine::Vec2& position);
    void dropMachinePartAtPosition(const engine::Vec2& position, MachinePartIds id);

    // --- equipment and traps (CatchLevelEquipment.cpp) ---------------------------------------------------------
    // Angle in radians, -1 with power -1 for equipment dropped at the actor's feet.
    virtual void actorUsedEquipment(const std::shared_ptr<Actor>& actor, EquipmentIds id, float angle, float power);
    virtual void actorUsedEquipment(const std::shared_ptr<Actor>& actor, EquipmentIds id);
    void spawnEquipmentToGameWidthId(EquipmentIds id, const engine::Vec2& position, bool facingRight, float angle,
                                     float power);
    // A trap that caught something leaves the lists; an empty-handed jaw or tesla trap stays pickable.
    void trapTriggered(Trap* trap);
    // Refused (false) while it holds zombies; else true when the trap was in `_traps`.
    bool breakTrap(Trap* trap);
    void removeTrap(const std::shared_ptr<Trap>& trap);
    // No ground between the trap and the target.
    bool canTrapMoveToTarget(const std::shared_ptr<Trap>& trap, const engine::Vec2& target);

    // --- bullets, explosions and targeting (CatchLevelTargeting.cpp, CatchLevelExplosions.cpp) ----------------
    void registerFreezerGunBullet(Bullet* bullet);
    void freezerGunBulletRemoved(Bullet* bullet);
    // The nearest free zombie within 800 px with a line to it; the former target stays when there is none.
    void tryToFindHomingTargetForBullet(Bullet* bullet);
    // The nearest zombie, else hazard, within 250 px that a discharge may jump to; null when none.
    std::shared_ptr<engine::Node> checkNearestElectrocuteTargetWithPosition(const engine::Vec2& position);
    // Plays the blast, knocks a nearby player back (normal blasts only) and queues the explosion for after the
    // physics step.
    virtual void addExplosionAtPosition(const engine::Vec2& position, bool normal);
    // The queued explosions, newest first: spikes of fire cut off by the ground, or the plutonium rings.
    void createPossibleExplosionsAfterSolve();
    bool sendExplosionRayCastFromPosition(const engine::Vec2& from, const engine::Vec2& to);
    // The nearest zombie in front of the player, within the harpoon's reach and in its line of fire; the player
    // aims at it ((-10000, -10000) without one).
    void updateClosestZombiePlayerCanShoot();
    // A zombie at the position sees the player.
    bool sendPlayerVisibilityRayCastFromPosition(const engine::Vec2& position);
    // A line of fire from the player's gun height to the zombie's feet, or else to 25 px above them.
    bool sendRayCastFromPlayerToZombie(const std::shared_ptr<Zombie>& zombie) const;
    bool sendZombieVisibilityRayCastFromPosition(const engine::Vec2& position, const std::shared_ptr<Zombie>& zombie);

    // --- baits (CatchLevelBaits.cpp) -------------------------------------------------------------------------
    // The nearest bait within 1200 px seen from the position; null when none.
    std::shared_ptr<Bait> closestBaitActorCanSeeAtPosition(const engine::Vec2& position, bool wide, bool facingRight);
    std::shared_ptr<Bait> closestBaitActorCouldSeeAtPosition(const engine::Vec2& position);
    // The goal within reach (ahead or behind, or of any side when range only) and no ground in between.
    bool sendBaitVisibilityRayCastFromPosition(const engine::Vec2& viewer, const engine::Vec2& goal, bool wide,
                                               bool facingRight, bool rangeOnly);
    bool sendBaitVisibilityRayCastFromPosition(const engine::Vec2& viewer, const engine::Vec2& goal, bool wide,
                                               bool facingRight);
    void baitRemoved(const std::shared_ptr<Bait>& bait);

    // --- thrown zombie weapons (CatchLevelThrows.cpp) ----------------------------------------------------------
    // How one throw is aimed, flies and spins.
    struct Lob;
    // `speedClass` is the thrower's `ZombieWeaponThrowSpeed`, `throwType` a `DynamiteThrowTypes` value.
    void addThrownHammerWithWeaponSprite(const std::shared_ptr<engine::Sprite>& weapon, const engine::Vec2& start,
                                         const engine::Vec2& target, int speedClass);
    void addThrownSnowballWithWeaponSprite(const std::shared_ptr<engine::Sprite>& weapon, const engine::Vec2& start,
                                           const engine::Vec2& target, int speedClass);
    void addThrownSilverwareWithWeaponSprite(const std::shared_ptr<engine::Sprite>& weapon,
                                             const engine::Vec2& start, const engine::Vec2& target, int speedClass);
    void addThrownDynamiteWithWeaponSprite(const std::shared_ptr<engine::Sprite>& weapon, const engine::Vec2& start,
                                           const engine::Vec2& target, int throwType);
    // A zombie's thrown bubble (thrown-weapon kind 6).
    std::shared_ptr<ZombieBubble> addThrownBubble(const engine::Vec2& start, const engine::Vec2& target);
    void addThrownJellyFish(const engine::Vec2& start, const engine::Vec2& target);

    std::string typeName() const override { return "CatchLevel"; }

    // --- members, in the order the rest of the hunt knows them --------------------------------------------------
    bool _zombieRunAwayScheduled = false;
    float _throwSpeedPerPower = 500; // px/s per unit of throw power
    float _throwSpeedBase = 300;     // px/s
    std::vector<std::shared_ptr<Trap>> _traps;
    // Coins, plutonium, machine parts, spent ammunition, dropped equipment, placed traps and baits.
    std::vector<std::shared_ptr<engine::Node>> _pickableItems;
    std::shared_ptr<Zombie> _closestShootableZombie;
    std::shared_ptr<engine::Node> _groundNode;
    std::shared_ptr<engine::Node> _groundDetailNode;
    std::shared_ptr<engine::Node> _backgroundSprite1, _backgroundSprite2, _backgroundSprite3, _backgroundSprite4,
        _backgroundSprite5, _backgroundSprite6;
    // The player has stepped off the ship (area 1500 entered).
    bool _playerLeftShip = false;
    // The player rides in the ship during a fly-in start.
    bool _shipIntroRunning = false;
    float _shipIntroTimer = 0; // ratio units after the ship arrived
    // Releases started and not yet announced.
    int32_t _pendingSpawnCount = 0;
    float _closestShootableZombieDistance = 600; // px
    bool _collectAllItems = false;
    float _visibilityCheckTimer = 0; // ratio units
    int32_t _hazardCount = 0;
    int32_t _hazardLimit = 0;
    int32_t _passingHazardCount = 0;
    std::vector<std::shared_ptr<BottomFish>> _bottomFish;
    std::vector<std::shared_ptr<AreaForShipToAvoid>> _shipAvoidAreas;
    // Record positions that are not holes: candidates for breakable spawn objects.
    std::vector<std::shared_ptr<SpawnPositionInfo>> _spawnPositions;
    std::vector<std::shared_ptr<Zombie>> _zombies;
    std::vector<std::shared_ptr<Bullet>> _freezerGunBullets;
    std::vector<std::shared_ptr<ActionAreaWallBush>> _wallBushAreas;
    int32_t _baitCounter = 0;
    bool _spawningEnabled = false;
    bool _zombieRushStarted = false;
    int32_t _zombieRushThreshold = 0;
    int32_t _totalZombieCount = 0;
    int32_t _caughtZombieCount = 0;
    int32_t _escapedZombieCount = 0;
    // Widths (px) of the wall-bush areas at the two level ends.
    struct EndOffsets {
        float left = 200;
        float right = 200;
    } _endOffsets;
    float _pickUpCheckTimer = 0; // ratio units
    std::vector<std::shared_ptr<ZombieEscapePlaceInfo>> _zombieEscapePlaces;
    std::vector<std::shared_ptr<ZombieEscapePlaceInfo>> _roofEscapePlaces;
    std::vector<std::shared_ptr<ActionAreaRoofArea>> _roofAreas;
    // Zombies of this visit not yet dealt with (escapes and the cage lower it).
    int32_t _zombiesInLevelCount = 0;
    bool _allZombiesRunningAway = false;
    std::vector<std::shared_ptr<Bait>> _baits;
    // Labelled outlines of the layout areas; nothing switches it on.
    bool _drawDebugAreas = false;
    std::shared_ptr<engine::Node> _levelObjectsNode;
    float _branchAreaChance = 0.3f;
    std::vector<std::shared_ptr<RandomAreaInfo>> _branchAreas;
    std::vector<std::shared_ptr<RandomAreaInfo>> _edibleItemAreas;
    std::vector<std::shared_ptr<RandomAreaInfo>> _decorationAreas;
    std::vector<std::shared_ptr<RandomAreaInfo>> _hazardAreas;
    std::vector<std::shared_ptr<RandomAreaInfo>> _bottomFishAreas;

protected:
    // The actor as a zombie (team 2) or the player (team 1); null for any other actor.
    static std::shared_ptr<Zombie> zombieOf(const std::shared_ptr<Actor>& actor);
    static std::shared_ptr<Player> playerOf(const std::shared_ptr<Actor>& actor);
    // The main character's controls, or null when either is gone.
    std::shared_ptr<Controls> playerControls() const;
    // The first player's controls, or null.
    std::shared_ptr<Controls> firstPlayerControls() const;

private:
    static constexpr int kDefaultPickableZ = -1000000;
    void addPickable(const std::shared_ptr<GraphicItem>& item, int z = kDefaultPickableZ);
    void grantPickable(Player& player, const std::shared_ptr<PickableItemsInfo>& info,
                       const std::shared_ptr<engine::Node>& node);
    WorldThemes worldTheme() const;
    void recordHazardArea(std::vector<std::shared_ptr<RandomAreaInfo>>& list, RandomAreaTypes type,
                          const engine::Rect& area, const char* label);
    // The level's cliff action areas, in list order.
    std::vector<std::shared_ptr<ActionAreaCliff>> cliffAreas() const;
    // Into the hazard list and the front layer; passes the hazard on.
    std::shared_ptr<LevelHazard> addHazard(const std::shared_ptr<LevelHazard>& hazard);
    // Jumping, with the push added to his sideways speed and the lift as his upward one (m/s).
    void knockPlayerBack(Player& player, float push, float lift);
    void addExplosionSpike(FrontGraphicsHolder& front, const engine::Vec2& centre, int index);
    // No level ground, breakable object or obstacle in between; draws the sight line when asked and switched on.
    bool visionLineIsClear(const engine::Vec2& from, const engine::Vec2& to, bool drawDebug = false) const;
    std::shared_ptr<Bait> closestBait(const engine::Vec2& position, bool wide, bool facingRight, bool rangeOnly);
    // Every zombie that knows no bait is offered the closest one it sees.
    void offerBaitToZombiesWithout();
    std::shared_ptr<ThrownZombieWeapon> launchThrownWeapon(int type, const std::shared_ptr<engine::Sprite>& weapon,
                                                           const engine::Vec2& start, const engine::Vec2& target,
                                                           const Lob& lob);
    void addLobbedWeapon(int type, const std::shared_ptr<engine::Sprite>& weapon, const engine::Vec2& start,
                         const engine::Vec2& target, const Lob& lob);
    // Puts every zombie of the record into a hole, a breakable object or the initial list.
    void placeLevelZombies();
    void playerLeftShip(const std::shared_ptr<Actor>& actor);
    void cliffBottomHit(const std::shared_ptr<Actor>& actor);
    void aimAtClosestShootableZombie(const std::shared_ptr<Player>& player);
    void scanPickUps(const std::shared_ptr<Player>& player);
    void balloonLift();
    void breakableObjectAlarm();
    void wallBushPush();
    void trapTick();
    void baitTick();
    void panicSight();
    void spawnPointSensing();
    bool isTrap(const engine::Node* node) const;
    bool isBait(const engine::Node* node) const;

    // The one payload record that announces every spawn-point release.
    ZombieSpawnInfo _spawnPointSpawnInfo;
    // Scratch of the spawn scheduler's candidates and of the bait walk.
    std::vector<std::shared_ptr<SpawnPoint>> _spawnCandidates;
    std::vector<std::shared_ptr<Bait>> _baitSnapshot;
};
