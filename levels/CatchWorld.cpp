#include "levels/CatchWorld.h"

#include "platform/GNLOG.h"
#include "app/GNUtils.h"
#include "actors/Zombie.h"
#include "app/DebugVariables.h"
#include "app/DravikMathUtil.h"
#include "levels/CatchLevel.h"
#include "levels/DecorationItemInfo.h"
#include "levels/RandomAreaInfo.h"
#include "levels/SceneryItem.h"
#include "levels/Level.h"
#include "levels/LevelActionArea.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace CatchWorld {

int bandTileCount(float left, float right, float margin, float tileWidth) {
    if (tileWidth <= 0) return 0;
    return std::max(0, static_cast<int>(std::ceil((right - left + margin) / tileWidth)));
}

float driftedOffset(float offset, float step, float period, bool frozen) {
    if (!frozen) offset += step;
    if (offset < -period) offset += period;
    else if (offset > period) offset -= period;
    return offset;
}

float unitRandom() { return static_cast<float>(static_cast<double>(std::rand()) / 2147483648.0); }

int frameNumber(float r, int count) {
    return std::clamp(static_cast<int>(std::ceil(r * static_cast<float>(count))), 1, count);
}

int frameNumberOtherThan(int previous, int count) {
    int n = frameNumber(unitRandom(), count);
    while (count > 1 && n == previous) n = frameNumber(unitRandom(), count);
    return n;
}

std::shared_ptr<engine::Sprite> addSprite(engine::Node* parent, const std::string& frame, const engine::Vec2& position,
                                          float scale, const engine::Vec2& anchor) {
    auto sprite = GNUtils::createSprite(frame, position, scale, anchor);
    if (!sprite) {
        GNLOG::LOG("CatchWorld: picture %s missing; skipped", frame.c_str());
        return sprite;
    }
    if (parent) parent->addChild(sprite.get());
    return sprite;
}

std::shared_ptr<engine::Sprite> addSprite(engine::Node* parent, const std::string& frame, const engine::Vec2& position,
                                          float scale, const engine::Vec2& anchor, int z) {
    auto sprite = addSprite(nullptr, frame, position, scale, anchor);
    if (sprite && parent) parent->addChild(sprite.get(), z);
    return sprite;
}

std::shared_ptr<engine::Sprite> addLayerHolder(engine::Node* parent, const std::string& frame) {
    auto holder = GNUtils::createSpriteOrBlank(frame);
    holder->setPosition(engine::Vec2(0, 0));
    holder->setAnchorPoint(engine::Vec2(0, 0));
    if (parent) parent->addChild(holder.get());
    return holder;
}

void addPolygons(Level& level, const std::vector<Polygon>& polygons, const engine::Vec2& position,
                 const engine::Vec2& offset, bool mirror) {
    for (const auto& polygon : polygons) {
        // The level transforms the vertices in place.
        std::vector<b2Vec2> vertices = polygon.vertices;
        level.createGroundShapeWithVerts(vertices.data(), static_cast<int>(vertices.size()), polygon.material,
                                         position, offset, mirror);
    }
}

std::shared_ptr<engine::Sprite> addDecorationPicture(engine::Node* parent, const engine::Vec2& position,
                                                     const std::string& frame, bool mirror) {
    auto sprite = addSprite(parent, frame, position, 1, engine::Vec2(0, 0.5f));
    if (sprite && mirror) {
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
    DravikMathUtil::shuffleArray(choices);
    for (const auto& choice : choices)
        if (choice && choice->_itemWidth <= width) return choice;
    return {};
}

void addRandomBranches(CatchLevel& level, int lowDrawId, int highDrawId) {
    for (const auto& area : level._branchAreas) {
        if (!area) continue;
        const float kind = unitRandom();
        const float mirror = unitRandom();
        const float along = unitRandom();
        const engine::Vec2 at(area->_areaPosition.x + along * area->_areaWidth, area->_areaPosition.y);
        auto branch = SceneryItem::createSceneryItemToWorld(level._world, level._bodies, level._groundBody, at,
                                                            kind < 0.5f ? lowDrawId : highDrawId, 0, mirror < 0.5f);
        if (branch) level._levelObjectsNode->addChild(branch.get());
    }
}

void moveDebugMarker(engine::Node* marker) {
    if (!marker) return;
    const auto variables = DebugVariables::sharedVariables();
    marker->setPosition(engine::Vec2(variables->debugPositionX1, variables->debugPositionY1));
}

void wakeZombieInArea(const LevelActionArea& area, const std::shared_ptr<Zombie>& zombie) {
    constexpr int kWakeArea = 7666;
    if (zombie && area._areaId == kWakeArea) zombie->_holdsThrowable = false;
}

} // namespace CatchWorld
