#pragma once

#include "app/GNBase.h"
#include "engine/actions/Actions.h"
#include "engine/base/Types.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <string>
#include <vector>

// An invisible sprite that walks a short path of way-points as its phase runs from 0 to 1: a moving limb target
// (feet, the holding hand). The owner advances the phase every frame or tweens it ("phase"); the point sits at its
// default position plus the scaled path point of the phase.
class AnimationPoint : public GNBase<engine::Sprite>, public engine::TweenDelegate {
public:
    // Empty when "empty.png" cannot be had.
    static std::shared_ptr<AnimationPoint> createWithDefaultPosition(const engine::Vec2& defaultPosition,
                                                                     bool pingPong, float phase);
    bool initWithDefaultPosition(const engine::Vec2& defaultPosition, bool pingPong, float phase);
    // Anchor (0, 0), no tweens, moving forwards, way-point scale 1; the path and the phase stay.
    bool init() override;

    // Each replaces its list whole: offsets from the default position, one rising phase per way-point, and the
    // flags that make a way-point the control point of a quadratic curve between its neighbours.
    void updateWaypointsArray(std::vector<engine::Vec2> waypoints) { _waypoints = std::move(waypoints); }
    void updateWaypointTimesArray(std::vector<float> times) { _waypointTimes = std::move(times); }
    void updateBezierArray(std::vector<bool> flags) { _bezierFlags = std::move(flags); }
    // The point moves at the next `updateAnimation`.
    void updatePhaseTo(float value) { phase = value; }
    // Advances the phase (the delta already holds FPSRatio) and places the point.
    void updateAnimation(float delta);

    // Each stops every action of the point first.
    void tweenToPhase(float target, float duration);
    void tweenToDefaultPhaseWithTime(float duration);
    // Both stop every action of the point, not only their tween.
    void killTweenToPhase() { stopAllActions(); }
    void killTweenToDefaultPhase() { stopAllActions(); }
    void updateTweenAction(float value, const std::string& key) override;

    std::string typeName() const override { return "AnimationPoint"; }

    // Kept in [0, 1] by `updateAnimation`; tween key "phase".
    float phase = 0;
    // Ping-pong only: the phase runs from 1 down to 0.
    bool _movingBackwards = false;
    // False: the phase wraps (1.3 is 0.3); true: it reflects at both ends.
    bool _pingPong = false;
    engine::Vec2 _defaultPosition;
    float _defaultPhase = 0;
    // Multiplies every path point; owners change it (a stride follows the walking speed).
    float _waypointScale = 0;
    std::vector<engine::Vec2> _waypoints;
    std::vector<float> _waypointTimes;
    std::vector<bool> _bezierFlags;
    // The last tweens made by the two tween operations.
    std::shared_ptr<engine::Action> _tweenToDefaultPhase;
    std::shared_ptr<engine::Action> _tweenToPhase;

private:
    void advancePhase(float delta);
    // The path point for the phase; the default position when the path is too short to hold one.
    engine::Vec2 pathPoint() const;
    std::shared_ptr<engine::Action> startPhaseTween(float target, float duration);
};
