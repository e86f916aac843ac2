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
// the running scene, visible (with every ancestor) and its listeners are not paused. Listeners may be added or
// removed during a dispatch: removal takes effect at once (a removed listener is not called again), a listener added
// during a dispatch does not get that event. The dispatcher retains its listeners and releases a removed one once no
// dispatch is running. Touch and key input is dropped while the input is held (transitions) or disabled.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // --- custom events ---
    // Creates and registers a listener; the dispatcher holds it until remove(). Event::stop() ends the dispatch.
    CustomListener* onCustom(const std::string& name, std::function<void(CustomEvent*)> fn);
    void addCustomListener(CustomListener* listener);
    void dispatch(const std::string& name, void* userData = nullptr);
    std::size_t customListenerCount(const std::string& name) const;

    // --- touch and key listeners bound to a node (scene-graph priority) ---
    // A touch goes to the one-by-one listeners in order until a claiming listener swallows it (or one stops the
    // event); claimers get its moved, ended and cancelled in claim order, and a swallowing claimer keeps each of
    // them from the claimers after it. The all-at-once listeners then get, per phase, the touches nobody swallowed.
    void addNodeListener(EventListener* listener, Node* node);
    void remove(EventListener* listener);
    void removeListenersForNode(Node* node);
    // The node's own listeners only, not its children's.
    void pauseNodeListeners(Node* node);
    void resumeNodeListeners(Node* node);

    // Off blocks touches and keys only; custom events keep flowing.
    void setInputEnabled(bool enabled) {
        _userInputEnabled = enabled;
        _inputEnabled = enabled && !_inputHeld;
    }
    bool inputEnabled() const { return _userInputEnabled; }
    // The director holds touches and keys while a scene transition runs, apart from the user's switch;
    // _inputEnabled is the combined gate the dispatch checks. A touch that ends while input is off is forgotten
    // without callbacks.
    void setInputHeld(bool held) {
        _inputHeld = held;
        _inputEnabled = _userInputEnabled && !held;
    }
    bool inputHeld() const { return _inputHeld; }

    // --- input from the platform: view coordinates (frame pixels, y down) ---
    // Up to ten fingers at once; a touch id that is already down is ignored until it ends.
    void touchesBegan(const std::vector<std::pair<int, Vec2>>& touches);
    void touchesMoved(const std::vector<std::pair<int, Vec2>>& touches);
    void touchesEnded(const std::vector<std::pair<int, Vec2>>& touches);
    void touchesCancelled(const std::vector<int>& ids);
    void keyReleased(KeyCode key);

    // Drops every listener and live touch (test reset).
    void clear();

private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    bool inputOpen() const;
    void followUp(const std::vector<std::pair<int, Vec2>>& points, Phase phase);
    void dispatchAllAtOnce(const std::vector<Touch*>& touches, Phase phase, uint64_t limit);

    struct Impl;
    std::unique_ptr<Impl> _impl;
    bool _inputEnabled = true;
    bool _userInputEnabled = true;
    bool _inputHeld = false;
};

} // namespace engine
