#include "state/GameData.h"

// The daily-challenge group's own rules fill this in.
void GameData::loadCompetitionInfo() {}
