#pragma once

#include "services/AchievementData.h"

#include <map>
#include <memory>

// Platform achievements and their counters.
class GameCenterHelper {
public:
    static std::shared_ptr<GameCenterHelper> sharedHelper();

    // The record of the id, created when there is none.
    std::shared_ptr<AchievementData> achievementDataWithAchievementId(AchievementIds achievementId);
    // Keeps the higher of the stored and the given progress (nothing is sent to the platform yet).
    void updateAchievementScoreWithId(AchievementIds achievementId, int value);

    // Products sold, toward the products-sold achievements; counts below 1 are ignored.
    void productsSold(int count);

    // The player's leaderboard score.
    int currentScore() const { return _currentScore; }
    void updateCurrentScoreForDebug(int score) { _currentScore = score; }

private:
    std::map<AchievementIds, std::shared_ptr<AchievementData>> _achievements;
    int _productsSold = 0;
    int _currentScore = 0;
};
