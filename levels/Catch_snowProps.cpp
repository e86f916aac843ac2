// The snow's props by id and by class, and its branches (skis and sticks).

#include "levels/Catch_snow.h"

#include "app/GNUtils.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/CatchWorld.h"
#include "levels/CatchWorldGround.h"
#include "levels/LevelMaterialTypes.h"

#include <map>

using CatchWorld::Polygon;

namespace {

// Applies to a house's picture and fronts only. The polygons and ship lines go out without it, so
// changing this factor moves the art away from its shapes.
constexpr float kHouseScale = 10.0f / 9;
constexpr int kHouseZ = -1;
constexpr float kHouseShift = 250; // px a house of the class stands right of the given x
// Handed only to addRandomBranches. The table below uses the same numbers 11 and 12 for a table
// and a snow machine, so don't look these up in snowProps().
constexpr int kSkis = 11, kSticks = 12;

struct ShipLine {
    engine::Vec2 from, to; // px from the prop's position
    bool shipList;
};

// The rows fill this by position, so the field order is part of the data. A non-empty fronts list
// is what makes a row a house, which then picks its scale and z.
struct SnowProp {
    const char* frame;
    engine::Vec2 centre; // px from the prop's position
    std::vector<Polygon> polygons;
    std::vector<ShipLine> shipLines;
    std::vector<const char*> fronts; // houses only
};

// The four helpers differ only in the material they pass on. Points are pixels although held in
// b2Vec2, and no list in the table has more than eight, Box2D's default limit for one polygon.
Polygon ground(std::initializer_list<b2Vec2> pixels) { return CatchWorld::pixelPolygon(LevelMaterialGround, pixels); }
Polygon wood(std::initializer_list<b2Vec2> pixels) { return CatchWorld::pixelPolygon(LevelMaterialWood, pixels); }
Polygon rock(std::initializer_list<b2Vec2> pixels) { return CatchWorld::pixelPolygon(LevelMaterialRock, pixels); }
Polygon metal(std::initializer_list<b2Vec2> pixels) { return CatchWorld::pixelPolygon(LevelMaterialMetal, pixels); }

// A house's two lines for the ship: a short one it keeps out of and a wider one it flies over.
std::vector<ShipLine> roofLines(float dx, float a, float b, float low, float high) {
    // a and b are half-widths around dx. House 24 with (75, 180, 300, 290, 300) gets a line from
    // (-105, 290) to (255, 290) marked true and one from (-225, 300) to (375, 300) marked false.
    return {{{dx - a, low}, {dx + a, low}, true}, {{dx - b, high}, {dx + b, high}, false}};
}

// Built once on the first call and returned by reference after that. The ids have gaps, such as 7,
// 8, 18 and 19, and asking for one of those ends in the empty picture.
const std::map<int, SnowProp>& snowProps() {
    static const std::map<int, SnowProp> props = {
        {2, {"snow_game_fridge.png", {52, 48},
             {ground({{61, -59}, {24, 0}, {-11, 0}, {-64, -59}}),
              metal({{35, -55}, {35, 32}, {21, 44}, {-8, 44}, {-24, 39}, {-24, -55}})}, {}, {}}},
        {3, {"snow_game_tree_stump_1.png", {52, 45},
             {wood({{40, -64}, {32, 13}, {23, 22}, {-22, 28}, {-30, 21}, {-37, -64}})}, {}, {}}},
        {4, {"snow_game_tree_stump_2.png", {74, 42},
             {wood({{61, -62}, {56, 18}, {49, 24}, {-44, 26}, {-54, 19}, {-67, -62}})}, {}, {}}},
        {5, {"snow_game_rock_1.png", {61, 39},
             {rock({{58, -59}, {46, 31}, {37, 38}, {-27, 43}, {-33, 35}, {-48, -59}})}, {}, {}}},
        {6, {"snow_frozen_man.png", {57, 30},
             {ground({{54, -49}, {31, -3}, {-25, -3}, {-44, -49}}),
              ground({{25, -12}, {13, 29}, {5, 35}, {-4, 34}, {-9, 27}, {-20, -12}})}, {}, {}}},
        {9, {"snow_game_rock_2.png", {100, 40},
             {rock({{89, -60}, {73, 39}, {63, 48}, {-64, 46}, {-73, 39}, {-95, -60}})}, {}, {}}},
        {10, {"snow_table_1.png", {78, 46},
              {wood({{57, -63}, {60, 5}, {44, 25}, {-55, 25}, {-67, 6}, {-63, -63}})}, {}, {}}},
        {11, {"snow_table_2.png", {76, 46},
              {wood({{51, -57}, {56, 7}, {41, 23}, {-35, 27}, {-55, 8}, {-50, -57}})}, {}, {}}},
        {12, {"snow_snowingmachine.png", {96, 66},
              {ground({{100, -86}, {80, 0}, {-34, 19}, {-100, -86}}),
               metal({{86, -57}, {86, 0}, {-11, 74}, {-28, 71}, {-42, 55}, {-48, 31}, {-48, -57}})}, {}, {}}},
        {13, {"snow_frozen_fish.png", {112, 49},
              {ground({{77, -62}, {69, 43}, {-85, 29}, {-85, -62}}),
               ground({{123, -63}, {58, -11}, {-68, 2}, {-131, -63}})}, {}, {}}},
        {14, {"snow_snowglobe.png", {100, 70},
              {metal({{64, -63}, {64, 14}, {54, 46}, {28, 71}, {-18, 71}, {-48, 44}, {-57, 9}, {-57, -63}}),
               ground({{113, -82}, {53, -1}, {-24, -1}, {-110, -82}})}, {}, {}}},
        {15, {"snow_barrel.png", {110, 80},
              {wood({{54, -63}, {54, -5}, {45, 35}, {14, 63}, {-32, 63}, {-65, 34}, {-73, -4}, {-73, -63}}),
               ground({{78, -86}, {45, -25}, {-65, -25}, {-92, -86}})}, {}, {}}},
        {16, {"snow_skilift.png", {110, 64},
              {metal({{64, -77}, {64, -25}, {31, 50}, {13, 66}, {-27, 63}, {-49, 52}, {-66, 28}, {-49, -77}}),
               ground({{-51, 16}, {-102, -77}, {101, -77}, {35, 16}})}, {}, {}}},
        {17, {"snow_snow_mobile.png", {88, 34},
              {ground({{71, -53}, {47, 3}, {20, 25}, {-34, 20}, {-80, -53}}),
               metal({{33, -15}, {35, 39}, {25, 51}, {-50, 28}, {-50, -15}})}, {}, {}}},
        {20, {"snow_wagon.png", {150, 75},
              {ground({{156, -87}, {156, -75}, {-64, 61}, {-85, 50}, {85, -87}}),
               wood({{-85, 50}, {-85, -83}, {-30, -83}, {-30, 25}, {-69, 48}}),
               ground({{-71, 21}, {-158, -83}, {-51, -83}})}, {}, {}}},
        {21, {"snow_game_mammoth.png", {160, 90},
              {ground({{95, -94}, {86, 56}, {78, 65}, {-98, 60}, {-107, 49}, {-116, -94}}),
               ground({{131, -105}, {77, 33}, {-90, 45}, {-160, -105}})},
              {{{-20, 200}, {340, 200}, false}}, {}}},
        {24, {"snow_game_house_1.png", {75, 221},
              {wood({{71, -104}, {81, -98}, {78, -83}, {67, -80}, {-96, -80}, {-105, -84}, {-108, -97}, {-103, -104}})},
              roofLines(75, 180, 300, 290, 300), {"snow_game_house_1_front.png"}}},
        {25, {"snow_game_house_2.png", {0, 254},
              {ground({{3, 131}, {3, 158}, {-223, 45}, {-231, 36}, {-231, 22}, {-225, 18}}),
               ground({{220, 20}, {228, 23}, {230, 35}, {221, 46}, {56, 137}, {3, 158}, {3, 131}}),
               ground({{187, -137}, {193, -130}, {189, -120}, {180, -111}, {-167, -109}, {-175, -116}, {-180, -128},
                       {-177, -137}})},
              roofLines(0, 300, 360, 290, 300), {"snow_game_house_2_front.png", "snow_game_house_2_front_2.png"}}},
        {26, {"snow_game_house_3.png", {25, 251},
              {wood({{187, -123}, {184, -112}, {159, -100}, {-105, -99}, {-133, -108}, {-140, -120}, {-137, -128},
                     {182, -128}})},
              roofLines(25, 270, 300, 440, 450), {"snow_game_house_3_front.png"}}},
        {27, {"snow_game_house_4.png", {0, 239},
              {wood({{221, 52}, {208, 63}, {194, 66}, {-7, 48}, {-7, 17}, {109, 23}, {221, 37}}),
               ground({{-7, 17}, {-7, 48}, {-201, 54}, {-214, 51}, {-220, 42}, {-220, 26}, {-112, 17}})},
              roofLines(0, 330, 380, 290, 300), {"snow_game_house_4_front.png"}}},
    };
    return props;
}

// Both ends are ids with a row, and the ranges below have no gap inside them. Stretching one
// across a gap, say from 17 to 18, could let a draw land on an id without a row.
struct IdRange {
    int first, last;
};

IdRange idsOfClass(int type) {
    switch (type) {
    case 2: return {9, 17};
    case 3:
    case 4: return {20, 21};
    case 5: return {24, 27};
    // Types not listed above, 1 included, draw from the small props: fridge, stumps, rock and
    // frozen man.
    default: return {2, 6};
    }
}

} // namespace

// Builds the prop in layers: fronts into the shared front holder, then the polygons, the ship
// lines and last the main picture in _levelObjectsNode. The flip reaches the pictures and polygons
// but not the ship lines.
void Catch_snow::addGameElementWithId(int id, const engine::Vec2& position, bool mirror) {
    const auto& props = snowProps();
    const auto found = props.find(id);
    if (found == props.end()) {
        // An id without a row still gets a picture centred on the position, but no polygons,
        // fronts or ship lines.
        CatchWorld::addSprite(_levelObjectsNode.get(), "snow_bg_empty.png", position, 1, engine::Vec2(0.5f, 0.5f));
        return;
    }
    const SnowProp& prop = found->second;
    // Judged by the fronts and not by the ship lines: the mammoth, id 21, has a ship line but no
    // front, so it keeps scale 1 and z 0.
    const bool house = !prop.fronts.empty();
    const float scale = house ? kHouseScale : 1;
    const engine::Vec2 centre = position + prop.centre;

    auto front = FrontGraphicsHolder::sharedHolder();
    for (const char* frame : prop.fronts) {
        auto part = GNUtils::createSprite(frame, centre, scale);
        if (!part) continue;
        // The flip has to carry the scale; a plain -1 would undo the enlargement in width.
        if (mirror) part->setScaleX(-scale);
        if (front) front->addLevelBatchNodeItem(part, 1);
    }
    CatchWorld::addPolygons(*this, prop.polygons, position, prop.centre, mirror);
    // The lines need no flip because each row's are symmetric about its centre: the mammoth's runs
    // from -20 to 340 around 160, and roofLines gets the centre's x as dx. A lopsided line would
    // have to be mirrored here.
    for (const auto& line : prop.shipLines)
        addAreaForShipToAvoid(position + line.from, position + line.to, line.shipList);

    auto sprite = GNUtils::createSprite(prop.frame, centre, scale);
    // Polygons and ship lines are already in place here, so a picture that fails to load leaves
    // the prop's shapes in the level but undrawn.
    if (!sprite) return;
    if (mirror) sprite->setScaleX(-scale);
    if (_levelObjectsNode) _levelObjectsNode->addChild(sprite.get(), house ? kHouseZ : 0);
}

// The base class acts first, on the unshifted position. For type 5 at x 1000 it still sees 1000,
// while the draw below gets 1250. The id, position and flip that are finally built all come from
// the draw.
void Catch_snow::addGameElementWithType(LevelElementTypes type, const engine::Vec2& position, float spread) {
    CatchLevel::addGameElementWithType(type, position, spread);
    engine::Vec2 at = position;
    if (type == 5) at.x += kHouseShift;
    const IdRange ids = idsOfClass(type);
    const auto pick = CatchWorld::pickPropOfClass(ids.first, ids.last, at, spread);
    addGameElementWithId(pick.id, pick.position, pick.mirror);
}

void Catch_snow::createRandomBranches() { CatchWorld::addRandomBranches(*this, kSkis, kSticks); }
