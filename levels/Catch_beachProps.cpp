// The beach's props: bottles, stumps, rocks, statues, boats, houses and the rest, by id and by size class.

#include "levels/Catch_beach.h"

#include "app/GNUtils.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/CatchWorld.h"
#include "levels/CatchWorldGround.h"
#include "levels/SceneryItem.h"

#include <vector>

using CatchWorld::pixelPolygon;
using CatchWorld::Polygon;

namespace {

constexpr LevelMaterialTypes kGround = LevelMaterialGround;
constexpr LevelMaterialTypes kWood = LevelMaterialWood;
constexpr LevelMaterialTypes kRock = LevelMaterialRock;
constexpr LevelMaterialTypes kMetal = LevelMaterialMetal;

// One row of the prop table. Position, centre and vertex add up: the first vertex of prop 2 lies
// at (30 + 23, 60 - 91) = (53, -31) from the position, so its foot is sunk below the ground line.
struct Prop {
    int id;
    const char* frame;
    // From pos, the bottom-left corner of the footprint (its centre line for 29 to 32).
    engine::Vec2 centre;
    // Around the centre (listed in px).
    std::vector<Polygon> polygons;
};

// clang-format off
const std::vector<Prop>& props() {
    // Built on the first call and kept for the rest of the run, so pointers to its rows stay
    // valid. Ids 10, 11, 20, 21, 27, 28 and 33 have no row. No outline has more than eight
    // vertices, Box2D's usual limit for a polygon.
    static const std::vector<Prop> table = {
        {2, "beach_game_bottle.png", {30, 60},
         {pixelPolygon(kRock, {{23, -91}, {29, 8}, {22, 54}, {-12, 55}, {-25, 6}, {-28, -91}}),
          pixelPolygon(kWood, {{19, 50}, {19, 70}, {-9, 70}, {-9, 50}})}},
        {3, "beach_game_clamp.png", {70, 60},
         {pixelPolygon(kGround, {{79, -90}, {62, -46}, {-22, 35}, {-48, -90}}),
          pixelPolygon(kRock, {{6, -66}, {-17, 63}, {-40, 54}, {-59, 6}, {-61, -73}})}},
        {4, "beach_game_tree_stump_2.png", {46, 42},
         {pixelPolygon(kWood, {{43, -71}, {35, 22}, {-32, 22}, {-39, -71}})}},
        {5, "beach_game_tree_stump_3.png", {46, 34},
         {pixelPolygon(kWood, {{41, -53}, {31, 34}, {-32, 34}, {-37, -53}})}},
        {6, "beach_game_tree_stump_4.png", {46, 34},
         {pixelPolygon(kWood, {{21, -54}, {13, 39}, {-32, 33}, {-41, -54}})}},
        {7, "beach_game_rock_4.png", {57, 34},
         {pixelPolygon(kRock, {{58, -64}, {53, -5}, {30, 42}, {-22, 40}, {-51, -3}, {-57, -64}})}},
        {8, "beach_game_rock_5.png", {57, 34},
         {pixelPolygon(kRock, {{63, -57}, {63, -46}, {32, 41}, {-31, 41}, {-60, -44}, {-60, -57}})}},
        {9, "beach_game_wilson.png", {54, 40},
         {pixelPolygon(kGround, {{38, -51}, {14, -14}, {-11, -14}, {-41, -51}}),
          pixelPolygon(kWood, {{17, -33}, {19, -11}, {8, 29}, {-8, 29}, {-18, -11}, {-16, -33}})}},
        {12, "beach_game_duck.png", {68, 38},
         {pixelPolygon(kWood, {{27, -12}, {-23, 0}, {-55, -7}, {-67, -20}, {-60, -70}, {26, -70}}),
          pixelPolygon(kWood, {{38, -53}, {53, 37}, {36, 52}, {15, 51}, {3, 34}, {7, -50}}),
          pixelPolygon(kWood, {{62, -4}, {34, 12}, {26, -1}, {62, -17}})}},
        {13, "beach_game_jet_engine.png", {84, 32},
         {pixelPolygon(kRock, {{90, -58}, {90, 3}, {46, 40}, {-40, 52}, {-69, 42}, {-78, 0}, {-71, -58}})}},
        {14, "beach_game_tortoise_shell.png", {72, 40},
         {pixelPolygon(kRock, {{70, -56}, {70, -20}, {38, 33}, {16, 47}, {-19, 48}, {-45, 31}, {-75, -6},
                               {-73, -56}})}},
        {15, "beach_game_rock_7.png", {68, 37},
         {pixelPolygon(kRock, {{68, -59}, {68, -47}, {51, 34}, {-8, 42}, {-49, 35}, {-64, -22}, {-70, -59}})}},
        {16, "beach_game_rock_8.png", {84, 47},
         {pixelPolygon(kRock, {{88, -60}, {88, 0}, {78, 33}, {52, 47}, {16, 48}, {-70, 34}, {-82, -8}, {-89, -60}})}},
        {17, "beach_game_statue_1.png", {74, 47},
         {pixelPolygon(kRock, {{33, -3}, {31, 39}, {19, 56}, {-15, 45}, {-15, -3}}),
          pixelPolygon(kRock, {{63, -65}, {21, 34}, {5, 34}, {5, -65}}),
          pixelPolygon(kGround, {{-4, 40}, {-67, -66}, {19, -66}})}},
        {18, "beach_game_statue_2.png", {84, 47},
         {pixelPolygon(kWood, {{44, -57}, {17, 51}, {-27, 51}, {-37, -57}}),
          pixelPolygon(kGround, {{83, -67}, {62, -24}, {21, 10}, {-20, 12}, {-88, -67}})}},
        {19, "beach_game_anchor.png", {70, 46},
         {pixelPolygon(kGround, {{-9, 12}, {-24, 12}, {-68, -46}, {-68, -85}, {-9, -85}}),
          pixelPolygon(kMetal, {{38, -67}, {46, -13}, {33, 26}, {-8, 55}, {-22, 51}, {-38, 2}, {-38, -67}})}},
        {22, "beach_game_umbrella_1.png", {74, 40},
         {pixelPolygon(kWood, {{4, 58}, {-35, 45}, {-71, 24}, {-98, -82}, {4, -82}}),
          pixelPolygon(kGround, {{89, -50}, {1, 49}, {1, -82}, {89, -82}})}},
        {23, "beach_game_boat_1.png", {150, 75},
         {pixelPolygon(kMetal, {{-83, 8}, {-174, 5}, {-181, -63}, {-125, -100}, {-69, -100}}),
          pixelPolygon(kWood, {{-33, 19}, {-48, 81}, {-122, 54}, {-94, -8}}),
          pixelPolygon(kWood, {{189, -101}, {90, 80}, {55, -101}}),
          pixelPolygon(kMetal, {{90, 80}, {-87, 17}, {-87, -92}, {90, -92}})}},
        {24, "beach_game_house_4.png", {134, 188},
         {pixelPolygon(kWood, {{98, -59}, {89, -45}, {-84, -45}, {-90, -59}}),
          pixelPolygon(kGround, {{124, 73}, {-6, 168}, {-121, 73}, {-44, 59}, {71, 62}}),
          pixelPolygon(kWood, {{-7, 195}, {-61, 136}, {-2, 87}, {64, 130}})}},
        {25, "beach_game_house_5.png", {126, 117},
         {pixelPolygon(kWood, {{122, 6}, {122, 31}, {88, 73}, {-12, 128}, {-71, 89}, {-123, 24}, {-121, 2}})}},
        {26, "beach_game_icecream_truck.png", {150, 70},
         {pixelPolygon(kRock, {{114, -101}, {86, 46}, {-115, 43}, {-105, -101}}),
          pixelPolygon(kRock, {{127, -101}, {126, -23}, {67, 10}, {67, -101}}),
          pixelPolygon(kGround, {{-108, 9}, {-164, -96}, {154, -97}, {99, -20}})}},
        {29, "beach_game_boat_2.png", {0, 96},
         {pixelPolygon(kRock, {{120, 30}, {158, 45}, {158, 79}, {-145, 90}, {-161, 82}, {-159, 30}}),
          pixelPolygon(kRock, {{133, 67}, {88, 108}, {6, 109}, {-27, 67}})}},
        {30, "beach_game_house_1.png", {0, 110},
         {pixelPolygon(kGround, {{182, 20}, {182, 33}, {96, 113}, {-83, 115}, {-183, 33}, {-183, 21}})}},
        {31, "beach_game_house_2.png", {0, 208},
         {pixelPolygon(kWood, {{127, -86}, {118, -67}, {-101, -67}, {-111, -86}}),
          pixelPolygon(kGround, {{156, 70}, {156, 100}, {111, 145}, {48, 190}, {-16, 213}, {-83, 175}, {-154, 93},
                                 {-154, 64}})}},
        {32, "beach_game_house_3.png", {0, 152},
         {pixelPolygon(kWood, {{114, -29}, {106, -13}, {-109, -13}, {-120, -29}})}},
        {34, "beach_game_dock.png", {150, 50},
         {pixelPolygon(kWood, {{130, -70}, {146, 31}, {-150, 52}, {-164, 39}, {-164, -70}})}},
    };
    return table;
}
// clang-format on

const Prop* propWithId(int id) {
    for (const auto& prop : props())
        if (prop.id == id) return &prop;
    // Null is an expected answer here; addGameElementWithId turns it into an empty picture.
    return nullptr;
}

// Pictures in front of the actors, centred with the prop.
std::vector<const char*> frontPartsOf(int id) {
    // The ids listed here are the same ones that have ship lines in shipLinesOf: the houses and
    // the second boat. Other props give an empty list, so the caller's loop does nothing.
    switch (id) {
    case 24: return {"beach_game_house_4_front.png"};
    case 25: return {"beach_game_house_5_front.png"};
    case 29: return {"beach_game_boat_2_front_1.png", "beach_game_boat_2_front_2.png", "beach_game_boat_2_front_3.png"};
    case 30: return {"beach_game_house_1_front.png"};
    case 31: return {"beach_game_house_2_front.png"};
    case 32: return {"beach_game_house_3_front.png"};
    default: return {};
    }
}

// Two lines the ship flies over, from pos + (from, height) to pos + (to, height), the same for a mirrored prop: the
// first also steers hanging zombies, the second does not.
struct ShipLines {
    // Offsets in px from the prop's position, not from its centre. In each entry the second line
    // is the longer one and lies 10 px above the first.
    float firstFrom, firstTo, firstHeight;
    float secondFrom, secondTo, secondHeight;
};

bool shipLinesOf(int id, ShipLines& lines) {
    // For props whose position is their centre line: a and b are half lengths. Id 30 gives -230 to
    // 230 at height 290 and -330 to 330 at height 300.
    const auto centred = [&lines](float a, float b, float first, float second) {
        lines = {-a, a, first, -b, b, second};
        return true;
    };
    switch (id) {
    case 24:
    // These two houses are placed by their left corner, so the spans lean to the right: the middle
    // of the first is at 140, near the houses' centres at 134 and 126.
    case 25: lines = {-50, 330, 290, -150, 380, 300}; return true;
    case 29: return centred(210, 300, 190, 200);
    case 30: return centred(230, 330, 290, 300);
    case 31: return centred(210, 310, 290, 300);
    case 32: return centred(184, 284, 290, 300);
    // The lines are left unset in this case, so the caller may read them only after a true result.
    default: return false;
    }
}

// A springy piece jointed to the ground at pos + its offset (another offset when the prop is mirrored).
struct Scenery {
    // The number of the scenery item, not of the prop: prop 6 carries item 9.
    int id;
    engine::Vec2 at, mirroredAt;
    float distance;
};

bool sceneryOf(int id, Scenery& scenery) {
    switch (id) {
    // The mirrored offset is the plain one reflected about the prop's centre. The stump's centre
    // is at x = 46, so 58 becomes 2 * 46 - 58 = 34; for the truck, 2 * 150 - 207 = 93.
    case 6: scenery = {9, {58, 30}, {34, 30}, 4}; return true;  // the stump's branch
    case 26: scenery = {7, {207, 109}, {93, 109}, 8}; return true; // the edible on the truck's roof
    default: return false;
    }
}

// Both ends are included. Every id inside the ranges below has a row in the table, so a gap such
// as 10 or 20 must stay outside them. Id 34 is in no range and is placed by its id alone.
struct IdRange {
    int lo, hi;
};

IdRange propsOfType(LevelElementTypes type) {
    // Compared by number; a type not listed here gets the small props 2 to 9.
    switch (static_cast<int>(type)) {
    case 2:
        return {12, 19};
    case 3:
        return {22, 26};
    case 4:
        return {29, 32};
    default:
        return {2, 9};
    }
}

} // namespace

void Catch_beach::addGameElementWithId(int id, const engine::Vec2& position, bool mirror) {
    const Prop* prop = propWithId(id);
    if (!prop) {
        // An id without a row leaves an empty picture at the position and returns early: no
        // polygons, no front parts, no ship lines.
        CatchWorld::addSprite(_levelObjectsNode.get(), "beach_bg_empty.png", position, 1, engine::Vec2(0.5f, 0.5f));
        return;
    }
    // The centre is the same for a mirrored prop, which turns about it within its own footprint.
    // Prop 2 placed at (100, 0) has its centre at (130, 60) either way.
    const engine::Vec2 centre = position + prop->centre;

    std::shared_ptr<SceneryItem> item;
    Scenery scenery;
    // The item is made here but joins the level node only at the end, after the prop's picture;
    // until then the local pointer holds it.
    if (sceneryOf(id, scenery))
        item = SceneryItem::createSceneryItemToWorld(_world, _bodies, _groundBody,
                                                     position + (mirror ? scenery.mirroredAt : scenery.at), scenery.id,
                                                     scenery.distance, mirror);

    auto front = FrontGraphicsHolder::sharedHolder();
    for (const char* frame : frontPartsOf(id)) {
        // No parent is given, because the part goes to the front holder instead of the level node.
        // Without a front holder it is dropped at the end of the pass.
        auto part = CatchWorld::addSprite(nullptr, frame, centre, 1, engine::Vec2(0.5f, 0.5f));
        if (!part) continue;
        if (mirror) part->setScaleX(-1);
        // Layer 1 of the front holder; the swaying plants of the foreground go into layer 2.
        if (front) front->addLevelBatchNodeItem(part, 1);
    }

    // The outlines get the same centre and mirror flag as the pictures, so the solid shape and the
    // artwork turn together.
    CatchWorld::addPolygons(*this, prop->polygons, position, prop->centre, mirror);

    ShipLines lines;
    if (shipLinesOf(id, lines)) {
        // House 30 at (500, 0) gets a line from (270, 290) to (730, 290) and a second from (170,
        // 300) to (830, 300).
        addAreaForShipToAvoid(position + engine::Vec2(lines.firstFrom, lines.firstHeight),
                              position + engine::Vec2(lines.firstTo, lines.firstHeight), true);
        addAreaForShipToAvoid(position + engine::Vec2(lines.secondFrom, lines.secondHeight),
                              position + engine::Vec2(lines.secondTo, lines.secondHeight), false);
    }

    // Anchored in its middle, the picture can be flipped by a negative scale without moving
    // sideways.
    auto sprite = CatchWorld::addSprite(_levelObjectsNode.get(), prop->frame, centre, 1, engine::Vec2(0.5f, 0.5f));
    if (sprite && mirror) sprite->setScaleX(-1);
    // In front of its prop.
    if (item) _levelObjectsNode->addChild(item.get());
}

void Catch_beach::addGameElementWithId(int id, const engine::Vec2& position) {
    addGameElementWithId(id, position, false);
}

void Catch_beach::addGameElementWithType(LevelElementTypes type, const engine::Vec2& position, float spread) {
    CatchLevel::addGameElementWithType(type, position, spread);
    // Houses and the big boat stand on their centre line.
    const float shift = static_cast<int>(type) == 4 ? 250 : 0;
    const IdRange range = propsOfType(type);
    // The widest outline of class 4 reaches 183 px left of its centre line, so the shift of 250
    // keeps the prop at least 67 px right of the position, as if it had been placed by its left
    // corner. The other classes already are and need no shift.
    const auto pick = CatchWorld::pickPropOfClass(range.lo, range.hi, position + engine::Vec2(shift, 0), spread);
    addGameElementWithId(pick.id, pick.position, pick.mirror);
}
