#pragma once

#include "weapons/Trap.h"

// The flying tesla mine: rises above the throw, patrols a rectangle, blinks and bleeps, and once armed chases the
// target point the catching level keeps, harder the closer it gets; a zombie catch bursts it onto the zombie.
class TrapFlyingNormal : public Trap {
public:
    static std::shared_ptr<TrapFlyingNormal> create();
    // Returns the mine even when its initialisation fails; such a mine has no body and does nothing.
    static std::shared_ptr<TrapFlyingNormal> createWithWorld(b2World* world, const engine::Vec2& position,
                                                             bool facingRight, const engine::Rect& patrol,
                                                             bool hasWater, float waterLine);
    bool initWithWorld(b2World* world, const engine::Vec2& position, bool facingRight, const engine::Rect& patrol,
                       bool hasWater, float waterLine);

    bool init() override;
    void update(float dt) override;

    bool isTriggeringFixture(b2Fixture* fixture) const override { return fixture && fixture == _triggerFixture; }
    void createTrapBody() override;
    void triggerTrap() override;
    // Pushed away from the point, on top of its own drift.
    void addForceFromPoint(float force, const engine::Vec2& point) override;

    std::shared_ptr<engine::Sprite> _lightSprite;
    std::shared_ptr<engine::Sprite> _bodySprite;
    std::shared_ptr<engine::Sprite> _holder;
    engine::Vec2 _hoverPoint;
    bool _patrolling = false;
    float _blinkTimer = 120;
    float _lightTime = 0;
    float _patrolLeft = 0, _patrolRight = 0, _patrolBottom = 0, _patrolTop = 0;
    bool _alerted = false;
    int _blinkLength = 8;
    engine::Vec2 _targetPoint{0, -10000};

    std::string typeName() const override { return "TrapFlyingNormal"; }

protected:
    BodyKind bodyKind() const override { return BodyKind::TrapFlyingNormal; }

private:
    void blink(float ratio);
    // The steering angle and the distance the push is scaled by for a patrolling mine.
    void patrolSteering(float& angle, float& distance) const;
    void addBurstSprite(const char* frame, float opacity, float toScale, float duration);
};
