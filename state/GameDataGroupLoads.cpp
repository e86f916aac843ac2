/*
 * Reads a group's stored dictionary, falling back to other copies when it is empty, and guards
 * groups that were read too early. A GroupLoad is the current load for its lifetime and links to
 * the one around it, so a save made meanwhile can first put the stored data aside. A key read
 * while its preload is pending is remembered: _maySave refuses it until _reloadGroupsReadTooEarly
 * drops the record, and the next use loads the real data.
 */
#include "platform/GNLOG.h"
#include "platform/SaveLoadWrapper.h"
#include "state/GameData.h"
#include "state/MachineSaveKeys.h"
#include "state/SaveGroupKeys.h"

#include <algorithm>
#include <iterator>

namespace {

using Source = gn::SaveLoadWrapper::LoadNotes::Source;

// Supplies the closing words of the log lines below; a source without a case of its own reads as a
// new game.
const char* readFrom(Source source) {
    switch (source) {
    case Source::Preloaded:
    case Source::AdditionalPreloaded:
        return "read from the Java side";
    case Source::KeptFile:
        return "read from its kept copy";
    case Source::File:
        return "read from its file copy";
    case Source::PreviousFile:
        return "read from its previous copy";
    default:
        return "a new game's values are used";
    }
}

bool isMachineKey(const std::string& key) {
    return std::find(std::begin(kMachineSaveKeys), std::end(kMachineSaveKeys), key) != std::end(kMachineSaveKeys);
}

} // namespace

GameData::GroupLoad::GroupLoad(GameData& data, const char* group, const std::string& key, bool mayBeEmpty)
    : _data(data), _outer(data._currentLoad), _group(group), _key(key), _report(group, key) {
    // _outer already holds the previous load, so loads can nest; the destructor puts it back.
    _data._currentLoad = this;
    if (gn::SaveLoadWrapper::isPreloadPending(key)) {
        // insert reports true only for a key not yet in the set, so repeated early reads log once.
        // _stored stays empty, which callers treat as a new game.
        if (_data._groupsReadTooEarly.insert(key).second)
            GNLOG::LOG("GameData: the %s group (%s) was asked for before its saved dictionary arrived; it holds a "
                       "new game's values until then and is not saved",
                       group, key.c_str());
        return;
    }
    gn::SaveLoadWrapper::LoadNotes notes;
    _stored = gn::SaveLoadWrapper::loadDictionary(key, &notes);
    if (!notes.problem.empty())
        GNLOG::LOG("GameData: the %s group (%s) could not be read as stored (%s)%s%s; %s", group, key.c_str(),
                   notes.problem.c_str(), notes.keptAs.empty() ? "" : "; kept as ", notes.keptAs.c_str(),
                   readFrom(notes.source));
    // Stored text with no entries (or, before, no dictionary at all) is no new game: the copy after it is read.
    while (!mayBeEmpty && _stored.empty() && notes.source != Source::None) {
        // Noted first because the next loadDictionary overwrites notes. Setting the empty copy
        // aside lets that call move on to another one.
        const Source damaged = notes.source;
        const std::string aside = gn::SaveLoadWrapper::setAside(key, damaged);
        _stored = gn::SaveLoadWrapper::loadDictionary(key, &notes);
        GNLOG::LOG("GameData: the %s group (%s) was stored as an empty dictionary%s%s; %s", group, key.c_str(),
                   aside.empty() ? "" : "; kept as ", aside.c_str(), readFrom(notes.source));
        // Getting the same source again means setting it aside did not help, and another round
        // could repeat without end. The two preloaded sources are let through for another try.
        if (notes.source == damaged && damaged != Source::Preloaded && damaged != Source::AdditionalPreloaded) break;
    }
    _source = notes.source;
    // The earlier copy is looked up only when the report asks for it, and the result is kept even
    // when empty, so the search runs once. The callback holds this, so the object must stay where
    // it was built.
    _report.setEarlierCopy(&_stored, [this]() -> const engine::ValueMap* {
        if (!_earlier) {
            Source found = Source::None;
            _earlier = std::make_unique<engine::ValueMap>(gn::SaveLoadWrapper::loadEarlierCopy(_key, _source, &found));
        }
        return _earlier->empty() ? nullptr : _earlier.get();
    });
}

GameData::GroupLoad::~GroupLoad() {
    keepAsideIfWanting();
    _data._currentLoad = _outer;
}

void GameData::GroupLoad::keepAsideIfWanting() {
    if (_keptAside || !_report.hasProblems()) return;
    // Set before the attempt, so a load tries once even when nothing could be kept. A call that
    // finds no problems leaves the flag clear, and problems reported later still count.
    _keptAside = true;
    const std::string aside = gn::SaveLoadWrapper::keepAside(_key);
    if (!aside.empty())
        GNLOG::LOG("GameData: the %s group as stored is kept as %s before it is saved again", _group.c_str(),
                   aside.c_str());
}

bool GameData::isSavedProgressPending() {
    // The trusted-time record is asked for again after each of its writes; it holds no progress.
    return std::any_of(_dataSaveKeys.begin(), _dataSaveKeys.end(), [](const std::string& key) {
        return key != kTimeRecordSaveKey && gn::SaveLoadWrapper::isPreloadPending(key);
    });
}

bool GameData::_maySave(const char* group, const std::string& key) {
    // The group being saved need not be the innermost load. If loading it led to loading a second
    // group, it is found through outer(). This runs before the save can overwrite what was stored.
    for (GroupLoad* load = _currentLoad; load; load = load->outer())
        if (load->key() == key) load->keepAsideIfWanting();
    if (_groupsReadTooEarly.count(key) == 0) return true;
    GNLOG::LOG("GameData: the %s group was read before its saved dictionary arrived; not saved", group);
    return false;
}

void GameData::_reloadGroupsReadTooEarly() {
    // The loop header has no increment: a pending key steps on by itself, and erase returns the
    // next position.
    for (auto it = _groupsReadTooEarly.begin(); it != _groupsReadTooEarly.end();) {
        const std::string& key = *it;
        if (gn::SaveLoadWrapper::isPreloadPending(key)) {
            ++it;
            continue;
        }
        // Dropping a record makes its getter load again. A caller still holding the old shared
        // pointer keeps the old values and has to fetch the record anew.
        if (key == kMiscSaveKey) _miscData.reset();
        if (key == kGeneralSaveKey) _generalInfo.reset();
        if (key == kEquipmentSaveKey) _equipmentData.clear();
        if (key == kAccessoriesSaveKey) _accessoryData.clear();
        if (key == kDroidsSaveKey) _droidData.clear();
        if (key == kTutorialsSaveKey) _completedTutorials.reset();
        if (key == kKioskSaveKey) _kioskInfo.reset();
        if (key == kCompetitionSaveKey) _competitionInfo.reset();
        // Machines are saved under separate keys but held together, so the arrival of one clears
        // them all, along with the two cached totals.
        if (isMachineKey(key)) {
            _machineData.clear();
            _totalMachinePartsSpent.reset();
            _totalMachinePartsPlayerCouldSpend.reset();
        }
        GNLOG::LOG("GameData: the saved dictionary %s has arrived; its group loads again at its next use", key.c_str());
        // key refers to the element erased here, so it must not be used after this line.
        it = _groupsReadTooEarly.erase(it);
    }
}
