#pragma once

#include <memory>
#include <string>
#include <vector>

// The player's own choices, kept in the engine's key-value store under fixed keys: loaded on first use, all
// written back whenever one changes. The transition flag is not a setting and is never stored.
class GameSettings {
public:
    static std::shared_ptr<GameSettings> sharedSettings();

    void loadSettings();
    void saveSettings();
    // Always false: there is no older settings format to import.
    bool loadOldData() { return false; }

    void updateSounds(bool enabled);
    void updateMusic(bool enabled);
    void updateNotifications(bool enabled);
    void updateCloudSave(bool enabled);
    void updateLastIgnoredSave(int saveId);
    void updateLanguage(const std::string& language);
    void updateSoundsPausedForTransition(bool paused);

    bool isSoundsEnabled() const { return soundsEnabled; }
    bool isMusicEnabled() const { return musicEnabled; }
    bool isNotificationsEnabled() const { return notificationsEnabled; }
    bool isCloudSaveEnabled() const { return cloudSaveEnabled; }
    bool isSoundsPausedForTransition() const { return soundsPausedForTransition; }
    int lastIgnoredSaveId() const { return _lastIgnoredSaveId; }
    // Empty until a language is chosen (English then).
    std::string savedLanguage() const { return language; }

    // "de", "es", "fr", "it", "ja", "ko", "pt", "ru", "tr".
    static std::vector<std::string> getAllowedLanguages();

    bool soundsEnabled = true;
    bool musicEnabled = true;
    // Some callers switch cloud save on directly, without saving.
    bool cloudSaveEnabled = true;
    bool notificationsEnabled = true;
    std::string language;
    int _lastIgnoredSaveId = 0;
    bool soundsPausedForTransition = false;
    // Cleared before a rewarded video is asked for, set again by its result (and around a scene load); not
    // stored.
    bool rewardedVideoAvailable = true;

private:
    static std::shared_ptr<GameSettings> _sharedSettings;
};
