#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

#include <box2d/box2d.h>

#include <memory>

// A loose item with a body (debris, dropped props, thrown bait) that bounces and comes to rest on the ground.
class GraphicItem : public GNBase<engine::Sprite> {
public:
    // A free item showing the sprite, with a body at the position (px) turned by the rotation (degrees) and moving
    // at the given speeds (m/s, rad/s). Empty without a world or sprite. The offset, the friction and restitution
    // pair, the item kind and the flags are kept for the loose items' own rules.
    static std::shared_ptr<GraphicItem> createWithWorld(b2World* world, const std::shared_ptr<engine::Sprite>& sprite,
                                                        const engine::Vec2& position, const engine::Vec2& offset,
                                                        float rotation, const b2Vec2& linearVelocity,
                                                        float angularVelocity, float friction, int itemKind,
                                                        bool flag1, bool flag2, bool waterFlag, float waterLine);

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

    // Places the picture on the body.
    void update(float dt) override;
    virtual void bounce(int side) { lastBounceSide = side; }
    virtual void groundHit() { onGround = true; }

    std::string typeName() const override { return "GraphicItem"; }
};
