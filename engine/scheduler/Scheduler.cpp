/*
 * Runs per-frame callbacks and keyed timers for targets known only by address. An add puts an
 * entry in a table and counts it in a TargetState shared by the target's entries, which also holds
 * the pause flag; update() walks the frame updates and then the timers by index. While a step
 * runs, a removal only marks the entry, because update() holds raw pointers to entries; compact()
 * frees the marked ones when the step ends, or at once outside a step. Single removals go through
 * the Impl helpers, which keep the counts, the lookup map and the pending lists in agreement.
 */
#include "engine/scheduler/Scheduler.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <unordered_map>

namespace engine {
namespace {

// Sums of float steps can land a hair under the interval; without this slack such a timer would
// fire a whole step late.
constexpr double kTimerTolerance = 1e-9;

// Shared by a target's frame update and its timers. `entries` counts those not marked removed;
// once it is zero the state can be freed, and a pause is forgotten with it.
struct TargetState {
    bool paused = false;
    int entries = 0;
};

struct FrameUpdate {
    const void* target;
    int priority;
    uint64_t order;
    Scheduler::Callback fn;
    TargetState* state;
    // The step during which the entry was added, or 0 when added between steps. Step ids start at
    // 1, so 0 never matches a running step.
    uint64_t addedInStep;
    uint64_t ranInStep = 0; // an entry inserted before this one during the step moves it to the next index
    bool removed = false;
};

struct Timer {
    const void* target;
    std::string key;
    double interval;
    double delay;
    unsigned remaining; // fires left after the next one; kRepeatForever: no end
    double elapsed = 0;
    // True while the first wait runs on `delay`; later waits use `interval`.
    bool delaying;
    Scheduler::Callback fn;
    TargetState* state;
    uint64_t addedInStep;
    bool removed = false;
};

// Moves the removed entries out of `live`, keeping the order of the rest. A few are found by address, which reads
// no entry; many in one pass over the entries.
template <typename Entry>
void takeRemoved(std::vector<std::unique_ptr<Entry>>& live, std::vector<Entry*>& removed,
                 std::vector<std::unique_ptr<Entry>>& dead) {
    constexpr std::size_t kFew = 8;
    if (removed.size() <= kFew) {
        for (Entry* entry : removed) {
            auto at = std::find_if(live.begin(), live.end(), [entry](const auto& e) { return e.get() == entry; });
            if (at == live.end()) continue;
            dead.push_back(std::move(*at));
            live.erase(at);
        }
    } else {
        // With B removed from A, B, C, D, the entries C and D slide down to slots 1 and 2, and
        // resize(3) cuts the moved-from tail. Before the first gap an element is moved onto
        // itself, which unique_ptr allows.
        std::size_t kept = 0;
        for (auto& e : live) {
            if (e->removed) {
                dead.push_back(std::move(e));
            } else {
                live[kept++] = std::move(e);
            }
        }
        live.resize(kept);
    }
    // The entries now belong to `dead` and will be freed by the caller, so these raw pointers must
    // not outlive the call.
    removed.clear();
}

} // namespace

struct Scheduler::Impl {
    std::vector<std::unique_ptr<FrameUpdate>> updates; // sorted by (priority, order)
    std::vector<std::unique_ptr<Timer>> timers;        // in scheduling order
    // Holds only a target's live frame update; a removed one leaves this map at once but stays in
    // `updates` until compact().
    std::unordered_map<const void*, FrameUpdate*> updateByTarget;
    std::unordered_map<const void*, std::unique_ptr<TargetState>> states;
    // What compaction has to do: removed entries still in the tables, targets whose last entry went.
    std::vector<FrameUpdate*> removedUpdates;
    std::vector<Timer*> removedTimers;
    std::vector<const void*> emptiedTargets;
    // The last answer of hasFrameUpdate, asked many times a frame for the same target; any add or removal forgets it.
    mutable const void* askedTarget = nullptr;
    mutable bool askedAnswer = false;
    uint64_t nextOrder = 0;
    uint64_t stepId = 0;
    bool stepping = false;

    // Entries and their targets' states lie wherever they were allocated: while one entry runs, the ones after it
    // are asked for, then their states and targets, each stage reading only what the one before warmed.
    template <typename Entry> static void prefetchAhead(const std::vector<std::unique_ptr<Entry>>& entries, std::size_t i) {
        const std::size_t n = entries.size();
        if (i + 4 < n) __builtin_prefetch(entries[i + 4].get());
        if (i + 2 < n) {
            const Entry& later = *entries[i + 2];
            __builtin_prefetch(later.state);
            __builtin_prefetch(later.target);
        }
    }

    // The latest add decides the pause flag for everything the target has, older entries included.
    TargetState* stateFor(const void* target, bool paused) {
        auto& slot = states[target];
        if (!slot) slot = std::make_unique<TargetState>();
        slot->paused = paused;
        return slot.get();
    }

    // The state is only listed here, not freed: another add in the same step may raise the count
    // again, so compact() checks it once more.
    void dropEntry(const void* target, TargetState* state) {
        if (--state->entries <= 0) emptiedTargets.push_back(target);
    }

    // Skips removed timers, so a key unscheduled during a step can be used again while its old
    // timer still sits in the table.
    Timer* findTimer(const void* target, const std::string& key) const {
        for (const auto& timer : timers) {
            if (!timer->removed && timer->target == target && timer->key == key) return timer.get();
        }
        return nullptr;
    }

    void removeUpdate(FrameUpdate* entry) {
        entry->removed = true;
        askedTarget = nullptr;
        updateByTarget.erase(entry->target);
        dropEntry(entry->target, entry->state);
        removedUpdates.push_back(entry);
        if (!stepping) compact();
    }

    // Marks without compacting, so unscheduleAll() can call it while iterating over `timers`.
    void markTimerRemoved(Timer* timer) {
        timer->removed = true;
        dropEntry(timer->target, timer->state);
        removedTimers.push_back(timer);
    }

    void removeTimer(Timer* timer) {
        markTimerRemoved(timer);
        if (!stepping) compact();
    }

    void compact() {
        if (removedUpdates.empty() && removedTimers.empty() && emptiedTargets.empty()) return;
        // Dead entries go last: their callbacks' captures may call back into the scheduler as they die.
        std::vector<std::unique_ptr<FrameUpdate>> deadUpdates;
        std::vector<std::unique_ptr<Timer>> deadTimers;
        takeRemoved(updates, removedUpdates, deadUpdates);
        takeRemoved(timers, removedTimers, deadTimers);
        std::vector<const void*> emptied;
        emptied.swap(emptiedTargets);
        for (const void* target : emptied) {
            auto found = states.find(target);
            // A frame update replaced during a step can drop the count to 0, which lists the
            // target, and then raise it to 1. That state is in use again and must stay.
            if (found != states.end() && found->second->entries <= 0) states.erase(found);
        }
    }
};

Scheduler::Scheduler() : _impl(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
Scheduler::~Scheduler() = default;

void Scheduler::addFrameUpdate(const void* target, int priority, Callback fn, bool paused) {
    if (!target || !fn) {
        log("Scheduler: frame update without a target or callback ignored");
        return;
    }
    Impl& d = *_impl;
    auto found = d.updateByTarget.find(target);
    // The old entry is removed rather than edited: a new priority needs a new place in the order,
    // and during a step the old callback may be the one running.
    if (found != d.updateByTarget.end()) d.removeUpdate(found->second);
    auto entry = std::make_unique<FrameUpdate>();
    entry->target = target;
    entry->priority = priority;
    entry->order = d.nextOrder++;
    entry->fn = std::move(fn);
    entry->state = d.stateFor(target, paused);
    entry->state->entries++;
    entry->addedInStep = d.stepping ? d.stepId : 0;
    FrameUpdate* raw = entry.get();
    // upper_bound lands behind entries of equal priority, which keeps ties in order of
    // registration: adding priority 0 to -1, 0, 5 inserts at index 2.
    auto at = std::upper_bound(d.updates.begin(), d.updates.end(), priority,
                               [](int p, const std::unique_ptr<FrameUpdate>& e) { return p < e->priority; });
    d.updates.insert(at, std::move(entry));
    d.updateByTarget[target] = raw;
    d.askedTarget = nullptr;
}

void Scheduler::removeFrameUpdate(const void* target) {
    auto found = _impl->updateByTarget.find(target);
    if (found != _impl->updateByTarget.end()) _impl->removeUpdate(found->second);
}

bool Scheduler::hasFrameUpdate(const void* target) const {
    Impl& d = *_impl;
    // Null doubles as the mark of an empty cache, so a null target is looked up each time.
    if (target != d.askedTarget || !target) {
        d.askedTarget = target;
        d.askedAnswer = d.updateByTarget.count(target) > 0;
    }
    return d.askedAnswer;
}

void Scheduler::schedule(const void* target, const std::string& key, float interval, unsigned repeat, float delay,
                         Callback fn, bool paused) {
    if (!target || !fn) {
        log("Scheduler: timer \"%s\" without a target or callback ignored", key.c_str());
        return;
    }
    Impl& d = *_impl;
    // Only the interval changes; elapsed time, repeats, a running delay and the pause flag stay as
    // they were. A timer past its delay with 0.5 s elapsed whose interval drops from 1 to 0.3 is
    // due at the next step that reaches it unpaused.
    if (Timer* pending = d.findTimer(target, key)) {
        log("Scheduler: timer \"%s\" already scheduled; interval %.4f -> %.4f", key.c_str(), pending->interval,
            static_cast<double>(interval));
        pending->interval = std::max(0.0f, interval);
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->key = key;
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    // The delay replaces the first interval and is not added to it: interval 1 with delay 0.2
    // fires at about 0.2, 1.2 and 2.2 s. Without a delay the first fire waits one interval.
    timer->delaying = timer->delay > 0;
    timer->remaining = repeat;
    timer->fn = std::move(fn);
    timer->state = d.stateFor(target, paused);
    timer->state->entries++;
    timer->addedInStep = d.stepping ? d.stepId : 0;
    d.timers.push_back(std::move(timer));
}

// With repeat 0 the first fire is also the last. A delay of 0 leaves only the interval of 0, which
// is due in the next step.
void Scheduler::scheduleOnce(const void* target, const std::string& key, float delay, Callback fn, bool paused) {
    schedule(target, key, 0, 0, delay, std::move(fn), paused);
}

void Scheduler::unschedule(const void* target, const std::string& key) {
    if (Timer* timer = _impl->findTimer(target, key)) _impl->removeTimer(timer);
}

void Scheduler::unscheduleAll(const void* target) {
    Impl& d = *_impl;
    // Live entries have a state, so a target without one has nothing to remove and the scan of the
    // timers is spared.
    if (d.states.find(target) == d.states.end()) return;
    removeFrameUpdate(target);
    for (const auto& timer : d.timers) {
        if (!timer->removed && timer->target == target) d.markTimerRemoved(timer.get());
    }
    if (!d.stepping) d.compact();
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const {
    return _impl->findTimer(target, key) != nullptr;
}

std::vector<std::string> Scheduler::keys(const void* target) const {
    std::vector<std::string> result;
    for (const auto& timer : _impl->timers) {
        if (!timer->removed && timer->target == target) result.push_back(timer->key);
    }
    return result;
}

// A target with nothing scheduled has no state, so pausing it does nothing and is not remembered
// for later adds.
void Scheduler::pauseTarget(const void* target) {
    auto found = _impl->states.find(target);
    if (found != _impl->states.end()) found->second->paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    auto found = _impl->states.find(target);
    if (found != _impl->states.end()) found->second->paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const {
    auto found = _impl->states.find(target);
    return found != _impl->states.end() && found->second->paused;
}

void Scheduler::update(float dt) {
    Impl& d = *_impl;
    if (d.stepping) {
        log("Scheduler: nested update ignored");
        return;
    }
    d.stepping = true;
    ++d.stepId;
    // Indexes, not iterators: callbacks may add entries (they wait for the next step) or remove them (skipped).
    for (std::size_t i = 0; i < d.updates.size(); ++i) {
        d.prefetchAhead(d.updates, i);
        FrameUpdate* entry = d.updates[i].get();
        // If the entry at index 0 adds one with a lower priority, it is itself pushed to index 1
        // and met again there; ranInStep keeps it from running twice.
        if (entry->removed || entry->addedInStep == d.stepId || entry->ranInStep == d.stepId || entry->state->paused)
            continue;
        entry->ranInStep = d.stepId;
        // The callback may remove or replace its own entry. That only marks the entry, so the
        // std::function being run keeps its captures until compact().
        entry->fn(dt);
    }
    for (std::size_t i = 0; i < d.timers.size(); ++i) {
        d.prefetchAhead(d.timers, i);
        Timer* timer = d.timers[i].get();
        if (timer->removed || timer->addedInStep == d.stepId || timer->state->paused) continue;
        timer->elapsed += dt;
        double due = timer->delaying ? timer->delay : timer->interval;
        // With interval 0.1 and steps of 0.06, the timer waits at 0.06, then fires at 0.12 and
        // passes 0.12 on. The extra 0.02 is not carried over, and a long step gives one fire, not
        // several.
        if (timer->elapsed < due - kTimerTolerance) continue;
        float elapsed = static_cast<float>(timer->elapsed);
        timer->elapsed = 0;
        timer->delaying = false;
        bool last = timer->remaining == 0;
        // A repeat of 2 gives three fires: `remaining` goes 2, 1, 0, and the fire that finds 0 is
        // the last.
        if (!last && timer->remaining != kRepeatForever) --timer->remaining;
        // The callback may unschedule this timer or schedule its key again; a last shot ends first so the key is
        // free for a new timer.
        if (last) {
            // Moved to a local so that the captures die right after the call instead of waiting
            // for compact().
            Callback fn = std::move(timer->fn);
            d.removeTimer(timer);
            fn(elapsed);
        } else {
            timer->fn(elapsed);
        }
    }
    // The flag drops before compacting: captures freed there may remove further entries, and those
    // removals then compact by themselves instead of waiting for another step.
    d.stepping = false;
    d.compact();
}

void Scheduler::clear() {
    // Callbacks may own objects whose destructors unschedule themselves: empty the tables before they go.
    Impl& d = *_impl;
    auto updates = std::move(d.updates);
    auto timers = std::move(d.timers);
    auto states = std::move(d.states);
    d.updates.clear();
    d.timers.clear();
    d.states.clear();
    // The map and the removed lists hold raw pointers to entries now owned by the locals, so they
    // are emptied before those entries are freed.
    d.updateByTarget.clear();
    d.removedUpdates.clear();
    d.removedTimers.clear();
    d.emptiedTargets.clear();
    d.askedTarget = nullptr;
    for (auto& u : updates)
        u->removed = true;
    for (auto& t : timers)
        t->removed = true;
    updates.clear();
    timers.clear();
}

} // namespace engine
