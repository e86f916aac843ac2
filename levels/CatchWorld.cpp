#include "levels/CatchWorld.h"

#include "actors/Zombie.h"
#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "engine/actions/Actions.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/Level.h"
#include "levels/LevelActionArea.h"
#include "levels/LevelItemBush.h"
#include "platform/GNLOG.h"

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

std::shared_ptr<engine::Sprite> addLayerHolder(engine::Node* parent, const std::string& frame) {
    auto holder = GNUtils::createSpriteOrBlank(frame);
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
    if (auto item = LevelItemBush::createWithFrontBush(bush, nullptr))
        level.addBushActionArea(engine::Rect(position.x - 40, position.y - 30, 80, 60), item, 1);
    return bush;
}

void sway(engine::Node& node, float seconds, float skew) {
    using namespace engine::act;
    node.run(forever(sequence({sineInOut(skewTo(seconds, skew, 0)), sineInOut(skewTo(seconds, -skew, 0))})));
}

void breathe(engine::Node& node, float seconds, const engine::Vec2& first, const engine::Vec2& second) {
    using namespace engine::act;
    node.run(forever(sequence({sineInOut(scaleTo(seconds, first.x, first.y)),
                               sineInOut(scaleTo(seconds, second.x, second.y))})));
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

std::vector<Polygon> polygonsFromPixels(std::vector<Polygon> polygons) {
    for (auto& polygon : polygons)
        for (auto& vertex : polygon.vertices) vertex *= 1.0f / 32;
    return polygons;
}

void wakeZombieInArea(const LevelActionArea& area, const std::shared_ptr<Zombie>& zombie) {
    constexpr int kWakeArea = 7666;
    if (zombie && area._areaId == kWakeArea) zombie->_holdsThrowable = false;
}

} // namespace CatchWorld
