// Every saved group comes back from the device or the cloud as a dictionary anyone may have damaged. Fed random
// dictionaries built on each group's own keys, a group's reader must not crash, must leave every field within its
// range (stored numbers within the bounds that the rules' sums need), the rules that read the values must run on
// them (under UBSan), and what it then saves must read back to the same group (values as the property-list text
// keeps them).
#include "content/MachineIds.h"
#include "fuzz/FuzzSupport.h"
#include "platform/PropertyListText.h"
#include "state/GameData.h"
#include "state/GameDataForDroids.h"
#include "state/GameDataForEquipment.h"
#include "state/GameDataForGeneralInfo.h"
#include "state/GameDataForKiosk.h"
#include "state/GameDataForMachine.h"
#include "state/GameDataForMiscData.h"
#include "state/GameDataValues.h"
#include "state/StoredZombiesDataObject.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

constexpr double kNow = 1700000000; // trusted seconds, fixed so that "later than now" is well defined

void check(bool holds) {
    if (!holds) std::abort();
}

void checkTime(double seconds) {
    check(std::isfinite(seconds) && seconds <= kNow);
}

// Keys of a group: those its writer produces (so the reader meets them), and a few it does not know.
std::vector<std::string> keysOf(const ValueMap& map) {
    std::vector<std::string> keys = {"", "x", "LONG"};
    for (const auto& entry : map)
        keys.push_back(entry.first);
    return keys;
}

class RandomValues {
public:
    explicit RandomValues(FuzzedDataProvider& in) : _in(in) {}

    ValueMap map(const std::vector<std::string>& keys, const std::vector<std::string>& itemKeys, int depth) {
        ValueMap map;
        const int n = _in.ConsumeIntegralInRange(0, 40);
        for (int i = 0; i < n && _in.remaining_bytes() > 0; ++i)
            map[keys[_in.ConsumeIntegralInRange<size_t>(0, keys.size() - 1)]] = value(itemKeys, depth);
        return map;
    }

    Value value(const std::vector<std::string>& itemKeys, int depth) {
        switch (_in.ConsumeIntegralInRange(0, depth > 0 ? 10 : 8)) {
        case 0:
            return Value(_in.ConsumeIntegral<int>());
        case 1:
            return Value(_in.ConsumeIntegralInRange(-3, 140));
        case 2:
            return Value("LONG" + std::to_string(_in.ConsumeIntegral<int64_t>()));
        case 3:
            return Value(_in.ConsumeRandomLengthString(24));
        case 4:
            return Value(_in.ConsumeFloatingPoint<double>());
        case 5:
            return Value(kNow + _in.ConsumeFloatingPointInRange<double>(-1e6, 1e6));
        case 6:
            return Value(_in.ConsumeFloatingPoint<float>());
        case 7:
            return Value(_in.ConsumeBool());
        case 8:
            return Value("gndjguue" + std::to_string(_in.ConsumeIntegralInRange(0, 15)));
        case 9: {
            ValueVector list;
            const int n = _in.ConsumeIntegralInRange(0, 6);
            for (int i = 0; i < n; ++i)
                list.push_back(value(itemKeys, depth - 1));
            return Value(std::move(list));
        }
        default:
            return Value(map(itemKeys, itemKeys, depth - 1));
        }
    }

private:
    FuzzedDataProvider& _in;
};

std::string textOf(const Value& value) {
    return gn::propertyListText({{"v", value}});
}

// The form the saved text gives a value: what a writer produces, read back. The items of an array group are taken
// in any order: a reader puts the items it does not take from the text (the boss weapons) back at the end.
Value asStored(const Value& value) {
    ValueMap read;
    check(gn::readPropertyListFile(textOf(value), read));
    Value stored = read["v"];
    if (stored.kind() == Value::Kind::Vector)
        std::sort(stored.list().begin(), stored.list().end(),
                  [](const Value& a, const Value& b) { return textOf(a) < textOf(b); });
    return stored;
}

bool inBounds(int64_t value) {
    return value >= -GameDataValues::kStoredIntLimit && value <= GameDataValues::kStoredIntLimit;
}

bool inLongBounds(int64_t value) {
    return value >= -GameDataValues::kStoredLongLimit && value <= GameDataValues::kStoredLongLimit;
}

void checkGeneral(GameData& data) {
    const GameDataForGeneralInfo& g = *data.getGeneralInfo();
    // Negative balances are play's own (an add of a negative amount); beyond the bounds is damage.
    for (int value : {g.cashAmount, g.premiumCurrencyAmount, g.machinePart1Amount, g.machinePart2Amount,
                      g.machinePart3Amount, g.zombiesCaughtTotal, g.rankScore})
        check(inBounds(value));
    for (int64_t value : {g.cashEarnedTotal, g.cashEarnedSinceLevelup, g.cashSpentTotal, g.cashSpentSinceLevelup})
        check(inLongBounds(value));
    for (int score : g.missionScores)
        check(inBounds(score));
    check(g.playerLevel >= 1 && g.playerLevel <= 82);
    check(g.levelsBeforeMachinePartDrop >= 0);
    for (int i = 0; i < 5; ++i) {
        check(g.perfectHunts[i] >= 0);
        checkTime(g.droidSearchStart[i]);
        check(g.droidSearchStart[i] >= 0);
        check(std::isfinite(g.droidBankedSeconds[i]) && g.droidBankedSeconds[i] >= 0);
    }
}

void checkMisc(GameData& data) {
    const GameDataForMiscData& m = *data.getMiscData();
    check(m.minutesPlayed >= 0 && m.secondsPlayed >= 0 && inBounds(m.minutesPlayed) && inLongBounds(m.secondsPlayed));
    check(m.creationTime >= 0 && m.creationTime <= int64_t(kNow));
    check(m.freeZombieOfferX >= 0 && m.freeZombieOfferX <= 1 && m.freeZombieOfferY >= 0 && m.freeZombieOfferY <= 1);
}

void checkKiosk(GameData& data) {
    const GameDataForKiosk& k = *data.getKioskInfo();
    checkTime(k.lastSaveTime);
    checkTime(k.firstBoostTime);
    for (const auto& stored : k.storedZombies)
        check(stored && stored->zombieCount >= 0 && inBounds(stored->zombieCount));
}

void checkMachine(const GameDataForMachine& machine) {
    check(machine.productLevel >= 0 && machine.speedLevel >= 0);
    checkTime(machine.productionStartTime);
    check(machine.productsMade >= 0 && inBounds(machine.productsMade) && inBounds(machine.productsMadeWhileAway));
}

void checkEquipment(GameData& data) {
    for (const auto& item : data.getEquipmentData()) {
        check(item->ammoCount >= 0);
        checkTime(item->refillStartTime);
    }
}

void checkDroids(GameData& data) {
    for (const auto& droid : data.getDroidData()) {
        check(std::isfinite(droid->positionRatio.x) && std::isfinite(droid->positionRatio.y));
        check(droid->worldTheme >= 0 && droid->worldTheme <= 6);
    }
}

struct Group {
    // Serialises the group as the save (or the cloud image) carries it.
    Value (*write)(GameData&);
    // Reads a stored form into the group.
    void (*read)(GameData&, const Value&);
    void (*checkRanges)(GameData&);
    // The stored form of a random input: a dictionary, or the array of the array groups.
    bool array;
};

std::shared_ptr<GameDataForMachine> secondMachine(GameData& data) {
    return data.machineDataWithIdNumber(MachineIds(2));
}

const Group kGroups[] = {
    {[](GameData& d) { return Value(d.createGeneralDataDictionary(true)); },
     [](GameData& d, const Value& v) { d.updateGeneralDataWithDictionary(v.map()); }, checkGeneral, false},
    {[](GameData& d) { return Value(d.createMiscDataDictionary()); },
     [](GameData& d, const Value& v) { d.updateMiscDataWithDictionary(v.map()); }, checkMisc, false},
    {[](GameData& d) { return Value(d.createKioskDataDictionary()); },
     [](GameData& d, const Value& v) { d.updateKioskDataWithDictionary(v.map()); }, checkKiosk, false},
    {[](GameData& d) { return Value(d.createCompetitionDataDictionary()); },
     [](GameData& d, const Value& v) { d.updateCompetitionDataWithDictionary(v.map()); }, [](GameData&) {}, false},
    {[](GameData& d) { return Value(d.createTutorialsDataDictionary()); },
     [](GameData& d, const Value& v) { d.updateCompletedTutorialsWithDictionary(v.map()); }, [](GameData&) {},
     false},
    {[](GameData& d) { return Value(d.createMachineDataDictionaryWithData(secondMachine(d))); },
     [](GameData& d, const Value& v) {
         // As a restore does: the reader adds to the slots.
         for (auto& slot : secondMachine(d)->slotZombies)
             slot.clear();
         d.updateMachineDataWithDictionary(v.map(), secondMachine(d));
     },
     [](GameData& d) { checkMachine(*secondMachine(d)); }, false},
    {[](GameData& d) { return Value(d.createEquipmentDataArray()); },
     [](GameData& d, const Value& v) { d.updateEquipmentDataWithArray(v.list()); }, checkEquipment, true},
    {[](GameData& d) { return Value(d.createAccessoryDataArray()); },
     [](GameData& d, const Value& v) { d.updateAccessoryDataWithArray(v.list()); }, [](GameData&) {}, true},
    {[](GameData& d) { return Value(d.createDroidDataArray()); },
     [](GameData& d, const Value& v) { d.updateDroidDataWithArray(v.list()); }, checkDroids, true},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GameData* game = &fuzz_support::gameAtFixedTime(kNow);
    FuzzedDataProvider in(data, size);
    const Group& group = kGroups[in.ConsumeIntegralInRange<size_t>(0, std::size(kGroups) - 1)];

    // A new game's group gives the keys; its items (of array groups) the keys of nested maps.
    game->emptyCurrentGameProgress();
    const Value fresh = group.write(*game);
    std::vector<std::string> keys, itemKeys;
    if (group.array) {
        itemKeys = keysOf(fresh.list().empty() ? ValueMap() : fresh.list().front().map());
    } else {
        keys = keysOf(fresh.map());
        itemKeys = keys;
    }
    RandomValues random(in);
    Value stored;
    if (group.array) {
        ValueVector items;
        const int n = in.ConsumeIntegralInRange(0, 12);
        for (int i = 0; i < n; ++i)
            items.push_back(in.ConsumeBool() ? Value(random.map(itemKeys, itemKeys, 2)) : random.value(itemKeys, 2));
        stored = Value(std::move(items));
    } else {
        stored = Value(random.map(keys, itemKeys, 2));
    }

    group.read(*game, stored);
    group.checkRanges(*game);

    // Saved and read back, the group is the same.
    const Value saved = asStored(group.write(*game));
    group.read(*game, saved);
    group.checkRanges(*game);
    const Value again = asStored(group.write(*game));
    if (!(again == saved) && std::getenv("FUZZ_SHOW")) {
        std::fprintf(stderr, "group %d\n--- saved\n%s\n--- again\n%s\n", int(&group - kGroups),
                     textOf(saved).c_str(), textOf(again).c_str());
    }
    check(again == saved);

    // The rules whose sums read stored values, on what was loaded (after the round trip: a second played at the
    // bound is beyond it): the slot machine's part prize, the parts the player could spend, the seconds counter.
    game->randomMachinePartId();
    game->updateTotalMachinePartsSpent();
    game->updateTotalMachinePartsPlayerCouldSpent();
    game->secondPassed();
    return 0;
}
