#pragma once

#include <memory>
#include <string>

// Platform analytics events (least form: events are logged).
class FirebaseAnalyticsHelper {
public:
    static const std::string huntStartedLogEventName;

    static std::shared_ptr<FirebaseAnalyticsHelper> sharedHelper();
    void logEvent(std::string name, std::string text);
};
