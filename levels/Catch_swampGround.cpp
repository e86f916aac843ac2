// The swamp's ground blocks: the flat bank piece and the slope, with their collision polygons.

#include "levels/Catch_swamp.h"

#include "app/GNUtils.h"
#include "levels/CatchWorld.h"
#include "levels/LevelInfo.h"

#include <vector>

namespace {

// Places one ground block: its collision polygons, the line the ship avoids, and its picture. The
// polygons are fixed tables around a centre set from the block's top, so groundBlockHeight moves
// collision and art together. Id 1 is the flat piece and id 2 the slope, and mirroring must agree
// in all three parts.
constexpr float kSpriteAnchorY = 0.8566667f;
constexpr float kCentreDrop = 108; // px below the block's top to its polygons' centre
constexpr float kBlockWidth = 200;

using CatchWorld::Polygon;

const std::vector<Polygon>& flatBlockPolygons() {
    static const std::vector<Polygon> polygons = {
        {{{3.4375f, 3.0625f}, {3.125f, 3.375f}, {-3.125f, 3.375f}, {-3.4375f, 3.0625f}, {-3.4375f, -3.1875f},
          {3.4375f, -3.1875f}}}};
    return polygons;
}

// Two overlapping convex pieces, since a Box2D polygon must be convex and holds at most eight
// vertices by default.
const std::vector<Polygon>& slopeBlockPolygons() {
    static const std::vector<Polygon> polygons = {
        {{{4.21875f, 3.0625f}, {3.90625f, 3.375f}, {2.875f, 3.3125f}, {2.15625f, 2.90625f}, {-0.375f, 0.15625f},
          {-0.8125f, -1.03125f}, {-0.8125f, -3.1875f}, {4.21875f, -3.1875f}}},
        {{{0.3125f, -3.1875f}, {0.375f, 0.625f}, {-2.5625f, -1.21875f}, {-2.875f, -1.53125f}, {-2.875f, -3.1875f}}}};
    return polygons;
}

} // namespace

void Catch_swamp::addGroundBlockWithId(int id, const engine::Vec2& position, bool mirror) {
    const float height = _levelInfo ? _levelInfo->groundBlockHeight : 0;
    const engine::Vec2 top(position.x, position.y + height);
    // Other ids get only an empty picture, with no polygons and no ship line.
    if (id != 1 && id != 2) {
        CatchWorld::addSprite(_groundNode.get(), "swamp_bg_empty.png", top, 1, engine::Vec2(0, 0));
        return;
    }
    const bool slope = id == 2;
    // Mirroring reflects the centre within the 200 px block: 200 - 75 = 125. The flat piece is
    // centred, so 100 serves both ways.
    const float centreX = !slope ? 100 : (mirror ? 125 : 75);
    CatchWorld::addPolygons(*this, slope ? slopeBlockPolygons() : flatBlockPolygons(), position,
                            engine::Vec2(centreX, height - kCentreDrop), mirror);

    // The line follows the slope, so a mirrored one falls from the top left to the bottom right.
    if (slope && mirror)
        addAreaForShipToAvoid(engine::Vec2(position.x, position.y + height),
                              engine::Vec2(position.x + kBlockWidth, position.y), false);
    else
        addAreaForShipToAvoid(position, engine::Vec2(position.x + kBlockWidth, position.y + height), false);

    const char* frame = slope ? "swamp_ground_2x3_1.png" : "swamp_ground_2x0_1.png";
    const engine::Vec2 at(slope && !mirror ? position.x - 50 : position.x, top.y);
    auto sprite = CatchWorld::addSprite(_groundNode.get(), frame, at, 1, engine::Vec2(0, kSpriteAnchorY));
    // Flipping about the right edge keeps the picture reaching right from the same x.
    if (sprite && mirror) {
        sprite->setAnchorPoint(engine::Vec2(1, kSpriteAnchorY));
        sprite->setScaleX(-1);
    }
    if (!slope)
        CatchWorld::addSprite(_groundNode.get(),
                              GNUtils::sprintf("swamp_grass_%d.png", CatchWorld::frameNumber(CatchWorld::unitRandom(), 6)),
                              engine::Vec2(position.x, top.y - 18), 1, engine::Vec2(0, 1));
}
