#pragma once

#include "engine/base/Types.h"
#include "levels/LevelMaterialTypes.h"

#include <box2d/box2d.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CatchLevel;
class Level;

namespace engine {
class Sprite;
} // namespace engine

// The ground pieces the worlds with a ground detail container build from: polygons given in whole pixels, the
// sloped blocks the beach and the snow share, flat strips and cliff edges. `prefix` is the world's sprite prefix
// ("snow_"); `lift` raises a world's surface pictures above the ground line.
namespace CatchWorld {

// A convex polygon in pixels around a base point.
struct PixelPolygon {
    LevelMaterialTypes material;
    std::vector<b2Vec2> points;
};

// Each polygon a fixture of the level's ground body around position + offset, negated in x first when mirrored.
void addPixelPolygons(Level& level, const std::vector<PixelPolygon>& polygons, const engine::Vec2& position,
                      const engine::Vec2& offset, bool mirror);

// A block of ground rising from the left bottom corner of its footprint to its right top corner.
struct SlopeBlock {
    const char* size; // "WxH_n" of its frame, W and H in units of 100 px
    float width, height;
    float anchorY;
    std::vector<PixelPolygon> polygons; // around the footprint's centre
};
// Ids 1 and 3 to 16 (the beach knows them up to 14); null for any other.
const SlopeBlock* slopeBlock(int id);

// The block's polygons, its picture on the detail container, the colour fill under it down to y = -320 and the
// ship's line along its surface. Without a block only an empty picture, a fill of no width and a ship line of no
// length.
void addSlopeBlock(CatchLevel& level, const std::string& prefix, const SlopeBlock* block,
                   const engine::Vec2& position, bool mirror, float lift);

// How deep a world's flat strips are coloured and how densely their detail sprites lie.
struct FlatGroundLook {
    float fillDepth;          // px below y = 0 the colour reaches
    float deepFillDepth;      // the same on a deep-floor level
    float detailSpacing;      // px of strip per detail sprite
    float deepDetailSpacing;  // the same on a deep-floor level
    float lift;
};
// A strip whose top edge runs from position to position + (width, 0): a box 800 px deep (unless the base ground
// box carries it, at height 0 of a level without deep floor), the surface strip, the colour fill, the ship's line
// off height 0, and detail sprites from `makeDetail` (each already in its container) strewn below the surface.
void addFlatGround(CatchLevel& level, const std::string& prefix, const engine::Vec2& position, float width,
                   const FlatGroundLook& look, const std::function<std::shared_ptr<engine::Sprite>()>& makeDetail);

// A cliff edge whose top is at position: facing, the left bank of a drop (ground to the left); else its mirror.
// The cliff area, the face and its slice going far down (both lowered by `drop`), the edge and wall polygons, and
// bushes at the foot of the facing bank.
void addCliff(CatchLevel& level, const std::string& prefix, const engine::Vec2& position, bool facing, float drop);

} // namespace CatchWorld
