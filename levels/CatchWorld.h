#pragma once

#include "engine/base/Types.h"

#include <memory>
#include <string>

class CatchLevel;
class LevelActionArea;
class Zombie;

namespace engine {
class Node;
class Sprite;
} // namespace engine

// What the five world classes share: the small pieces their backgrounds and builders are made of. Each world derives
// from `CatchLevel` and fills its world hooks (background, parallax, walls, holes, props, ground blocks, own areas);
// `WorldFactory` chooses the class by theme.
namespace CatchWorld {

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

// A sprite of a frame added to a parent, or an empty pointer, logged, when the frame is missing.
std::shared_ptr<engine::Sprite> addSprite(engine::Node* parent, const std::string& frame, const engine::Vec2& position,
                                          float scale, const engine::Vec2& anchor);
// An empty layer holder of a frame at (0, 0), anchored at (0, 0), added to a parent; a frameless one when the frame
// is missing, so the layers keep their places.
std::shared_ptr<engine::Sprite> addLayerHolder(engine::Node* parent, const std::string& frame);

// The optional debug marker of a world to the point of the two debug position tuning numbers; none: nothing.
void placeDebugMarker(engine::Node* marker);

// One springy scenery piece per branch area of the level, in list order: of one kind or the other by an even
// chance, its rest angle turned round by another, at a random x of the area's bottom; into the objects container.
void addRandomBranches(CatchLevel& level, int kind, int otherKind);

// The custom area every world but the swamp knows: a zombie entering it notices its enemies again.
void wakeZombieInArea(const LevelActionArea& area, Zombie* zombie);

// The picture of a spawn hole, "<prefix>game_swamp_1.png" to "_4.png" for the hole types 5700 to 5703; empty for any
// other type.
std::string holePictureFrame(const std::string& prefix, int type);

} // namespace CatchWorld
