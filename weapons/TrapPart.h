#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

#include <box2d/box2d.h>

// A loose piece of a trap (a broken trap's parts) with its own body.
class TrapPart : public GNBase<engine::Sprite> {
public:
    b2Body* body = nullptr;

    std::string typeName() const override { return "TrapPart"; }
};
