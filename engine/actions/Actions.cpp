/*
 * Builds actions for callers: a builder allocates one action object, puts it in the autorelease
 * pool and returns it, so the caller owns no reference and whatever runs or wraps the action has
 * to retain it. The easing builders share one helper that wraps an interval action in an
 * EaseAction. No state is kept between calls, so builders can be nested, with the inner actions
 * created first as arguments of the composite around them.
 */
#include "engine/actions/Actions.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/PropertyTween.h"

#include <utility>

namespace engine {
namespace act {

namespace {
template <typename T> T* autoreleased(T* action) {
    action->autorelease();
    return action;
}

// The parameter stays 0 for the sine and back curves, which do not read it.
ActionInterval* eased(ActionInterval* action, EaseAction::Curve curve, float parameter = 0) {
    return autoreleased(new EaseAction(action, curve, parameter));
}
} // namespace

ActionInterval* moveTo(float duration, const Vec2& position) {
    return autoreleased(new MoveTo(duration, position));
}
ActionInterval* moveBy(float duration, const Vec2& delta) {
    return autoreleased(new MoveBy(duration, delta));
}
ActionInterval* scaleTo(float duration, float scale) {
    // One factor serves both axes: a scale of 2 becomes sx 2 and sy 2.
    return autoreleased(new ScaleTo(duration, scale, scale));
}
ActionInterval* scaleTo(float duration, float sx, float sy) {
    return autoreleased(new ScaleTo(duration, sx, sy));
}
ActionInterval* scaleBy(float duration, float scale) {
    return autoreleased(new ScaleBy(duration, scale, scale));
}
ActionInterval* rotateTo(float duration, float degrees) {
    return autoreleased(new RotateTo(duration, degrees));
}
ActionInterval* rotateBy(float duration, float degrees) {
    return autoreleased(new RotateBy(duration, degrees));
}
ActionInterval* fadeTo(float duration, uint8_t opacity) {
    return autoreleased(new FadeTo(duration, opacity));
}
ActionInterval* fadeIn(float duration) {
    return fadeTo(duration, 255);
}
ActionInterval* fadeOut(float duration) {
    return fadeTo(duration, 0);
}
ActionInterval* tintTo(float duration, const Color3B& colour) {
    return autoreleased(new TintTo(duration, colour));
}
ActionInterval* skewTo(float duration, float skewX, float skewY) {
    return autoreleased(new SkewTo(duration, skewX, skewY));
}
ActionInterval* bezierTo(float duration, const Vec2& control1, const Vec2& control2, const Vec2& end) {
    // The last argument is what separates this from bezierBy: false here, true there.
    return autoreleased(new BezierTo(duration, control1, control2, end, false));
}
ActionInterval* bezierBy(float duration, const Vec2& control1, const Vec2& control2, const Vec2& end) {
    return autoreleased(new BezierTo(duration, control1, control2, end, true));
}
ActionInterval* delay(float duration) {
    return autoreleased(new DelayTime(duration));
}
ActionInterval* tween(float duration, std::string key, float from, float to) {
    return autoreleased(new PropertyTween(duration, std::move(key), from, to));
}

ActionInstant* call(std::function<void()> fn) {
    return autoreleased(new CallFunc(std::move(fn)));
}
// Belongs at the end of a sequence: the cleanup stops the target's actions, and a stopped Sequence
// returns before its next step.
ActionInstant* removeSelf() {
    return autoreleased(new RemoveSelf());
}
ActionInstant* show() {
    return autoreleased(new Show());
}
ActionInstant* hide() {
    return autoreleased(new Hide());
}
ActionInstant* place(const Vec2& position) {
    return autoreleased(new Place(position));
}

// Null steps are dropped and the rest retained. Steps of 1, 0 and 2 seconds make a sequence of 3
// seconds.
ActionInterval* sequence(std::vector<FiniteTimeAction*> steps) {
    return autoreleased(new Sequence(std::move(steps)));
}
ActionInterval* together(std::vector<FiniteTimeAction*> parts) {
    return autoreleased(new Together(std::move(parts)));
}
// Three rounds of a 0.5 second action last 1.5 seconds; a null action gives no rounds and a
// duration of 0.
ActionInterval* repeat(FiniteTimeAction* action, unsigned times) {
    return autoreleased(new Repeat(action, times));
}
// Returns a plain Action because a forever has no duration; the type keeps it from being passed as
// a step to sequence, together or repeat.
Action* forever(FiniteTimeAction* action) {
    return autoreleased(new RepeatForever(action));
}
Action* forever(Action* action) {
    return autoreleased(new RepeatForever(action));
}

ActionInterval* sineIn(ActionInterval* action) {
    return eased(action, EaseAction::Curve::SineIn);
}
ActionInterval* sineOut(ActionInterval* action) {
    return eased(action, EaseAction::Curve::SineOut);
}
ActionInterval* sineInOut(ActionInterval* action) {
    return eased(action, EaseAction::Curve::SineInOut);
}
ActionInterval* easeIn(ActionInterval* action, float rate) {
    return eased(action, EaseAction::Curve::In, rate);
}
ActionInterval* easeOut(ActionInterval* action, float rate) {
    return eased(action, EaseAction::Curve::Out, rate);
}
ActionInterval* easeInOut(ActionInterval* action, float rate) {
    return eased(action, EaseAction::Curve::InOut, rate);
}
ActionInterval* backIn(ActionInterval* action) {
    return eased(action, EaseAction::Curve::BackIn);
}
ActionInterval* backOut(ActionInterval* action) {
    return eased(action, EaseAction::Curve::BackOut);
}
// A period of 0 or less makes the curve jump to 1 as soon as t is above 0.
ActionInterval* elasticOut(ActionInterval* action, float period) {
    return eased(action, EaseAction::Curve::ElasticOut, period);
}

} // namespace act
} // namespace engine
