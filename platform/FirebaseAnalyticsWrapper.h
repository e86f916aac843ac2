#pragma once

#include <string>

namespace gn {

// Platform analytics on the shared app object.
class FirebaseAnalyticsWrapper {
public:
    // Collection on, sessions end after 30 minutes away. Needs the app object; without it nothing starts.
    static void initAnalytics();
    static bool isAnalyticsInitialised();
    // Back to not started (the process-state reset between tests).
    static void resetForTesting();
    static void setUserPropertyLevel(int level);
    static void setUserPropertyCountry(std::string country);
    // One parameter, named like the event itself.
    static void logEvent(std::string eventName, std::string value);
    static void logEvent(std::string eventName, int value);

private:
    static bool _initialised;
};

} // namespace gn
