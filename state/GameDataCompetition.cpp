#include "state/GameData.h"
#include "state/GameDataForChallengeItem.h"

// The daily-challenge group's own rules fill this in.
void GameData::loadCompetitionInfo() {}

// No challenge is drawn yet, so none is being played.
std::shared_ptr<GameDataForChallengeItem> GameData::getCurrentChallengeDataInProgress() {
    return {};
}
