#include "services/GameCenterHelper.h"

#include "app/Allocators.h"

std::shared_ptr<AchievementData> AchievementData::create(AchievementIds achievementId) {
    auto data = gn_managed_allocator<AchievementData>::alloc();
    data->_achievementId = achievementId;
    return data;
}

std::shared_ptr<GameCenterHelper> GameCenterHelper::sharedHelper() {
    static std::shared_ptr<GameCenterHelper> helper = gn_managed_allocator<GameCenterHelper>::alloc();
    return helper;
}

std::shared_ptr<AchievementData> GameCenterHelper::achievementDataWithAchievementId(AchievementIds achievementId) {
    auto& data = _achievements[achievementId];
    if (!data) data = AchievementData::create(achievementId);
    return data;
}

void GameCenterHelper::updateAchievementScoreWithId(AchievementIds achievementId, int value) {
    auto data = achievementDataWithAchievementId(achievementId);
    if (value > data->_progress) data->_progress = value;
}

void GameCenterHelper::productsSold(int count) {
    if (count < 1) return;
    _productsSold += count;
}
