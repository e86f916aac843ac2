/*
 * Reshapes the progress of a wrapped interval action: update passes t through the chosen curve and
 * gives the result to the inner action, which is started and stopped along with the wrapper.
 * Without an inner action it lasts 0 seconds and does nothing.
 */
#include "engine/actions/EaseActions.h"

#include "engine/actions/Actions.h"

namespace engine {

EaseAction::EaseAction(ActionInterval* inner, Curve curve, float parameter)
    : _inner(inner), _curve(curve), _parameter(parameter) {
    if (_inner) _inner->retain();
    setDuration(_inner ? _inner->duration() : 0.f);
}

EaseAction::~EaseAction() {
    if (_inner) _inner->release();
}

EaseAction* EaseAction::clone() const {
    // The cast is needed because the constructor takes an ActionInterval; a null result would give
    // an empty wrapper.
    auto* copy = new EaseAction(_inner ? dynamic_cast<ActionInterval*>(_inner->clone()) : nullptr, _curve, _parameter);
    copy->autorelease();
    return copy;
}

void EaseAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _running = true;
    if (_inner) _inner->startWithTarget(target);
}

void EaseAction::stop() {
    // The flag keeps a second stop from reaching the inner action.
    if (_running && _inner) _inner->stop();
    _running = false;
    ActionInterval::stop();
}

void EaseAction::update(float t) {
    // The eased value is not clamped: backIn goes below 0 and backOut above 1 on the way.
    if (_running && _inner) _inner->update(eased(t));
}

float EaseAction::eased(float t) const {
    switch (_curve) {
    case Curve::SineIn:
        return ease::sineIn(t);
    case Curve::SineOut:
        return ease::sineOut(t);
    case Curve::SineInOut:
        return ease::sineInOut(t);
    case Curve::In:
        return ease::in(t, _parameter);
    case Curve::Out:
        return ease::out(t, _parameter);
    case Curve::InOut:
        return ease::inOut(t, _parameter);
    case Curve::BackIn:
        return ease::backIn(t);
    case Curve::BackOut:
        return ease::backOut(t);
    case Curve::ElasticOut:
        return ease::elasticOut(t, _parameter);
    }
    return t;
}

} // namespace engine
