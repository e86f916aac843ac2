#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <string>

// The picture of a small physics body of a level, recognised by its class (it counts as ground).
class DetailObject : public GNBase<engine::Sprite> {
public:
    // Empty when the frame cannot be used.
    static std::shared_ptr<DetailObject> createWithSpriteFrameNamed(const std::string& frame);

    std::string typeName() const override { return "DetailObject"; }
};
