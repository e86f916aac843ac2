#pragma once

#include "levels/WorldThemes.h"

#include <box2d/box2d.h>

#include <memory>

class BodyTable;
class CatchLevel;
class MiddleGraphicsHolder;

// The catching level of a hunt, of the world class of a theme (any value outside the five is the swamp's).
namespace WorldFactory {

// Empty when the level cannot be built.
std::shared_ptr<CatchLevel> createLevelWithTheme(int theme, b2World* world,
                                                 const std::shared_ptr<MiddleGraphicsHolder>& middleGraphics,
                                                 BodyTable* bodies);

} // namespace WorldFactory
