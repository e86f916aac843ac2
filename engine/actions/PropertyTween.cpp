/*
 * Turns progress into a number between two ends and hands it, with a key, to the target's
 * TweenDelegate side, looked up once at start and dropped at stop.
 */
#include "engine/actions/PropertyTween.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Node.h"

#include <utility>

namespace engine {

PropertyTween::PropertyTween(float duration, std::string key, float from, float to)
    : _key(std::move(key)), _from(from), _to(to) {
    setDuration(duration > 0 ? duration : 0.f);
}

PropertyTween* PropertyTween::clone() const {
    auto* copy = new PropertyTween(_duration, _key, _from, _to);
    copy->autorelease();
    return copy;
}

void PropertyTween::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Null for a target of another kind, which makes update do nothing.
    _delegate = dynamic_cast<TweenDelegate*>(target);
}

void PropertyTween::stop() {
    _delegate = nullptr;
    ActionInterval::stop();
}

void PropertyTween::update(float t) {
    if (!_delegate) return;
    // From 10 to 20, t = 0.25 reports 12.5.
    _delegate->updateTweenAction(t == 1 ? _to : _from + (_to - _from) * t, _key);
}

} // namespace engine
