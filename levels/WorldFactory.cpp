#include "levels/WorldFactory.h"

#include "app/Allocators.h"
#include "app/GameState.h"
#include "levels/CatchLevel.h"
#include "levels/LevelInfo.h"

namespace {

std::shared_ptr<CatchLevel> plainCatchLevel(b2World* world, const std::shared_ptr<MiddleGraphicsHolder>& middle,
                                            BodyTable* bodies) {
    auto level = gn_vantic_allocator<CatchLevel>::alloc();
    if (!level->initWithWorld(world, middle, bodies)) return {};
    level->_levelInfo = LevelInfo::levelInfoForLevelNumber(LevelNumbers(GameState::sharedState()->currentLevelNumber));
    const LevelInfo& info = *level->_levelInfo;
    level->_leftBottomBorder = engine::Vec2(info.leftBorder, info.bottomBorder);
    level->_rightTopBorder = engine::Vec2(info.rightBorder, info.topBorder);
    level->configureLevelWithWorld(world, middle);
    return level;
}

} // namespace

std::shared_ptr<CatchLevel> WorldFactory::createLevelWithTheme(int, b2World* world,
                                                              const std::shared_ptr<MiddleGraphicsHolder>& middle,
                                                              BodyTable* bodies) {
    return plainCatchLevel(world, middle, bodies);
}
