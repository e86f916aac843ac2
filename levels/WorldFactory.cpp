#include "levels/WorldFactory.h"

#include "levels/CatchLevel.h"

std::shared_ptr<CatchLevel> WorldFactory::createLevelWithTheme(int, b2World* world,
                                                              const std::shared_ptr<MiddleGraphicsHolder>& middle,
                                                              BodyTable* bodies) {
    return CatchLevel::createWithWorld(world, middle, bodies);
}
