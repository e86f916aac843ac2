/*
 * Keeps the kiosk's saved state and brings machine production up to date after time has passed.
 * The state lives in _kioskInfo, which loadKioskInfo creates on first use from the saved group or
 * from defaults. The methods that change the stored zombies load it first, edit the list and then
 * call saveKioskData, which stamps lastSaveTime and writes the whole record. The catch-up compares
 * the present with that stamp, so it has to finish its work before it saves.
 */
#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/TimerController.h"
#include "content/MachineIds.h"
#include "content/MachineInfo.h"
#include "content/ProductTypes.h"
#include "content/ProductsInfo.h"
#include "content/ZombieIds.h"
#include "content/ZombieInfoForGameplay.h"
#include "content/ZombieInfoForProducts.h"
#include "platform/SaveLoadWrapper.h"
#include "state/GameData.h"
#include "state/GameDataForGeneralInfo.h"
#include "state/GameDataForKiosk.h"
#include "state/GameDataForMachine.h"
#include "state/GameDataValues.h"
#include "state/SaveGroupKeys.h"
#include "state/StoredZombiesDataObject.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

using namespace GameDataValues;

namespace {


// Kinds the storage keeps: the worlds' zombies and the bosses.
bool isStorableKind(int id) {
    return id >= ZombieIdFirst && id <= ZombieIdLastBoss;
}

} // namespace

void GameData::loadKioskInfo() {
    // This return also stops a recursion: sortStoredZombies and saveKioskData below reach the
    // record through getKioskInfo, which calls this method again. _kioskInfo therefore has to be
    // set before either of them runs.
    if (_kioskInfo) return;
    _kioskInfo = gn_managed_allocator<GameDataForKiosk>::alloc();
    GroupLoad load(*this, "kiosk", kKioskSaveKey);
    const engine::ValueMap& stored = load.stored();
    if (!stored.empty()) {
        updateKioskDataWithDictionary(stored);
        return;
    }
    const double now = TimerController::currentTimeStamp();
    GameDataForKiosk& k = *_kioskInfo;
    k.lastProductId = 0;
    k.storedZombies.clear();
    k.lastSaveTime = now;
    // The counter's upper bound, and the same value the loader falls back to when the key is
    // missing or the number is too high.
    k.kioskCounter = 3;
    k.firstBoostTime = now;
    k.firstBoostPending = true;
    sortStoredZombies();
    saveKioskData();
}

std::shared_ptr<GameDataForKiosk> GameData::getKioskInfo() {
    loadKioskInfo();
    return _kioskInfo;
}

// Appends the saved zombies to whatever the list already holds, then cleans the whole list. Each
// scalar field gets a default when its key can't be read, so a partial record still loads.
void GameData::updateKioskDataWithDictionary(const engine::ValueMap& d) {
    SavedValueReport report("kiosk", kKioskSaveKey);
    if (!_kioskInfo) _kioskInfo = gn_managed_allocator<GameDataForKiosk>::alloc();
    GameDataForKiosk& k = *_kioskInfo;
    const double now = TimerController::currentTimeStamp();

    if (!readInt(d, "gngjjgde1", k.lastProductId)) k.lastProductId = 0;

    std::vector<int> counts, ids;
    // Marks where the new entries begin. With two entries already present and saved counts 5 and
    // 1, the new ones sit at indexes 2 and 3, and ids[0] belongs to index 2.
    const size_t first = k.storedZombies.size();
    if (readIntList(d, "gngjjgde3", counts)) {
        for (int count : counts) {
            auto entry = gn_managed_allocator<StoredZombiesDataObject>::alloc();
            entry->zombieCount = count;
            k.storedZombies.push_back(entry);
        }
    }
    // The counts must be read first, because they create the entries that the ids are written
    // into. Ids beyond the last entry are ignored, and an entry left without an id keeps its
    // initial one and has to pass the filter below.
    if (readIntList(d, "gngjjgde2", ids)) {
        for (size_t i = 0; i < ids.size() && first + i < k.storedZombies.size(); ++i)
            k.storedZombies[first + i]->zombieId = ids[i];
    }
    auto& stored = k.storedZombies;
    // Drops entries with a count below 1 or an id outside the storable range, so later code can
    // count on both after a load.
    stored.erase(std::remove_if(stored.begin(), stored.end(),
                                [](const std::shared_ptr<StoredZombiesDataObject>& e) {
                                    return e->zombieCount < 1 || !isStorableKind(e->zombieId);
                                }),
                 stored.end());
    // These two kinds are held to a single copy on load: a saved count of 3 becomes 1.
    for (const auto& entry : stored)
        if ((entry->zombieId == 126 || entry->zombieId == 127) && entry->zombieCount > 1) entry->zombieCount = 1;

    // A stamp later than the clock, as after the clock was set back, is pulled to the present.
    // Left in the future, it would keep updateKioskSceneDataToCurrentTime from doing any work
    // until the clock caught up.
    if (!readDouble(d, "gngjjgde4", k.lastSaveTime) || k.lastSaveTime > now) k.lastSaveTime = now;
    if (readInt(d, "gngjjgde5", k.kioskCounter)) {
        // Brings the counter into 0 to 3: a saved 7 becomes 3 and a saved -2 becomes 0.
        if (k.kioskCounter >= 4) k.kioskCounter = 3;
        if (k.kioskCounter < 0) k.kioskCounter = 0;
    } else {
        k.kioskCounter = 3;
    }
    // A missing time reads as 0 here, unlike a fresh record, which starts with the current time.
    if (!readDouble(d, "gngjjgde6", k.firstBoostTime)) k.firstBoostTime = 0;
    if (k.firstBoostTime > now) k.firstBoostTime = now;
    if (!readBool(d, "gngjjgde7", k.firstBoostPending)) k.firstBoostPending = true;
}

// Writes the same keys that updateKioskDataWithDictionary reads; a key changed in one has to
// change in the other.
engine::ValueMap GameData::createKioskDataDictionary() {
    const GameDataForKiosk& k = *getKioskInfo();
    engine::ValueMap d;
    d["gngjjgde1"] = k.lastProductId;
    d["gngjjgde4"] = k.lastSaveTime;
    // Two parallel lists, filled in one loop because the loader pairs id and count by position.
    // Skipping an entry in just one of them would shift every later pair.
    engine::ValueVector ids, counts;
    for (const auto& entry : k.storedZombies) {
        ids.emplace_back(entry->zombieId);
        counts.emplace_back(entry->zombieCount);
    }
    d["gngjjgde2"] = std::move(ids);
    d["gngjjgde3"] = std::move(counts);
    d["gngjjgde5"] = k.kioskCounter;
    d["gngjjgde6"] = k.firstBoostTime;
    d["gngjjgde7"] = k.firstBoostPending;
    return d;
}

void GameData::saveKioskData() {
    // The stamp comes before the dictionary is built so that the written record carries it. It
    // also advances in memory when _maySave refuses the write.
    getKioskInfo()->lastSaveTime = TimerController::currentTimeStamp();
    if (!_maySave("kiosk", kKioskSaveKey)) return;
    gn::SaveLoadWrapper::writeDictionary(createKioskDataDictionary(), kKioskSaveKey, false, true);
}

void GameData::sortStoredZombies() {
    auto& stored = getKioskInfo()->storedZombies;
    // Stable, so entries the comparison treats as equal keep their present order.
    std::stable_sort(stored.begin(), stored.end(), StoredZombiesDataObject::sortZombiesByZombieIdWithComparison);
}

// --- stored zombies -------------------------------------------------------------------------------------------------

void GameData::addZombieToStorageWithZombieInfo(const std::shared_ptr<ZombieInfoForGameplay>& info) {
    addZombieToStorageWithZombieInfo(info, 1);
}

// The path for a new catch: it raises the catch counters and reports a boss's world, then leaves
// the storing to returnZombiesToStorageWithZombieInfo. Zombies that merely go back into storage
// should use that method directly, or they would be counted as caught again.
void GameData::addZombieToStorageWithZombieInfo(const std::shared_ptr<ZombieInfoForGameplay>& info, int amount) {
    if (amount < 1 || !info) return;
    loadKioskInfo();
    raiseCaughtZombiesCount(); // once per catch, whatever the amount

    auto product = ZombieInfoForProducts::infoWithZombieId(ZombieIds(info->zombieId));
    if (product && product->boss) bossCatched(product->world);
    returnZombiesToStorageWithZombieInfo(info, amount);
}

void GameData::returnZombiesToStorageWithZombieInfo(const std::shared_ptr<ZombieInfoForGameplay>& info, int amount) {
    if (amount < 1 || !info) return;
    loadKioskInfo();
    const int id = int(info->zombieId);
    // A count past what a saved number keeps would read back as damage.
    const int limit = int(GameDataValues::kStoredIntLimit);
    for (const auto& entry : _kioskInfo->storedZombies) {
        if (entry->zombieId != id) continue;
        // The sum is made in 64 bits so that it can't overflow before it is cut to the limit. A
        // count already at the limit stays there whatever is added.
        entry->zombieCount = int(std::min<int64_t>(int64_t(entry->zombieCount) + amount, limit));
        // Saved now: a catch must not wait for the kiosk to be left to reach storage.
        saveKioskData();
        return;
    }
    auto entry = gn_managed_allocator<StoredZombiesDataObject>::alloc();
    entry->zombieId = id;
    entry->zombieCount = std::min(amount, limit);
    _kioskInfo->storedZombies.push_back(entry);
    saveKioskData();
}

void GameData::increaseZombieInStorage(ZombieIds id) {
    loadKioskInfo();
    auto entry = gn_managed_allocator<StoredZombiesDataObject>::alloc();
    entry->zombieId = id;
    entry->zombieCount = 1;
    _kioskInfo->storedZombies.push_back(entry);
    saveKioskData();
}

// Sets the count of the first entry of that kind instead of adding to it: 8 stored and a
// replacement of 3 leaves 3. If the kind isn't stored yet, the passed object itself joins the
// list, so a later change by the caller shows up in storage too.
void GameData::replaceStoredZombieWithDataObject(const std::shared_ptr<StoredZombiesDataObject>& replacement) {
    loadKioskInfo();
    if (!replacement || !isStorableKind(replacement->zombieId)) return;
    for (const auto& entry : _kioskInfo->storedZombies) {
        if (entry->zombieId != replacement->zombieId) continue;
        entry->zombieCount = replacement->zombieCount;
        saveKioskData();
        return;
    }
    _kioskInfo->storedZombies.push_back(replacement);
    saveKioskData();
}

void GameData::replaceStoredZombiesWithArray(const std::vector<std::shared_ptr<StoredZombiesDataObject>>& entries) {
    loadKioskInfo();
    // Copies the list but shares its entries with the caller. Nothing is filtered here; the range
    // and count checks run when the record is next loaded.
    _kioskInfo->storedZombies = entries;
    saveKioskData();
}

void GameData::raiseCaughtZombiesCount() {
    auto g = getGeneralInfo();
    g->zombiesCaughtSinceLevelup += 1;
    g->zombiesCaughtTotal += 1;
    saveGeneralData();
}

void GameData::raiseLevelStartTimeCount() {
    auto g = getGeneralInfo();
    g->levelStartsSinceLevelup += 1;
    g->levelStartsTotal += 1;
    saveGeneralData();
}

// The first machine with this product type decides the level; 500 is the answer when no machine
// has it.
int GameData::currentProductLevelWithProductType(ProductTypes type) {
    for (const auto& machine : machineDataArray())
        if (machine->productType == int(type))
            return int(ProductsInfo::productIdWithProductType(type, machine->productLevel));
    return 500;
}

// --- catch-up -------------------------------------------------------------------------------------------------------

void GameData::updateKioskSceneDataToCurrentTime() {
    auto machines = machineDataArray();
    loadKioskInfo();
    const double now = TimerController::currentTimeStamp();
    // Each machine's progress follows from its own start time: one step per machine, however long the absence.
    // The cash of every machine is added at the end, so the general group is saved once.
    int cashMade = 0;
    if (now - _kioskInfo->lastSaveTime > 0) {
        for (const auto& machine : machines) {
            if (!machine->isRunning) continue;
            const MachineIds id = MachineIds(machine->machineId);
            auto info = MachineInfo::infoWithMachineId(id, machine->productLevel, machine->speedLevel);
            const int batch = info->productsPerBatch;
            const double seconds = info->productionSeconds;
            // Rounded to whole seconds and held between 0 and the batch's full time, so a start
            // time in the future yields nothing and a long absence yields one batch at most.
            const double elapsed = std::clamp(double(std::lround(now - machine->productionStartTime)), 0.0, seconds);
            if (machine->productsMade > batch) machine->productsMade = batch;

            int done = batch;
            if (!machine->isBoosted) {
                // For a batch of 20 in 600 seconds, each product takes 30 seconds. After 95
                // seconds 95 / 30 is about 3.17, so 3 are done. A boosted machine skips this and
                // counts as a full batch.
                const float perProduct = float(seconds) / float(batch);
                done = perProduct > 0 ? int(std::floor(float(elapsed) / perProduct)) : batch;
            }
            // Progress is measured from the start of the batch, so only the difference is new.
            // With 3 done and 1 already recorded, 2 are added and paid; a second run at the same
            // moment finds 0 and pays nothing.
            const int made = done - machine->productsMade;
            if (made >= 1) {
                auto product =
                    ProductsInfo::infoWithProductId(MachineInfo::productIdWithMachineId(id, machine->productLevel));
                machine->productsMade += made;
                machine->productsMadeWhileAway += made;
                if (product) cashMade += product->value * made;
            }
            // Finishing stops the machine and empties its slots but leaves productsMade at the
            // full batch until the next start resets it.
            if (machine->productsMade >= batch) {
                machineProductionFinished(machine); // saves the record
            } else {
                saveMachineDataWithObject(machine);
            }
        }
    }
    if (cashMade != 0) addCashWithAmount(cashMade, true);
    // Has to stay last: it moves lastSaveTime to the present, which the check above needs in its
    // old state.
    saveKioskData();
}
