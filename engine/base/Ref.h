#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// Intrusive reference count shared by every engine object. A new object counts 1; release() at 0 deletes it.
// autorelease() hands one reference to the pool, which gives it back at the end of the frame.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain() { ++_referenceCount; }
    // At 0 the object is deleted; releasing an object already at 0 does nothing.
    void release() {
        if (_referenceCount != 0 && --_referenceCount == 0) delete this;
    }
    Ref* autorelease();
    unsigned referenceCount() const { return _referenceCount; }

protected:
    Ref() = default;

private:
    unsigned _referenceCount = 1;
};

// The pool drained once per frame, after drawing. Only the game thread uses it.
class AutoreleasePool {
public:
    // Defined here so that autorelease() pushes without a call: every frame autoreleases hundreds of objects.
    static AutoreleasePool& shared() {
        static AutoreleasePool pool;
        return pool;
    }

    void add(Ref* object) {
        if (object) _pending.push_back(object);
    }
    // Releases every pending object once; objects autoreleased while draining wait for the next drain.
    void drain();
    std::size_t pendingCount() const { return _pending.size(); }
    bool contains(const Ref* object) const;
    // Forgets an object destroyed while still pending (managed objects die whatever the count says).
    void forget(const Ref* object);

private:
    std::vector<Ref*> _pending;
    std::vector<Ref*> _spare; // the last drain's storage, handed to the next frame's objects
    std::vector<Ref*>* _draining = nullptr;
};

inline Ref* Ref::autorelease() {
    AutoreleasePool::shared().add(this);
    return this;
}

// Keeps an object alive for a scope and until the end of the frame: callbacks hold their target while they run.
// The reference goes to the pool at once, so an object destroyed inside the scope whatever its count (a managed
// one) leaves nothing behind to release.
class RefGuard {
public:
    explicit RefGuard(Ref* object) {
        if (object) {
            object->retain();
            object->autorelease();
        }
    }
    RefGuard(const RefGuard&) = delete;
    RefGuard& operator=(const RefGuard&) = delete;
};

} // namespace engine
