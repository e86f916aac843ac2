#include "levels/CatchWorld.h"

#include "actors/Zombie.h"
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "levels/CatchLevel.h"
#include "levels/LevelActionArea.h"
#include "levels/RandomAreaInfo.h"
#include "levels/SceneryItem.h"
#include "levels/SpawnPositionTypes.h"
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
    else if (offset > 0) offset -= period;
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

void placeDebugMarker(engine::Node* marker) {
    if (!marker) return;
    const auto variables = DebugVariables::sharedVariables();
    marker->setPosition(engine::Vec2(variables->debugPositionX1, variables->debugPositionY1));
}

void addRandomBranches(CatchLevel& level, int kind, int otherKind) {
    for (const auto& area : level._branchAreas) {
        if (!area) continue;
        const float r1 = unitRandom();
        const float r2 = unitRandom();
        const float r3 = unitRandom();
        const engine::Vec2 at(area->_areaPosition.x + r3 * area->_areaWidth, area->_areaPosition.y);
        auto branch = SceneryItem::createSceneryItemToWorld(level._world, level._bodies, level._groundBody, at,
                                                            r1 < 0.5f ? kind : otherKind, 0, r2 < 0.5f);
        if (branch && level._levelObjectsNode) level._levelObjectsNode->addChild(branch.get());
    }
}

namespace {
constexpr int kWakeUpArea = 7666;
} // namespace

void wakeZombieInArea(const LevelActionArea& area, Zombie* zombie) {
    // The unaware flag is the throwable-holding one.
    if (zombie && area._areaId == kWakeUpArea) zombie->_holdsThrowable = false;
}

std::string holePictureFrame(const std::string& prefix, int type) {
    if (type < SpawnPositionHoleOne || type > SpawnPositionHoleFour) return {};
    return GNUtils::sprintf("%sgame_swamp_%d.png", prefix.c_str(), type - SpawnPositionHoleOne + 1);
}

} // namespace CatchWorld
