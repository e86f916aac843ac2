#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace engine {

// The "to" actions read the target's value when they start and report exactly the end value at t = 1.
// The "by" movements add to whatever else moves the node meanwhile, so two of them running together sum up.

class MoveTo : public ActionInterval {
public:
    MoveTo(float duration, const Vec2& end);
    MoveTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 _end, _start;
};

class MoveBy : public ActionInterval {
public:
    MoveBy(float duration, const Vec2& delta);
    MoveBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 _delta, _start, _previous;
};

class ScaleTo : public ActionInterval {
public:
    ScaleTo(float duration, float sx, float sy);
    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float _endX, _endY;
    float _startX = 1, _startY = 1;
};

// Multiplies the scale the target has when it starts.
class ScaleBy : public ActionInterval {
public:
    ScaleBy(float duration, float sx, float sy);
    ScaleBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float _factorX, _factorY;
    float _startX = 1, _startY = 1;
};

// Turns linearly from the current rotation to the given angle (degrees, clockwise), the way it is written: a
// turn to 200 degrees from 0 goes clockwise through 180.
class RotateTo : public ActionInterval {
public:
    RotateTo(float duration, float degrees);
    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float _end, _start = 0;
};

class RotateBy : public ActionInterval {
public:
    RotateBy(float duration, float degrees);
    RotateBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float _delta, _start = 0;
};

// Opacity 0-255; in-between values are truncated.
class FadeTo : public ActionInterval {
public:
    FadeTo(float duration, uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    uint8_t _end, _start = 255;
};

// Colour channel by channel; in-between values are truncated.
class TintTo : public ActionInterval {
public:
    TintTo(float duration, const Color3B& colour);
    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B _end, _start;
};

class SkewTo : public ActionInterval {
public:
    SkewTo(float duration, float skewX, float skewY);
    SkewTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float _endX, _endY;
    float _startX = 0, _startY = 0;
};

// Cubic bezier from the start position: B(t) = (1-t)^3 p0 + 3(1-t)^2 t c1 + 3(1-t) t^2 c2 + t^3 end.
// With `relative` the three points are offsets from the start position and the movement sums with others.
class BezierTo : public ActionInterval {
public:
    BezierTo(float duration, const Vec2& control1, const Vec2& control2, const Vec2& end, bool relative);
    BezierTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 _control1, _control2, _end;
    bool _relative;
    Vec2 _start, _previous;
};

// Waits; a negative duration waits for nothing.
class DelayTime : public ActionInterval {
public:
    explicit DelayTime(float duration);
    DelayTime* clone() const override;
    void update(float t) override;
};

} // namespace engine
