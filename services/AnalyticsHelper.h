#pragma once

#include "content/AccessoryInfo.h"

// Analytics events of the player's progress.
class AnalyticsHelper {
public:
    // Design events "GameplayTime:Minutes%d" and "GameplayTime:Hours%d".
    static void trackGameplayTimePassedInMinutes(int minutes);
    static void trackGameplayTimePassedInHours(int hours);
    // The purchase event of an accessory.
    static void trackBuyItemEventForAccessory(AccessoryIds accessory);
};
