/*
 * Sets up the lagoon's water state, then drives the water, sounds, ship limits and bottom fish
 * around it. init clears the lists and takes the water line from the level record, so it has to
 * run before water areas, docks or the ship's line are added. registerCamera sizes the water areas
 * that exist at that moment, which means they must already be in the list. From then on levelTick
 * updates them against the camera's view, after the base class, the bubbles and the ambience.
 */
#include "levels/Catch_lagoon.h"

#include "actors/CageShip.h"
#include "app/DataNode.h"
#include "gameplay/CameraHelper.h"
#include "hud/MaskedActorContainer.h"
#include "hud/MiddleGraphicsHolder.h"
#include "levels/BottomFish.h"
#include "levels/CatchWorld.h"
#include "levels/DockInfo.h"
#include "levels/LevelActionArea.h"
#include "levels/LevelInfo.h"
#include "levels/RandomAreaInfo.h"
#include "levels/WaterArea.h"

namespace {
constexpr int kBottomFishZ = 20;
constexpr float kShipWaterLineInset = 300; // px beyond both level ends
constexpr float kShipWaterLineLift = 50;   // px over the water line
} // namespace

std::shared_ptr<Catch_lagoon> Catch_lagoon::createWithWorld(b2World* world,
                                                            const std::shared_ptr<MiddleGraphicsHolder>& middleGraphics,
                                                            BodyTable* bodies) {
    return CatchWorld::create<Catch_lagoon>(world, middleGraphics, bodies);
}

bool Catch_lagoon::init() {
    if (!CatchLevel::init()) return false;
    _branchAreaChance = 0.1f;
    _groundSpriteLift = 5;
    _waterAreas.clear();
    _waterBorders.clear();
    _bubbleEmitters.clear();
    _docks.clear();
    // The level record must be set before init to have an effect; without one the water line is at
    // zero.
    _waterLevelY = _levelInfo ? _levelInfo->waterLevel : 0;
    _hasWater = true;
    return true;
}

bool Catch_lagoon::isBossLevel() const { return _levelInfo && _levelInfo->bossLevel == 1; }

void Catch_lagoon::levelTick(float dt) {
    CatchLevel::levelTick(dt);
    bubbleTick();
    ambienceTick();
    // Bubbles and ambience run without a camera, but the water areas need its view and wait until
    // one is registered.
    if (!_camera) return;
    const engine::Rect view = _camera->getCameraRect();
    for (const auto& area : _waterAreas) area->Update(view, dt);
}

void Catch_lagoon::registerCamera(const std::shared_ptr<CameraHelper>& camera) {
    Level::registerCamera(camera);
    if (!camera) return;
    const float viewWidth = camera->getCameraRect().size.width;
    // Each surface starts 20 px under the water line and is 20 px high, so its top lies on the
    // line.
    for (const auto& area : _waterAreas)
        area->init(engine::Vec2(area->surfaceX, _waterLevelY - 20), engine::Vec2(area->surfaceWidth, 20), 10, 100,
                   viewWidth, 4);
}

void Catch_lagoon::gamePaused() {
    Level::gamePaused();
    for (const auto& fish : _bottomFish) fish->gamePaused();
}

void Catch_lagoon::gameResumed() {
    Level::gameResumed();
    for (const auto& fish : _bottomFish) fish->gameResumed();
}

void Catch_lagoon::updateDebugVariables() { CatchWorld::placeDebugMarker(_debugMarker.get()); }

void Catch_lagoon::customActionAreaHit(const std::shared_ptr<LevelActionArea>& area,
                                       const std::shared_ptr<Actor>& actor) {
    CatchLevel::customActionAreaHit(area, actor);
    if (area) CatchWorld::wakeZombieInArea(*area, zombieOf(actor));
}

void Catch_lagoon::addLevelObjectsAndShipToLevel() {
    CatchLevel::addLevelObjectsAndShipToLevel();
    // With the water at 300 the line lies at 350. It has to be recorded before the ship fills the
    // gaps between its areas, or the fill would not take it into account.
    const float y = _waterLevelY + kShipWaterLineLift;
    addAreaForShipToAvoid(engine::Vec2(_leftBottomBorder.x - kShipWaterLineInset, y),
                          engine::Vec2(_rightTopBorder.x + kShipWaterLineInset, y), false);
    if (_ship) _ship->addShipAvoidAreasToEmptySpaces(_drawDebugAreas);
}

void Catch_lagoon::createRandomBottomFish() {
    auto middle = getGameBatchNode();
    for (const auto& area : _bottomFishAreas) {
        if (!area) continue;
        const engine::Vec2 at = area->_areaPosition;
        auto container = addMaskedActorContainerWithYOffset(at.y);
        if (!container) continue;
        // The container is taken off its parent without cleanup, so that it can join the middle
        // graphics at the fish's depth.
        container->removeFromParent(false);
        if (middle) middle->addBatchNodeItem(container, kBottomFishZ);
        container->setPosition(at);
        // The area's position is its left end, so the fish lies somewhere between there and the
        // full width, while its container stays at the left end.
        const engine::Vec2 fishAt(at.x + CatchWorld::unitRandom() * area->_areaWidth, at.y);
        auto fish = BottomFish::createWithPosition(fishAt, _levelObjectsNode, container);
        if (!fish) continue;
        if (middle) middle->addBatchNodeItem(fish, kBottomFishZ);
        bottomFishAddedToGame(fish);
    }
}
