/*
 * Runs actions inside other actions: in a row, side by side, a number of times, or without end.
 * The first three turn their progress t into seconds and hand their children a local progress from
 * 0 to 1, while RepeatForever counts elapsed time itself from dt. A child is started, updated up
 * to exactly 1, then stopped. Since a child's update can stop the composite that runs it, the
 * running flag is read again after such a call before anything else is touched.
 */
#include "engine/actions/CompositeActions.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

template <typename T> T* autoreleased(T* action) {
    action->autorelease();
    return action;
}

// A step may stop the composite that runs it (a call that stops every action of the node, a removal with
// cleanup); the composite stays alive until its own update returns.
class KeepAlive {
public:
    explicit KeepAlive(Ref* object) : _object(object) { _object->retain(); }
    // This may free the composite, so it has to run after the last use of a member: declared at
    // the top of an update, it is released on the way out.
    ~KeepAlive() { _object->release(); }
    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;

private:
    Ref* _object;
};

std::vector<FiniteTimeAction*> retainedNonNull(std::vector<FiniteTimeAction*> actions) {
    // Nulls go first, so the loops over children need no null test.
    actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    for (FiniteTimeAction* action : actions)
        action->retain();
    return actions;
}

// The copies are not owned here; the composite built from them retains them in its constructor.
std::vector<FiniteTimeAction*> clonesOf(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(actions.size());
    for (const FiniteTimeAction* action : actions)
        copies.push_back(action->clone());
    return copies;
}

// Progress arrives as a float, which misses a step's end by up to a float ulp of the whole duration; a step
// that close to its end has ended.
double endTolerance(double duration) {
    // The fixed part covers short durations. For 10 seconds the result is 1e-6 + 1.2e-6 = 2.2e-6
    // seconds.
    return 1e-6 + duration * 1.2e-7;
}

// Needs a duration above 0; callers treat a length of 0 or less as already ended and never get
// here with it.
float localTime(double now, double begin, double duration) {
    return static_cast<float>(std::clamp((now - begin) / duration, 0.0, 1.0));
}

} // namespace

// --- Sequence -----------------------------------------------------------------------------------------------------

Sequence::Sequence(std::vector<FiniteTimeAction*> steps) : _steps(retainedNonNull(std::move(steps))) {
    _ends.reserve(_steps.size());
    double end = 0;
    // Ends are running sums kept as doubles: steps of 1, 0 and 2 seconds give 1, 1 and 3.
    for (const FiniteTimeAction* step : _steps) {
        end += step->duration();
        _ends.push_back(end);
    }
    setDuration(static_cast<float>(end));
    setCurrent(0);
}

void Sequence::setCurrent(std::size_t index) {
    _current = index;
    // Null past the last step is what ends the loop in update, and also what makes an empty
    // sequence do nothing.
    _currentStep = index < _steps.size() ? _steps[index] : nullptr;
    _currentEnd = index < _ends.size() ? _ends[index] : 0;
}

Sequence::~Sequence() {
    for (FiniteTimeAction* step : _steps)
        step->release();
}

Sequence* Sequence::clone() const {
    return autoreleased(new Sequence(clonesOf(_steps)));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    setCurrent(0);
    // The first step is not started here but in the first update, so it reads the target at that
    // moment.
    _currentStarted = false;
    _running = true;
}

void Sequence::stop() {
    // Only a step that was started and has not ended is stopped, so no step gets a stop without a
    // start.
    if (_running && _currentStarted && _current < _steps.size()) _steps[_current]->stop();
    _currentStarted = false;
    _running = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    if (!_running) return;
    KeepAlive keep(this);
    const bool finishing = t >= 1;
    const double now = static_cast<double>(t) * _duration;
    const double slack = endTolerance(_duration);
    // One update may pass through several steps. With ends 1, 1 and 3 and now at 1.5, the first
    // two steps finish and the third gets (1.5 - 1) / 2 = 0.25.
    while (FiniteTimeAction* step = _currentStep) {
        if (!_currentStarted) {
            step->startWithTarget(_target);
            _currentStarted = true;
        }
        const double length = step->duration();
        const double end = _currentEnd;
        // At t = 1 the remaining steps all run to their end, whatever rounding did to the sums.
        const bool ends = finishing || length <= 0 || now >= end - slack;
        step->update(ends ? 1.f : localTime(now, end - length, length));
        // A stop from inside the step has already stopped that step, so leaving here avoids a
        // second stop and a move to the next one.
        if (!_running) return;
        if (!ends) break;
        step->stop();
        _currentStarted = false;
        setCurrent(_current + 1);
    }
}

// --- Together -----------------------------------------------------------------------------------------------------

Together::Together(std::vector<FiniteTimeAction*> parts) : _parts(retainedNonNull(std::move(parts))) {
    float longest = 0;
    for (const FiniteTimeAction* part : _parts)
        longest = std::max(longest, part->duration());
    setDuration(longest);
    _finished.assign(_parts.size(), false);
}

Together::~Together() {
    for (FiniteTimeAction* part : _parts)
        part->release();
}

Together* Together::clone() const {
    return autoreleased(new Together(clonesOf(_parts)));
}

void Together::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _running = true;
    // Cleared again so that a second run, for instance inside a Repeat, updates all the parts
    // anew.
    _finished.assign(_parts.size(), false);
    for (FiniteTimeAction* part : _parts)
        part->startWithTarget(target);
}

void Together::stop() {
    if (_running) {
        for (std::size_t i = 0; i < _parts.size(); ++i)
            if (!_finished[i]) _parts[i]->stop();
    }
    _running = false;
    ActionInterval::stop();
}

void Together::update(float t) {
    if (!_running) return;
    KeepAlive keep(this);
    const bool finishing = t >= 1;
    const double now = static_cast<double>(t) * _duration;
    const double slack = endTolerance(_duration);
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        if (_finished[i]) continue;
        const double length = _parts[i]->duration();
        // With parts of 1 and 2 seconds and t = 0.75, now is 1.5: the first part gets 1 and ends,
        // the second gets 0.75.
        const float local = finishing || length <= 0 || now >= length - slack ? 1.f : localTime(now, 0, length);
        _parts[i]->update(local);
        if (!_running) return;
        if (local >= 1) {
            _parts[i]->stop();
            _finished[i] = true;
        }
    }
}

// --- Repeat -------------------------------------------------------------------------------------------------------

Repeat::Repeat(FiniteTimeAction* action, unsigned times) : _inner(action), _times(action ? times : 0) {
    if (_inner) _inner->retain();
    setDuration(_inner ? static_cast<float>(static_cast<double>(_inner->duration()) * _times) : 0.f);
}

Repeat::~Repeat() {
    if (_inner) _inner->release();
}

Repeat* Repeat::clone() const {
    return autoreleased(new Repeat(_inner ? _inner->clone() : nullptr, _times));
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _completed = 0;
    _running = true;
    _innerStarted = false;
    // Unlike in Sequence, the first round starts right away; later rounds start in update.
    if (_times > 0) {
        _inner->startWithTarget(target);
        _innerStarted = true;
    }
}

void Repeat::stop() {
    if (_running && _innerStarted) _inner->stop();
    _innerStarted = false;
    _running = false;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    if (!_running) return;
    KeepAlive keep(this);
    const bool finishing = t >= 1;
    const double length = _inner ? _inner->duration() : 0;
    const double now = static_cast<double>(t) * _duration;
    const double slack = endTolerance(_duration);
    // A long frame can finish several rounds. With 3 rounds of 2 seconds and t = 0.75, now is 4.5:
    // two rounds end and the third, begun at 4, gets 0.25.
    while (_completed < _times) {
        if (!_innerStarted) {
            _inner->startWithTarget(_target);
            _innerStarted = true;
        }
        const double begin = static_cast<double>(_completed) * length;
        const bool ends = finishing || length <= 0 || now >= begin + length - slack;
        _inner->update(ends ? 1.f : localTime(now, begin, length));
        if (!_running) return;
        if (!ends) break;
        _inner->stop();
        _innerStarted = false;
        ++_completed;
    }
}

// --- RepeatForever ------------------------------------------------------------------------------------------------

RepeatForever::RepeatForever(Action* action) : _inner(action), _finite(dynamic_cast<FiniteTimeAction*>(action)) {
    if (_inner) _inner->retain();
}

RepeatForever::~RepeatForever() {
    if (_inner) _inner->release();
}

RepeatForever* RepeatForever::clone() const {
    return autoreleased(new RepeatForever(_inner ? _inner->clone() : nullptr));
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _elapsed = 0;
    _running = true;
    if (_inner) _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    if (_running && _inner) _inner->stop();
    _running = false;
    Action::stop();
}

void RepeatForever::step(float dt) {
    if (!_running || !_inner) return;
    KeepAlive keep(this);
    // Without a duration there is no leftover time to carry, so the inner action gets the whole dt
    // and is restarted only if it reports itself done.
    if (!_finite) {
        _inner->step(dt);
        if (!_running) return;
        if (_inner->isDone()) {
            _inner->stop();
            _inner->startWithTarget(_target);
        }
        return;
    }
    const double length = _finite->duration();
    if (length <= 0) {
        // One round per frame, so that a forever of instant steps cannot spin.
        _finite->update(1);
        if (!_running) return;
        _finite->stop();
        _finite->startWithTarget(_target);
        return;
    }
    _elapsed += dt;
    // With a length of 1, an elapsed time of 0.9 and a dt of 0.3, one round ends at its final
    // value and 0.2 seconds go into the next.
    while (_elapsed >= length - endTolerance(length)) {
        _finite->update(1);
        if (!_running) return;
        _finite->stop();
        _elapsed -= length;
        _finite->startWithTarget(_target);
    }
    // The tolerance can end a round slightly early and leave the elapsed time just below 0; the
    // new round then waits for the next frame.
    if (_elapsed > 0) _finite->update(static_cast<float>(_elapsed / length));
}

} // namespace engine
