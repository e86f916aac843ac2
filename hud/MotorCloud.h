#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Sprite.h"

#include <memory>

// A puff of jetpack exhaust: it drifts off, slows, waits a few frames and fades out in 17 frames, then removes
// itself. Velocities are points per frame.
class MotorCloud : public GNBase<engine::Sprite> {
public:
    // Empty when "motor_cloud.png" cannot be had.
    static std::shared_ptr<MotorCloud> create();
    bool init() override;

    // Angle in degrees (the emitter's rotation); the drift flag chooses the horizontal slow-down.
    void calculateSpeedFromStartingAngle(float angle, const engine::Vec2& velocity, bool driftFlag);
    void update(float dt) override;

    std::string typeName() const override { return "MotorCloud"; }

    float _velocityX = 0;
    float _velocityY = 0;
    float _driftCap = 1.5f;
    bool _driftFlag = false;
    float _fadeDelay = 0; // frames
};
