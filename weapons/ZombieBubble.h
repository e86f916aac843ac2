#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

#include <box2d/box2d.h>

// A bubble that a zombie blows; it bounces the player and pops once.
class ZombieBubble : public GNBase<engine::Sprite> {
public:
    bool popped = false;
    b2Body* body = nullptr;

    virtual void popBubble() { popped = true; }

    std::string typeName() const override { return "ZombieBubble"; }
};
