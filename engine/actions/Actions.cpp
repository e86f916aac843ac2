#include "engine/actions/Actions.h"

namespace engine {
namespace act {

ActionInterval* moveTo(float, const Vec2&) { return nullptr; }
ActionInterval* moveBy(float, const Vec2&) { return nullptr; }
ActionInterval* scaleTo(float, float) { return nullptr; }
ActionInterval* scaleTo(float, float, float) { return nullptr; }
ActionInterval* scaleBy(float, float) { return nullptr; }
ActionInterval* rotateTo(float, float) { return nullptr; }
ActionInterval* rotateBy(float, float) { return nullptr; }
ActionInterval* fadeTo(float, uint8_t) { return nullptr; }
ActionInterval* fadeIn(float) { return nullptr; }
ActionInterval* fadeOut(float) { return nullptr; }
ActionInterval* tintTo(float, const Color3B&) { return nullptr; }
ActionInterval* skewTo(float, float, float) { return nullptr; }
ActionInterval* bezierTo(float, const Vec2&, const Vec2&, const Vec2&) { return nullptr; }
ActionInterval* bezierBy(float, const Vec2&, const Vec2&, const Vec2&) { return nullptr; }
ActionInterval* delay(float) { return nullptr; }
ActionInterval* tween(float, const std::string&, float, float) { return nullptr; }
ActionInstant* call(std::function<void()>) { return nullptr; }
ActionInstant* removeSelf() { return nullptr; }
ActionInstant* show() { return nullptr; }
ActionInstant* hide() { return nullptr; }
ActionInstant* place(const Vec2&) { return nullptr; }
ActionInterval* sequence(std::vector<FiniteTimeAction*>) { return nullptr; }
ActionInterval* together(std::vector<FiniteTimeAction*>) { return nullptr; }
ActionInterval* repeat(FiniteTimeAction*, unsigned) { return nullptr; }
Action* forever(FiniteTimeAction*) { return nullptr; }
Action* forever(Action*) { return nullptr; }
ActionInterval* sineIn(ActionInterval*) { return nullptr; }
ActionInterval* sineOut(ActionInterval*) { return nullptr; }
ActionInterval* sineInOut(ActionInterval*) { return nullptr; }
ActionInterval* easeIn(ActionInterval*, float) { return nullptr; }
ActionInterval* easeOut(ActionInterval*, float) { return nullptr; }
ActionInterval* easeInOut(ActionInterval*, float) { return nullptr; }
ActionInterval* backIn(ActionInterval*) { return nullptr; }
ActionInterval* backOut(ActionInterval*) { return nullptr; }
ActionInterval* elasticOut(ActionInterval*, float) { return nullptr; }

} // namespace act

namespace ease {
float sineIn(float t) { return t; }
float sineOut(float t) { return t; }
float sineInOut(float t) { return t; }
float in(float t, float) { return t; }
float out(float t, float) { return t; }
float inOut(float t, float) { return t; }
float backIn(float t) { return t; }
float backOut(float t) { return t; }
float elasticOut(float t, float) { return t; }
} // namespace ease

} // namespace engine
