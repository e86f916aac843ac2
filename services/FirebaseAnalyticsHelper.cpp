#include "services/FirebaseAnalyticsHelper.h"

#include "app/Allocators.h"
#include "platform/GNLOG.h"

const std::string FirebaseAnalyticsHelper::huntStartedLogEventName = "HuntStarted";

std::shared_ptr<FirebaseAnalyticsHelper> FirebaseAnalyticsHelper::sharedHelper() {
    static std::shared_ptr<FirebaseAnalyticsHelper> helper = gn_managed_allocator<FirebaseAnalyticsHelper>::alloc();
    return helper;
}

void FirebaseAnalyticsHelper::logEvent(std::string name, std::string text) {
    GNLOG::LOG("FirebaseAnalyticsHelper: %s %s", name.c_str(), text.c_str());
}
