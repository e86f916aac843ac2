/*
 * Declares a trap that extends Trap's arm, trigger and catch steps with two jaws and a frame
 * animation. The overrides call their Trap counterparts and then set motor speeds or a target
 * frame, which update turns into movement. The jaw bodies, fixtures and joints belong to the
 * b2World, so these pointers hold only until removeTrapBody.
 */
#pragma once

#include "weapons/Trap.h"

class TrapPart;

// The jaw trap: a base with a trigger plate and two jaws on motorised joints, drawn with five frames (0 open,
// 4 shut, 3 shut on a zombie).
class TrapNormal : public Trap {
public:
    static std::shared_ptr<TrapNormal> create();
    // Empty when the sprite cannot be made.
    static std::shared_ptr<TrapNormal> createWithWorld(b2World* world, const engine::Vec2& position, bool facingRight,
                                                       bool hasWater, float waterLine);

    bool init() override;
    void update(float dt) override;

    // A null fixture never matches, even when the trap has no plate yet.
    bool isTriggeringFixture(b2Fixture* fixture) const override { return fixture && fixture == _triggerFixture; }
    void createTrapBody() override;
    void removeTrapBody() override;
    void catchZombiesToTrap(const std::vector<std::shared_ptr<Actor>>& actors) override;
    void triggerTrap() override;
    void armTrap() override;
    void updateSpeed(const b2Vec2& velocity) override;
    void addForceFromPoint(float force, const engine::Vec2& point) override;

    std::shared_ptr<engine::Sprite> _frames[5];
    std::shared_ptr<engine::Sprite> _holder;
    // Radians relative to the base for the left jaw; the right jaw uses the negated value.
    float _jawShutAngle = 0;
    float _jawFlatAngle = 0;
    float _jawMotorSpeed = 40;
    int _shownFrame = 4;
    int _targetFrame = 4;
    // Time left before the next frame step, in FPSRatio units.
    float _frameTimer = 0;
    b2Body* _leftJaw = nullptr;
    b2Fixture* _leftJawFixture = nullptr;
    b2RevoluteJoint* _leftJoint = nullptr;
    b2Fixture* _rightJawFixture = nullptr;
    b2Body* _rightJaw = nullptr;
    b2RevoluteJoint* _rightJoint = nullptr;
    // Speeds that runJaws passes on; changing them moves nothing by itself.
    float _leftMotorSpeed = 0;
    float _rightMotorSpeed = 0;

    std::string typeName() const override { return "TrapNormal"; }

protected:
    void registerBodies(const std::shared_ptr<Trap>& self) override;
    BodyKind bodyKind() const override { return BodyKind::TrapNormal; }
    void waterDampingChanged(bool underWater) override;

private:
    void runJaws();
    void stepFrames();

    // One part stands for both jaws, under two handles.
    std::shared_ptr<TrapPart> _part;
    BodyHandle _leftJawHandle, _rightJawHandle;
};
