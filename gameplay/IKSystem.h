#pragma once

#include "app/GNBase.h"
#include "engine/actions/Actions.h"
#include "engine/base/Types.h"
#include "engine/nodes/Sprite.h"
#include "gameplay/IKJoint.h"

#include <memory>
#include <string>

namespace engine {
class Action;
}

// Turns the two sprites of a limb every frame so that the tip of the second reaches the target point. Positions
// are in the limb sprites' parent space (pixels), rotations engine degrees (clockwise). Invisible.
class IKSystem : public GNBase<engine::Sprite>, public engine::TweenDelegate {
public:
    static std::shared_ptr<IKSystem> create();
    ~IKSystem() override;

    bool init() override;
    // The first call makes the root joint, the second the tip joint and starts the calculation; more are ignored.
    void addJoint(const std::shared_ptr<engine::Sprite>& sprite, float length, bool inverted, float firstAngle,
                  float secondAngle);
    static int priority() { return 1; }

    // 1 jumps to the target; below 1 the tip covers that fraction of the remaining way each frame.
    void tweenSmoothingRatio(float target, float duration);
    void updateTweenAction(float value, const std::string& key) override;
    void killSmoothingRatioTween();

    // The limbs keep their last pose.
    void stopCalculation() { _calculating = false; }
    void updateInvertedAngles(bool inverted);
    // The tip of the second limb.
    engine::Vec2 getCurrentPoint() const;
    void setTargetPoint(const engine::Vec2& point) { _target = point; }
    const engine::Vec2& targetPoint() const { return _target; }
    // Skipped while off screen.
    void setOffScreen(bool offScreen) { _offScreen = offScreen; }
    bool isOffScreen() const { return _offScreen; }
    bool isCalculating() const { return _calculating; }
    float smoothingRatio() const { return _smoothingRatio; }
    void setSmoothingRatio(float ratio) { _smoothingRatio = ratio; }
    void calculateJointRotations();
    void update(float dt) override;

    std::string typeName() const override { return "IKSystem"; }

private:
    void releaseTween();
    engine::Vec2 tipOf(const engine::Sprite& second) const;

    // The last solution and what it was solved for: a limb at rest asks for the same pose frame after frame.
    struct Solution {
        engine::Vec2 target, root;
        bool inverted = false;
        bool valid = false;
        float firstRotation = 0, secondRotation = 0;
        engine::Vec2 secondPosition;
    };

    std::shared_ptr<IKJoint> _firstJoint;
    std::shared_ptr<IKJoint> _secondJoint;
    float _totalLength = 0;
    engine::Vec2 _target;
    float _smoothingRatio = 1;
    engine::Action* _smoothingTween = nullptr;
    bool _calculating = false;
    bool _offScreen = false;
    Solution _solution;
};
