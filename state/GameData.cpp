#include "state/GameData.h"

#include <algorithm>

std::shared_ptr<GameData> GameData::sharedData() {
    static std::shared_ptr<GameData> data = std::make_shared<GameData>();
    return data;
}

int GameData::playerLevel() {
    return _playerLevel;
}

void GameData::setPlayerLevel(int level) {
    _playerLevel = std::clamp(level, 1, 82);
}

bool GameData::isPaidUser() {
    return _isPaidUser != 0;
}

void GameData::setIsPaidUser(int flag) {
    _isPaidUser = flag;
}
