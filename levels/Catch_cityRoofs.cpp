// The city's roof pieces: building edges, slopes and flat runs with their facades, the roof hatch and the cliff.

#include "levels/Catch_city.h"

#include "app/DataNode.h"
#include "app/DravikMathUtil.h"
#include "app/GNUtils.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/CatchWorld.h"
#include "levels/GroundInfo.h"
#include "levels/LevelInfo.h"

#include <algorithm>
#include <cmath>

using CatchWorld::addGroundPolygon;
using CatchWorld::addSprite;

namespace {

constexpr float kLookAhead = 20;      // px into the building from a piece's x
constexpr float kArtLift = 80;        // px from a piece's surface to its pictures' anchor line
constexpr float kArtAnchorHeight = 160; // px of a roof picture above its anchor line
constexpr float kTileWidth = 80;      // px of one flat tile and one facade scale unit
constexpr int kWidestTile = 4;
constexpr int kWallBricks = 10;
constexpr float kWallBrickPitch = 108; // px
constexpr float kSlopeFloor = -600;    // y every slope reaches down to
constexpr float kFlatDepth = 800;      // px a flat roof reaches down
constexpr float kTopDepth = 100;       // px of a metal or garden top layer
const engine::Vec2 kNoOffset(0, 0);

// What a roof kind is made of and how its pictures are named.
struct RoofLook {
    const char* word;      // edges and flat tiles
    const char* slopeWord; // slopes: garden roofs slope in brick
    LevelMaterialTypes top;
    LevelMaterialTypes edge;
    bool layered; // a top layer over a rock body
};

// Kinds other than metal and garden fall through to brick, so the result is usable for whatever
// kind a position yields. The looks are static, so callers may keep the reference.
const RoofLook& lookOf(RoofTypes kind) {
    static const RoofLook kMetal{"metal", "metal", LevelMaterialMetal, LevelMaterialMetal, true};
    static const RoofLook kGarden{"garden", "brick", LevelMaterialGround, LevelMaterialWood, true};
    static const RoofLook kBrick{"brick", "brick", LevelMaterialRock, LevelMaterialRock, false};
    if (kind == RoofTypeMetal) return kMetal;
    if (kind == RoofTypeGarden) return kGarden;
    return kBrick;
}

// Width and rise come from the size word in units of 80 px: "3x2" is 240 wide and 160 high. The
// word also goes into the picture names, so the three values of an entry have to agree.
struct SlopeShape {
    float width, rise; // px
    const char* size;  // of the picture names, "WxH"
};

// Ids 3 to 9.
constexpr SlopeShape kSlopes[] = {{80, 80, "1x1"},  {160, 80, "2x1"},  {160, 160, "2x2"}, {240, 80, "3x1"},
                                  {240, 160, "3x2"}, {320, 80, "4x1"}, {400, 80, "5x1"}};
// The id range and the table go together: 9 - 3 + 1 = 7 entries, one per id. A new slope needs a
// table entry and a higher last id, because addSlope indexes without a check of its own.
constexpr int kFirstSlopeId = 3;
constexpr int kLastSlopeId = 9;

// A roof picture stands on the line 80 px above the surface whatever its height.
void anchorOnArtLine(engine::Sprite& sprite, float anchorX) {
    // The anchor is a fraction of the picture's height, so the fixed 160 px is divided by it. A
    // picture 320 px high gets 0.5 and one 200 px high gets 0.8; both then have their bottom edge
    // 160 px under the line, which is 80 px under the roof surface. A height of zero would divide
    // by zero and gets anchor 0 instead.
    const float height = sprite.contentSize().height;
    sprite.setAnchorPoint(engine::Vec2(anchorX, height > 0 ? kArtAnchorHeight / height : 0));
}

// The facade colour strip below a piece: width and height in tiles of 80 px, hanging from (x, y).
void addFacade(engine::Node* parent, float x, float y, float width, float depth, const engine::Color3B& colour) {
    // The anchor is the top left corner, so the two scales below stretch the strip to the right
    // and downwards while its top edge stays on y. A width of 240 gives a horizontal scale of 3.
    auto facade = addSprite(parent, "city_ground_color.png", engine::Vec2(x, y), 1, engine::Vec2(0, 1));
    if (!facade) return;
    facade->setScaleX(width / kTileWidth);
    facade->setScaleY(depth / kTileWidth);
    facade->setColour(colour);
}

// Builds the collision body of a flat run in coordinates relative to its left end. A layered roof
// gets two overlapping polygons, a plain one a single block of rock down to the same depth.
void addFlatRoofBody(Level& level, const RoofLook& roof, const engine::Vec2& position, float width) {
    if (roof.layered) {
        // The lower corners are drawn in by 3 px on both sides, so the layer narrows slightly
        // towards its bottom.
        addGroundPolygon(level, {{0, 0}, {3, -kTopDepth}, {width - 3, -kTopDepth}, {width, 0}}, roof.top, position,
                         kNoOffset, false);
        // The rock starts 10 px under the surface, which leaves the surface itself to the top
        // material. It still overlaps the 100 px layer, so there is no gap between the two.
        addGroundPolygon(level, {{0, -10}, {0, -kFlatDepth}, {width, -kFlatDepth}, {width, -10}}, LevelMaterialRock,
                         position, kNoOffset, false);
    } else {
        addGroundPolygon(level, {{0, 0}, {0, -kFlatDepth}, {width, -kFlatDepth}, {width, 0}}, LevelMaterialRock,
                         position, kNoOffset, false);
    }
}

} // namespace

void Catch_city::addGroundBlockWithId(int id, const engine::Vec2& position) {
    addGroundBlockWithId(id, position, false);
}

// Ids 1 and 2 are the narrow and wide edges, 3 to 9 the slopes, and other ids build nothing. This
// test is what keeps the slope table's index in range.
void Catch_city::addGroundBlockWithId(int id, const engine::Vec2& position, bool mirror) {
    if (id == 1 || id == 2) addBuildingEdge(id, position, mirror);
    else if (id >= kFirstSlopeId && id <= kLastSlopeId) addSlope(id, position, mirror);
}

void Catch_city::addBuildingEdge(int id, const engine::Vec2& position, bool mirror) {
    const float x = position.x, y = position.y;
    // An edge stands right on a building's border, so kind and colour are read 20 px inside the
    // building. That is to the right of x for a plain edge and to the left for a mirrored one.
    const float look = mirror ? x - kLookAhead : x + kLookAhead;
    const RoofTypes kind = rooftypeWithPositionX(look);
    const engine::Color3B colour = buildingColorAtPositionX(look);
    const RoofLook& roof = lookOf(kind);

    // The wall column is built just where the building ends. Its ten bricks step down by 108 px,
    // so the last one is placed at y - 972.
    if (isEndOfTheBuildingAtPositionX(x)) {
        for (int i = 0; i < kWallBricks; ++i) {
            auto brick = addSprite(nullptr, "city_building_wall_brick_white.png",
                                   engine::Vec2(x, y - kWallBrickPitch * i), 1, engine::Vec2(0.24f, 1));
            // The bricks share one picture, so if one can't be made there is no point in trying
            // the rest.
            if (!brick) break;
            brick->setColour(colour);
            // The negative scale flips the brick about its anchor, 24% in from its left side, so
            // its position can stay the same.
            if (mirror) brick->setScaleX(-1);
            _groundNode->addChild(brick.get(), 1);
        }
    }

    // The edge shapes reach outwards from the wall to negative x: 2 px for the narrow one, 24 px
    // for wide metal and 28 px for the other wide ones. They all meet the wall between 0 and -50.
    const bool narrow = id == 1;
    if (narrow)
        addGroundPolygon(*this, {{0, 0}, {-2, 0}, {-2, -30}, {0, -50}}, roof.edge, position, kNoOffset, mirror);
    else if (kind == RoofTypeMetal)
        addGroundPolygon(*this, {{0, 0}, {-24, -18}, {-24, -36}, {0, -50}}, roof.edge, position, kNoOffset, mirror);
    else
        addGroundPolygon(*this, {{0, 0}, {-28, -10}, {-28, -36}, {0, -50}}, roof.edge, position, kNoOffset, mirror);

    // The name joins width and roof word, so id 1 on a garden roof asks for
    // "city_ground_edge_narrow_garden.png". The picture's right side sits on x, which makes it
    // reach outwards like the polygon, and the mirrored one flips about that same line.
    auto edge = addSprite(nullptr, GNUtils::sprintf("city_ground_edge_%s_%s.png", narrow ? "narrow" : "wide", roof.word),
                          engine::Vec2(x, y + kArtLift), 1, engine::Vec2(1, 0));
    if (!edge) return;
    anchorOnArtLine(*edge, 1);
    if (mirror) edge->setScaleX(-1);
    _groundDetailNode->addChild(edge.get(), 1);
}

// The id has to be within 3 to 9. The position is the bottom left corner of the footprint,
// mirrored or not, which is why the look-ahead goes to the right in both cases.
void Catch_city::addSlope(int id, const engine::Vec2& position, bool mirror) {
    const SlopeShape& shape = kSlopes[id - kFirstSlopeId];
    const float x = position.x, y = position.y, w = shape.width, h = shape.rise;
    const RoofTypes kind = rooftypeWithPositionX(x + kLookAhead);
    const engine::Color3B colour = buildingColorAtPositionX(x + kLookAhead);
    const RoofLook& roof = lookOf(kind);
    // A mirrored slope is built from its right end, so that the shape and pictures, flipped about
    // this anchor, still cover x to x + w.
    const engine::Vec2 anchor(mirror ? x + w : x, y);

    // The polygons are relative to the anchor, so the common floor is converted: at y = 200 it
    // becomes -800, which ends at -600 in the level. The body keeps its shape only while y lies
    // well above that floor.
    const float floor = kSlopeFloor - y;
    if (roof.layered) {
        addGroundPolygon(*this, {{w, h}, {0, 0}, {3, -kTopDepth}, {w - 3, h - kTopDepth}}, roof.top, anchor,
                         kNoOffset, mirror);
        addGroundPolygon(*this, {{w, h - 10}, {0, -10}, {0, floor}, {w, floor}}, LevelMaterialRock, anchor, kNoOffset,
                         mirror);
    } else {
        addGroundPolygon(*this, {{w, h}, {0, 0}, {0, floor}, {w, floor}}, LevelMaterialRock, anchor, kNoOffset,
                         mirror);
    }

    // The depth grows with y so that the strip ends at -320 at whatever height the slope stands:
    // at y = 160 it is 480 px deep. It hangs from the foot of the slope, and the shade picture
    // below colours the wedge above it.
    addFacade(_groundNode.get(), x, y, w, y + 320, colour);
    const engine::Vec2 artAt(anchor.x, y + kArtLift);
    auto shade = addSprite(_groundNode.get(), GNUtils::sprintf("city_ground_%s_color.png", shape.size), artAt, 1,
                           engine::Vec2(0, 0));
    // Only the shade takes the building's colour. The surface picture shows the roof material and
    // keeps its own colours. Either may be missing without affecting the other.
    if (shade) {
        anchorOnArtLine(*shade, 0);
        shade->setColour(colour);
        if (mirror) shade->setScaleX(-1);
    }
    auto surface = addSprite(_groundDetailNode.get(),
                             GNUtils::sprintf("city_ground_%s_%s.png", shape.size, roof.slopeWord), artAt, 1,
                             engine::Vec2(0, 0));
    if (surface) {
        anchorOnArtLine(*surface, 0);
        if (mirror) surface->setScaleX(-1);
    }

    // These are the left and right ends of the surface, not its lower and upper ones. A mirrored
    // 2x1 slope at (100, 50) runs from (100, 130) down to (260, 50).
    const engine::Vec2 low(x, mirror ? y + h : y), high(x + w, mirror ? y : y + h);
    if (auto ground = GroundInfo::createWithStartPosition(low, high)) _groundInfos.push_back(ground);
    addAreaForShipToAvoid(low, high, false);
}

void Catch_city::addFlatGroundToPosition(const engine::Vec2& position, float width) {
    const float x = position.x, y = position.y;
    const RoofTypes kind = rooftypeWithPositionX(x + kLookAhead);
    const engine::Color3B colour = buildingColorAtPositionX(x + kLookAhead);
    const RoofLook& roof = lookOf(kind);

    // A run of no width has no body (its top layer alone would still make a sliver).
    if (width > 0) addFlatRoofBody(*this, roof, position, width);

    // Tiles of 1 to 4 units, never wider than what is left to the nearest unit; a run under half a unit gets none.
    float left = width;
    // Take a width of 280: 3.5 units round to 4, and a tile of 2 leaves 120 px. That rounds to 2
    // units, and a tile of 1 leaves 40 px, which ends the run. Rounding up lets a tile reach up to
    // half a unit past the end.
    while (left > 0) {
        const int fit = static_cast<int>(std::round(left / kTileWidth));
        if (fit < 1) break;
        const int n = static_cast<int>(DravikMathUtil::randomNumberFrom(1, std::min(fit, kWidestTile)));
        addSprite(_groundDetailNode.get(), GNUtils::sprintf("city_ground_%dx0_%s.png", n, roof.word),
                  engine::Vec2(x + width - left, y), 1, engine::Vec2(0, 0.5f));
        left -= kTileWidth * static_cast<float>(n);
        if (left < kTileWidth) break;
    }

    // As with slopes, adding y fixes the strip's lower end, here at -300 on a deep floor and at
    // -100 otherwise or without a level record.
    const bool deep = _levelInfo && _levelInfo->deepFloor;
    addFacade(_groundNode.get(), x, y, width, y + (deep ? 300 : 100), colour);
    // A run at height zero is left out of the ship's areas, but it still gets its ground record
    // below.
    if (y != 0) addAreaForShipToAvoid(position, engine::Vec2(x + width, y), false);
    if (auto ground = GroundInfo::createWithStartPosition(position, engine::Vec2(x + width, y)))
        _groundInfos.push_back(ground);
}

std::vector<std::shared_ptr<SpawnPoint>> Catch_city::addSwampToPosition(const engine::Vec2& position, int type,
                                                                       int variant) {
    std::vector<std::shared_ptr<SpawnPoint>> points;
    float outlineWidth = 50;
    // The range test relies on the four hole types being consecutive in their enum. These go to
    // the base class; the hatch is the city's own, and other types return an empty list.
    if (type >= SpawnPositionHoleOne && type <= SpawnPositionHoleFour) {
        points = CatchLevel::addSwampToPosition(position, type, variant);
        if (type == SpawnPositionHoleTwo) outlineWidth = 100;
        else if (type == SpawnPositionHoleThree) outlineWidth = 150;
        else if (type == SpawnPositionHoleFour) outlineWidth = 200;
    } else if (type == SpawnPositionHoleHatch) {
        points = addRoofHatch(position, variant);
    }
    // The outline width, 50 px per hole size, is used for this debug box alone and has no effect
    // on the spawn points.
    auto front = FrontGraphicsHolder::sharedHolder();
    if (_drawDebugAreas && front)
        front->addDebugAreaToPosition(engine::Vec2(position.x, position.y - 100), engine::Size(outlineWidth, 120),
                                      engine::Color3B(255, 0, 0), "SWAMP");
    return points;
}

std::vector<std::shared_ptr<SpawnPoint>> Catch_city::addRoofHatch(const engine::Vec2& position, int variant) {
    constexpr int kHatchPoints = 3;
    constexpr float kCentreX = 25;  // px from the hatch's x
    constexpr float kSpriteLift = 6; // px above the roof
    const float x = position.x, y = position.y;

    auto area = DataNode::create();
    area->rect = engine::Rect(x + 15, y, 70, 10);
    _swampRecords.push_back(area);

    const engine::Vec2 probe(x + kCentreX, y);
    // Height and tilt are read at the hatch's centre, so the pictures, the mask and the rims all
    // follow the roof that is really there, even if it differs from the y passed in.
    const engine::Vec2 surface = surfacePointAtPosition(probe);
    const float angle = surfaceAngleAtPosition(probe);

    std::vector<std::shared_ptr<SpawnPoint>> points;
    auto container = addMaskedActorContainerWithYOffset(surface.y);
    // The points share one place and one masked container. Even variants pass true for the flag
    // and odd ones false. A point that can't be made is skipped, so the list may hold fewer than
    // three.
    for (int i = 0; i < kHatchPoints; ++i)
        if (auto point = addEnemyGroundSpawnPointAtPosition(engine::Vec2(x + kCentreX, surface.y), false,
                                                            (variant & 1) == 0, container, GroundSpawnCityHatch))
            points.push_back(point);

    const engine::Vec2 centre(x + kCentreX, surface.y + kSpriteLift);
    if (auto hatch = addSprite(_levelObjectsNode.get(), "city_game_swamp_hatch_1.png", centre, 1,
                               engine::Vec2(0.5f, 0.5f)))
        hatch->setRotation(angle);
    // The front half goes to the front graphics with the same centre and angle as the back half,
    // so the two line up on a sloping roof.
    auto hatchFront = GNUtils::createSprite("city_game_swamp_hatch_1_front.png", centre);
    auto front = FrontGraphicsHolder::sharedHolder();
    if (hatchFront && front) {
        hatchFront->setRotation(angle);
        front->addLevelBatchNodeItem(hatchFront);
    }

    // The rims turn with the roof about the hatch centre; their deep bottoms stay put.
    const float radians = -angle * 3.14159265f / 180.0f;
    // The sprites' angle runs the opposite way to the sine and cosine, hence the minus above. An
    // angle of 90 turns the corner (56, -7) into (-7, -56).
    const float c = std::cos(radians), s = std::sin(radians);
    const auto turned = [&](float px, float py) {
        return angle != 0 ? engine::Vec2(px * c - py * s, px * s + py * c) : engine::Vec2(px, py);
    };
    // This moves the rims' origin to the hatch centre. With y = 100 and a surface at 104 it is
    // (25, 10), which puts the origin 6 px above the roof, like the sprites.
    const engine::Vec2 offset(kCentreX, surface.y - y + kSpriteLift);
    const engine::Vec2 rightRim[] = {{56, -166}, turned(56, -7), turned(34, 5), {1, -163}, turned(1, -13)};
    const engine::Vec2 leftRim[] = {{-56, -166}, turned(1, -13), {1, -163}, turned(-32, 5), turned(-56, -7)};
    // The count passed with a rim has to match its array. Both rims contain the same two points at
    // x = 1, so they meet under the opening.
    addGroundPolygon(*this, rightRim, 5, LevelMaterialMetal, position, offset, false);
    addGroundPolygon(*this, leftRim, 5, LevelMaterialMetal, position, offset, false);
    return points;
}

void Catch_city::addCliffToPosition(const engine::Vec2& position, bool mirror) {
    CatchWorld::addCliff(*this, "city_", position, mirror, 5);
}
