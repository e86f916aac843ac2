#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

#include <box2d/box2d.h>

#include <memory>
#include <vector>

class Actor;

// The physical net that a net shot spreads: linked bodies around a centre, with a sensor that takes zombies.
class CapturingNet : public GNBase<engine::Sprite> {
public:
    bool dropRequest = false;
    std::vector<std::weak_ptr<Actor>> zombies;
    bool holdsZombies = false;
    b2Body* centreBody = nullptr;
    // Every body of the net, the centre included.
    std::vector<b2Body*> bodies;

    // The actor is held by the net.
    virtual void zombieCaught(const std::shared_ptr<Actor>& actor);
    // An impulse on every body of the net away from a point in pixels.
    virtual void addForceFromPoint(float strength, const engine::Vec2& point);

    std::string typeName() const override { return "CapturingNet"; }
};
