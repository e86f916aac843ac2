#include "state/GameData.h"

void GameData::updatePlayerGlobalRank(int rank, int total) {
    _globalRank = rank;
    _globalTotal = total;
}
