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
