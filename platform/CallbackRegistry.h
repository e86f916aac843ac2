#pragma once

#include <jni.h>

#include <functional>
#include <memory>
#include <typeindex>

// Callbacks handed to Java travel as opaque ids into this table, never as addresses, so that a stale,
// repeated or forged answer from Java cannot free memory twice or call through a dangling pointer.
namespace JNI {

class CallbackRegistry {
public:
    // Keeps a copy of the callback; 0 for an empty function (Java then answers nothing).
    template <class Sig> static jlong add(const std::function<Sig>& callback) {
        if (!callback) return 0;
        return _add(std::type_index(typeid(std::function<Sig>)), std::make_shared<std::function<Sig>>(callback));
    }

    // One-shot answers: removes the entry. Null, logged, for an id that is unknown, already answered or
    // of another callback type.
    template <class Sig> static std::shared_ptr<std::function<Sig>> take(jlong id, const char* answer) {
        return std::static_pointer_cast<std::function<Sig>>(
            _get(id, std::type_index(typeid(std::function<Sig>)), answer, true));
    }

    // Listener and kept answers: the entry stays.
    template <class Sig> static std::shared_ptr<std::function<Sig>> find(jlong id, const char* answer) {
        return std::static_pointer_cast<std::function<Sig>>(
            _get(id, std::type_index(typeid(std::function<Sig>)), answer, false));
    }

    static bool contains(jlong id);
    static void remove(jlong id);
    static int size();

private:
    static jlong _add(std::type_index type, std::shared_ptr<void> callback);
    static std::shared_ptr<void> _get(jlong id, std::type_index type, const char* answer, bool remove);
};

} // namespace JNI
