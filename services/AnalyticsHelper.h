#pragma once

#include "content/AccessoryInfo.h"

#include <memory>

class GameDataForChallengeItem;

// Analytics events of the player's progress.
class AnalyticsHelper {
public:
    // Design events "GameplayTime:Minutes%d" and "GameplayTime:Hours%d".
    static void trackGameplayTimePassedInMinutes(int minutes);
    static void trackGameplayTimePassedInHours(int hours);
    // The purchase event of an accessory.
    static void trackBuyItemEventForAccessory(AccessoryIds accessory);
    // "ChallengeStarted:<name>:<difficulty>" and "ChallengeStarted:Any<difficulty>".
    static void trackChallengeStartedEventWithChallengeItem(const std::shared_ptr<GameDataForChallengeItem>& item);
    // "ChallengeChanged:<name>:<difficulty>" and "ChallengeChanged:Any<difficulty>".
    static void trackChallengeChangedEventWithChallengeItem(const std::shared_ptr<GameDataForChallengeItem>& item);
    // "ChallengeCompleted" or "ChallengeFailed" with name and difficulty, valued with the hunts played.
    static void trackChallengeFinishedEventWithChallengeItem(const std::shared_ptr<GameDataForChallengeItem>& item,
                                                             bool success);
};
