#include "app/ResetRegistry.h"

#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

namespace {

struct Hook {
    const char* name;
    std::function<void()> reset;
};

std::mutex& hooksMutex() {
    static std::mutex* mutex = new std::mutex(); // lives for the process, so exit-time code may still register
    return *mutex;
}

std::vector<Hook>& hooks() {
    static std::vector<Hook>* list = new std::vector<Hook>();
    return *list;
}

} // namespace

void ResetRegistry::add(const char* name, std::function<void()> reset) {
    if (!name || !reset) return;
    std::lock_guard<std::mutex> lock(hooksMutex());
    for (const Hook& hook : hooks())
        if (std::strcmp(hook.name, name) == 0) return;
    hooks().push_back({name, std::move(reset)});
}

void ResetRegistry::resetAll() {
    std::vector<Hook> copy;
    {
        std::lock_guard<std::mutex> lock(hooksMutex());
        copy = hooks();
    }
    // Outside the lock: a reset may create (and so register) another object.
    for (auto it = copy.rbegin(); it != copy.rend(); ++it)
        it->reset();
}
