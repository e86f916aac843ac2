#pragma once

#include <memory>

// Platform achievements and their counters.
class GameCenterHelper {
public:
    static std::shared_ptr<GameCenterHelper> sharedHelper();

    // Products sold, toward the products-sold achievements; counts below 1 are ignored.
    void productsSold(int count);
    // Reports the achievements recorded since the last report (logs only here).
    void registerCachedAchievements();

private:
    int _productsSold = 0;
};
