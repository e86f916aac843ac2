#pragma once

#include "engine/base/Ref.h"

#include <memory>
#include <utility>

namespace gn_detail {

// Deleter of a shared pointer that owns one engine reference. It gives the reference back only once armed:
// should the control block fail to allocate, the deleter runs on an object whose reference was never taken.
template <typename T> struct EngineReleaser {
    bool armed = false;
    void operator()(T* object) const {
        if (object && armed) object->release();
    }
};

} // namespace gn_detail

// Engine objects held by the game: the shared pointer owns one engine reference and releases it when it goes.
template <typename T> class gn_vantic_allocator : public T {
public:
    ~gn_vantic_allocator() override = default;

    // New object: count 1, retained (2) and autoreleased once, so after the frame the pointer holds the only
    // reference. Should the control block fail to allocate, the creation reference frees the object.
    static std::shared_ptr<T> alloc() {
        T* object = new gn_vantic_allocator<T>();
        std::shared_ptr<T> pointer(object, gn_detail::EngineReleaser<T>{true});
        object->retain();
        object->autorelease();
        return pointer;
    }

    // Shares an existing engine object: retains it once; a null object gives an empty pointer that retains
    // nothing. The reference is taken only once the pointer exists, so a failed allocation leaves the caller's
    // reference alone and the failure passes on.
    static std::shared_ptr<T> wrap(T* object) {
        if (!object) return {};
        std::shared_ptr<T> pointer(object, gn_detail::EngineReleaser<T>{false});
        std::get_deleter<gn_detail::EngineReleaser<T>>(pointer)->armed = true;
        object->retain();
        return pointer;
    }
};

// Records and singletons owned only by shared pointers: one allocation for the object and its count, destroyed
// with the last pointer whatever the engine count says. No engine retain or autorelease is involved.
template <typename T> class gn_managed_allocator : public T {
public:
    template <typename... Args> explicit gn_managed_allocator(Args&&... args) : T(std::forward<Args>(args)...) {}
    ~gn_managed_allocator() = default;

    template <typename... Args> static std::shared_ptr<T> alloc(Args&&... args) {
        return std::make_shared<gn_managed_allocator<T>>(std::forward<Args>(args)...);
    }
};
