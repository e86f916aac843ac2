/*
 * Builds the level in two steps, allocation and then initialisation against the physics world, and
 * passes ticks and area hits on to the base class, adding the waking of zombies to the latter.
 */
#include "levels/Catch_beach.h"

#include "app/Allocators.h"
#include "levels/CatchWorld.h"
#include "levels/LevelActionArea.h"

std::shared_ptr<Catch_beach> Catch_beach::createWithWorld(b2World* world,
                                                          const std::shared_ptr<MiddleGraphicsHolder>& middleGraphics,
                                                          BodyTable* bodies) {
    auto level = gn_vantic_allocator<Catch_beach>::alloc();
    // A failed initialisation gives the caller an empty pointer instead of a half-built level.
    if (!level->initWithWorld(world, middleGraphics, bodies)) return {};
    return level;
}

void Catch_beach::levelTick(float dt) {
    CatchLevel::levelTick(dt);
}

void Catch_beach::updateDebugVariables() { CatchWorld::placeDebugMarker(_debugMarker); }

void Catch_beach::customActionAreaHit(const std::shared_ptr<LevelActionArea>& area,
                                      const std::shared_ptr<Actor>& actor) {
    CatchLevel::customActionAreaHit(area, actor);
    if (area) CatchWorld::wakeZombieInArea(*area, zombieOf(actor));
}
