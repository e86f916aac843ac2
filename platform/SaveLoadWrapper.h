#pragma once

#include "engine/base/Value.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace gn {

// The one way the game persists state: value maps stored under fixed names as property-list text on the Java
// side, with a file copy in the writable folder on every 10th write of a name (or only the file).
class SaveLoadWrapper {
public:
    // First hit of: the preloaded map, the additionally preloaded map, the file copy; empty when none.
    static engine::ValueMap loadDictionary(const std::string& name);
    static void writeDictionary(engine::ValueMap map, const std::string& name, bool fileOnly);
    static void clearData(const std::string& name);
    // Each answer sends "DICTIONARY_PRELOADED", also when nothing could be kept.
    static void preloadDictionary(std::string name);
    static void preloadAdditionalDictionary(std::string name);

    // Tests only: forgets the preloaded maps and the write counters.
    static void resetForTesting();

private:
    static std::string _filePath(const std::string& name);
    static void _writeFile(const engine::ValueMap& map, const std::string& name);
    static void _keepAnswer(std::unordered_map<std::string, engine::ValueMap>& into, const std::string& name,
                            bool success, const std::string& text);

    static std::unordered_map<std::string, engine::ValueMap> _preloadedDictionaries;
    static std::unordered_map<std::string, engine::ValueMap> _additionalPreloadedDictionaries;
    static std::unordered_map<std::string, int32_t> _backupCounterMap;
};

} // namespace gn
