/*
 * Loads, serialises and saves the general group of the player's progress. The field tables pair a
 * storage key with the address of a member, and reader and writer walk the same tables, so an
 * entry added there is handled in both directions. The record is loaded at its first use and saved
 * again when required values were missing. A save may be held until the frame's writes are
 * released, and it is refused while the group's stored dictionary has yet to arrive.
 */
#include "app/Allocators.h"
#include "app/TimerController.h"
#include "platform/JNIDevice.h"
#include "platform/SaveLoadWrapper.h"
#include "state/GameData.h"
#include "state/GameDataForGeneralInfo.h"
#include "state/GameDataValues.h"
#include "state/SaveFieldKeys.h"
#include "state/SaveGroupKeys.h"
#include "state/SavedValueReport.h"

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace GameDataValues;

namespace {

// Written locally and to the cloud image, but left out of the plain serialisation.
const char* const kCurrencyAndLevelKeys[] = {kCashKey,         kPremiumCurrencyKey, kMachinePart1Key, kMachinePart2Key,
                                             kMachinePart3Key, kPlayerLevelKey,     kRankScoreKey};

// The key is a std::string, so the comparison is by text and not by address.
bool isCurrencyOrLevelKey(const std::string& key) {
    for (const char* k : kCurrencyAndLevelKeys)
        if (key == k) return true;
    return false;
}

// One saved integer: its key, the member that holds it and the value used when it cannot be read.
// A missing required field makes the dictionary count as incomplete, and loadGeneralInfo then
// saves the group again.
struct IntField {
    const char* key;
    int* field;
    int fallback;
    bool required;
    // The field's range; a stored value outside it reads as the nearest end.
    int lowest = INT32_MIN;
    int highest = INT32_MAX;
};
struct LongField {
    const char* key;
    int64_t* field;
};
struct DoubleField {
    const char* key;
    double* field;
};

// The entries point into g, so a list must not outlive that record; it is built anew for each
// pass.
std::vector<IntField> intFields(GameDataForGeneralInfo& g) {
    // Currencies and machine parts are not required: missing cash becomes 50 without marking the
    // dictionary incomplete. Numbers after the flag narrow the range, so a stored player level of
    // 0 reads as 1.
    std::vector<IntField> fields = {
        {kCashKey, &g.cashAmount, 50, false},
        {kPremiumCurrencyKey, &g.premiumCurrencyAmount, 10, false},
        {kMachinePart1Key, &g.machinePart1Amount, 0, false},
        {kMachinePart2Key, &g.machinePart2Amount, 0, false},
        {kMachinePart3Key, &g.machinePart3Amount, 0, false},
        {kPlayerLevelKey, &g.playerLevel, 1, true, 1, kTopPlayerLevel},
        {kRankScoreKey, &g.rankScore, 0, true},
        {"gndjeud8", &g.zombieCountForPremiumCurrency, 0, true},
        {"gndjeud9", &g.premiumCurrencyFromZombies, 0, true},
        {"gndjeud29", &g.premiumCurrencyFromLevelups, 0, true},
        {"gndjeud7", &g.premiumCurrencySpentTotal, 0, true},
        {"gndjeud31", &g.premiumCurrencySpentSinceLevelup, 0, true},
        {"gndjeud10", &g.zombiesCaughtSinceLevelup, 0, true},
        {"gndjeud11", &g.zombiesCaughtTotal, 0, true},
        {"gndjeud35", &g.premiumCurrencyBoughtTotal, 0, true},
        {"gndjeud34", &g.premiumCurrencyBoughtSinceLevelup, 0, true},
        {"gndjeud62", &g.isPaidUser, 0, true},
        {"gndjeud32", &g.cashBoughtSinceLevelup, 0, true},
        {"gndjeud33", &g.cashBoughtTotal, 0, true},
        {"gndjeud12", &g.levelStartsSinceLevelup, 0, true},
        {"gndjeud13", &g.levelStartsTotal, 0, true},
        {"gndjeud27", &g.missionValues[0], 0, true},
        {"gndjeud41", &g.missionValues[1], 0, true},
        {"gndjeud42", &g.missionValues[2], 0, true},
        {"gndjeud43", &g.missionValues[3], 0, true},
        {"gndjeud40", &g.openedZombieCardAmount, 1, true},
        {"gndjeud48", &g.levelsBeforeMachinePartDrop, 0, true, 0},
    };
    static const char* const scoreKeys[] = {"gndjeud14", "gndjeud15", "gndjeud16", "gndjeud17", "gndjeud18"};
    static const char* const baseScoreKeys[] = {"gndjeud22", "gndjeud23", "gndjeud24", "gndjeud25", "gndjeud26"};
    static const char* const perfectHuntKeys[] = {"gndjeud52", "gndjeud53", "gndjeud54", "gndjeud55", "gndjeud56"};
    for (int i = 0; i < 5; ++i)
        fields.push_back({scoreKeys[i], &g.missionScores[i], 0, true});
    for (int i = 0; i < 5; ++i)
        fields.push_back({baseScoreKeys[i], &g.missionBaseScores[i], 0, true});
    // The last 0 is the lowest value allowed: a stored -2 reads as 0 perfect hunts. The mission
    // scores above have no such limit.
    for (int i = 0; i < 5; ++i)
        fields.push_back({perfectHuntKeys[i], &g.perfectHunts[i], 0, true, 0});
    return fields;
}

// These entries carry no fallback or flag: a missing one reads as 0 and counts as incomplete.
std::vector<LongField> longFields(GameDataForGeneralInfo& g) {
    return {{"gndjeud3", &g.cashEarnedSinceLevelup},
            {"gndjeud2", &g.cashEarnedTotal},
            {"gndjeud30", &g.cashSpentSinceLevelup},
            {"gndjeud6", &g.cashSpentTotal}};
}

// The position in these three lists is the world's index in the record's arrays. The keys are not
// consecutive, and changing their order would hand one world's saved values to another.
const char* const kDroidStartKeys[] = {"gndjeud36", "gndjeud38", "gndjeud44", "gndjeud46", "gndjeud50"};
const char* const kDroidBankedKeys[] = {"gndjeud37", "gndjeud39", "gndjeud45", "gndjeud47", "gndjeud51"};
const char* const kBossCaughtKeys[] = {"gndjeud57", "gndjeud58", "gndjeud59", "gndjeud60", "gndjeud61"};

} // namespace

void GameData::loadGeneralInfo() {
    if (_generalInfo) return;
    // The record is set before anything is read, so getGeneralInfo returns it when saveGeneralData
    // runs below, instead of starting a second load.
    _generalInfo = gn_managed_allocator<GameDataForGeneralInfo>::alloc();
    // Stays alive to the end of the function, so that a save made here can still find this load
    // and keep the stored data aside before writing over it.
    GroupLoad load(*this, "general", kGeneralSaveKey);
    // Empty means a new game, or a saved dictionary that has not arrived yet. In the second case
    // the same starting values are used, but _maySave stops them from being written.
    if (load.stored().empty()) {
        _gdprCached = 0;
        GameDataForGeneralInfo& g = *_generalInfo;
        g.cashAmount = 50;
        g.premiumCurrencyAmount = 10;
        g.playerLevel = 1;
        g.openedZombieCardAmount = 1;
        // Counts as a part already dropped, so the first hunt draws a drop interval.
        g.machinePartDropped = true;
        for (double& start : g.droidSearchStart)
            start = TimerController::currentTimeStamp();
        saveGeneralData();
        return;
    }
    if (updateGeneralDataWithDictionary(load.stored())) saveGeneralData();
}

std::shared_ptr<GameDataForGeneralInfo> GameData::getGeneralInfo() {
    if (!_generalInfo) loadGeneralInfo();
    return _generalInfo;
}

bool GameData::updateGeneralDataWithDictionary(const engine::ValueMap& d) {
    if (!_generalInfo) _generalInfo = gn_managed_allocator<GameDataForGeneralInfo>::alloc();
    GameDataForGeneralInfo& g = *_generalInfo;
    bool incomplete = false;

    SavedValueReport report("general", kGeneralSaveKey);
    for (const IntField& f : intFields(g)) {
        if (!readInt(d, f.key, *f.field, f.lowest, f.highest)) {
            *f.field = f.fallback;
            incomplete = incomplete || f.required;
        }
    }

    for (const LongField& f : longFields(g)) {
        if (!readLong(d, f.key, *f.field)) {
            *f.field = 0;
            incomplete = true;
        }
    }

    // The plain form never holds this key, so a local load takes the running version's name, and
    // its absence does not count as incomplete.
    if (!readString(d, "gndjeud28", g.gameVersion)) g.gameVersion = JNI::getVersionName();

    const double now = TimerController::currentTimeStamp();
    for (int i = 0; i < 5; ++i) {
        double& start = g.droidSearchStart[i];
        if (!readDouble(d, kDroidStartKeys[i], start)) {
            start = now;
            incomplete = true;
        }
        // A start in the future would make the elapsed time negative. With now at 1000, a stored
        // 1500 becomes 1000; a negative start becomes 0.
        if (start > now) start = now;
        if (start < 0) start = 0;

        double& banked = g.droidBankedSeconds[i];
        if (!readDouble(d, kDroidBankedKeys[i], banked)) {
            banked = 0;
            incomplete = true;
        }
        if (banked < 0) banked = 0;

        int caught = 0;
        // Stored as 1 or 0, and anything above 0 reads as caught.
        if (readInt(d, kBossCaughtKeys[i], caught)) {
            g.bossCaught[i] = caught > 0;
        } else {
            g.bossCaught[i] = false;
            incomplete = true;
        }
    }

    if (!readBool(d, "gndjeud49", g.machinePartDropped)) {
        g.machinePartDropped = true;
        incomplete = true;
    }
    if (!readMap(d, "gndjeud63", g.moreGameRewards)) g.moreGameRewards.clear();

    int consent = 0;
    // Without a stored value the cached one stays as it was.
    if (readInt(d, "gdpropen", consent)) _gdprCached = consent;
    return incomplete;
}

// The cloud form holds every field and the version name. The plain form leaves out the currency,
// level and rank keys, which saveGeneralData adds itself.
engine::ValueMap GameData::createGeneralDataDictionary(bool forCloud) {
    GameDataForGeneralInfo& g = *getGeneralInfo();
    engine::ValueMap d;
    for (const IntField& f : intFields(g)) {
        if (forCloud || !isCurrencyOrLevelKey(f.key)) d[f.key] = *f.field;
    }
    for (const LongField& f : longFields(g))
        d[f.key] = longValue(*f.field);
    for (int i = 0; i < 5; ++i) {
        d[kDroidStartKeys[i]] = g.droidSearchStart[i];
        d[kDroidBankedKeys[i]] = g.droidBankedSeconds[i];
        d[kBossCaughtKeys[i]] = g.bossCaught[i] ? 1 : 0;
    }
    d["gndjeud49"] = g.machinePartDropped;
    d["gndjeud63"] = g.moreGameRewards;
    if (forCloud) d["gndjeud28"] = JNI::getVersionName();
    return d;
}

void GameData::saveGeneralData() {
    // A frame's coin pick-ups and catches write the group once, when the frame's work is done.
    if (gn::SaveLoadWrapper::isHoldingFrameWrites() && _generalInfo) {
        // Held only when the record exists. Without one the code goes on to load it first, so
        // there is something to write.
        gn::SaveLoadWrapper::holdWrite(kGeneralSaveKey, &GameData::_writeHeldGeneralData);
        return;
    }
    GameDataForGeneralInfo& g = *getGeneralInfo();
    // Comes after getGeneralInfo because that call may do the load that marks the group as read
    // too early.
    if (!_maySave("general", kGeneralSaveKey)) return;
    engine::ValueMap d = createGeneralDataDictionary(false);
    d["gdpropen"] = _gdprCached;
    // These seven lines must match kCurrencyAndLevelKeys: a key listed there but not set here
    // would be missing from the local save.
    d[kPlayerLevelKey] = g.playerLevel;
    d[kRankScoreKey] = g.rankScore;
    d[kCashKey] = g.cashAmount;
    d[kPremiumCurrencyKey] = g.premiumCurrencyAmount;
    d[kMachinePart1Key] = g.machinePart1Amount;
    d[kMachinePart2Key] = g.machinePart2Amount;
    d[kMachinePart3Key] = g.machinePart3Amount;
    gn::SaveLoadWrapper::writeDictionary(std::move(d), kGeneralSaveKey, true);
}

// Called back for a held write. It goes through saveGeneralData again, so the values written are
// those of that moment and not those of the first request.
void GameData::_writeHeldGeneralData() {
    if (_sharedData) _sharedData->saveGeneralData();
}

int GameData::playerLevel() {
    return getGeneralInfo()->playerLevel;
}

void GameData::setPlayerLevel(int level) {
    // Out-of-range levels are pulled to the nearest end, so 0 becomes 1.
    getGeneralInfo()->playerLevel = std::clamp(level, 1, kTopPlayerLevel);
    saveGeneralData();
}

bool GameData::isPaidUser() {
    return getGeneralInfo()->isPaidUser != 0;
}

void GameData::setIsPaidUser(int value) {
    getGeneralInfo()->isPaidUser = value;
    saveGeneralData();
}
