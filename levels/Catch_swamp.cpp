/*
 * Decorates the swamp's ground and passes the rest of its work to the base class and the shared
 * CatchWorld helpers. createDecorationObjects asks randomDecorationItemWithAreaPosition for one
 * picture per area and hangs it in _groundNode, so the areas and that node must exist before it
 * runs. Pictures with a given frame and flip skip the draw and go through
 * addDecorationItemToPosition straight into the same node.
 */
#include "levels/Catch_swamp.h"

#include "levels/CatchWorld.h"
#include "levels/DecorationItemInfo.h"
#include "levels/RandomAreaInfo.h"

#include <cmath>

using CatchWorld::unitRandom;

std::shared_ptr<Catch_swamp> Catch_swamp::createWithWorld(b2World* world,
                                                          const std::shared_ptr<MiddleGraphicsHolder>& middleGraphics,
                                                          BodyTable* bodies) {
    return CatchWorld::create<Catch_swamp>(world, middleGraphics, bodies);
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
    static const std::vector<CatchWorld::Decoration> kDecorations = {
        {"swamp_ground_decorations_1.png", 400}, {"swamp_ground_decorations_2.png", 330},
        {"swamp_ground_decorations_3.png", 300}, {"swamp_ground_decorations_4.png", 100},
        {"swamp_ground_decorations_5.png", 200}, {"swamp_ground_decorations_6.png", 200},
    };
    const auto choice = CatchWorld::fittingDecoration(kDecorations, width);
    if (!choice) return {};
    // Spends the spare width at random: a 400 px picture in a 500 px area starts 0 to 100 px right
    // of the area's x. This relies on the chosen picture being no wider than the area.
    const float x = position.x + std::round((width - choice->_itemWidth) * unitRandom());
    const bool mirror = unitRandom() < 0.5f;
    // No parent is given here; createDecorationObjects adds the returned picture to _groundNode
    // itself.
    return CatchWorld::addDecorationPicture(nullptr, engine::Vec2(x, position.y), choice->_frameName, mirror);
}

void Catch_swamp::addDecorationItemToPosition(const engine::Vec2& position, const std::string& frameName,
                                              bool mirror) {
    CatchWorld::addDecorationPicture(_groundNode.get(), position, frameName, mirror);
}

void Catch_swamp::addDecorationItemToPosition(const engine::Vec2& position, const std::string& frameName) {
    addDecorationItemToPosition(position, frameName, false);
}

void Catch_swamp::createRandomBranches() { CatchWorld::addRandomBranches(*this, 2, 3); }
