#pragma once

#include "engine/base/Types.h"
#include "levels/CatchWorld.h"
#include "levels/LevelMaterialTypes.h"

#include <box2d/box2d.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class CatchLevel;

namespace engine {
class Sprite;
} // namespace engine

// The ground pieces the worlds with a ground detail container build from: the sloped blocks the beach and the snow
// share and flat strips. `prefix` is the world's sprite prefix ("snow_"); `lift` raises a world's surface pictures
// above the ground line.
namespace CatchWorld {

// A polygon given in whole pixels, as the tables of the artwork list them.
Polygon pixelPolygon(LevelMaterialTypes material, std::initializer_list<b2Vec2> pixels);

// A block of ground rising from the left bottom corner of its footprint to its right top corner.
struct SlopeBlock {
    const char* size; // "WxH_n" of its frame, W and H in units of 100 px
    float width, height;
    float anchorY;
    std::vector<Polygon> polygons; // around the footprint's centre
};
// Ids 1 and 3 to 16 (the beach knows them up to 14); null for any other.
const SlopeBlock* slopeBlock(int id);

// The block's polygons, its picture on the detail container, the colour fill under it down to y = -320 and the
// ship's line along its surface.
void addSlopeBlock(CatchLevel& level, const std::string& prefix, const SlopeBlock& block,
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

} // namespace CatchWorld
