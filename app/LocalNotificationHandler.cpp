#include "app/LocalNotificationHandler.h"

#include "app/GameSettings.h"
#include "platform/LocalNotificationWrapper.h"

void LocalNotificationHandler::registerForRemoteNotifications() {
    gn::LocalNotificationWrapper::registerForRemoteNotifications();
}

void LocalNotificationHandler::scheduleNotifications() {
    if (!GameSettings::sharedSettings()->isNotificationsEnabled()) return;
    // The messages and delays of the game's notifications are not defined yet: nothing is scheduled.
}

void LocalNotificationHandler::cancelAllNotifications() {
    gn::LocalNotificationWrapper::cancelAllNotifications();
}
