#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

#include <box2d/box2d.h>

#include <memory>

// A loose item with a body (debris, dropped props, thrown bait) that bounces and comes to rest on the ground.
class GraphicItem : public GNBase<engine::Sprite> {
public:
    b2Body* body = nullptr;
    // Bounces are reported while set.
    bool bounceFlag = false;
    bool removalRequest = false;
    bool keepsRotation = false;
    // The sprite that shows the item.
    std::shared_ptr<engine::Sprite> innerSprite;
    // 1 vertical, 2 horizontal touch; 0 none yet.
    int lastBounceSide = 0;
    bool onGround = false;

    virtual void bounce(int side) { lastBounceSide = side; }
    virtual void groundHit() { onGround = true; }

    std::string typeName() const override { return "GraphicItem"; }
};
