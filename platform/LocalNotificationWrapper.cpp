#include "platform/LocalNotificationWrapper.h"

#include "platform/GNLOG.h"

namespace gn {

// Until the bridge reaches the activity, the calls are only logged.
void LocalNotificationWrapper::scheduleNotification(uint32_t, const std::string&, const std::string&,
                                                    const std::string&, RepeatInterval, int) {
    GNLOG::LOG("LocalNotificationWrapper::scheduleNotification()");
}

void LocalNotificationWrapper::cancelAllNotifications() {
    GNLOG::LOG("LocalNotificationWrapper::cancelAllNotifications()");
}

void LocalNotificationWrapper::registerForRemoteNotifications() {
    GNLOG::LOG("LocalNotificationWrapper::registerForRemoteNotifications()");
}

} // namespace gn
