#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

#include <box2d/box2d.h>

// A container zombies come out of; a harpoon breaks it (the hunt's step does, once hit and in state 3).
class BreakableSpawnObject : public GNBase<engine::Sprite> {
public:
    static constexpr int kStateBreakRequested = 3;

    int hit = 0;
    int state = 0;
    b2Body* body = nullptr;

    std::string typeName() const override { return "BreakableSpawnObject"; }
};
