#pragma once

#include "app/TimerController.h"
#include "state/ChallengeTypes.h"
#include "state/GameData.h"
#include "state/GameDataForChallengeItem.h"

#include <memory>

namespace testing_support {

// The day's challenge turned into a running one of that kind, started now, with the hunt's challenge icons set
// for it; empty when the game has no current challenge.
inline std::shared_ptr<GameDataForChallengeItem> runningChallenge(int type, int subType, int target) {
    auto data = GameData::sharedData();
    auto current = data->getCurrentChallengeData();
    if (!current) return current;
    current->type = type;
    current->subType = subType;
    current->state = ChallengeStateInProgress;
    current->startTime = TimerController::currentTimeStamp();
    current->timeLimit = 100000;
    current->targetAmount = target;
    current->currentScore = 0;
    data->resetChallengeIcons();
    return current;
}

} // namespace testing_support
