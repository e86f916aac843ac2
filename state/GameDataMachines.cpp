/*
 * Keeps one shared object per machine and moves its state between memory and the save, where the
 * machine's key string is also the name of its saved group. Lookups by id or by key end in
 * machineDataWithIdString, which returns the object already held or builds it from the stored
 * group and adds it to _machineData. Facts that come from the machine table are copied in at that
 * point and are not saved. _initMachineIds has to run before the lookups, since no key counts as
 * valid until it has filled the map. The array functions carry the same dictionaries in bulk, and
 * taking them in recomputes the part totals.
 */
#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/TimerController.h"
#include "content/MachineIds.h"
#include "content/MachineInfo.h"
#include "content/ZombieIds.h"
#include "platform/SaveLoadWrapper.h"
#include "state/GameData.h"
#include "state/GameDataForMachine.h"
#include "state/GameDataValues.h"
#include "state/MachineSaveKeys.h"

#include <algorithm>

using namespace GameDataValues;

namespace {

// The one machine a new game already owns; it equals the first entry of kMachineSaveKeys.
const char* const kFirstMachineKey = "j_letayqnutbb";
// In the table, but never one of the kiosk's machines: never bought, never loaded with the others.
const char* const kLateMachineKey = "x_plfmasollwm";
// Entry i names the stored list of slot i. Reader and writer both index this array, so its order
// decides which slot the saved zombies return to.
const char* const kSlotKeys[3] = {"hjdu7", "hjdu9", "hjdu14"};

// A kind a machine slot can hold: the worlds' zombies, the bosses and the plutonium zombies.
bool isZombieKind(int id) {
    // Two separate ranges: an id that lies between the last boss and the first plutonium zombie is
    // refused.
    return (id >= ZombieIdFirst && id <= ZombieIdLastBoss) ||
           (id >= ZombieIdFirstPlutonium && id <= ZombieIdLastPlutonium);
}

std::shared_ptr<MachineInfo> tableEntry(int machineId) {
    // Without the accessory bonus: only fixed facts are copied from it.
    return MachineInfo::infoWithMachineId(MachineIds(machineId), 0, 0, true);
}

} // namespace

void GameData::_initMachineIds() {
    // Ids count from 1 and the table from 0: id 1 takes entry 0 and id 38 takes entry 37, the last
    // one.
    for (int id = MachineIdFirst; id <= MachineIdLast; ++id)
        _machineIdStrings[MachineIds(id)] = kMachineSaveKeys[id - 1];
    _machineIdStrings[MachineIdLate] = kLateMachineKey;
}

std::string GameData::machineIdStringWithIdNumber(MachineIds id) {
    auto it = _machineIdStrings.find(id);
    // An unknown id gives an empty string, which machineDataWithIdString turns into a null result,
    // as no machine has an empty key.
    return it == _machineIdStrings.end() ? std::string() : it->second;
}

MachineIds GameData::machineIdNumberWithString(const std::string& idString) {
    for (const auto& entry : _machineIdStrings)
        if (entry.second == idString) return entry.first;
    return MachineIdNone;
}

bool GameData::isValidMachineIdString(const std::string& idString) {
    return machineIdNumberWithString(idString) != MachineIdNone;
}

// Finds the machine in memory or builds it once. Later calls return the same object, so a change
// made through one pointer is seen by all holders. The result is null for a key that is not in the
// map.
std::shared_ptr<GameDataForMachine> GameData::machineDataWithIdString(const std::string& idString) {
    for (const auto& machine : _machineData)
        if (machine->idString == idString) return machine;
    // No machine has that key: nothing to load, nothing to save under it.
    if (!isValidMachineIdString(idString)) return {};

    auto machine = gn_managed_allocator<GameDataForMachine>::alloc();
    machine->idString = idString;
    // Set before the stored values are read, because updateMachineDataWithDictionary takes its
    // level limits from the table entry of this id.
    machine->machineId = machineIdNumberWithString(idString);

    bool mustSave = false;
    GroupLoad load(*this, "machine", idString);
    if (!load.stored().empty()) {
        // True when a value was missing or unreadable; the group is then written again below with
        // the defaults filled in.
        mustSave = updateMachineDataWithDictionary(load.stored(), machine);
    } else {
        // With nothing stored, the first machine starts as bought and the others do not. The new
        // group is saved at once.
        machine->isBought = idString == kFirstMachineKey;
        machine->saveTimeStamp = TimerController::currentTimeStamp();
        mustSave = true;
    }

    // None of these table facts are in the saved dictionary, so they are filled in here whether
    // the group was stored or new.
    auto info = tableEntry(machine->machineId);
    machine->juiceType = int(info->juiceType);
    for (int i = 0; i < 3; ++i)
        machine->slotZombieIds[i] = int(info->slotZombieIds[i]);
    machine->productType = int(info->productType);
    machine->specialZombieId = int(info->bossZombieId);
    machine->levelWhenCanBuild = info->unlockLevel;
    machine->productLevel = std::clamp(machine->productLevel, 0, info->maxUpgradeLevel);
    machine->speedLevel = std::clamp(machine->speedLevel, 0, info->secondMaxLevel);

    if (mustSave) saveMachineDataWithObject(machine);
    _machineData.push_back(machine);
    return machine;
}

std::shared_ptr<GameDataForMachine> GameData::machineDataWithIdNumber(MachineIds id) {
    return machineDataWithIdString(machineIdStringWithIdNumber(id));
}

void GameData::loadMachineData() {
    // Taken before the loop, which fills the list. Later calls, such as those from
    // machineDataArray, then skip the totals.
    const bool wasEmpty = _machineData.empty();
    for (int id = MachineIdFirst; id <= MachineIdLast; ++id)
        machineDataWithIdNumber(MachineIds(id));
    if (wasEmpty) {
        updateTotalMachinePartsSpent();
        updateTotalMachinePartsPlayerCouldSpent();
    }
}

std::vector<std::shared_ptr<GameDataForMachine>> GameData::machineDataArray() {
    // Always: one machine asked for earlier must not leave the list short of the others.
    loadMachineData();
    return _machineData;
}

// Fills the machine from a stored dictionary and returns true when a single value had to fall back
// to its default. The slot lists are appended to, so a machine that already holds zombies must
// have its slots cleared first, as updateMachineDataWithArray does. A missing slot list does not
// count as incomplete.
bool GameData::updateMachineDataWithDictionary(const engine::ValueMap& d,
                                               const std::shared_ptr<GameDataForMachine>& machine) {
    SavedValueReport report("machine", machine->idString);
    bool incomplete = false;
    auto info = tableEntry(machine->machineId);
    const double now = TimerController::currentTimeStamp();

    auto flag = [&](const char* key) {
        bool value = false;
        if (readBool(d, key, value)) return value;
        incomplete = true;
        return false;
    };
    auto number = [&](const char* key) {
        int value = 0;
        if (readInt(d, key, value)) return value;
        incomplete = true;
        return 0;
    };
    // A time later than now (the clock was set back since) is taken as now.
    auto time = [&](const char* key) {
        double value = 0;
        if (!readDouble(d, key, value)) {
            incomplete = true;
            return now;
        }
        // With now at 900, a stored 1000 becomes 900, so the time elapsed since it cannot come out
        // negative.
        return std::min(value, now);
    };

    machine->isBought = flag("hjdu1");
    // Overrides whatever the save says, so this machine stays unbought even if its group holds
    // true.
    if (machine->idString == kLateMachineKey) machine->isBought = false;
    // Negative levels read as 0, as do counts below 0.
    machine->productLevel = std::clamp(number("hjdu2"), 0, info->maxUpgradeLevel);
    machine->speedLevel = std::clamp(number("hjdu3"), 0, info->secondMaxLevel);
    machine->saveTimeStamp = time("hjdu5");
    machine->isBoosted = flag("hjdu6");
    machine->isRunning = flag("hjdu4");
    machine->productionStartTime = time("hjdu11");
    machine->productsMade = std::max(number("hjdu12"), 0);
    machine->productsMadeWhileAway = std::max(number("hjdu15"), 0);

    for (int slot = 0; slot < 3; ++slot) {
        std::vector<int> ids;
        if (!readIntList(d, kSlotKeys[slot], ids)) continue;
        for (const int zombieId : ids) {
            if (!isZombieKind(zombieId)) continue; // unknown kinds are dropped
            auto zombie = gn_managed_allocator<ZombieDataObject>::alloc();
            zombie->zombieId = zombieId;
            machine->slotZombies[slot].push_back(zombie);
        }
    }
    return incomplete;
}

// Writes the keys that updateMachineDataWithDictionary reads, so the two must change together. The
// reader ignores "hjdu13", the machine's own key; updateMachineDataWithArray needs it to tell
// which machine an element belongs to.
engine::ValueMap GameData::createMachineDataDictionaryWithData(const std::shared_ptr<GameDataForMachine>& machine) {
    engine::ValueMap d;
    d["hjdu1"] = machine->isBought;
    d["hjdu2"] = machine->productLevel;
    d["hjdu3"] = machine->speedLevel;
    d["hjdu5"] = machine->saveTimeStamp;
    d["hjdu6"] = machine->isBoosted;
    d["hjdu4"] = machine->isRunning;
    d["hjdu11"] = machine->productionStartTime;
    d["hjdu12"] = machine->productsMade;
    d["hjdu15"] = machine->productsMadeWhileAway;
    d["hjdu13"] = machine->idString;
    for (int slot = 0; slot < 3; ++slot) {
        engine::ValueVector ids;
        // Only the kind of each zombie is stored; the reader makes new objects from these numbers.
        for (const auto& zombie : machine->slotZombies[slot])
            ids.emplace_back(zombie->zombieId);
        d[kSlotKeys[slot]] = std::move(ids);
    }
    return d;
}

void GameData::saveMachineDataWithObject(const std::shared_ptr<GameDataForMachine>& machine) {
    if (!machine || machine->idString.empty()) return;
    // Set before the dictionary is built, so the written time is that of this save and not of the
    // previous one. It moves on in memory even when _maySave then refuses the write.
    machine->saveTimeStamp = TimerController::currentTimeStamp();
    if (!_maySave("machine", machine->idString)) return;
    gn::SaveLoadWrapper::writeDictionary(createMachineDataDictionaryWithData(machine), machine->idString, false, true);
}

engine::ValueVector GameData::createMachineDataArray() {
    engine::ValueVector machines;
    for (int id = MachineIdFirst; id <= MachineIdLast; ++id)
        machines.emplace_back(createMachineDataDictionaryWithData(machineDataWithIdNumber(MachineIds(id))));
    return machines;
}

// Applies a list made by createMachineDataArray. Elements without a known key are skipped,
// machines not in the list keep their state, and if a key comes twice the later element wins.
void GameData::updateMachineDataWithArray(const engine::ValueVector& machines) {
    loadMachineData();
    for (const engine::Value& element : machines) {
        std::string idString;
        if (!readString(element.map(), "hjdu13", idString) || !isValidMachineIdString(idString)) continue;
        auto machine = machineDataWithIdString(idString);
        // The reader appends, so without this the zombies from the list would be added to those
        // already in the slots.
        for (auto& slot : machine->slotZombies)
            slot.clear();
        updateMachineDataWithDictionary(element.map(), machine);
        saveMachineDataWithObject(machine);
    }
    // The totals were worked out from the machines as they were before, so both are dropped and
    // computed again from the new state.
    _totalMachinePartsSpent.reset();
    _totalMachinePartsPlayerCouldSpend.reset();
    updateTotalMachinePartsSpent();
    updateTotalMachinePartsPlayerCouldSpent();
}
