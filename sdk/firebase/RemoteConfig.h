#pragma once

#include "sdk/firebase/App.h"
#include "sdk/firebase/Future.h"

#include <cstdint>
#include <map>
#include <string>

namespace sdk {
namespace remote_config {

// Where a value came from: nowhere (the type's zero), the server (fetched and activated), or a registered
// default.
enum class ValueSource { Static = 0, Remote = 1, Default = 2 };

struct ValueInfo {
    ValueSource source = ValueSource::Static;
    // false when the stored text could not be read as the asked type (the zero is returned then).
    bool conversionSuccessful = false;
};

enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };

struct ConfigInfo {
    uint64_t fetchTime = 0; // milliseconds since 1970 of the last completed fetch; 0 before any
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    uint64_t throttledEndTime = 0; // milliseconds since 1970 until which fetches are refused
};

enum class ConfigSetting { DeveloperMode = 0 };

// Error codes of initialize.
constexpr int kInitResultSuccess = 0;
constexpr int kInitResultFailedMissingDependency = 1;

int initialize(const App* app);
void setConfigSetting(ConfigSetting setting, const char* value);
// Asks the server for values older than the cache expiration. Without a network the fetch fails on a worker
// thread; the error code of the completed future is then not 0.
Future fetch(uint64_t cacheExpirationSeconds);
// Makes the values of the last successful fetch the active ones; false when there was nothing new.
bool activateFetched();
ConfigInfo getInfo();

// Readers of the active values. A key the server never delivered reads as the type's zero with source Static.
int64_t getLong(const char* key, ValueInfo* info = nullptr);
double getDouble(const char* key, ValueInfo* info = nullptr);
bool getBoolean(const char* key, ValueInfo* info = nullptr);
std::string getString(const char* key, ValueInfo* info = nullptr);

// Hooks for tests and the desktop host.
namespace testing {
// Back to a fresh device: not initialised, nothing fetched or active, fetches fail on their own.
void reset();
void setInitializeResult(int result);
// While held, a fetch stays pending until completeFetch or failFetch finishes it.
void holdFetches(bool hold);
// Completes the pending fetch as the server would, with these values (any thread; the completion runs on the
// calling thread). False when no fetch is pending.
bool completeFetch(const std::map<std::string, std::string>& values);
bool failFetch(FetchFailureReason reason);
// Values activated in an earlier run.
void setActiveValues(const std::map<std::string, std::string>& values);
// Clock of the stand-in, milliseconds since 1970; 0 uses the system clock.
void setNowMs(uint64_t now);

int initializeCount();
int fetchCount();
uint64_t lastCacheExpiration();
bool hasPendingFetch();
int activateCount();
// The value last set for the setting; empty when never set.
std::string configSetting(ConfigSetting setting);
} // namespace testing

} // namespace remote_config
} // namespace sdk
