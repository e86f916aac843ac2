#pragma once

#include <box2d/box2d.h>

// The hunt world's contact filter: the collision bits decide as Box2D's own filter does, except that the ship's
// hook meets the ship alone. It shares the ship's category with the level's solid ground, whose bodies it would
// otherwise catch on (a hook flying in with the ship stays hooked behind the level's border).
class HuntContactFilter : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
};
