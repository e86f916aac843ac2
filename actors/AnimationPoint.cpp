/*
 * Moves a point along a path of way-points according to a phase. Each update advances the phase,
 * by wrapping or by bouncing between the ends, then turns it into a path point, scales that and
 * adds the default position. Tweens write the same phase through updateTweenAction, and the point
 * itself moves only at the next update.
 */
#include "actors/AnimationPoint.h"

#include "app/Allocators.h"
#include "engine/actions/Action.h"
#include "engine/nodes/FrameCache.h"

#include <algorithm>

namespace {
const char* const kPhaseKey = "phase";
} // namespace

std::shared_ptr<AnimationPoint> AnimationPoint::createWithDefaultPosition(const engine::Vec2& defaultPosition,
                                                                          bool pingPong, float phase) {
    auto point = gn_vantic_allocator<AnimationPoint>::alloc();
    engine::Frame* frame = engine::FrameCache::shared().frame("empty.png");
    // The sprite needs a frame before the point's own set-up runs; if either step fails, the
    // caller gets an empty pointer.
    if (!frame || !point->engine::Sprite::initWithFrame(frame)) return {};
    if (!point->initWithDefaultPosition(defaultPosition, pingPong, phase)) return {};
    return point;
}

bool AnimationPoint::initWithDefaultPosition(const engine::Vec2& defaultPosition, bool pingPong, float phase_) {
    _pingPong = pingPong;
    _defaultPosition = defaultPosition;
    phase = phase_;
    _defaultPhase = phase_;
    return init();
}

bool AnimationPoint::init() {
    setAnchorPoint(engine::Vec2(0, 0));
    _tweenToDefaultPhase.reset();
    _tweenToPhase.reset();
    _movingBackwards = false;
    _waypointScale = 1.0f;
    return true;
}

// A phase of exactly 1 is kept, neither wrapped nor reflected, so the end of the path can be
// reached.
void AnimationPoint::advancePhase(float delta) {
    if (!_pingPong) {
        phase += delta;
        while (phase > 1) phase -= 1;
        while (phase < 0) phase += 1;
    } else if (_movingBackwards) {
        phase -= delta;
        if (phase < 0) {
            while (phase < 0) phase += 1;
            // The overshoot is reflected: 0.1 less 0.3 is -0.2, which the loop lifts to 0.8 and
            // this line turns into 0.2, now moving forwards.
            phase = 1 - phase;
            _movingBackwards = false;
        }
    } else {
        phase += delta;
        if (phase > 1) {
            while (phase > 1) phase -= 1;
            // Likewise at the top: 0.9 plus 0.3 is 1.2, then 0.2, then 0.8, moving backwards.
            phase = 1 - phase;
            _movingBackwards = true;
        }
    }
}

engine::Vec2 AnimationPoint::pathPoint() const {
    // The lists are replaced separately and may differ in length; entries without a partner are
    // ignored.
    const std::size_t n = std::min(_waypointTimes.size(), _waypoints.size());
    if (n == 0) return engine::Vec2(0, 0);
    if (n == 1) return _waypoints[0];
    // The first span of some length that ends at or after the phase; past the last time, the last span.
    std::size_t i = 0;
    while (i + 2 < n && (phase > _waypointTimes[i + 1] || _waypointTimes[i + 1] == _waypointTimes[i])) ++i;
    const auto flag = [this](std::size_t k) { return k < _bezierFlags.size() && _bezierFlags[k]; };
    std::size_t s = i, c = i, e = i + 1;
    bool curve = false;
    // Both spans beside a control point use one curve, from the way-point before it to the one
    // after. Flags on the first and last way-points have no effect, since a neighbour is missing.
    if (flag(i) && i >= 1) {
        s = i - 1;
        c = i;
        e = i + 1;
        curve = true;
    } else if (flag(i + 1) && i + 2 < n) {
        s = i;
        c = i + 1;
        e = i + 2;
        curve = true;
    }
    const float span = _waypointTimes[e] - _waypointTimes[s];
    // A zero-length span sits at its end.
    const float t = span == 0 ? 1.0f : 1 - (_waypointTimes[e] - phase) / span;
    if (!curve) return _waypoints[s] * (1 - t) + _waypoints[e] * t;
    const double u = t, v = 1.0 - t;
    const engine::Vec2 &a = _waypoints[s], &b = _waypoints[c], &d = _waypoints[e];
    return engine::Vec2(static_cast<float>(v * v * a.x + 2 * u * v * b.x + u * u * d.x),
                        static_cast<float>(v * v * a.y + 2 * u * v * b.y + u * u * d.y));
}

void AnimationPoint::updateAnimation(float delta) {
    advancePhase(delta);
    setPosition(pathPoint() * _waypointScale + _defaultPosition);
}

std::shared_ptr<engine::Action> AnimationPoint::startPhaseTween(float target, float duration) {
    // An older tween left running would write the phase as well and fight the new one.
    stopAllActions();
    return gn_vantic_allocator<engine::Action>::wrap(run(engine::act::tween(duration, kPhaseKey, phase, target)));
}

void AnimationPoint::tweenToPhase(float target, float duration) {
    _tweenToPhase = startPhaseTween(target, duration);
}

void AnimationPoint::tweenToDefaultPhaseWithTime(float duration) {
    _tweenToDefaultPhase = startPhaseTween(_defaultPhase, duration);
}

void AnimationPoint::updateTweenAction(float value, const std::string& key) {
    if (key == kPhaseKey) phase = value;
}
