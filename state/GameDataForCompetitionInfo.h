#pragma once

#include "state/GameDataForChallengeItem.h"

#include <memory>
#include <vector>

// The competition group: the day's challenge, the history, the last day roll, totals and the leaderboard position.
class GameDataForCompetitionInfo {
public:
    int globalRank = 0;
    int globalTotal = 0;
    int shownGlobalRank = 0;
    int shownGlobalTotal = 0;
    bool hasNewRank = false;
    // Read and written back unchanged.
    int spareValue = 0;
    double lastRollTime = 0; // local midnight of the day of the last roll, trusted seconds
    int winStreak = 0;
    int challengesCompleted = 0;
    int challengesFailed = 0;
    std::vector<std::shared_ptr<GameDataForChallengeItem>> oldChallenges; // oldest first
    std::shared_ptr<GameDataForChallengeItem> currentChallenge;
};
