/*
 * Rolls the daily challenge, at most once per local day, and draws its type, difficulty and
 * target. checkIfChallengesAreOver decides whether a roll is due and calls
 * generateRandomChallenges, which files the current challenge in the history, draws a successor
 * from that history and saves. The countdown in timeLeftForCompetitionToday triggers the same
 * check when it runs out. All of them work on the shared _competitionInfo, which each loads before
 * use.
 */
#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/DravikMathUtil.h"
#include "app/TimerController.h"
#include "content/EquipmentIds.h"
#include "content/ItemsInfo.h"
#include "content/MachineInfo.h"
#include "content/ZombieIds.h"
#include "content/ZombieInfoForProducts.h"
#include "services/AnalyticsHelper.h"
#include "state/ChallengeRandom.h"
#include "state/ChallengeTypes.h"
#include "state/GameData.h"
#include "state/GameDataForChallengeItem.h"
#include "state/GameDataForCompetitionInfo.h"
#include "state/GameDataForGeneralInfo.h"

#include <cmath>
#include <ctime>

namespace {

constexpr double kDayLength = 86400; // seconds after the last roll

int from(int a, int b) {
    return int(DravikMathUtil::randomNumberFrom(a, b));
}

} // namespace

double GameData::timeStampForMidnight() {
    const time_t now = time_t(std::floor(TimerController::currentTimeStamp()));
    std::tm local = TimerController::calendarTime(now);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    // A negative value leaves daylight saving to be worked out for midnight itself, which can
    // differ from the present hour on the day the clocks change.
    local.tm_isdst = -1;
    return TimerController::secondsOfCalendarTime(local);
}

void GameData::checkIfChallengesAreOver() {
    loadCompetitionInfo();
    GameDataForCompetitionInfo& c = *_competitionInfo;
    const auto& current = c.currentChallenge;
    // A challenge being played, or won with its reward unclaimed, survives midnight. These tests
    // come before the date test, and lastRollTime stays as it is, so the roll happens at the first
    // check after the challenge is settled.
    if (current && current->state == ChallengeStateInProgress) return;
    if (current && current->state == ChallengeStateSuccess && !current->rewardClaimed) return;
    const double midnight = timeStampForMidnight();
    if (c.lastRollTime >= midnight) return;
    // A failure is counted here and not when it occurs. The roll that follows replaces the
    // challenge, so it is counted once.
    if (current && current->state == ChallengeStateFailed) {
        AnalyticsHelper::trackChallengeFinishedEventWithChallengeItem(current, false);
        c.challengesFailed += 1;
    }
    // Set to midnight and not to the present moment, so the countdown ends at a day boundary and
    // further checks today return early.
    c.lastRollTime = midnight;
    generateRandomChallenges();
}

double GameData::timeLeftForCompetitionToday() {
    loadCompetitionInfo();
    // Rolled at 1000000 and asked at 1080000, this leaves 6400 seconds. Once it reaches zero a
    // roll is tried and 0 is returned; the new countdown shows from the next call. If an unsettled
    // challenge blocks the roll, the result stays 0.
    const double left = _competitionInfo->lastRollTime + kDayLength - TimerController::currentTimeStamp();
    if (left > 0) return left;
    checkIfChallengesAreOver();
    return 0;
}

void GameData::generateRandomChallenges() {
    loadCompetitionInfo();
    GameDataForCompetitionInfo& c = *_competitionInfo;
    // A copy is needed because the current record is overwritten in place below; filing the
    // pointer itself would change the history too.
    if (c.currentChallenge) c.oldChallenges.push_back(c.currentChallenge->copy());
    // The oldest entries go first, so the back of the list remains the most recent challenge, on
    // which the draw relies.
    while (int(c.oldChallenges.size()) > _challengeHistoryLimit)
        c.oldChallenges.erase(c.oldChallenges.begin());
    std::vector<std::shared_ptr<GameDataForChallengeItem>> history;
    for (const auto& old : c.oldChallenges)
        history.push_back(old->copy());
    auto drawn = randomChallengeWithOldChallenges(history);
    // Updating in place keeps the same object, so whoever already holds the pointer sees the new
    // challenge.
    if (c.currentChallenge)
        c.currentChallenge->updateDataWithData(drawn);
    else
        c.currentChallenge = drawn;
    saveCompetitionData();
}

int GameData::randomChallengeDifficulty() {
    return challengeFraction() < 0.85 ? 1 : 2;
}

// Settles difficulty first, then the type, then a target that depends on both. The list must run
// from oldest to newest and hold no null entries.
std::shared_ptr<GameDataForChallengeItem>
GameData::randomChallengeWithOldChallenges(std::vector<std::shared_ptr<GameDataForChallengeItem>> old) {
    loadCompetitionInfo();
    auto item = gn_managed_allocator<GameDataForChallengeItem>::alloc();
    // Only a multi-catch challenge uses this value, yet it is drawn every time and ahead of the
    // other draws, which take their rand() values after it.
    const double r0 = challengeFraction();

    int difficulty = 1;
    if (!old.empty()) {
        int timedOut = 0;
        for (const auto& entry : old)
            if (entry->timedOut) ++timedOut;
        // Counts the challenges since the last hard one, walking back from the newest. The history
        // limit also caps this run.
        int normalRun = 0;
        for (auto it = old.rbegin(); it != old.rend() && (*it)->difficulty != 2; ++it)
            ++normalRun;
        // Two timeouts anywhere in the history, or a last challenge that was not won, force a
        // normal one. Otherwise the chance of a hard one grows with the run: none up to two, 0.3
        // at three, 0.6 at four, certain from five. Difficulties 2, 1, 1, 1 with a win at the end
        // give a run of three.
        if (timedOut >= 2 || old.back()->state != ChallengeStateSuccess) {
            difficulty = 1;
        } else if (normalRun >= 5) {
            difficulty = 2;
        } else if (normalRun == 4) {
            difficulty = challengeFraction() < 0.6 ? 2 : 1;
        } else if (normalRun == 3) {
            difficulty = challengeFraction() < 0.3 ? 2 : 1;
        }
    }
    item->difficulty = difficulty;
    item->timeLimit = challengeMaxTimeLimit();

    std::vector<std::shared_ptr<int>> candidates;
    // Type 5 is listed twice, so it holds two of the 15 places and is twice as likely to come
    // first.
    for (int type : {1, 2, 3, 4, 5, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})
        candidates.push_back(std::make_shared<int>(type));
    DravikMathUtil::shuffleArray(candidates);

    const int level = playerLevel();
    auto passes = [&](int type) {
        // A type still in the history is not offered again, so a longer history leaves fewer
        // candidates.
        for (const auto& entry : old)
            if (entry->type == type) return false;
        switch (type) {
        case ChallengeTypeSqueezerParts: {
            auto general = getGeneralInfo();
            const int held = general->machinePart1Amount + general->machinePart2Amount + general->machinePart3Amount;
            auto neededParts = totalMachinePartsNeeded();
            auto spentParts = totalMachinePartsSpent();
            const int needed = neededParts->part1Count + neededParts->part2Count + neededParts->part3Count;
            const int spent = spentParts->part1Count + spentParts->part2Count + spentParts->part3Count;
            // At least ten parts must still be missing after those spent and held. With 60 needed
            // and 40 spent, holding 10 passes and holding 11 does not.
            return (needed - spent) - held > 9;
        }
        case ChallengeTypeSmallZombies:
            return level >= ZombieInfoForProducts::levelWhenZombieUnlocksWithZombieId(ZombieIds(104));
        case ChallengeTypeBigZombies:
            return level >= ZombieInfoForProducts::levelWhenZombieUnlocksWithZombieId(ZombieIds(105));
        default:
            return true;
        }
    };
    // Stands when no candidate passes, and may then repeat a type from the history.
    int type = ChallengeTypeHeadshots;
    for (const auto& candidate : candidates) {
        if (passes(*candidate)) {
            type = *candidate;
            break;
        }
    }
    item->type = type;

    const bool hard = item->difficulty == 2;
    int subType = 0;
    int target = 0;
    switch (type) {
    case ChallengeTypeMultiCatch:
        if (r0 < 0.3) {
            subType = ChallengeSubTypeTripleCatch;
            target = hard ? 3 : 2;
        } else {
            subType = ChallengeSubTypeDoubleCatch;
            target = hard ? from(10, 12) : from(6, 8);
        }
        break;
    case ChallengeTypeWildAnimals:
        target = hard ? from(13, 15) : from(10, 12);
        break;
    case ChallengeTypeHeadshots:
        target = hard ? from(16, 18) : from(10, 13);
        break;
    case ChallengeTypeZombieArmors:
        target = hard ? from(12, 15) : from(8, 10);
        break;
    case ChallengeTypeCertainEquipment: {
        // The net gun needs no unlock, so the list is never empty and front() below is valid.
        std::vector<std::shared_ptr<int>> equipment{std::make_shared<int>(ChallengeSubTypeNetGun)};
        const std::pair<int, EquipmentIds> optional[] = {{ChallengeSubTypeTranquilizer, EquipmentIdTranquilizer},
                                                         {ChallengeSubTypeZombieTrap, EquipmentIdTrap},
                                                         {ChallengeSubTypeTeslaGun, EquipmentIdTeslaGun},
                                                         {ChallengeSubTypeTeslaTrap, EquipmentIdTeslaTrap},
                                                         {ChallengeSubTypeFreezerGun, EquipmentIdFreezerGun}};
        for (const auto& [sub, id] : optional) {
            auto info = ItemsInfo::infoWithEquipmentId(id);
            if (info && level >= info->unlockLevel) equipment.push_back(std::make_shared<int>(sub));
        }
        DravikMathUtil::shuffleArray(equipment);
        subType = *equipment.front();
        if (subType == ChallengeSubTypeZombieTrap)
            target = hard ? from(7, 8) : from(4, 5);
        else if (subType == ChallengeSubTypeFreezerGun)
            target = hard ? from(12, 18) : from(10, 12);
        else
            target = hard ? from(20, 24) : from(12, 18);
        break;
    }
    case ChallengeTypePerfectHunts:
        target = hard ? from(5, 6) : from(3, 4);
        break;
    case ChallengeTypeSmallZombies:
    case ChallengeTypeBigZombies:
        target = hard ? 5 : 3;
        break;
    case ChallengeTypeGetStunned:
        target = hard ? from(7, 8) : from(5, 6);
        break;
    case ChallengeTypeNailToGround:
        target = hard ? from(7, 8) : from(4, 6);
        break;
    case ChallengeTypeCollectCoins: {
        // The base rises with the level and is multiplied by 5 or 6, or by 7 or 8 when hard. Level
        // 20 on hard gives 240 * 7 = 1680 or 240 * 8 = 1920.
        const int base = level <= 18 ? 180 : level <= 32 ? 240 : 300;
        const bool lower = challengeFraction() < 0.5;
        target = base * (hard ? (lower ? 7 : 8) : (lower ? 5 : 6));
        break;
    }
    case ChallengeTypeSqueezerParts:
        target = hard ? 3 : 2;
        break;
    case ChallengeTypeScareZombies:
        target = hard ? from(40, 50) : from(25, 30);
        break;
    case ChallengeTypeFeedBrains:
        // Overrides the drawn difficulty, so this challenge also counts as a normal one in later
        // runs.
        item->difficulty = 1;
        target = from(12, 20);
        break;
    default:
        break;
    }
    item->subType = subType;
    item->targetAmount = target;

    item->startTime = TimerController::currentTimeStamp();
    item->currentScore = 0;
    item->rewardClaimed = false;
    item->changed = false;
    item->finishAnimationPlayed = false;
    item->state = ChallengeStateNew;
    item->newPoints = 0;
    item->opportunityCount = 0;
    item->levelsPlayed = 0;
    item->lastLevelOpportunities = 0;
    item->levelOpportunities = 0;
    item->timedOut = false;
    item->failTime = 0;

    // A new player always starts with the same, unchangeable challenge.
    const GameDataForCompetitionInfo& c = *_competitionInfo;
    // Applied last, over the drawn values; the time limit and start time set above remain. Zero
    // wins and zero failures can go together with a filled history, since a challenge replaced
    // without being played counts as neither.
    if (DebugVariables::sharedVariables()->randomChallengeOption &&
        ((c.challengesCompleted == 0 && c.challengesFailed == 0) || old.empty())) {
        item->type = ChallengeTypeZombieArmors;
        item->subType = 0;
        item->targetAmount = 5;
        item->difficulty = 1;
        item->changed = true;
    }
    return item;
}
