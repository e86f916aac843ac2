// The swamp's props: rocks, stumps, a mushroom, a grill, a log, hills and houses, with their polygons, springy
// scenery, fronts and the areas the ship flies over; the house rule, props by type and the detail item.

#include "levels/Catch_swamp.h"

#include "app/DravikMathUtil.h"
#include "gameplay/BodyTable.h"
#include "gameplay/Box2dHelper.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/CatchWorld.h"
#include "levels/DetailObject.h"
#include "levels/LevelMaterialTypes.h"
#include "levels/SceneryItem.h"
#include "levels/SpawnPoint.h"
#include "platform/GNLOG.h"

#include <cmath>
#include <vector>

using CatchWorld::Polygon;
using CatchWorld::unitRandom;

namespace {

// Builds the swamp's props from tables keyed by prop id. A request by type picks a random id, the
// house slot picks a house or leaves the place empty, and both end in _addProp, which looks the id
// up and adds polygons, springy scenery, ship lines, fronts and the picture. Positions are offsets
// from the requested point or from the picture's centre, and mirroring turns a prop about that
// centre. Leaving a house out changes nearby spawn points instead. The loose detail item takes a
// path of its own, with a picture tied to a body.
struct Prop {
    int id;
    const char* frame;
    engine::Vec2 centre; // px from pos to the picture's centre, the polygons' origin
    // Box2D needs convex polygons with at most eight vertices by default, so a more complex shape
    // is split into several. Each piece names its own material: the grill has a rock base with
    // metal parts above it.
    std::vector<Polygon> polygons;
};

// Polygons in metres around the centre, before mirroring, in the order they are made.
const std::vector<Prop>& props() {
    // clang-format off
    static const std::vector<Prop> table = {
        {2, "swamp_game_rock_4.png", {57, 34}, {
         {{{1.8125f, -2.0f}, {1.65625f, -0.15625f}, {0.9375f, 1.3125f}, {-0.6875f, 1.25f},
           {-1.59375f, -0.09375f}, {-1.78125f, -2.0f}}, LevelMaterialRock}}},
        {3, "swamp_game_rock_5.png", {57, 34}, {
         {{{1.96875f, -1.78125f}, {1.96875f, -1.4375f}, {1.0f, 1.28125f}, {-0.96875f, 1.28125f},
           {-1.875f, -1.375f}, {-1.875f, -1.78125f}}, LevelMaterialRock}}},
        {4, "swamp_game_rock_6.png", {50, 35}, {
         {{{1.6875f, -1.65625f}, {1.6875f, -1.3125f}, {0.84375f, 1.25f}, {-0.75f, 1.25f},
           {-1.0f, 0.9375f}, {-1.65625f, -1.34375f}, {-1.65625f, -1.65625f}}, LevelMaterialRock}}},
        {5, "swamp_game_tree_stump_2.png", {46, 42}, {
         {{{1.34375f, -2.21875f}, {1.09375f, 0.6875f}, {-1.0f, 0.6875f}, {-1.21875f, -2.21875f}}, LevelMaterialWood}}},
        {6, "swamp_game_tree_stump_3.png", {46, 34}, {
         {{{1.28125f, -1.65625f}, {0.96875f, 1.0625f}, {-1.0f, 1.0625f}, {-1.15625f, -1.65625f}}, LevelMaterialWood}}},
        {7, "swamp_game_tree_stump_4.png", {46, 34}, {
         {{{0.65625f, -1.6875f}, {0.40625f, 1.21875f}, {-1.0f, 1.03125f}, {-1.28125f, -1.6875f}}, LevelMaterialWood}}},
        {8, "swamp_game_tree_stump_5.png", {54, 35}, {
         {{{1.1875f, -1.625f}, {1.125f, 1.125f}, {-1.40625f, 1.09375f}, {-1.4375f, -1.625f}}, LevelMaterialWood}}},
        {11, "swamp_game_shroom_1.png", {77, 52}, {
         {{{0.65625f, -2.6875f}, {2.46875f, -0.75f}, {1.25f, 2.03125f}, {-1.09375f, 2.0f},
           {-2.40625f, -0.6875f}, {-0.46875f, -2.6875f}}, LevelMaterialGround}}},
        {12, "swamp_game_rock_7.png", {68, 37}, {
         {{{2.125f, -1.84375f}, {2.125f, -1.46875f}, {1.59375f, 1.0625f}, {-0.25f, 1.3125f},
           {-1.53125f, 1.09375f}, {-2.0f, -0.6875f}, {-2.1875f, -1.84375f}}, LevelMaterialRock}}},
        {13, "swamp_game_rock_8.png", {84, 47}, {
         {{{2.75f, -1.875f}, {2.75f, 0.0f}, {2.4375f, 1.03125f}, {1.625f, 1.46875f}, {0.5f, 1.5f},
           {-2.1875f, 1.0625f}, {-2.5625f, -0.25f}, {-2.78125f, -1.875f}}, LevelMaterialRock}}},
        {14, "swamp_game_rock_9.png", {78, 30}, {
         {{{2.5f, -1.59375f}, {1.53125f, 1.0f}, {-1.59375f, 1.0f}, {-2.46875f, -1.59375f}}, LevelMaterialRock}}},
        {15, "swamp_game_tree_stump_6.png", {62, 40}, {
         {{{1.84375f, -1.96875f}, {1.78125f, 0.8125f}, {-1.5f, 0.8125f}, {-1.53125f, -1.96875f}}, LevelMaterialWood}}},
        {16, "swamp_game_pottery_pile_1.png", {76, 46}, {
         {{{2.25f, -2.21875f}, {1.28125f, 0.1875f}, {-1.75f, 0.3125f}, {-2.5625f, -2.21875f}}, LevelMaterialRock},
         {{{1.28125f, -0.4375f}, {1.28125f, 0.1875f}, {0.125f, 1.4375f}, {-0.90625f, 0.8125f},
           {-0.90625f, -0.4375f}}, LevelMaterialRock}}},
        {17, "swamp_game_grill.png", {84, 52}, {
         {{{2.03125f, -2.28125f}, {2.03125f, -0.09375f}, {-2.25f, -0.1875f}, {-2.25f, -2.28125f}}, LevelMaterialRock},
         {{{1.46875f, -0.34375f}, {1.3125f, 0.71875f}, {-1.625f, 0.625f}, {-1.8125f, -0.34375f}}, LevelMaterialMetal},
         {{{1.84375f, -0.4375f}, {1.78125f, 1.3125f}, {1.5f, 1.3125f}, {1.125f, 0.53125f},
           {1.125f, -0.4375f}}, LevelMaterialMetal}}},
        {20, "swamp_game_log_1.png", {146, 56}, {
         {{{4.1875f, -2.5625f}, {4.28125f, 0.21875f}, {4.125f, 0.78125f}, {2.75f, 0.9375f},
           {2.1875f, 0.625f}, {2.1875f, -2.5625f}}, LevelMaterialWood},
         {{{2.65625f, 0.6875f}, {0.25f, 0.9375f}, {-4.15625f, 0.78125f}, {-4.46875f, -0.28125f},
           {-4.46875f, -2.5625f}, {2.65625f, -2.5625f}}, LevelMaterialWood}}},
        {21, "swamp_game_rock_3.png", {163, 59}, {
         {{{4.4375f, -2.71875f}, {4.6875f, 0.34375f}, {4.15625f, 0.65625f}, {0.375f, 0.78125f},
           {-0.5f, 0.34375f}, {-0.5f, -2.71875f}}, LevelMaterialRock},
         {{{-0.1875f, -2.71875f}, {-0.1875f, 0.15625f}, {-0.6875f, 0.6875f}, {-4.03125f, 0.53125f},
           {-4.59375f, -0.15625f}, {-5.09375f, -2.71875f}}, LevelMaterialRock},
         {{{5.5625f, -2.71875f}, {4.46875f, -0.6875f}, {4.4375f, -2.71875f}}, LevelMaterialRock}}},
        {22, "swamp_game_tree_stump_huge_1.png", {142, 73}, {
         {{{4.4375f, -2.84375f}, {2.84375f, 1.375f}, {-2.4375f, 1.375f}, {-4.25f, -2.8125f}}, LevelMaterialWood}}},
        {23, "swamp_game_trunk_and_rocks.png", {130, 48}, {
         {{{4.125f, -2.15625f}, {3.0f, -0.1875f}, {2.71875f, -0.0625f}, {-2.84375f, -0.875f},
           {-3.3125f, -1.0f}, {-4.34375f, -2.15625f}}, LevelMaterialRock},
         {{{2.28125f, 0.875f}, {1.96875f, 0.96875f}, {-0.15625f, 0.375f}, {-2.59375f, -0.40625f},
           {-3.59375f, -2.15625f}, {3.75f, -2.15625f}}, LevelMaterialWood}}},
        {26, "swamp_game_hill_1.png", {240, 26}, {
         {{{8.5f, -2.5625f}, {3.6875f, 0.59375f}, {2.6875f, 1.15625f}, {1.25f, 1.46875f},
           {-0.96875f, 1.46875f}, {-2.375f, 1.15625f}, {-4.125f, 0.3125f}, {-8.46875f, -2.53125f}},
          LevelMaterialGround}}},
        {27, "swamp_game_hill_2.png", {230, 52}, {
         {{{9.25f, -3.34375f}, {2.25f, 1.625f}, {-0.875f, 2.125f}, {-2.5f, 1.90625f},
           {-3.90625f, 1.03125f}, {-5.3125f, -0.9375f}, {-5.3125f, -3.34375f}}, LevelMaterialGround},
         {{{-5.3125f, -0.9375f}, {-9.0f, -3.34375f}, {-5.3125f, -3.34375f}}, LevelMaterialGround}}},
        {29, "swamp_game_hill_house.png", {230, 106}, {
         {{{2.4375f, -0.53125f}, {-0.375f, 2.5625f}, {-0.75f, 2.65625f}, {-1.03125f, 2.53125f},
           {-3.25f, -0.53125f}}, LevelMaterialGround},
         {{{8.15625f, -3.96875f}, {5.0625f, -0.75f}, {5.0625f, -3.96875f}}, LevelMaterialWood},
         {{{5.0625f, -0.75f}, {0.625f, 0.46875f}, {-2.0625f, 0.65625f}, {-3.875f, -0.375f},
           {-5.6875f, -2.65625f}, {-5.6875f, -3.9375f}, {5.0625f, -3.96875f}}, LevelMaterialGround},
         {{{-5.6875f, -2.65625f}, {-7.59375f, -3.9375f}, {-5.6875f, -3.9375f}}, LevelMaterialGround}}},
        {30, "swamp_game_trailer_house.png", {180, 96}, {
         {{{5.09375f, -3.8125f}, {3.6875f, -1.25f}, {-3.5f, -1.0625f}, {-4.9375f, -3.8125f}}, LevelMaterialGround},
         {{{3.8125f, -2.0625f}, {3.8125f, -1.0625f}, {2.8125f, 1.75f}, {0.375f, 2.09375f},
           {-2.25f, 1.96875f}, {-3.53125f, -0.75f}, {-3.53125f, -2.0625f}}, LevelMaterialMetal}}},
        {32, "swamp_game_house_1.png", {120, 136}, {
         {{{-3.96875f, -0.5625f}, {-3.96875f, -1.125f}, {4.03125f, -1.0f}, {4.03125f, -0.375f}}, LevelMaterialWood}}},
        {33, "swamp_game_house.png", {120, 170}, {
         {{{-3.6875f, -2.15625f}, {-3.6875f, -2.78125f}, {4.125f, -1.90625f},
           {4.125f, -1.28125f}}, LevelMaterialWood}}},
        {34, "swamp_game_house_2.png", {198, 139}, {
         {{{6.25f, -0.625f}, {0.0f, 4.125f}, {0.0f, 2.71875f}, {6.09375f, -0.84375f}}, LevelMaterialRock},
         {{{0.0f, 4.125f}, {-6.21875f, -0.84375f}, {-6.09375f, -1.0625f}, {0.0f, 2.71875f}}, LevelMaterialRock},
         {{{3.6875f, 0.90625f}, {4.15625f, 2.75f}, {4.15625f, 4.25f}, {3.40625f, 4.5625f},
           {3.25f, 1.09375f}}, LevelMaterialRock}}},
        {35, "swamp_game_house_3.png", {190, 166}, {
         {{{4.3125f, 4.71875f}, {3.5625f, 5.40625f}, {-3.8125f, 5.53125f}, {-4.625f, 4.8125f}}, LevelMaterialWood},
         {{{-4.625f, 4.8125f}, {-5.25f, 4.0f}, {-4.4375f, 4.0625f}, {-3.3125f, 5.0625f}}, LevelMaterialWood},
         {{{5.15625f, 3.875f}, {4.15625f, 4.875f}, {3.0625f, 4.90625f}, {4.09375f, 4.0f}}, LevelMaterialWood},
         {{{4.75f, -1.28125f}, {4.34375f, -0.375f}, {3.0625f, 0.65625f}, {2.8125f, 0.53125f},
           {1.9375f, -0.4375f}, {1.59375f, -1.28125f}}, LevelMaterialWood},
         {{{-2.96875f, 0.53125f}, {-3.28125f, 0.5f}, {-4.21875f, -0.375f}, {-4.65625f, -1.28125f},
           {-2.8125f, -1.28125f}}, LevelMaterialWood},
         {{{2.28125f, -0.8125f}, {-3.28125f, -0.8125f}, {-3.3125f, -1.28125f},
           {2.28125f, -1.28125f}}, LevelMaterialWood}}}};
    // clang-format on
    return table;
}

// Returns null for ids without a row, such as 9 or 10, which _addProp answers with an empty
// picture. The pointer leads into a static table and stays valid.
const Prop* propWithId(int id) {
    for (const auto& prop : props())
        if (prop.id == id) return &prop;
    return nullptr;
}

// A springy piece jointed to the ground, at the prop's centre plus an offset whose x follows the flip.
struct Scenery {
    // Give a prop one row at most. _addProp keeps only the last scenery item it creates, so an
    // earlier one would not be added to the level's node.
    int prop;
    int id;
    engine::Vec2 offset;
    float number;
    // Decides whether the piece joins the node before or after the prop's picture, and so which of
    // the two is drawn on top.
    bool behindPicture;
};
// Prop 30 placed at (0, 0) has its centre at (180, 96), so its piece lands at (198, 160), or at
// (162, 160) when mirrored.
const Scenery kScenery[] = {
    {7, 8, {12, -4}, 4, false},
    {23, 5, {11, 12}, 11, true},
    {27, 6, {46, 54}, 0, false},
    {30, 13, {18, 64}, 0, false},
};

// One line of a profile the ship keeps above, as offsets from pos; flagged lines are passed with the flag set.
struct ShipLine {
    // Both ends are added to the prop's position as they are. Mirroring doesn't change them, so a
    // profile has to suit both directions.
    engine::Vec2 from, to;
    bool flagged;
};
// Prop 26 at (1000, 0) gives a line from (900, 0) up to (1225, 150) and another down to (1550, 0).
// The houses add a flagged level line across the top of their profile.
std::vector<ShipLine> shipLines(int id) {
    switch (id) {
    case 26:
    case 27:
        return {{{-100, 0}, {225, 150}, false}, {{225, 150}, {550, 0}, false}};
    case 29:
    case 30:
        return {{{-50, 50}, {250, 250}, false}, {{250, 250}, {550, 50}, false}};
    case 32:
        return {{{-60, 150}, {140, 400}, false}, {{140, 400}, {340, 150}, false}, {{-60, 400}, {320, 400}, true}};
    case 33:
        return {{{-40, 150}, {140, 400}, false}, {{140, 400}, {320, 150}, false}, {{-40, 400}, {320, 400}, true}};
    case 34:
    case 35: {
        // The two houses share a peak of 300 and differ in where the slopes begin: 100 for prop 34
        // and 200 for prop 35.
        const float upper = id == 34 ? 100 : 200;
        return {{{-80, upper}, {195, 300}, false}, {{195, 300}, {470, upper}, false}, {{-60, 300}, {540, 300}, true}};
    }
    // Props without a profile get an empty list, so the loop in _addProp adds nothing for them.
    default:
        return {};
    }
}

// The parts of a house drawn over the actors, so that they walk behind them.
struct Front {
    int prop;
    const char* frame;
    bool followsFlip; // false: at pos + offset, never flipped
    engine::Vec2 offset;
};
// A prop may have several rows, as 34 does, so the search in _addProp must run through the whole
// table and not stop at the first match.
const Front kFronts[] = {
    {32, "swamp_game_house_1_front.png", true, {}},   {33, "swamp_game_house_front.png", false, {129, 29}},
    {34, "swamp_game_house_2_front_1.png", true, {}}, {34, "swamp_game_house_2_front_2.png", true, {}},
    {35, "swamp_game_house_3_front.png", true, {}},
};

// Not a prop in the table but a request for a random house, resolved before any lookup.
constexpr int kHouseSlot = 31;
constexpr float kFrontZ = 1;
// Holes with x strictly inside (pos.x - 100, pos.x + 450) of a house left out let their zombies leap out.
constexpr float kRemovedHouseLeft = 100;
constexpr float kRemovedHouseRight = 450;

// These houses choose their direction at random and ignore the caller's mirror. House 33 isn't
// among them and keeps the direction it is given.
bool flipsItself(int id) {
    return id == 32 || id == 34 || id == 35;
}

// The detail item: a 30 x 35 px loose object of 6 kg.
constexpr float kDetailWidth = 30;
constexpr float kDetailHeight = 35;
constexpr float kDetailMass = 6;
constexpr int kDetailZ = 7;

} // namespace

// Passing false settles the direction only for props that don't flip themselves.
void Catch_swamp::addGameElementWithId(int id, const engine::Vec2& position) {
    addGameElementWithId(id, position, false);
}

void Catch_swamp::addGameElementWithId(int id, const engine::Vec2& position, bool mirror) {
    if (id == kHouseSlot) {
        // Both numbers are drawn before the choice, so the slot uses the same amount of randomness
        // whether or not a house is built.
        const float r1 = unitRandom();
        const float r2 = unitRandom();
        // Half of the slots stay empty. The rest are split almost evenly between 32, 34 and 35; r1
        // = 0.5, for example, gives 34. House 33 is not chosen here.
        if (r2 < 0.5f) {
            // Changes only the points already in _spawnPoints at this moment, so holes must be
            // added before the house slot if they are to be affected.
            houseRemovedFromPosition(position);
            return;
        }
        // The call goes one level deep, because none of these ids is the house slot. The mirror
        // passed on is then drawn anew, since all three flip themselves.
        addGameElementWithId(r1 < 0.33f ? 32 : r1 < 0.66f ? 34 : 35, position, mirror);
        return;
    }
    if (flipsItself(id)) mirror = unitRandom() < 0.5f;
    _addProp(id, position, mirror);
}

void Catch_swamp::_addProp(int id, const engine::Vec2& position, bool mirror) {
    const Prop* prop = propWithId(id);
    if (!prop) {
        CatchWorld::addSprite(_levelObjectsNode.get(), "swamp_bg_empty.png", position, 1, engine::Vec2(0, 0));
        return;
    }
    // The centre is the same for both directions. A rock with id 2 at (100, 0) has its centre at
    // (157, 34), mirrored or not.
    const engine::Vec2 centre = position + prop->centre;
    const float side = mirror ? -1 : 1;
    CatchWorld::addPolygons(*this, prop->polygons, position, prop->centre, mirror);

    std::shared_ptr<SceneryItem> scenery;
    bool sceneryBehind = false;
    for (const auto& item : kScenery) {
        if (item.prop != id) continue;
        const engine::Vec2 at(centre.x + side * item.offset.x, centre.y + item.offset.y);
        // The piece is tied to the physics world and the ground body, so both must be set up
        // before props are added. It joins the drawing node only further down, once its place in
        // the order is known.
        scenery = SceneryItem::createSceneryItemToWorld(_world, _bodies, _groundBody, at, item.id, item.number, mirror);
        sceneryBehind = item.behindPicture;
    }
    for (const auto& line : shipLines(id))
        addAreaForShipToAvoid(position + line.from, position + line.to, line.flagged);

    // The holder may be missing; the front sprites are then made but not handed on, and the rest
    // of the prop is built as usual.
    auto front = FrontGraphicsHolder::sharedHolder();
    for (const auto& part : kFronts) {
        if (part.prop != id) continue;
        const engine::Vec2 at = part.followsFlip ? centre : position + part.offset;
        // Created without a parent because the front holder, not the level's node, is to draw it
        // above the actors.
        auto sprite = CatchWorld::addSprite(nullptr, part.frame, at, 1, engine::Vec2(0.5f, 0.5f));
        if (!sprite) continue;
        if (part.followsFlip && mirror) sprite->setScaleX(-1);
        if (front) front->addLevelBatchNodeItem(sprite, kFrontZ);
    }

    // Children are added in drawing order: a piece that belongs behind must go in before the
    // picture, and others after it. Swapping these steps would put the scenery on the wrong side.
    if (scenery && sceneryBehind) _levelObjectsNode->addChild(scenery.get());
    auto picture = CatchWorld::addSprite(_levelObjectsNode.get(), prop->frame, centre, 1, engine::Vec2(0.5f, 0.5f));
    if (picture && mirror) picture->setScaleX(-1);
    if (scenery && !sceneryBehind) _levelObjectsNode->addChild(scenery.get());
}

// Turns a broad type into a concrete prop id. The id ranges used here have no gaps in the props
// table; a range reaching a missing id would now and then place an empty picture. The houses from
// 32 up and the house slot lie outside these ranges, so they come only from explicit ids.
void Catch_swamp::addGameElementWithType(LevelElementTypes type, const engine::Vec2& position, float spread) {
    CatchLevel::addGameElementWithType(type, position, spread);
    int id;
    switch (type) {
    case 2:
        id = static_cast<int>(DravikMathUtil::randomNumberFrom(11, 17));
        break;
    case 3:
        id = static_cast<int>(DravikMathUtil::randomNumberFrom(20, 23));
        break;
    case 4:
        id = static_cast<int>(DravikMathUtil::randomNumberFrom(26, 27));
        // About three in ten of this type become one of the two hills with a dwelling, 29 or 30,
        // in place of the plain hill already picked.
        if (unitRandom() < 0.3f) id = static_cast<int>(DravikMathUtil::randomNumberFrom(29, 30));
        break;
    default:
        // Any type other than 2, 3 and 4 ends up here, with a rock or a tree stump from the low
        // ids.
        id = static_cast<int>(DravikMathUtil::randomNumberFrom(2, 8));
        break;
    }
    const bool mirror = unitRandom() < 0.5f;
    // The prop moves only to the right, by up to spread, in whole pixels: spread 100 and a draw of
    // 0.426 give 43. A spread of 0 keeps the exact position.
    const float x = position.x + std::round(unitRandom() * spread);
    addGameElementWithId(id, engine::Vec2(x, position.y), mirror);
}

// For a house left out at x = 1000, a hole at 901 or 1449 is changed, while one at exactly 900 or
// 1450 is not. The flag is only ever set here, so neighbouring empty slots can't undo each other.
// Null entries in the list are skipped.
void Catch_swamp::houseRemovedFromPosition(const engine::Vec2& position) {
    for (const auto& point : _spawnPoints) {
        if (!point) continue;
        const float x = point->_position.x;
        if (x > position.x - kRemovedHouseLeft && x < position.x + kRemovedHouseRight) point->_canJump = true;
    }
}

void Catch_swamp::addDetailItemWithItemId(int id, const engine::Vec2& position) {
    // Only item 1 is known; other ids are ignored without a log entry.
    if (id != 1) return;
    // No picture of its own: a stand-in where the frame cache gives one.
    auto item = DetailObject::createWithSpriteFrameNamed("");
    if (!item) {
        GNLOG::LOG("Catch_swamp: no picture for detail item %d; skipped", id);
        return;
    }
    _levelObjectsNode->addChild(item.get(), kDetailZ);
    // Raised by half the height, 17.5 px, so that the item stands on the given point instead of
    // being centred on it. This must come before the body is placed, because the body's transform
    // is read back from the item.
    item->setPosition(engine::Vec2(position.x, position.y + kDetailHeight / 2));
    item->setAnchorPoint(engine::Vec2(0.5f, 0.42f));
    b2Body* body = bodyForDetailItemWithSize(engine::Size(kDetailWidth, kDetailHeight), false, kDetailMass);
    // Without a body the picture stays in the level as plain scenery.
    if (!body) return;
    // Box2D works in metres, so the pixel position is divided by kPixelsPerMeter. The angle starts
    // at 0.
    body->SetTransform(b2Vec2(item->position().x / kPixelsPerMeter, item->position().y / kPixelsPerMeter), 0);
    // The body carries the bits of a table entry, not the item's address, so code that starts from
    // a body has to go through _bodies to find the item.
    if (_bodies) body->GetUserData().pointer = _bodies->add(item).bits();
}
