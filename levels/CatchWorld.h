#pragma once

#include "app/Allocators.h"
#include "engine/base/Types.h"
#include "levels/LevelMaterialTypes.h"

#include <box2d/box2d.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class BodyTable;
class CatchLevel;
class DecorationItemInfo;
class Level;
class LevelActionArea;
class MiddleGraphicsHolder;
class Zombie;

namespace engine {
class Node;
class Sprite;
} // namespace engine

// What the five world classes share: the small pieces their backgrounds and builders are made of. Each world derives
// from `CatchLevel` and fills its world hooks (background, parallax, walls, holes, props, ground blocks, own areas);
// `WorldFactory` chooses the class by theme.
namespace CatchWorld {

// The colour of a picture that lies below the water line.
constexpr engine::Color3B kUnderwaterColour(205, 220, 255);

// The factory of every world class: allocated, then the whole level built; empty when the build fails.
template <typename World>
std::shared_ptr<World> create(b2World* world, const std::shared_ptr<MiddleGraphicsHolder>& middleGraphics,
                              BodyTable* bodies) {
    auto level = gn_vantic_allocator<World>::alloc();
    if (!level->initWithWorld(world, middleGraphics, bodies)) return {};
    return level;
}

// Tiles of one width that cover a band from left - margin to past right: ceil((right - left + margin) / width).
int bandTileCount(float left, float right, float margin, float tileWidth);

// A drift offset after one call: moved by the step unless frozen, then brought back by one period once it leaves
// the period below 0, so a band looped over that period never jumps.
float driftedOffset(float offset, float step, float period, bool frozen);

// A fresh draw of the C library generator in [0, 1).
float unitRandom();
// ceil(r x count), kept within 1..count (a draw of exactly 0 picks the first frame).
int frameNumber(float r, int count);
// A frame number 1..count drawn again and again until it differs from the previous one (0: none before).
int frameNumberOtherThan(int previous, int count);

// A whole number lo..hi (`DravikMathUtil::randomNumberFrom`) drawn again and again until it differs from the
// previous one (outside lo..hi: none before).
int randomNumberOtherThan(int previous, int lo, int hi);

// A prop a layout asks for by type: an id of the type's range (lo..hi as `DravikMathUtil::randomNumberFrom` takes
// them), mirrored half the time, moved right by up to `spread` to the nearest pixel; three draws in that order.
struct ElementPick {
    int id = 0;
    engine::Vec2 position;
    bool mirror = false;
};
ElementPick pickElement(int lo, int hi, const engine::Vec2& position, float spread);

// A sprite of a frame added to a parent, or an empty pointer, logged, when the frame is missing.
std::shared_ptr<engine::Sprite> addSprite(engine::Node* parent, const std::string& frame, const engine::Vec2& position,
                                          float scale, const engine::Vec2& anchor);
std::shared_ptr<engine::Sprite> addSprite(engine::Node* parent, const std::string& frame, const engine::Vec2& position,
                                          float scale, const engine::Vec2& anchor, int z);
// An empty layer holder of a frame at (0, 0), anchored at (0, 0), added to a parent; a frameless one when the frame
// is missing, so the layers keep their places.
std::shared_ptr<engine::Sprite> addLayerHolder(engine::Node* parent, const std::string& frame);

// A plain container node added to a parent (the level's ground and ground detail containers).
std::shared_ptr<engine::Node> addContainer(engine::Node* parent);

// A bush zombies can hide in: its picture on the front level sheet at z 1 and a bush action area of 80 x 60 px
// centred on its foot point. Empty, logged, when the picture is missing.
std::shared_ptr<engine::Sprite> addHidingBush(Level& level, const std::string& frame, const engine::Vec2& position,
                                              const engine::Vec2& anchor);

// Repeats forever a skew to (skew, 0) degrees and one to (-skew, 0), each over the seconds, sine eased.
void sway(engine::Node& node, float seconds, float skew);
// Repeats forever a scale to the first pair and one to the second, each over the seconds, sine eased.
void breathe(engine::Node& node, float seconds, const engine::Vec2& first, const engine::Vec2& second);

// One convex collision polygon of a ground piece or prop.
struct Polygon {
    std::vector<b2Vec2> vertices; // metres around the piece's centre
    LevelMaterialTypes material = LevelMaterialGround;
};
// Each polygon as a fixture of the level's ground body, in order, around position + offset (px), mirrored in x when
// asked.
void addPolygons(Level& level, const std::vector<Polygon>& polygons, const engine::Vec2& position,
                 const engine::Vec2& offset, bool mirror);

// What `addGameElementWithType` places: a prop id lo..hi (`DravikMathUtil::randomNumberFrom`), mirrored half the
// time, moved right by a whole number of pixels up to the spread; three draws in that order.
struct PropPick {
    int id;
    engine::Vec2 position;
    bool mirror;
};
PropPick pickPropOfClass(int lo, int hi, const engine::Vec2& position, float spread);

// A decoration picture of a layout, anchored at its left middle (its right middle, flipped, when mirrored).
std::shared_ptr<engine::Sprite> addDecorationPicture(engine::Node* parent, const engine::Vec2& position,
                                                     const std::string& frame, bool mirror);

// A world's decoration: its frame and the room it takes (px).
struct Decoration {
    const char* frame;
    float width;
};
// The decorations made in table order and shuffled; the first that fits the width, or empty when none does.
std::shared_ptr<DecorationItemInfo> fittingDecoration(const std::vector<Decoration>& table, float width);

// The optional debug marker of a world to the point of the two debug position tuning numbers; none: nothing.
void placeDebugMarker(engine::Node* marker);

// The picture of a spawn hole, "<prefix>game_swamp_1.png" to "_4.png" for the hole types 5700 to 5703; empty for any
// other type.
std::string holePictureFrame(const std::string& prefix, int type);

// Custom area 7666 wakes a zombie that enters it: it notices its enemies again. Other areas change nothing.
void wakeZombieInArea(const LevelActionArea& area, const std::shared_ptr<Zombie>& zombie);

// One ground fixture from points in pixels around position + offset, mirrored in x first, then turned clockwise by
// the angle (degrees); null, as the level logs, when Box2D cannot take them.
b2Fixture* addGroundPolygon(Level& level, const engine::Vec2* pixels, int count, LevelMaterialTypes material,
                            const engine::Vec2& position, const engine::Vec2& offset, bool mirror, float angle = 0);
b2Fixture* addGroundPolygon(Level& level, std::initializer_list<engine::Vec2> pixels, LevelMaterialTypes material,
                            const engine::Vec2& position, const engine::Vec2& offset, bool mirror, float angle = 0);

// A cliff edge of a world (prefix "beach_", "snow_", "city_"): its action area, the face and the slice reaching far
// down (both `drop` px lower), the wall and the lip of ground material and, facing right (the ground lies left of
// position), the bushes over the actors at the level's bottom. Facing left mirrors all but the bushes about
// position.x.
void addCliff(CatchLevel& level, const std::string& prefix, const engine::Vec2& position, bool facing, float drop);

// One springy branch per recorded branch area, at a random x inside it: scenery `firstKind` or `secondKind` (even
// odds), mirrored half the time; three draws an area (kind, mirror, place).
void addRandomBranches(CatchLevel& level, int firstKind, int secondKind);

} // namespace CatchWorld
