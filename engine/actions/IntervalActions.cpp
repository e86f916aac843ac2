/*
 * Interval actions that animate one property of a node as progress t runs from 0 to 1. Each
 * constructor stores the goal and a duration that is never negative, startWithTarget captures the
 * node's present value, and update computes the new value from that capture and t. The capture has
 * to come before the first update, since the start fields hold only defaults until then. A clone
 * receives the constructor's parameters but no captured start, so it can be started on another
 * node. MoveBy and relative BezierTo also track outside movement between steps, while the rest
 * overwrite it.
 */
#include "engine/actions/IntervalActions.h"

#include "engine/nodes/Node.h"

#include <algorithm>

namespace engine {

namespace {

float nonNegative(float duration) {
    // Written as a test for greater than zero, so a NaN duration also becomes 0: -2 gives 0, NaN
    // gives 0, 1.5 stays 1.5.
    return duration > 0 ? duration : 0;
}

// Returns the concrete type, which lets each clone() keep its own covariant return type.
template <typename T> T* autoreleased(T* action) {
    action->autorelease();
    return action;
}

// t = 1 lands exactly on `to`; eased progress may overshoot 1 on the way and is followed there.
float lerp(float from, float to, float t) {
    // The formula alone can miss the end through rounding: from 1e8 to 0.1 the difference rounds
    // to -1e8, so t = 1 would give 0 instead of 0.1.
    return t == 1 ? to : from + (to - from) * t;
}

uint8_t lerpByte(uint8_t from, uint8_t to, float t) {
    if (t == 1) return to;
    // Widened to float first so that a falling fade gives a negative difference: 200 to 100 at t =
    // 0.25 is 175.
    float value = from + (static_cast<float>(to) - from) * t;
    // Eased progress can leave the byte range, and converting such a float to uint8_t is
    // undefined, so it is clamped first. From 0 to 255, t = 1.1 gives 280.5 and is held at 255,
    // while t = 0.5 gives 127.5 and is cut to 127.
    return static_cast<uint8_t>(std::clamp(value, 0.f, 255.f));
}

// The four weights sum to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125. At t = 1, u is 0
// and only p3 is left.
Vec2 cubicBezier(const Vec2& p0, const Vec2& c1, const Vec2& c2, const Vec2& p3, float t) {
    float u = 1 - t;
    return p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p3 * (t * t * t);
}

} // namespace

// --- MoveTo -------------------------------------------------------------------------------------------------------

MoveTo::MoveTo(float duration, const Vec2& end) : _end(end) {
    setDuration(nonNegative(duration));
}

MoveTo* MoveTo::clone() const {
    return autoreleased(new MoveTo(_duration, _end));
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->position();
}

void MoveTo::update(float t) {
    if (!_target) return;
    // Computed from the captured start, not the current position, so movement by others is
    // replaced at the next step.
    _target->setPosition(t == 1 ? _end : _start + (_end - _start) * t);
}

// --- MoveBy -------------------------------------------------------------------------------------------------------

MoveBy::MoveBy(float duration, const Vec2& delta) : _delta(delta) {
    setDuration(nonNegative(duration));
}

MoveBy* MoveBy::clone() const {
    return autoreleased(new MoveBy(_duration, _delta));
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both must begin equal, or the first update would take the difference for outside movement.
    _start = _previous = target->position();
}

void MoveBy::update(float t) {
    if (!_target) return;
    // Whatever moved the node since our last step moves our path along with it.
    _start += _target->position() - _previous;
    // With delta (100, 0) from the origin, t = 0.25 puts the node at x = 25. If something else
    // then moves it to 35, _start becomes 10 and t = 0.5 gives 60.
    Vec2 now = _start + _delta * t;
    _target->setPosition(now);
    // Has to hold exactly what this step set; otherwise the next step would count our own movement
    // as someone else's.
    _previous = now;
}

// --- ScaleTo / ScaleBy --------------------------------------------------------------------------------------------

ScaleTo::ScaleTo(float duration, float sx, float sy) : _endX(sx), _endY(sy) {
    setDuration(nonNegative(duration));
}

ScaleTo* ScaleTo::clone() const {
    return autoreleased(new ScaleTo(_duration, _endX, _endY));
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->scaleX();
    _startY = target->scaleY();
}

void ScaleTo::update(float t) {
    if (!_target) return;
    _target->setScale(lerp(_startX, _endX, t), lerp(_startY, _endY, t));
}

ScaleBy::ScaleBy(float duration, float sx, float sy) : _factorX(sx), _factorY(sy) {
    setDuration(nonNegative(duration));
}

ScaleBy* ScaleBy::clone() const {
    return autoreleased(new ScaleBy(_duration, _factorX, _factorY));
}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->scaleX();
    _startY = target->scaleY();
}

void ScaleBy::update(float t) {
    if (!_target) return;
    // The goal is derived from the captured scale at each step, so factors don't compound: a start
    // of 1.5 with factor 2 passes 2.25 at t = 0.5 and ends at 3.
    _target->setScale(lerp(_startX, _startX * _factorX, t), lerp(_startY, _startY * _factorY, t));
}

// --- RotateTo / RotateBy ------------------------------------------------------------------------------------------

RotateTo::RotateTo(float duration, float degrees) : _end(degrees) {
    setDuration(nonNegative(duration));
}

RotateTo* RotateTo::clone() const {
    return autoreleased(new RotateTo(_duration, _end));
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->rotation();
}

void RotateTo::update(float t) {
    if (_target) _target->setRotation(lerp(_start, _end, t));
}

RotateBy::RotateBy(float duration, float degrees) : _delta(degrees) {
    setDuration(nonNegative(duration));
}

RotateBy* RotateBy::clone() const {
    return autoreleased(new RotateBy(_duration, _delta));
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->rotation();
}

void RotateBy::update(float t) {
    // Counts from the captured angle, so from 30 with a delta of 90 the half-way step sets 75. The
    // angle isn't wrapped here, and a delta beyond 360 makes more than one full turn.
    if (_target) _target->setRotation(_start + _delta * t);
}

// --- FadeTo / TintTo ----------------------------------------------------------------------------------------------

FadeTo::FadeTo(float duration, uint8_t opacity) : _end(opacity) {
    setDuration(nonNegative(duration));
}

FadeTo* FadeTo::clone() const {
    return autoreleased(new FadeTo(_duration, _end));
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->opacity();
}

void FadeTo::update(float t) {
    if (_target) _target->setOpacity(lerpByte(_start, _end, t));
}

TintTo::TintTo(float duration, const Color3B& colour) : _end(colour) {
    setDuration(nonNegative(duration));
}

TintTo* TintTo::clone() const {
    return autoreleased(new TintTo(_duration, _end));
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->colour();
}

void TintTo::update(float t) {
    if (!_target) return;
    _target->setColour(
        Color3B(lerpByte(_start.r, _end.r, t), lerpByte(_start.g, _end.g, t), lerpByte(_start.b, _end.b, t)));
}

// --- SkewTo -------------------------------------------------------------------------------------------------------

SkewTo::SkewTo(float duration, float skewX, float skewY) : _endX(skewX), _endY(skewY) {
    setDuration(nonNegative(duration));
}

SkewTo* SkewTo::clone() const {
    return autoreleased(new SkewTo(_duration, _endX, _endY));
}

void SkewTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->skewX();
    _startY = target->skewY();
}

void SkewTo::update(float t) {
    if (!_target) return;
    _target->setSkewX(lerp(_startX, _endX, t));
    _target->setSkewY(lerp(_startY, _endY, t));
}

// --- BezierTo -----------------------------------------------------------------------------------------------------

BezierTo::BezierTo(float duration, const Vec2& control1, const Vec2& control2, const Vec2& end, bool relative)
    : _control1(control1), _control2(control2), _end(end), _relative(relative) {
    setDuration(nonNegative(duration));
}

BezierTo* BezierTo::clone() const {
    return autoreleased(new BezierTo(_duration, _control1, _control2, _end, _relative));
}

void BezierTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // _previous matters only to the relative form; the absolute one uses _start as the first point
    // of its curve.
    _start = _previous = target->position();
}

void BezierTo::update(float t) {
    if (!_target) return;
    if (!_relative) {
        _target->setPosition(t == 1 ? _end : cubicBezier(_start, _control1, _control2, _end, t));
        return;
    }
    _start += _target->position() - _previous;
    // The curve is evaluated from a zero first point because the control points and the end are
    // offsets here; adding _start, already shifted by outside movement, places it in the node's
    // coordinates.
    Vec2 now = _start + cubicBezier(Vec2(), _control1, _control2, _end, t);
    _target->setPosition(now);
    _previous = now;
}

// --- DelayTime ----------------------------------------------------------------------------------------------------

DelayTime::DelayTime(float duration) {
    setDuration(nonNegative(duration));
}

DelayTime* DelayTime::clone() const {
    return autoreleased(new DelayTime(_duration));
}

// Nothing to change on the node: the action's whole effect is the duration set in the constructor.
void DelayTime::update(float) {}

} // namespace engine
