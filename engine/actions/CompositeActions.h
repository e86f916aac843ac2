#pragma once

#include "engine/actions/Action.h"

#include <cstddef>
#include <vector>

namespace engine {

// Runs its steps one after another; each step starts (reads its target) when the one before it ends. The
// instant steps that follow the last interval run in the step where that interval ends. Retains its steps.
class Sequence : public ActionInterval {
public:
    explicit Sequence(std::vector<FiniteTimeAction*> steps);
    ~Sequence() override;
    Sequence* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void prefetchParts() const override { __builtin_prefetch(_currentStep); }

private:
    // Makes step `index` the current one; its end is kept beside it so that a step reads no table.
    void setCurrent(std::size_t index);

    std::vector<FiniteTimeAction*> _steps;
    std::vector<double> _ends; // end time of each step from the sequence's start
    std::size_t _current = 0;
    FiniteTimeAction* _currentStep = nullptr; // _steps[_current], null past the end
    double _currentEnd = 0;                   // _ends[_current]
    bool _currentStarted = false;
    bool _running = false;
};

// Runs its parts side by side, all started at once; lasts as long as the longest. Retains its parts.
class Together : public ActionInterval {
public:
    explicit Together(std::vector<FiniteTimeAction*> parts);
    ~Together() override;
    Together* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<FiniteTimeAction*> _parts;
    std::vector<bool> _finished;
    bool _running = false;
};

// Runs its action `times` times in a row, restarting it (it reads its target again) each time.
class Repeat : public ActionInterval {
public:
    Repeat(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;
    Repeat* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    FiniteTimeAction* _inner;
    unsigned _times;
    unsigned _completed = 0;
    bool _innerStarted = false;
    bool _running = false;
};

// Never done: restarts its action each time it ends, carrying the time left over into the next round.
// An action that is itself never done (another forever) is simply stepped.
class RepeatForever : public Action {
public:
    explicit RepeatForever(Action* action);
    ~RepeatForever() override;
    RepeatForever* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void prefetchParts() const override { __builtin_prefetch(_inner); }

private:
    Action* _inner;
    FiniteTimeAction* _finite; // _inner when it has a duration
    double _elapsed = 0;
    bool _running = false;
};

} // namespace engine
