#include "levels/Catch_swamp.h"

#include "app/Allocators.h"
#include "app/DravikMathUtil.h"
#include "levels/CatchWorld.h"
#include "levels/DecorationItemInfo.h"
#include "levels/LevelInfo.h"
#include "levels/RandomAreaInfo.h"

#include <cmath>

using CatchWorld::unitRandom;

std::shared_ptr<Catch_swamp> Catch_swamp::createWithWorld(b2World* world,
                                                          const std::shared_ptr<MiddleGraphicsHolder>& middleGraphics,
                                                          BodyTable* bodies) {
    auto level = gn_vantic_allocator<Catch_swamp>::alloc();
    if (!level->initWithWorld(world, middleGraphics, bodies)) return {};
    return level;
}

void Catch_swamp::levelTick(float dt) { CatchLevel::levelTick(dt); }

void Catch_swamp::updateDebugVariables() { CatchWorld::placeDebugMarker(_debugMarker); }

void Catch_swamp::createDecorationObjects() {
    for (const auto& area : _decorationAreas) {
        if (!area) continue;
        auto item = randomDecorationItemWithAreaPosition(area->_areaPosition, area->_areaWidth);
        if (item) _groundNode->addChild(item.get());
    }
}

std::shared_ptr<engine::Sprite> Catch_swamp::randomDecorationItemWithAreaPosition(const engine::Vec2& position,
                                                                                 float width) {
    static const struct {
        const char* frame;
        float width;
    } kDecorations[] = {
        {"swamp_ground_decorations_1.png", 400}, {"swamp_ground_decorations_2.png", 330},
        {"swamp_ground_decorations_3.png", 300}, {"swamp_ground_decorations_4.png", 100},
        {"swamp_ground_decorations_5.png", 200}, {"swamp_ground_decorations_6.png", 200},
    };
    std::vector<std::shared_ptr<DecorationItemInfo>> choices;
    for (const auto& decoration : kDecorations)
        choices.push_back(DecorationItemInfo::createWithFrameName(decoration.frame, decoration.width));
    DravikMathUtil::shuffleArray(choices);
    for (const auto& choice : choices) {
        if (!choice || choice->_itemWidth > width) continue;
        const float x = position.x + std::round((width - choice->_itemWidth) * unitRandom());
        auto sprite = CatchWorld::addSprite(nullptr, choice->_frameName, engine::Vec2(x, position.y), 1,
                                            engine::Vec2(0, 0.5f));
        if (sprite && unitRandom() < 0.5f) {
            sprite->setAnchorPoint(engine::Vec2(1, 0.5f));
            sprite->setScaleX(-1);
        }
        return sprite;
    }
    return {};
}

void Catch_swamp::addDecorationItemToPosition(const engine::Vec2& position, const std::string& frameName,
                                              bool mirror) {
    auto sprite = CatchWorld::addSprite(_groundNode.get(), frameName, position, 1, engine::Vec2(0, 0.5f));
    if (sprite && mirror) {
        sprite->setAnchorPoint(engine::Vec2(1, 0.5f));
        sprite->setScaleX(-1);
    }
}

void Catch_swamp::addDecorationItemToPosition(const engine::Vec2& position, const std::string& frameName) {
    addDecorationItemToPosition(position, frameName, false);
}

void Catch_swamp::createRandomBranches() { CatchWorld::addRandomBranches(*this, 2, 3); }
