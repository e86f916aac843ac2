/*
 * Turns the shared GameData into plain text, in two independent ways. One call formats the whole
 * progress afresh and remembers nothing. The other compares three lifetime totals with those of
 * its previous call, kept in function statics, and returns only what moved in between.
 */
#include "host/native/ProgressSummary.h"

#include "state/ChallengeTypes.h"
#include "state/GameData.h"
#include "state/GameDataForChallengeItem.h"
#include "state/GameDataForGeneralInfo.h"
#include "state/GameDataForKiosk.h"
#include "state/GameDataForMachine.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <sstream>

namespace {

const char* challengeStateName(int state) {
    switch (state) {
    case ChallengeStateNew: return "new";
    case ChallengeStateChanged: return "changed";
    case ChallengeStateSuccess: return "won";
    case ChallengeStateFailed: return "failed";
    case ChallengeStateInProgress: return "in progress";
    case ChallengeStateCanceled: return "canceled";
    default: return "none";
    }
}

} // namespace

std::string ProgressSummary::changes() {
    struct Counter {
        const char* name;
        int64_t value;
    };
    const auto general = GameData::sharedData()->getGeneralInfo();
    const Counter now[] = {{"cash earned", general->cashEarnedTotal},
                           {"zombies caught", general->zombiesCaughtTotal},
                           {"hunts started", general->levelStartsTotal}};
    // One memory serves the whole process, so a change is told to one call only. With cash earned
    // at 100, then 150 and 150 again, three calls give nothing, "cash earned 100 -> 150" and
    // nothing.
    static bool taken = false;
    static int64_t last[std::size(now)] = {};
    std::ostringstream out;
    for (size_t i = 0; i < std::size(now); ++i) {
        if (taken && now[i].value != last[i]) out << now[i].name << ' ' << last[i] << " -> " << now[i].value << '\n';
        last[i] = now[i].value;
    }
    taken = true;
    return out.str();
}

std::string ProgressSummary::text() {
    GameData& data = *GameData::sharedData();
    std::ostringstream out;
    out << "cash: " << data.currentCashAmount() << '\n';
    out << "premium: " << data.currentPremiumCurrencyAmount() << '\n';
    out << "player level: " << data.playerLevel() << '\n';

    // By machine id, whatever order the records were made in.
    auto records = data.machineDataArray();
    // The records are held by value here, so sorting them leaves the order of the game's own list
    // alone.
    std::sort(records.begin(), records.end(),
              [](const auto& a, const auto& b) { return a->machineId < b->machineId; });
    int bought = 0;
    std::ostringstream machines;
    for (const auto& machine : records) {
        if (!machine->isBought) continue;
        // The first bought machine opens the bracket and later ones add a comma; the closing
        // bracket is added below only if there was one.
        machines << (bought++ ? ", " : " (") << "machine " << machine->machineId << " product level "
                 << machine->productLevel << " speed level " << machine->speedLevel;
    }
    out << "machines: " << bought << (bought ? machines.str() + ")" : "") << '\n';

    int stored = 0;
    std::ostringstream zombies;
    for (const auto& entry : data.getKioskInfo()->storedZombies) {
        if (entry->zombieCount <= 0) continue;
        zombies << (stored ? ", " : " (") << "zombie " << entry->zombieId << " x" << entry->zombieCount;
        // Skipped entries have no positive count, so a sum of 0 also means nothing is written yet.
        // Counts of 3 and 2 give "5 (zombie 1 x3, zombie 4 x2)".
        stored += entry->zombieCount;
    }
    out << "zombies in storage: " << stored << (stored ? zombies.str() + ")" : "") << '\n';

    out << "daily challenge: ";
    const auto challenge = data.getCurrentChallengeData();
    // The level is tested first, so a locked player reads as locked whatever challenge data
    // exists; the null test then guards the reads below.
    if (data.playerLevel() < data.levelWhenChallengesUnlocks()) {
        out << "locked until player level " << data.levelWhenChallengesUnlocks();
    } else if (!challenge || challenge->state == ChallengeStateUnset) {
        out << "none";
    } else {
        out << challengeStateName(challenge->state) << ", score " << challenge->currentScore << " of "
            << challenge->targetAmount << (challenge->rewardClaimed ? ", reward claimed" : "");
    }
    out << '\n';
    return out.str();
}
