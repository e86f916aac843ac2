/*
 * Simulates a remote configuration service in memory, with one mutex-guarded State behind its
 * functions. fetch opens a pending Future, which a worker thread fails or, while fetches are held,
 * completeFetch or failFetch finishes. Values from a success wait in fetched until activateFetched
 * moves them to active, the map that the typed readers search. Futures are completed outside the
 * lock, so their callbacks may call activateFetched or the readers.
 */
#include "sdk/firebase/RemoteConfig.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>

namespace sdk {
namespace remote_config {

namespace {

constexpr int kFetchErrorNone = 0;
constexpr int kFetchErrorFailed = 1;
constexpr uint64_t kThrottleMs = 60 * 60 * 1000;

struct State {
    std::mutex mutex;
    bool initialized = false;
    int initializeResult = kInitResultSuccess;
    int initializeCount = 0;
    std::map<ConfigSetting, std::string> settings;
    std::map<std::string, std::string> active;
    std::optional<std::map<std::string, std::string>> fetched;
    ConfigInfo info;
    Future pendingFetch;
    bool hold = false;
    int fetchCount = 0;
    uint64_t lastCacheExpiration = 0;
    int activateCount = 0;
    uint64_t nowMs = 0;
    std::thread worker;

    ~State() {
        // Destroying a joinable std::thread ends the program, and the worker still uses the other
        // members, so it is joined before they go.
        if (worker.joinable()) worker.join();
    }
};

State& state() {
    static State instance;
    return instance;
}

uint64_t now(const State& s) {
    if (s.nowMs) return s.nowMs;
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

// Takes the pending fetch and records its outcome; the caller completes the future outside the lock.
Future finishLocked(State& s, bool success, FetchFailureReason reason,
                    const std::map<std::string, std::string>* values) {
    Future future = s.pendingFetch;
    // Clearing pendingFetch under the lock lets only one finisher win; a later one finds no
    // pending fetch.
    s.pendingFetch = Future();
    s.info.fetchTime = now(s);
    if (success) {
        // values must not be null on success. An earlier result that was never activated is
        // replaced, not merged.
        s.fetched = *values;
        s.info.lastFetchStatus = LastFetchStatus::Success;
        s.info.lastFetchFailureReason = FetchFailureReason::Invalid;
    } else {
        s.info.lastFetchStatus = LastFetchStatus::Failure;
        s.info.lastFetchFailureReason = reason;
        // With fetchTime 1000 the end is 1000 + 3600000 = 3601000. Other outcomes leave the
        // previous end time unchanged.
        if (reason == FetchFailureReason::Throttled) s.info.throttledEndTime = s.info.fetchTime + kThrottleMs;
    }
    return future;
}

bool finish(bool success, FetchFailureReason reason, const std::map<std::string, std::string>* values) {
    State& s = state();
    Future future;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (!s.pendingFetch.isValid()) return false;
        future = finishLocked(s, success, reason, values);
    }
    future.complete(success ? kFetchErrorNone : kFetchErrorFailed);
    return true;
}

// The returned pointer refers into active, so callers use it only while they hold the lock. A null
// key counts as missing. conversionSuccessful starts as true here, and the typed readers clear it
// when parsing fails.
const std::string* lookup(State& s, const char* key, ValueInfo* info) {
    auto found = key ? s.active.find(key) : s.active.end();
    if (found == s.active.end()) {
        if (info) *info = ValueInfo{ValueSource::Static, false};
        return nullptr;
    }
    if (info) *info = ValueInfo{ValueSource::Remote, true};
    return &found->second;
}

} // namespace

int initialize(const App* app) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    ++s.initializeCount;
    int result = app ? s.initializeResult : kInitResultFailedMissingDependency;
    // A failed repeat also clears the flag, and fetch then returns an invalid future until
    // initialize succeeds again.
    s.initialized = result == kInitResultSuccess;
    return result;
}

void setConfigSetting(ConfigSetting setting, const char* value) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.settings[setting] = value ? value : "";
}

Future fetch(uint64_t cacheExpirationSeconds) {
    State& s = state();
    std::unique_lock<std::mutex> lock(s.mutex);
    ++s.fetchCount;
    s.lastCacheExpiration = cacheExpirationSeconds;
    if (!s.initialized) return Future();
    if (s.pendingFetch.isValid()) return s.pendingFetch;
    s.pendingFetch = Future::pending();
    s.info.lastFetchStatus = LastFetchStatus::Pending;
    // Copied now, since the lock is dropped below and another thread may finish the fetch and
    // clear s.pendingFetch meanwhile.
    Future future = s.pendingFetch;
    if (!s.hold) {
        // No network: the request fails on the SDK's own thread.
        std::thread previous = std::move(s.worker);
        // The previous worker may still wait for this mutex in finish, or run a callback that
        // needs it, so joining it with the lock held could deadlock.
        lock.unlock();
        if (previous.joinable()) previous.join();
        lock.lock();
        // Assigning over a joinable std::thread ends the program, so the old one is moved out and
        // joined first. The new worker waits in finish until the lock is released.
        s.worker = std::thread([] { finish(false, FetchFailureReason::Error, nullptr); });
    }
    return future;
}

bool activateFetched() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    ++s.activateCount;
    if (!s.fetched) return false;
    s.active = std::move(*s.fetched);
    // After the move the optional still holds a map, so without the reset the next call would
    // replace active with that leftover. active is replaced as a whole: keys absent from the fetch
    // are gone.
    s.fetched.reset();
    return true;
}

ConfigInfo getInfo() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.info;
}

int64_t getLong(const char* key, ValueInfo* info) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    const std::string* text = lookup(s, key, info);
    if (!text) return 0;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it, so an old ERANGE would otherwise
    // reject a good number.
    errno = 0;
    long long value = std::strtoll(text->c_str(), &end, 10);
    // An empty text needs its own test because strtoll leaves end on the terminator, which looks
    // like a full read. "12" gives 12; "12abc" stops at 'a' and "9223372036854775808" overflows,
    // so both give 0 with the source still Remote.
    if (text->empty() || *end != '\0' || errno == ERANGE) {
        if (info) info->conversionSuccessful = false;
        return 0;
    }
    return value;
}

double getDouble(const char* key, ValueInfo* info) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    const std::string* text = lookup(s, key, info);
    if (!text) return 0;
    char* end = nullptr;
    double value = std::strtod(text->c_str(), &end);
    if (text->empty() || *end != '\0') {
        if (info) info->conversionSuccessful = false;
        return 0;
    }
    return value;
}

bool getBoolean(const char* key, ValueInfo* info) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    const std::string* text = lookup(s, key, info);
    if (!text) return false;
    // Comparison is exact and case-sensitive: "yes" is true, "off" and an empty text are valid
    // false values, and "TRUE" matches neither list, so it returns false with conversionSuccessful
    // cleared.
    for (const char* yes : {"1", "true", "t", "yes", "y", "on"})
        if (*text == yes) return true;
    for (const char* no : {"0", "false", "f", "no", "n", "off", ""})
        if (*text == no) return false;
    if (info) info->conversionSuccessful = false;
    return false;
}

std::string getString(const char* key, ValueInfo* info) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    const std::string* text = lookup(s, key, info);
    return text ? *text : std::string();
}

namespace testing {

// The worker is joined between two lock scopes: finish needs the mutex to end, and its outcome
// must be recorded before the fields are cleared.
void reset() {
    State& s = state();
    std::thread previous;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        previous = std::move(s.worker);
    }
    if (previous.joinable()) previous.join();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.initialized = false;
    s.initializeResult = kInitResultSuccess;
    s.initializeCount = 0;
    s.settings.clear();
    s.active.clear();
    s.fetched.reset();
    s.info = ConfigInfo();
    // Drops the handle without completing it, so reset does not run the callback of a held fetch.
    s.pendingFetch = Future();
    s.hold = false;
    s.fetchCount = 0;
    s.lastCacheExpiration = 0;
    s.activateCount = 0;
    s.nowMs = 0;
}

void setInitializeResult(int result) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().initializeResult = result;
}

void holdFetches(bool hold) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().hold = hold;
}

bool completeFetch(const std::map<std::string, std::string>& values) {
    return finish(true, FetchFailureReason::Invalid, &values);
}

bool failFetch(FetchFailureReason reason) {
    return finish(false, reason, nullptr);
}

void setActiveValues(const std::map<std::string, std::string>& values) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().active = values;
}

void setNowMs(uint64_t nowMs) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().nowMs = nowMs;
}

int initializeCount() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().initializeCount;
}

int fetchCount() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().fetchCount;
}

uint64_t lastCacheExpiration() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().lastCacheExpiration;
}

bool hasPendingFetch() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().pendingFetch.isValid();
}

int activateCount() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().activateCount;
}

std::string configSetting(ConfigSetting setting) {
    std::lock_guard<std::mutex> lock(state().mutex);
    auto found = state().settings.find(setting);
    return found == state().settings.end() ? std::string() : found->second;
}

} // namespace testing

} // namespace remote_config
} // namespace sdk
