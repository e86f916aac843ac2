#pragma once

#include "content/AccessoryInfo.h"
#include "content/EquipmentIds.h"

// Analytics events of the player's progress.
class AnalyticsHelper {
public:
    // Design events "GameplayTime:Minutes%d" and "GameplayTime:Hours%d".
    static void trackGameplayTimePassedInMinutes(int minutes);
    static void trackGameplayTimePassedInHours(int hours);
    // The purchase event of an accessory.
    static void trackBuyItemEventForAccessory(AccessoryIds accessory);
    // Purchases of ammunition: a full refill, one piece.
    static void trackBuyItemEventForAmmoStock(EquipmentIds item);
    static void trackBuyItemEventForSingleAmmoStock(EquipmentIds item);
    // The n-th droid bought, and the premium currency it cost.
    static void trackBuyItemEventForDroid(int n);
    static void trackUsedPlutoniumForDrone(int cost, int n);
    // Premium currency earned.
    static void trackEarnedPlutoniumFromRankUp(int amount);
    static void trackEarnedPlutoniumFromZombies(int amount);
    static void trackEarnedPlutoniumFromLevelup(int amount);
    // The level-up event, from the general record's current values (before the level changes).
    static void trackCurrentLevelUpInformation();
};
