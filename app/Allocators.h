#pragma once

#include "engine/base/Ref.h"

#include <memory>
#include <utility>

// Engine objects held by the game: the shared pointer owns one engine reference and releases it when it goes.
template <typename T>
class gn_vantic_allocator : public T {
public:
    ~gn_vantic_allocator() = default;

    // New object: count 1, retained (2) and autoreleased once, so after the frame the pointer holds the only
    // reference.
    static std::shared_ptr<T> alloc() {
        T* object = new gn_vantic_allocator<T>();
        std::shared_ptr<T> pointer(object, releaser);
        object->retain();
        object->autorelease();
        return pointer;
    }

    // Shares an existing engine object: retains it once; a null object gives an empty pointer.
    static std::shared_ptr<T> wrap(T* object) {
        if (!object) return {};
        // Should the control block fail to allocate, the deleter releases the object and the failure passes on.
        std::shared_ptr<T> pointer(object, releaser);
        object->retain();
        return pointer;
    }

private:
    static void releaser(T* object) {
        if (object) object->release();
    }
};

// Records and singletons owned only by shared pointers: destroyed with the last pointer, whatever the engine
// count says. No engine retain or autorelease is involved.
template <typename T>
class gn_managed_allocator : public T {
public:
    template <typename... Args>
    explicit gn_managed_allocator(Args&&... args) : T(std::forward<Args>(args)...) {}
    ~gn_managed_allocator() = default;

    template <typename... Args>
    static std::shared_ptr<T> alloc(Args&&... args) {
        return std::make_shared<gn_managed_allocator<T>>(std::forward<Args>(args)...);
    }
};
