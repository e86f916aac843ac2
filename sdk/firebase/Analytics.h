#pragma once

#include "sdk/firebase/App.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sdk {
namespace analytics {

// Events and properties are queued on the device until a network is there; the stand-in records them.
void initialize(const App& app);
void setAnalyticsCollectionEnabled(bool enabled);
void setSessionTimeoutDuration(int64_t milliseconds);
void setUserProperty(const char* name, const char* value);
void logEvent(const char* name, const char* parameterName, const char* value);
void logEvent(const char* name, const char* parameterName, int64_t value);

namespace testing {
struct LoggedEvent {
    std::string name;
    std::string parameterName;
    bool isText = false;
    std::string text;
    int64_t number = 0;
};
void reset();
int initializeCount();
bool collectionEnabled();
int64_t sessionTimeout();
std::vector<LoggedEvent> events();
std::map<std::string, std::string> userProperties();
} // namespace testing

} // namespace analytics
} // namespace sdk
