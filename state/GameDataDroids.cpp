/*
 * Owns the list of droids: loads it on first use, rebuilds it from stored values, adds bought
 * droids and writes the whole list back. An empty list means not loaded yet, which is why most
 * entry points call loadDroidData() first. Loading may itself buy the free first droid, and the
 * purchase code loads as well, so a flag breaks that circle. The remaining methods count and look
 * up droids or give the levels at which worlds open.
 */
#include "app/Allocators.h"
#include "content/DroidInfo.h"
#include "engine/director/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "platform/SaveLoadWrapper.h"
#include "services/AnalyticsHelper.h"
#include "state/GameData.h"
#include "state/GameDataForDroids.h"
#include "state/GameDataValues.h"
#include "state/SaveGroupKeys.h"

#include <algorithm>

using namespace GameDataValues;

namespace {

// Set while the group loads or takes in a list: a free first droid bought meanwhile must not load the group.
bool droidsLoading = false;

// World 3 gives type 250; world 0 and values outside 1 to 4 give the swamp type.
DroidTypes typeOfWorld(int theme) {
    return theme >= 1 && theme <= 4 ? DroidTypes(100 + 50 * theme) : DroidTypeSwamp;
}

} // namespace

std::shared_ptr<GameDataForDroids> GameDataForDroids::create() {
    return gn_managed_allocator<GameDataForDroids>::alloc();
}

// Sets the world and its search interval together, so the two stay in step.
void GameDataForDroids::updateCurrentTheme(int t) {
    worldTheme = t;
    findInterval = DroidInfo::zombieFindIntervalWithDroidType(typeOfWorld(t));
}

void GameData::loadDroidData() {
    // A purchase made while loading loads again: that nested call returns at once.
    if (droidsLoading || !_droidData.empty()) return;
    // droidBoughtWithType() calls back into loadDroidData() while the list is still empty; without
    // this flag the two would call each other without end.
    droidsLoading = true;
    GroupLoad load(*this, "droids", kDroidsSaveKey);
    const engine::ValueMap& stored = load.stored();
    engine::ValueVector droids;
    if (readList(stored, kDroidsSaveKey, droids) && !droids.empty()) updateDroidDataWithArray(droids);
    // A new game starts with one swamp droid that has already found zombies.
    if (_droidData.empty()) droidBoughtWithType(DroidTypeSwamp);
    droidsLoading = false;
}

// Replaces the whole list. A missing or unreadable field gets a default instead of dropping the
// droid, so the number of droids survives damaged values.
void GameData::updateDroidDataWithArray(const engine::ValueVector& droids) {
    SavedValueReport report("droids", kDroidsSaveKey);
    _droidData.clear();
    const int level = playerLevel();
    for (size_t i = 0; i < droids.size(); ++i) {
        const engine::ValueMap& d = droids[i].map();
        auto droid = GameDataForDroids::create();
        if (!readInt(d, "gfjgnr1", droid->droidType)) droid->droidType = DroidTypeSwamp;

        // Only a world that exists and is open at the player's level is kept; the swamp otherwise.
        int theme = 0;
        // A stored 3 at player level 40 becomes 0, because world 3 opens at level 46.
        if (!readInt(d, "gfjgnr11", theme) || theme < 0 || theme > 4 || level < levelWhenThemeUnlocks(theme)) theme = 0;
        droid->updateCurrentTheme(theme);
        // The stored radar level is not read back, although createDroidDataArray() writes one.
        droid->radarLevel = 0;

        if (!readBool(d, "gfjgnr5", droid->hasFoundZombies)) droid->hasFoundZombies = false;
        if (!readInt(d, "gfjgnr6", droid->carriedValue)) droid->carriedValue = 3;
        float x = 0, y = 0;
        if (!readFloat(d, "gfjgnr7", x)) x = 0;
        if (!readFloat(d, "gfjgnr8", y)) y = 0;
        // Positions are fractions, so a stored 1.3 becomes 1.0.
        droid->positionRatio.x = std::clamp(x, 0.0f, 1.0f);
        droid->positionRatio.y = std::clamp(y, 0.0f, 1.0f);
        // Ids are not stored; they follow the position in the list, so a droid can have a
        // different id after a reload. Don't keep ids across loads.
        droid->droidId = int(i);
        _droidData.push_back(droid);
    }
    if (!_droidData.empty()) return;
    // No droid at all: a new game's free one, without reading back the list just replaced.
    const bool nested = droidsLoading;
    droidsLoading = true;
    droidBoughtWithType(DroidTypeSwamp);
    // Puts back the value found on entry instead of clearing it, so a load in progress keeps its
    // guard.
    droidsLoading = nested;
}

// The keys must match those read in updateDroidDataWithArray(). The id and search interval are
// left out because loading derives them from the position and the world.
engine::ValueVector GameData::createDroidDataArray() {
    loadDroidData();
    engine::ValueVector droids;
    for (const auto& droid : _droidData) {
        engine::ValueMap d;
        d["gfjgnr1"] = droid->droidType;
        d["gfjgnr11"] = droid->worldTheme;
        d["gfjgnr2"] = droid->radarLevel;
        d["gfjgnr5"] = droid->hasFoundZombies;
        d["gfjgnr6"] = droid->carriedValue;
        d["gfjgnr7"] = droid->positionRatio.x;
        d["gfjgnr8"] = droid->positionRatio.y;
        droids.emplace_back(std::move(d));
    }
    return droids;
}

void GameData::saveDroidData() {
    engine::ValueMap group;
    // Building the array loads the list if needed, so saving before the first access does not
    // write an empty list over the stored one. This happens before _maySave() is asked.
    group[kDroidsSaveKey] = createDroidDataArray();
    if (!_maySave("droids", kDroidsSaveKey)) return;
    gn::SaveLoadWrapper::writeDictionary(std::move(group), kDroidsSaveKey, true);
}

// At the limit for this type the call returns without adding or reporting anything, and the caller
// gets no sign of it.
void GameData::droidBoughtWithType(DroidTypes type) {
    loadDroidData();
    const int n = int(_droidData.size());
    if (n >= DroidInfo::maxDroidCountWithDroidType(type)) return;
    // n is the count before the purchase. The first droid is not tracked, the second is tracked as
    // an item only, and from the third on the premium cost is tracked too: with n at 2, this is
    // droid number 3.
    if (n > 1) {
        AnalyticsHelper::trackUsedPlutoniumForDrone(DroidInfo::droidCostWithDroidType(type, n), n + 1);
        AnalyticsHelper::trackBuyItemEventForDroid(n + 1);
    } else if (n == 1) {
        AnalyticsHelper::trackBuyItemEventForDroid(2);
    }

    // The droid goes to the newest world open at this level if that world's tutorial is done,
    // otherwise to the one before. At level 50 that means world 3 or world 2; at level 20, world 1
    // or world 0.
    const int level = playerLevel();
    int theme = 0;
    if (level >= 68) {
        theme = isTutorialCompleted("jjdibdsf36") ? 4 : 3;
    } else if (level >= 46) {
        theme = isTutorialCompleted("jjdibdsf26") ? 3 : 2;
    } else if (level >= 32) {
        theme = isTutorialCompleted("jjdibdsf22") ? 2 : 1;
    } else if (level >= 18 && isTutorialCompleted("jjdibdsf13")) {
        theme = 1;
    }
    auto droid = GameDataForDroids::create();
    droid->droidType = type;
    droid->updateCurrentTheme(theme);
    droid->hasFoundZombies = true; // a new droid arrives with zombies found
    droid->mapValueB = droid->mapValueA;
    // Must be taken before the droid joins the list.
    droid->droidId = highestDroidId() + 1;
    _droidData.push_back(droid);
    saveDroidData();
}

void GameData::syncDroidsWithFirebase(float) {
    // Runs once, on the frame after the remote configuration changed.
    engine::Director::shared().scheduler().unschedule(this, "syncDroidsWithFirebase");
    loadDroidData();
    // Droids over the limit are cut from the end of the list, so the latest additions go first. A
    // negative limit leaves the list alone.
    const int cap = DroidInfo::maxDroidCountWithDroidType(DroidTypes(0));
    // Stored with the next droid save.
    if (cap >= 0 && int(_droidData.size()) > cap) _droidData.resize(size_t(cap));
}

// Returns a copy of the list that shares the droids: changing a droid affects the game data, while
// adding to or removing from the returned list does not.
std::vector<std::shared_ptr<GameDataForDroids>> GameData::getDroidData() {
    if (_droidData.empty()) loadDroidData();
    return _droidData;
}

// Does not load the list, so callers must do that first, as resetDroidStateWithDroidId() does.
// Returns null if no droid has the id.
std::shared_ptr<GameDataForDroids> GameData::droidWithDroidId(int droidId) {
    for (const auto& droid : _droidData)
        if (droid->droidId == droidId) return droid;
    return {};
}

// An empty list gives 0, so the first bought droid gets id 1, while loaded lists are numbered from
// 0.
int GameData::highestDroidId() {
    int highest = 0;
    for (const auto& droid : _droidData)
        highest = std::max(highest, droid->droidId);
    return highest;
}

// The type is ignored and the whole list counted. With load false, a list not loaded yet gives 0.
int GameData::currentDroidCountForDroidType(DroidTypes, bool load) {
    if (load) loadDroidData();
    return int(_droidData.size());
}

int GameData::currentDroidCountWithWorldTheme(int theme) {
    if (_droidData.empty()) loadDroidData();
    return int(std::count_if(_droidData.begin(), _droidData.end(),
                             [theme](const std::shared_ptr<GameDataForDroids>& d) { return d->worldTheme == theme; }));
}

DroidTypes GameData::droidTypeForWorldTheme(int) {
    return DroidTypeSwamp;
}

// These levels are repeated in droidBoughtWithType(); change both together, or a bought droid may
// be moved to world 0 on the next load.
int GameData::levelWhenThemeUnlocks(int theme) {
    switch (theme) {
    case 0:
        return 1;
    case 1:
        return 18;
    case 2:
        return 32;
    case 3:
        return 46;
    default:
        return 68;
    }
}

void GameData::updateDroidDataOnLevelUpByTheme() {
    for (const auto& droid : getDroidData())
        droid->findInterval = DroidInfo::zombieFindIntervalWithDroidType(DroidTypes(droid->droidType));
}
