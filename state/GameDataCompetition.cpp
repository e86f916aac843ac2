#include "state/GameData.h"

#include "app/Allocators.h"
#include "state/GameDataForCompetitionInfo.h"

// The daily-challenge group's own rules fill this in.
void GameData::loadCompetitionInfo() {}

std::shared_ptr<GameDataForCompetitionInfo> GameData::getCompetitionInfo() {
    if (!_competitionInfo) _competitionInfo = gn_managed_allocator<GameDataForCompetitionInfo>::alloc();
    return _competitionInfo;
}
