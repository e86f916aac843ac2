#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace engine {

class Animation;

// Receives property tweens: each step reports from + (to - from) * eased t under the tween's key. The target of
// the tween is the node that is also the delegate.
class TweenDelegate {
public:
    virtual ~TweenDelegate() = default;
    virtual void updateTweenAction(float value, const std::string& key) = 0;
};

// Builders of the engine's actions. Each returns a new autoreleased action; run it with Node::run.
// Angles in degrees (clockwise positive), opacities 0-255, durations in seconds.
namespace act {

// Interval actions.
ActionInterval* moveTo(float duration, const Vec2& position);
ActionInterval* moveBy(float duration, const Vec2& delta);
ActionInterval* scaleTo(float duration, float scale);
ActionInterval* scaleTo(float duration, float sx, float sy);
ActionInterval* scaleBy(float duration, float scale);
ActionInterval* rotateTo(float duration, float degrees);
ActionInterval* rotateBy(float duration, float degrees);
ActionInterval* fadeTo(float duration, uint8_t opacity);
ActionInterval* fadeIn(float duration);  // to 255
ActionInterval* fadeOut(float duration); // to 0
ActionInterval* tintTo(float duration, const Color3B& colour);
ActionInterval* skewTo(float duration, float skewX, float skewY);
// Cubic bezier from the current position through two control points to the end point.
ActionInterval* bezierTo(float duration, const Vec2& control1, const Vec2& control2, const Vec2& end);
ActionInterval* bezierBy(float duration, const Vec2& control1, const Vec2& control2, const Vec2& end);
// A negative duration waits for nothing.
ActionInterval* delay(float duration);
// Property tween under a key; the target must be a TweenDelegate.
ActionInterval* tween(float duration, std::string key, float from, float to);
// Frame animation (sprites only); defined with the sprite classes.
ActionInterval* animate(Animation* animation);

// Instant actions.
ActionInstant* call(std::function<void()> fn);
// Removes the target from its parent, with cleanup.
ActionInstant* removeSelf();
ActionInstant* show();
ActionInstant* hide();
ActionInstant* place(const Vec2& position);

// Composites. A sequence's instant steps at its end run in the step where the last interval ends; `together`
// lasts as long as its longest part.
ActionInterval* sequence(std::vector<FiniteTimeAction*> steps);
ActionInterval* together(std::vector<FiniteTimeAction*> parts);
ActionInterval* repeat(FiniteTimeAction* action, unsigned times);
// Never done; restarts its inner action each time it ends.
Action* forever(FiniteTimeAction* action);
Action* forever(Action* action);

// Easing wrappers over an interval action.
ActionInterval* sineIn(ActionInterval* action);
ActionInterval* sineOut(ActionInterval* action);
ActionInterval* sineInOut(ActionInterval* action);
ActionInterval* easeIn(ActionInterval* action, float rate);
ActionInterval* easeOut(ActionInterval* action, float rate);
ActionInterval* easeInOut(ActionInterval* action, float rate);
ActionInterval* backIn(ActionInterval* action);
ActionInterval* backOut(ActionInterval* action);
ActionInterval* elasticOut(ActionInterval* action, float period = 0.3f);

} // namespace act

// The easing curves themselves, t in [0, 1].
namespace ease {
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float in(float t, float rate);
float out(float t, float rate);
float inOut(float t, float rate);
float backIn(float t);
float backOut(float t);
float elasticOut(float t, float period);
} // namespace ease

} // namespace engine
