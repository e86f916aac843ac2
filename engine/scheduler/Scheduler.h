#pragma once

#include "engine/nodes/Node.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

// Per-frame updates by priority and keyed timers, for nodes and for any other target (identified by address).
// Timing: elapsed time in double; a timer fires when elapsed >= interval - 1e-9, at most once per step, then
// elapsed restarts at 0. Entries added during a step start in the next step; removal during a step is safe.
// Callbacks of a paused target do not run and its timers keep their elapsed time.
class Scheduler {
public:
    using Callback = std::function<void(float)>;

    // Lower priorities first; ties in order of registration. A target has at most one frame update: adding again
    // replaces its callback and priority.
    void addFrameUpdate(const void* target, int priority, Callback fn, bool paused = false);
    void removeFrameUpdate(const void* target);
    bool hasFrameUpdate(const void* target) const;

    // fn(dt) every interval seconds (0 = every frame) after `delay`, repeat extra times (kRepeatForever = until
    // removed); dt is the time since the timer started or last fired. A pending key keeps its timer and callback and
    // takes the new interval (logged).
    void schedule(const void* target, const std::string& key, float interval, unsigned repeat, float delay, Callback fn,
                  bool paused = false);
    void scheduleOnce(const void* target, const std::string& key, float delay, Callback fn, bool paused = false);
    void unschedule(const void* target, const std::string& key);
    void unscheduleAll(const void* target);
    bool isScheduled(const void* target, const std::string& key) const;
    // Keys pending for a target, in scheduling order (for dumps).
    std::vector<std::string> keys(const void* target) const;

    // Applies to what the target has scheduled; `paused` on a later add sets the target's state again (nodes pass
    // their own state).
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // One scheduler step: frame updates by priority, then timers. The director runs the actions after it.
    void update(float dt);
    // Drops everything (test reset).
    void clear();

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace engine
