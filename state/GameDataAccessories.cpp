/*
 * Keeps the player's accessories as a list of records, built from the saved group on first use and
 * filled up with unowned defaults, so that lookups, counts and bonuses see the full set. A
 * purchase or gift marks a record as owned, selects the accessory unless it is hidden, rebuilds
 * the bonus totals from the owned records and saves the group. Whether the bundle offer is shown
 * depends on the same records together with a flag in the misc data.
 */
#include "app/Allocators.h"
#include "content/AccessoryInfo.h"
#include "content/ItemsInfo.h"
#include "platform/SaveLoadWrapper.h"
#include "services/AnalyticsHelper.h"
#include "state/GameData.h"
#include "state/GameDataForAccessory.h"
#include "state/GameDataForMiscData.h"
#include "state/GameDataValues.h"
#include "state/SaveGroupKeys.h"

#include <algorithm>

using namespace GameDataValues;

namespace {

// Serves both as the length of the save id table and as the highest accessory id, so ids must run
// from 1 without gaps.
constexpr int kAccessoryCount = 29;

// Save ids of accessories 1 to 29; no save id ends in 16.
const char* const kSaveIds[kAccessoryCount] = {
    "hdjvnngj29", "hdjvnngj30", "hdjvnngj2",  "hdjvnngj1",  "hdjvnngj3",  "hdjvnngj4",  "hdjvnngj5",  "hdjvnngj6",
    "hdjvnngj7",  "hdjvnngj8",  "hdjvnngj9",  "hdjvnngj10", "hdjvnngj11", "hdjvnngj12", "hdjvnngj13", "hdjvnngj14",
    "hdjvnngj15", "hdjvnngj17", "hdjvnngj18", "hdjvnngj19", "hdjvnngj20", "hdjvnngj21", "hdjvnngj22", "hdjvnngj23",
    "hdjvnngj24", "hdjvnngj25", "hdjvnngj26", "hdjvnngj27", "hdjvnngj28",
};

} // namespace

// A list with records in it counts as loaded. The nested call from updateStatIncreaseValues
// therefore returns at the first line, because the records are in place by then.
void GameData::loadAccessoryData() {
    if (!_accessoryData.empty()) return;
    GroupLoad load(*this, "accessories", kAccessoriesSaveKey);
    const engine::ValueMap& stored = load.stored();
    engine::ValueVector accessories;
    if (readList(stored, kAccessoriesSaveKey, accessories) && !accessories.empty()) {
        updateAccessoryDataWithArray(accessories);
    } else {
        // A new game: nothing is written until the first purchase.
        updateAccessoryDefaultInfo();
    }
    std::stable_sort(_accessoryData.begin(), _accessoryData.end(), GameDataForAccessory::sortAccessoriesWithComparison);
}

std::vector<std::shared_ptr<GameDataForAccessory>> GameData::getAccessoryData() {
    loadAccessoryData();
    return _accessoryData;
}

// Replaces the whole list. Entries whose id is missing or unknown are dropped, and vanish from the
// group at its next save, since that is written from the list.
void GameData::updateAccessoryDataWithArray(const engine::ValueVector& accessories) {
    SavedValueReport report("accessories", kAccessoriesSaveKey);
    _accessoryData.clear();
    for (const engine::Value& element : accessories) {
        const engine::ValueMap& d = element.map();
        std::string idString;
        if (!readString(d, "ndjejd1", idString) || !isValidAccessoryIdString(idString)) continue;
        auto record = gn_managed_allocator<GameDataForAccessory>::alloc();
        record->idString = idString;
        record->accessoryId = accessoryIdWithIdString(idString);
        if (!readBool(d, "ndjejd2", record->isOwned)) record->isOwned = false;
        _accessoryData.push_back(record);
    }
    // Adds the accessories the stored list lacks. This has to follow the loop, because ids already
    // present are skipped and keep their stored ownership.
    updateAccessoryDefaultInfo();
}

void GameData::updateAccessoryDefaultInfo() {
    for (int id = 1; id <= kAccessoryCount; ++id)
        addAccessoryWithItemId(AccessoryIds(id));
    std::stable_sort(_accessoryData.begin(), _accessoryData.end(), GameDataForAccessory::sortAccessoriesWithComparison);
    updateStatIncreaseValues();
}

// The keys must match those read in updateAccessoryDataWithArray. The numeric id is not stored; it
// is looked up again from the text on load.
engine::ValueVector GameData::createAccessoryDataArray() {
    loadAccessoryData();
    engine::ValueVector accessories;
    for (const auto& record : _accessoryData) {
        engine::ValueMap d;
        d["ndjejd1"] = record->idString;
        d["ndjejd2"] = record->isOwned;
        accessories.emplace_back(std::move(d));
    }
    return accessories;
}

// Building the array loads the list if needed, so a save before any other access writes the stored
// ownership back and not an empty list.
void GameData::saveAccessoryData() {
    engine::ValueMap group;
    group[kAccessoriesSaveKey] = createAccessoryDataArray();
    if (!_maySave("accessories", kAccessoriesSaveKey)) return;
    gn::SaveLoadWrapper::writeDictionary(std::move(group), kAccessoriesSaveKey, false);
}

bool GameData::isValidAccessoryIdString(const std::string& idString) {
    return accessoryIdWithIdString(idString) != AccessoryIdNone;
}

// The position in the table gives the id: "hdjvnngj1" stands at index 3 and so means id 4.
// Reordering the table would hand owned accessories to the wrong ids.
AccessoryIds GameData::accessoryIdWithIdString(const std::string& idString) {
    for (int i = 0; i < kAccessoryCount; ++i)
        if (idString == kSaveIds[i]) return AccessoryIds(i + 1);
    return AccessoryIdNone;
}

// With 29 records, 2 of them hidden and 3 others unowned rewards, the result is 24.
int GameData::totalNumberOfAccessories() {
    loadAccessoryData();
    int total = 0;
    for (const auto& record : _accessoryData) {
        auto info = ItemsInfo::accessoryInfoWithId(AccessoryIds(record->accessoryId));
        if (info->hidden) continue;
        // Rewards and gifts count only once owned.
        if ((info->rewardOnly || info->giftOnly) && !record->isOwned) continue;
        ++total;
    }
    return total;
}

// Owned rewards count here as well as in totalNumberOfAccessories, and hidden ones in neither, so
// this number cannot exceed the total.
int GameData::numberOfBoughtAccessories() {
    loadAccessoryData();
    int bought = 0;
    for (const auto& record : _accessoryData) {
        if (record->isOwned && !ItemsInfo::accessoryInfoWithId(AccessoryIds(record->accessoryId))->hidden) ++bought;
    }
    return bought;
}

// Leaves an existing record untouched, so repeated calls neither duplicate an id nor reset its
// ownership.
void GameData::addAccessoryWithItemId(AccessoryIds id) {
    for (const auto& record : _accessoryData)
        if (record->accessoryId == id) return;
    auto record = gn_managed_allocator<GameDataForAccessory>::alloc();
    record->accessoryId = id;
    record->idString = ItemsInfo::accessoryInfoWithId(id)->saveId;
    record->isOwned = false;
    _accessoryData.push_back(record);
}

std::shared_ptr<GameDataForAccessory> GameData::accessoryDataWithId(AccessoryIds id) {
    loadAccessoryData();
    for (const auto& record : _accessoryData)
        if (record->accessoryId == id) return record;
    return {};
}

void GameData::buyAccessoryWithId(AccessoryIds id) {
    auto record = accessoryDataWithId(id);
    if (!record) return; // no such accessory: nothing to own
    // Ownership is set before the bonuses are rebuilt, since those look at owned records only.
    record->isOwned = true;
    AnalyticsHelper::trackBuyItemEventForAccessory(id);
    updateSelectedAccessoryWithId(id);
    updateStatIncreaseValues();
    saveAccessoryData();
}

// A hidden accessory can be owned but not selected; the previous choice stays.
void GameData::updateSelectedAccessoryWithId(AccessoryIds id) {
    if (ItemsInfo::accessoryInfoWithId(id)->hidden) return;
    getMiscData()->selectedAccessoryId = id;
    saveMiscData();
}

// Starts from zero, so it can run after any change without counting a bonus twice. Owned coin
// bonuses of 5 and 10 give 15; negative values add nothing.
void GameData::updateStatIncreaseValues() {
    loadAccessoryData();
    _statIncreaseCoins = 0;
    _statIncreaseProductCount = 0;
    for (int& bonus : _statIncreaseProductCountWorld)
        bonus = 0;
    _statIncreaseZombieCount = 0;
    for (const auto& record : _accessoryData) {
        if (!record->isOwned) continue;
        auto info = ItemsInfo::accessoryInfoWithId(AccessoryIds(record->accessoryId));
        if (info->coinsBonus > 0) _statIncreaseCoins += info->coinsBonus;
        // The order fixes the world index: swamp 0, beach 1, snow 2, city 3, lagoon 4.
        const int products[5] = {info->swampProductBonus, info->beachProductBonus, info->snowProductBonus,
                                 info->cityProductBonus, info->lagoonProductBonus};
        for (int world = 0; world < 5; ++world)
            if (products[world] > 0) _statIncreaseProductCountWorld[world] += products[world];
        if (info->zombieCountBonus > 0) _statIncreaseZombieCount += info->zombieCountBonus;
    }
}

// The offer ends once the accessory is owned, however it was obtained. A bundle id without a
// record hides it too.
bool GameData::showSaleBundleInShop() {
    auto bundle = accessoryDataWithId(AccessoryIds(_bundleSaleAccessoryId));
    return bundle && !bundle->isOwned && !getMiscData()->bundleGiftReceived && _starterPackEnabled;
}

bool GameData::hightlightCurrentBundleSale() {
    return getMiscData()->bundleSaleHighlighted;
}

void GameData::stopCurrentBundleSaleHighlight() {
    getMiscData()->bundleSaleHighlighted = false;
    saveMiscData();
}

void GameData::giftAwardedForBundleWithAccessoryItem(AccessoryIds id) {
    giftAwardedWithAccessoryItem(id);
}

// Goes through the normal purchase, so a gift is also tracked as a buy event. The flag set
// afterwards takes the bundle out of the shop.
void GameData::giftAwardedWithAccessoryItem(AccessoryIds id) {
    buyAccessoryWithId(id);
    getMiscData()->bundleGiftReceived = true;
    saveMiscData();
}
