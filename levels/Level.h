#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Node.h"
#include "levels/GroundSpawnTypes.h"
#include "levels/LevelMaterialTypes.h"
#include "levels/WaterSplashTypes.h"

#include <box2d/box2d.h>

#include <memory>
#include <string>
#include <vector>

class Actor;
class BodyTable;
class BreakableSpawnObject;
class CageShip;
class CameraHelper;
class DataNode;
class LevelActionArea;
class LevelHazard;
class LevelInfo;
class LevelItemBush;
class MaskedActorContainer;
class MiddleGraphicsHolder;
class Player;
class SoundEmitter;
class SpawnPoint;

// The base of every playable level, an engine node the hunt adds to its scene and steps every frame: the link to
// the physics world and the middle render layer, one static ground body with four border edges and the ground
// polygons, the lists of actors, players, hazards, spawn points, action areas, sound emitters and masked
// containers, the camera point, the world's animal sounds, and pause and resume of everything it holds. Positions
// are level pixels, physics values metres at 32 pixels per metre.
//
// The level never destroys a body: the hunt stops stepping, lets the world go with every body, then the level.
class Level : public GNBase<engine::Node> {
public:
    // An explosion the catching level queues during the physics step and makes after it.
    struct PendingExplosion {
        engine::Vec2 position;
        // False for a plutonium zombie's.
        bool normal = true;
    };

    // The level registers its ground body in the hunt's body table.
    static std::shared_ptr<Level>
    createWithWorld(b2World* world, const std::shared_ptr<MiddleGraphicsHolder>& middleGraphics, BodyTable* bodies);

    bool init() override;
    void update(float dt) override;

    // --- virtual operations of every level ---------------------------------------------------------------------
    // Stores the world and the holder; the ground is built by `configureLevelWithWorld`.
    virtual bool initWithWorld(b2World* world, const std::shared_ptr<MiddleGraphicsHolder>& middleGraphics,
                               BodyTable* bodies);
    virtual void makeWaterSplashToPosition(WaterSplashTypes type, const engine::Vec2& position, const b2Vec2& velocity,
                                           bool flag);
    virtual void customActionAreaHit(const std::shared_ptr<LevelActionArea>& area, const std::shared_ptr<Actor>& actor);
    virtual void customActionAreaHitEnded(const std::shared_ptr<LevelActionArea>& area,
                                          const std::shared_ptr<Actor>& actor);
    virtual void actionAreaHit(const std::shared_ptr<LevelActionArea>& area, const std::shared_ptr<Actor>& actor);
    virtual void actionAreaHitEnded(const std::shared_ptr<LevelActionArea>& area, const std::shared_ptr<Actor>& actor);
    virtual void createWorld() {}
    virtual void spawnInititalEnemies() {}
    virtual void tutorialCharacterHidden() {}
    virtual void gamePaused();
    virtual void gameResumed();
    virtual engine::Vec2 playerStartingPosition() { return engine::Vec2(0, 0); }
    virtual void updateDebugVariables() {}
    virtual void updateLayerPositionsWithRatio(const engine::Vec2&, const engine::Vec2&) {}
    virtual void levelTick(float) {}
    virtual void registerCamera(const std::shared_ptr<CameraHelper>& camera);

    // --- ground ---------------------------------------------------------------------------------------------------
    // The static ground body and its four border edges, then `createWorld`. Set the borders first.
    void configureLevelWithWorld(b2World* world, const std::shared_ptr<MiddleGraphicsHolder>& middleGraphics);
    // One polygon fixture on the ground body (vertices in metres, transformed in the caller's array: mirrored in x,
    // turned clockwise by the angle in degrees, moved by (position + offset) / 32 pixels). Null, logged, for a
    // polygon Box2D cannot take or a level without ground body.
    b2Fixture* createGroundShapeWithVerts(b2Vec2* vertices, int count, LevelMaterialTypes material);
    b2Fixture* createGroundShapeWithVerts(b2Vec2* vertices, int count, LevelMaterialTypes material,
                                          const engine::Vec2& position, const engine::Vec2& offset, bool mirror);
    b2Fixture* createGroundShapeWithVerts(b2Vec2* vertices, int count, LevelMaterialTypes material,
                                          const engine::Vec2& position, const engine::Vec2& offset, bool mirror,
                                          bool flag);
    b2Fixture* createGroundShapeWithVerts(b2Vec2* vertices, int count, LevelMaterialTypes material,
                                          const engine::Vec2& position, const engine::Vec2& offset, bool mirror,
                                          bool flag, float angle);

    // --- actors and camera ----------------------------------------------------------------------------------------
    void addPlayer(const std::shared_ptr<Player>& player, bool flag);
    void playerRemoved(bool flag);
    std::shared_ptr<Player> getMainCharacter() const { return _mainCharacter.lock(); }
    std::shared_ptr<MiddleGraphicsHolder> getGameBatchNode() const { return _middleGraphics.lock(); }
    // The main character's position while the camera follows it, else the free-camera node's.
    engine::Vec2 cameraPoint();
    engine::Vec2 leftBottomBorder() const { return _leftBottomBorder; }
    engine::Vec2 rightTopBorder() const { return _rightTopBorder; }

    std::shared_ptr<MaskedActorContainer> addMaskedActorContainerWithYOffset(float yOffset);
    // Each frame with the camera's y and scale.
    void updateCameraPositionY(float cameraY, float cameraScale);
    // An actor that came out of a spawn point is drawn inside that point's container.
    void addActorToMaskedContainer(const std::shared_ptr<Actor>& actor);
    std::shared_ptr<SpawnPoint>
    addEnemyGroundSpawnPointAtPosition(const engine::Vec2& position, bool enabled, bool flag,
                                       const std::shared_ptr<MaskedActorContainer>& container, GroundSpawnTypes type);
    std::shared_ptr<SoundEmitter> createSoundEmitterToPosition(const engine::Vec2& position, const std::string& file,
                                                               float gain, float radius, float fadeWidth, bool flag);
    // Plays one animal sound of the world and arms the next.
    void randomFaunaSound();
    void zombieRushStarted() {}
    void gameEnded() {}

    // --- action areas ---------------------------------------------------------------------------------------------
    void addCustomActionAreaWithId(int id, const engine::Rect& rect, bool othersTrigger, bool flag, bool removeOnHit);
    void addBushActionArea(const engine::Rect& rect, const std::shared_ptr<LevelItemBush>& bush, float value);
    void addLevelEscapeActionAreaToPosition(const engine::Vec2& position, bool toLeft);
    // One physics step's test of an actor against every area, in list order (the hunt's per-step obligation).
    void testActionAreasWithActor(const std::shared_ptr<Actor>& actor, const engine::Rect& actorRect, bool isPlayer);
    // Ends the areas the actor has left and rolls its area lists.
    void allActionAreasTestedWithActor(const std::shared_ptr<Actor>& actor);
    // After each physics step: the one-shot areas that were hit go.
    void worldStepFinished() { removeObsoleteActionAreas(); }
    void removeObsoleteActionAreas();
    std::shared_ptr<LevelActionArea> getActionAreaById(int id) const;
    void drawActionAreas(bool show);

    std::string typeName() const override { return "Level"; }

    std::weak_ptr<Player> _mainCharacter;
    std::vector<std::shared_ptr<SoundEmitter>> _soundEmitters;
    std::vector<std::shared_ptr<MaskedActorContainer>> _maskedContainers;
    int32_t _spawnCountdown = 0;
    std::shared_ptr<CameraHelper> _camera;
    std::shared_ptr<engine::Node> _debugLayer;
    engine::Vec2 _cameraPoint;
    std::vector<std::shared_ptr<Player>> _players;
    std::vector<std::shared_ptr<LevelHazard>> _hazards;
    std::vector<std::shared_ptr<BreakableSpawnObject>> _breakableSpawnObjects;
    std::vector<std::shared_ptr<DataNode>> _swampRecords;
    b2Body* _groundBody = nullptr;
    b2World* _world = nullptr;
    std::weak_ptr<MiddleGraphicsHolder> _middleGraphics;
    std::shared_ptr<engine::Node> _freeCameraNode;
    std::vector<std::shared_ptr<Actor>> _actors;
    std::vector<PendingExplosion> _pendingExplosions;
    std::vector<std::shared_ptr<SpawnPoint>> _spawnPoints;
    std::vector<std::shared_ptr<LevelActionArea>> _actionAreas;
    std::vector<std::shared_ptr<LevelActionArea>> _obsoleteActionAreas;
    float _waterLevelY = 0;
    bool _hasWater = false;
    std::shared_ptr<SpawnPoint> _closestSpawnPointA;
    std::shared_ptr<SpawnPoint> _closestSpawnPointB;
    // The player's aim: the smoothed point ((-10000, 0) without a target), the raw predicted target, the crosshair.
    engine::Vec2 _aimPoint{-10000, 0};
    engine::Vec2 _aimTarget{-10000, 0};
    std::shared_ptr<engine::Node> _crosshair;
    // A second point the camera may blend toward; empty unless a world sets it.
    std::shared_ptr<engine::Node> _closestTarget;
    std::shared_ptr<LevelInfo> _levelInfo;
    std::shared_ptr<CageShip> _ship;
    bool _pickableFlag = false;
    bool _cameraFollowsMainCharacter = false;
    engine::Vec2 _leftBottomBorder;
    engine::Vec2 _rightTopBorder;
    // The hunt's table of body owners; the ground body's handle lives there.
    BodyTable* _bodies = nullptr;

    ~Level() override;

private:
    void _addBorderEdge(const b2Vec2& from, const b2Vec2& to);
    void _armNextFaunaSound();
};
