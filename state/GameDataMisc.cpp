/*
 * Loads, reads and writes one group of mixed player state: selected equipment, played time, card
 * lists and the free zombie offer. getMiscData loads the group on first use and then hands out the
 * same object, which createMiscDataDictionary turns back into stored form. Selections are numbers
 * in memory but id strings in the save, and 64-bit times travel as text. The reader and the writer
 * share their keys and must be changed together.
 */
#include "app/Allocators.h"
#include "app/TimerController.h"
#include "content/AccessoryInfo.h"
#include "content/EquipmentIds.h"
#include "content/ItemsInfo.h"
#include "platform/SaveLoadWrapper.h"
#include "state/GameData.h"
#include "state/GameDataForMiscData.h"
#include "state/GameDataValues.h"
#include "state/SaveFieldKeys.h"
#include "state/SaveGroupKeys.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

using namespace GameDataValues;

namespace {

// Written for "no selection"; it is no valid save id, so it reads back as the field's default.
const char* const kNoSelection = "gndjguue0";

// Missing or unreadable gives 0, and the rest is brought into 0..1: 1.5 becomes 1 and -0.2 becomes
// 0. NaN is turned away first, because std::clamp would hand it back unchanged.
float ratio(const engine::ValueMap& d, const char* key) {
    float value = 0;
    if (!readFloat(d, key, value) || std::isnan(value)) return 0;
    return std::clamp(value, 0.0f, 1.0f);
}

bool flag(const engine::ValueMap& d, const char* key, bool fallback) {
    bool value = fallback;
    return readBool(d, key, value) ? value : fallback;
}

// A value below `lowest` is raised to it rather than replaced by the fallback. With the default
// bounds the readers' own limit of kStoredIntLimit still applies.
int number(const engine::ValueMap& d, const char* key, int fallback, int lowest = INT32_MIN) {
    int value = fallback;
    return readInt(d, key, value, lowest, INT32_MAX) ? value : fallback;
}

} // namespace

void GameData::loadMiscData() {
    if (_miscData) return;
    // Set before the group is read, so a call to getMiscData in the meantime finds this object and
    // does not start a second load.
    _miscData = gn_managed_allocator<GameDataForMiscData>::alloc();
    GroupLoad load(*this, "misc", kMiscSaveKey);
    if (!load.stored().empty()) {
        updateMiscDataWithDictionary(load.stored());
        return;
    }
    // A new game; not saved until the first change (at the latest the first played minute).
    GameDataForMiscData& m = *_miscData;
    m.selectedPrimaryWeaponId = 0;
    m.selectedSecondaryWeaponId = -2;
    m.selectedSpecialEquipmentId = -2;
    // A new game starts with 10, whereas a stored group without this value reads as 0.
    m.armorShotCount = 10;
    m.reservedFlag1 = true;
    m.bundleSaleHighlighted = true;
}

std::shared_ptr<GameDataForMiscData> GameData::getMiscData() {
    if (!_miscData) loadMiscData();
    return _miscData;
}

void GameData::updateMiscDataWithDictionary(const engine::ValueMap& d) {
    if (!_miscData) _miscData = gn_managed_allocator<GameDataForMiscData>::alloc();
    SavedValueReport report("misc", kMiscSaveKey);
    GameDataForMiscData& m = *_miscData;

    auto equipment = [&](const char* key, int fallback) {
        std::string idString;
        // The no-selection text ends here too: a saved -2 for the secondary weapon is written as
        // that text, fails the check and comes back as the fallback -2.
        if (!readString(d, key, idString) || !isValidEquipmentIdString(idString)) return fallback;
        return int(equipmentIdWithIdString(idString));
    };
    auto accessory = [&](const char* key) {
        std::string idString;
        // For accessories 0 means none, which is also what a missing or unknown id gives.
        if (!readString(d, key, idString) || !isValidAccessoryIdString(idString)) return 0;
        return int(accessoryIdWithIdString(idString));
    };
    m.selectedPrimaryWeaponId = equipment("gkmnff1", 0);
    m.selectedSecondaryWeaponId = equipment("gkmnff2", -2);
    m.selectedSpecialEquipmentId = equipment("gkmnff3", -2);
    m.selectedAccessoryId = accessory("gkmnff5");
    m.selectedShipId = accessory("gkmnff11");

    // Played time is never negative.
    m.minutesPlayed = number(d, kMinutesPlayedKey, 0, 0);
    m.armorShotCount = number(d, "gkmnff10", 0);
    m.plutoniumZombieCountdown = number(d, "gkmnff13", 0);
    m.lastFreeZombieId = number(d, "gkmnff17", 0);
    m.freeZombieOfferWorld = number(d, "gkmnff16", 6);

    // Without stored seconds they are derived from the minutes, which must therefore be read
    // first: 90 minutes give 5400. The cast comes before the multiplication because 1000000000
    // minutes times 60 does not fit in 32 bits.
    if (!readLong(d, kSecondsPlayedKey, m.secondsPlayed)) m.secondsPlayed = int64_t(m.minutesPlayed) * 60;
    if (!readLong(d, "gkmnff23", m.creationTime)) m.creationTime = 0;
    // readLong lets negative numbers through, so they are caught here, reported under their own
    // key and set to 0.
    for (int64_t* seconds : {&m.secondsPlayed, &m.creationTime}) {
        if (*seconds >= 0) continue;
        SavedValueReport::outOfRange(seconds == &m.secondsPlayed ? kSecondsPlayedKey : "gkmnff23");
        *seconds = 0;
    }
    // A first start in the future (a clock set back since) is taken as now.
    const auto now = int64_t(TimerController::currentTimeStamp());
    if (m.creationTime > now) m.creationTime = now;

    // When a list cannot be read, readList leaves the field as it was, so an object filled earlier
    // keeps its old list instead of getting an empty one.
    readList(d, "gkmnff7", m.sharedZombieCards);
    readList(d, "gkmnff8", m.introducedZombieCards);
    readList(d, "gkmnff9", m.openedZombieCards);

    m.reservedFlag1 = flag(d, "gkmnff19", true);
    m.bundleSaleHighlighted = flag(d, "gkmnff21", true);
    m.reservedFlag2 = flag(d, "gkmnff20", false);
    m.bundleGiftReceived = flag(d, "gkmnff22", false);
    m.freeZombiesPending = flag(d, "gkmnff18", false);

    m.freeZombieOfferX = ratio(d, "gkmnff14");
    m.freeZombieOfferY = ratio(d, "gkmnff15");
}

engine::ValueMap GameData::createMiscDataDictionary() {
    GameDataForMiscData& m = *getMiscData();
    engine::ValueMap d;

    auto equipment = [](int id) -> engine::Value {
        // -2 has no table entry to take a save id from. Other ids must have one, since the result
        // is used directly.
        if (id == -2) return kNoSelection;
        return ItemsInfo::infoWithEquipmentId(EquipmentIds(id))->saveId;
    };
    auto accessory = [](int id) -> engine::Value {
        if (id == 0) return kNoSelection;
        return ItemsInfo::accessoryInfoWithId(AccessoryIds(id))->saveId;
    };
    d["gkmnff1"] = equipment(m.selectedPrimaryWeaponId);
    d["gkmnff2"] = equipment(m.selectedSecondaryWeaponId);
    d["gkmnff3"] = equipment(m.selectedSpecialEquipmentId);
    d["gkmnff5"] = accessory(m.selectedAccessoryId);
    d["gkmnff11"] = accessory(m.selectedShipId);

    d["gkmnff7"] = m.sharedZombieCards;
    d["gkmnff8"] = m.introducedZombieCards;
    d["gkmnff9"] = m.openedZombieCards;

    d["gkmnff10"] = m.armorShotCount;
    d["gkmnff13"] = m.plutoniumZombieCountdown;
    d["gkmnff16"] = m.freeZombieOfferWorld;
    d["gkmnff17"] = m.lastFreeZombieId;
    d[kMinutesPlayedKey] = m.minutesPlayed;
    d["gkmnff14"] = m.freeZombieOfferX;
    d["gkmnff15"] = m.freeZombieOfferY;
    d["gkmnff18"] = m.freeZombiesPending;
    d["gkmnff19"] = m.reservedFlag1;
    d["gkmnff20"] = m.reservedFlag2;
    d["gkmnff21"] = m.bundleSaleHighlighted;
    d["gkmnff22"] = m.bundleGiftReceived;
    // Stored as text, for example "LONG5400"; readLong accepts no plain integer.
    d[kSecondsPlayedKey] = longValue(m.secondsPlayed);
    d["gkmnff23"] = longValue(m.creationTime);
    return d;
}

void GameData::saveMiscData() {
    // Built before _maySave is asked, so the group has been loaded by then, even if nothing had
    // used it yet.
    engine::ValueMap d = createMiscDataDictionary();
    if (!_maySave("misc", kMiscSaveKey)) return;
    gn::SaveLoadWrapper::writeDictionary(std::move(d), kMiscSaveKey, false);
}
