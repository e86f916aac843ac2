#include "app/AppDelegate.h"
#include "engine/io/Files.h"
#include "platform/PropertyListText.h"
#include "platform/SaveLoadWrapper.h"
#include "services/AnalyticsTracker.h"
#include "state/GameDataForGeneralInfo.h"
#include "state/GameDataForMiscData.h"
#include "tests/state/GameDataFixture.h"
#include "tests/support/Jvm.h"

#include <filesystem>
#include <random>

using engine::Value;
using engine::ValueMap;
using gn::SaveLoadWrapper;
using testing_support::Jvm;

namespace {

const char* const kGeneral = "dkkkvdnhgjtd";
const char* const kMisc = "kfkjbnn44gfkj";

// Saved progress meeting what a phone meets: calls before it has arrived, damaged files, odd values.
class SaveSafety : public GameDataTest {
protected:
    std::string path(const std::string& name) { return engine::Files::shared().writableFolder() + name; }
    bool exists(const std::string& name) { return std::filesystem::exists(path(name)); }
    void writeRaw(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(engine::Files::shared().writeText(path(name), bytes));
    }

    // A player with cash 12345 at level 7 and 30 minutes played, saved as a run would leave it.
    void playerProgress() {
        auto game = data();
        game->updateCurrentCashAmount(12000);
        game->updateCurrentCashAmount(12345);
        game->setPlayerLevel(7);
        game->getMiscData()->minutesPlayed = 30;
        game->saveMiscData();
        game->saveGeneralData(); // the previous copy now holds the same
    }
};

// A foreground, an analytics event or any other early path may reach the game state before the saved
// dictionaries have answered: nothing it sees is saved, and the player's progress is there once they answer.
TEST_F(SaveSafety, NothingIsSavedBeforeTheSavedDictionariesHaveAnswered) {
    playerProgress();
    GameData::resetSharedDataForTesting();
    SaveLoadWrapper::resetForTesting();
    Jvm::takeCalls();
    log.clear();
    for (const std::string& key : GameData::dataSaveKeys())
        SaveLoadWrapper::preloadDictionary(key);
    ASSERT_TRUE(GameData::isSavedProgressPending());

    // The first foreground comes before any answer.
    AppDelegate app;
    app.onEnterForeground();
    EXPECT_TRUE(log.contains("AnalyticsTracker: the saved progress has not arrived yet; the login event is skipped"));
    auto game = data();
    EXPECT_TRUE(log.contains("GameData: the misc group (kfkjbnn44gfkj) was asked for before its saved dictionary"));
    game->minutePassed();
    game->getGeneralInfo();
    game->addCashWithAmount(5, true);
    EXPECT_TRUE(log.contains("GameData: the misc group was read before its saved dictionary arrived; not saved"));
    EXPECT_TRUE(log.contains("GameData: the general group was read before its saved dictionary arrived; not saved"));
    EXPECT_EQ(javaSaves(kMisc), 0);
    ValueMap general;
    ASSERT_TRUE(fileStored(kGeneral, general));
    EXPECT_EQ(general.at("jgeuufjbn1"), Value(12345));

    ASSERT_TRUE(Jvm::pumpUntil([] { return !GameData::isSavedProgressPending(); }));
    EXPECT_EQ(game->getMiscData()->minutesPlayed, 30);
    EXPECT_EQ(game->currentCashAmount(), 12345);
    EXPECT_EQ(game->playerLevel(), 7);
    // From now on the groups save as ever.
    game->minutePassed();
    EXPECT_EQ(javaSaves(kMisc), 1);
    EXPECT_EQ(game->getMiscData()->minutesPlayed, 31);
}

// A general group that no longer reads is kept aside under a name of our own, and the previous good file is
// read in its place; without one, the new game saves beside the kept copy, never over it.
TEST_F(SaveSafety, ADamagedGeneralFileIsKeptAsideAndThePreviousCopyRead) {
    playerProgress();
    ValueMap good;
    ASSERT_TRUE(fileStored(kGeneral, good));
    std::mt19937 random(7);
    std::string noise(10 * 1024 * 1024, '\0');
    for (char& c : noise)
        c = char(random());
    const std::string text = gn::propertyListText(good);
    const std::string damaged[] = {text.substr(0, text.size() / 2), noise.substr(0, 300), noise};
    for (const std::string& bytes : damaged) {
        // Each restart keeps the last good file as the previous copy.
        writeRaw(kGeneral, bytes);
        log.clear();
        restart();
        EXPECT_EQ(data()->currentCashAmount(), 12345) << bytes.size();
        EXPECT_EQ(data()->playerLevel(), 7);
        EXPECT_TRUE(log.contains("GameData: the general group (dkkkvdnhgjtd) could not be read as stored"));
        EXPECT_TRUE(log.contains("read from its previous copy"));
        EXPECT_EQ(engine::Files::shared().readText(path("dkkkvdnhgjtd.damaged")), bytes);
        data()->updateCurrentCashAmount(12345); // saved again: the damaged file is gone, a good one in its place
    }

    // Nothing good left to fall back to: a new game, saved beside the kept copy.
    writeRaw(kGeneral, "garbage");
    std::filesystem::remove(path("dkkkvdnhgjtd.previous"));
    restart();
    EXPECT_EQ(data()->currentCashAmount(), 50);
    EXPECT_EQ(engine::Files::shared().readText(path("dkkkvdnhgjtd.damaged")), "garbage");
}

// The misc group is kept on the Java side: an unreadable text there is kept aside and the file copy read.
TEST_F(SaveSafety, AnUnreadableMiscTextIsKeptAsideAndItsFileCopyRead) {
    auto game = data();
    for (int minute = 1; minute <= 10; ++minute)
        game->minutePassed(); // the 10th save writes the file copy
    const std::string damaged = "<plist><dict><key>gkmnff6</key><integer>44";
    storeTextOnJavaSide(kMisc, damaged);
    log.clear();
    restart();
    EXPECT_EQ(data()->getMiscData()->minutesPlayed, 10);
    EXPECT_TRUE(log.contains("GameData: the misc group (kfkjbnn44gfkj) could not be read as stored"));
    EXPECT_TRUE(log.contains("read from its file copy"));
    EXPECT_EQ(engine::Files::shared().readText(path("kfkjbnn44gfkj.damaged")), damaged);
}

// Values of a wrong kind or out of range are logged by key once per load and the group as stored is kept
// aside before it is saved again; integers read as 64-bit numbers and are brought into their field's range.
TEST_F(SaveSafety, OddValuesAreLoggedByKeyKeptAsideAndBroughtIntoRange) {
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    writeRaw(kGeneral, head +
                           "<key>jgeuufjbn1</key><integer>99999999999999999999</integer>\n"
                           "<key>jgeuufjbn2</key><integer>-3</integer>\n"
                           "<key>gndjeud5</key><real>7.0</real>\n"
                           "<key>gndjeud2</key><string>XXXX123</string>\n"
                           "<key>gndjeud3</key><string>LONG99999999999999999999</string>\n"
                           "<key>gndjeud6</key><string>LONG123</string>\n"
                           "</dict>\n</plist>\n");
    storeFile("gjejncjfheh", {{"gjejncjfheh", Value(engine::ValueVector{Value(ValueMap{})})}});
    storeOnJavaSide(kMisc, {{"gkmnff6", Value(-30)}, {"gkmnff12", Value("LONG-5")}, {"gkmnff10", Value(2.5)}});
    log.clear();
    restart();
    data()->getDroidData(); // reads the level, so the general group loads inside the droids' load
    auto general = data()->getGeneralInfo();
    EXPECT_EQ(general->cashAmount, 2147483647);
    EXPECT_EQ(general->premiumCurrencyAmount, 0);
    EXPECT_EQ(general->playerLevel, 1);
    EXPECT_EQ(general->cashEarnedTotal, 0) << "no LONG prefix";
    EXPECT_EQ(general->cashEarnedSinceLevelup, INT64_MAX);
    EXPECT_EQ(general->cashSpentTotal, 123);
    auto misc = data()->getMiscData();
    EXPECT_EQ(misc->minutesPlayed, 0);
    EXPECT_EQ(misc->secondsPlayed, 0);
    EXPECT_EQ(misc->armorShotCount, 0);

    EXPECT_EQ(log.count("GameData: the general group (dkkkvdnhgjtd) holds values of a kind its fields do not take "
                        "under gndjeud5, gndjeud2; values out of range under jgeuufjbn2, gndjeud3"),
              1);
    EXPECT_EQ(log.count("GameData: the misc group (kfkjbnn44gfkj) holds values of a kind its fields do not take "
                        "under gkmnff10; values out of range under gkmnff6, gkmnff12"),
              1);
    EXPECT_TRUE(log.contains("holds 1 integers beyond 32 bits"));
    EXPECT_FALSE(log.contains("the droids group (gjejncjfheh) holds")) << "the general group's values are its own";
    EXPECT_FALSE(exists("gjejncjfheh.damaged"));
    // The general group was saved again at once (its level was unreadable); the file as found is kept.
    ValueMap kept;
    ASSERT_TRUE(gn::readPropertyListFile(engine::Files::shared().readText(path("dkkkvdnhgjtd.damaged")), kept));
    EXPECT_EQ(kept.at("gndjeud5"), Value(7.0));
    ValueMap saved;
    ASSERT_TRUE(fileStored(kGeneral, saved));
    EXPECT_EQ(saved.at("gndjeud5"), Value(1));
    EXPECT_TRUE(exists("kfkjbnn44gfkj.damaged"));

    // A clean load logs nothing and keeps nothing aside.
    std::filesystem::remove(path("dkkkvdnhgjtd.damaged"));
    data()->saveMiscData();
    log.clear();
    restart();
    data()->getGeneralInfo();
    EXPECT_FALSE(log.contains("holds values"));
    EXPECT_FALSE(exists("dkkkvdnhgjtd.damaged"));
}

// What a group saves as text reads back byte for byte, carriage returns and white space included.
TEST_F(SaveSafety, SavedTextsReadBackByteForByte) {
    const std::string texts[] = {"line\r\nnext\rlast", "   ", "\t\n", " padded ", ""};
    for (const std::string& text : texts)
        data()->updateMoreGameItemRecordWithId(text);
    restart();
    for (const std::string& text : texts)
        EXPECT_TRUE(data()->isMoreGameItemRewardedWithId(text)) << "[" << text << "]";
    EXPECT_EQ(data()->getGeneralInfo()->moreGameRewards.size(), std::size(texts));
}

} // namespace
