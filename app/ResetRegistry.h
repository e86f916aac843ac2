#pragma once

#include <functional>
#include <memory>

// How each of the game's process-wide objects returns to its first state. An object registers its reset when it
// is created (as the engine's caches register purge hooks); the test fixtures run them all between tests, the
// game itself never does. A name registers once: adding it again keeps the first hook.
class ResetRegistry {
public:
    static void add(const char* name, std::function<void()> reset);
    // For a singleton held in a static shared pointer: the reset drops it, the next accessor call makes a new one.
    template <typename T> static void addHolder(const char* name, std::shared_ptr<T>& holder) {
        add(name, [&holder] { holder.reset(); });
    }
    // For state held in plain statics, which has no moment of creation: a namespace-scope object of this type
    // registers the reset when the library loads.
    struct AtLoad {
        AtLoad(const char* name, void (*reset)()) { add(name, reset); }
    };
    // Runs every hook, the latest registered first (later objects may lean on earlier ones).
    static void resetAll();
};
