/*
 * Creates the places enemies come out of: holes in the ground and breakable objects.
 * addSwampToPosition turns a hole type into a ground area and a set of slightly scattered spawn
 * points that share one masked container; the city theme uses evenly spaced hatches in place of
 * the size table. Each hole also leaves a record in _swampRecords. Breakable objects are set onto
 * the surface, and the result is stored in the SpawnPositionInfo that asked for them.
 */
#include "levels/CatchLevel.h"

#include "app/DataNode.h"
#include "app/DravikMathUtil.h"
#include "app/GNUtils.h"
#include "hud/FrontGraphicsHolder.h"
#include "hud/MaskedActorContainer.h"
#include "levels/BreakableSpawnObject.h"
#include "levels/LevelInfo.h"
#include "levels/SpawnPoint.h"
#include "levels/SpawnPositionInfo.h"

#include <array>

namespace {

// The swamp area and spawn points of a hole of each size, as offsets from its left end (px).
struct HoleShape {
    // Only the first pointCount entries of points are used; the zeros behind them are filler and
    // not positions.
    float areaOffset, areaWidth;
    std::array<float, 4> points;
    int pointCount;
    float jitter;
};
// One row per hole size, found by the distance of the type from SpawnPositionHoleOne, so the rows
// must stay in the order of the enum.
constexpr HoleShape kHoleShapes[] = {
    {15, 70, {{50, 0, 0, 0}}, 1, 5},
    {25, 150, {{60, 140, 0, 0}}, 2, 10},
    {25, 250, {{80, 150, 220, 0}}, 3, 10},
    {25, 350, {{80, 150, 250, 320}}, 4, 10},
};
constexpr float kSwampAreaHeight = 10;
// City hatches: one every 50 px from 25 px in, jittered by up to 10 px.
constexpr float kHatchOffset = 25;
constexpr float kHatchSpacing = 50;
constexpr float kHatchJitter = 10;
constexpr int kNoJumpBit = 1;
const engine::Color3B kUnderwaterColour(205, 220, 255);

// A draw of 0 gives x - jitter, 0.5 gives x and 1 gives x + jitter. Hatches 50 px apart with a
// jitter of 10 therefore stay at least 30 px apart.
float jittered(float x, float jitter) { return x + jitter * (2 * DravikMathUtil::randomFloatFrom(0, 1) - 1); }

// Types other than the three larger holes get one hatch, so in the city theme an unexpected type
// still yields a spawn point.
int hatchCount(int type) {
    switch (type) {
    case SpawnPositionHoleTwo: return 2;
    case SpawnPositionHoleThree: return 3;
    case SpawnPositionHoleFour: return 4;
    default: return 1;
    }
}

} // namespace

std::vector<std::shared_ptr<SpawnPoint>> CatchLevel::addSwampToPosition(const engine::Vec2& position, int type) {
    return addSwampToPosition(position, type, 0);
}

std::vector<std::shared_ptr<SpawnPoint>> CatchLevel::addSwampToPosition(const engine::Vec2& position, int type,
                                                                        int variant) {
    std::vector<std::shared_ptr<SpawnPoint>> points;
    // Only the lowest bit matters here: variants 0 and 2 allow jumping, 1 and 3 forbid it.
    const bool canJump = (variant & kNoJumpBit) == 0;
    auto front = FrontGraphicsHolder::sharedHolder();
    if (!canJump && _drawDebugAreas && front)
        front->addDebugAreaToPosition(engine::Vec2(position.x, position.y - 100), engine::Size(200, 40),
                                      engine::Color3B(255, 0, 0), "NO JUMP");
    auto area = DataNode::create();
    // A point that could not be created is left out, so the result may hold fewer points than the
    // hole's size suggests.
    const auto addPoint = [&](float x, const std::shared_ptr<MaskedActorContainer>& container) {
        if (auto point = addEnemyGroundSpawnPointAtPosition(engine::Vec2(x, position.y), false, canJump, container,
                                                            GroundSpawnHole))
            points.push_back(point);
    };
    if (_levelInfo && _levelInfo->theme == WorldThemeCity) {
        const int n = hatchCount(type);
        // One container serves all points of the hole. For three hatches at x = 200 they lie
        // around 225, 275 and 325, and the area runs from 225 to 375.
        auto container = addMaskedActorContainerWithYOffset(position.y);
        for (int i = 0; i < n; ++i)
            addPoint(jittered(position.x + kHatchOffset + kHatchSpacing * i, kHatchJitter), container);
        area->rect = engine::Rect(position.x + kHatchOffset, position.y, kHatchSpacing * n, kSwampAreaHeight);
    } else if (type >= SpawnPositionHoleOne && type <= SpawnPositionHoleFour) {
        // Index 1 at x = 100 gives an area from 125 to 275 and points around 160 and 240, each
        // moved by up to 10 px.
        const HoleShape& shape = kHoleShapes[type - SpawnPositionHoleOne];
        const engine::Rect rect(position.x + shape.areaOffset, position.y, shape.areaWidth, kSwampAreaHeight);
        if (front) front->addSwampAreaWithRect(rect);
        area->rect = rect;
        auto container = addMaskedActorContainerWithYOffset(position.y);
        for (int i = 0; i < shape.pointCount; ++i)
            addPoint(jittered(position.x + shape.points[static_cast<size_t>(i)], shape.jitter), container);
    }
    // After this the order no longer runs from left to right, so a caller taking points from the
    // front gets a random one.
    DravikMathUtil::shuffleArray(points);
    // Recorded even when the type matched no hole; the record then has no rectangle set by this
    // method.
    _swampRecords.push_back(area);
    return points;
}

void CatchLevel::addBreakableSpawnObjectWithInfo(const std::shared_ptr<SpawnPositionInfo>& info) {
    if (!info) return;
    // A capacity of -1 means "not given"; the default is written back, so later readers of the
    // info see 2.
    if (info->_capacity == -1) info->_capacity = 2;
    engine::Vec2 position = surfacePointAtPosition(info->_position);
    const float angle = surfaceAngleAtPosition(info->_position);
    // On a slope the height is taken again 50 px further right while x stays: an object at x = 300
    // stands at the ground height of x = 350.
    if (angle != 0) position.y = surfacePointAtPosition(engine::Vec2(position.x + 50, position.y)).y;
    // Bit 2 of the variant mirrors the object. If creation fails, the info is left with an empty
    // pointer.
    info->_breakableObject =
        addBreakableSpawnObjectWithId(info->_spawnPositionType, position, (info->_variant & 2) != 0, angle);
}

std::shared_ptr<BreakableSpawnObject> CatchLevel::addBreakableSpawnObjectWithId(SpawnPositionTypes type,
                                                                                const engine::Vec2& position,
                                                                                bool mirrored, float angle) {
    auto object = BreakableSpawnObject::createWithWorld(_world, type, position, mirrored, angle);
    if (!object) return {};
    if (_levelObjectsNode) _levelObjectsNode->addChild(object.get());
    _breakableSpawnObjects.push_back(object);
    // An object exactly at the water level keeps its normal colour.
    if (_hasWater && position.y < _waterLevelY) {
        // Switched on for the children before the tint is set, so that the whole object is
        // coloured and not just its root.
        GNUtils::setCascadeColorEnabledForAllChildren(object.get(), true);
        object->setColour(kUnderwaterColour);
    }
    return object;
}
