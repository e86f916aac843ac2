#include "services/AnalyticsHelper.h"

#include "platform/GNLOG.h"
#include "state/GameDataForChallengeItem.h"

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

void AnalyticsHelper::trackChallengeStartedEventWithChallengeItem(
    const std::shared_ptr<GameDataForChallengeItem>& item) {
    if (!item) return;
    const std::string difficulty = item->difficultyNameString();
    GNLOG::LOG("Analytics design event ChallengeStarted:%s:%s", item->trackingNameString().c_str(), difficulty.c_str());
    GNLOG::LOG("Analytics design event ChallengeStarted:Any%s", difficulty.c_str());
}

void AnalyticsHelper::trackChallengeChangedEventWithChallengeItem(
    const std::shared_ptr<GameDataForChallengeItem>& item) {
    if (!item) return;
    const std::string difficulty = item->difficultyNameString();
    GNLOG::LOG("Analytics design event ChallengeChanged:%s:%s", item->trackingNameString().c_str(), difficulty.c_str());
    GNLOG::LOG("Analytics design event ChallengeChanged:Any%s", difficulty.c_str());
}

void AnalyticsHelper::trackChallengeFinishedEventWithChallengeItem(
    const std::shared_ptr<GameDataForChallengeItem>& item, bool success) {
    if (!item) return;
    const char* word = success ? "ChallengeCompleted" : "ChallengeFailed";
    const std::string difficulty = item->difficultyNameString();
    GNLOG::LOG("Analytics design event %s:%s:%s value %d", word, item->trackingNameString().c_str(), difficulty.c_str(),
               item->levelsPlayed);
    GNLOG::LOG("Analytics design event %s:Any%s value %d", word, difficulty.c_str(), item->levelsPlayed);
}
