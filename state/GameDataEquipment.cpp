/*
 * Keeps one record per equipment item, holding its ammo, refill start, ownership and two upgrade
 * levels. The list is filled on first use, either from stored values or with defaults, and both
 * paths end in updateEquipmentDefaultInfo(), which adds missing items and sets their types. Stored
 * records are matched to items by id strings, and a table decides which strings are accepted.
 * Saving writes the full list, so changes made to a record through a lookup are stored by the next
 * save.
 */
#include "app/Allocators.h"
#include "app/TimerController.h"
#include "content/EquipmentIds.h"
#include "content/ItemsInfo.h"
#include "platform/SaveLoadWrapper.h"
#include "state/GameData.h"
#include "state/GameDataForEquipment.h"
#include "state/GameDataValues.h"
#include "state/SaveGroupKeys.h"

#include <algorithm>

using namespace GameDataValues;

namespace {


// Links an item to the string that identifies it in stored data.
struct SaveId {
    EquipmentIds id;
    const char* idString;
    bool readBack; // the boss items' records are written, but always start from their defaults
};
// These strings are part of the stored data. Changing one makes existing records unrecognized, so
// the item restarts from its defaults. New records take their string from ItemsInfo, which must
// therefore agree with this table.
const SaveId kSaveIds[] = {
    {EquipmentIdHarpoon1, "gndjguue1", true},      {EquipmentIdHarpoon2, "gndjguue2", true},
    {EquipmentIdHarpoon3, "gndjguue9", true},      {EquipmentIdNetGun, "gndjguue3", true},
    {EquipmentIdTranquilizer, "gndjguue4", true},  {EquipmentIdTeslaGun, "gndjguue8", true},
    {EquipmentIdFreezerGun, "gndjguue12", true},   {EquipmentIdBossTranquilizer, "gndjguue13", false},
    {EquipmentIdBossHarpoon, "gndjguue14", false}, {EquipmentIdBait, "gndjguue6", true},
    {EquipmentIdTrap, "gndjguue5", true},          {EquipmentIdTeslaTrap, "gndjguue10", true},
    {EquipmentIdJetpack, "gndjguue7", true},       {EquipmentIdCityJetpack, "gndjguue11", true},
};

// The order of a new game's list, and of the items appended after a load.
const EquipmentIds kDefaultOrder[] = {
    EquipmentIdHarpoon1,         EquipmentIdHarpoon2,   EquipmentIdHarpoon3,
    EquipmentIdBossHarpoon,      EquipmentIdNetGun,     EquipmentIdTranquilizer,
    EquipmentIdBossTranquilizer, EquipmentIdTeslaGun,   EquipmentIdTrap,
    EquipmentIdTeslaTrap,        EquipmentIdBait,       EquipmentIdJetpack,
    EquipmentIdCityJetpack,      EquipmentIdFreezerGun,
};

} // namespace

void GameData::loadEquipmentData() {
    // A filled list means loaded; the defaults guarantee it is not empty afterwards.
    if (!_equipmentData.empty()) return;
    GroupLoad load(*this, "equipment", kEquipmentSaveKey);
    const engine::ValueMap& stored = load.stored();
    engine::ValueVector items;
    // A missing, unreadable or empty list is treated as a new game.
    if (readList(stored, kEquipmentSaveKey, items) && !items.empty()) {
        updateEquipmentDataWithArray(items);
    } else {
        // A new game: nothing is written until the first change.
        updateEquipmentDefaultInfo();
    }
}

std::vector<std::shared_ptr<GameDataForEquipment>> GameData::getEquipmentData() {
    loadEquipmentData();
    return _equipmentData;
}

void GameData::updateEquipmentDataWithArray(const engine::ValueVector& items) {
    SavedValueReport report("equipment", kEquipmentSaveKey);
    _equipmentData.clear();
    // Read once, so that the records in this pass are measured against the same moment.
    const double now = TimerController::currentTimeStamp();
    for (const engine::Value& element : items) {
        const engine::ValueMap& d = element.map();
        auto record = gn_managed_allocator<GameDataForEquipment>::alloc();
        // A record with an unknown string or a boss item's string is dropped;
        // updateEquipmentDefaultInfo() then adds the boss items afresh.
        if (!readString(d, "mffnbf1", record->idString) || !isValidEquipmentIdString(record->idString)) continue;
        record->equipmentId = equipmentIdWithIdString(record->idString);
        auto info = ItemsInfo::infoWithEquipmentId(EquipmentIds(record->equipmentId));

        if (!readInt(d, "mffnbf2", record->ammoCount)) record->ammoCount = 0;
        if (!readDouble(d, "mffnbf3", record->refillStartTime)) record->refillStartTime = now;
        // A refill started in the future (the clock was set back since) starts now.
        if (record->refillStartTime > now) record->refillStartTime = now;
        if (!readBool(d, "mffnbf4", record->isOwned)) record->isOwned = false;
        if (!readInt(d, "mffnbf5", record->generalLevel1)) record->generalLevel1 = 0;
        if (!readInt(d, "mffnbf6", record->generalLevel2)) record->generalLevel2 = 0;
        // Upgrade levels index the price tables: outside their lines they read as the nearest level.
        record->generalLevel1 = std::clamp(record->generalLevel1, 0, std::max(info->upgrade1Max, 0));
        // The inner max keeps the upper bound from falling below 0, since clamp is undefined when
        // its bounds are reversed. With a maximum of 5, a stored 9 becomes 5.
        record->generalLevel2 = std::clamp(record->generalLevel2, 0, std::max(info->upgrade2Max, 0));
        // Only negative ammo is corrected; no upper limit is applied here.
        record->ammoCount = std::max(record->ammoCount, 0);
        _equipmentData.push_back(record);
    }
    // Has to come after the loop, so that stored records take precedence and only the items still
    // missing get defaults.
    updateEquipmentDefaultInfo();
}

// Existing records keep their place and missing items are appended in the default order, so items
// added to that order later also reach players with older data. The type is set for stored records
// too, because it is not saved.
void GameData::updateEquipmentDefaultInfo() {
    for (EquipmentIds id : kDefaultOrder)
        addEquipmentWithItemId(id);
    for (const auto& record : _equipmentData)
        record->equipmentType = int(ItemsInfo::infoWithEquipmentId(EquipmentIds(record->equipmentId))->equipmentType);
}

// Loads first, so a save made before any access writes the real records. The keys must match those
// read in updateEquipmentDataWithArray().
engine::ValueVector GameData::createEquipmentDataArray() {
    loadEquipmentData();
    engine::ValueVector items;
    for (const auto& record : _equipmentData) {
        engine::ValueMap d;
        d["mffnbf1"] = record->idString;
        d["mffnbf2"] = record->ammoCount;
        d["mffnbf3"] = record->refillStartTime;
        d["mffnbf4"] = record->isOwned;
        d["mffnbf5"] = record->generalLevel1;
        d["mffnbf6"] = record->generalLevel2;
        items.emplace_back(std::move(d));
    }
    return items;
}

void GameData::saveEquipmentData() {
    engine::ValueMap group;
    group[kEquipmentSaveKey] = createEquipmentDataArray();
    // Asked only after the array is built, and so after the load that building it may start.
    if (!_maySave("equipment", kEquipmentSaveKey)) return;
    gn::SaveLoadWrapper::writeDictionary(std::move(group), kEquipmentSaveKey, false);
}

// Returns false for the boss items' strings, even though equipmentIdWithIdString() can resolve
// them.
bool GameData::isValidEquipmentIdString(const std::string& idString) {
    for (const SaveId& s : kSaveIds)
        if (s.readBack && idString == s.idString) return true;
    return false;
}

EquipmentIds GameData::equipmentIdWithIdString(const std::string& idString) {
    for (const SaveId& s : kSaveIds)
        if (idString == s.idString) return s.id;
    // Marks an unknown string. The loading code checks validity first, so it does not get this
    // value.
    return EquipmentIds(-2);
}

// Does nothing if the item already has a record, so repeated calls are harmless. The list is
// searched directly because equipmentDataWithId() would start another load while the list is still
// empty.
void GameData::addEquipmentWithItemId(EquipmentIds id) {
    for (const auto& record : _equipmentData)
        if (record->equipmentId == id) return;
    auto info = ItemsInfo::infoWithEquipmentId(id);
    auto record = gn_managed_allocator<GameDataForEquipment>::alloc();
    record->equipmentId = id;
    record->idString = info->saveId;
    record->ammoCount = info->baseAmmo; // full at upgrade level 0
    record->refillStartTime = TimerController::currentTimeStamp();
    // The first harpoon and the bait belong to the player from the start; the other items begin
    // unowned.
    record->isOwned = id == EquipmentIdHarpoon1 || id == EquipmentIdBait;
    _equipmentData.push_back(record);
}

// Returns the shared record itself, so edits take effect at once but need saveEquipmentData() to
// be stored. The result is null for an id without a record, so callers must check it.
std::shared_ptr<GameDataForEquipment> GameData::equipmentDataWithId(EquipmentIds id) {
    loadEquipmentData();
    for (const auto& record : _equipmentData)
        if (record->equipmentId == id) return record;
    return {};
}
