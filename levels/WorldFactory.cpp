/*
 * Maps a theme number to one of five level classes and hands the same three arguments to that
 * class's creation function. The result goes back as it comes, so an empty pointer reaches the
 * caller.
 */
#include "levels/WorldFactory.h"

#include "levels/CatchLevel.h"
#include "levels/Catch_beach.h"
#include "levels/Catch_city.h"
#include "levels/Catch_lagoon.h"
#include "levels/Catch_snow.h"
#include "levels/Catch_swamp.h"

std::shared_ptr<CatchLevel> WorldFactory::createLevelWithTheme(int theme, b2World* world,
                                                              const std::shared_ptr<MiddleGraphicsHolder>& middle,
                                                              BodyTable* bodies) {
    switch (theme) {
    case WorldThemeBeach:
        return Catch_beach::createWithWorld(world, middle, bodies);
    case WorldThemeSnow:
        return Catch_snow::createWithWorld(world, middle, bodies);
    case WorldThemeCity:
        return Catch_city::createWithWorld(world, middle, bodies);
    case WorldThemeLagoon:
        return Catch_lagoon::createWithWorld(world, middle, bodies);
    // WorldThemeSwamp has no case of its own: 0 lands here, as do values such as -1 or 5.
    default:
        return Catch_swamp::createWithWorld(world, middle, bodies);
    }
}
