#pragma once

#include <memory>
#include <string>

// One daily challenge. Times are trusted seconds, held as whole seconds.
class GameDataForChallengeItem {
public:
    std::shared_ptr<GameDataForChallengeItem> copy() const;
    // Every stored field of the other record; newPoints stays.
    void updateDataWithData(const std::shared_ptr<GameDataForChallengeItem>& other);
    void init();
    void challengeCanceled() { currentScore = 0; }
    void printDescription() {}

    // Scoring without any check of state or time, and without saving.
    void increaseScore(int points);
    void updateCurrentScoreTo(int score);
    // Seconds left of a running challenge; fails it by time-out once the hour is used up.
    int timeLeftForChallenge();
    // Seconds until a failed challenge may be taken again; turns it back to new once the hour has passed.
    int timeUntilChallengeRefresh();

    std::string titleString() const;
    std::string descriptionString() const;
    std::string titleLabelForProgressBar() const;
    std::string trackingNameString() const;
    std::string difficultyNameString() const;
    std::string statusString() const;
    std::string iconFrameName() const;

    int type = 0;    // ChallengeTypes
    int subType = 0; // ChallengeSubTypes
    int timeLimit = 0;
    double startTime = 0;
    int targetAmount = 0;
    int currentScore = 0;
    // Points since the hunt's challenge bar was built; not stored.
    int newPoints = 0;
    int opportunityCount = 0;
    int levelsPlayed = 0;
    int lastLevelOpportunities = 0;
    int levelOpportunities = 0;
    bool rewardClaimed = false;
    bool timedOut = false;
    int state = -1;     // ChallengeStates
    int difficulty = 0; // 1 normal, 2 hard
    double failTime = 0;
    bool changed = false;
    bool finishAnimationPlayed = false;

private:
    // Shared completion of the record-level scoring.
    void _completeIfReached();
    // The key word of the text keys; empty for an equipment challenge without equipment, "-" for no type.
    std::string _keyWord() const;
};
