/*
 * Checks the progress image that GameData builds for the cloud and takes back: its groups and
 * value kinds, its time stamp, the integer form of a version name, and which images a restore
 * accepts. getGameProgressDictionary captures the current state as a map, and
 * updateGameProgressWithDictionary applies such a map to the running game, so the restore tests
 * feed it an image and then look at the game. An accepted image also puts groups it lacks back to
 * new-game values, while a refused one leaves the local level and cash as they were. The clock and
 * the log the tests read come from the GameDataTest fixture.
 */
#include "engine/director/Application.h"
#include "platform/JNIDevice.h"
#include "state/GameDataForCompetitionInfo.h"
#include "state/GameDataForGeneralInfo.h"
#include "state/GameDataForMiscData.h"
#include "state/GameDataValues.h"
#include "tests/state/GameDataFixture.h"

#include <cmath>
#include <cstdint>
#include <limits>

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

// Ten progress groups plus the meta record, jjjfurhsnn.
const char* const kImageKeys[] = {"dkkkvdnhgjtd", "kfkjbnn44gfkj", "grgbdsserefs", "ujfhvndjnjn",
                                  "gdmmbdyrjfk",  "gkdmmbb36ddk",  "gjejncjfheh",  "kdmmvnntsi",
                                  "jgikmacbgter", "jfjdhn3gmpxc",  "jjjfurhsnn"};

TEST_F(GameDataTest, ANewGamesImageHoldsEveryGroupAndTheMetaRecord) {
    const ValueMap image = data()->getGameProgressDictionary();
    // The exact size together with the loop below pins the key set: a group added to the image
    // fails here until kImageKeys and this count are extended.
    EXPECT_EQ(image.size(), 11u);
    for (const char* key : kImageKeys)
        EXPECT_TRUE(image.count(key)) << key;
    EXPECT_EQ(image.at("kdmmvnntsi").list().size(), 38u);
    EXPECT_EQ(image.at("grgbdsserefs").kind(), Value::Kind::Vector) << "array groups travel bare";
    const ValueMap meta = image.at("jjjfurhsnn").map();
    EXPECT_EQ(meta.size(), 4u);
    EXPECT_EQ(meta.at("jgnndjs1").kind(), Value::Kind::String);
    // The kind matters as much as the value: CloudUtil::timeStampFromDictionary reads a stamp
    // stored as an integer as -1.
    EXPECT_EQ(meta.at("jgnndjs2").kind(), Value::Kind::Double);
    EXPECT_EQ(meta.at("jgnndjs2").toDouble(), now);
    EXPECT_EQ(meta.at("jgnndjs3").kind(), Value::Kind::String);
    EXPECT_EQ(meta.at("jgnndjs3").toString(), data()->currentDeviceId());
    EXPECT_EQ(meta.at("jgnndjs4").kind(), Value::Kind::Integer);
    EXPECT_EQ(image.at("dkkkvdnhgjtd").map().count("jgeuufjbn1"), 1u) << "the general group's cloud form";
}

TEST_F(GameDataTest, ImagesOneSecondApartDifferOnlyInTheirTimeStamp) {
    ValueMap first = data()->getGameProgressDictionary();
    advanceClock(1);
    ValueMap second = data()->getGameProgressDictionary();
    EXPECT_EQ(second.at("jjjfurhsnn").map().at("jgnndjs2").toDouble(), now);
    EXPECT_NE(first.at("jjjfurhsnn").map().at("jgnndjs2").toDouble(), now);
    // The stamp is removed from both images so that the comparison below covers everything else;
    // any other field that varied with time or between calls would fail it.
    first["jjjfurhsnn"].map().erase("jgnndjs2");
    second["jjjfurhsnn"].map().erase("jgnndjs2");
    EXPECT_TRUE(Value(first) == Value(second));
}

TEST_F(GameDataTest, TheReleaseIntegerOfAVersionName) {
    // Each part takes two decimal places: 1.2.3 gives 1 * 10000 + 2 * 100 + 3 = 10203. Missing
    // parts count as 0, a fourth is ignored, and digits are read up to the first other character,
    // so 7b gives 7 while a leading sign or space gives 0. 214749 * 10000 = 2147490000 is already
    // above INT32_MAX (2147483647), hence the limit value.
    const struct {
        const char* name;
        int expected;
    } cases[] = {{"1.2.3", 10203},  {"1.2", 10200},    {"1.2.3.9", 10203}, {"3.4", 30400},
                 {"2.10.7b", 21007}, {"1.2.-3", 10200}, {"1.2.+3", 10200},  {"1.2. 3", 10200},
                 // Too long a run of digits, or too large a first part, stays the highest release, never wraps.
                 {"1.2.99999999999", INT32_MAX}, {"99999999999.0", INT32_MAX}, {"214749.0.0", INT32_MAX}};
    for (const auto& c : cases)
        EXPECT_EQ(data()->currentGameVersionInteger(c.name), c.expected) << c.name;
    // The running build's name; without an application object the bridge's.
    const std::string running =
        engine::Application::shared() ? engine::Application::shared()->versionName() : JNI::getVersionName();
    // An empty name stands for the running build.
    EXPECT_EQ(data()->currentGameVersionInteger(""), data()->currentGameVersionInteger(running));
}

TEST_F(GameDataTest, AnImageRestoresTheProgressItCarries) {
    auto game = data();
    game->setPlayerLevel(23);
    game->getGeneralInfo()->cashAmount = 4321;
    game->updateTutorialAsCompleted("jjdibdsf7");
    game->getCompetitionInfo()->winStreak = 4;
    game->getMiscData()->minutesPlayed = 77;
    const ValueMap image = game->getGameProgressDictionary();

    // Without this reset the checks after the restore would pass on the values set above, even if
    // the restore did nothing.
    game->resetCurrentGameProgressWithDefaultData();
    ASSERT_EQ(game->playerLevel(), 1);
    ASSERT_TRUE(game->updateGameProgressWithDictionary(image));
    EXPECT_EQ(game->playerLevel(), 23);
    EXPECT_EQ(game->getGeneralInfo()->cashAmount, 4321);
    EXPECT_TRUE(game->isTutorialCompleted("jjdibdsf7"));
    EXPECT_EQ(game->getCompetitionInfo()->winStreak, 4);
    EXPECT_EQ(game->getMiscData()->minutesPlayed, 77);
    EXPECT_TRUE(game->isGDPRCached());

    // It survives a restart: every group was saved.
    restart();
    // Read through data() again, because game was fetched before the restart.
    EXPECT_EQ(data()->playerLevel(), 23);
    EXPECT_EQ(data()->getCompetitionInfo()->winStreak, 4);
}

TEST_F(GameDataTest, AnImageWithOnlyTheGeneralGroupLeavesTheRestNew) {
    auto game = data();
    game->getMiscData()->minutesPlayed = 50;
    game->updateTutorialAsCompleted("jjdibdsf3");
    // Only the level is given in the general group. The tutorial entries hold false and a text on
    // purpose: a key's presence marks the tutorial completed, whatever its value.
    const ValueMap image{
        {"dkkkvdnhgjtd", Value(ValueMap{{"gndjeud5", Value(9)}})},
        {"gkdmmbb36ddk", Value(ValueMap{{"jjdibdsf1", Value(false)}, {"jjdibdsf2", Value("x")}})},
    };
    ASSERT_TRUE(game->updateGameProgressWithDictionary(image));
    EXPECT_EQ(game->playerLevel(), 9);
    // The 50 minutes set above are gone, since a missing group is reset and not merged with local
    // progress; the same holds for jjdibdsf3, which the image's tutorial group doesn't list.
    EXPECT_EQ(game->getMiscData()->minutesPlayed, 0);
    EXPECT_TRUE(game->isTutorialCompleted("jjdibdsf1"));
    EXPECT_TRUE(game->isTutorialCompleted("jjdibdsf2"));
    EXPECT_FALSE(game->isTutorialCompleted("jjdibdsf3"));
    EXPECT_TRUE(game->isGDPRCached());
    // Groups the image didn't carry are written to storage too.
    EXPECT_TRUE(isJavaStored("kfkjbnn44gfkj"));
    EXPECT_TRUE(isJavaStored("jgikmacbgter"));
}

TEST_F(GameDataTest, ADamagedImageIsRefusedAndLocalProgressStays) {
    auto game = data();
    game->setPlayerLevel(7);
    game->getGeneralInfo()->cashAmount = 500;
    const ValueMap good = game->getGameProgressDictionary();
    // Returns a copy of the good image with one fault, so each case fails for a single reason.
    // With a key it replaces that entry of the group; with a null key it replaces the whole group.
    auto damaged = [&](const char* group, const char* key, Value value) {
        ValueMap image = good;
        if (key)
            image[group].map()[key] = std::move(value);
        else
            image[group] = std::move(value);
        return image;
    };
    ValueMap challengeOutOfRange = good;
    // These entries lie deeper than the helper reaches, so the two images are changed by hand.
    challengeOutOfRange["jgikmacbgter"].map()["kijfne6"].map()["iifuje8"] = Value(9);
    ValueMap badHistory = good;
    badHistory["jgikmacbgter"].map()["kijfne5"] = Value(ValueVector{Value(3)});
    // The general group is required, unlike the groups that the previous test leaves out.
    ValueMap noGeneral = good;
    noGeneral.erase("dkkkvdnhgjtd");
    const struct {
        const char* what;
        ValueMap image;
    } cases[] = {
        {"level far out of range", damaged("dkkkvdnhgjtd", "gndjeud5", Value(500))},
        {"level as text", damaged("dkkkvdnhgjtd", "gndjeud5", Value("twelve"))},
        {"negative cash", damaged("dkkkvdnhgjtd", "jgeuufjbn1", Value(-5))},
        {"cash not finite", damaged("dkkkvdnhgjtd", "jgeuufjbn1", Value(std::numeric_limits<double>::infinity()))},
        {"general as a list", damaged("dkkkvdnhgjtd", nullptr, Value(ValueVector{}))},
        {"equipment as a record", damaged("grgbdsserefs", nullptr, Value(ValueMap{}))},
        {"machine that is no record", damaged("kdmmvnntsi", nullptr, Value(ValueVector{Value(1)}))},
        {"minutes negative", damaged("kfkjbnn44gfkj", "gkmnff6", Value(-1))},
        {"seconds not a number", damaged("kfkjbnn44gfkj", "gkmnff12", Value("LONGabc"))},
        {"challenge state unknown", challengeOutOfRange},
        {"history entry no record", badHistory},
        {"no general group", noGeneral},
        {"meta device id not text", damaged("jjjfurhsnn", "jgnndjs3", Value(5))},
        {"empty", ValueMap{}},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that the refusal message must come from this image and not an
        // earlier one.
        log.clear();
        // The check can be asked on its own, without touching the game: it returns a description
        // of the problem, or an empty text for an acceptable image.
        EXPECT_FALSE(GameData::problemInProgressImage(c.image).empty()) << c.what;
        EXPECT_FALSE(game->updateGameProgressWithDictionary(c.image)) << c.what;
        EXPECT_TRUE(log.contains("Cloud image refused, local progress kept")) << c.what;
        EXPECT_EQ(game->playerLevel(), 7) << c.what;
        EXPECT_EQ(game->getGeneralInfo()->cashAmount, 500) << c.what;
    }
    // The undamaged image passes, which shows that the refusals above come from the faults put in
    // and not from the base image.
    EXPECT_EQ(GameData::problemInProgressImage(good), "");
}

} // namespace
