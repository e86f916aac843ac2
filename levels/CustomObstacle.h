#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

#include <box2d/box2d.h>

// A billboard, tower, container or boat standing in a level; its fixtures carry `LevelFixtureData`.
class CustomObstacle : public GNBase<engine::Sprite> {
public:
    b2Body* body = nullptr;

    std::string typeName() const override { return "CustomObstacle"; }
};
