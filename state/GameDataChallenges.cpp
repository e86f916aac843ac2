/*
 * Runs the player's current challenge from acceptance to success, failure or replacement, and
 * answers which challenge icon applies. Hunt events arrive with a type and sub type and count only
 * if both match the challenge in progress. Scoring checks the time limit first, then caps the
 * score at the target and marks success when it is reached. Icon flags are prepared in advance,
 * and the queries test them together with the challenge's present state.
 */
#include "app/GameState.h"
#include "app/TimerController.h"
#include "content/EquipmentIds.h"
#include "services/AnalyticsHelper.h"
#include "state/ChallengeTypes.h"
#include "state/GameData.h"
#include "state/GameDataForChallengeItem.h"
#include "state/GameDataForCompetitionInfo.h"
#include "state/GameDataForEquipment.h"
#include "state/GameDataForMiscData.h"

#include <algorithm>
#include <cmath>

namespace {

// The certain-equipment challenges: sub types 4 to 9.
struct ChallengeEquipment {
    EquipmentIds equipment;
    bool secondaryWeapon; // else the special equipment
};

const ChallengeEquipment kChallengeEquipment[] = {
    {EquipmentIdNetGun, true}, {EquipmentIdTranquilizer, true}, {EquipmentIdTeslaGun, true},
    {EquipmentIdTrap, false},  {EquipmentIdTeslaTrap, false},   {EquipmentIdFreezerGun, true},
};

// The table is indexed by the distance from the net gun's sub type, so its rows must keep the
// order of the sub types: 7 gives index 3, the trap. Sub types outside the range have no equipment
// and return null.
const ChallengeEquipment* equipmentOf(int subType) {
    if (subType < ChallengeSubTypeNetGun || subType > ChallengeSubTypeFreezerGun) return nullptr;
    return &kChallengeEquipment[subType - ChallengeSubTypeNetGun];
}

// Gives the stock that a player is raised to on accepting, with fractions rounded up. For a target
// of 5 the net gun and the Tesla trap get 3, the tranquilizer 8, the Tesla gun 2 and the others 5.
int leastAmmo(int subType, int target) {
    switch (subType) {
    case ChallengeSubTypeNetGun:
    case ChallengeSubTypeTeslaTrap:
        return int(std::ceil(target * 0.5));
    case ChallengeSubTypeTranquilizer:
        return int(std::ceil(target * 1.5));
    case ChallengeSubTypeTeslaGun:
        return int(std::ceil(target / 2.5));
    default:
        return target;
    }
}

// Trusted time with its fraction: the hour of a challenge is measured from it unrounded.
double now() {
    return TimerController::currentTimeStamp();
}

bool isBossLevel() {
    return GameState::sharedState()->isBossLevel;
}

// A score that arrives after the time limit fails the challenge instead.
bool failIfTimedOut(GameDataForChallengeItem& challenge) {
    // The elapsed time is rounded up before the comparison. With a limit of 3600, 3598.5 seconds
    // become 3599 and pass, while 3599.2 become 3600 and fail.
    const double at = now();
    if (double(challenge.timeLimit) > std::ceil(at - challenge.startTime)) return false;
    challenge.state = ChallengeStateFailed;
    challenge.failTime = at;
    challenge.timedOut = true;
    return true;
}

} // namespace

// --- lifecycle ---------------------------------------------------------------------------------------------------

void GameData::challengeAcceptedWithData(const std::shared_ptr<GameDataForChallengeItem>& challenge) {
    if (!challenge) return;
    AnalyticsHelper::trackChallengeStartedEventWithChallengeItem(challenge);
    challenge->state = ChallengeStateInProgress;
    challenge->startTime = now();
    if (challenge->type == ChallengeTypeCertainEquipment) {
        if (const ChallengeEquipment* equipment = equipmentOf(challenge->subType)) {
            loadEquipmentData();
            if (auto record = equipmentDataWithId(equipment->equipment)) {
                const int least = leastAmmo(challenge->subType, challenge->targetAmount);
                // Ammo is only raised here: a player who has enough keeps the larger stock, and
                // the refill time stays as it was.
                if (record->ammoCount < least) {
                    record->ammoCount = least;
                    record->refillStartTime = now();
                    saveEquipmentData();
                }
            }
            auto misc = getMiscData();
            // The required equipment goes into the slot named by the table and replaces the
            // player's previous choice there.
            if (equipment->secondaryWeapon)
                misc->selectedSecondaryWeaponId = equipment->equipment;
            else
                misc->selectedSpecialEquipmentId = equipment->equipment;
            saveMiscData();
        }
    }
    // Needs the state set above, because icons are prepared only for a challenge in progress.
    resetChallengeIcons();
    saveCompetitionData();
}

void GameData::acceptFirstChallenge() {
    challengeAcceptedWithData(getCurrentChallengeData());
}

void GameData::challengeRewardClaimedWithData(const std::shared_ptr<GameDataForChallengeItem>& challenge) {
    // The flag makes the claim a one-time step; a second call changes nothing.
    if (!challenge || challenge->rewardClaimed) return;
    challenge->rewardClaimed = true;
    checkIfChallengesAreOver();
    saveCompetitionData();
}

void GameData::challengeChangedWithData(const std::shared_ptr<GameDataForChallengeItem>& challenge) {
    changeChallengeToNewWithData(challenge);
}

void GameData::changeChallengeToNewWithData(const std::shared_ptr<GameDataForChallengeItem>& challenge) {
    if (!challenge) return;
    loadCompetitionInfo();
    GameDataForCompetitionInfo& c = *_competitionInfo;
    challenge->state = ChallengeStateChanged;
    // The history gets a copy, because the challenge object itself is refilled below and would
    // turn this entry into the new challenge.
    c.oldChallenges.push_back(challenge->copy());
    // The oldest entries go first: with a limit of 5, adding a sixth drops the first.
    while (int(c.oldChallenges.size()) > _challengeHistoryLimit)
        c.oldChallenges.erase(c.oldChallenges.begin());
    // Has to come before the refill, so that the event reports the challenge being given up.
    AnalyticsHelper::trackChallengeChangedEventWithChallengeItem(challenge);
    // The choice of a new challenge works on copies, so the stored history cannot be altered by
    // it.
    std::vector<std::shared_ptr<GameDataForChallengeItem>> history;
    for (const auto& old : c.oldChallenges)
        history.push_back(old->copy());
    // Refilled in place, so whoever holds this pointer sees the new challenge.
    challenge->updateDataWithData(randomChallengeWithOldChallenges(history));
    challenge->state = ChallengeStateChanged;
    challenge->changed = true;
    saveCompetitionData();
}

void GameData::challengeFinishAnimationPlayed() {
    auto current = getCurrentChallengeData();
    if (!current) return;
    current->finishAnimationPlayed = true;
    saveCompetitionData();
}

void GameData::challengeCanceledWithData(const std::shared_ptr<GameDataForChallengeItem>& challenge) {
    if (!challenge) return;
    loadCompetitionInfo();
    challenge->state = ChallengeStateFailed;
    challenge->challengeCanceled();
    challenge->failTime = now();
    saveCompetitionData();
}

void GameData::challengeSkippedWithData(const std::shared_ptr<GameDataForChallengeItem>& challenge) {
    if (!challenge) return;
    loadCompetitionInfo();
    // Once the state is New, hunt events stop matching until the challenge is accepted again.
    challenge->state = ChallengeStateNew;
    challenge->currentScore = 0;
    saveCompetitionData();
}

void GameData::challengeSkipToNextDay() {
    loadCompetitionInfo();
    saveCompetitionData();
}

int GameData::numberOfChallengesCompleted() {
    auto current = getCurrentChallengeData();
    // Looks at the current challenge only, so the result is 0 or 1, and 1 means that its reward
    // was claimed, not merely that it succeeded.
    return current && current->rewardClaimed ? 1 : 0;
}

// --- queries -----------------------------------------------------------------------------------------------------

bool GameData::isAnyChallengeRunning() {
    if (isBossLevel()) return false;
    return getCurrentChallengeDataInProgress() != nullptr;
}

bool GameData::matchesCurrentChallengeType(ChallengeTypes type, ChallengeSubTypes subType) {
    // This lookup also loads the competition info, which is why the scoring methods can use
    // _competitionInfo directly after a match.
    auto current = getCurrentChallengeDataInProgress();
    return current && current->type == type && current->subType == subType;
}

// --- scoring -----------------------------------------------------------------------------------------------------

void GameData::increaseChallengeScoreBy(int points, ChallengeTypes type, ChallengeSubTypes subType) {
    if (!matchesCurrentChallengeType(type, subType)) return;
    auto current = getCurrentChallengeData();
    if (failIfTimedOut(*current)) return;
    // Negative points leave the score alone but still save the group.
    if (points < 0) {
        saveCompetitionData();
        return;
    }
    current->newPoints += points;
    if (current->currentScore + current->newPoints > current->targetAmount)
        current->newPoints = current->targetAmount - current->currentScore;
    // A score of 8 plus 5 points with a target of 10 ends at 10, not 13.
    current->currentScore = std::min(current->currentScore + points, current->targetAmount);
    // Complete once the score itself is at the target.
    if (current->currentScore >= current->targetAmount) {
        // The finishing hunt is counted here, before the event, so that the event includes it.
        // increaseCompletedLevelCountForChallenge does not count it again afterwards, because the
        // challenge is then no longer in progress.
        current->levelsPlayed += 1;
        AnalyticsHelper::trackChallengeFinishedEventWithChallengeItem(current, true);
        current->state = ChallengeStateSuccess;
        _competitionInfo->winStreak += 1;
        _competitionInfo->challengesCompleted += 1;
    }
    saveCompetitionData();
}

// Sets the score instead of adding to it, so a lower value takes it down again. A negative score
// leaves it unchanged.
void GameData::updateChallengeScoreTo(int score, ChallengeTypes type, ChallengeSubTypes subType) {
    if (!matchesCurrentChallengeType(type, subType)) return;
    auto current = getCurrentChallengeData();
    if (failIfTimedOut(*current)) return;
    if (score >= 0) {
        current->currentScore = std::min(score, current->targetAmount);
        if (score >= current->targetAmount) {
            current->levelsPlayed += 1;
            AnalyticsHelper::trackChallengeFinishedEventWithChallengeItem(current, true);
            current->state = ChallengeStateSuccess;
        }
    }
    saveCompetitionData();
}

// Counts for the whole challenge and for the running hunt separately; only the hunt's count is
// cleared when the hunt is over.
void GameData::increaseOpportunityCountBy(int count, ChallengeTypes type, ChallengeSubTypes subType) {
    if (!matchesCurrentChallengeType(type, subType)) return;
    auto current = getCurrentChallengeData();
    current->opportunityCount += count;
    current->levelOpportunities += count;
    saveCompetitionData();
}

void GameData::increaseCompletedLevelCountForChallenge() {
    auto current = getCurrentChallengeDataInProgress();
    if (!current) return;
    // The hunt's end and its leaving for the map both report the same hunt.
    if (_challengeLevelCounted) return;
    // Stays set until resetChallengeIcons runs, so one hunt adds at most one level here.
    _challengeLevelCounted = true;
    current->levelsPlayed += 1;
    // The hunt's count must be kept before the next line clears it for the following hunt.
    current->lastLevelOpportunities = current->levelOpportunities;
    current->levelOpportunities = 0;
    saveCompetitionData();
}

void GameData::addTestChallengePoint() {
    if (auto current = getCurrentChallengeDataInProgress()) current->increaseScore(1);
}

// --- hunt icons --------------------------------------------------------------------------------------------------

void GameData::resetChallengeIcons() {
    // Icons are reset when a hunt is set up: the new hunt has not been counted yet.
    _challengeLevelCounted = false;
    _prepareChallengeIcons();
}

// Rebuilds the icons without touching _challengeLevelCounted, so the stored group can be read
// again during a hunt without that hunt being counted twice.
void GameData::_prepareChallengeIcons() {
    std::fill(std::begin(_challengeIconFlags), std::end(_challengeIconFlags), false);
    // -2 means that no equipment is asked for.
    _challengeEquipmentId = -2;
    auto current = getCurrentChallengeDataInProgress();
    if (!current) return;
    // Flags are indexed by type minus one, so type 3 sets flag 2. The range check keeps other
    // values from indexing the array.
    if (current->type >= ChallengeTypeMultiCatch && current->type <= ChallengeTypeFeedBrains)
        _challengeIconFlags[current->type - 1] = true;
    if (current->type == ChallengeTypeCertainEquipment) {
        if (const ChallengeEquipment* equipment = equipmentOf(current->subType))
            _challengeEquipmentId = equipment->equipment;
    }
}

int GameData::challengeActiveForEquipment() {
    if (isBossLevel() || !getCurrentChallengeDataInProgress()) return -2;
    return _challengeEquipmentId;
}

// The flags stay set after a challenge ends, so each query asks for the state again. The icon thus
// disappears with the end of the challenge, without the flags being rebuilt.
#define CHALLENGE_ICON_QUERY(name, type)                                                                               \
    bool GameData::name() {                                                                                            \
        if (isBossLevel() || !getCurrentChallengeDataInProgress()) return false;                                       \
        return _challengeIconFlags[(type)-1];                                                                          \
    }

// The type given here must lie between ChallengeTypeMultiCatch and ChallengeTypeFeedBrains, the
// range for which flags are set.
CHALLENGE_ICON_QUERY(shouldAddChallengeIconForMulticatch, ChallengeTypeMultiCatch)
CHALLENGE_ICON_QUERY(shouldAddChallengeIconForHazard, ChallengeTypeWildAnimals)
CHALLENGE_ICON_QUERY(shouldAddChallengeIconForHeadshot, ChallengeTypeHeadshots)
CHALLENGE_ICON_QUERY(shouldAddChallengeIconForArmor, ChallengeTypeZombieArmors)
CHALLENGE_ICON_QUERY(shouldAddChallengeIconForCatchWithCertainEquipment, ChallengeTypeCertainEquipment)
CHALLENGE_ICON_QUERY(shouldAddChallengeIconForPerfectHunt, ChallengeTypePerfectHunts)
CHALLENGE_ICON_QUERY(shouldAddChallengeIconForCatchingSmallZombies, ChallengeTypeSmallZombies)
CHALLENGE_ICON_QUERY(shouldAddChallengeIconForCatchingBigZombies, ChallengeTypeBigZombies)
CHALLENGE_ICON_QUERY(shouldAddChallengeIconForStunnedByZombie, ChallengeTypeGetStunned)
CHALLENGE_ICON_QUERY(shouldAddChallengeIconForNailToGround, ChallengeTypeNailToGround)
CHALLENGE_ICON_QUERY(shouldAddChallengeIconForCollectCoins, ChallengeTypeCollectCoins)
CHALLENGE_ICON_QUERY(shouldAddChallengeIconForMachineParts, ChallengeTypeSqueezerParts)
CHALLENGE_ICON_QUERY(shouldAddChallengeIconForScareZombies, ChallengeTypeScareZombies)
CHALLENGE_ICON_QUERY(shouldAddChallengeIconForFeedBrains, ChallengeTypeFeedBrains)

#undef CHALLENGE_ICON_QUERY
