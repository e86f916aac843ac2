#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

#include <box2d/box2d.h>

// A board, skis or shield carried or ridden by a zombie.
class Surfboard : public GNBase<engine::Sprite> {
public:
    int harpoonHits = 0;
    b2Body* body = nullptr;

    virtual void hitWithHarpoon() { ++harpoonHits; }

    std::string typeName() const override { return "Surfboard"; }
};
