/*
 * Each factory hands its listener to autorelease before returning it, so a caller that keeps one
 * must retain it. A custom listener gets its callback here; the others start with empty ones for
 * the caller to fill.
 */
#include "engine/events/EventListener.h"

namespace engine {

CustomListener* CustomListener::create(const std::string& name, std::function<void(CustomEvent*)> fn) {
    auto* listener = new CustomListener();
    listener->_name = name;
    listener->onEvent = std::move(fn);
    listener->autorelease();
    return listener;
}

TouchListener* TouchListener::create() {
    auto* listener = new TouchListener();
    listener->autorelease();
    return listener;
}

MultiTouchListener* MultiTouchListener::create() {
    auto* listener = new MultiTouchListener();
    listener->autorelease();
    return listener;
}

KeyListener* KeyListener::create() {
    auto* listener = new KeyListener();
    listener->autorelease();
    return listener;
}

} // namespace engine
