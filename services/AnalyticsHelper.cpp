#include "services/AnalyticsHelper.h"

#include "platform/GNLOG.h"

// Until the event log is connected, events are only written to the log.

void AnalyticsHelper::trackGameplayTimePassedInMinutes(int minutes) {
    GNLOG::LOG("Analytics design event GameplayTime:Minutes%d", minutes);
}

void AnalyticsHelper::trackGameplayTimePassedInHours(int hours) {
    GNLOG::LOG("Analytics design event GameplayTime:Hours%d", hours);
}

void AnalyticsHelper::trackBuyItemEventForAccessory(AccessoryIds accessory) {
    GNLOG::LOG("Analytics design event BuyItem accessory %d", int(accessory));
}

void AnalyticsHelper::trackBuyItemEventForAmmoStock(EquipmentIds item) {
    GNLOG::LOG("Analytics design event BuyItem ammo stock %d", int(item));
}

void AnalyticsHelper::trackBuyItemEventForSingleAmmoStock(EquipmentIds item) {
    GNLOG::LOG("Analytics design event BuyItem single ammo %d", int(item));
}

void AnalyticsHelper::trackBuyItemEventForDroid(int n) {
    GNLOG::LOG("Analytics design event BuyItem droid %d", n);
}

void AnalyticsHelper::trackUsedPlutoniumForDrone(int cost, int n) {
    GNLOG::LOG("Analytics design event UsedPlutonium droid %d cost %d", n, cost);
}

void AnalyticsHelper::trackEarnedPlutoniumFromRankUp(int amount) {
    GNLOG::LOG("Analytics design event EarnedPlutonium rank-up %d", amount);
}

void AnalyticsHelper::trackEarnedPlutoniumFromZombies(int amount) {
    GNLOG::LOG("Analytics design event EarnedPlutonium zombies %d", amount);
}

void AnalyticsHelper::trackEarnedPlutoniumFromLevelup(int amount) {
    GNLOG::LOG("Analytics design event EarnedPlutonium level-up %d", amount);
}

void AnalyticsHelper::trackCurrentLevelUpInformation() {
    GNLOG::LOG("Analytics design event LevelUp");
}
