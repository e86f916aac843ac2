// The lagoon's props by id and by class, the houses on stilts, the moored boats and the docks.

#include "levels/Catch_lagoon.h"

#include "app/DravikMathUtil.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/CatchWorld.h"
#include "levels/CustomObstacle.h"
#include "levels/DockInfo.h"
#include "levels/LevelActionArea.h"

#include <cmath>

using CatchWorld::Polygon;

namespace {

// Turns element ids and classes into the lagoon's props, houses, boats and docks. A call by class
// draws an id, a flip and a place and ends in addGameElementWithId, which makes a boat obstacle,
// calls addHouse, or looks up a picture and polygons in a table. Docks take two steps: addDockArea
// collects them in _docks, and addDocksToLevel lays planks and stairs through the same id path.
// Dock areas must be added before the furniture that stands on them, and _roofAreas must be filled
// before the docks are laid, because it decides the stairs.
constexpr LevelMaterialTypes kGround = LevelMaterialGround;
constexpr LevelMaterialTypes kWood = LevelMaterialWood;
constexpr LevelMaterialTypes kRock = LevelMaterialRock;
constexpr LevelMaterialTypes kMetal = LevelMaterialMetal;

constexpr const char* kEmptyFrame = "lagoon_bg_empty.png";
constexpr int kGeyser = 22;
constexpr int kStump = 13;
// The three dock ids have to stay consecutive, because addGameElementWithId tests them as one
// range.
constexpr int kPlank = 43;
constexpr int kLandingStairs = 44;
constexpr int kStairs = 45;
constexpr int kBehindObjectsZ = -1;
constexpr float kDockFurnitureLift = 20; // px: chairs, cans and umbrellas stand on the planks
constexpr float kPlankLength = 200;
constexpr float kLandingReach = 210; // px from a landing area within which a dock end gets the landing stairs

// One picture with its collision pieces, each with a material of its own: the boat wreck with id
// 16 has ground at its base and metal above. Levels place a prop by its corner, and the offset
// leads to the centre that the vertices count from. The car, with offset (85, 45), is centred at
// (385, 145) when placed at (300, 100).
struct Prop {
    const char* frame;
    engine::Vec2 offset;         // px from the footprint's corner to the picture's centre
    // Differs from the plain offset only for the two stairs, which lie outside the given point:
    // the landing stairs are centred 30 px left of it, or 30 px right of it when mirrored.
    engine::Vec2 mirroredOffset; // the same when mirrored
    std::vector<Polygon> polygons;
};

// For props that keep their centre when flipped. The stairs need two offsets, so their entries
// fill the struct directly.
Prop prop(const char* frame, engine::Vec2 offset, std::vector<Polygon> polygons) {
    return {frame, offset, offset, std::move(polygons)};
}

// Ids without a prop have no entry.
const Prop* propWithId(int id) {
    // Built on the first call and constant from then on, so the pointers handed out stay valid.
    static const std::vector<std::pair<int, Prop>> props = {
        {2, prop("lagoon_obstacle_chair.png", {72, 57},
                 {{{{1.5f, -2.5f}, {1.5f, -1.34375f}, {0.78125f, -0.90625f}, {-1.875f, -1.1875f}, {-1.875f, -2.5f}}, kWood},
                  {{{2.15625f, -0.09375f}, {1.625f, 0.1875f}, {1.3125f, 0.0625f}, {0.21875f, -1.875f},
                    {1.34375f, -1.875f}}, kWood}})},
        {3, prop("lagoon_obstacle_trashcan.png", {52, 44},
                 {{{{0.5625f, -1.875f}, {0.84375f, 0.59375f}, {0.53125f, 0.75f}, {-0.8125f, 0.4375f}, {-0.625f, -1.875f}},
                   kMetal}})},
        {4, prop("lagoon_obstacle_umbrella.png", {86, 43},
                 {{{{0.0625f, -0.5f}, {0.28125f, 1.125f}, {-0.03125f, 1.59375f}, {-1.03125f, 1.59375f}, {-1.90625f, 1.09375f},
                    {-2.09375f, 0.09375f}, {-1.71875f, -1.84375f}, {-0.34375f, -1.84375f}}, kWood},
                  {{{2.5f, -1.84375f}, {2.40625f, -1.59375f}, {-0.5625f, 0.0f}, {-1.40625f, -1.84375f}}, kWood}})},
        {7, prop("lagoon_obstacle_car.png", {85, 45},
                 {{{{2.4375f, -2.09375f}, {2.34375f, -1.0f}, {1.34375f, -0.3125f}, {-1.84375f, -0.90625f},
                    {-2.46875f, -1.75f}, {-2.46875f, -2.09375f}}, kGround},
                  {{{1.25f, 1.375f}, {0.40625f, 1.8125f}, {-1.1875f, 1.5625f}, {-2.03125f, -0.5625f}, {-1.71875f, -1.28125f},
                    {1.9375f, -1.28125f}, {1.9375f, -0.125f}}, kMetal}})},
        {8, prop("lagoon_obstacle_coral_2.png", {72, 41},
                 {{{{1.84375f, -1.59375f}, {1.84375f, -0.8125f}, {1.34375f, -0.40625f}, {-0.09375f, -0.21875f},
                    {-1.71875f, -0.65625f}, {-2.0f, -1.21875f}, {-2.0f, -1.59375f}}, kGround},
                  {{{1.15625f, 0.9375f}, {-0.1875f, 1.03125f}, {-1.0625f, 0.8125f}, {-1.96875f, 0.0625f},
                    {-1.59375f, -1.09375f}, {1.625f, -1.28125f}, {1.65625f, 0.15625f}}, kRock},
                  {{{1.34375f, 0.34375f}, {1.28125f, 1.40625f}, {0.625f, 1.375f}, {-0.5f, 0.6875f}}, kRock}})},
        {9, prop("lagoon_obstacle_coral_3.png", {66, 35},
                 {{{{0.78125f, 1.375f}, {-0.375f, 1.4375f}, {-1.03125f, 0.84375f}, {-1.4375f, 0.0625f}, {-1.1875f, -1.5625f},
                    {1.15625f, -1.5625f}, {1.375f, 0.15625f}}, kRock}})},
        {10, prop("lagoon_obstacle_coral_4.png", {69, 87},
                  {{{{0.46875f, 2.5f}, {-0.90625f, 2.25f}, {-1.5f, 0.8125f}, {-1.65625f, -0.4375f}, {-1.65625f, -3.1875f},
                     {1.5f, -3.1875f}, {1.5f, 1.375f}}, kRock}})},
        {11, prop("lagoon_obstacle_coral_5.png", {72, 35},
                  {{{{0.84375f, 0.96875f}, {-0.25f, 1.3125f}, {-1.25f, 0.84375f}, {-1.78125f, 0.125f}, {-1.78125f, -1.59375f},
                     {1.75f, -1.59375f}, {1.75f, 0.34375f}}, kRock}})},
        {12, prop("lagoon_obstacle_rock_2.png", {88, 44},
                  {{{{1.78125f, 0.90625f}, {0.25f, 1.5f}, {-1.0f, 1.25f}, {-1.8125f, 0.65625f}, {-2.03125f, -1.625f},
                     {1.96875f, -1.625f}, {2.0f, -0.0625f}}, kRock},
                   {{{2.375f, -1.15625f}, {1.71875f, -0.53125f}, {-1.75f, -0.6875f}, {-2.375f, -1.1875f},
                     {-2.375f, -1.6875f}, {2.46875f, -1.6875f}}, kGround}})},
        {13, prop("lagoon_obstacle_stump.png", {58, 33},
                  {{{{1.71875f, -1.5625f}, {1.71875f, -1.28125f}, {-0.03125f, 0.09375f}, {-1.5625f, -1.3125f},
                     {-1.5625f, -1.5625f}}, kGround},
                   {{{0.59375f, -0.9375f}, {0.53125f, 0.625f}, {0.25f, 1.4375f}, {-0.625f, 1.25f}, {-0.125f, -0.875f}},
                    kWood}})},
        {16, prop("lagoon_obstacle_boat.png", {110, 72},
                  {{{{3.09375f, -2.625f}, {3.09375f, -2.09375f}, {1.625f, -0.5f}, {-2.28125f, -0.9375f}, {-3.1875f, -2.0f},
                     {-3.1875f, -2.625f}}, kGround},
                   {{{1.875f, -1.375f}, {2.1875f, 0.0f}, {2.15625f, 1.34375f}, {1.6875f, 2.3125f}, {-0.03125f, 0.53125f},
                     {-0.03125f, -1.21875f}}, kMetal},
                   {{{0.90625f, 1.1875f}, {-0.5f, 1.375f}, {-2.28125f, -0.9375f}, {-2.28125f, -1.40625f},
                     {0.90625f, -1.40625f}}, kMetal}})},
        {17, prop("lagoon_obstacle_clam.png", {90, 45},
                  {{{{2.5f, -1.6875f}, {2.1875f, -0.71875f}, {1.375f, -0.15625f}, {-1.6875f, -0.15625f},
                     {-2.59375f, -1.15625f}, {-2.59375f, -1.6875f}}, kGround},
                   {{{1.75f, 0.90625f}, {1.0625f, 1.09375f}, {-1.46875f, 1.0625f}, {-1.90625f, 0.40625f},
                     {-1.78125f, -0.90625f}, {1.625f, -0.90625f}, {1.90625f, 0.28125f}}, kMetal}})},
        {18, prop("lagoon_obstacle_coral_1.png", {106, 45},
                  {{{{2.8125f, -2.09375f}, {2.8125f, -1.5f}, {1.9375f, -0.78125f}, {-0.09375f, -0.21875f},
                     {-2.40625f, -0.75f}, {-2.9375f, -1.5f}, {-2.9375f, -2.09375f}}, kGround},
                   {{{1.8125f, 0.46875f}, {0.09375f, 1.53125f}, {-0.8125f, 1.40625f}, {-2.40625f, 0.5f},
                     {-1.96875f, -0.90625f}, {2.03125f, -1.28125f}, {2.0625f, 0.09375f}}, kMetal},
                   {{{1.15625f, 0.625f}, {1.09375f, 1.6875f}, {0.4375f, 1.65625f}, {-0.78125f, 0.625f}}, kMetal}})},
        {19, prop("lagoon_obstacle_rock_3.png", {120, 44},
                  {{{{2.125f, 0.84375f}, {-1.40625f, 1.0625f}, {-2.09375f, 0.65625f}, {-2.96875f, -0.03125f},
                     {-2.75f, -1.9375f}, {3.28125f, -1.9375f}, {3.09375f, -0.4375f}}, kRock},
                   {{{1.0625f, 1.28125f}, {-0.03125f, 1.5625f}, {-0.75f, 1.34375f}, {-1.09375f, 0.65625f},
                     {1.40625f, 0.65625f}}, kRock},
                   {{{-2.40625f, -0.5f}, {-3.34375f, -1.125f}, {-3.4375f, -1.9375f}, {-2.0625f, -1.9375f}}, kGround}})},
        {22, prop("lagoon_obstacle_geiser.png", {182, 70},
                  {{{{5.34375f, -2.09375f}, {4.78125f, -1.3125f}, {-4.21875f, -1.4375f}, {-5.0f, -1.65625f},
                     {-5.375f, -2.0f}, {-5.375f, -2.65625f}, {5.34375f, -2.65625f}}, kGround},
                   {{{2.40625f, 0.9375f}, {1.59375f, 1.375f}, {-0.0625f, 1.25f}, {-1.71875f, 0.78125f}, {-2.625f, 0.21875f},
                     {-3.34375f, -2.6875f}, {2.90625f, -2.6875f}, {2.90625f, 0.1875f}}, kRock},
                   {{{4.65625f, -2.65625f}, {4.65625f, -1.5f}, {3.75f, -0.5625f}, {2.59375f, 0.0f}, {2.59375f, -2.65625f}},
                    kRock},
                   {{{-2.40625f, -0.875f}, {-3.875f, -1.0f}, {-4.71875f, -1.4375f}, {-5.0625f, -1.90625f},
                     {-2.40625f, -1.9375f}}, kRock},
                   {{{0.9375f, 0.875f}, {0.9375f, 2.1875f}, {-0.1875f, 1.78125f}, {-0.46875f, 0.875f}}, kRock}})},
        {23, prop("lagoon_obstacle_rock_1.png", {168, 51},
                  {{{{4.9375f, -1.34375f}, {4.21875f, -0.78125f}, {-4.21875f, -0.8125f}, {-4.9375f, -1.59375f},
                     {-5.15625f, -2.4375f}, {4.9375f, -2.4375f}}, kGround},
                   {{{3.59375f, 0.5f}, {-1.15625f, 1.1875f}, {-2.28125f, 1.125f}, {-3.1875f, 0.53125f}, {-4.0625f, -0.96875f},
                     {-4.0625f, -1.5f}, {4.53125f, -1.5f}, {3.9375f, 0.03125f}}, kRock},
                   {{{1.40625f, 1.5f}, {0.875f, 1.90625f}, {0.09375f, 2.0f}, {-1.71875f, 0.875f}, {2.03125f, 0.46875f}},
                    kRock}})},
        {26, prop("lagoon_obstacle_submarine.png", {238, 66},
                  {{{{-6.625f, -2.5625f}, {-3.34375f, -2.5625f}, {-5.125f, -0.53125f}, {-5.75f, -0.78125f}, {-6.625f, -2.0f}},
                    kGround},
                   {{{7.0625f, -2.5f}, {6.96875f, -2.0625f}, {5.1875f, -1.40625f}, {5.1875f, -2.5f}}, kGround},
                   {{{5.5625f, -1.8125f}, {5.875f, -0.5f}, {5.03125f, -0.28125f}, {3.09375f, -1.1875f}, {3.125f, -1.84375f}},
                    kMetal},
                   {{{3.40625f, -2.0625f}, {3.375f, -1.125f}, {1.6875f, 0.0625f}, {-2.15625f, 1.40625f}, {-3.4375f, 1.5f},
                     {-5.0625f, 1.0625f}, {-5.65625f, 0.34375f}, {-5.40625f, -1.25f}}, kMetal},
                   {{{0.40625f, 0.15625f}, {0.71875f, 1.09375f}, {0.6875f, 1.90625f}, {0.15625f, 2.25f}, {-0.4375f, 2.09375f},
                     {-1.25f, 0.53125f}}, kMetal}})},
        {kPlank, prop("lagoon_dock_piece.png", {100, 32},
                      {{{{3.125f, -1.8125f}, {3.125f, -0.46875f}, {-3.125f, -0.46875f}, {-3.125f, -1.8125f}}, kWood}})},
        {kLandingStairs, {"lagoon_dock_stairs_1.png", {-30, -4}, {30, -4},
                          {{{{1.0f, -0.96875f}, {1.0f, 0.65625f}, {-0.3125f, 0.0f}, {-1.03125f, -0.65625f},
                             {-1.1875f, -0.96875f}}, kWood}}}},
        {kStairs, {"lagoon_dock_stairs_2.png", {-17, 5}, {17, 5},
                   {{{{0.625f, -0.5625f}, {0.625f, 0.375f}, {-0.5f, -0.09375f}, {-0.78125f, -0.5625f}}, kWood}}}},
    };
    // The first match wins, so a second entry with the same id would never be reached. Houses and
    // boats are not in this table and give null as well.
    for (const auto& entry : props)
        if (entry.first == id) return &entry.second;
    return nullptr;
}

// The main picture stands among the level objects, while the front one goes to the front holder.
// The polygons are a low slab and a high one with open space between them: in house 1 the gap runs
// from about -0.16 to 3.34.
struct House {
    const char* frame;
    const char* front;
    float halfSpan; // px of the upper ship area either side
    float height;   // px of the ship areas over the house's base
    std::vector<Polygon> polygons;
};

// Houses 1 to 3; each stands on short or tall pillars.
const House& house(int number) {
    static const House houses[] = {
        {"lagoon_game_house_1.png", "lagoon_game_house_1_front.png", 210, 230,
         {{{{4.28125f, -1.25f}, {4.03125f, -0.1875f}, {-3.5625f, -0.15625f}, {-3.8125f, -1.21875f}}, kWood},
          {{{4.71875f, 3.34375f}, {4.78125f, 3.8125f}, {4.59375f, 4.1875f}, {-3.5625f, 4.1875f}, {-3.875f, 3.90625f},
            {-4.0f, 3.375f}}, kMetal}}},
        {"lagoon_game_house_2.png", "lagoon_game_house_2_front.png", 210, 290,
         {{{{3.65625f, -1.1875f}, {3.40625f, -0.1875f}, {-2.9375f, -0.15625f}, {-3.1875f, -1.15625f}}, kWood},
          {{{5.34375f, 3.375f}, {5.4375f, 4.125f}, {3.40625f, 6.3125f}, {0.96875f, 8.3125f}, {-0.21875f, 8.3125f},
            {-2.6875f, 6.375f}, {-4.875f, 4.15625f}, {-4.59375f, 3.375f}}, kWood}}},
        {"lagoon_game_house_3.png", "lagoon_game_house_3_front.png", 230, 270,
         {{{{-3.40625f, -1.3125f}, {3.84375f, -1.3125f}, {3.96875f, -0.78125f}, {3.6875f, -0.15625f},
            {-3.125f, -0.15625f}, {-3.40625f, -0.84375f}}, kWood},
          {{{4.75f, 4.8125f}, {4.8125f, 5.46875f}, {4.25f, 6.5f}, {-2.78125f, 6.3125f}, {-3.5625f, 5.125f},
            {-3.34375f, 4.59375f}}, kMetal}}},
    };
    // The number must be 1 to 3. houseNumber gives 0 for ids that are no house, so callers have to
    // rule that out first.
    return houses[number - 1];
}

// 34 to 36 on short pillars, 39 to 41 on tall ones; 0 for any other id.
int houseNumber(int id) {
    // The short and the tall version share one entry: ids 35 and 40 both give house 2. addHouse
    // tells them apart by the id itself.
    if (id >= 34 && id <= 36) return id - 33;
    if (id >= 39 && id <= 41) return id - 38;
    return 0;
}

bool isDockFurniture(int id) { return id >= 2 && id <= 4; }

// Holds what is needed around a boat; the boat itself is made by CustomObstacle from its kind.
struct Boat {
    CustomObstacleItemIds kind;
    float halfWidth, height; // px of its ship areas
    float lift;              // px the boat floats above the given position
};

const Boat* boatWithId(int id) {
    static const Boat boats[] = {
        {CustomObstacleBoatOne, 325, 300, 0},
        {CustomObstacleBoatTwo, 150, 200, 0},
        {CustomObstacleBoatThree, 250, 200, 6},
    };
    // The rows follow the ids, so their order matters: id 30 is row 1. Any id outside 29 to 31
    // gives null, which sends the caller on to houses and props.
    if (id < 29 || id > 31) return nullptr;
    return &boats[id - 29];
}

// Shared by the house's own picture, its front picture and its polygons, which stay aligned only
// while all three use the same value.
const engine::Vec2 kHouseOffset(0, 16);
const engine::Vec2 kPillarOffset(0, 12);

// The ids a class draws from, both ends included, and its shift of x before the draw.
struct PropClass {
    int first, last;
    float shift;
};

// Each id inside these ranges has a prop, a house or a boat. Ids in the gaps, such as 5, 14 or 20,
// have none and would show only the empty frame, so a range must not be widened across a gap.
PropClass propClass(LevelElementTypes type) {
    switch (static_cast<int>(type)) {
    case 2: return {16, 19, 0};
    case 3: return {22, 23, 0};
    case 4: return {26, 26, 0};
    case 9: return {29, 31, 280};
    case 10: return {2, 4, 0};
    case 11: return {34, 36, 0};
    case 12: return {39, 41, 0};
    // The fallback for unlisted classes, and the only range that contains kDeepCoral.
    default: return {7, 13, 0};
    }
}

constexpr int kDeepCoral = 10;
constexpr float kDeepCoralDepth = 400; // px under the water line at least

} // namespace

// Works in a fixed order: dock lift, boats, houses or table props, then the picture shared by the
// last two. Boats return early and ignore the flip. An id that matches nothing still gets a holder
// with the empty frame, but no polygons.
void Catch_lagoon::addGameElementWithId(int id, const engine::Vec2& position, bool mirror) {
    engine::Vec2 at = position;
    if (isDockFurniture(id)) {
        // Only x is compared, not height. The break keeps furniture from being lifted twice where
        // docks overlap.
        for (const auto& dock : _docks)
            if (dock->spansX(at.x)) {
                at.y += kDockFurnitureLift;
                break;
            }
    }
    if (const Boat* boat = boatWithId(id)) {
        // The lift comes first, so the obstacle and the ship lines above it rise together.
        at.y += boat->lift;
        if (auto obstacle = CustomObstacle::createWithWorld(_world, boat->kind, at, _levelObjectsNode))
            _levelObjectsNode->addChild(obstacle.get());
        // Two level lines, 10 px apart, go in with opposite flags. Boat 30 at (1000, 400) gets
        // both from x 850 to 1150: at y 590 with true and at 600 with false.
        addAreaForShipToAvoid(engine::Vec2(at.x - boat->halfWidth, at.y + boat->height - 10),
                              engine::Vec2(at.x + boat->halfWidth, at.y + boat->height - 10), true);
        addAreaForShipToAvoid(engine::Vec2(at.x - boat->halfWidth, at.y + boat->height),
                              engine::Vec2(at.x + boat->halfWidth, at.y + boat->height), false);
        return;
    }

    // Taken after the dock lift, so furniture raised above the water line by those 20 px is not
    // tinted.
    const bool underwater = at.y < _waterLevelY;
    const Prop* piece = propWithId(id);
    // Houses also start out with the empty frame, since they have no table entry; the branch below
    // replaces it.
    const char* frame = piece ? piece->frame : kEmptyFrame;
    engine::Vec2 offset(0, 0);
    // addHouse adds everything but the house's own picture, which the common code below supplies.
    // It has to run first, so that the back pillars are already in the node when the house joins
    // them.
    if (const int number = houseNumber(id)) {
        addHouse(id, at, mirror);
        frame = house(number).frame;
        offset = kHouseOffset;
    } else if (piece) {
        offset = mirror ? piece->mirroredOffset : piece->offset;
        // 172 and 192 lie 10 px to either side of the picture's centre at 182, so the emitter
        // changes sides with the flip.
        if (id == kGeyser) addBubbleEmitterToPosition(engine::Vec2(at.x + (mirror ? 172 : 192), at.y + 132));
        // Cleared before the polygons are added, so that body and picture stay the same way round.
        if (id == kStump) mirror = false; // the stump never flips
        CatchWorld::addPolygons(*this, piece->polygons, at, offset, mirror);
    }

    // The picture sits at the holder's origin. The tint goes on the picture, while position, tilt
    // and flip go on the holder.
    auto holder = CatchWorld::addLayerHolder(nullptr, kEmptyFrame);
    if (auto picture = CatchWorld::addSprite(holder.get(), frame, engine::Vec2(0, 0), 1, engine::Vec2(0.5f, 0.5f)))
        if (underwater) picture->setColour(CatchWorld::kUnderwaterColour);
    // Planks and stairs get a lower z, so they draw behind the other objects even though they may
    // be added later.
    if (id >= kPlank && id <= kStairs) _levelObjectsNode->addChild(holder.get(), kBehindObjectsZ);
    else _levelObjectsNode->addChild(holder.get());
    // The angle is asked for at the point this returns, not at the raw centre, so the two calls
    // cannot be swapped. The polygons were already handed over with the plain position and offset,
    // so this step moves only the picture.
    const engine::Vec2 centre = surfacePointAtPosition(engine::Vec2(at.x + offset.x, at.y + offset.y));
    holder->setPosition(centre);
    holder->setRotation(surfaceAngleAtPosition(centre));
    if (mirror) holder->setScaleX(-1);
}

void Catch_lagoon::addGameElementWithId(int id, const engine::Vec2& position) {
    addGameElementWithId(id, position, false);
}

// The id must be one that houseNumber knows. From back to front the parts are the back pillars,
// the house picture that the caller adds afterwards, and, in the front holder, the front pillars
// at 3 and the front picture at 4.
void Catch_lagoon::addHouse(int id, const engine::Vec2& position, bool mirror) {
    const House& built = house(houseNumber(id));
    // 39 is the first id on tall pillars. This sorts correctly only because ids that are no house
    // never get here.
    const bool tall = id >= 39;
    const bool underwater = position.y < _waterLevelY;
    auto front = FrontGraphicsHolder::sharedHolder();
    // Pictures of the house besides its own, flipped with it.
    const auto part = [&](const char* frame, const engine::Vec2& offset) {
        // Made without a parent, because the pieces end up in different places: the back pillars
        // among the level objects, the others in the front holder.
        auto sprite = CatchWorld::addSprite(nullptr, frame, engine::Vec2(position.x + offset.x, position.y + offset.y),
                                            1, engine::Vec2(0.5f, 0.5f));
        // A missing picture comes back as null. Each use below tests for that, so the rest of the
        // house is still built.
        if (!sprite) return sprite;
        if (mirror) sprite->setScaleX(-1);
        if (underwater) sprite->setColour(CatchWorld::kUnderwaterColour);
        return sprite;
    };
    if (auto facade = part(built.front, kHouseOffset); facade && front) front->addLevelBatchNodeItem(facade, 4);
    CatchWorld::addPolygons(*this, built.polygons, position, kHouseOffset, mirror);
    // Two level lines, the upper one wider. House 1 at (1000, 500) gets one at y 730 from x 790 to
    // 1210 with true, and one at y 740 from 690 to 1310 with false.
    addAreaForShipToAvoid(engine::Vec2(position.x - built.halfSpan, position.y + built.height),
                          engine::Vec2(position.x + built.halfSpan, position.y + built.height), true);
    addAreaForShipToAvoid(engine::Vec2(position.x - 310, position.y + built.height + 10),
                          engine::Vec2(position.x + 310, position.y + built.height + 10), false);
    // The back pillars enter the objects before the house does, so they draw behind it.
    if (auto back = part(tall ? "lagoon_game_house_pillars_300_back.png" : "lagoon_game_house_pillars_200_back.png",
                         kPillarOffset))
        _levelObjectsNode->addChild(back.get());
    if (auto pillars = part(tall ? "lagoon_game_house_pillars_300_front.png" : "lagoon_game_house_pillars_200_front.png",
                            kPillarOffset);
        pillars && front)
        front->addLevelBatchNodeItem(pillars, 3);
}

// The base call runs first with the untouched position. After that an id, a flip and an x are
// drawn in that order, and the id version does the building, including any dock lift.
void Catch_lagoon::addGameElementWithType(LevelElementTypes type, const engine::Vec2& position, float spread) {
    CatchLevel::addGameElementWithType(type, position, spread);
    const PropClass drawn = propClass(type);
    const float x0 = position.x + drawn.shift;
    int id = 0;
    // Draws again while the tall coral comes up too close to the surface. With the water line at
    // 600, a y of 300 rules it out and a y of 200 allows it. The loop can end because the one
    // range holding that id has six others.
    do {
        id = static_cast<int>(DravikMathUtil::randomNumberFrom(drawn.first, drawn.last));
    } while (id == kDeepCoral && position.y > _waterLevelY - kDeepCoralDepth);
    const bool mirror = CatchWorld::unitRandom() < 0.5f;
    // The spread reaches to the right only. For class 9 at x 1000 with a spread of 100, a draw of
    // 0.5 gives 1000 + 280 + 50 = 1330.
    const float x = x0 + std::round(CatchWorld::unitRandom() * spread);
    addGameElementWithId(id, engine::Vec2(x, position.y), mirror);
}

void Catch_lagoon::addDockArea(const engine::Rect& area) {
    // About one area in four gets no dock. Planks, stairs and the furniture lift all read _docks,
    // so they follow this draw without a test of their own.
    if (CatchWorld::unitRandom() < 0.25f) return;
    // The dock runs level along the area's origin.y; the area's height plays no part.
    auto dock = DockInfo::createWithStartPosition(area.origin,
                                                  engine::Vec2(area.origin.x + area.size.width, area.origin.y));
    if (dock) _docks.push_back(dock);
}

// Answers for the docks collected so far, so it is false for any x until addDockArea has kept one.
// Like the furniture lift, it ignores height.
bool Catch_lagoon::hasDockInPositionX(float x) const {
    for (const auto& dock : _docks)
        if (dock->spansX(x)) return true;
    return false;
}

// One landing area near enough in x is sufficient, whatever its height. With no roof areas, each
// end gets the plain stairs.
int Catch_lagoon::stairsAtDockEnd(const engine::Vec2& end) const {
    for (const auto& area : _roofAreas) {
        const float x = area->areaPosition().x;
        // Both limits are excluded: with a landing area at x 1000, ends at 791 and 1209 get the
        // landing stairs, while 790 and 1210 get the plain ones.
        if (x - kLandingReach < end.x && end.x < x + kLandingReach) return kLandingStairs;
    }
    return kStairs;
}

// Runs once, after the dock areas and the roof areas are in place; a second call would lay every
// plank and stair again. _docks itself is only read, and the pieces, having ids above the
// furniture's, are not lifted by the very dock they form.
void Catch_lagoon::addDocksToLevel() {
    for (const auto& dock : _docks) {
        const engine::Vec2 start = dock->_start, end = dock->_end;
        // Rounded to whole planks: a dock of 600 px gets three and one of 480 px gets two. Below
        // 100 px there are none, yet both stairs are still placed.
        const int planks = static_cast<int>(std::round((end.x - start.x) / kPlankLength));
        // Each position is a plank's left corner, with its centre 100 px further on, so steps of
        // 200 px set the planks end to end.
        for (int i = 0; i < planks; ++i) addGameElementWithId(kPlank, engine::Vec2(start.x + kPlankLength * i, start.y));
        addGameElementWithId(stairsAtDockEnd(start), start, false);
        // Mirrored, so these stairs lie beyond the right end just as the others lie before the
        // left one. Each end picks its own kind, so one dock can have both.
        addGameElementWithId(stairsAtDockEnd(end), end, true);
    }
}
