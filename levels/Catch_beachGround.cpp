// The beach's sand: ground blocks, flat stretches and cliff edges with their collision polygons.

#include "levels/Catch_beach.h"

#include "levels/CatchWorld.h"
#include "levels/LevelInfo.h"

#include <cmath>
#include <vector>

using CatchWorld::Polygon;
using CatchWorld::polygonsFromPixels;

namespace {

constexpr float kThird = 1.0f / 3.0f;

struct GroundBlock {
    int id;
    const char* frame;
    float width, height; // px
    float anchorY;
    // Around the block's centre: the surface from the right top corner down to the lower left, then the foot at
    // the left end (listed in px).
    std::vector<Polygon> polygons;
};

const std::vector<GroundBlock>& groundBlocks() {
    static const std::vector<GroundBlock> blocks = {
        {1, "beach_ground_1x1_1.png", 100, 100, kThird,
         polygonsFromPixels({{{{50, 50}, {30, 45}, {-36, -51}, {-36, -89}, {55, -89}, {55, 48}}},
                             {{{-15, -89}, {-15, -34}, {-50, -50}, {-55, -54}, {-55, -89}}}})},
        {3, "beach_ground_2x1_1.png", 200, 100, kThird,
         polygonsFromPixels({{{{100, 50}, {58, 44}, {-74, -54}, {-74, -92}, {104, -92}, {104, 48}}},
                             {{{-38, -36}, {-100, -50}, {-105, -52}, {-105, -92}, {-38, -92}}}})},
        {4, "beach_ground_2x1_2.png", 200, 100, kThird,
         polygonsFromPixels({{{{100, 50}, {30, 45}, {-13, 24}, {-99, -57}, {-99, -82}, {105, -82}, {105, 48}}},
                             {{{-75, -49}, {-100, -50}, {-105, -52}, {-105, -82}, {-75, -82}}}})},
        {5, "beach_ground_2x2_1.png", 200, 200, 0.25f,
         polygonsFromPixels({{{{105, 98}, {100, 100}, {47, 71}, {-80, -103}, {-80, -140}, {105, -140}}},
                             {{{-53, -78}, {-100, -100}, {-105, -104}, {-105, -140}, {-53, -140}}}})},
        {6, "beach_ground_3x1_4.png", 300, 100, kThird,
         polygonsFromPixels({{{{155, -78}, {155, 48}, {150, 50}, {92, 48}, {28, 27}, {-137, -58}, {-137, -78}}},
                             {{{-46, -32}, {-150, -50}, {-155, -52}, {-155, -78}, {-46, -78}}}})},
        {7, "beach_ground_3x1_5.png", 300, 100, kThird,
         polygonsFromPixels(
             {{{{155, 46}, {150, 50}, {46, 95}, {-12, 102}, {-57, 78}, {-132, -45}, {-132, -90}, {155, -90}}},
              {{{-91, -14}, {-150, -50}, {-155, -54}, {-155, -90}, {-91, -90}}}})},
        {8, "beach_ground_3x2_1.png", 300, 200, 0.25f,
         polygonsFromPixels({{{{155, 98}, {150, 100}, {110, 92}, {55, 55}, {-133, -109}, {-133, -134}, {155, -134}}},
                             {{{-12, -45}, {-150, -100}, {-155, -104}, {-155, -134}, {-12, -134}}}})},
        {9, "beach_ground_3x2_2.png", 300, 200, 0.25f,
         polygonsFromPixels({{{{155, 98}, {150, 100}, {100, 94}, {55, 69}, {-93, -105}, {-93, -134}, {155, -134}}},
                             {{{-12, -65}, {-150, -100}, {-155, -102}, {-155, -134}, {-12, -134}}}})},
        {10, "beach_ground_4x1_1.png", 400, 100, kThird,
         polygonsFromPixels({{{{205, 48}, {200, 50}, {109, 40}, {-152, -53}, {-152, -90}, {205, -90}}},
                             {{{-59, -33}, {-200, -50}, {-205, -52}, {-205, -90}, {-59, -90}}}})},
        {11, "beach_ground_4x1_2.png", 400, 100, kThird,
         polygonsFromPixels(
             {{{{205, 46}, {200, 50}, {44, 121}, {-4, 118}, {-41, 99}, {-170, -53}, {-170, -90}, {205, -90}}},
              {{{-123, -31}, {-200, -50}, {-205, -52}, {-205, -90}, {-123, -90}}}})},
        {12, "beach_ground_4x2_1.png", 400, 200, 0.25f,
         polygonsFromPixels({{{{205, 98}, {200, 100}, {136, 92}, {83, 64}, {-146, -105}, {-146, -150}, {205, -150}}},
                             {{{-80, -79}, {-200, -100}, {-205, -102}, {-205, -150}, {-80, -150}}}})},
        {13, "beach_ground_4x2_2.png", 400, 200, 0.25f,
         polygonsFromPixels({{{{205, 98}, {200, 100}, {137, 95}, {74, 67}, {-115, -96}, {-115, -150}, {205, -150}}},
                             {{{-39, -71}, {-200, -100}, {-205, -102}, {-205, -150}, {-39, -150}}}})},
        {14, "beach_ground_4x2_3.png", 400, 200, 0.25f,
         polygonsFromPixels({{{{205, 98}, {200, 100}, {43, 133}, {-23, 124}, {-75, 72}, {-157, -150}, {205, -150}}},
                             {{{-90, -64}, {-200, -100}, {-205, -102}, {-205, -150}, {-90, -150}}}})},
    };
    return blocks;
}

const GroundBlock* groundBlockWithId(int id) {
    for (const auto& block : groundBlocks())
        if (block.id == id) return &block;
    return nullptr;
}

} // namespace

void Catch_beach::_addSandFill(const engine::Vec2& position, float width, float depth) {
    auto fill = CatchWorld::addSprite(_groundNode.get(), "beach_ground_color.png", position, 1, engine::Vec2(0, 1));
    if (fill) fill->setScale(width / 100, depth / 100);
}

void Catch_beach::addGroundBlockWithId(int id, const engine::Vec2& position, bool mirror) {
    // An unknown id keeps its place with an empty picture, a fill of no width and a ship line of no length.
    const GroundBlock* block = groundBlockWithId(id);
    const float width = block ? block->width : 0;
    const float height = block ? block->height : 0;
    const float anchorY = block ? block->anchorY : 0;
    if (block) CatchWorld::addPolygons(*this, block->polygons, position, engine::Vec2(width / 2, height / 2), mirror);

    auto sprite = CatchWorld::addSprite(_groundDetailNode.get(), block ? block->frame : "beach_bg_empty.png", position,
                                        1, engine::Vec2(0, anchorY));
    if (sprite && mirror) {
        sprite->setAnchorPoint(engine::Vec2(1, anchorY));
        sprite->setScaleX(-1);
    }
    _addSandFill(position, width, position.y + 320);
    if (mirror)
        addAreaForShipToAvoid(engine::Vec2(position.x, position.y + height),
                              engine::Vec2(position.x + width, position.y), false);
    else
        addAreaForShipToAvoid(position, engine::Vec2(position.x + width, position.y + height), false);
}

void Catch_beach::addGroundBlockWithId(int id, const engine::Vec2& position) {
    addGroundBlockWithId(id, position, false);
}

void Catch_beach::addFlatGroundToPosition(const engine::Vec2& position, float width) {
    const bool deep = _hasDeepFloor();
    const bool raised = position.y != 0;
    // At height 0 on a normal level the level's ground box already carries the actors.
    if (raised || deep) {
        // 800 px of sand under the top edge.
        CatchWorld::addPolygons(*this, polygonsFromPixels({{{{0, 0}, {0, -800}, {width, -800}, {width, 0}}}}), position,
                                engine::Vec2(0, 0), false);
    }
    auto strip =
        CatchWorld::addSprite(_groundDetailNode.get(), "beach_ground_1x0_1.png", position, 1, engine::Vec2(0, 0.5f));
    if (strip) strip->setScaleX(width / 100);
    _addSandFill(position, width, position.y + (deep ? 300 : 100));
    if (raised) addAreaForShipToAvoid(position, engine::Vec2(position.x + width, position.y), false);

    int pebbles = 0;
    float depth = 0;
    if (deep) {
        pebbles = static_cast<int>(std::ceil(width / 80));
        depth = position.y + 250;
    } else if (raised) {
        pebbles = static_cast<int>(std::ceil(width / 150));
        depth = position.y;
    }
    for (int i = 0; i < pebbles; ++i) {
        auto pebble = createSandDetailSprite();
        const float r1 = CatchWorld::unitRandom();
        const float r2 = CatchWorld::unitRandom();
        if (pebble)
            pebble->setPosition(
                engine::Vec2(std::round(position.x - 30 + width * r1), std::round(position.y - 50 - depth * r2)));
    }
}

void Catch_beach::addCliffToPosition(const engine::Vec2& position, bool facing) {
    CatchWorld::addCliff(*this, "beach_", position, facing, 0);
}
