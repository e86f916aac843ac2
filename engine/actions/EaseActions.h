#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Runs an interval action with its progress passed through an easing curve (see ease:: in Actions.h). Lasts
// as long as the action it wraps, which it retains.
class EaseAction : public ActionInterval {
public:
    enum class Curve { SineIn, SineOut, SineInOut, In, Out, InOut, BackIn, BackOut, ElasticOut };

    // `parameter` is the rate of In/Out/InOut and the period of ElasticOut; the other curves ignore it.
    EaseAction(ActionInterval* inner, Curve curve, float parameter = 0);
    ~EaseAction() override;
    EaseAction* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void prefetchParts() const override { __builtin_prefetch(_inner); }

    Curve curve() const { return _curve; }
    float eased(float t) const;

private:
    ActionInterval* _inner;
    Curve _curve;
    float _parameter;
    bool _running = false;
};

} // namespace engine
