#include "state/GameData.h"

// Achievement progress is computed by the economy rules; until they report it, there is nothing to send.
void GameData::updateAchievements() {}

void GameData::updatePlayerGlobalRank(int rank, int total) {
    _globalRank = rank;
    _globalTotal = total;
}
