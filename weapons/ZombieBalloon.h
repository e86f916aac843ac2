#pragma once

#include "weapons/GraphicItem.h"

// The balloon that carries a flying zombie, on a rope to its hand. Any projectile pops it (the flag waits until
// the zombie lets go); released unpopped it rises with its rope hanging and goes 300 frames later.
class ZombieBalloon : public GraphicItem {
public:
    // Empty when the sprite's second phase fails.
    static std::shared_ptr<ZombieBalloon> createWithWorld(b2World* world, const engine::Vec2& position);
    bool initWithWorld(b2World* world, const engine::Vec2& position);

    void update(float dt) override;
    void groundHit() override {}

    // The point is in the balloon's parent's space.
    void updateRopeToPosition(const engine::Vec2& point);
    void balloonDropped();
    void zombieEscapedLevel() { _isFinished = true; }
    void hitWithHarpoon() { _isPopped = true; }

    float _releaseTimer = 0;
    std::shared_ptr<engine::Sprite> _rope;
    float _ropeLength = 100;
    bool _isPopped = false;
    bool _isAttached = true;

    std::string typeName() const override { return "ZombieBalloon"; }

protected:
    BodyKind bodyKind() const override { return BodyKind::ZombieBalloon; }
    void beforePhysicsStep() override;
};
