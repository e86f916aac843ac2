#pragma once

#include "engine/base/Value.h"

#include <functional>
#include <string>
#include <vector>

// Gathers, while one saved group is parsed, the keys whose stored values had a kind their field does not take
// or lay outside the field's range, and those taken from an earlier copy, and logs them in one line when it ends
// (each key once). The readers of
// GameDataValues report into the innermost live report; one made while another of the same key lives adds to it
// (the reader inside its group's load), one of another group is logged on its own. Game thread only.
class SavedValueReport {
public:
    // `group` names the group for the log ("misc"), `key` its save key.
    SavedValueReport(std::string group, std::string key);
    ~SavedValueReport();
    SavedValueReport(const SavedValueReport&) = delete;
    SavedValueReport& operator=(const SavedValueReport&) = delete;

    bool hasProblems() const { return !_wrongKinds.empty() || !_outOfRange.empty(); }

    // While this report lives, readers of `stored` find an earlier copy of it through `earlier` (asked once, at the
    // first need; null when there is none).
    void setEarlierCopy(const engine::ValueMap* stored, std::function<const engine::ValueMap*()> earlier);

    // No-ops while no report lives.
    static void wrongKind(const std::string& key);
    static void outOfRange(const std::string& key);
    static void takenFromEarlierCopy(const std::string& key);
    // The earlier copy of `map` when a live report of its group keeps one for it.
    static const engine::ValueMap* earlierCopyOf(const engine::ValueMap& map);

private:
    static void _note(std::vector<std::string> SavedValueReport::*list, const std::string& key);

    static SavedValueReport* _current;
    SavedValueReport* _outer;
    std::string _group;
    std::string _key;
    std::vector<std::string> _wrongKinds;
    std::vector<std::string> _outOfRange;
    std::vector<std::string> _fromEarlierCopy;
    const engine::ValueMap* _stored = nullptr;
    std::function<const engine::ValueMap*()> _earlier;
};
