#include "state/GameData.h"

// The achievement rules fill this in.
void GameData::updateAchievements() {}
