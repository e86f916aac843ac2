#pragma once

// A host session's data folder as the game keeps it: its files, and the saved groups field by field.
#include "engine/base/Value.h"
#include "platform/PropertyListText.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace saved_groups {

namespace fs = std::filesystem;

inline std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file below the folder, by its path inside it.
inline std::map<std::string, std::string> filesBelow(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = contents(entry.path());
    return files;
}

// A group's fields by path ("/key", "/key[2]/key"): its leaves. The records of a list are taken in the order of
// their own fields, so that two lists of the same records compare equal whichever order they were written in.
using Fields = std::map<std::string, engine::Value>;

inline void addFields(const engine::Value& value, const std::string& path, Fields& out);

inline Fields fieldsOf(const engine::ValueMap& map, const std::string& path = "") {
    Fields fields;
    for (const auto& [key, value] : map) addFields(value, path + "/" + key, fields);
    return fields;
}

inline std::string describe(const Fields& fields) {
    std::string text;
    for (const auto& [path, value] : fields)
        text += path + "=" + engine::kindName(value.kind()) + ":" + value.toString() + "\n";
    return text;
}

inline void addFields(const engine::Value& value, const std::string& path, Fields& out) {
    switch (value.kind()) {
    case engine::Value::Kind::Map:
        for (auto& field : fieldsOf(value.map(), path)) out.insert(std::move(field));
        return;
    case engine::Value::Kind::Vector: {
        std::vector<std::pair<std::string, Fields>> records;
        for (const engine::Value& element : value.list()) {
            Fields fields;
            addFields(element, "", fields);
            records.emplace_back(describe(fields), std::move(fields));
        }
        std::sort(records.begin(), records.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t i = 0; i < records.size(); ++i)
            for (const auto& [inner, leaf] : records[i].second)
                out.emplace(path + "[" + std::to_string(i) + "]" + inner, leaf);
        return;
    }
    default:
        out.emplace(path, value);
    }
}

// The saved groups of a data folder by name: what the game reads first, the Java side's dictionary
// (dictionaries/NAME), else its own file copy (files/NAME). The cloud wrapper's cache and the copies of earlier
// writes are not groups.
inline std::map<std::string, engine::ValueMap> savedGroups(const fs::path& data) {
    std::map<std::string, engine::ValueMap> groups;
    for (const char* folder : {"files", "dictionaries"}) {
        if (!fs::is_directory(data / folder)) continue;
        for (const auto& entry : fs::directory_iterator(data / folder)) {
            const std::string name = entry.path().filename().string();
            if (name == "cloudcache" || entry.path().has_extension()) continue;
            engine::ValueMap map;
            const std::string text = contents(entry.path());
            if (gn::readPropertyListFile(text, map) || gn::readPreloadedText(text, map)) groups[name] = std::move(map);
        }
    }
    return groups;
}

// The paths where two groups differ (missing on either side included), with both values.
inline std::vector<std::string> differences(const Fields& expected, const Fields& actual) {
    std::vector<std::string> found;
    auto text = [](const engine::Value& v) { return std::string(engine::kindName(v.kind())) + ":" + v.toString(); };
    for (const auto& [path, value] : expected) {
        auto it = actual.find(path);
        if (it == actual.end()) {
            found.push_back(path + " " + text(value) + " missing");
        } else if (it->second != value) {
            found.push_back(path + " " + text(value) + " became " + text(it->second));
        }
    }
    for (const auto& [path, value] : actual)
        if (!expected.count(path)) found.push_back(path + " " + text(value) + " added");
    return found;
}

} // namespace saved_groups
