#pragma once

#include <memory>

class Actor;

// Questions that physics callbacks ask about actors.
class Box2dCallbackHelper {
public:
    Box2dCallbackHelper() = delete;

    // False when either is empty; otherwise whether both are on the same team (1 the player).
    static bool actorsAreSameType(const std::shared_ptr<Actor>& a, const std::shared_ptr<Actor>& b);
    // An empty actor counts as not dead.
    static bool actorIsDead(const std::shared_ptr<Actor>& actor);
};
