#include "services/GameCenterHelper.h"

#include "app/Allocators.h"
#include "platform/GNLOG.h"

std::shared_ptr<GameCenterHelper> GameCenterHelper::sharedHelper() {
    static std::shared_ptr<GameCenterHelper> helper = gn_managed_allocator<GameCenterHelper>::alloc();
    return helper;
}

void GameCenterHelper::productsSold(int count) {
    if (count < 1) return;
    _productsSold += count;
}

void GameCenterHelper::registerCachedAchievements() {
    GNLOG::LOG("GameCenterHelper: registerCachedAchievements");
}
