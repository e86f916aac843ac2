/*
 * Starts analytics on the app object that FirebaseAppHelper holds, then forwards user properties
 * and events to the SDK as C strings. The started flag is set last, after collection and the
 * session length are configured, and is only reported: the property and event methods do not test
 * it, so callers ask isAnalyticsInitialised() themselves.
 */
#include "platform/FirebaseAnalyticsWrapper.h"

#include "app/ResetRegistry.h"
#include "sdk/firebase/Analytics.h"
#include "services/FirebaseAppHelper.h"

#include <cstdio>

namespace gn {

bool FirebaseAnalyticsWrapper::_initialised = false;

namespace {
const ResetRegistry::AtLoad registerReset("FirebaseAnalyticsWrapper", [] { FirebaseAnalyticsWrapper::resetForTesting(); });
} // namespace

void FirebaseAnalyticsWrapper::resetForTesting() {
    _initialised = false;
}

void FirebaseAnalyticsWrapper::initAnalytics() {
    sdk::App* app = FirebaseAppHelper::sharedHelper()->getFirebaseApp();
    if (!app) return;
    sdk::analytics::initialize(*app);
    sdk::analytics::setAnalyticsCollectionEnabled(true);
    // In milliseconds: 1800000 / 1000 / 60 gives the 30 minutes.
    sdk::analytics::setSessionTimeoutDuration(1800000);
    _initialised = true;
}

bool FirebaseAnalyticsWrapper::isAnalyticsInitialised() {
    return _initialised;
}

void FirebaseAnalyticsWrapper::setUserPropertyLevel(int level) {
    // Wide enough for every 32-bit int: -2147483648 takes 11 characters and the terminator.
    char text[32];
    std::snprintf(text, sizeof text, "%d", level);
    sdk::analytics::setUserProperty("level", text);
}

void FirebaseAnalyticsWrapper::setUserPropertyCountry(std::string country) {
    sdk::analytics::setUserProperty("country", country.c_str());
}

void FirebaseAnalyticsWrapper::logEvent(std::string eventName, std::string value) {
    sdk::analytics::logEvent(eventName.c_str(), eventName.c_str(), value.c_str());
}

void FirebaseAnalyticsWrapper::logEvent(std::string eventName, int value) {
    sdk::analytics::logEvent(eventName.c_str(), eventName.c_str(), static_cast<int64_t>(value));
}

} // namespace gn
