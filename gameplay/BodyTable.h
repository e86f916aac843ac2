#pragma once

#include "gameplay/BodyHandle.h"
#include "gameplay/BodyKinds.h"

#include <box2d/b2_body.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Node;
}

// The objects behind the hunt's bodies, kept by the world's owner. A body's user data is a `BodyHandle` into this
// table, never an address: an object stays alive while its entry does, and a handle whose entry has been removed
// is stale and finds nothing. Lookups neither allocate nor cast at run time.
class BodyTable {
public:
    // Registers a node for a body about to be made; put `handle.bits()` in the body definition's user data.
    // Empty, logged, for an empty node or a full table.
    template <typename T> BodyHandle add(const std::shared_ptr<T>& node) {
        return add(BodyKindOf<T>::kind, std::static_pointer_cast<engine::Node>(node));
    }
    BodyHandle add(BodyKind kind, std::shared_ptr<engine::Node> node);
    // Forgets an entry (its body is being destroyed) and lets its object go; stale and empty handles are ignored.
    void remove(BodyHandle handle);
    // Forgets every entry (with the world).
    void clear();

    // Whether the handle names a live entry.
    bool contains(BodyHandle handle) const { return entry(handle) != nullptr; }
    // The node behind a live handle, else null.
    engine::Node* node(BodyHandle handle) const {
        const Entry* e = entry(handle);
        return e ? e->node.get() : nullptr;
    }
    // The object as T when the handle is live and of a kind T answers for, else null.
    template <typename T> T* find(BodyHandle handle) const {
        if (!BodyKindOf<T>::matches(handle.kind)) return nullptr;
        return static_cast<T*>(node(handle));
    }
    // The same, sharing the entry's ownership (no allocation): for callees that take a shared pointer.
    template <typename T> std::shared_ptr<T> hold(BodyHandle handle) const {
        if (!BodyKindOf<T>::matches(handle.kind)) return {};
        const Entry* e = entry(handle);
        if (!e) return {};
        return std::shared_ptr<T>(e->node, static_cast<T*>(e->node.get()));
    }
    // Shortcuts for a body's own handle.
    template <typename T> T* find(const b2Body* body) const { return find<T>(BodyHandle::of(body)); }

    // Live entries.
    std::size_t size() const { return _live; }

    // Destroys a body, or queues it while its world steps (Box2D's world is locked then) or while its table holds
    // destructions (the hunt's body pass, which walks the body list). A queued body loses its user data at once, so
    // that no walk, query or contact finds its object again; it goes at the next `flushDestructions`. Callers
    // forget the body and its joints as if it were gone, and take its handle before the call.
    static void destroyBody(b2Body* body);
    // While held (holds nest), `destroyBody` queues; releasing the last hold destroys the queue in order.
    void holdDestructions() { ++_destructionHolds; }
    void releaseDestructions(b2World* world);
    // Destroys what was queued, unless a hold is on or the world is stepping.
    void flushDestructions(b2World* world);
    std::size_t queuedDestructions() const { return _doomed.size(); }

    // The table of a world's bodies, for code that reaches bodies through their world (actors, their ray casts
    // and queries). The world's owner attaches its table while the world lives; null detaches.
    static void attachToWorld(const b2World* world, BodyTable* table);
    // Null for a world without a table.
    static BodyTable* ofWorld(const b2World* world);
    // A body's own kind of object through its world's table, else null.
    template <typename T> static T* findThroughWorld(b2Body* body) {
        const BodyTable* table = body ? ofWorld(body->GetWorld()) : nullptr;
        return table ? table->find<T>(BodyHandle::of(body)) : nullptr;
    }

private:
    struct Entry {
        std::shared_ptr<engine::Node> node;
        BodyKind kind = BodyKind::None;
        uint16_t generation = 0;
    };

    const Entry* entry(BodyHandle handle) const {
        if (handle.empty() || handle.index >= _entries.size()) return nullptr;
        const Entry& e = _entries[handle.index];
        return e.node && e.kind == handle.kind && e.generation == handle.generation ? &e : nullptr;
    }

    std::vector<Entry> _entries;
    // Free slots, reused oldest first so that a slot's generation turns over as slowly as possible.
    std::vector<uint32_t> _free;
    std::size_t _freeHead = 0;
    std::size_t _live = 0;
    // Bodies whose destruction waits, in request order; kept for reuse.
    std::vector<b2Body*> _doomed;
    int _destructionHolds = 0;
};
