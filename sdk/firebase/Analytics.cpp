/*
 * Records analytics settings, user properties and events in one process-wide state guarded by a
 * mutex. Properties and events are dropped until initialize has run, while the collection flag and
 * session timeout are stored at any time. The testing functions read the state back or clear it.
 */
#include "sdk/firebase/Analytics.h"

#include <mutex>

namespace sdk {
namespace analytics {

namespace {
struct State {
    std::mutex mutex;
    bool initialized = false;
    int initializeCount = 0;
    bool collection = false;
    int64_t sessionTimeout = 0;
    std::vector<testing::LoggedEvent> events;
    std::map<std::string, std::string> properties;
};

// Built on first use, which C++ makes thread-safe, so callers in other files' static initialisers
// find it ready.
State& state() {
    static State instance;
    return instance;
}
} // namespace

void initialize(const App&) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().initialized = true;
    // Counts repeated calls too, so a test can tell one initialisation from several.
    ++state().initializeCount;
}

void setAnalyticsCollectionEnabled(bool enabled) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().collection = enabled;
}

void setSessionTimeoutDuration(int64_t milliseconds) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().sessionTimeout = milliseconds;
}

void setUserProperty(const char* name, const char* value) {
    std::lock_guard<std::mutex> lock(state().mutex);
    if (!state().initialized || !name) return;
    // A later value replaces the earlier one, and a null value is stored as an empty string; the
    // property is not removed.
    state().properties[name] = value ? value : "";
}

void logEvent(const char* name, const char* parameterName, const char* value) {
    std::lock_guard<std::mutex> lock(state().mutex);
    if (!state().initialized || !name) return;
    testing::LoggedEvent event;
    event.name = name;
    event.parameterName = parameterName ? parameterName : "";
    event.isText = true;
    event.text = value ? value : "";
    state().events.push_back(event);
}

// `isText` is left at its default here; the text overload sets it, which tells the two kinds of
// event apart.
void logEvent(const char* name, const char* parameterName, int64_t value) {
    std::lock_guard<std::mutex> lock(state().mutex);
    if (!state().initialized || !name) return;
    testing::LoggedEvent event;
    event.name = name;
    event.parameterName = parameterName ? parameterName : "";
    event.number = value;
    state().events.push_back(event);
}

namespace testing {
// Clears field by field because the mutex is held meanwhile and cannot be assigned. Afterwards
// events are dropped again until the next initialize.
void reset() {
    std::lock_guard<std::mutex> lock(state().mutex);
    State& s = state();
    s.initialized = false;
    s.initializeCount = 0;
    s.collection = false;
    s.sessionTimeout = 0;
    s.events.clear();
    s.properties.clear();
}
int initializeCount() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().initializeCount;
}
bool collectionEnabled() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().collection;
}
int64_t sessionTimeout() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().sessionTimeout;
}
// The copy is made while the lock is held, so the caller can go through it while other threads
// log.
std::vector<LoggedEvent> events() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().events;
}
std::map<std::string, std::string> userProperties() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().properties;
}
} // namespace testing

} // namespace analytics
} // namespace sdk
