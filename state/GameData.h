#pragma once

#include <memory>

// The game state: the player level and the paying-user marker of the general group.
class GameData {
public:
    static std::shared_ptr<GameData> sharedData();

    int playerLevel();
    // Clamped to 1..82.
    void setPlayerLevel(int level);
    bool isPaidUser();
    void setIsPaidUser(int flag);

    GameData() = default;

private:
    int _playerLevel = 1;
    int _isPaidUser = 0;
};
