#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

#include <box2d/box2d.h>

// A balloon a zombie floats on; any projectile pops it.
class ZombieBalloon : public GNBase<engine::Sprite> {
public:
    bool popRequest = false;
    bool popped = false;
    b2Body* body = nullptr;

    // The pop happens in the hunt's step.
    virtual void hitWithHarpoon() {
        if (!popped) popRequest = true;
    }

    std::string typeName() const override { return "ZombieBalloon"; }
};
