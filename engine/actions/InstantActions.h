#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

#include <functional>

namespace engine {

// Calls a function once. Copies share nothing but a copy of the function.
class CallFunc : public ActionInstant {
public:
    explicit CallFunc(std::function<void()> fn);
    CallFunc* clone() const override;
    void update(float t) override;

private:
    std::function<void()> _fn;
};

// Removes the target from its parent with cleanup: its actions and timers stop.
class RemoveSelf : public ActionInstant {
public:
    RemoveSelf* clone() const override;
    void update(float t) override;
};

class Show : public ActionInstant {
public:
    Show* clone() const override;
    void update(float t) override;
};

class Hide : public ActionInstant {
public:
    Hide* clone() const override;
    void update(float t) override;
};

class Place : public ActionInstant {
public:
    explicit Place(const Vec2& position);
    Place* clone() const override;
    void update(float t) override;

private:
    Vec2 _position;
};

} // namespace engine
