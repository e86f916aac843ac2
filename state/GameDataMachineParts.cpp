/*
 * Manages the three kinds of machine part: the stock, the totals that upgrades need or have used,
 * and the drops from zombies. The totals are cached; the one for all upgrades is built once, while
 * the other two are replaced by their update methods. For drops, playerEnteredLevel counts down
 * levels and then picks a zombie, machinePartIdToDropFromZombie counts down zombies and marks the
 * drop, and the next level entry sees that mark and draws a new interval.
 */
#include "app/Allocators.h"
#include "app/DravikMathUtil.h"
#include "content/MachineIds.h"
#include "content/MachineInfo.h"
#include "state/GameData.h"
#include "state/GameDataForChallengeItem.h"
#include "state/GameDataForGeneralInfo.h"
#include "state/GameDataForMachine.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A uniform number in [0, 1) from one rand() draw.
double unitDraw() {
    return double(std::rand()) * (1.0 / 2147483648.0);
}

int randomFrom(int a, int b) {
    return int(DravikMathUtil::randomNumberFrom(a, b));
}

int count(const MachinePartsInfo& parts, int kind) {
    return parts.partCountWithMachinePartsId(MachinePartIds(kind));
}

int maxProductLevel(int machineId) {
    return MachineInfo::infoWithMachineId(MachineIds(machineId), 0, 0, true)->maxUpgradeLevel;
}

void addParts(MachinePartsInfo& total, const std::shared_ptr<MachinePartsInfo>& parts) {
    total.part1Count += parts->part1Count;
    total.part2Count += parts->part2Count;
    total.part3Count += parts->part3Count;
}

} // namespace

// --- stock ----------------------------------------------------------------------------------------------------------

int GameData::currentMachinePart1Amount() {
    return getGeneralInfo()->machinePart1Amount;
}
int GameData::currentMachinePart2Amount() {
    return getGeneralInfo()->machinePart2Amount;
}
int GameData::currentMachinePart3Amount() {
    return getGeneralInfo()->machinePart3Amount;
}

namespace {

// Points into the record itself, so a write through it changes the stock at once, but the caller
// still has to save. Kinds outside 1 to 3 give null.
int* stockOf(GameDataForGeneralInfo& g, int kind) {
    switch (kind) {
    case 1:
        return &g.machinePart1Amount;
    case 2:
        return &g.machinePart2Amount;
    case 3:
        return &g.machinePart3Amount;
    default:
        return nullptr;
    }
}

} // namespace

void GameData::updateCurrentMachinePart1Amount(int value) {
    int* stock = stockOf(*getGeneralInfo(), 1);
    // An unchanged amount skips the save.
    if (*stock == value) return;
    *stock = value;
    saveGeneralData();
}

void GameData::updateCurrentMachinePart2Amount(int value) {
    int* stock = stockOf(*getGeneralInfo(), 2);
    if (*stock == value) return;
    *stock = value;
    saveGeneralData();
}

void GameData::updateCurrentMachinePart3Amount(int value) {
    int* stock = stockOf(*getGeneralInfo(), 3);
    if (*stock == value) return;
    *stock = value;
    saveGeneralData();
}

void GameData::addMachinePart1Amount(int amount) {
    addMachinePartWithId(MachinePart1, amount);
}
void GameData::addMachinePart2Amount(int amount) {
    addMachinePartWithId(MachinePart2, amount);
}
void GameData::addMachinePart3Amount(int amount) {
    addMachinePartWithId(MachinePart3, amount);
}

// Only adds: amounts below 1 and unknown part ids are ignored without a message. Removal goes
// through removeMachineParts.
void GameData::addMachinePartWithId(MachinePartIds id, int amount) {
    if (amount < 1) return;
    int* stock = stockOf(*getGeneralInfo(), int(id));
    if (!stock) return;
    const int before = *stock;
    *stock = std::max(*stock + amount, 0);
    if (*stock != before) saveGeneralData();
}

// Takes at most what is there: removing 5 from a stock of 3 leaves 0 and reports nothing, so
// whether the player can pay has to be checked beforehand. All three kinds are handled before the
// single save.
void GameData::removeMachineParts(const std::shared_ptr<MachinePartsInfo>& parts) {
    if (!parts) return;
    auto g = getGeneralInfo();
    bool changed = false;
    for (int kind = 1; kind <= 3; ++kind) {
        const int n = count(*parts, kind);
        if (n <= 0) continue;
        int* stock = stockOf(*g, kind);
        const int before = *stock;
        *stock = std::max(*stock - n, 0);
        changed = changed || *stock != before;
    }
    if (changed) saveGeneralData();
}

// --- totals ---------------------------------------------------------------------------------------------------------

std::shared_ptr<MachinePartsInfo> GameData::totalMachinePartsNeeded() {
    // The result is shared with every caller, so changing it would alter the later answers.
    if (_totalMachinePartsNeeded) return _totalMachinePartsNeeded;
    auto total = gn_managed_allocator<MachinePartsInfo>::alloc();
    for (int id = MachineIdFirst; id <= MachineIdLast; ++id) {
        const int top = maxProductLevel(id);
        // Step j leads from level j to j + 1, so a top level of 3 adds steps 0, 1 and 2.
        for (int j = 0; j < top; ++j)
            addParts(*total, MachineInfo::partsNeededForUpgradeWithId(MachineIds(id), j));
    }
    _totalMachinePartsNeeded = total;
    return total;
}

std::shared_ptr<MachinePartsInfo> GameData::totalMachinePartsSpent() {
    if (!_totalMachinePartsSpent) updateTotalMachinePartsSpent();
    return _totalMachinePartsSpent;
}

std::shared_ptr<MachinePartsInfo> GameData::totalMachinePartsPlayerCouldSpent() {
    if (!_totalMachinePartsPlayerCouldSpend) updateTotalMachinePartsPlayerCouldSpent();
    return _totalMachinePartsPlayerCouldSpend;
}

void GameData::updateTotalMachinePartsSpent() {
    if (_machineData.empty()) loadMachineData();
    auto total = gn_managed_allocator<MachinePartsInfo>::alloc();
    for (const auto& machine : _machineData) {
        if (!machine->isBought) continue;
        // Adds the steps already taken: a machine at product level 2 counts steps 0 and 1.
        // Machines not bought count nothing.
        for (int j = 0; j < machine->productLevel; ++j)
            addParts(*total, MachineInfo::partsNeededForUpgradeWithId(MachineIds(machine->machineId), j));
    }
    // Puts a new object in place, so a caller still holding the earlier one keeps the earlier
    // numbers.
    _totalMachinePartsSpent = total;
}

void GameData::updateTotalMachinePartsPlayerCouldSpent() {
    if (_machineData.empty()) loadMachineData();
    auto g = getGeneralInfo();
    auto total = gn_managed_allocator<MachinePartsInfo>::alloc();
    for (const auto& machine : _machineData) {
        // Looks just one upgrade ahead for each bought machine; those at their top level have
        // none.
        if (!machine->isBought || machine->productLevel >= maxProductLevel(machine->machineId)) continue;
        const MachineIds id = MachineIds(machine->machineId);
        // Each upgrade is measured against the player's full cash, not against what other upgrades
        // would leave. With 1000 cash and two upgrades at 800, both count.
        if (g->cashAmount < MachineInfo::upgradeCostWithId(id, machine->productLevel)) continue;
        addParts(*total, MachineInfo::partsNeededForUpgradeWithId(id, machine->productLevel));
    }
    // What is in stock comes off, so the result is the parts still short: 7 wanted with 4 in stock
    // gives 3, and a surplus gives 0.
    total->part1Count = std::max(total->part1Count - g->machinePart1Amount, 0);
    total->part2Count = std::max(total->part2Count - g->machinePart2Amount, 0);
    total->part3Count = std::max(total->part3Count - g->machinePart3Amount, 0);
    _totalMachinePartsPlayerCouldSpend = total;
}

// --- drops ----------------------------------------------------------------------------------------------------------

void GameData::playerEnteredLevel(int zombieCount) {
    auto g = getGeneralInfo();
    // Has to come before the countdown, because the level being entered already uses up one of the
    // new interval. An interval of 1 allows a drop in this very level; an interval of 4 allows it
    // in the fourth, counting this one.
    if (g->machinePartDropped) calculateNewMachinePartDropRate();
    if (g->levelsBeforeMachinePartDrop >= 1) {
        g->levelsBeforeMachinePartDrop -= 1;
        saveGeneralData();
        if (g->levelsBeforeMachinePartDrop > 0) return;
    }
    // Picks which zombie carries the part: at 5, the fifth one asked about does. If the level ends
    // before that, the interval stays at 0 and nothing is marked as dropped, so the next level
    // picks again.
    _machinePartDropCountdown = randomFrom(1, zombieCount);
}

int GameData::machinePartIdToDropFromZombie() {
    auto g = getGeneralInfo();
    // Below player level 13 nothing drops, and the zombie countdown isn't touched.
    if (g->playerLevel < 13) return 0;
    if (g->levelsBeforeMachinePartDrop > 0) return 0;
    _machinePartDropCountdown -= 1;
    if (_machinePartDropCountdown > 0) return 0;
    if (g->machinePartDropped) return 0; // one part per interval
    // Marked before the kind is chosen, so the interval is used up even if randomMachinePartId
    // returns 0.
    g->machinePartDropped = true;
    saveGeneralData();
    return randomMachinePartId();
}

int GameData::numberOfLevelsBeforeMachinePartDrop() {
    return getGeneralInfo()->levelsBeforeMachinePartDrop;
}

// Draws the number of levels until the next drop. It starts from a plain range, and the later
// rules overwrite the earlier ones, so their order sets their priority.
void GameData::calculateNewMachinePartDropRate() {
    auto g = getGeneralInfo();
    const double u = unitDraw();
    g->machinePartDropped = false;
    int interval = randomFrom(4, 6);

    auto couldSpend = totalMachinePartsPlayerCouldSpent();
    const int c = couldSpend->part1Count + couldSpend->part2Count + couldSpend->part3Count;
    bool rareShortInterval = true;
    // If the upgrades in reach lack 9 parts or more, half the draws turn to a short interval. If
    // they lack none, four in ten become 6 and are also kept from the rare short interval below.
    if (c >= 9) {
        if (unitDraw() < 0.5) interval = randomFrom(2, 3);
    } else if (c == 0 && u < 0.4) {
        interval = 6;
        rareShortInterval = false;
    }
    if (rareShortInterval && unitDraw() < 0.1) interval = randomFrom(1, 2);

    auto challenge = getCurrentChallengeDataInProgress();
    // The challenge caps the interval at 2 and takes precedence over the low-level rule, which
    // otherwise replaces everything drawn so far with a long interval.
    if (challenge && challenge->type == 12 && challenge->subType == 0) {
        interval = std::min(interval, 2); // the squeezer-parts challenge needs parts
    } else if (g->playerLevel <= 14) {
        interval = randomFrom(8, 9);
    }

    // A player who has neither spent nor stored a part gets an interval of 1, whatever the rules
    // above chose, so the first part can drop in the level being entered.
    auto spent = totalMachinePartsSpent();
    if (spent->part1Count == 0 && spent->part2Count == 0 && spent->part3Count == 0 && g->machinePart1Amount == 0 &&
        g->machinePart2Amount == 0 && g->machinePart3Amount == 0)
        interval = 1;

    g->levelsBeforeMachinePartDrop = interval;
    saveGeneralData();
}

int GameData::randomMachinePartId() {
    auto g = getGeneralInfo();
    auto needed = totalMachinePartsNeeded();
    auto spent = totalMachinePartsSpent();
    // Index 0 stays unused so that part kinds 1 to 3 can serve as indexes.
    int need[4] = {0}, have[4] = {0}, stock[4] = {0};
    bool nothingYet = true;
    bool allDone = true;
    for (int k = 1; k <= 3; ++k) {
        need[k] = count(*needed, k);
        stock[k] = *stockOf(*g, k);
        // Spent parts count as owned, because the need covers every upgrade, including those
        // already made.
        have[k] = stock[k] + count(*spent, k);
        nothingYet = nothingYet && have[k] == 0 && count(*spent, k) == 0;
        allDone = allDone && have[k] >= need[k];
    }
    // 0 means no part: stock and spending together already cover every upgrade.
    if (allDone) return 0;
    if (nothingYet) return 1;

    // Kinds drawn by their share of what all machines need; a kind the player has enough of is drawn again, which
    // ends because a kind still needed has a share above 0.
    const double share2 = double(need[2]) / need[1], share3 = double(need[3]) / need[1];
    const int limit = g->playerLevel < 10 ? 4 : 2;
    const int plentyOf3 = g->playerLevel < 10 ? 0 : 2;
    // Stock from which a kind counts as plentiful, by kind. A plentiful kind may be passed over,
    // but only as often as the limit allows.
    const int plenty[4] = {0, 5, 4, plentyOf3};
    int redraws = 0;
    for (;;) {
        // With needs of 100, 50 and 25 the shares are 1, 0.5 and 0.25, and t lies between 0 and
        // 1.75. A t of 1.2 falls in the second band and gives kind 2.
        const double t = (1 + share2 + share3) * unitDraw();
        const int kind = t < 1 ? 1 : (t < 1 + share2 ? 2 : 3);
        // A kind already covered doesn't use up a redraw.
        if (have[kind] >= need[kind]) continue;
        // With a limit of 2, two plentiful draws are passed over and the next kind still needed is
        // taken whatever its stock, so a plentiful kind gets rarer but can still drop.
        if (redraws >= limit || stock[kind] < plenty[kind]) return kind;
        ++redraws;
    }
}
