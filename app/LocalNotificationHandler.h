#pragma once

// The local and remote notifications of the game: registered at launch, scheduled on entering the background,
// cancelled on returning.
class LocalNotificationHandler {
public:
    LocalNotificationHandler() = delete;

    static void registerForRemoteNotifications();
    // Schedules nothing while the player has notifications switched off.
    static void scheduleNotifications();
    static void cancelAllNotifications();
};
