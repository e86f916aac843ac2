/*
 * Runs one challenge through its states: new, in progress, success or failed. Both scoring methods
 * end in _completeIfReached, which turns a reached target into success. Time runs out only when it
 * is asked about: the two time queries also move the state, from in progress to failed and from
 * failed back to new.
 */
#include "state/GameDataForChallengeItem.h"

#include "app/Allocators.h"
#include "app/TimerController.h"
#include "services/AnalyticsHelper.h"
#include "state/ChallengeTypes.h"

#include <algorithm>
#include <cmath>

std::shared_ptr<GameDataForChallengeItem> GameDataForChallengeItem::copy() const {
    auto other = gn_managed_allocator<GameDataForChallengeItem>::alloc();
    *other = *this;
    // newPoints stays with the one object: a copy starts at 0, and updateDataWithData leaves the
    // receiver's own count in place.
    other->newPoints = 0;
    return other;
}

void GameDataForChallengeItem::updateDataWithData(const std::shared_ptr<GameDataForChallengeItem>& other) {
    if (!other || other.get() == this) return;
    const int keptNewPoints = newPoints;
    *this = *other;
    newPoints = keptNewPoints;
}

void GameDataForChallengeItem::init() {
    type = 0;
    subType = 0;
    state = ChallengeStateNew;
    difficulty = 1;
}

void GameDataForChallengeItem::increaseScore(int points) {
    if (points < 0) return;
    newPoints += points;
    if (currentScore + newPoints > targetAmount) newPoints = targetAmount - currentScore;
    currentScore = std::min(currentScore + points, targetAmount);
    _completeIfReached();
}

void GameDataForChallengeItem::updateCurrentScoreTo(int score) {
    if (score < 0) return;
    currentScore = std::min(score, targetAmount);
    _completeIfReached();
}

void GameDataForChallengeItem::_completeIfReached() {
    if (currentScore < targetAmount) return;
    // The state guards the count and the event, so further points after success repeat neither.
    // Both fields are set before copy(), so the event's item already shows them.
    if (state != ChallengeStateSuccess) {
        levelsPlayed += 1;
        state = ChallengeStateSuccess;
        AnalyticsHelper::trackChallengeFinishedEventWithChallengeItem(copy(), true);
    }
    state = ChallengeStateSuccess;
}

int GameDataForChallengeItem::timeLeftForChallenge() {
    if (state == ChallengeStateSuccess || state == ChallengeStateFailed) return 0;
    if (state != ChallengeStateInProgress) return timeLimit;
    const double now = TimerController::currentTimeStamp();
    // Elapsed time is rounded up: with a limit of 60, 12.3 seconds leave 60 - 13 = 47, and 59.1
    // seconds already leave 0.
    const double left = double(timeLimit) - std::ceil(now - startTime);
    if (left > 0) return int(left);
    state = ChallengeStateFailed;
    // Starts the 3600-second wait that timeUntilChallengeRefresh counts down; 100.5 seconds later
    // it returns 3600 - 101 = 3499.
    failTime = now;
    timedOut = true;
    return 0;
}

int GameDataForChallengeItem::timeUntilChallengeRefresh() {
    if (state != ChallengeStateFailed) return 0;
    const double left = 3600.0 - std::ceil(TimerController::currentTimeStamp() - failTime);
    if (left > 0) return int(left);
    state = ChallengeStateNew;
    failTime = 0;
    return 0;
}
