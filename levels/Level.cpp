/*
 * Builds the common base of a level inside a Box2D world and keeps the lists its parts are reached
 * through. Creation only stores the world, the graphics holder and the body table;
 * `configureLevelWithWorld` later makes the static ground body, closes it in with border edges and
 * calls `createWorld`, where a derived level can lay its ground polygons. Players, spawn points,
 * masked containers and sound emitters are registered through the add and create methods, and
 * pausing, camera updates and destruction walk those same lists.
 */
#include "levels/Level.h"

#include "actors/CageShip.h"
#include "actors/Player.h"
#include "app/Allocators.h"
#include "app/DataNode.h"
#include "app/DravikMathUtil.h"
#include "app/GameState.h"
#include "app/SoundEmitter.h"
#include "app/SoundPlayer.h"
#include "engine/actions/Actions.h"
#include "gameplay/BodyTable.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/CameraHelper.h"
#include "gameplay/CollisionCategories.h"
#include "hud/MaskedActorContainer.h"
#include "hud/MiddleGraphicsHolder.h"
#include "levels/BreakableSpawnObject.h"
#include "levels/LevelActionArea.h"
#include "levels/LevelFixtureData.h"
#include "levels/LevelHazard.h"
#include "levels/LevelInfo.h"
#include "levels/SpawnPoint.h"
#include "platform/GNLOG.h"

#include <cmath>

namespace {

// The border box reaches this far beyond the level's ends; its height is fixed whatever the borders say.
constexpr float kBorderMarginPx = 100;
// At 32 pixels per metre the box runs from -512 px up to 2048 px.
constexpr float kBorderBottomM = -16;
constexpr float kBorderTopM = 64;
constexpr float kGroundFriction = 0.95f;
constexpr int kDebugLayerZ = 10;
// Both are children of the level, so the debug layer at 10 draws over the masked containers at 5.
constexpr int kMaskedContainerZ = 5;
constexpr int kSpawnPointZ = 6;

} // namespace

// Answers an empty pointer when initialisation fails, so a caller never gets a half-built level.
std::shared_ptr<Level>
Level::createWithWorld(b2World* world, const std::shared_ptr<MiddleGraphicsHolder>& middleGraphics, BodyTable* bodies) {
    auto level = gn_vantic_allocator<Level>::alloc();
    if (!level->initWithWorld(world, middleGraphics, bodies)) return {};
    return level;
}

bool Level::initWithWorld(b2World* world, const std::shared_ptr<MiddleGraphicsHolder>& middleGraphics,
                          BodyTable* bodies) {
    // Comes first because `init` empties the lists and sets both borders to zero; borders have to
    // be set after creation and before `configureLevelWithWorld`.
    if (!init()) return false;
    _world = world;
    _middleGraphics = middleGraphics;
    _bodies = bodies;
    return true;
}

bool Level::init() {
    if (!GNBase<engine::Node>::init()) return false;
    _actors.clear();
    _players.clear();
    _leftBottomBorder = _rightTopBorder = engine::Vec2(0, 0);
    GameState::sharedState()->levelStarted();
    _hazards.clear();
    _swampRecords.clear();
    _soundEmitters.clear();
    _actionAreas.clear();
    _obsoleteActionAreas.clear();
    _pendingExplosions.clear();
    _spawnPoints.clear();
    _maskedContainers.clear();

    // Stays empty and hidden until `drawActionAreas` fills it and switches its visibility.
    _debugLayer = gn_vantic_allocator<engine::Node>::alloc();
    if (!_debugLayer->init()) return false;
    addChild(_debugLayer, kDebugLayerZ);
    _debugLayer->setVisible(false);
    // Draws nothing: its position alone matters, as `cameraPoint` reads it while the camera does
    // not follow the main character.
    _freeCameraNode = gn_vantic_allocator<engine::Node>::alloc();
    if (!_freeCameraNode->init()) return false;
    addChild(_freeCameraNode);
    _freeCameraNode->setVisible(false);

    _breakableSpawnObjects.clear();
    _spawnCountdown = 0;
    // The delay is 2 plus up to 3, so a draw of 0.5 gives 3.5; the random part keeps levels from
    // opening with a sound at a fixed moment.
    after("random_fauna_sound", 2 + 3 * DravikMathUtil::randomFloatFrom(0, 1), [this](float) { randomFaunaSound(); });
    scheduleFrameUpdate();
    return true;
}

Level::~Level() {
    _camera.reset();
    _players.clear();
    _actors.clear();
    _mainCharacter.reset();
    // Clearing the list would only drop this reference, so each emitter is told to remove itself
    // while the level still holds it.
    for (const auto& emitter : _soundEmitters)
        emitter->removeEmitter();
    _soundEmitters.clear();
    _maskedContainers.clear();
    _hazards.clear();
    _breakableSpawnObjects.clear();
    _swampRecords.clear();
    _ship.reset();
    _levelInfo.reset();
    _closestSpawnPointA.reset();
    _closestSpawnPointB.reset();
}

void Level::update(float dt) {
    // Derived levels put their per-frame work into `levelTick`, which is empty in the base.
    levelTick(dt);
}

// The base makes no splash; a level with water overrides this.
void Level::makeWaterSplashToPosition(WaterSplashTypes, const engine::Vec2&, const b2Vec2&, bool) {}

void Level::registerCamera(const std::shared_ptr<CameraHelper>& camera) {
    // The level shares ownership of the camera until another is registered or the level is
    // destroyed.
    _camera = camera;
}

// --- ground -------------------------------------------------------------------------------------------------------

void Level::configureLevelWithWorld(b2World* world, const std::shared_ptr<MiddleGraphicsHolder>& middleGraphics) {
    // These arguments replace the ones given at creation, so passing null here leaves the level
    // without ground even if it was created with a world.
    _world = world;
    _middleGraphics = middleGraphics;
    if (!_world) {
        GNLOG::LOG("Level: no physics world, the level has no ground");
        // The level's content is still made, but with no ground body the polygon calls in it log
        // and answer null.
        createWorld();
        return;
    }
    b2BodyDef def;
    def.type = b2_staticBody;
    // With the body at the origin and unturned, fixture coordinates are level coordinates in
    // metres, with no further conversion.
    def.position.Set(0, 0);
    def.angle = 0;
    def.allowSleep = true;
    def.awake = true;
    def.enabled = true;
    def.gravityScale = 1;
    // Must be set before `CreateBody`, which copies the definition. The body carries the table's
    // handle bits, not a pointer to the level; without a table the user data stays zero.
    if (_bodies) def.userData.pointer = _bodies->add(gn_vantic_allocator<Level>::wrap(this)).bits();
    _groundBody = _world->CreateBody(&def);

    // Borders at 0 and 12000 px give -100 / 32 = -3.125 m and 12100 / 32 = 378.125 m.
    const float left = (_leftBottomBorder.x - kBorderMarginPx) * kMetersPerPixel;
    const float right = (_rightTopBorder.x + kBorderMarginPx) * kMetersPerPixel;
    // Bottom, right, top, left: each edge starts where the one before ended, so the box has no gap
    // at its corners.
    _addBorderEdge(b2Vec2(left, kBorderBottomM), b2Vec2(right, kBorderBottomM));
    _addBorderEdge(b2Vec2(right, kBorderBottomM), b2Vec2(right, kBorderTopM));
    _addBorderEdge(b2Vec2(right, kBorderTopM), b2Vec2(left, kBorderTopM));
    _addBorderEdge(b2Vec2(left, kBorderTopM), b2Vec2(left, kBorderBottomM));
    // Last, because ground polygons laid in `createWorld` need the ground body to exist.
    createWorld();
}

void Level::_addBorderEdge(const b2Vec2& from, const b2Vec2& to) {
    // A local shape is enough, since Box2D clones it in `CreateFixture`. The fixture gets no user
    // data, unlike the ground polygons, so contact code must expect zero for a border.
    b2EdgeShape edge;
    // Two-sided edges collide from either side, so the order of the two points does not matter.
    edge.SetTwoSided(from, to);
    b2FixtureDef def;
    def.shape = &edge;
    def.density = 0;
    b2Fixture* fixture = _groundBody->CreateFixture(&def);
    b2Filter filter;
    filter.categoryBits = CollisionFilters::levelBorder.categoryBits;
    filter.maskBits = CollisionFilters::levelBorder.maskBits;
    filter.groupIndex = 0;
    fixture->SetFilterData(filter);
}

// Without position, offset, mirror or angle the vertices are taken as they are, already in level
// metres.
b2Fixture* Level::createGroundShapeWithVerts(b2Vec2* vertices, int count, LevelMaterialTypes material) {
    return createGroundShapeWithVerts(vertices, count, material, engine::Vec2(0, 0), engine::Vec2(0, 0), false, false,
                                      0);
}

// Mirrors and moves the polygon but does not turn it.
b2Fixture* Level::createGroundShapeWithVerts(b2Vec2* vertices, int count, LevelMaterialTypes material,
                                             const engine::Vec2& position, const engine::Vec2& offset, bool mirror) {
    return createGroundShapeWithVerts(vertices, count, material, position, offset, mirror, false, 0);
}

b2Fixture* Level::createGroundShapeWithVerts(b2Vec2* vertices, int count, LevelMaterialTypes material,
                                             const engine::Vec2& position, const engine::Vec2& offset, bool mirror,
                                             bool flag) {
    return createGroundShapeWithVerts(vertices, count, material, position, offset, mirror, flag, 0);
}

// The other forms end here. Vertices are mirrored, then turned, then moved, so mirroring and
// turning happen about the piece's own origin and not the level's. The caller's array is changed
// even when the polygon is refused, so using it for a second piece would apply the first transform
// again.
b2Fixture* Level::createGroundShapeWithVerts(b2Vec2* vertices, int count, LevelMaterialTypes material,
                                             const engine::Vec2& position, const engine::Vec2& offset, bool mirror,
                                             bool, float angle) {
    // A positive angle turns clockwise.
    const float radians = -angle * 3.14159265358979f / 180.0f;
    // For an angle of 90, c is 0 and s is -1: a vertex at (1, 0) m goes to (0, -1) m.
    const float c = std::cos(radians), s = std::sin(radians);
    // Position (320, 64) and offset (0, 32) add up to (320, 96) px, a shift of (10, 3) m.
    const b2Vec2 shift = Box2dHelper::toMeters(position + offset);
    for (int i = 0; vertices && i < count; ++i) {
        b2Vec2& v = vertices[i];
        // Only the shape is mirrored; a positive angle still turns the mirrored piece clockwise.
        if (mirror) v.x = -v.x;
        if (angle != 0) {
            const float x = v.x * kPixelsPerMeter, y = v.y * kPixelsPerMeter;
            v.Set((x * c - y * s) * kMetersPerPixel, (x * s + y * c) * kMetersPerPixel);
        }
        v += shift;
    }
    b2PolygonShape shape;
    // The order of the tests matters: `setPolygon` is reached only with a ground body and an
    // array.
    if (!_groundBody || !vertices || !Box2dHelper::setPolygon(shape, vertices, count)) {
        GNLOG::LOG("Level: ground polygon of %d points skipped (%s)", count,
                   _groundBody ? "Box2D cannot take it" : "no ground body");
        return nullptr;
    }
    // Made before the fixture, so a failure here leaves no ground without a material.
    auto data = LevelFixtureData::createWithMaterialType(material);
    if (!data) return nullptr;
    b2FixtureDef def;
    def.shape = &shape;
    def.friction = kGroundFriction;
    def.restitution = 0;
    def.density = 0;
    def.isSensor = false;
    def.filter.categoryBits = CollisionFilters::levelGround.categoryBits;
    def.filter.maskBits = CollisionFilters::levelGround.maskBits;
    def.filter.groupIndex = 0;
    // The fixture holds a plain address and owns nothing. Whoever reads it must cast back to
    // `LevelFixtureData`, and the node must not leave the level while the fixture exists.
    def.userData.pointer = reinterpret_cast<uintptr_t>(data.get());
    b2Fixture* fixture = _groundBody->CreateFixture(&def);
    // The level's child list keeps the material as long as the level lives.
    addChild(data);
    data->setVisible(false);
    return fixture;
}

// --- actors and camera --------------------------------------------------------------------------------------------

void Level::addPlayer(const std::shared_ptr<Player>& player, bool) {
    if (!player) return;
    // A weak reference: the player is kept alive by the two lists below. With several players, the
    // one added last is the main character.
    _mainCharacter = player;
    _players.push_back(player);
    _actors.push_back(player);
    // Gives `cameraPoint` a place to answer before its first lookup of the player.
    _cameraPoint = player->position();
    if (_ship) _ship->updatePlayerToFollow(player);
}

void Level::playerRemoved(bool) {
    // Left empty and not handed to the next player, so a following camera rests at the last known
    // point.
    _mainCharacter.reset();
    if (!_players.empty()) _players.erase(_players.begin());
}

engine::Vec2 Level::cameraPoint() {
    if (_cameraFollowsMainCharacter) {
        // When the main character is gone the stored point stays unchanged, so the view does not
        // jump to (0, 0).
        if (auto main = _mainCharacter.lock()) _cameraPoint = main->position();
    } else if (_freeCameraNode) {
        _cameraPoint = _freeCameraNode->position();
    }
    return _cameraPoint;
}

std::shared_ptr<MaskedActorContainer> Level::addMaskedActorContainerWithYOffset(float yOffset) {
    auto container = MaskedActorContainer::createWithYOffset(yOffset);
    if (!container) return {};
    addChild(container, kMaskedContainerZ);
    // Listed as well as added as a child, because `updateCameraPositionY` reaches the containers
    // through this list.
    _maskedContainers.push_back(container);
    return container;
}

void Level::updateCameraPositionY(float cameraY, float cameraScale) {
    for (const auto& container : _maskedContainers)
        container->updateCameraPositionY(cameraY, cameraScale);
}

void Level::addActorToMaskedContainer(const std::shared_ptr<Actor>& actor) {
    // An actor without a spawn point, or from a point without a container, stays under its present
    // parent.
    if (!actor || !actor->_spawnPoint || !actor->_spawnPoint->_headLayer) return;
    actor->removeFromParent(false);
    actor->_spawnPoint->_headLayer->addChild(actor.get());
}

std::shared_ptr<SpawnPoint>
Level::addEnemyGroundSpawnPointAtPosition(const engine::Vec2& position, bool enabled, bool flag,
                                          const std::shared_ptr<MaskedActorContainer>& container,
                                          GroundSpawnTypes type) {
    // Only strictly below the surface counts: with water at 200, a point at 199 is underwater and
    // one at 200 is not. The water fields must therefore be set before spawn points are added.
    const bool underwater = _hasWater && position.y < _waterLevelY;
    auto point = SpawnPoint::createWithPosition(position, type, underwater);
    if (!point) {
        GNLOG::LOG("Level: spawn point at (%.0f, %.0f) has no pictures, left out", position.x, position.y);
        return {};
    }
    // If the holder is already gone the point is still set up and listed, just not added to a
    // graphics parent.
    if (auto middle = _middleGraphics.lock()) middle->addBatchNodeItem(point, kSpawnPointZ);
    point->setPosition(position);
    // `addActorToMaskedContainer` later moves the point's actors in here; the container may be
    // empty.
    point->_headLayer = container;
    point->_canJump = flag;
    if (enabled) {
        point->enableSpawnPoint();
    } else {
        point->disableSpawnPoint();
    }
    _spawnPoints.push_back(point);
    return point;
}

std::shared_ptr<SoundEmitter> Level::createSoundEmitterToPosition(const engine::Vec2& position, const std::string& file,
                                                                  float gain, float radius, float fadeWidth,
                                                                  bool flag) {
    auto emitter = SoundEmitter::createWithSoundFileName(file, gain, radius, fadeWidth, flag);
    if (!emitter) return {};
    emitter->setPosition(position);
    addChild(emitter);
    // The destructor finds the emitters to remove through this list.
    _soundEmitters.push_back(emitter);
    return emitter;
}

// --- pause --------------------------------------------------------------------------------------------------------

void Level::gamePaused() {
    // An actor's handler must not add to or remove from `_actors`, as that would invalidate this
    // loop's iterators. The same holds for the spawn points below.
    for (const auto& actor : _actors)
        actor->gamePaused();
    pause();
    if (_ship) _ship->gamePaused();
    for (const auto& point : _spawnPoints)
        point->gamePaused();
}

void Level::gameResumed() {
    // Visits the same objects in the same order as `gamePaused`; anything added to one of the two
    // belongs in the other.
    for (const auto& actor : _actors)
        actor->gameResumed();
    resume();
    if (_ship) _ship->gameResumed();
    for (const auto& point : _spawnPoints)
        point->gameResumed();
}
