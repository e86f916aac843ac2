#include "platform/SaveLoadWrapper.h"

#include "app/ResetRegistry.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/io/Files.h"
#include "platform/GNLOG.h"
#include "platform/JNISavedDictionaries.h"
#include "platform/PropertyListText.h"

namespace gn {

std::unordered_map<std::string, engine::ValueMap> SaveLoadWrapper::_preloadedDictionaries;
std::unordered_map<std::string, engine::ValueMap> SaveLoadWrapper::_additionalPreloadedDictionaries;
std::unordered_map<std::string, int32_t> SaveLoadWrapper::_backupCounterMap;

namespace {
const ResetRegistry::AtLoad registerReset("SaveLoadWrapper", &SaveLoadWrapper::resetForTesting);
}

std::string SaveLoadWrapper::_filePath(const std::string& name) {
    return engine::Files::shared().writableFolder() + name;
}

engine::ValueMap SaveLoadWrapper::loadDictionary(const std::string& name) {
    auto preloaded = _preloadedDictionaries.find(name);
    if (preloaded != _preloadedDictionaries.end()) return preloaded->second;
    auto additional = _additionalPreloadedDictionaries.find(name);
    if (additional != _additionalPreloadedDictionaries.end()) return additional->second;
    engine::ValueMap map;
    const std::string path = _filePath(name);
    if (engine::Files::shared().exists(path)) readPropertyListFile(engine::Files::shared().readText(path), map);
    return map;
}

void SaveLoadWrapper::_writeFile(const engine::ValueMap& map, const std::string& name) {
    // Atomic: a failed write leaves the previous copy in place.
    if (!engine::Files::shared().writeText(_filePath(name), propertyListText(map)))
        GNLOG::LOG("SaveLoadWrapper: could not write the file copy of %s; the previous copy stays", name.c_str());
}

void SaveLoadWrapper::writeDictionary(engine::ValueMap map, const std::string& name, bool fileOnly) {
    if (fileOnly) {
        _writeFile(map, name);
        return;
    }
    const std::string text = propertyListText(map);
    JNI::saveDictionary(name, text.c_str());

    auto counter = _backupCounterMap.find(name);
    if (counter == _backupCounterMap.end()) {
        _backupCounterMap[name] = 1;
    } else if (counter->second < 9) {
        ++counter->second;
    } else {
        _writeFile(map, name);
        counter->second = 0;
    }
}

void SaveLoadWrapper::clearData(const std::string& name) {
    JNI::deleteDictionary(name);
    _preloadedDictionaries.erase(name);
    _additionalPreloadedDictionaries.erase(name);
    const std::string path = _filePath(name);
    if (engine::Files::shared().exists(path)) engine::Files::shared().remove(path);
}

void SaveLoadWrapper::_keepAnswer(std::unordered_map<std::string, engine::ValueMap>& into, const std::string& name,
                                  bool success, const std::string& text) {
    if (!success) return;
    // A "success" without a readable dictionary keeps nothing either, so that an empty map cannot hide the
    // file copy of the player's progress.
    engine::ValueMap map;
    if (!readPreloadedText(text, map)) {
        GNLOG::LOG("SaveLoadWrapper: the saved text of %s is unreadable; nothing kept", name.c_str());
        return;
    }
    into[name] = std::move(map);
}

void SaveLoadWrapper::preloadDictionary(std::string name) {
    JNI::preloadDictionary(name, [name](bool success, std::string text) {
        _keepAnswer(_preloadedDictionaries, name, success, text);
        engine::Director::shared().eventDispatcher().dispatch("DICTIONARY_PRELOADED");
    });
}

void SaveLoadWrapper::preloadAdditionalDictionary(std::string name) {
    JNI::preloadDictionary(name, [name](bool success, std::string text) {
        _keepAnswer(_additionalPreloadedDictionaries, name, success, text);
    });
}

void SaveLoadWrapper::resetForTesting() {
    _preloadedDictionaries.clear();
    _additionalPreloadedDictionaries.clear();
    _backupCounterMap.clear();
}

} // namespace gn
