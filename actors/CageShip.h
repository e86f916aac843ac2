#pragma once

#include "app/GNBase.h"
#include "engine/actions/Actions.h"
#include "engine/base/Types.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <string>
#include <vector>

class Actor;
class AreaForShipToAvoid;
class CageHook;
class CatchDataNode;
class Player;
class b2Body;
class b2DistanceJoint;
class b2Fixture;
class b2World;

// The hovering cage ship of a hunt: a kinematic body whose hull holds a cage open at the bottom, a hook on a rope
// below it, and a front part (base, driver, motor, door) in the level's play layer. It follows the player, lowers
// and reels its hook for each catch, takes the caught into its cage and flies into the background and back.
class CageShip : public GNBase<engine::Sprite>,
                 public engine::TweenDelegate,
                 public std::enable_shared_from_this<CageShip> {
public:
    // A ship without a world or front part (for callers that only queue catches or pause it).
    static std::shared_ptr<CageShip> create();
    static std::shared_ptr<CageShip> createWithWorld(b2World* world, const engine::Vec2& position,
                                                     const std::shared_ptr<engine::Node>& parentLayer,
                                                     int frontZOrder, const engine::Vec2& leftBound,
                                                     const engine::Vec2& rightBound);
    ~CageShip() override;
    bool init() override;
    bool initWithWorld(b2World* world, const engine::Vec2& position, const std::shared_ptr<engine::Node>& parentLayer,
                       int frontZOrder, const engine::Vec2& leftBound, const engine::Vec2& rightBound);
    void update(float dt) override;
    void updateTweenAction(float value, const std::string& key) override;

    // --- build and depth (CageShip.cpp, CageShipDepth.cpp) -------------------------------------------------------
    void createHook();
    void updateToBossShip();
    void moveToBackground();
    void moveToForeground();
    void movedToBackground();
    void movedToForeground();
    void changeFiltersForBackgroundPosition();
    void changeFiltersForForegroundPosition();
    virtual void gamePaused();
    virtual void gameResumed();
    void runActionToAllSpritesInsideSprite(const std::shared_ptr<engine::Node>& sprite, engine::FiniteTimeAction* action);

    // --- flight (CageShipFlight.cpp) ----------------------------------------------------------------------------
    bool canFollowPlayer() const {
        return !_isFlyingScripted && !_depthMoveRunning && !_isWaitingToLeave && _catchQueue.empty();
    }
    void updatePlayerToFollow(const std::shared_ptr<Player>& player) { _player = player; }
    std::shared_ptr<Player> playerToFollow() const { return _player.lock(); }
    void moveToPosition(const engine::Vec2& target, const engine::Vec2& control);
    void moveToPosition(const engine::Vec2& target);
    // The hover target from a wanted point: inside the level's ends, high enough, out of the no-hover areas.
    void updateMoveTarget(const engine::Vec2& wanted);

    // --- areas (CageShipFlight.cpp) -----------------------------------------------------------------------------
    std::shared_ptr<AreaForShipToAvoid> addAreaForShipToAvoid(const engine::Vec2& a, const engine::Vec2& b);
    // noHover: an area the hover target is pushed out of; else one the ship climbs over.
    void addAreaToAvoid(const std::shared_ptr<AreaForShipToAvoid>& area, bool noHover);
    std::shared_ptr<AreaForShipToAvoid> avoidAreaAtPositionX(float x) const;
    std::shared_ptr<AreaForShipToAvoid> nextAvoidAreaAtPositionX(bool toRight, float x) const;
    // Bridges every gap between fly-over areas and ramps both ends of the level.
    void addShipAvoidAreasToEmptySpaces(bool drawDebug);

    // --- catches (CageShipCatch.cpp) ----------------------------------------------------------------------------
    // Queues the record of one catch; the ship lifts its catches in order.
    void addCatchData(const std::shared_ptr<CatchDataNode>& data);
    const std::vector<std::shared_ptr<CatchDataNode>>& catchData() const { return _catchQueue; }
    void reelInHook();
    void reelOutHook();
    void startReelingInHook();
    void startReelingOutHook();
    void openFloor();
    void closeFloor();
    bool isActorInShip(const std::shared_ptr<Actor>& actor) const;
    bool isActorInsideCage(const std::shared_ptr<Actor>& actor) const;
    void addActorToCage(const std::shared_ptr<engine::Sprite>& actorSprite);
    void zombiesLiftedToCageWithArray(const std::vector<std::weak_ptr<Actor>>& actors);

    std::string typeName() const override { return "CageShip"; }

    b2World* _world = nullptr;
    b2Body* _body = nullptr;
    b2Fixture* _hullFixture = nullptr;
    b2Fixture* _cageFloorFixture = nullptr;
    b2Fixture* _leftWingFixture = nullptr;
    b2Fixture* _rightWingFixture = nullptr;
    b2Fixture* _bumperFixture = nullptr;
    engine::Vec2 _cageOffset{68, -108};
    float _cageFloorOffsetY = -170;
    engine::Vec2 _baseReferencePoint{85, 235};
    engine::Vec2 _startPosition;
    engine::Vec2 _leftBound, _rightBound;
    engine::Vec2 _moveTarget;
    // How high above its target (the player, a catch) the ship flies, px; the level record's value.
    float _shipHeight = 320;
    engine::Vec2 _flightStart, _flightControl, _flightTarget;
    float _flightProgress = 0;
    float _flightAngle = 0;
    float _positionOffsetYFromDepth = 0;
    engine::Color3B _depthTintColor{0, 0, 0};
    float _doorOpenX = 164;
    bool _levelHasWater = false;
    float _waterLevel = 0;
    bool _isFirstMoveOut = true;
    bool _drawDebugAreas = false;
    std::shared_ptr<CageHook> _hook;
    // The rope: a distance joint that only holds the hook from falling further than its length.
    b2DistanceJoint* _ropeJoint = nullptr;
    float _ropeMaxLength = 46.875f; // m
    float _ropeStartLength = 0;     // m
    std::vector<std::shared_ptr<CatchDataNode>> _catchQueue;
    std::shared_ptr<CatchDataNode> _currentCatch;
    std::vector<std::shared_ptr<AreaForShipToAvoid>> _noHoverAreas, _flyOverAreas;
    std::shared_ptr<engine::Sprite> _cageBackSprite, _ropeSprite, _baseSprite, _driverSprite, _motorSprite,
        _motorFlameSprite, _baseRopeSprite, _ropeMotorSprite, _ropeMaskSprite, _doorSprite, _bossGunSprite;

    bool _isFlyingScripted = false;
    bool _isInForeground = false;
    bool _bossCatchPending = false;
    bool _isWaitingToLeave = false;
    bool _depthMoveRunning = false;
    bool _hookIsIdle = false;
    bool _hookLiftDone = false;
    bool _isReelingIn = false;
    bool _isReelingOut = false;
    bool _isBossShip = false;
    // Raised by the level on every registered catch; the ship and the hunt's step lower it.
    bool _catchRegistered = false;
    // Set by the hunt scene right before reelInHook; cleared when the lift ends.
    bool _liftPending = false;
    // The hunt starts with the player in the ship: the level clears this once he has left it.
    bool _playerAboard = false;

private:
    void setHullFloorAndWingMasks(uint16_t mask);
    void setFloorMask(uint16_t mask);
    void runDepthMove(const engine::Color3B& tint, float duration, float scale, float offsetY, float offsetDuration,
                      bool toBackground);
    void playSoundBelow(const std::string& file, float volume);
    void flyScripted(float dt);
    void followPlayer(float dt);
    float flightHeightAt(float x) const;
    // The level's ground under x (px), or none.
    bool groundHeightAt(float x, float& groundY) const;
    // Where the ship flies: over the player, or over its current catch while it has one.
    bool steeringTarget(engine::Vec2& target) const;
    // The first actor of the current catch still there; none without a catch.
    std::shared_ptr<Actor> firstOfCurrentCatch() const;
    // The ship leans into its horizontal flight.
    void tiltWithSpeed(float dt);
    void reelRope(float dt);
    bool hookAboveCatch() const;

    std::weak_ptr<Player> _player;
    float _scriptedDelay = 0;
};
