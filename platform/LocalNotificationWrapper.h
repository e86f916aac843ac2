#pragma once

#include <cstdint>
#include <string>

namespace gn {

// Repeat setting of a local notification; the platform only learns whether it is 1.
enum RepeatInterval { RepeatNone = 0, RepeatDaily = 1, RepeatWeekly = 2 };

// Local and push notifications of the platform.
class LocalNotificationWrapper {
public:
    static void scheduleNotification(uint32_t delaySeconds, const std::string& message, const std::string& action,
                                     const std::string& soundFile, RepeatInterval repeat, int number);
    static void cancelAllNotifications();
    static void registerForRemoteNotifications();
};

} // namespace gn
