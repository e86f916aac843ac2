#pragma once

#include "engine/base/Types.h"
#include "engine/events/EventListener.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

// Custom events: synchronous, every listener of the name in registration order, nesting allowed. Touch and key
// events: listeners bound to nodes, the node drawn last first (reverse visit order), only while the node is in
// the running scene and its listeners are not paused. Listeners may be added or removed during a dispatch:
// removal takes effect at once (a removed listener is not called again), a listener added during a dispatch does
// not get that event. The dispatcher retains its listeners.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // --- custom events ---
    CustomListener* onCustom(const std::string& name, std::function<void(CustomEvent*)> fn);
    void addCustomListener(CustomListener* listener);
    void dispatch(const std::string& name, void* userData = nullptr);
    std::size_t customListenerCount(const std::string& name) const;

    // --- touch and key listeners bound to a node (scene-graph priority) ---
    void addNodeListener(EventListener* listener, Node* node);
    void remove(EventListener* listener);
    void removeListenersForNode(Node* node);
    // The node's own listeners only, not its children's.
    void pauseNodeListeners(Node* node);
    void resumeNodeListeners(Node* node);

    // Off blocks touches and keys only; custom events keep flowing.
    void setInputEnabled(bool enabled) { _inputEnabled = enabled; }
    bool inputEnabled() const { return _inputEnabled; }

    // --- input from the platform: view coordinates (frame pixels, y down) ---
    void touchesBegan(const std::vector<std::pair<int, Vec2>>& touches);
    void touchesMoved(const std::vector<std::pair<int, Vec2>>& touches);
    void touchesEnded(const std::vector<std::pair<int, Vec2>>& touches);
    void touchesCancelled(const std::vector<int>& ids);
    void keyReleased(KeyCode key);

    // Drops every listener and live touch (test reset).
    void clear();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    bool _inputEnabled = true;
};

} // namespace engine
