#pragma once

#include <functional>

namespace engine {

// Perform-on-game-thread: any thread may post; the director drains the queue once per frame, in posting
// order, also while paused. Closures posted while draining run in the next frame.
class GameThread {
public:
    static void post(std::function<void()> closure);
    // Runs what was queued before the call; returns how many ran.
    static int drain();
    static int pendingCount();
    // The thread that drains is the game thread; before the first drain, the first thread that asks.
    static bool isGameThread();
    // Drops queued closures (test reset).
    static void clear();
};

} // namespace engine
