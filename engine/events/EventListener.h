#pragma once

#include "engine/base/Ref.h"
#include "engine/events/Touch.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Node;

class Event {
public:
    virtual ~Event() = default;
    // Keeps the listeners after this one from seeing the event.
    void stop() { _stopped = true; }
    bool isStopped() const { return _stopped; }

private:
    bool _stopped = false;
};

class CustomEvent : public Event {
public:
    CustomEvent(std::string name, void* userData) : _name(std::move(name)), _userData(userData) {}
    const std::string& name() const { return _name; }
    void* userData() const { return _userData; }

private:
    std::string _name;
    void* _userData;
};

class EventListener : public Ref {
public:
    enum class Type { Custom, Touch, MultiTouch, Key };
    virtual Type type() const = 0;
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    // Set by the dispatcher.
    Node* node() const { return _node; }
    bool isRegistered() const { return _registered; }
    bool isPaused() const { return _paused; }

private:
    friend class EventDispatcher;
    Node* _node = nullptr;
    bool _enabled = true;
    bool _registered = false;
    bool _paused = false;
    uint64_t _order = 0;
};

class CustomListener : public EventListener {
public:
    static CustomListener* create(const std::string& name, std::function<void(CustomEvent*)> fn);
    Type type() const override { return Type::Custom; }
    const std::string& eventName() const { return _name; }
    std::function<void(CustomEvent*)> onEvent;

private:
    std::string _name;
};

// One touch at a time. A listener that returns true from began claims the touch and gets its moved, ended and
// cancelled; a claiming listener that swallows keeps the touch from later listeners.
class TouchListener : public EventListener {
public:
    static TouchListener* create();
    Type type() const override { return Type::Touch; }
    void setSwallow(bool swallow) { _swallow = swallow; }
    bool swallows() const { return _swallow; }
    std::function<bool(Touch*, Event*)> began;
    std::function<void(Touch*, Event*)> moved, ended, cancelled;

private:
    bool _swallow = false;
};

// All touches at once, after the one-by-one listeners, with the touches none of them swallowed.
class MultiTouchListener : public EventListener {
public:
    static MultiTouchListener* create();
    Type type() const override { return Type::MultiTouch; }
    std::function<void(const std::vector<Touch*>&, Event*)> began, moved, ended, cancelled;
};

class KeyListener : public EventListener {
public:
    static KeyListener* create();
    Type type() const override { return Type::Key; }
    std::function<void(KeyCode, Event*)> released;
};

} // namespace engine
