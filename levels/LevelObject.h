#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

#include <box2d/box2d.h>

// A damageable physical prop of a level (least form: what ray casts tell apart).
class LevelObject : public GNBase<engine::Sprite> {
public:
    std::string typeName() const override { return "LevelObject"; }

    // Kind given at creation; rays pass kind 6.
    int32_t _objectKind = 0;
    // The object can be destroyed.
    bool _breakable = false;
    b2Body* _body = nullptr;
};
