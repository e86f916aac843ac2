#pragma once

#include <box2d/box2d.h>

#include <memory>

class Actor;

// What stands in a gun barrel's way or ends its laser sight: living actors other than the shooter and its kind,
// walls of the level, scenery, custom obstacles and level objects. Loose items, projectiles and anything else let
// the ray through. After the cast it holds the closest fixture kept, or null.
class RayCastCallback : public b2RayCastCallback {
public:
    RayCastCallback() = default;
    explicit RayCastCallback(std::weak_ptr<Actor> shooter) : _shooter(std::move(shooter)) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override;

    // Without a shooter the player's body parts let the ray through.
    std::weak_ptr<Actor> _shooter;
    b2Fixture* _fixture = nullptr;
    b2Vec2 _point{0, 0};
    b2Vec2 _normal{0, 0};
    float _fraction = 0;

private:
    bool stopsAtActorPart(b2Fixture* fixture) const;
};
