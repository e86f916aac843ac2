/*
 * Small builders for a world's scenery, collision shapes and looping motion, with the random
 * choices they need. Pictures come from GNUtils and a missing one is usually skipped, so callers
 * must expect empty pointers. Collision points given in pixels pass through addGroundPolygon,
 * which turns them into metres for the level, while addPolygons expects metres already. The
 * functions keep no state between calls: the caller holds the previous number or offset and passes
 * it back in. Since the random draws come from shared generators, their number and order are part
 * of what decides a layout.
 */
#include "levels/CatchWorld.h"

#include "actors/Zombie.h"
#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/DravikMathUtil.h"
#include "app/GNUtils.h"
#include "engine/actions/Actions.h"
#include "gameplay/Box2dHelper.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/CatchLevel.h"
#include "levels/DecorationItemInfo.h"
#include "levels/Level.h"
#include "levels/LevelActionArea.h"
#include "levels/LevelInfo.h"
#include "levels/LevelItemBush.h"
#include "levels/RandomAreaInfo.h"
#include "levels/SceneryItem.h"
#include "levels/SpawnPositionTypes.h"
#include "platform/GNLOG.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace CatchWorld {

// From 0 to 1000 with a margin of 100 and tiles of 300, 1100 / 300 is 3.67, so 4 tiles. A band
// that ends left of its start by more than the margin gives 0, not a negative count.
int bandTileCount(float left, float right, float margin, float tileWidth) {
    if (tileWidth <= 0) return 0;
    return std::max(0, static_cast<int>(std::ceil((right - left + margin) / tileWidth)));
}

float driftedOffset(float offset, float step, float period, bool frozen) {
    if (!frozen) offset += step;
    // One period is added or taken at most once per call, so a step must stay shorter than the
    // period. With a period of 100, -99 moved by -2 becomes -101 and then -1, and 1 becomes -99.
    // This also runs while frozen.
    if (offset < -period) offset += period;
    else if (offset > 0) offset -= period;
    return offset;
}

float unitRandom() { return DravikMathUtil::randomFloatFrom(0, 1); }

int frameNumber(float r, int count) {
    // With 4 frames, 0.3 gives ceil(1.2) = 2. The count must be at least 1, since std::clamp needs
    // its lower bound not to exceed its upper one.
    return std::clamp(static_cast<int>(std::ceil(r * static_cast<float>(count))), 1, count);
}

int frameNumberOtherThan(int previous, int count) {
    // With a single frame the loop is skipped and 1 comes back even if it was the previous number;
    // without the count test it would never end.
    int n = frameNumber(unitRandom(), count);
    while (count > 1 && n == previous) n = frameNumber(unitRandom(), count);
    return n;
}

int randomNumberOtherThan(int previous, int lo, int hi) {
    // The hi > lo test plays the same part here: a range of one number returns that number,
    // repeated or not.
    int n = static_cast<int>(DravikMathUtil::randomNumberFrom(lo, hi));
    while (hi > lo && n == previous) n = static_cast<int>(DravikMathUtil::randomNumberFrom(lo, hi));
    return n;
}

ElementPick pickElement(int lo, int hi, const engine::Vec2& position, float spread) {
    ElementPick pick;
    pick.id = static_cast<int>(DravikMathUtil::randomNumberFrom(lo, hi));
    pick.mirror = unitRandom() < 0.5f;
    // Only the shift is rounded, not the sum, so a fractional position.x stays fractional. With a
    // spread of 50, a draw of 0.25 shifts by 12.5, rounded to 13.
    pick.position = engine::Vec2(position.x + std::round(unitRandom() * spread), position.y);
    return pick;
}

std::shared_ptr<engine::Sprite> addSprite(engine::Node* parent, const std::string& frame, const engine::Vec2& position,
                                          float scale, const engine::Vec2& anchor) {
    auto sprite = GNUtils::createSprite(frame, position, scale, anchor);
    if (!sprite) {
        GNLOG::LOG("CatchWorld: picture %s missing; skipped", frame.c_str());
        return sprite;
    }
    // A null parent leaves the sprite detached for the caller to place, which the overload with a
    // z relies on.
    if (parent) parent->addChild(sprite.get());
    return sprite;
}

std::shared_ptr<engine::Sprite> addSprite(engine::Node* parent, const std::string& frame, const engine::Vec2& position,
                                          float scale, const engine::Vec2& anchor, int z) {
    // Passing no parent keeps the first overload from attaching the sprite, so it is added just
    // once, at the wanted z.
    auto sprite = addSprite(nullptr, frame, position, scale, anchor);
    if (sprite && parent) parent->addChild(sprite.get(), z);
    return sprite;
}

std::shared_ptr<engine::Sprite> addLayerHolder(engine::Node* parent, const std::string& frame) {
    auto holder = GNUtils::createSpriteOrBlank(frame);
    // There is no null test here: the holder is expected to exist even when its frame does not.
    holder->setPosition(engine::Vec2(0, 0));
    holder->setAnchorPoint(engine::Vec2(0, 0));
    if (parent) parent->addChild(holder.get());
    return holder;
}

std::shared_ptr<engine::Node> addContainer(engine::Node* parent) {
    auto node = gn_vantic_allocator<engine::Node>::alloc();
    node->init();
    if (parent) parent->addChild(node.get());
    return node;
}

std::shared_ptr<engine::Sprite> addHidingBush(Level& level, const std::string& frame, const engine::Vec2& position,
                                              const engine::Vec2& anchor) {
    auto bush = GNUtils::createSprite(frame, position, 1, anchor);
    if (!bush) {
        GNLOG::LOG("CatchWorld: picture %s missing; no bush", frame.c_str());
        return bush;
    }
    if (auto front = FrontGraphicsHolder::sharedHolder()) front->addLevelBatchNodeItem(bush, 1);
    // The area does not depend on the front holder, so it is made even when there is none to show
    // the picture. A bush at (200, 100) gets the rectangle from (160, 70) to (240, 130).
    if (auto item = LevelItemBush::createWithFrontBush(bush, nullptr))
        level.addBushActionArea(engine::Rect(position.x - 40, position.y - 30, 80, 60), item, 1);
    return bush;
}

void sway(engine::Node& node, float seconds, float skew) {
    using namespace engine::act;
    // The targets are absolute, so errors do not build up over the loops. From an unskewed start
    // the first leg covers half the swing; each later one covers all of it in the same seconds.
    node.run(forever(sequence({sineInOut(skewTo(seconds, skew, 0)), sineInOut(skewTo(seconds, -skew, 0))})));
}

void breathe(engine::Node& node, float seconds, const engine::Vec2& first, const engine::Vec2& second) {
    using namespace engine::act;
    // These scales replace the node's own: a node flipped by a negative x scale needs a negative x
    // in both pairs to stay flipped.
    node.run(forever(sequence({sineInOut(scaleTo(seconds, first.x, first.y)),
                               sineInOut(scaleTo(seconds, second.x, second.y))})));
}

// The vertex count is not checked here as it is in addGroundPolygon, so each polygon must already
// be one Box2D accepts.
void addPolygons(Level& level, const std::vector<Polygon>& polygons, const engine::Vec2& position,
                 const engine::Vec2& offset, bool mirror) {
    for (const auto& polygon : polygons) {
        // The level transforms the vertices in place.
        std::vector<b2Vec2> vertices = polygon.vertices;
        level.createGroundShapeWithVerts(vertices.data(), static_cast<int>(vertices.size()), polygon.material,
                                         position, offset, mirror);
    }
}

PropPick pickPropOfClass(int lo, int hi, const engine::Vec2& position, float spread) {
    // The id and the mirror flag have no default values in PropPick, so each must be set before
    // the pick is returned.
    PropPick pick;
    pick.id = static_cast<int>(DravikMathUtil::randomNumberFrom(lo, hi));
    pick.mirror = unitRandom() < 0.5f;
    pick.position = engine::Vec2(position.x + std::round(spread * unitRandom()), position.y);
    return pick;
}

std::shared_ptr<engine::Sprite> addDecorationPicture(engine::Node* parent, const engine::Vec2& position,
                                                     const std::string& frame, bool mirror) {
    auto sprite = addSprite(parent, frame, position, 1, engine::Vec2(0, 0.5f));
    if (sprite && mirror) {
        // Flipping about the right edge keeps the picture on the same ground: 80 px wide at x 100,
        // it covers 100 to 180 either way. With the left anchor kept, the flip would throw it over
        // to 20 to 100.
        sprite->setAnchorPoint(engine::Vec2(1, 0.5f));
        sprite->setScaleX(-1);
    }
    return sprite;
}

std::shared_ptr<DecorationItemInfo> fittingDecoration(const std::vector<Decoration>& table, float width) {
    std::vector<std::shared_ptr<DecorationItemInfo>> choices;
    choices.reserve(table.size());
    for (const auto& decoration : table)
        choices.push_back(DecorationItemInfo::createWithFrameName(decoration.frame, decoration.width));
    // Shuffling before the search lets chance choose among the fitting items, whatever their place
    // in the table. A width exactly equal to the room still fits.
    DravikMathUtil::shuffleArray(choices);
    for (const auto& choice : choices)
        if (choice && choice->_itemWidth <= width) return choice;
    return {};
}

void placeDebugMarker(engine::Node* marker) {
    if (!marker) return;
    const auto variables = DebugVariables::sharedVariables();
    marker->setPosition(engine::Vec2(variables->debugPositionX1, variables->debugPositionY1));
}

std::string holePictureFrame(const std::string& prefix, int type) {
    if (type < SpawnPositionHoleOne || type > SpawnPositionHoleFour) return {};
    // Relies on the four hole types being consecutive: 5702 - 5700 + 1 gives picture 3.
    return GNUtils::sprintf("%sgame_swamp_%d.png", prefix.c_str(), type - SpawnPositionHoleOne + 1);
}

void wakeZombieInArea(const LevelActionArea& area, const std::shared_ptr<Zombie>& zombie) {
    constexpr int kWakeArea = 7666;
    if (zombie && area._areaId == kWakeArea) zombie->_holdsThrowable = false;
}

b2Fixture* addGroundPolygon(Level& level, const engine::Vec2* pixels, int count, LevelMaterialTypes material,
                            const engine::Vec2& position, const engine::Vec2& offset, bool mirror, float angle) {
    b2Vec2 vertices[b2_maxPolygonVertices];
    // Tested before the copy, because the array above holds no more than b2_maxPolygonVertices
    // points, and fewer than 3 enclose no area.
    if (!pixels || count < 3 || count > b2_maxPolygonVertices) {
        GNLOG::LOG("CatchWorld: ground polygon of %d points skipped", count);
        return nullptr;
    }
    for (int i = 0; i < count; ++i) vertices[i].Set(pixels[i].x / kPixelsPerMeter, pixels[i].y / kPixelsPerMeter);
    return level.createGroundShapeWithVerts(vertices, count, material, position, offset, mirror, false, angle);
}

b2Fixture* addGroundPolygon(Level& level, std::initializer_list<engine::Vec2> pixels, LevelMaterialTypes material,
                            const engine::Vec2& position, const engine::Vec2& offset, bool mirror, float angle) {
    return addGroundPolygon(level, pixels.begin(), static_cast<int>(pixels.size()), material, position, offset,
                            mirror, angle);
}

void addCliff(CatchLevel& level, const std::string& prefix, const engine::Vec2& position, bool facing, float drop) {
    level.addCliffActionAreaToPosition(position, facing);
    engine::Node* detail = level._groundDetailNode.get();
    auto face = addSprite(detail, prefix + "ground_cliff_1.png", engine::Vec2(position.x, position.y - drop), 1,
                          engine::Vec2(0, 0.8569364f));
    auto slice = addSprite(detail, prefix + "ground_cliff_slice.png",
                           engine::Vec2(position.x, position.y - 296 - drop), 1, engine::Vec2(0, 1));
    // Stretches the slice to 30 times its height; the anchor on its top edge makes it grow only
    // downwards from the face.
    if (slice) slice->setScaleY(30);
    if (!facing) {
        if (face) face->setScaleX(-1);
        if (slice) slice->setScaleX(-1);
    }

    // The outlines below sit left of this base, which brings them back to the edge. Facing right,
    // the lip's top runs from position.x to 69 px right of it at position.y (130 - 130 = 0), and
    // the wall spans -10 to 18 px. The lip reaches 226 px down and the wall starts 176 px down, so
    // they overlap by 50 px. Facing left, the base moves to the other side and the points are
    // mirrored, giving the same shape about position.x.
    const engine::Vec2 base(position.x + (facing ? 100 : -100), position.y - 130);
    addGroundPolygon(level, {{-82, -600}, {-82, -46}, {-110, -46}, {-110, -600}}, LevelMaterialGround, base,
                     engine::Vec2(0, 0), !facing);
    addGroundPolygon(level, {{-88, -96}, {-37, 64}, {-29, 125}, {-31, 130}, {-100, 130}, {-110, 120}, {-110, -96}},
                     LevelMaterialGround, base, engine::Vec2(0, 0), !facing);
    if (!facing) return;

    // Without level info the height of the level's left bottom border stands in.
    const float bottom = level._levelInfo ? level._levelInfo->bottomBorder : level._leftBottomBorder.y;
    auto bushes = GNUtils::createSprite(prefix + "cliff_bushes.png", engine::Vec2(position.x + 150, bottom - 10), 1,
                                        engine::Vec2(0.5f, 0));
    auto front = FrontGraphicsHolder::sharedHolder();
    if (bushes && front) front->addLevelBatchNodeItem(bushes, 1);
}

void addRandomBranches(CatchLevel& level, int firstKind, int secondKind) {
    for (const auto& area : level._branchAreas) {
        if (!area) continue;
        // The draws are separate statements because C++ does not fix the order in which call
        // arguments are evaluated; drawn inside the call, kind, mirror and place could swap
        // numbers. An area at x 500 and 200 wide with r3 = 0.25 puts the branch at 550.
        const float r1 = unitRandom();
        const float r2 = unitRandom();
        const float r3 = unitRandom();
        const engine::Vec2 at(area->_areaPosition.x + r3 * area->_areaWidth, area->_areaPosition.y);
        auto branch = SceneryItem::createSceneryItemToWorld(level._world, level._bodies, level._groundBody, at,
                                                            r1 < 0.5f ? firstKind : secondKind, 0, r2 < 0.5f);
        if (branch && level._levelObjectsNode) level._levelObjectsNode->addChild(branch.get());
    }
}

} // namespace CatchWorld
