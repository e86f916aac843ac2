#pragma once

#include <jni.h>

#include <functional>
#include <memory>
#include <typeindex>

// Callbacks handed to Java travel as opaque ids into this table, never as addresses, so that a stale,
// repeated or forged answer from Java cannot free memory twice or call through a dangling pointer. Each entry is
// either one-shot (taken by its one answer) or a listener (found by any number of answers), and only an answer of
// its own kind reaches it: a one-shot answer carrying a listener's id would otherwise free the listener, and a
// listener answer carrying a one-shot's id would call it and leave it to be answered again.
namespace JNI {

class CallbackRegistry {
public:
    // Keeps a copy of a one-shot callback; 0 for an empty function (Java then answers nothing). With
    // `answeredBy`, only that native's answer reaches it (for requests whose answer has the same form as another
    // request's, each with a native of its own); without, any one-shot answer of its type.
    template <class Sig> static jlong add(const std::function<Sig>& callback, const char* answeredBy = nullptr) {
        return _add(callback, false, answeredBy);
    }

    // Keeps a copy of a listener (or a kept callback), answered any number of times; 0 for an empty function.
    // `answeredBy` as for one-shot callbacks: the wrappers' listeners of the same form stay apart.
    template <class Sig>
    static jlong addListener(const std::function<Sig>& callback, const char* answeredBy = nullptr) {
        return _add(callback, true, answeredBy);
    }

    // One-shot answers: removes the entry. Null, logged, for an id that is unknown, already answered, a
    // listener's, of another callback type or kept for another native.
    template <class Sig> static std::shared_ptr<std::function<Sig>> take(jlong id, const char* answer) {
        return std::static_pointer_cast<std::function<Sig>>(
            _get(id, std::type_index(typeid(std::function<Sig>)), answer, true));
    }

    // Listener and kept answers: the entry stays. Null, logged, for a one-shot callback's id.
    template <class Sig> static std::shared_ptr<std::function<Sig>> find(jlong id, const char* answer) {
        return std::static_pointer_cast<std::function<Sig>>(
            _get(id, std::type_index(typeid(std::function<Sig>)), answer, false));
    }

    static bool contains(jlong id);
    static void remove(jlong id);
    static int size();
    // Entries kept for that native's answers alone: whether a request of its kind still waits.
    static int sizeAnsweredBy(const char* answeredBy);

private:
    template <class Sig> static jlong _add(const std::function<Sig>& callback, bool listener, const char* answeredBy) {
        if (!callback) return 0;
        return _add(std::type_index(typeid(std::function<Sig>)), std::make_shared<std::function<Sig>>(callback),
                    listener, answeredBy);
    }
    static jlong _add(std::type_index type, std::shared_ptr<void> callback, bool listener, const char* answeredBy);
    // `take` answers reach one-shot entries only, and remove them; the others reach listeners only.
    static std::shared_ptr<void> _get(jlong id, std::type_index type, const char* answer, bool take);
};

} // namespace JNI
