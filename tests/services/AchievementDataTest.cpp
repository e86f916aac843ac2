/*
 * Checks how an achievement id turns into an object with a save key, a target and a platform id,
 * and how a key leads back to its id. Platform ids come from shared settings, loaded either from a
 * map or from a property list file, and for some ids they also serve as the save key. The settings
 * therefore have to be loaded before an achievement is created or looked up.
 */
#include "services/AchievementData.h"
#include "services/GameServicesSettings.h"
#include "tests/support/FreshTest.h"

#include "engine/io/Files.h"
#include "platform/PropertyListText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using AchievementDataTest = testing_support::FreshTest;

TEST_F(AchievementDataTest, KeysAndTargetsFollowTheTable) {
    struct Case {
        int id;
        const char* key;
        int target;
    };
    // The rows include the irregular keys: 9 has no prefix, 33 uses asd34, and 34, 36 and 38 have
    // another prefix. A key built from the id by one rule would be wrong for some of them.
    const Case cases[] = {
        {1, "asd1", 2},
        {6, "asd6", 7},
        {9, "9", 100},
        {13, "asd13", 10000},
        {15, "asd15", 1000000},
        {21, "asd21", 25000},
        {26, "asd26", 500000},
        {32, "asd32", 100},
        {33, "asd34", 1},
        {34, "achievement_34", 20},
        {36, "achievement_36", 150},
        {38, "achievement_38", 1},
    };
    for (const Case& c : cases) {
        auto data = AchievementData::create(static_cast<AchievementIds>(c.id));
        EXPECT_EQ(data->_saveString, c.key) << c.id;
        EXPECT_EQ(data->_target, c.target) << c.id;
        EXPECT_EQ(data->_progress, 0);
        EXPECT_FALSE(data->_isQueued);
        EXPECT_EQ(AchievementData::achievementIdWithSaveString(c.key), c.id) << c.key;
    }
    // The number 34 is 33's key; neither the prefix with 33 nor with 9 is a key.
    for (const char* key : {"asd33", "asd9", "", "ASD1", "asd1 "})
        EXPECT_EQ(AchievementData::achievementIdWithSaveString(key), AchievementIdNone) << key;

    // 39 lies outside the table. create() still returns an object that keeps the id, with empty
    // texts and target 0, so the caller gets no null.
    auto outside = AchievementData::create(static_cast<AchievementIds>(39));
    EXPECT_EQ(outside->_achievementId, 39);
    EXPECT_EQ(outside->_saveString, "");
    EXPECT_EQ(outside->_platformId, "");
    EXPECT_EQ(outside->_target, 0);
}

TEST_F(AchievementDataTest, PlatformIdsComeFromTheSettings) {
    GameServicesSettings::shared().load(engine::ValueMap{
        {"achievementIds", engine::Value(engine::ValueMap{{"2", engine::Value("CgkIplatform_02")},
                                                          {"35", engine::Value("CgkIplatform_35")},
                                                          {"x", engine::Value("ignored")},
                                                          {"99", engine::Value("ignored")}})},
        {"leaderboardId", engine::Value("CgkIboard")},
        {"leaderboardSecret", engine::Value(12)}, // not a text: ignored
    });
    EXPECT_EQ(AchievementData::create(static_cast<AchievementIds>(2))->_platformId, "CgkIplatform_02");
    // The key of 2 stays asd2 although its platform id was set, in contrast to 35 below.
    EXPECT_EQ(AchievementData::create(static_cast<AchievementIds>(2))->_saveString, "asd2");
    // For 34 to 38 the platform id is also the key.
    EXPECT_EQ(AchievementData::create(AchievementIdScore2)->_saveString, "CgkIplatform_35");
    EXPECT_EQ(AchievementData::achievementIdWithSaveString("CgkIplatform_35"), AchievementIdScore2);
    EXPECT_EQ(GameServicesSettings::shared().leaderboardId(), "CgkIboard");
    EXPECT_EQ(GameServicesSettings::shared().leaderboardSecret(), "");
}

TEST_F(AchievementDataTest, TheSettingsFileIsReadFromTheWritableFolder) {
    // mkdtemp replaces the six X in place, so the pattern has to be a writable string; afterwards
    // it holds the name of the created folder.
    std::string pattern = (std::filesystem::temp_directory_path() / "game-services-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    engine::Files::shared().setWritableFolder(pattern);
    EXPECT_FALSE(GameServicesSettings::shared().loadFromFile(GameServicesSettings::kSettingsFile));
    engine::Files::shared().writeText(
        GameServicesSettings::kSettingsFile,
        gn::propertyListText({{"leaderboardSecret", engine::Value("s3cret")},
                              {"achievementIds", engine::Value(engine::ValueMap{{"38", engine::Value("card")}})}}));
    EXPECT_TRUE(GameServicesSettings::shared().loadFromFile(GameServicesSettings::kSettingsFile));
    EXPECT_EQ(GameServicesSettings::shared().leaderboardSecret(), "s3cret");
    EXPECT_EQ(GameServicesSettings::shared().achievementPlatformId(38), "card");
    // The file has no leaderboardId, and the getter answers with a default name instead of an
    // empty text.
    EXPECT_EQ(GameServicesSettings::shared().leaderboardId(), "leaderboard_score");
    engine::Files::shared().writeText(GameServicesSettings::kSettingsFile, "not a property list");
    // A file that exists but cannot be parsed reports false, just as the missing file did above.
    EXPECT_FALSE(GameServicesSettings::shared().loadFromFile(GameServicesSettings::kSettingsFile));
    engine::Files::shared().reset();
    std::filesystem::remove_all(pattern);
}

} // namespace
