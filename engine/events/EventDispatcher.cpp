/*
 * Delivers named events to listeners registered by name, and touches and keys to listeners bound
 * to nodes of the running scene. A dispatch works on a copied list and checks each listener again
 * just before calling it, so callbacks may add, remove or pause listeners freely. Two shared
 * counters carry this: the dispatch depth postpones releases, and the registration number tells
 * older listeners from those added meanwhile. A touch lives in a table from its beginning to its
 * end or cancellation, together with the listeners that claimed it, and its later phases start
 * from those claims.
 */
#include "engine/events/EventDispatcher.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace engine {
namespace {

constexpr std::size_t kMaxTouches = 10;

// A node's children in the visit's own order (z, then arrival): the node sorts them only after they or their z
// changed, so a dispatch reuses the order the last visit made.
struct VisitOrderOf : Node {
    static const std::vector<Node*>& of(Node* node) {
        // Naming the members through the derived struct yields pointers of type Node::*, which can
        // be applied to any Node; no object has to be a VisitOrderOf. The sort must run before the
        // order is read.
        constexpr void (Node::*sort)() = &VisitOrderOf::sortChildren;
        constexpr const std::vector<Node*>& (Node::*order)() const = &VisitOrderOf::visitOrder;
        (node->*sort)();
        return (node->*order)();
    }
};

// Visible nodes of a tree in visit order: children by z then arrival, negative z before their parent.
void collectVisitOrder(Node* node, std::vector<Node*>& out) {
    // A hidden node ends the walk here, so its whole subtree is left out even where the children
    // are themselves visible.
    if (!node->isVisible()) return;
    const std::vector<Node*>& children = VisitOrderOf::of(node);
    std::size_t i = 0;
    // This relies on the children being sorted by z: children at -1, 0 and 2 give the -1 child,
    // then the node, then 0 and 2.
    for (; i < children.size() && children[i]->z() < 0; ++i)
        collectVisitOrder(children[i], out);
    out.push_back(node);
    for (; i < children.size(); ++i)
        collectVisitOrder(children[i], out);
}

} // namespace

struct EventDispatcher::Impl {
    struct LiveTouch {
        Touch* touch = nullptr;
        // Plain pointers without a reference of their own, so a removed listener has to be taken
        // out of here before it is released.
        std::vector<TouchListener*> claimers; // in the order they claimed it
    };

    std::unordered_map<std::string, std::vector<CustomListener*>> custom;
    std::vector<EventListener*> nodeListeners; // touch, all-at-once and key listeners, in registration order
    std::vector<EventListener*> pendingRelease;
    // Number of dispatches now running, nested ones included; while it is above zero, remove()
    // parks listeners in pendingRelease.
    int depth = 0;
    // The next registration number. It only grows, clear() included, so comparing numbers tells
    // which listener was registered later.
    uint64_t nextOrder = 1;
    // Live touches by id. Each entry owns the reference its Touch was created with, and dropTouch
    // gives it back.
    std::map<int, LiveTouch> touches;
    mutable std::vector<Node*> visitScratch; // the walk's buffer, kept between dispatches

    // Keeps removed listeners alive until no dispatch can still be calling them.
    struct Scope {
        explicit Scope(Impl& impl) : impl(impl) { ++impl.depth; }
        ~Scope() {
            // A nested dispatch ends with the depth still above zero and releases nothing, because
            // the outer one may still hold the same listeners in its copied list.
            if (--impl.depth == 0) impl.releasePending();
        }
        Impl& impl;
    };

    void releasePending() {
        // Releasing can run destructors that remove more listeners: loop until none is left.
        while (!pendingRelease.empty() && depth == 0) {
            std::vector<EventListener*> batch;
            // Taking the list away first lets a destructor append to pendingRelease without
            // disturbing the loop over the batch.
            batch.swap(pendingRelease);
            for (EventListener* listener : batch)
                listener->release();
        }
    }

    // Listeners of the type whose node is in the running scene, visible and not paused, the node drawn last first;
    // the listeners of one node in registration order.
    std::vector<EventListener*> ordered(EventListener::Type type) const {
        // Grouping by node first means a single tree walk serves all listeners, and filling the
        // groups from nodeListeners keeps registration order within a node.
        std::unordered_map<const Node*, std::vector<EventListener*>> byNode;
        for (EventListener* listener : nodeListeners) {
            if (listener->type() == type && listener->_node && listener->_enabled && !listener->_paused)
                byNode[listener->_node].push_back(listener);
        }
        std::vector<EventListener*> out;
        Scene* scene = Director::shared().runningScene();
        if (byNode.empty() || !scene) return out;
        // Sharing one buffer between nested dispatches works because the walk and the copy into
        // out are finished before any listener callback runs.
        std::vector<Node*>& visitOrder = visitScratch;
        visitOrder.clear();
        collectVisitOrder(scene, visitOrder);
        // Walking backwards puts the topmost node first: a visit order of A (z -1), its parent P,
        // then B (z 0) is served as B, P, A. A node outside the running scene or under a hidden
        // ancestor never appears, so its listeners drop out here.
        for (auto it = visitOrder.rbegin(); it != visitOrder.rend(); ++it) {
            auto found = byNode.find(*it);
            if (found != byNode.end()) out.insert(out.end(), found->second.begin(), found->second.end());
        }
        return out;
    }

    // Asked right before a call, since an earlier callback may have removed, disabled or paused
    // the listener. With a limit of 8, a listener registered during the dispatch gets number 8 or
    // higher and fails the last test.
    static bool callable(const EventListener* listener, uint64_t limit) {
        return listener->_registered && listener->_enabled && !listener->_paused && listener->_order < limit;
    }

    void forgetClaims(EventListener* listener) {
        for (auto& entry : touches) {
            auto& claimers = entry.second.claimers;
            claimers.erase(std::remove(claimers.begin(), claimers.end(), listener), claimers.end());
        }
    }

    void dropTouch(int id) {
        auto it = touches.find(id);
        if (it == touches.end()) return;
        Touch* touch = it->second.touch;
        // The entry goes before the reference is released, so the table never points to a Touch
        // that may already be destroyed.
        touches.erase(it);
        touch->release();
    }
};

EventDispatcher::EventDispatcher() : _impl(std::make_unique<Impl>()) {}

EventDispatcher::~EventDispatcher() {
    clear();
    _impl->releasePending();
}

// --- custom events ---------------------------------------------------------------------------------------------------

CustomListener* EventDispatcher::onCustom(const std::string& name, std::function<void(CustomEvent*)> fn) {
    CustomListener* listener = CustomListener::create(name, std::move(fn));
    addCustomListener(listener);
    return listener;
}

void EventDispatcher::addCustomListener(CustomListener* listener) {
    if (!listener) return;
    if (listener->_registered) {
        log("EventDispatcher: listener for \"%s\" is already registered", listener->eventName().c_str());
        return;
    }
    listener->retain();
    listener->_registered = true;
    listener->_paused = false;
    listener->_node = nullptr;
    // A listener removed and added again inside a dispatch gets a fresh number and so sits out
    // that event. The reference taken above is separate from the one waiting in pendingRelease, so
    // it outlives the dispatch.
    listener->_order = _impl->nextOrder++;
    _impl->custom[listener->eventName()].push_back(listener);
}

void EventDispatcher::dispatch(const std::string& name, void* userData) {
    auto it = _impl->custom.find(name);
    // The iterator must not be used once callbacks run: removing the last listener of a name
    // erases its map entry.
    if (it == _impl->custom.end() || it->second.empty()) return;
    // A copy: listeners may come and go while this runs; those added now are newer than the limit.
    std::vector<CustomListener*> listeners = it->second;
    const uint64_t limit = _impl->nextOrder;
    Impl::Scope scope(*_impl);
    // The event lives on the stack, so a listener must not keep the pointer after it returns.
    CustomEvent event(name, userData);
    for (CustomListener* listener : listeners) {
        if (!Impl::callable(listener, limit) || !listener->onEvent) continue;
        listener->onEvent(&event);
        if (event.isStopped()) break;
    }
}

std::size_t EventDispatcher::customListenerCount(const std::string& name) const {
    auto it = _impl->custom.find(name);
    return it == _impl->custom.end() ? 0 : it->second.size();
}

// --- registration ----------------------------------------------------------------------------------------------------

void EventDispatcher::addNodeListener(EventListener* listener, Node* node) {
    if (!listener) return;
    if (listener->type() == EventListener::Type::Custom) {
        addCustomListener(static_cast<CustomListener*>(listener));
        return;
    }
    if (!node) {
        log("EventDispatcher: a touch or key listener needs a node");
        return;
    }
    if (listener->_registered) {
        log("EventDispatcher: listener is already registered");
        return;
    }
    listener->retain();
    listener->_registered = true;
    listener->_paused = false;
    // The node is stored without being retained, so its listeners have to be removed before it is
    // destroyed; remove() writes to the node's counter.
    listener->_node = node;
    // This count lets the per-node methods return at once for a node without listeners instead of
    // scanning the whole list.
    ++node->_nodeListeners;
    listener->_order = _impl->nextOrder++;
    _impl->nodeListeners.push_back(listener);
}

void EventDispatcher::remove(EventListener* listener) {
    if (!listener || !listener->_registered) return;
    // Clearing the flag is what stops a running dispatch, whose copied list still contains the
    // listener, from calling it.
    listener->_registered = false;
    if (listener->type() == EventListener::Type::Custom) {
        auto it = _impl->custom.find(static_cast<CustomListener*>(listener)->eventName());
        if (it != _impl->custom.end()) {
            auto& list = it->second;
            list.erase(std::remove(list.begin(), list.end(), listener), list.end());
            if (list.empty()) _impl->custom.erase(it);
        }
    } else {
        auto& list = _impl->nodeListeners;
        list.erase(std::remove(list.begin(), list.end(), listener), list.end());
        _impl->forgetClaims(listener);
        if (listener->_node) --listener->_node->_nodeListeners;
    }
    listener->_node = nullptr;
    // This comes last because the release may destroy the listener. Inside a dispatch it is put
    // off, as the copied lists and perhaps the running callback still use the object.
    if (_impl->depth > 0) {
        _impl->pendingRelease.push_back(listener);
    } else {
        listener->release();
    }
}

void EventDispatcher::removeListenersForNode(Node* node) {
    if (!node || node->_nodeListeners == 0) return;
    // Collected first because remove() erases from nodeListeners, which would break a loop running
    // over it.
    std::vector<EventListener*> doomed;
    for (EventListener* listener : _impl->nodeListeners)
        if (listener->_node == node) doomed.push_back(listener);
    for (EventListener* listener : doomed)
        remove(listener);
}

// Works at once, even within a running dispatch, because callable() reads the flag again. It marks
// the listeners registered now; one added to the node later starts unpaused.
void EventDispatcher::pauseNodeListeners(Node* node) {
    if (!node || node->_nodeListeners == 0) return;
    for (EventListener* listener : _impl->nodeListeners)
        if (listener->_node == node) listener->_paused = true;
}

void EventDispatcher::resumeNodeListeners(Node* node) {
    if (!node || node->_nodeListeners == 0) return;
    for (EventListener* listener : _impl->nodeListeners)
        if (listener->_node == node) listener->_paused = false;
}

bool EventDispatcher::inputOpen() const {
    return _inputEnabled && !_inputHeld;
}

// --- touches ---------------------------------------------------------------------------------------------------------

void EventDispatcher::touchesBegan(const std::vector<std::pair<int, Vec2>>& points) {
    if (!inputOpen()) return;
    std::vector<Touch*> fresh;
    for (const auto& point : points) {
        if (_impl->touches.count(point.first)) {
            log("EventDispatcher: touch %d began twice", point.first);
            continue;
        }
        // Fingers beyond the limit are dropped without a log entry. Having no table entry, their
        // later moves and ends are skipped by followUp.
        if (_impl->touches.size() >= kMaxTouches) continue;
        auto* touch = new Touch(point.first, point.second);
        _impl->touches[point.first].touch = touch;
        fresh.push_back(touch);
    }
    if (fresh.empty()) return;

    Impl::Scope scope(*_impl);
    // One limit covers both passes, so a listener added by a one-by-one callback is also kept out
    // of the all-at-once pass for this event.
    const uint64_t limit = _impl->nextOrder;
    std::vector<EventListener*> oneByOne = _impl->ordered(EventListener::Type::Touch);
    std::vector<Touch*> unswallowed;
    for (Touch* touch : fresh) {
        touch->retain(); // a listener may end the touch's life from inside its callback
        // A new event for each touch, so stopping it for one finger does not affect the next.
        Event event;
        bool swallowed = false;
        for (EventListener* base : oneByOne) {
            auto* listener = static_cast<TouchListener*>(base);
            if (!Impl::callable(listener, limit) || !listener->began) continue;
            bool claimed = listener->began(touch, &event);
            // The callback may have removed its own listener. remove() has then already cleared
            // its claims, and adding one now would leave a pointer to a listener about to be
            // released.
            if (claimed && listener->_registered) {
                auto it = _impl->touches.find(touch->id());
                // The callback may also have ended this touch and begun another under the same id,
                // so the pointer is compared as well as the id.
                if (it != _impl->touches.end() && it->second.touch == touch) it->second.claimers.push_back(listener);
            }
            // Stopping the event withholds the touch from the remaining listeners even without a
            // claim, but a listener that returned false gets none of the later phases.
            if ((claimed && listener->swallows()) || event.isStopped()) {
                swallowed = true;
                break;
            }
        }
        if (!swallowed) unswallowed.push_back(touch);
    }
    dispatchAllAtOnce(unswallowed, Phase::Began, limit);
    for (Touch* touch : fresh)
        touch->release();
}

void EventDispatcher::touchesMoved(const std::vector<std::pair<int, Vec2>>& points) {
    if (!inputOpen()) return;
    followUp(points, Phase::Moved);
}

void EventDispatcher::touchesEnded(const std::vector<std::pair<int, Vec2>>& points) {
    // The entry must go even though nobody is told; left behind, it would make the next touch with
    // this id count as begun twice.
    if (!inputOpen()) {
        for (const auto& point : points)
            _impl->dropTouch(point.first);
        return;
    }
    followUp(points, Phase::Ended);
}

void EventDispatcher::touchesCancelled(const std::vector<int>& ids) {
    std::vector<std::pair<int, Vec2>> points;
    for (int id : ids) {
        auto it = _impl->touches.find(id);
        // A cancellation brings ids only, so the last known position fills the pair; ids that are
        // not down are skipped.
        if (it != _impl->touches.end()) points.emplace_back(id, it->second.touch->viewPoint());
    }
    if (!inputOpen()) {
        for (const auto& point : points)
            _impl->dropTouch(point.first);
        return;
    }
    followUp(points, Phase::Cancelled);
}

// Moved, ended, cancelled: the listeners that claimed each touch, then the all-at-once listeners with
// the touches no claimer swallowed. Ended and cancelled touches are forgotten afterwards.
void EventDispatcher::followUp(const std::vector<std::pair<int, Vec2>>& points, Phase phase) {
    std::vector<Touch*> live;
    for (const auto& point : points) {
        auto it = _impl->touches.find(point.first);
        if (it == _impl->touches.end()) continue;
        // All touches of the batch are moved before the first callback, so a listener handling one
        // finger already sees the new positions of the others. A cancelled touch keeps its last
        // position.
        if (phase != Phase::Cancelled) it->second.touch->moveTo(point.second);
        it->second.touch->retain();
        live.push_back(it->second.touch);
    }
    if (live.empty()) return;

    {
        Impl::Scope scope(*_impl);
        const uint64_t limit = _impl->nextOrder;
        std::vector<EventListener*> active = _impl->ordered(EventListener::Type::Touch);
        // Claims are checked against the listeners reachable now. One whose node is hidden is
        // passed over but keeps its claim, so it receives later phases again if the node reappears
        // while the touch is down.
        std::unordered_set<EventListener*> activeSet(active.begin(), active.end());
        std::vector<Touch*> unswallowed;
        for (Touch* touch : live) {
            auto it = _impl->touches.find(touch->id());
            if (it == _impl->touches.end() || it->second.touch != touch) continue;
            // A copy, because a callback that removes a listener makes forgetClaims erase from the
            // stored list.
            std::vector<TouchListener*> claimers = it->second.claimers;
            Event event;
            bool swallowed = false;
            for (TouchListener* listener : claimers) {
                if (!Impl::callable(listener, limit) || !activeSet.count(listener)) continue;
                const auto& fn = phase == Phase::Moved   ? listener->moved
                                 : phase == Phase::Ended ? listener->ended
                                                         : listener->cancelled;
                if (fn) fn(touch, &event);
                // Swallowing does not depend on a callback for this phase: a swallowing claimer
                // without a moved function still withholds the move from later claimers and the
                // all-at-once listeners.
                if (listener->swallows() || event.isStopped()) {
                    swallowed = true;
                    break;
                }
            }
            if (!swallowed) unswallowed.push_back(touch);
        }
        dispatchAllAtOnce(unswallowed, phase, limit);
        if (phase == Phase::Ended || phase == Phase::Cancelled) {
            // Touches are forgotten only after both passes, and only if the id still belongs to
            // the same Touch; a callback may have ended it and begun a new one.
            for (Touch* touch : live) {
                auto it = _impl->touches.find(touch->id());
                if (it != _impl->touches.end() && it->second.touch == touch) _impl->dropTouch(touch->id());
            }
        }
    }
    // Balances the retain made while collecting, which kept each Touch valid even if its table
    // entry was dropped above.
    for (Touch* touch : live)
        touch->release();
}

void EventDispatcher::dispatchAllAtOnce(const std::vector<Touch*>& touches, Phase phase, uint64_t limit) {
    if (touches.empty()) return;
    // The order is built again here rather than taken from the caller, since the one-by-one
    // callbacks may have changed the scene, visibility or pauses.
    std::vector<EventListener*> listeners = _impl->ordered(EventListener::Type::MultiTouch);
    // One event serves the whole group of touches, so stopping it ends the phase for all of them.
    Event event;
    for (EventListener* base : listeners) {
        auto* listener = static_cast<MultiTouchListener*>(base);
        if (!Impl::callable(listener, limit)) continue;
        const auto& fn = phase == Phase::Began   ? listener->began
                         : phase == Phase::Moved ? listener->moved
                         : phase == Phase::Ended ? listener->ended
                                                 : listener->cancelled;
        if (fn) fn(touches, &event);
        if (event.isStopped()) break;
    }
}

// --- keys ------------------------------------------------------------------------------------------------------------

void EventDispatcher::keyReleased(KeyCode key) {
    if (!inputOpen()) return;
    Impl::Scope scope(*_impl);
    // Keys have no claims: each callable listener gets the release, topmost node first, until one
    // stops the event.
    const uint64_t limit = _impl->nextOrder;
    std::vector<EventListener*> listeners = _impl->ordered(EventListener::Type::Key);
    Event event;
    for (EventListener* base : listeners) {
        auto* listener = static_cast<KeyListener*>(base);
        if (!Impl::callable(listener, limit) || !listener->released) continue;
        listener->released(key, &event);
        if (event.isStopped()) break;
    }
}

// --- reset -----------------------------------------------------------------------------------------------------------

void EventDispatcher::clear() {
    // Both containers are copied out first because remove() erases from them. Called within a
    // dispatch, this still only parks the listeners until the outermost one ends.
    std::vector<EventListener*> all = _impl->nodeListeners;
    for (const auto& entry : _impl->custom)
        all.insert(all.end(), entry.second.begin(), entry.second.end());
    for (EventListener* listener : all)
        remove(listener);
    // Live touches are discarded without a cancelled callback; dropTouch erases the first entry
    // each time, so the loop ends.
    while (!_impl->touches.empty())
        _impl->dropTouch(_impl->touches.begin()->first);
}

} // namespace engine
