/*
 * Turns frame times into progress for update. Starting an action rewinds it, so one object can run
 * again, and the target is kept as a plain pointer until stop.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {
namespace {

// Float durations summed as double miss their own value by up to a float ulp; a microsecond absorbs that.
constexpr double kTimeTolerance = 1e-6;

} // namespace

void Action::startWithTarget(Node* target) {
    _target = target;
}

void Action::stop() {
    _target = nullptr;
}

bool ActionInterval::initWithDuration(float duration) {
    _duration = duration;
    _elapsed = 0;
    _firstTick = true;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0;
    _firstTick = true;
}

void ActionInterval::step(float dt) {
    if (_firstTick) {
        _firstTick = false;
        _elapsed = dt;
    } else {
        _elapsed += dt;
    }
    float t;
    // Testing the duration first also keeps zero out of the division below. With duration 2,
    // elapsed 0.5 gives t = 0.25.
    if (_duration <= 0 || _elapsed >= _duration - kTimeTolerance) {
        t = 1;
    } else {
        t = static_cast<float>(std::clamp(_elapsed / _duration, 0.0, 1.0));
    }
    update(t);
}

bool ActionInterval::isDone() const {
    // Even a zero-duration action must take one step, or its update(1) would never run.
    if (_firstTick) return false;
    return _duration <= 0 || _elapsed >= _duration - kTimeTolerance;
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(float) {
    _done = true;
    update(1);
}

} // namespace engine
