/*
 * Checks how GameSettings moves between its members and the key-value store. Each test starts from
 * an empty store loaded into the shared settings object, changes values through the update
 * methods, then looks at the raw keys or reloads to see what was kept. An update that changes
 * something writes the whole set of keys, not just its own.
 */
#include "app/GameSettings.h"
#include "engine/io/KeyValueStore.h"
#include "engine/testkit/Harness.h"
#include "tests/support/FreshTest.h"

#include <gtest/gtest.h>

namespace {

// In order: sounds, music, notifications, cloud save, language, the last ignored save id, and a
// flag that reads true once the settings have been written.
const char* const kAllKeys[] = {"jdsnfjs1", "jdsnfjs2", "jdsnfjs3", "jdsnfjs4", "jdsnfjs5", "jdsnfjs6", "jdsnfjs7"};

class UserSettings : public testing_support::FreshTest {
protected:
    void SetUp() override {
        settings = GameSettings::sharedSettings();
        // The settings object is shared, so loading is what replaces its current values with those
        // of the store.
        settings->loadSettings(); // from the harness's empty store
    }
    int storedKeys() const {
        int count = 0;
        for (const char* key : kAllKeys)
            count += store().has(key);
        return count;
    }
    static engine::KeyValueStore& store() { return engine::KeyValueStore::shared(); }

    engine::Harness harness;
    std::shared_ptr<GameSettings> settings;
};

TEST_F(UserSettings, AFirstStartHasEverythingOnAndWritesNothing) {
    EXPECT_TRUE(settings->isSoundsEnabled());
    EXPECT_TRUE(settings->isMusicEnabled());
    EXPECT_TRUE(settings->isNotificationsEnabled());
    EXPECT_TRUE(settings->isCloudSaveEnabled());
    EXPECT_EQ(settings->savedLanguage(), "");
    EXPECT_EQ(settings->lastIgnoredSaveId(), 0);
    EXPECT_FALSE(settings->loadOldData());
    // Loading fills in the defaults without storing them.
    EXPECT_EQ(storedKeys(), 0);
    EXPECT_EQ(GameSettings::sharedSettings(), settings);
}

TEST_F(UserSettings, AnUnchangedSwitchWritesNothingAChangedOneWritesEveryKeyButAnEmptyLanguage) {
    struct Case {
        const char* name;
        void (GameSettings::*update)(bool);
        const char* key;
    };
    const Case cases[] = {
        {"sounds", &GameSettings::updateSounds, "jdsnfjs1"},
        {"music", &GameSettings::updateMusic, "jdsnfjs2"},
        {"notifications", &GameSettings::updateNotifications, "jdsnfjs3"},
        {"cloud save", &GameSettings::updateCloudSave, "jdsnfjs4"},
    };
    for (const Case& c : cases) {
        // The previous case left its switch off; clearing and reloading turns all four on again,
        // so that updating to true is no change.
        store().clear();
        settings->loadSettings();
        (settings.get()->*c.update)(true);
        EXPECT_EQ(storedKeys(), 0) << c.name;
        (settings.get()->*c.update)(false);
        // Six of the seven keys are written, as the language is still empty.
        EXPECT_EQ(storedKeys(), 6) << c.name;
        EXPECT_FALSE(store().has("jdsnfjs5")) << c.name;
        // Asking with a default of true makes a missing key fail here as well.
        EXPECT_FALSE(store().getBool(c.key, true)) << c.name;
        EXPECT_TRUE(store().getBool("jdsnfjs7")) << c.name;
    }
}

TEST_F(UserSettings, AnEmptyLanguageLeavesTheStoredOneAndSettingsSurviveARestart) {
    // The language goes straight into the store and the member is emptied, so the write caused by
    // the next update has to skip the language key instead of overwriting "ko".
    store().setString("jdsnfjs5", "ko");
    settings->language.clear();
    settings->updateLastIgnoredSave(17);
    EXPECT_EQ(store().getString("jdsnfjs5"), "ko");
    EXPECT_EQ(store().getString("jdsnfjs6"), "LONG17");

    settings->updateLanguage("ja");
    settings->updateMusic(false);
    harness.restartStore();
    settings->loadSettings();
    EXPECT_EQ(settings->savedLanguage(), "ja");
    EXPECT_FALSE(settings->isMusicEnabled());
    EXPECT_TRUE(settings->isSoundsEnabled());
    EXPECT_EQ(settings->lastIgnoredSaveId(), 17);
}

TEST_F(UserSettings, DeclinedSaveIdsKeep64BitsAndOlderIntegersStillRead) {
    // 2 to the power of 33 is 8589934592. Its low 32 bits are all zero, so a cut to 32 bits
    // anywhere on the way would read back as 0.
    const int64_t after2038 = int64_t(1) << 33;
    settings->updateLastIgnoredSave(after2038);
    harness.restartStore();
    settings->loadSettings();
    EXPECT_EQ(settings->lastIgnoredSaveId(), after2038);

    // New ids are stored as text such as "LONG17"; here the key holds a plain integer, and loading
    // has to accept both forms.
    store().setInt("jdsnfjs6", 1700000000);
    settings->loadSettings();
    EXPECT_EQ(settings->lastIgnoredSaveId(), 1700000000);
}

TEST_F(UserSettings, TheTransitionFlagIsNeverStored) {
    settings->updateSoundsPausedForTransition(true);
    EXPECT_TRUE(settings->isSoundsPausedForTransition());
    EXPECT_EQ(storedKeys(), 0);
    EXPECT_EQ(GameSettings::getAllowedLanguages(),
              (std::vector<std::string>{"de", "es", "fr", "it", "ja", "ko", "pt", "ru", "tr"}));
}

} // namespace
