// The city's roof props: vents, plants, crates and chimneys standing on the roof and tilting with it, the windmill
// and water tank, the large flying obstacles and the construction crane.

#include "levels/Catch_city.h"

#include "app/DravikMathUtil.h"
#include "app/GNUtils.h"
#include "app/HardwareDetection.h"
#include "engine/actions/Actions.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/CatchWorld.h"
#include "levels/CustomObstacle.h"
#include "levels/LevelItemBush.h"

#include <cmath>
#include <cstdlib>

using CatchWorld::addSprite;

namespace {

constexpr const char* kEmptyFrame = "city_bg_empty.png";

// A collision outline of up to seven points, of which the first count are used. Raising the number
// of points in a row means raising count too, and the array size beyond seven.
struct Polygon {
    int count;
    engine::Vec2 points[7]; // px around the prop's centre
    LevelMaterialTypes material;
};

// A picture of a prop beside its main one: behind the actors in the back holder or over them in the front one.
struct Part {
    const char* frame;
    engine::Vec2 at;
    bool front;
    // Seconds a full turn takes; 0 never turns, -1 a random 1 to 5 s.
    float turnSeconds;
};

// One row of the prop table: main picture, offset from the placing point, outlines and extra
// pictures. Entries left out of a row are zeroed, so an unused outline has count 0 and an unused
// part has a null frame, which the loops test for.
struct Prop {
    int id;
    const char* frame;
    float dx, dy; // the picture's centre from the placing point, px
    bool tilts;
    Polygon polygons[2]; // unused ones have no points
    Part parts[2];       // unused ones have no frame
};

constexpr LevelMaterialTypes kWood = LevelMaterialWood, kRock = LevelMaterialRock, kMetal = LevelMaterialMetal;

// Rows are found by id, so their order is free and the numbers may have gaps. The chimneys are the
// ones that do not tilt, and their outlines reach far below the centre so that the shaft extends
// into a sloping roof.
const Prop kProps[] = {
    {2, "city_game_air_went.png", 60, 35, true,
     {{6, {{49, -50}, {49, 4}, {39, 15}, {-42, 15}, {-53, 5}, {-53, -50}}, kMetal},
      {4, {{36, -3}, {26, 30}, {-26, 30}, {-36, -3}}, kMetal}},
     {{"city_game_air_went_propel.png", {1, -8}, false, -1}, {"city_game_air_went_front.png", {0, 0}, false, 0}}},
    {3, "city_game_air_went_2.png", 48, 42, true,
     {{5, {{31, -48}, {31, 6}, {0, 40}, {-32, 6}, {-32, -48}}, kMetal}}, {}},
    {4, "city_game_plant_1_base.png", 46, 32, true,
     {{4, {{21, -40}, {21, -19}, {-18, -19}, {-18, -40}}, kRock},
      {6, {{17, -27}, {23, 12}, {20, 24}, {-17, 24}, {-19, 12}, {-11, -27}}, kWood}},
     {}},
    {5, "city_game_plant_2_base.png", 30, 32, true,
     {{4, {{21, -40}, {21, -19}, {-20, -19}, {-20, -40}}, kRock},
      {6, {{15, -25}, {17, -5}, {9, 16}, {-1, 28}, {-19, 3}, {-15, -25}}, kWood}},
     {}},
    {6, "city_game_wooden_box_1.png", 38, 34, true, {{4, {{-33, -49}, {31, -49}, {31, 32}, {-32, 32}}, kWood}}, {}},
    {7, "city_game_wooden_box_2.png", 38, 34, true, {{4, {{-31, -49}, {28, -49}, {28, 33}, {-30, 33}}, kWood}}, {}},
    {8, "city_game_chimney_1_base.png", 38, 34, false,
     {{4, {{23, -101}, {23, 10}, {-25, 10}, {-25, -101}}, kMetal},
      {6, {{-20, -52}, {18, -52}, {30, 14}, {23, 34}, {-26, 34}, {-33, 13}}, kMetal}},
     {}},
    {9, "city_game_chimney_2_base.png", 38, 34, false,
     {{4, {{20, -99}, {25, 10}, {-25, 10}, {-22, -99}}, kRock},
      {7, {{-17, -42}, {15, -42}, {27, 8}, {28, 29}, {0, 36}, {-28, 29}, {-27, 7}}, kMetal}},
     {}},
    {10, "city_game_chimney_3_base.png", 38, 34, false,
     {{4, {{30, -113}, {34, 28}, {-33, 28}, {-29, -113}}, kRock},
      {5, {{0, -47}, {36, 23}, {36, 44}, {-37, 44}, {-37, 23}}, kMetal}},
     {}},
    {11, "city_game_chimney_4_base.png", 38, 37, false,
     {{4, {{21, -113}, {27, 28}, {-30, 28}, {-25, -113}}, kRock},
      {7, {{0, -96}, {34, 20}, {34, 36}, {15, 44}, {-18, 44}, {-35, 36}, {-35, 20}}, kRock}},
     {}},
    {18, "city_game_detail_obstacle_windmill.png", 70, 98, true,
     {{4, {{34, 41}, {32, 93}, {-24, 93}, {-28, 41}}, kWood}},
     {{"city_game_detail_obstacle_windmill_front.png", {0, 0}, true, 0},
      {"city_game_detail_obstacle_windmill_propel.png", {5, 66}, true, 4}}},
    {19, "city_game_detail_obstacle_watertank.png", 60, 98, true,
     {{6, {{34, 44}, {38, 108}, {26, 115}, {-19, 115}, {-32, 108}, {-28, 44}}, kMetal}},
     {{"city_game_detail_obstacle_watertank_front.png", {0, 0}, true, 0}}},
};

// Used for an id without a row: it shows the empty frame and has no outlines or parts, so placing
// it runs the normal path without adding an obstacle.
const Prop kEmptyProp{0, kEmptyFrame, 0, 0, true, {}, {}};

const Prop& propOf(int id) {
    for (const Prop& prop : kProps)
        if (prop.id == id) return prop;
    return kEmptyProp;
}

// These ids must stay consecutive, because the number in the chimney's picture name is computed
// from the distance to the first one.
constexpr int kFirstChimney = 8, kLastChimney = 11;

// The chimney top that matches the roof's steepness, and how much higher the chimney stands on it.
struct ChimneyTop {
    int k;
    float lift; // px
};
// Only the steepness counts, not the direction: -13 degrees gives top 2 with no lift, 30 degrees
// gives top 5 raised by 4 px. A value on a limit belongs to the steeper step, so 8 gives top 1.
ChimneyTop chimneyTopFor(float angle) {
    const float steepness = std::fabs(angle);
    if (steepness < 8) return {0, 0};
    if (steepness < 12) return {1, 0};
    if (steepness < 15) return {2, 0};
    if (steepness < 20) return {3, 0};
    if (steepness < 28) return {4, 2};
    return {5, 4};
}

// The large obstacles: their kind and the two ship lines over them (half-widths and heights, px).
struct LargeObstacle {
    int id;
    CustomObstacleItemIds kind;
    float halfWidth1, halfWidth2, height1, height2;
};
// The second line of each entry lies 10 px above the first and is at least as wide. The ids here
// are claimed before the prop table is searched.
constexpr LargeObstacle kLargeObstacles[] = {
    {22, CustomObstacleBillboardOneFlame, 125, 150, 290, 300},
    {23, CustomObstacleBillboardTwoFlames, 200, 250, 390, 400},
    {24, CustomObstacleWaterTower, 175, 175, 290, 300},
    {25, CustomObstacleHangingContainer, 180, 180, 390, 400},
};
constexpr int kCraneObstacleId = 25;

// The id range of a prop type, as `randomNumberFrom` takes it; the placeholder types' pairs are reversed.
struct TypeRange {
    int lo, hi;
    float shift; // px added to x first
};
// Types without a case draw from 2 to 11, which takes in the small props and the chimneys. Type 8
// has equal bounds and so asks for 23 alone. Ids 13 to 16, 27 and 28 have no row in the prop table
// and end up as the empty prop.
TypeRange rangeOf(LevelElementTypes type) {
    switch (static_cast<int>(type)) {
    case 2: return {14, 13, 0};
    case 3:
    case 4: return {16, 15, 0};
    case 5: return {28, 27, 200};
    case 6: return {22, 25, 0};
    case 7: return {18, 19, 0};
    case 8: return {23, 23, 0};
    default: return {2, 11, 0};
    }
}

std::shared_ptr<engine::Sprite> addPart(engine::Node* holder, const Part& part) {
    auto sprite = addSprite(nullptr, part.frame, part.at, 1, engine::Vec2(0.5f, 0.5f));
    if (!sprite) return sprite;
    // The explicit order 1 matters because the main picture joins the back holder after its parts.
    holder->addChild(sprite.get(), 1);
    // A negative time means a random turn of 1 to 5 s, drawn per part, so neighbouring vents do
    // not spin in step. Zero starts no action at all.
    const float seconds = part.turnSeconds < 0 ? 1 + 4 * CatchWorld::unitRandom() : part.turnSeconds;
    if (seconds > 0) sprite->run(engine::act::forever(engine::act::rotateBy(seconds, 360)));
    return sprite;
}

} // namespace

void Catch_city::addGameElementWithId(int id, const engine::Vec2& position) { addGameElementWithId(id, position, false); }

void Catch_city::addGameElementWithId(int id, const engine::Vec2& position, bool mirror) {
    // Large obstacles leave here, before any holder is created; they bring their own object and
    // ignore mirror.
    for (const LargeObstacle& large : kLargeObstacles)
        if (large.id == id) return addLargeObstacle(id, position);

    const Prop& prop = propOf(id);
    // Both holders start without a parent. The back one joins the level objects and the front one
    // the front graphics holder, so a prop can have parts behind and in front of the actors.
    auto back = CatchWorld::addLayerHolder(nullptr, kEmptyFrame);
    auto front = CatchWorld::addLayerHolder(nullptr, kEmptyFrame);
    const engine::Vec2 foot(position.x + prop.dx, position.y);
    // The roof is sampled under the picture's centre, not at the left edge of the footprint, so a
    // prop on a slope stands at the height of its middle.
    const engine::Vec2 surface = surfacePointAtPosition(foot);
    const float angle = surfaceAngleAtPosition(foot);

    const bool chimney = id >= kFirstChimney && id <= kLastChimney;
    float dy = prop.dy;
    if (chimney) {
        // Chimneys stand upright and lean their picture towards a roof falling to the right.
        const ChimneyTop top = chimneyTopFor(angle);
        dy += top.lift;
        // Replaces the caller's mirror flag, because the sloped picture has to match the roof.
        // Angles count clockwise, so a positive one means the roof falls to the right.
        mirror = angle > 0;
        // The first number runs from 1 to 4 for ids 8 to 11: id 10 on a 13 degree roof uses
        // city_game_chimney_3_angle_2.png.
        addSprite(back.get(), GNUtils::sprintf("city_game_chimney_%d_angle_%d.png", id - kFirstChimney + 1, top.k),
                  engine::Vec2(0, 0), 1, engine::Vec2(0.5f, 0.5f));
    }
    // The outlines are placed relative to position, so the height difference to the roof is added
    // here. With position.y at 300, a roof at 340 and dy at 35 the offset is 75, which puts the
    // centre at 375, the same height the picture gets below.
    const engine::Vec2 offset(prop.dx, surface.y - position.y + dy);
    // Must follow the same rule as the picture's rotation further down, or outline and picture
    // would drift apart on slopes.
    const float fixtureAngle = prop.tilts ? angle : 0;
    for (const Polygon& polygon : prop.polygons)
        if (polygon.count > 0)
            CatchWorld::addGroundPolygon(*this, polygon.points, polygon.count, polygon.material, position, offset,
                                         mirror, fixtureAngle);
    for (const Part& part : prop.parts)
        if (part.frame) addPart(part.front ? front.get() : back.get(), part);

    if (id == 4 || id == 5) {
        // The two plants get a separate foliage sprite. It is added to the back holder, so it
        // moves and tilts with the pot, and is also passed to the bush item.
        auto bush = addSprite(nullptr, id == 4 ? "city_game_plant_1_bush.png" : "city_game_plant_2_bush.png",
                              engine::Vec2(0, -13), 1, engine::Vec2(0.5f, 0.35f));
        if (bush) {
            back->addChild(bush.get(), 1);
            if (auto item = LevelItemBush::createWithFrontBush(bush, nullptr)) {
                item->_swingResponse = 0.7f;
                // The areas are in level coordinates and start from the placing point: plant 4
                // placed at (100, 300) gets a 70 by 70 area from (111, 297).
                const engine::Rect area = id == 4 ? engine::Rect(position.x + 11, position.y - 3, 70, 70)
                                                  : engine::Rect(position.x, position.y - 8, 60, 80);
                addBushActionArea(area, item, 1);
            }
        }
    }
    // The windmill and the water tank are the tall props, so they also register two horizontal
    // lines for the ship, 150 px long and 10 px apart, with opposite flags.
    if (id == 18 || id == 19) {
        addAreaForShipToAvoid(engine::Vec2(position.x, position.y + 140),
                              engine::Vec2(position.x + 150, position.y + 140), true);
        addAreaForShipToAvoid(engine::Vec2(position.x, position.y + 150),
                              engine::Vec2(position.x + 150, position.y + 150), false);
    }

    addSprite(back.get(), prop.frame, engine::Vec2(0, 0), 1, engine::Vec2(0.5f, 0.5f));
    _levelObjectsNode->addChild(back.get());
    const engine::Vec2 standing = surfacePointAtPosition(engine::Vec2(position.x + prop.dx, position.y + dy));
    const float standingAngle = surfaceAngleAtPosition(standing);
    // The roof lookup gives the ground height and dy lifts the centre above it; for chimneys dy
    // already includes the extra lift of the chosen top.
    back->setPosition(engine::Vec2(standing.x, standing.y + dy));
    // Flipping the holder mirrors all pictures in it together, about the prop's centre.
    if (mirror) back->setScaleX(-1);
    if (prop.tilts) back->setRotation(standingAngle);

    if (auto layer = FrontGraphicsHolder::sharedHolder()) layer->addLevelBatchNodeItem(front, 1);
    // The front holder copies its placement from the back one, so this has to stay after the
    // position, flip and rotation are set. Otherwise the front parts would separate from the prop.
    front->setPosition(back->position());
    front->setScaleX(back->scaleX());
    front->setRotation(back->rotation());
}

void Catch_city::addLargeObstacle(int id, const engine::Vec2& position) {
    const LargeObstacle* large = nullptr;
    for (const LargeObstacle& candidate : kLargeObstacles)
        if (candidate.id == id) large = &candidate;
    if (!large) return;
    auto obstacle = CustomObstacle::createWithWorld(_world, large->kind, position, _levelObjectsNode);
    // Without an obstacle the ship lines are left out too, so the ship does not avoid an empty
    // place.
    if (!obstacle) return;
    _levelObjectsNode->addChild(obstacle.get());
    // Here position.x is the middle of the obstacle, unlike the small props, whose position is the
    // left edge. Id 22 at (1000, 200) gives a line from 875 to 1125 at height 490 and one from 850
    // to 1150 at height 500.
    addAreaForShipToAvoid(engine::Vec2(position.x - large->halfWidth1, position.y + large->height1),
                          engine::Vec2(position.x + large->halfWidth1, position.y + large->height1), true);
    addAreaForShipToAvoid(engine::Vec2(position.x - large->halfWidth2, position.y + large->height2),
                          engine::Vec2(position.x + large->halfWidth2, position.y + large->height2), false);
    // The hanging container gets a crane mast in the background, up to 200 px to either side of
    // it.
    if (id == kCraneObstacleId) addCraneToPositionX(position.x + (2 * CatchWorld::unitRandom() - 1) * 200);
}

void Catch_city::addCraneToPositionX(float x) {
    constexpr int kPieces = 14;
    const float windowWidth = HardwareDetection::scaledWinSizeInverted().width;
    // The mast is drawn into the middle band, so the background has to be created first; without
    // the band, or with a window width of 0, no mast appears.
    if (!_backgroundObjectLayer || windowWidth <= 0) return;
    // Where the middle band shows the point x when the camera looks at it.
    const float mastX = (x / windowWidth + 0.5f) * 2 * 280 - 0.25f * windowWidth;
    // Stacks 14 pieces 102 px apart, with centres from -200 up to 1126.
    for (int i = 0; i < kPieces; ++i)
        addSprite(_backgroundObjectLayer.get(), "city_crane_piece.png", engine::Vec2(mastX, 102.0f * i - 200), 1,
                  engine::Vec2(0.5f, 0.5f));
}

void Catch_city::addGameElementWithType(LevelElementTypes type, const engine::Vec2& position, float spread) {
    // The base class handles the type first, then the city adds its own prop for the same call.
    CatchLevel::addGameElementWithType(type, position, spread);
    const TypeRange range = rangeOf(type);
    // The shift is applied before the spread, so type 5 is scattered around a point 200 px further
    // right. The pick supplies the id, final position and mirroring together.
    const auto pick =
        CatchWorld::pickElement(range.lo, range.hi, engine::Vec2(position.x + range.shift, position.y), spread);
    addGameElementWithId(pick.id, pick.position, pick.mirror);
}
