#pragma once

// The daily-challenge group (the counters the level-up report reads).
class GameDataForCompetitionInfo {
public:
    int challengesCompleted = 0; // saved under "kijfne9"
    int challengesFailed = 0;
};
