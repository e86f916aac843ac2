// The lagoon's ground blocks with their polygons, the landing block's water border, and the flat ground with its
// palms.

#include "levels/Catch_lagoon.h"

#include "app/DataNode.h"
#include "app/GNUtils.h"
#include "engine/actions/Actions.h"
#include "gameplay/Box2dHelper.h"
#include "levels/CatchWorld.h"
#include "levels/LevelInfo.h"

#include <algorithm>

using CatchWorld::Polygon;
using CatchWorld::unitRandom;

namespace {

// Builds the lagoon's ground from sloped blocks chosen by id and from flat strips of any width. A
// block takes its pictures, size and collision polygons from a table whose index is the id; the
// landing block also registers a landing area and a water border. Colour fills go to _groundNode
// and surface pictures, raised by _groundSpriteLift, to _groundDetailNode, so both nodes and the
// lift must be ready first. Strips above _waterLevelY are planted with swaying palms that keep
// clear of the level borders.
struct GroundBlock {
    const char* frame;
    float width, height; // px
    // The fraction of the picture's height that lies below the block's position.
    float anchorY;
    // Not simply half the size: the 300 px high blocks use 160 for y, and lagoon_ground_1x2_1 uses
    // 110 where the other 200 px high blocks use 100.
    engine::Vec2 centre; // px from the block's position
    // Vertices count from the centre and are not in px: those of a 200 px wide block reach about
    // 3.28 to either side. Box2D polygons are convex, so an outline with hollows has to be split,
    // here into two or three pieces.
    std::vector<Polygon> polygons;
};

// Index of the last entry in groundBlocks. It has to change along with the table if entries move.
constexpr int kLandingBlock = 19;
constexpr float kThird = 1.0f / 3;

// The landing block's polygons are those of block 1.
const std::vector<Polygon> kBankPolygons = {
    {{{3.125f, 1.5625f}, {1.8125f, 1.375f}, {-2.3125f, -1.6875f}, {-2.3125f, -2.875f}, {3.25f, -2.875f}, {3.25f, 1.5f}}},
    {{{-1.1875f, -1.125f}, {-3.125f, -1.5625f}, {-3.28125f, -1.625f}, {-3.28125f, -2.875f}, {-1.1875f, -2.875f}}},
};

// An entry's place in the table is its block id, so inserting or reordering entries changes what
// existing ids build; new blocks belong at the end. The table is built on the first call and kept,
// so references into it stay valid.
const std::vector<GroundBlock>& groundBlocks() {
    static const std::vector<GroundBlock> blocks = {
        {"lagoon_ground_1x1_1.png", 100, 100, kThird, {50, 50},
         {{{{1.5625f, 1.5625f}, {0.9375f, 1.40625f}, {-1.125f, -1.59375f}, {-1.125f, -2.78125f}, {1.71875f, -2.78125f},
            {1.71875f, 1.5f}}},
          {{{-0.46875f, -2.78125f}, {-0.46875f, -1.0625f}, {-1.5625f, -1.5625f}, {-1.71875f, -1.6875f},
            {-1.71875f, -2.78125f}}}}},
        {"lagoon_ground_2x1_1.png", 200, 100, kThird, {100, 50}, kBankPolygons},
        {"lagoon_ground_2x1_2.png", 200, 100, kThird, {100, 50},
         {{{{3.125f, 1.5625f}, {0.9375f, 1.40625f}, {-0.40625f, 0.75f}, {-3.09375f, -1.78125f}, {-3.09375f, -2.5625f},
            {3.28125f, -2.5625f}, {3.28125f, 1.5f}}},
          {{{-2.34375f, -1.53125f}, {-3.125f, -1.5625f}, {-3.28125f, -1.625f}, {-3.28125f, -2.5625f},
            {-2.34375f, -2.5625f}}}}},
        {"lagoon_ground_2x2_1.png", 200, 200, 0.25f, {100, 100},
         {{{{3.28125f, 3.0625f}, {3.125f, 3.125f}, {1.46875f, 2.21875f}, {-2.5f, -3.21875f}, {-2.5f, -4.375f},
            {3.28125f, -4.375f}}},
          {{{-1.65625f, -2.4375f}, {-3.125f, -3.125f}, {-3.28125f, -3.25f}, {-3.28125f, -4.375f},
            {-1.65625f, -4.375f}}}}},
        {"lagoon_ground_3x1_3.png", 300, 100, kThird, {150, 50},
         {{{{-1.90625f, -0.625f}, {-4.6875f, -1.5625f}, {-4.84375f, -1.625f}, {-4.84375f, -2.4375f},
            {-1.4375f, -2.4375f}}},
          {{{4.84375f, -2.4375f}, {4.84375f, 1.5f}, {4.6875f, 1.5625f}, {3.6875f, 1.53125f}, {0.59375f, 0.09375f},
            {0.59375f, -2.4375f}}},
          {{{2.6875f, -2.4375f}, {2.6875f, 0.34375f}, {-0.40625f, 0.71875f}, {-1.59375f, 0.34375f}, {-3.75f, -1.4375f},
            {-3.75f, -2.4375f}}}}},
        {"lagoon_ground_3x1_4.png", 300, 100, kThird, {150, 50},
         {{{{4.84375f, -2.4375f}, {4.84375f, 1.5f}, {4.6875f, 1.5625f}, {2.875f, 1.5f}, {0.875f, 0.84375f},
            {-4.28125f, -1.8125f}, {-4.28125f, -2.4375f}}},
          {{{-1.4375f, -1.0f}, {-4.6875f, -1.5625f}, {-4.84375f, -1.625f}, {-4.84375f, -2.4375f},
            {-1.4375f, -2.4375f}}}}},
        {"lagoon_ground_3x1_5.png", 300, 100, kThird, {150, 50},
         {{{{4.84375f, 1.4375f}, {4.6875f, 1.5625f}, {1.4375f, 2.96875f}, {-0.375f, 3.1875f}, {-1.78125f, 2.4375f},
            {-4.125f, -1.40625f}, {-4.125f, -2.8125f}, {4.84375f, -2.8125f}}},
          {{{-2.84375f, -0.4375f}, {-4.6875f, -1.5625f}, {-4.84375f, -1.6875f}, {-4.84375f, -2.8125f},
            {-2.84375f, -2.8125f}}}}},
        {"lagoon_ground_3x2_1.png", 300, 200, 0.25f, {150, 100},
         {{{{4.84375f, 3.0625f}, {4.6875f, 3.125f}, {3.4375f, 2.875f}, {1.71875f, 1.71875f}, {-4.15625f, -3.40625f},
            {-4.15625f, -4.1875f}, {4.84375f, -4.1875f}}},
          {{{-0.375f, -1.40625f}, {-4.6875f, -3.125f}, {-4.84375f, -3.25f}, {-4.84375f, -4.1875f},
            {-0.375f, -4.1875f}}}}},
        {"lagoon_ground_3x2_2.png", 300, 200, 0.25f, {150, 100},
         {{{{4.84375f, 3.0625f}, {4.6875f, 3.125f}, {3.125f, 2.9375f}, {1.71875f, 2.15625f}, {-2.90625f, -3.28125f},
            {-2.90625f, -4.1875f}, {4.84375f, -4.1875f}}},
          {{{-0.375f, -2.03125f}, {-4.6875f, -3.125f}, {-4.84375f, -3.1875f}, {-4.84375f, -4.1875f},
            {-0.375f, -4.1875f}}}}},
        {"lagoon_ground_4x1_1.png", 400, 100, kThird, {200, 50},
         {{{{6.40625f, 1.5f}, {6.25f, 1.5625f}, {3.40625f, 1.25f}, {-4.75f, -1.65625f}, {-4.75f, -2.8125f},
            {6.40625f, -2.8125f}}},
          {{{-1.84375f, -1.03125f}, {-6.25f, -1.5625f}, {-6.40625f, -1.625f}, {-6.40625f, -2.8125f},
            {-1.84375f, -2.8125f}}}}},
        {"lagoon_ground_4x1_2.png", 400, 100, kThird, {200, 50},
         {{{{6.40625f, 1.4375f}, {6.25f, 1.5625f}, {1.375f, 3.78125f}, {-0.125f, 3.6875f}, {-1.28125f, 3.09375f},
            {-5.3125f, -1.65625f}, {-5.3125f, -2.8125f}, {6.40625f, -2.8125f}}},
          {{{-3.84375f, -0.96875f}, {-6.25f, -1.5625f}, {-6.40625f, -1.625f}, {-6.40625f, -2.8125f},
            {-3.84375f, -2.8125f}}}}},
        {"lagoon_ground_4x2_1.png", 400, 200, 0.25f, {200, 100},
         {{{{6.40625f, 3.0625f}, {6.25f, 3.125f}, {4.25f, 2.875f}, {2.59375f, 2.0f}, {-4.5625f, -3.28125f},
            {-4.5625f, -4.6875f}, {6.40625f, -4.6875f}}},
          {{{-2.5f, -2.46875f}, {-6.25f, -3.125f}, {-6.40625f, -3.1875f}, {-6.40625f, -4.6875f}, {-2.5f, -4.6875f}}}}},
        {"lagoon_ground_4x2_2.png", 400, 200, 0.25f, {200, 100},
         {{{{6.40625f, 3.0625f}, {6.25f, 3.125f}, {4.28125f, 2.96875f}, {2.3125f, 2.09375f}, {-3.59375f, -3.0f},
            {-3.59375f, -4.6875f}, {6.40625f, -4.6875f}}},
          {{{-1.21875f, -2.21875f}, {-6.25f, -3.125f}, {-6.40625f, -3.1875f}, {-6.40625f, -4.6875f},
            {-1.21875f, -4.6875f}}}}},
        {"lagoon_ground_4x2_3.png", 400, 200, 0.25f, {200, 100},
         {{{{6.40625f, 3.0625f}, {6.25f, 3.125f}, {1.34375f, 4.15625f}, {-0.71875f, 3.875f}, {-2.34375f, 2.25f},
            {-4.90625f, -4.6875f}, {6.40625f, -4.6875f}}},
          {{{-2.8125f, -2.0f}, {-6.25f, -3.125f}, {-6.40625f, -3.1875f}, {-6.40625f, -4.6875f}, {-2.8125f, -4.6875f}}}}},
        {"lagoon_ground_4x2_4.png", 400, 200, 0.25f, {200, 100},
         {{{{6.40625f, 3.0625f}, {6.25f, 3.125f}, {4.625f, 3.125f}, {3.0f, 2.375f}, {-0.0625f, 0.1875f},
            {-0.0625f, -4.6875f}, {6.40625f, -4.6875f}}},
          {{{-2.8125f, -2.0f}, {-6.25f, -3.125f}, {-6.40625f, -3.1875f}, {-6.40625f, -4.6875f}, {-2.8125f, -4.6875f}}},
          {{{1.75f, 0.8125f}, {-1.90625f, 1.25f}, {-2.6875f, 0.90625f}, {-5.03125f, -3.21875f}, {-5.03125f, -4.6875f},
            {1.75f, -4.6875f}}}}},
        {"lagoon_ground_1x2_1.png", 100, 200, 0.25f, {50, 110},
         {{{{-0.46875f, -4.78125f}, {-0.46875f, -3.0625f}, {-1.5625f, -3.46875f}, {-1.71875f, -3.53125f},
            {-1.71875f, -4.78125f}}},
          {{{1.71875f, 2.75f}, {1.5625f, 2.8125f}, {0.75f, 2.28125f}, {0.03125f, -0.125f}, {-1.0625f, -4.78125f},
            {1.71875f, -4.78125f}}},
          {{{-0.28125f, -2.28125f}, {-1.375f, -3.65625f}, {-0.125f, -3.96875f}}}}},
        {"lagoon_ground_1x3_1.png", 100, 300, 0.2f, {50, 160},
         {{{{1.71875f, 4.3125f}, {1.5625f, 4.375f}, {0.75f, 3.625f}, {0.125f, 0.34375f}, {-1.0625f, -6.34375f},
            {1.71875f, -6.34375f}}},
          {{{-0.375f, -3.84375f}, {-1.46875f, -5.21875f}, {-0.21875f, -5.53125f}}},
          {{{-0.46875f, -6.34375f}, {-0.46875f, -4.625f}, {-1.5625f, -5.03125f}, {-1.71875f, -5.09375f},
            {-1.71875f, -6.34375f}}}}},
        {"lagoon_ground_2x3_1.png", 200, 300, 0.2f, {100, 160},
         {{{{3.28125f, 4.34375f}, {3.125f, 4.40625f}, {1.84375f, 3.6875f}, {0.125f, 0.46875f}, {-2.5f, -6.34375f},
            {3.28125f, -6.34375f}}},
          {{{-2.03125f, -6.34375f}, {-2.03125f, -4.625f}, {-3.125f, -5.03125f}, {-3.28125f, -5.09375f},
            {-3.28125f, -6.34375f}}},
          {{{-0.6875f, -2.9375f}, {-2.875f, -5.1875f}, {-0.6875f, -5.1875f}}}}},
        {"lagoon_ground_3x3_1.png", 300, 300, 0.2f, {150, 160},
         {{{{4.84375f, 4.34375f}, {4.6875f, 4.40625f}, {3.0625f, 3.59375f}, {1.15625f, 1.6875f}, {-4.0625f, -6.34375f},
            {4.84375f, -6.34375f}}},
          {{{-3.59375f, -6.34375f}, {-3.59375f, -4.625f}, {-4.6875f, -5.03125f}, {-4.84375f, -5.09375f},
            {-4.84375f, -6.34375f}}},
          {{{-0.21875f, -1.46875f}, {-4.4375f, -5.1875f}, {-0.21875f, -5.1875f}}}}},
        {"lagoon_ground_2x1_landing.png", 200, 100, kThird, {100, 50}, kBankPolygons},
    };
    return blocks;
}

constexpr float kGroundColourDepth = 320; // px under y = 0 the block fill reaches
constexpr float kStripColourDepth = 300;
constexpr float kStripDepth = 25; // m under a strip's top edge
constexpr float kPalmEndInset = 80;   // px inside the strip
constexpr float kPalmBorderInset = 200; // px inside the level borders

} // namespace

// The position is the left edge of the footprint, mirrored or not. Halfway through a mirrored
// call, the local copy moves to the right edge, so the order matters: the landing extras and the
// polygons need the left edge, while the flipped pictures after them hang from the right one.
void Catch_lagoon::addGroundBlockWithId(int id, const engine::Vec2& position, bool mirror) {
    const auto& blocks = groundBlocks();
    // An unknown id adds nothing at all.
    if (id < 0 || id >= static_cast<int>(blocks.size())) return;
    const GroundBlock& block = blocks[static_cast<std::size_t>(id)];
    engine::Vec2 at = position;
    if (id == kLandingBlock) {
        // The two offsets lie evenly about the block's middle at 100 px: a landing block at x 1000
        // gets its area at 1050, or at 1150 when mirrored.
        addRoofLandingAreaToPosition(engine::Vec2(at.x + (mirror ? 150 : 50), at.y + 50), 0);
        // The border point marks the middle of the block, and its flag records which way the block
        // faces.
        if (auto border = DataNode::dataWithPoint(engine::Vec2(at.x + 100, at.y))) {
            border->flag = mirror;
            _waterBorders.push_back(border);
        }
        // 97 and 103 are the same 3 px off the middle, on opposite sides, so the edge picture
        // flips with the block.
        auto edge = CatchWorld::addSprite(_groundDetailNode.get(), "lagoon_water_border.png",
                                          engine::Vec2(at.x + (mirror ? 103 : 97), at.y + 60), 1,
                                          engine::Vec2(0.5f, 0), 1);
        if (edge && mirror) edge->setScaleX(-1);
    }
    // The polygons get the unmoved left edge, the centre and the flag together, so this has to
    // come before the shift below.
    CatchWorld::addPolygons(*this, block.polygons, at, block.centre, mirror);
    // The flipped pictures keep the footprint [position.x, position.x + W].
    if (mirror) at.x += block.width;
    const float flip = mirror ? -1 : 1;

    if (auto fill = CatchWorld::addSprite(_groundNode.get(), "lagoon_ground_color.png", at, 1, engine::Vec2(0, 1))) {
        // The divisor takes the picture as 20 px wide. A mirrored 200 px block at x 1000 gets
        // scale -10 from x 1200 and so covers 1000 to 1200.
        fill->setScaleX(flip * block.width / 20);
        // The fill hangs from its top edge and grows with the block's height: at y 200 the scale
        // is 26, which makes 520 px and ends at -320.
        fill->setScaleY((at.y + kGroundColourDepth) / 20);
    }
    // Only the surface picture is raised by the lift; the fill and the polygons keep the plain y.
    auto picture = CatchWorld::addSprite(_groundDetailNode.get(), block.frame, engine::Vec2(at.x, at.y + _groundSpriteLift),
                                         1, engine::Vec2(0, block.anchorY));
    if (picture) picture->setScaleX(flip);

    // The line follows the slope from left to right, falling when mirrored and rising otherwise.
    // By now a mirrored block's x is its right edge, so taking off the width gives the left edge
    // back.
    if (mirror)
        addAreaForShipToAvoid(engine::Vec2(at.x - block.width, at.y + block.height), at, false);
    else
        addAreaForShipToAvoid(at, engine::Vec2(at.x + block.width, at.y + block.height), false);
}

void Catch_lagoon::addGroundBlockWithId(int id, const engine::Vec2& position) {
    addGroundBlockWithId(id, position, false);
}

// Pictures are stretched to the asked width instead of coming from the table. What else a strip
// gets depends on its height: palms and the dry surface above the water line, and a collision box
// nearly everywhere but at y 0.
void Catch_lagoon::addFlatGroundToPosition(const engine::Vec2& position, float width) {
    // A strip exactly at the water line counts as wet, whereas wall art at that height counts as
    // dry.
    const bool dry = position.y > _waterLevelY;
    // The palms enter _groundNode before the fill, so at equal z the fill draws over them.
    if (dry) addPalms(position, width);
    // At y 0 the strip gets a collision box only if the level has a deep floor; otherwise it is
    // just drawn. Missing level info counts as no deep floor.
    if (position.y != 0 || (_levelInfo && _levelInfo->deepFloor)) {
        const float w = width / kPixelsPerMeter;
        // The corners run counter-clockwise, the order Box2D expects, starting at the top left.
        // The top edge lies on position.y, without the lift the pictures get.
        b2Vec2 box[] = {{0, 0}, {0, -kStripDepth}, {w, -kStripDepth}, {w, 0}};
        createGroundShapeWithVerts(box, 4, LevelMaterialGround, position, engine::Vec2(0, 0), false);
    }
    const engine::Vec2 lifted(position.x, position.y + _groundSpriteLift);
    // Anchored at mid-height, so the picture straddles the lifted edge. The scale takes it as 100
    // px wide: a 250 px strip gets 2.5.
    if (auto surface = CatchWorld::addSprite(_groundDetailNode.get(),
                                             dry ? "lagoon_ground_1x0_2.png" : "lagoon_ground_1x0_1.png", lifted, 1,
                                             engine::Vec2(0, 0.5f)))
        surface->setScaleX(width / 100);
    if (auto fill = CatchWorld::addSprite(_groundNode.get(), "lagoon_ground_color.png", lifted, 1, engine::Vec2(0, 1))) {
        fill->setScaleX(width / 20);
        // The height comes from the plain y while the top is lifted, so the lower end lies at the
        // lift minus 300 whatever the strip's height.
        fill->setScaleY((position.y + kStripColourDepth) / 20);
    }
}

// Walks from left to right, planting a palm every 280 to 380 px. On a strip from 0 to 1000 with
// the borders far off and each draw at 0.5, palms stand at 205, 535 and 865; the next would be
// 1195, past the end at 920. A strip of 160 px or less gets none.
void Catch_lagoon::addPalms(const engine::Vec2& position, float width) {
    const float left = _leftBottomBorder.x, right = _rightTopBorder.x;
    float x = position.x + kPalmEndInset + 250 * unitRandom();
    // A start too near the border is drawn anew rather than clamped, and lands 200 to 250 px
    // inside it.
    if (x < left + kPalmBorderInset) x = left + kPalmBorderInset + 50 * unitRandom();
    // The nearer of the two limits wins, so a strip that runs past the right border stops getting
    // palms 200 px before it.
    const float end = std::min(position.x + width - kPalmEndInset, right - kPalmBorderInset);
    int previous = 0;
    while (x < end) {
        // The last number is handed in so that the next pick can differ from it; 0 means no palm
        // came before.
        const int palm = CatchWorld::frameNumberOtherThan(previous, 2);
        previous = palm;
        auto holder = CatchWorld::addLayerHolder(_groundNode.get(), "lagoon_bg_empty.png");
        holder->setPosition(engine::Vec2(x, position.y));
        // The uniform scale, 0.8 to 1, has to come before the flip: it sets both axes and would
        // wipe out the negative x.
        holder->setScale(0.8f + 0.2f * unitRandom());
        if (unitRandom() < 0.5f) holder->setScaleX(-holder->scaleX());
        // The palm's foot sits on the holder's origin, so scale, flip and sway all act about the
        // point where it meets the ground.
        CatchWorld::addSprite(holder.get(), GNUtils::sprintf("lagoon_palm_%d.png", palm), engine::Vec2(0, 0), 1,
                              engine::Vec2(0.5f, 0));
        const float sway = holder->scaleX() >= 0 ? 1 : -1;
        using namespace engine::act;
        // One full sway takes 6 seconds and repeats without end. The sign follows the flip, so a
        // flipped palm starts with the opposite skew.
        holder->run(forever(sequence({sineInOut(skewTo(3, sway, 0)), sineInOut(skewTo(3, -sway, 0))})));
        // Each step is at least 280 px, which also makes sure the loop ends.
        x = holder->position().x + 280 + 100 * unitRandom();
    }
}
