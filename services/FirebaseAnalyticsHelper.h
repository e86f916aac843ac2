#pragma once

#include <memory>
#include <string>

namespace gn {
class FirebaseAnalyticsWrapper;
}

// The front of platform analytics: user properties and named events. Calls before a successful start are
// dropped.
class FirebaseAnalyticsHelper {
public:
    // Event names the game logs.
    static const std::string rewardedAdImpresionLogEventName;
    static const std::string interstitialAdImpressionLogEventName;
    static const std::string levelUpLogEventName;
    static const std::string huntStartedLogEventName;
    static const std::string rankupLogEventName;

    static std::shared_ptr<FirebaseAnalyticsHelper> sharedHelper();

    FirebaseAnalyticsHelper();
    ~FirebaseAnalyticsHelper();

    // Once it succeeded later calls do nothing; after a failure a later call tries again.
    void initAnalytics();
    void setUserPropertyLevel(int level);
    void setUserPropertyCountry(std::string country);
    void logEvent(std::string name, std::string text);
    void logEvent(std::string name, int value);

private:
    static std::shared_ptr<FirebaseAnalyticsHelper> _sharedHelper;
    std::unique_ptr<gn::FirebaseAnalyticsWrapper> _wrapper;
    bool initialized = false;
};
