/*
 * Holds the callbacks waiting for Java in one process-wide table guarded by a mutex. Adding stores
 * a type-erased pointer under a fresh id; an answer gets it back only if its id, type, kind and,
 * where set, native name agree. Callbacks are returned, not run here, so they execute outside the
 * lock and may use the registry themselves.
 */
#include "platform/CallbackRegistry.h"

#include "app/ResetRegistry.h"
#include "platform/GNLOG.h"

#include <cstring>
#include <mutex>
#include <unordered_map>

namespace JNI {
namespace {

struct Entry {
    // The void pointer below has lost its type; this is what makes the cast back in take and find
    // valid.
    std::type_index type;
    std::shared_ptr<void> callback;
    bool listener;
    const char* answeredBy; // null: any answer of the entry's type and kind
};

struct Table {
    std::mutex mutex;
    std::unordered_map<jlong, Entry> entries;
    // Starts at 1 because 0 means "no callback" to add and to the natives.
    jlong next = 1;
};

Table& table() {
    static Table* t = new Table; // outlives late answers during process exit
    return *t;
}

// Ids go on counting, so that an answer to a callback of before the reset is an unknown id.
const ResetRegistry::AtLoad registerReset("CallbackRegistry", [] {
    Table& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    t.entries.clear();
});

} // namespace

jlong CallbackRegistry::_add(std::type_index type, std::shared_ptr<void> callback, bool listener,
                             const char* answeredBy) {
    Table& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    jlong id = t.next++;
    t.entries.emplace(id, Entry{type, std::move(callback), listener, answeredBy});
    return id;
}

std::shared_ptr<void> CallbackRegistry::_get(jlong id, std::type_index type, const char* answer, bool take) {
    Table& t = table();
    std::shared_ptr<void> result;
    {
        std::lock_guard<std::mutex> lock(t.mutex);
        auto it = t.entries.find(id);
        // listener != take pairs the kinds: take (true) needs listener false, find (false) needs
        // listener true.
        if (it != t.entries.end() && it->second.type == type && it->second.listener != take &&
            (!it->second.answeredBy || std::strcmp(it->second.answeredBy, answer) == 0)) {
            // Copied before the erase, so the callback outlives its entry. Lookup and erase share
            // one lock, so of two answers with the same id only one gets it.
            result = it->second.callback;
            if (take) t.entries.erase(it);
        }
    }
    if (!result)
        GNLOG::LOG("JNI: %s: unknown or already answered callback id %lld ignored", answer, static_cast<long long>(id));
    return result;
}

bool CallbackRegistry::contains(jlong id) {
    Table& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    return t.entries.count(id) > 0;
}

void CallbackRegistry::remove(jlong id) {
    Table& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    // An unknown id is ignored.
    t.entries.erase(id);
}

int CallbackRegistry::size() {
    Table& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    return static_cast<int>(t.entries.size());
}

int CallbackRegistry::sizeAnsweredBy(const char* answeredBy) {
    Table& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    int n = 0;
    // Entries with a null answeredBy are not counted, though that native's answer may reach them.
    for (const auto& entry : t.entries)
        n += entry.second.answeredBy && std::strcmp(entry.second.answeredBy, answeredBy) == 0;
    return n;
}

} // namespace JNI
