#include "engine/events/EventDispatcher.h"

namespace engine {

struct EventDispatcher::Impl {};

EventDispatcher::EventDispatcher() : _impl(std::make_unique<Impl>()) {}
EventDispatcher::~EventDispatcher() = default;
CustomListener* EventDispatcher::onCustom(const std::string&, std::function<void(CustomEvent*)>) { return nullptr; }
void EventDispatcher::addCustomListener(CustomListener*) {}
void EventDispatcher::dispatch(const std::string&, void*) {}
std::size_t EventDispatcher::customListenerCount(const std::string&) const { return 0; }
void EventDispatcher::addNodeListener(EventListener*, Node*) {}
void EventDispatcher::remove(EventListener*) {}
void EventDispatcher::removeListenersForNode(Node*) {}
void EventDispatcher::pauseNodeListeners(Node*) {}
void EventDispatcher::resumeNodeListeners(Node*) {}
void EventDispatcher::touchesBegan(const std::vector<std::pair<int, Vec2>>&) {}
void EventDispatcher::touchesMoved(const std::vector<std::pair<int, Vec2>>&) {}
void EventDispatcher::touchesEnded(const std::vector<std::pair<int, Vec2>>&) {}
void EventDispatcher::touchesCancelled(const std::vector<int>&) {}
void EventDispatcher::keyReleased(KeyCode) {}
void EventDispatcher::clear() {}

} // namespace engine
