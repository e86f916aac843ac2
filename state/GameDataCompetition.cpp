#include "state/GameData.h"

#include "platform/GNLOG.h"

// The daily-challenge group's own rules fill this in.
void GameData::loadCompetitionInfo() {}

void GameData::checkLeagueRewards() {
    GNLOG::LOG("GameData: checkLeagueRewards");
}
