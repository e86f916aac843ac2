#include "host/native/ProgressSummary.h"

#include "state/ChallengeTypes.h"
#include "state/GameData.h"
#include "state/GameDataForChallengeItem.h"
#include "state/GameDataForKiosk.h"
#include "state/GameDataForMachine.h"

#include <algorithm>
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

std::string ProgressSummary::text() {
    GameData& data = *GameData::sharedData();
    std::ostringstream out;
    out << "cash: " << data.currentCashAmount() << '\n';
    out << "premium: " << data.currentPremiumCurrencyAmount() << '\n';
    out << "player level: " << data.playerLevel() << '\n';

    // By machine id, whatever order the records were made in.
    auto records = data.machineDataArray();
    std::sort(records.begin(), records.end(),
              [](const auto& a, const auto& b) { return a->machineId < b->machineId; });
    int bought = 0;
    std::ostringstream machines;
    for (const auto& machine : records) {
        if (!machine->isBought) continue;
        machines << (bought++ ? ", " : " (") << "machine " << machine->machineId << " product level "
                 << machine->productLevel << " speed level " << machine->speedLevel;
    }
    out << "machines: " << bought << (bought ? machines.str() + ")" : "") << '\n';

    int stored = 0;
    std::ostringstream zombies;
    for (const auto& entry : data.getKioskInfo()->storedZombies) {
        if (entry->zombieCount <= 0) continue;
        zombies << (stored ? ", " : " (") << "zombie " << entry->zombieId << " x" << entry->zombieCount;
        stored += entry->zombieCount;
    }
    out << "zombies in storage: " << stored << (stored ? zombies.str() + ")" : "") << '\n';

    out << "daily challenge: ";
    const auto challenge = data.getCurrentChallengeData();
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
