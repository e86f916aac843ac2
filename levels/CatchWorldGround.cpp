/*
 * Builds the ground of a world from sloped blocks and flat strips. Each piece combines a surface
 * picture, a colour fill hanging below it and, where needed, collision polygons and an area the
 * ship avoids. Slopes come from a fixed table looked up by id, whose outlines are turned from
 * pixels into metres once, when the table is first used; slopeBlock finds an entry and
 * addSlopeBlock places it. Flat strips are computed from their width and the level's floor depth,
 * and may get details scattered below the surface.
 */
#include "levels/CatchWorldGround.h"

#include "gameplay/Box2dHelper.h"
#include "levels/CatchLevel.h"
#include "levels/CatchWorld.h"
#include "levels/LevelInfo.h"

#include <cmath>
#include <map>

namespace CatchWorld {

namespace {

constexpr float kFillBottom = 320;  // px below y = 0 a block's colour reaches
constexpr float kFlatDepth = 800;   // px of a flat strip's box
// Added to the strip's height on deep floors, to carry the scattered details below y = 0.
constexpr float kDeepDetailDepth = 250;

Polygon ground(std::initializer_list<b2Vec2> pixels) { return pixelPolygon(LevelMaterialGround, pixels); }

// Outline points are pixels around the block's centre, rising from the lower left corner to the
// upper right one. Block 1 is 100 x 100, so (-50, -50) and (50, 50) are its corners. A Box2D
// polygon is convex and has at most b2_maxPolygonVertices points, so each slope is made of two or
// three overlapping pieces. They also run a few pixels past both sides, so blocks set side by side
// overlap instead of leaving a seam.
const std::map<int, SlopeBlock>& slopeBlocks() {
    // Built on the first call and kept until the program ends, which keeps the pointers slopeBlock
    // gives out valid.
    static const std::map<int, SlopeBlock> blocks = {
        {1, {"1x1_1", 100, 100, 1.0f / 3,
             {ground({{50, 50}, {30, 45}, {-36, -51}, {-36, -89}, {55, -89}, {55, 48}}),
              ground({{-15, -89}, {-15, -34}, {-50, -50}, {-55, -54}, {-55, -89}})}}},
        {3, {"2x1_1", 200, 100, 1.0f / 3,
             {ground({{100, 50}, {58, 44}, {-74, -54}, {-74, -92}, {104, -92}, {104, 48}}),
              ground({{-38, -36}, {-100, -50}, {-105, -52}, {-105, -92}, {-38, -92}})}}},
        {4, {"2x1_2", 200, 100, 1.0f / 3,
             {ground({{100, 50}, {30, 45}, {-13, 24}, {-99, -57}, {-99, -82}, {105, -82}, {105, 48}}),
              ground({{-75, -49}, {-100, -50}, {-105, -52}, {-105, -82}, {-75, -82}})}}},
        {5, {"2x2_1", 200, 200, 0.25f,
             {ground({{105, 98}, {100, 100}, {47, 71}, {-80, -103}, {-80, -140}, {105, -140}}),
              ground({{-53, -78}, {-100, -100}, {-105, -104}, {-105, -140}, {-53, -140}})}}},
        {6, {"3x1_4", 300, 100, 1.0f / 3,
             {ground({{155, -78}, {155, 48}, {150, 50}, {92, 48}, {28, 27}, {-137, -58}, {-137, -78}}),
              ground({{-46, -32}, {-150, -50}, {-155, -52}, {-155, -78}, {-46, -78}})}}},
        {7, {"3x1_5", 300, 100, 1.0f / 3,
             {ground({{155, 46}, {150, 50}, {46, 95}, {-12, 102}, {-57, 78}, {-132, -45}, {-132, -90}, {155, -90}}),
              ground({{-91, -14}, {-150, -50}, {-155, -54}, {-155, -90}, {-91, -90}})}}},
        {8, {"3x2_1", 300, 200, 0.25f,
             {ground({{155, 98}, {150, 100}, {110, 92}, {55, 55}, {-133, -109}, {-133, -134}, {155, -134}}),
              ground({{-12, -45}, {-150, -100}, {-155, -104}, {-155, -134}, {-12, -134}})}}},
        {9, {"3x2_2", 300, 200, 0.25f,
             {ground({{155, 98}, {150, 100}, {100, 94}, {55, 69}, {-93, -105}, {-93, -134}, {155, -134}}),
              ground({{-12, -65}, {-150, -100}, {-155, -102}, {-155, -134}, {-12, -134}})}}},
        {10, {"4x1_1", 400, 100, 1.0f / 3,
              {ground({{205, 48}, {200, 50}, {109, 40}, {-152, -53}, {-152, -90}, {205, -90}}),
               ground({{-59, -33}, {-200, -50}, {-205, -52}, {-205, -90}, {-59, -90}})}}},
        {11, {"4x1_2", 400, 100, 1.0f / 3,
              {ground({{205, 46}, {200, 50}, {44, 121}, {-4, 118}, {-41, 99}, {-170, -53}, {-170, -90}, {205, -90}}),
               ground({{-123, -31}, {-200, -50}, {-205, -52}, {-205, -90}, {-123, -90}})}}},
        {12, {"4x2_1", 400, 200, 0.25f,
              {ground({{205, 98}, {200, 100}, {136, 92}, {83, 64}, {-146, -105}, {-146, -150}, {205, -150}}),
               ground({{-80, -79}, {-200, -100}, {-205, -102}, {-205, -150}, {-80, -150}})}}},
        {13, {"4x2_2", 400, 200, 0.25f,
              {ground({{205, 98}, {200, 100}, {137, 95}, {74, 67}, {-115, -96}, {-115, -150}, {205, -150}}),
               ground({{-39, -71}, {-200, -100}, {-205, -102}, {-205, -150}, {-39, -150}})}}},
        {14, {"4x2_3", 400, 200, 0.25f,
              {ground({{205, 98}, {200, 100}, {43, 133}, {-23, 124}, {-75, 72}, {-157, -150}, {205, -150}}),
               ground({{-90, -64}, {-200, -100}, {-205, -102}, {-205, -150}, {-90, -150}})}}},
        {15, {"3x1_3", 300, 100, 1.0f / 3,
              {ground({{-61, -20}, {-150, -50}, {-155, -52}, {-155, -78}, {-46, -78}}),
               ground({{155, -78}, {155, 48}, {150, 50}, {118, 49}, {19, 3}, {19, -78}}),
               ground({{86, -78}, {86, 11}, {-13, 23}, {-51, 11}, {-120, -46}, {-120, -78}})}}},
        {16, {"4x2_4", 400, 200, 0.25f,
              {ground({{205, 98}, {200, 100}, {148, 100}, {96, 76}, {-2, 6}, {-2, -150}, {205, -150}}),
               ground({{-90, -64}, {-200, -100}, {-205, -102}, {-205, -150}, {-90, -150}}),
               ground({{56, 26}, {-61, 40}, {-86, 29}, {-161, -103}, {-161, -150}, {56, -150}})}}},
    };
    return blocks;
}

// The world's colour below its ground line, hanging down from the position.
void addFill(CatchLevel& level, const std::string& prefix, const engine::Vec2& position, float width, float depth) {
    auto fill = addSprite(level._groundNode.get(), prefix + "ground_color.png", position, 1, engine::Vec2(0, 1));
    if (!fill) return;
    // The picture counts as 100 x 100 px, so a width of 300 gives a scale of 3. Its top left
    // anchor makes it grow right and down from the position.
    fill->setScaleX(width / 100);
    fill->setScaleY(depth / 100);
}

} // namespace

Polygon pixelPolygon(LevelMaterialTypes material, std::initializer_list<b2Vec2> pixels) {
    Polygon polygon;
    polygon.material = material;
    // The b2Vec2 values come in as pixels and leave as metres, the unit addPolygons passes on;
    // points already in metres would shrink.
    for (const auto& p : pixels) polygon.vertices.emplace_back(p.x / kPixelsPerMeter, p.y / kPixelsPerMeter);
    return polygon;
}

// An id without an entry, such as 2, gives null, so test the result before passing the block on.
const SlopeBlock* slopeBlock(int id) {
    const auto& blocks = slopeBlocks();
    const auto found = blocks.find(id);
    return found == blocks.end() ? nullptr : &found->second;
}

void addSlopeBlock(CatchLevel& level, const std::string& prefix, const SlopeBlock& block,
                   const engine::Vec2& position, bool mirror, float lift) {
    const float w = block.width, h = block.height;
    // Half the size leads from the block's lower left corner, which is `position`, to the centre
    // the outlines are drawn around. The lift below moves only the picture, never the collision
    // shape.
    addPolygons(level, block.polygons, position, engine::Vec2(w / 2, h / 2), mirror);
    auto sprite = addSprite(level._groundDetailNode.get(), prefix + "ground_" + block.size + ".png",
                            engine::Vec2(position.x, position.y + lift), 1, engine::Vec2(0, block.anchorY));
    if (sprite && mirror) {
        sprite->setScaleX(-1);
        // The right anchor makes the flipped picture cover the same span, from position.x to
        // position.x + w.
        sprite->setAnchorPoint(engine::Vec2(1, block.anchorY));
    }
    // The depth grows with the height, so the colour ends at y = -320 wherever the block stands:
    // at y 200 it is 520 deep.
    addFill(level, prefix, position, w, position.y + kFillBottom);
    // The two points follow the slope from left to right. A 200 x 100 block at (0, 0) gives (0, 0)
    // to (200, 100), and mirrored (0, 100) to (200, 0).
    if (mirror)
        level.addAreaForShipToAvoid(engine::Vec2(position.x, position.y + h), engine::Vec2(position.x + w, position.y),
                                    false);
    else
        level.addAreaForShipToAvoid(position, engine::Vec2(position.x + w, position.y + h), false);
}

void addFlatGround(CatchLevel& level, const std::string& prefix, const engine::Vec2& position, float width,
                   const FlatGroundLook& look, const std::function<std::shared_ptr<engine::Sprite>()>& makeDetail) {
    const bool deep = level._levelInfo && level._levelInfo->deepFloor;
    const bool raised = position.y != 0;
    // A strip at y = 0 on an ordinary floor gets no collision box from here; it is only a picture
    // and a fill.
    if (raised || deep)
        addGroundPolygon(level, {{0, 0}, {0, -kFlatDepth}, {width, -kFlatDepth}, {width, 0}}, LevelMaterialGround,
                         position, engine::Vec2(0, 0), false);
    const engine::Vec2 surface(position.x, position.y + look.lift);
    auto strip = addSprite(level._groundDetailNode.get(), prefix + "ground_1x0_1.png", surface, 1,
                           engine::Vec2(0, 0.5f));
    if (strip) strip->setScaleX(width / 100);
    // The fill hangs from the lifted surface, so its lower end is the lift minus the look's depth,
    // whatever the strip's height. At y 150 with a lift of 5 and a depth of 320 it runs from 155
    // down to -315.
    addFill(level, prefix, surface, width, position.y + (deep ? look.deepFillDepth : look.fillDepth));
    if (raised) level.addAreaForShipToAvoid(position, engine::Vec2(position.x + width, position.y), false);

    if (!deep && !raised) return;
    const float spacing = deep ? look.deepDetailSpacing : look.detailSpacing;
    // A width of 500 with a spacing of 120 gives ceil(4.17) = 5 details. A spacing of 0 or less
    // means none and also avoids the division.
    const int count = spacing > 0 ? static_cast<int>(std::ceil(width / spacing)) : 0;
    // Details lie from 50 px below the surface down to y = -50, or to -300 on a deep floor. A
    // raised strip at y 200 scatters them between 150 and -50.
    const float depth = deep ? position.y + kDeepDetailDepth : position.y;
    for (int i = 0; i < count && makeDetail; ++i) {
        // Only the position is set here, so makeDetail has to attach the sprite to its parent
        // itself.
        auto detail = makeDetail();
        // Both draws happen before the null test, so a missing detail does not shift the numbers
        // the next ones get. Separate statements also fix which draw serves x and which y.
        const float u1 = unitRandom();
        const float u2 = unitRandom();
        if (!detail) continue;
        detail->setPosition(engine::Vec2(std::round(position.x - 30 + width * u1),
                                         std::round(position.y - 50 - depth * u2)));
    }
}

} // namespace CatchWorld
