/*
 * Records the city's buildings, roof stretches and ground segments as x spans and answers what
 * lies at a given x. Layout code appends to the lists; the span lookups take the first entry
 * covering x, so recording order decides where spans overlap. Roof kind, colour, surface point and
 * angle each have a fallback for gaps, so callers get a usable value there. House decoration reads
 * the building and ground lists, so it has to run after the level's objects have been laid out.
 */
#include "levels/Catch_city.h"

#include "actors/CageShip.h"
#include "app/Allocators.h"
#include "app/DravikMathUtil.h"
#include "levels/BuildingInfo.h"
#include "levels/CatchWorld.h"
#include "levels/GroundInfo.h"
#include "levels/LevelActionArea.h"
#include "levels/LevelInfo.h"

#include <algorithm>

namespace {
constexpr float kCityBranchAreaChance = 0.5f;
// Branch pictures of another world: no city layout records a branch area.
constexpr int kFirstBranchKind = 11;
constexpr int kSecondBranchKind = 12;
const engine::Color3B kNoBuildingColor(80, 40, 80);
constexpr float kMetalRoofChance = 0.3f;
} // namespace

std::shared_ptr<Catch_city> Catch_city::createWithWorld(b2World* world,
                                                        const std::shared_ptr<MiddleGraphicsHolder>& middleGraphics,
                                                        BodyTable* bodies) {
    auto level = gn_vantic_allocator<Catch_city>::alloc();
    // A level whose init fails is dropped and the caller gets an empty pointer, so the result must
    // be tested before use.
    if (!level->initWithWorld(world, middleGraphics, bodies)) return {};
    return level;
}

bool Catch_city::init() {
    // The base phase goes first, so the city's branch chance replaces whatever value that phase
    // leaves behind.
    if (!CatchLevel::init()) return false;
    _branchAreaChance = kCityBranchAreaChance;
    _roofTypes.clear();
    _buildings.clear();
    _groundInfos.clear();
    return true;
}

bool Catch_city::isBossLevel() const { return _levelInfo && _levelInfo->bossLevel == 1; }

void Catch_city::customActionAreaHit(const std::shared_ptr<LevelActionArea>& area,
                                     const std::shared_ptr<Actor>& actor) {
    CatchLevel::customActionAreaHit(area, actor);
    if (area) CatchWorld::wakeZombieInArea(*area, zombieOf(actor));
}

void Catch_city::updateDebugVariables() { CatchWorld::placeDebugMarker(_debugMarker); }

void Catch_city::addBuildingIdAreaToPositionX(float x, float width) {
    auto building = BuildingInfo::create();
    building->startX = x;
    building->width = width;
    building->color = randomBuildingColor();
    const float r = CatchWorld::unitRandom();
    // Splits one draw into three nearly equal parts: 0.2 gives style 0, 0.5 gives style 1, 0.9
    // gives style 2. The facade code later casts this number to a window type.
    building->windowStyle = r < 0.33f ? 0 : (r < 0.66f ? 1 : 2);
    _buildings.push_back(building);
}

void Catch_city::addRoofType(RoofTypes type, float x, float width) {
    auto roof = BuildingInfo::create();
    roof->type = type;
    roof->startX = x;
    roof->width = width;
    // The draw is made once and stored, so all lookups along this stretch agree. A draw of 0.2
    // gives metal, 0.3 or more gives brick.
    if (type == RoofTypeRandom) roof->type = CatchWorld::unitRandom() < kMetalRoofChance ? RoofTypeMetal : RoofTypeBrick;
    _roofTypes.push_back(roof);
}

RoofTypes Catch_city::rooftypeWithPositionX(float x) const {
    for (const auto& roof : _roofTypes)
        if (roof->covers(x)) return roof->type;
    return RoofTypeBrick;
}

engine::Color3B Catch_city::buildingColorAtPositionX(float x) const {
    for (const auto& building : _buildings)
        if (building->covers(x)) return building->color;
    return kNoBuildingColor;
}

bool Catch_city::isEndOfTheBuildingAtPositionX(float x) const {
    // Compares floats exactly, so x must be computed the same way as the recorded edges: a
    // building at 100, 400 wide, matches 100 and 500 but not 499.9.
    for (const auto& building : _buildings)
        if (building->startX == x || building->startX + building->width == x) return true;
    return false;
}

engine::Color3B Catch_city::randomBuildingColor() {
    static const engine::Color3B kColors[] = {{80, 40, 80}, {100, 40, 64}, {70, 54, 38}, {42, 48, 56}, {22, 58, 72},
                                              {48, 50, 80}, {50, 26, 68}, {78, 24, 68}, {84, 34, 34}};
    // The clamp keeps the index inside the nine entries whatever the draw returns; 1 maps to the
    // first colour, 9 to the last.
    const int n = static_cast<int>(DravikMathUtil::randomNumberFrom(1, 9));
    return kColors[std::clamp(n, 1, 9) - 1];
}

// The returned pointer is borrowed from the list, so it must not be kept past a change that
// removes the segment.
const GroundInfo* Catch_city::groundInfoAtPositionX(float x) const {
    for (const auto& ground : _groundInfos)
        if (ground->covers(x)) return ground.get();
    return nullptr;
}

engine::Vec2 Catch_city::surfacePointAtPosition(const engine::Vec2& position) {
    const GroundInfo* ground = groundInfoAtPositionX(position.x);
    return ground ? ground->surfacePositionWithPositionX(position.x) : engine::Vec2(position.x, 0);
}

float Catch_city::surfaceAngleAtPosition(const engine::Vec2& position) {
    const GroundInfo* ground = groundInfoAtPositionX(position.x);
    return ground ? ground->angle : 0;
}

void Catch_city::addLevelObjectsAndShipToLevel() {
    // The base build has to come before the decoration, which measures roof heights from the
    // recorded segments. Run earlier, it would find no ground and read height 0.
    CatchLevel::addLevelObjectsAndShipToLevel();
    if (_ship) _ship->addShipAvoidAreasToEmptySpaces(_drawDebugAreas);
    decorateHouses();
}

void Catch_city::createRandomBranches() { CatchWorld::addRandomBranches(*this, kFirstBranchKind, kSecondBranchKind); }
