#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Base of every action. The action manager calls startWithTarget once, then step(dt) each frame until isDone.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // A fresh copy that can run on another target.
    virtual Action* clone() const = 0;
    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    // Asks for the memory the next step will read beyond the action itself (a wrapped action), so that the
    // manager can warm it a target ahead.
    virtual void prefetchParts() const {}

    Node* target() const { return _target; }
    int tag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Node* _target = nullptr;
    int _tag = kInvalidTag;
};

// An action with a duration. update(t) receives the eased progress t in [0, 1].
class FiniteTimeAction : public Action {
public:
    float duration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }
    virtual void update(float t) = 0;
    // The time-reversed copy where one exists; null otherwise.
    virtual FiniteTimeAction* reverse() const { return nullptr; }
    FiniteTimeAction* clone() const override = 0;

protected:
    float _duration = 0;
};

// Runs over time: t = clamp(elapsed / duration, 0, 1). A duration of 0 completes in its first step, and the
// step that reaches the end reports exactly t = 1. Started in frame N, it first advances in frame N+1.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float elapsed() const { return _elapsed; }

protected:
    double _elapsed = 0;
    bool _firstTick = true;
};

// Completes in one step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return _done; }

protected:
    bool _done = false;
};

} // namespace engine
