/*
 * Keeps one in-memory settings object in step with the key-value store. The first sharedSettings()
 * call creates it and loads the stored values before handing it out. An on/off update that brings
 * a new value changes its field and calls saveSettings(), which writes the whole set and flushes.
 * Code that sets a public field directly must call saveSettings() itself, or the change waits for
 * the next save.
 */
#include "app/GameSettings.h"

#include "app/ResetRegistry.h"
#include "engine/io/KeyValueStore.h"

#include <cstdlib>

std::shared_ptr<GameSettings> GameSettings::_sharedSettings;

namespace {
// Stored values are found by these exact texts, so changing one cuts off what players have saved
// under it.
const char* const kSoundsKey = "jdsnfjs1";
const char* const kMusicKey = "jdsnfjs2";
const char* const kNotificationsKey = "jdsnfjs3";
const char* const kCloudSaveKey = "jdsnfjs4";
const char* const kLanguageKey = "jdsnfjs5";
const char* const kLastIgnoredSaveKey = "jdsnfjs6";
// Marks that settings were saved at least once; never read back.
const char* const kSavedMarkerKey = "jdsnfjs7";
} // namespace

std::shared_ptr<GameSettings> GameSettings::sharedSettings() {
    if (!_sharedSettings) {
        _sharedSettings = std::make_shared<GameSettings>();
        ResetRegistry::addHolder("GameSettings", _sharedSettings);
        _sharedSettings->loadSettings();
    }
    return _sharedSettings;
}

void GameSettings::loadSettings() {
    const engine::KeyValueStore& store = engine::KeyValueStore::shared();
    // The fallbacks repeat the fields' initial values in the header; keep the two in step.
    soundsEnabled = store.getBool(kSoundsKey, true);
    musicEnabled = store.getBool(kMusicKey, true);
    cloudSaveEnabled = store.getBool(kCloudSaveKey, true);
    notificationsEnabled = store.getBool(kNotificationsKey, true);
    language = store.getString(kLanguageKey, "");
    // Stored as "LONG" and its digits, so that ids after 2038 fit; older stores hold a plain integer.
    const std::string ignored = store.getString(kLastIgnoredSaveKey, "");
    // "LONG42" passes both tests and gives 42; a bare "LONG" has no digits and falls through to
    // the integer read.
    if (ignored.compare(0, 4, "LONG") == 0 && ignored.size() > 4)
        _lastIgnoredSaveId = std::strtoll(ignored.c_str() + 4, nullptr, 10);
    else
        _lastIgnoredSaveId = store.getInt(kLastIgnoredSaveKey, 0);
}

void GameSettings::saveSettings() {
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    store.setBool(kSoundsKey, soundsEnabled);
    store.setBool(kMusicKey, musicEnabled);
    store.setBool(kCloudSaveKey, cloudSaveEnabled);
    store.setString(kLastIgnoredSaveKey, "LONG" + std::to_string(_lastIgnoredSaveId));
    store.setBool(kNotificationsKey, notificationsEnabled);
    // An empty language leaves a stored choice untouched.
    if (!language.empty()) store.setString(kLanguageKey, language);
    store.setBool(kSavedMarkerKey, true);
    store.flush();
}

void GameSettings::updateSounds(bool enabled) {
    // An unchanged value returns early and spares a full write and flush.
    if (soundsEnabled == enabled) return;
    soundsEnabled = enabled;
    saveSettings();
}

void GameSettings::updateMusic(bool enabled) {
    if (musicEnabled == enabled) return;
    musicEnabled = enabled;
    saveSettings();
}

void GameSettings::updateNotifications(bool enabled) {
    if (notificationsEnabled == enabled) return;
    notificationsEnabled = enabled;
    saveSettings();
}

void GameSettings::updateCloudSave(bool enabled) {
    if (cloudSaveEnabled == enabled) return;
    cloudSaveEnabled = enabled;
    saveSettings();
}

void GameSettings::updateLastIgnoredSave(int64_t saveId) {
    _lastIgnoredSaveId = saveId;
    saveSettings();
}

// The code is not checked against getAllowedLanguages(). An empty one clears the field, but the
// next load brings the stored choice back.
void GameSettings::updateLanguage(const std::string& code) {
    language = code;
    saveSettings();
}

void GameSettings::updateSoundsPausedForTransition(bool paused) {
    soundsPausedForTransition = paused;
}

// English is absent because an empty language stands for it.
std::vector<std::string> GameSettings::getAllowedLanguages() {
    return {"de", "es", "fr", "it", "ja", "ko", "pt", "ru", "tr"};
}
