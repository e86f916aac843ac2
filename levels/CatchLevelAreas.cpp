/*
 * Records the layout areas that the level's layout asks for and builds the box body for detail
 * items. The action area adders fill a rectangle through one shared template, set the fields of
 * their kind and push the result into `_actionAreas`, some also into a list of their own. The
 * random area adders only store a position and a width under a type. Outlines are drawn after the
 * recording and need both `_drawDebugAreas` and a front holder, so a missing holder costs the
 * picture and not the area.
 */
#include "levels/CatchLevel.h"

#include "actors/AreaForShipToAvoid.h"
#include "actors/CageShip.h"
#include "app/DebugVariables.h"
#include "app/DravikMathUtil.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/CollisionCategories.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/LevelActionArea.h"
#include "levels/RandomAreaInfo.h"
#include "levels/ZombieEscapePlaceInfo.h"

namespace {

constexpr float kRoofAreaHeight = 100;   // px
constexpr float kCliffAreaWidth = 40;    // px
constexpr float kCliffAreaHeight = 400;  // px
constexpr float kWallBushHeight = 100;   // px
constexpr float kRandomAreaDebugHeight = 40;
const engine::Color3B kHazardDebugColour(255, 0, 0);

// Every layout area is an area of its own kind: id -1, set off by any actor, kept after a hit.
template <typename Area> std::shared_ptr<Area> layoutArea(const engine::Rect& rect) {
    auto area = Area::create();
    if (!area) return {};
    area->_actionRectangle = rect;
    area->_areaId = -1;
    area->_othersTrigger = true;
    area->_removeOnHit = false;
    return area;
}

// Both in px; `extra` is the part of the outline's width that comes on top of the caller's spread.
struct ElementDebugSize {
    float height, extra;
};
// Used for the outline alone. Type 2 with a spread of 60 gives a box 230 + 60 = 290 wide and 100
// high; a type without a case gets a flat strip 10 high and exactly as wide as the spread.
ElementDebugSize elementDebugSize(int type) {
    switch (type) {
    case 1: return {50, 140};
    case 2: return {100, 230};
    case 3: return {150, 330};
    case 4:
    case 5: return {200, 500};
    default: return {10, 0};
    }
}

} // namespace

// The place goes into the roof list, separate from `_zombieEscapePlaces`. The position is the
// middle of the outline's lower edge: x 400 is drawn from 350 to 450.
void CatchLevel::addRoofEscapePointToPosition(const engine::Vec2& position, bool flag) {
    if (auto place = ZombieEscapePlaceInfo::createWithType(3, position, flag)) _roofEscapePlaces.push_back(place);
    auto front = FrontGraphicsHolder::sharedHolder();
    if (_drawDebugAreas && front)
        front->addDebugAreaToPosition(engine::Vec2(position.x - 50, position.y), engine::Size(100, 50),
                                      engine::Color3B(255, 0, 255), "escape");
}

// The position is the rectangle's origin, so the area reaches from x to x + width. Unlike a
// landing area it joins `_actionAreas` only; code that walks `_roofAreas` does not meet it.
void CatchLevel::addRoofJumpAreaToPosition(const engine::Vec2& position, float width, bool direction,
                                           bool restricted) {
    auto area = layoutArea<ActionAreaRoofArea>(engine::Rect(position.x, position.y, width, kRoofAreaHeight));
    if (!area) return;
    area->_areaType = ActionAreaTypeRoof;
    area->_facesRight = direction;
    area->_isLandingArea = false;
    area->_longJumpOnly = restricted;
    area->_areaWidth = width;
    _actionAreas.push_back(area);
    // The area is already stored here, so this return skips nothing but the outline.
    auto front = FrontGraphicsHolder::sharedHolder();
    if (!_drawDebugAreas || !front) return;
    const engine::Color3B colour = restricted ? engine::Color3B(150, 255, 0) : engine::Color3B(0, 255, 150);
    const char* label = restricted ? (direction ? "o, jump->" : "<-o, jump") : (direction ? "jump->" : "<-jump");
    front->addDebugAreaToPosition(position, engine::Size(width, kRoofAreaHeight), colour, label);
}

// One object is shared by both lists, so a change made through one shows in the other, and taking
// it out of one leaves it in the other. A landing area has no direction of its own, hence the
// fixed `_facesRight`.
void CatchLevel::addRoofLandingAreaToPosition(const engine::Vec2& position, float width, bool landingFlag) {
    auto area = layoutArea<ActionAreaRoofArea>(engine::Rect(position.x, position.y, width, kRoofAreaHeight));
    if (!area) return;
    area->_areaType = ActionAreaTypeRoof;
    area->_isLandingArea = true;
    area->_facesRight = false;
    area->_landingFlag = landingFlag;
    area->_areaWidth = width;
    _actionAreas.push_back(area);
    _roofAreas.push_back(area);
    auto front = FrontGraphicsHolder::sharedHolder();
    if (_drawDebugAreas && front)
        front->addDebugAreaToPosition(position, engine::Size(width, kRoofAreaHeight), engine::Color3B(100, 150, 255),
                                      "landing");
}

void CatchLevel::addCliffActionAreaToPosition(const engine::Vec2& position, bool direction) {
    // The two sides mirror each other, leaving a gap of 50 px to the position. The left offset is
    // 90 because the 40 px width has to fit in as well: for x 1000 the area covers 1050 to 1090 on
    // the right, or 910 to 950 on the left.
    const float x = direction ? position.x + 50 : position.x - 90;
    auto area = layoutArea<ActionAreaCliff>(engine::Rect(x, position.y, kCliffAreaWidth, kCliffAreaHeight));
    if (!area) return;
    area->_areaType = ActionAreaTypeCliff;
    area->_facesRight = direction;
    _actionAreas.push_back(area);
}

// The area reaches 100 px outward past the end and the end's offset inward. With the default
// offset of 200 and x 0, the left end covers -100 to 200 and the right end -200 to 100. The
// offsets are read at the call, so a world that changes them must do so first.
void CatchLevel::addWallBushActionAreaToPosition(const engine::Vec2& position, bool leftEnd) {
    const float y = position.y - 10;
    const engine::Rect rect = leftEnd
                                  ? engine::Rect(position.x - 100, y, _endOffsets.left + 100, kWallBushHeight)
                                  : engine::Rect(position.x - _endOffsets.right, y, _endOffsets.right + 100,
                                                 kWallBushHeight);
    auto area = layoutArea<ActionAreaWallBush>(rect);
    if (!area) return;
    area->_areaType = ActionAreaTypeWallBush;
    area->_facesRight = leftEnd;
    _actionAreas.push_back(area);
    _wallBushAreas.push_back(area);
}

void CatchLevel::addAreaForShipToAvoid(const engine::Vec2& start, const engine::Vec2& end, bool shipList) {
    auto area = AreaForShipToAvoid::create(start, end);
    if (!area) return;
    // Only a ship that already exists is told of the area; one made later does not learn of it
    // here.
    if (_ship) _ship->addAreaToAvoid(area, shipList);
    if (shipList) _shipAvoidAreas.push_back(area);
    auto front = FrontGraphicsHolder::sharedHolder();
    if (_drawDebugAreas && front) {
        auto line = front->addDebugLineFromPosition(start, end);
        // Grey tells the areas that are also in `_shipAvoidAreas` from those known to the ship
        // alone.
        if (line && shipList) line->setColour(engine::Color3B(100, 100, 100));
    }
}

void CatchLevel::addAreaForDecorationObjectsToPosition(const engine::Vec2& position, float width, bool mayBranch) {
    bool branch = false;
    if (mayBranch) {
        // This overwrites the member, so the chance stays 1 for the level's later areas too.
        if (DebugVariables::sharedVariables()->allDecorationsPlaced) _branchAreaChance = 1;
        // At a chance of 0.3 a roll of 0.2 makes a branch area and 0.5 a decoration area. Without
        // `mayBranch` no random number is drawn.
        branch = DravikMathUtil::randomFloatFrom(0, 1) < _branchAreaChance;
    }
    auto area = RandomAreaInfo::createWithRandomAreaType(branch ? RandomAreaBranch : RandomAreaDecoration, position,
                                                         width);
    // The same flag picked the area's type above, so list and type always agree.
    if (area) (branch ? _branchAreas : _decorationAreas).push_back(area);
    auto front = FrontGraphicsHolder::sharedHolder();
    if (_drawDebugAreas && front)
        front->addDebugAreaToPosition(position, engine::Size(width, kRandomAreaDebugHeight),
                                      engine::Color3B(0, 255, 255), branch ? "DeBr" : "Deco");
}

// No roll here: the area is a branch area whatever `_branchAreaChance` says.
void CatchLevel::addPositionForRandomBranch(const engine::Vec2& position, float width) {
    if (auto area = RandomAreaInfo::createWithRandomAreaType(RandomAreaBranch, position, width))
        _branchAreas.push_back(area);
    auto front = FrontGraphicsHolder::sharedHolder();
    if (_drawDebugAreas && front)
        front->addDebugAreaToPosition(position, engine::Size(width, kRandomAreaDebugHeight),
                                      engine::Color3B(255, 0, 255), "Br");
}

void CatchLevel::addPositionForRandomEdibleItem(const engine::Vec2& position, float width) {
    if (auto area = RandomAreaInfo::createWithRandomAreaType(RandomAreaEdibleItem, position, width))
        _edibleItemAreas.push_back(area);
    auto front = FrontGraphicsHolder::sharedHolder();
    if (_drawDebugAreas && front)
        front->addDebugAreaToPosition(position, engine::Size(width, kRandomAreaDebugHeight),
                                      engine::Color3B(255, 255, 0), "Ed");
}

void CatchLevel::addGameElementWithType(LevelElementTypes type, const engine::Vec2& position, float spread) {
    auto front = FrontGraphicsHolder::sharedHolder();
    if (!_drawDebugAreas || !front) return;
    const ElementDebugSize size = elementDebugSize(type);
    front->addDebugAreaToPosition(position, engine::Size(size.extra + spread, size.height), engine::Color3B(0, 255, 0),
                                  "Obs");
}

// Returns null without a world or with an empty or negative size, so callers must check. The world
// owns the body, which has to be given back through it.
b2Body* CatchLevel::bodyForDetailItemWithSize(const engine::Size& size, bool, float mass) {
    if (!_world || size.width <= 0 || size.height <= 0) return nullptr;
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(0, 0);
    def.allowSleep = true;
    def.awake = true;
    def.enabled = true;
    def.gravityScale = 1;
    b2Body* body = _world->CreateBody(&def);
    b2PolygonShape box;
    // Box2D wants half extents in metres: 64 x 32 px at 32 px a metre is 2 x 1 m, passed as 1 and
    // 0.5.
    box.SetAsBox(size.width / kPixelsPerMeter / 2, size.height / kPixelsPerMeter / 2);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.friction = 0.9f;
    fixture.restitution = 0;
    fixture.density = 1;
    fixture.isSensor = false;
    // The item collides under the trap category with the armed trap's mask, so a change to that
    // mask changes these items as well.
    fixture.filter.categoryBits = bits(CollisionCategories::trap);
    fixture.filter.maskBits = CollisionFilters::kArmedTrapMask;
    fixture.filter.groupIndex = 0;
    body->CreateFixture(&fixture);
    // Has to come after the fixture: creating one with a density makes Box2D recompute the mass
    // from the box's area, which would replace a mass set earlier.
    Box2dHelper::changeBodyMass(body, mass);
    return body;
}
