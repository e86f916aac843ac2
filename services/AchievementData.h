#pragma once

#include <memory>

// The game's achievements; the values are persisted and passed by every raiser.
enum AchievementIds : int {
    AchievementIdNone = 0,
    AchievementIdFirst = 1,
    AchievementIdMachineProduction = 33,
    AchievementIdLast = 38,
};

// One achievement's progress (least form: no platform id, key or target yet).
class AchievementData {
public:
    static std::shared_ptr<AchievementData> create(AchievementIds achievementId);

    AchievementIds _achievementId = AchievementIdNone;
    int _progress = 0;
};
