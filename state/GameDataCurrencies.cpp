/*
 * Changes the player's cash, premium currency, level and rank score inside the one record that
 * getGeneralInfo() returns, then stores it with saveGeneralData(). Purchases and removals raise
 * their statistics first and hand the new balance to an update method, which does nothing if the
 * balance is unchanged, so one save covers both. Premium currency changes also trigger a cloud
 * update. Statistics come in pairs: totals that keep growing, and since-levelup counters that
 * playerLeveledUp() clears. updateAchievements() reads those totals together with machine,
 * equipment, accessory and droid data and reports the progress.
 */
#include "content/ItemsInfo.h"
#include "content/EquipmentIds.h"
#include "content/MachineIds.h"
#include "content/MachineInfo.h"
#include "content/ZombieIds.h"
#include "content/ZombieInfoForProducts.h"
#include "services/AnalyticsHelper.h"
#include "services/GameCenterHelper.h"
#include "state/CloudUtil.h"
#include "state/GameData.h"
#include "state/GameDataForAccessory.h"
#include "state/GameDataForEquipment.h"
#include "state/GameDataForGeneralInfo.h"
#include "state/GameDataForMachine.h"

#include <algorithm>

namespace {

// playerLeveledUp() stops raising the level here, though it still clears the counters.
constexpr int kTopPlayerLevel = 82;

void report(int achievementId, int progress) {
    GameCenterHelper::sharedHelper()->updateAchievementScoreWithId(AchievementIds(achievementId), progress);
}

} // namespace

// --- cash -----------------------------------------------------------------------------------------------------------

int GameData::currentCashAmount() {
    return getGeneralInfo()->cashAmount;
}

// The early return avoids a save when nothing changes. A caller that has just altered statistics
// relies on the balance changing too for them to be stored by this call.
void GameData::updateCurrentCashAmount(int value) {
    auto g = getGeneralInfo();
    if (g->cashAmount == value) return;
    g->cashAmount = value;
    saveGeneralData();
}

// With earned false the balance grows but the earned statistics stay as they are, which suits cash
// that should not count toward the earning achievements. The balance is written directly, so the
// save here is the one that also stores the statistics.
void GameData::addCashWithAmount(int amount, bool earned) {
    auto g = getGeneralInfo();
    if (earned) {
        // Widened to 64 bits because running sums can outgrow the int used for a single amount.
        g->cashEarnedSinceLevelup += int64_t(amount);
        g->cashEarnedTotal += int64_t(amount);
    }
    if (amount == 0) return;
    g->cashAmount += amount;
    saveGeneralData();
}

void GameData::cashBoughtWithAmount(int amount) {
    auto g = getGeneralInfo();
    g->cashBoughtSinceLevelup += amount;
    g->cashBoughtTotal += amount;
    updateCurrentCashAmount(g->cashAmount + amount);
}

// Zero and negative amounts are ignored, so this method can't be used to add cash. With spent
// false only the balance falls.
void GameData::removeCashWithAmount(int amount, bool spent) {
    if (amount < 1) return;
    auto g = getGeneralInfo();
    if (spent) {
        g->cashSpentSinceLevelup += amount;
        g->cashSpentTotal += amount;
    }
    // The balance stops at 0: with 30 in cash, removing 50 leaves 0, not -20. Callers that must
    // refuse an unaffordable purchase have to compare the balance beforehand.
    updateCurrentCashAmount(std::max(g->cashAmount - amount, 0));
}

// --- premium currency -----------------------------------------------------------------------------------------------

int GameData::currentPremiumCurrencyAmount() {
    return getGeneralInfo()->premiumCurrencyAmount;
}

// Other balance changes in this group go through here, so that the save and the cloud update
// happen together. The save comes first.
void GameData::updateCurrentPremiumCurrencyAmount(int value) {
    auto g = getGeneralInfo();
    if (g->premiumCurrencyAmount == value) return;
    g->premiumCurrencyAmount = value;
    saveGeneralData();
    CloudUtil::sharedUtil()->handleCloudUpdate();
}

void GameData::premiumCurrencyBoughtWithAmount(int amount) {
    auto g = getGeneralInfo();
    g->premiumCurrencyBoughtTotal += amount;
    g->premiumCurrencyBoughtSinceLevelup += amount;
    updateCurrentPremiumCurrencyAmount(g->premiumCurrencyAmount + amount);
}

// Leaves the bought and from-zombies statistics alone; callers record the source separately.
void GameData::addPremiumCurrencyWithAmount(int amount) {
    updateCurrentPremiumCurrencyAmount(getGeneralInfo()->premiumCurrencyAmount + amount);
}

void GameData::removePremiumCurrencyWithAmount(int amount, bool spent) {
    if (amount < 1) return;
    auto g = getGeneralInfo();
    if (spent) {
        g->premiumCurrencySpentTotal += amount;
        g->premiumCurrencySpentSinceLevelup += amount;
    }
    updateCurrentPremiumCurrencyAmount(std::max(g->premiumCurrencyAmount - amount, 0));
}

void GameData::addEarnedPremiumCurrencyFromRankUp(int amount) {
    // Only reported: the caller adds the currency itself.
    if (amount >= 1) AnalyticsHelper::trackEarnedPlutoniumFromRankUp(amount);
}

// Records the source only and leaves the balance alone. The counter raised here is the one
// neededZombieCountForPremiumCurrency() reads, so calling this also moves the player along that
// table.
void GameData::addEarnedPremiumCurrencyFromZombies(int amount) {
    if (amount < 1) return;
    getGeneralInfo()->premiumCurrencyFromZombies += amount;
    AnalyticsHelper::trackEarnedPlutoniumFromZombies(amount);
    saveGeneralData();
}

void GameData::addEarnedPremiumCurrencyFromLevelups(int amount) {
    if (amount < 1) return;
    getGeneralInfo()->premiumCurrencyFromLevelups += amount;
    AnalyticsHelper::trackEarnedPlutoniumFromLevelup(amount);
    saveGeneralData();
}

// --- zombies toward the next premium-currency reward ----------------------------------------------------------------

int GameData::currentZombieCountForPremiumCurrency() {
    return getGeneralInfo()->zombieCountForPremiumCurrency;
}

// A negative count is stored as 0, so callers may subtract without checking first.
void GameData::updateCurrentZombieCountForPremiumCurrency(int count) {
    getGeneralInfo()->zombieCountForPremiumCurrency = std::max(count, 0);
    saveGeneralData();
}

// The price in zombies rises with the premium currency already earned from zombies. With 6 earned,
// k is 6 and the answer is 4; with next set, k is 7 and the answer is 5. From 31 on it stays at
// 10.
int GameData::neededZombieCountForPremiumCurrency(bool next) {
    const int k = getGeneralInfo()->premiumCurrencyFromZombies + (next ? 1 : 0);
    if (k <= 3) return 3;
    if (k <= 6) return 4;
    if (k <= 10) return 5;
    if (k <= 14) return 6;
    if (k <= 18) return 7;
    if (k <= 24) return 8;
    if (k <= 30) return 9;
    return 10;
}

// --- level ----------------------------------------------------------------------------------------------------------

void GameData::playerLeveledUp() {
    auto g = getGeneralInfo();
    if (g->playerLevel < kTopPlayerLevel) {
        // Sees the old level and the counters of the level just finished.
        AnalyticsHelper::trackCurrentLevelUpInformation();
        g->playerLevel += 1;
    }
    // The reset must follow the tracking call above, which would otherwise see zeros. It also runs
    // at the top level, where no level is gained.
    g->cashBoughtSinceLevelup = 0;
    g->premiumCurrencyBoughtSinceLevelup = 0;
    g->cashSpentSinceLevelup = 0;
    g->cashEarnedSinceLevelup = 0;
    g->premiumCurrencySpentSinceLevelup = 0;
    g->zombiesCaughtSinceLevelup = 0;
    g->levelStartsSinceLevelup = 0;
    saveGeneralData();
}

int64_t GameData::earnedCashSinceLastLevelup() {
    return getGeneralInfo()->cashEarnedSinceLevelup;
}

// --- rank score, markers --------------------------------------------------------------------------------------------

int GameData::currentRankScore() {
    return getGeneralInfo()->rankScore;
}

void GameData::addCurrentRankScore(int amount) {
    if (amount == 0) return;
    getGeneralInfo()->rankScore += amount;
    saveGeneralData();
}

// Sets an absolute score, while addCurrentRankScore() applies a difference, which may be negative.
void GameData::updateRankScore(int value) {
    auto g = getGeneralInfo();
    if (g->rankScore == value) return;
    g->rankScore = value;
    saveGeneralData();
}

// An id with no entry and an entry holding false both count as not rewarded. Using find() keeps
// the lookup from adding entries.
bool GameData::isMoreGameItemRewardedWithId(const std::string& itemId) {
    const engine::ValueMap& rewards = getGeneralInfo()->moreGameRewards;
    auto it = rewards.find(itemId);
    return it != rewards.end() && it->second.toBool();
}

void GameData::updateMoreGameItemRecordWithId(const std::string& itemId) {
    getGeneralInfo()->moreGameRewards[itemId] = engine::Value(true);
    saveGeneralData();
}

// --- achievements ---------------------------------------------------------------------------------------------------

void GameData::updateAchievements() {
    auto g = getGeneralInfo();
    for (int id : {13, 14, 15})
        report(id, int(uint32_t(uint64_t(g->cashEarnedTotal))));
    for (int id : {16, 17, 18})
        report(id, g->zombiesCaughtTotal);
    report(26, int(uint32_t(uint64_t(g->cashSpentTotal))));
    report(27, g->premiumCurrencySpentTotal);
    report(32, g->levelStartsTotal);

    // Machines are loaded on demand, since the progress may be asked for before anything else has
    // needed them.
    if (_machineData.empty()) loadMachineData();
    int fullyUpgraded = 0;
    for (const auto& machine : _machineData) {
        if (!machine->isBought) continue;
        auto info = MachineInfo::infoWithMachineId(MachineIds(machine->machineId), 0, 0, true);
        // Uses >= so that a machine still counts if its level lies above the current maximum.
        if (machine->productLevel >= info->maxUpgradeLevel) ++fullyUpgraded;
    }
    report(22, fullyUpgraded);
    report(23, fullyUpgraded);

    auto jetpack = equipmentDataWithId(EquipmentIdJetpack);
    if (jetpack) {
        auto info = ItemsInfo::infoWithEquipmentId(EquipmentIdJetpack);
        // Both upgrade lines must be at their maximum. Until then nothing is reported for this id,
        // not even 0.
        if (jetpack->generalLevel1 >= info->upgrade1Max && jetpack->generalLevel2 >= info->upgrade2Max) report(24, 1);
    }

    int owned = 0;
    for (const auto& accessory : getAccessoryData())
        if (accessory->isOwned) ++owned;
    report(25, owned);

    int kinds = 1; // zombie 101 is there from the start
    // Kinds 102 to 110 count once the player's level reaches their unlock level, so the result
    // runs from 1 to 10.
    for (int id = 102; id <= 110; ++id)
        if (ZombieInfoForProducts::levelWhenZombieUnlocksWithZombieId(ZombieIds(id)) <= g->playerLevel) ++kinds;
    report(31, kinds);

    for (int id : {10, 11, 12})
        report(id, g->playerLevel);
    report(1, int(getDroidData().size()));
}
