#include "services/AnalyticsTracker.h"

#include "platform/GNLOG.h"

void AnalyticsTracker::sendLoginEvent() {
    GNLOG::LOG("AnalyticsTracker: sendLoginEvent");
}

void AnalyticsTracker::versionCheck() {
    GNLOG::LOG("AnalyticsTracker: versionCheck");
}

void AnalyticsTracker::getCountrySet() {
    GNLOG::LOG("AnalyticsTracker: getCountrySet");
}
