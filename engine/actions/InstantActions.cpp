/*
 * Does its work in a single update, whatever t is: calls a function, or removes, shows, hides or
 * moves the target. The node actions do nothing without a target.
 */
#include "engine/actions/InstantActions.h"

#include "engine/nodes/Node.h"

#include <utility>

namespace engine {

namespace {
template <typename T> T* autoreleased(T* action) {
    action->autorelease();
    return action;
}
} // namespace

CallFunc::CallFunc(std::function<void()> fn) : _fn(std::move(fn)) {}

CallFunc* CallFunc::clone() const {
    // Captured pointers and references in the copied function still lead to the same objects.
    return autoreleased(new CallFunc(_fn));
}

void CallFunc::update(float) {
    if (!_fn) return;
    // The function may stop this very action; it and its captures stay alive until it returns.
    retain();
    _fn();
    release();
}

RemoveSelf* RemoveSelf::clone() const {
    return autoreleased(new RemoveSelf());
}

void RemoveSelf::update(float) {
    // A node without a parent is left alone. The removal comes last because its cleanup can stop
    // this action.
    if (_target && _target->parent()) _target->removeFromParent(true);
}

Show* Show::clone() const {
    return autoreleased(new Show());
}

void Show::update(float) {
    if (_target) _target->setVisible(true);
}

Hide* Hide::clone() const {
    return autoreleased(new Hide());
}

void Hide::update(float) {
    if (_target) _target->setVisible(false);
}

Place::Place(const Vec2& position) : _position(position) {}

Place* Place::clone() const {
    return autoreleased(new Place(_position));
}

void Place::update(float) {
    if (_target) _target->setPosition(_position);
}

} // namespace engine
