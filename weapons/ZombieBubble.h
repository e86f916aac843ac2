#pragma once

#include "weapons/GraphicItem.h"

// The big air bubble a zombie blows at the player: it floats toward its target without gravity, bounces the
// player, and pops once, by contact or 50 points below the water line.
class ZombieBubble : public GraphicItem {
public:
    // Empty when the sprite's second phase fails.
    static std::shared_ptr<ZombieBubble> createWithWorld(b2World* world, const engine::Vec2& position,
                                                         const engine::Vec2& target);
    bool initWithWorld(b2World* world, const engine::Vec2& position, const engine::Vec2& target);

    void update(float dt) override;
    void groundHit() override {}
    // Only the first call acts.
    void popBubble();

    float _popLine = 0;
    bool _isPopped = false;

    std::string typeName() const override { return "ZombieBubble"; }

protected:
    BodyKind bodyKind() const override { return BodyKind::ZombieBubble; }
};
