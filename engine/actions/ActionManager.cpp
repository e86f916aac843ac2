#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/nodes/Node.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

struct Slot {
    Action* action;
    uint64_t startedInFrame;
};

struct TargetActions {
    Node* target;
    std::vector<Slot> slots; // null actions are removed ones awaiting compaction
    bool paused = false;
    bool dead = false;
    bool holed = false; // listed in Impl::holed
};

} // namespace

struct ActionManager::Impl {
    std::vector<std::unique_ptr<TargetActions>> targets; // in order of first action
    std::unordered_map<const Node*, TargetActions*> byTarget;
    // Entries with emptied slots: compaction visits only these, so a removal costs its own target, not every one.
    std::vector<TargetActions*> holed;
    std::size_t deadTargets = 0; // dead entries still in `targets`
    bool updating = false;

    // Callers ask about one target several times in a row (a tag after another): the last answer is kept until an
    // entry is made or leaves the table.
    mutable const Node* foundTarget = nullptr;
    mutable TargetActions* foundEntry = nullptr;

    TargetActions* find(const Node* target) const {
        if (target != foundTarget || !target) {
            auto found = byTarget.find(target);
            foundTarget = target;
            foundEntry = found == byTarget.end() ? nullptr : found->second;
        }
        return foundEntry;
    }

    void forgetFound() { foundTarget = nullptr; }

    // Empties one slot and hands back its action for the caller to release once the tables are consistent:
    // a release may free objects whose destructors call back into the manager.
    Action* takeSlot(TargetActions& entry, std::size_t index) {
        Action* action = entry.slots[index].action;
        entry.slots[index].action = nullptr;
        if (!entry.holed) {
            entry.holed = true;
            holed.push_back(&entry);
        }
        return action;
    }

    void markDead(TargetActions& entry) {
        byTarget.erase(entry.target);
        forgetFound();
        entry.dead = true;
        ++deadTargets;
    }

    // Targets, their tables and their actions lie wherever they were allocated: while one target's actions run,
    // the memory of the ones after it is asked for in stages (a table, then its slots, then its target and
    // actions, then what those actions wrap), each stage reading only what the one before warmed.
    void prefetchAhead(std::size_t t) const {
        const std::size_t n = targets.size();
        if (t + 6 < n) __builtin_prefetch(targets[t + 6].get());
        if (t + 5 < n) __builtin_prefetch(targets[t + 5]->slots.data());
        if (t + 4 < n) {
            const TargetActions& later = *targets[t + 4];
            __builtin_prefetch(later.target);
            for (const Slot& slot : later.slots)
                __builtin_prefetch(slot.action);
        }
        if (t + 2 < n) {
            for (const Slot& slot : targets[t + 2]->slots) {
                if (slot.action) slot.action->prefetchParts();
            }
        }
    }

    // Drops emptied slots and targets left without actions. Dead entries stay in `targets` (every pass skips them)
    // until the frame's pass ends or they outnumber the live ones, so that stopping actions between passes does not
    // walk every target.
    void compact(bool purgeDead) {
        if (updating) return;
        for (TargetActions* entry : holed) {
            entry->holed = false;
            auto& slots = entry->slots;
            slots.erase(std::remove_if(slots.begin(), slots.end(), [](const Slot& s) { return !s.action; }),
                        slots.end());
            if (slots.empty() && !entry->dead) markDead(*entry);
        }
        holed.clear();
        if (deadTargets == 0 || (!purgeDead && deadTargets * 2 <= targets.size())) return;
        deadTargets = 0;
        targets.erase(std::remove_if(targets.begin(), targets.end(), [](const auto& e) { return e->dead; }),
                      targets.end());
    }
};

ActionManager::ActionManager() : _impl(std::make_unique<Impl>()) {}

ActionManager::~ActionManager() {
    clear();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        log("ActionManager: action without an action or target ignored");
        return;
    }
    Impl& d = *_impl;
    // One action object runs on one target at a time; clone it to run it on another.
    if (const TargetActions* current = d.find(action->target())) {
        for (const Slot& slot : current->slots) {
            if (slot.action == action) {
                log("ActionManager: action already running%s; ignored",
                    current->target == target ? " on this target" : " on another target");
                return;
            }
        }
    }
    TargetActions* entry = d.find(target);
    if (!entry) {
        auto created = std::make_unique<TargetActions>();
        created->target = target;
        entry = created.get();
        d.targets.push_back(std::move(created));
        d.byTarget[target] = entry;
        d.forgetFound();
    }
    entry->paused = paused;
    action->retain();
    entry->slots.push_back({action, Director::shared().frameCount()});
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Impl& d = *_impl;
    for (auto& entry : d.targets) {
        if (entry->dead) continue;
        for (std::size_t i = 0; i < entry->slots.size(); ++i) {
            if (entry->slots[i].action == action) {
                d.takeSlot(*entry, i);
                d.compact(false);
                action->release();
                return;
            }
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Impl& d = *_impl;
    TargetActions* entry = d.find(target);
    if (!entry) return;
    d.markDead(*entry);
    std::vector<Slot> slots;
    slots.swap(entry->slots);
    d.compact(false);
    for (const Slot& slot : slots) {
        if (slot.action) slot.action->release();
    }
}

void ActionManager::removeActionsByTag(int tag, Node* target) {
    if (tag == Action::kInvalidTag) return;
    Impl& d = *_impl;
    TargetActions* entry = d.find(target);
    if (!entry) return;
    // Callers stop several tags in turn, most of them not running: look before taking anything.
    auto tagged = [tag](const Slot& s) { return s.action && s.action->tag() == tag; };
    auto first = std::find_if(entry->slots.begin(), entry->slots.end(), tagged);
    if (first == entry->slots.end()) return;
    // Usually one or two; kept on the stack.
    constexpr std::size_t kInline = 8;
    Action* inlineStopped[kInline];
    std::vector<Action*> moreStopped;
    std::size_t count = 0;
    for (std::size_t i = static_cast<std::size_t>(first - entry->slots.begin()); i < entry->slots.size(); ++i) {
        if (!tagged(entry->slots[i])) continue;
        Action* action = d.takeSlot(*entry, i);
        if (count < kInline) {
            inlineStopped[count] = action;
        } else {
            moreStopped.push_back(action);
        }
        ++count;
    }
    d.compact(false);
    for (std::size_t i = 0; i < std::min(count, kInline); ++i)
        inlineStopped[i]->release();
    for (Action* action : moreStopped)
        action->release();
}

Action* ActionManager::actionByTag(int tag, const Node* target) const {
    const TargetActions* entry = _impl->find(target);
    if (!entry) return nullptr;
    for (const Slot& slot : entry->slots) {
        if (slot.action && slot.action->tag() == tag) return slot.action;
    }
    return nullptr;
}

std::size_t ActionManager::runningActionCount(const Node* target) const {
    const TargetActions* entry = _impl->find(target);
    if (!entry) return 0;
    return static_cast<std::size_t>(
        std::count_if(entry->slots.begin(), entry->slots.end(), [](const Slot& s) { return s.action != nullptr; }));
}

std::vector<int> ActionManager::tags(const Node* target) const {
    std::vector<int> result;
    if (const TargetActions* entry = _impl->find(target)) {
        for (const Slot& slot : entry->slots) {
            if (slot.action) result.push_back(slot.action->tag());
        }
    }
    return result;
}

void ActionManager::pauseTarget(Node* target) {
    if (TargetActions* entry = _impl->find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (TargetActions* entry = _impl->find(target)) entry->paused = false;
}

void ActionManager::update(float dt) {
    Impl& d = *_impl;
    if (d.updating) {
        log("ActionManager: nested update ignored");
        return;
    }
    d.updating = true;
    uint64_t frame = Director::shared().frameCount();
    // Indexes throughout: an action may start or stop others, remove its target or free it.
    for (std::size_t t = 0; t < d.targets.size(); ++t) {
        d.prefetchAhead(t);
        TargetActions* entry = d.targets[t].get();
        if (entry->dead || entry->paused) continue;
        RefGuard keepTarget(entry->target);
        for (std::size_t i = 0; i < entry->slots.size() && !entry->dead; ++i) {
            Action* action = entry->slots[i].action;
            if (!action || entry->slots[i].startedInFrame == frame) continue;
            action->retain();
            action->step(dt);
            if (!entry->dead && i < entry->slots.size() && entry->slots[i].action == action && action->isDone()) {
                action->stop();
                if (!entry->dead && entry->slots[i].action == action) d.takeSlot(*entry, i)->release();
            }
            action->release();
            if (entry->paused) break;
        }
    }
    d.updating = false;
    d.compact(true);
}

void ActionManager::clear() {
    Impl& d = *_impl;
    auto targets = std::move(d.targets);
    d.targets.clear();
    d.byTarget.clear();
    d.forgetFound();
    d.holed.clear();
    d.deadTargets = 0;
    for (auto& entry : targets) {
        entry->dead = true;
        std::vector<Slot> slots;
        slots.swap(entry->slots);
        for (const Slot& slot : slots) {
            if (slot.action) slot.action->release();
        }
    }
}

} // namespace engine
