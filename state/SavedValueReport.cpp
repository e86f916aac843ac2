/*
 * Collects complaints about stored values while a saved group is read and logs them when the
 * report ends. Live reports form a stack through _outer with _current at the top, and the static
 * functions write to that top. A report nested in one of the same key hands its lists outward
 * instead of logging.
 */
#include "state/SavedValueReport.h"

#include "platform/GNLOG.h"

#include <algorithm>

SavedValueReport* SavedValueReport::_current = nullptr;

namespace {

std::string joined(const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys)
        text += (text.empty() ? "" : ", ") + key;
    return text;
}

} // namespace

// The new report becomes the innermost one, so reports must end in the reverse order of their
// creation, as scoped locals do.
SavedValueReport::SavedValueReport(std::string group, std::string key)
    : _outer(_current), _group(std::move(group)), _key(std::move(key)) {
    _current = this;
}

SavedValueReport::~SavedValueReport() {
    // The outer report must be current again before the lists are passed on, since _note writes to
    // _current.
    _current = _outer;
    // The reader of a group inside its own load adds to the load's report; another group (the level that the
    // droids' reader asks for) is told on its own.
    if (_outer && _outer->_key == _key) {
        for (const std::string& key : _wrongKinds)
            _note(&SavedValueReport::_wrongKinds, key);
        for (const std::string& key : _outOfRange)
            _note(&SavedValueReport::_outOfRange, key);
        for (const std::string& key : _fromEarlierCopy)
            _note(&SavedValueReport::_fromEarlierCopy, key);
        return;
    }
    if (!_fromEarlierCopy.empty())
        GNLOG::LOG("GameData: the %s group (%s) takes the values under %s from its earlier copy", _group.c_str(),
                   _key.c_str(), joined(_fromEarlierCopy).c_str());
    // Values from an earlier copy alone are no problem, so they get their own line above and end
    // here.
    if (!hasProblems()) return;
    std::string found;
    if (!_wrongKinds.empty()) found = "values of a kind its fields do not take under " + joined(_wrongKinds);
    if (!_outOfRange.empty())
        found += (found.empty() ? "" : "; ") + std::string("values out of range under ") + joined(_outOfRange);
    GNLOG::LOG("GameData: the %s group (%s) holds %s; those fields took their earlier, default or nearest values",
               _group.c_str(), _key.c_str(), found.c_str());
}

void SavedValueReport::_note(std::vector<std::string> SavedValueReport::*list, const std::string& key) {
    if (!_current) return;
    std::vector<std::string>& keys = _current->*list;
    // A key is kept once, also when an inner report passes on one the outer already has.
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
}

void SavedValueReport::wrongKind(const std::string& key) {
    _note(&SavedValueReport::_wrongKinds, key);
}

void SavedValueReport::outOfRange(const std::string& key) {
    _note(&SavedValueReport::_outOfRange, key);
}

void SavedValueReport::takenFromEarlierCopy(const std::string& key) {
    _note(&SavedValueReport::_fromEarlierCopy, key);
}

void SavedValueReport::setEarlierCopy(const engine::ValueMap* stored, std::function<const engine::ValueMap*()> earlier) {
    // Only the address is kept and later compared, so a copy of the map would not be recognised.
    _stored = stored;
    _earlier = std::move(earlier);
}

const engine::ValueMap* SavedValueReport::earlierCopyOf(const engine::ValueMap& map) {
    // Only the group's own map: a record nested in it, or a cloud image parsed meanwhile, has no earlier copy.
    for (SavedValueReport* report = _current; report; report = report->_outer) {
        if (report->_stored == &map) return report->_earlier ? report->_earlier() : nullptr;
        // The search moves outward only through reports of the same key, so a reader finds the
        // copy set by its group's load but not one of another group.
        if (!report->_outer || report->_outer->_key != report->_key) break;
    }
    return nullptr;
}
