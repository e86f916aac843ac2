#include "app/AppDelegate.h"
#include "engine/io/Files.h"
#include "platform/PropertyListText.h"
#include "platform/SaveLoadWrapper.h"
#include "services/AnalyticsTracker.h"
#include "state/GameDataForGeneralInfo.h"
#include "state/GameDataForKiosk.h"
#include "state/GameDataForMachine.h"
#include "state/GameDataForMiscData.h"
#include "state/StoredZombiesDataObject.h"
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
const char* const kKiosk = "ujfhvndjnjn";
const char* const kSecondMachine = "x_jmbuenmbjjv";
const std::string kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";

// The text with its first `from` replaced by `to`.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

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
    EXPECT_EQ(general->cashAmount, 1000000000) << "beyond the bound, no earlier copy";
    EXPECT_EQ(general->premiumCurrencyAmount, -3) << "play can make it negative";
    EXPECT_EQ(general->playerLevel, 1);
    EXPECT_EQ(general->cashEarnedTotal, 0) << "no LONG prefix";
    EXPECT_EQ(general->cashEarnedSinceLevelup, int64_t(1) << 62);
    EXPECT_EQ(general->cashSpentTotal, 123);
    auto misc = data()->getMiscData();
    EXPECT_EQ(misc->minutesPlayed, 0);
    EXPECT_EQ(misc->secondsPlayed, 0);
    EXPECT_EQ(misc->armorShotCount, 0);

    EXPECT_EQ(log.count("GameData: the general group (dkkkvdnhgjtd) holds values of a kind its fields do not take "
                        "under gndjeud5, gndjeud2; values out of range under jgeuufjbn1, gndjeud3"),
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

// Damage that still reads as a property list loses no progress: a group that is no dictionary or has no entries is
// kept aside and its earlier copy read; a key missing, unreadable or beyond what play can reach takes the earlier
// copy's value.
TEST_F(SaveSafety, GeneralDamageThatStillReadsTakesTheEarlierCopy) {
    playerProgress();
    ValueMap good;
    ASSERT_TRUE(fileStored(kGeneral, good));
    const std::string text = gn::propertyListText(good);
    struct Case {
        const char* what;
        std::string bytes;
        bool keptAside;
        const char* logged;
    };
    const Case cases[] = {
        {"a top-level list", kHead + "<array><dict><key>jgeuufjbn1</key><integer>5</integer></dict></array></plist>",
         true, "could not be read as stored"},
        {"an empty dictionary", kHead + "<dict/></plist>", true, "was stored as an empty dictionary"},
        {"cash missing", replaced(text, "<key>jgeuufjbn1</key>", "<key>x</key>"), false,
         "takes the values under jgeuufjbn1 from its earlier copy"},
        {"a damaged key name", replaced(text, "<key>jgeuufjbn2</key>", "<key>jgeu\xff\xfe" "2</key>"), false,
         "takes the values under jgeuufjbn2 from its earlier copy"},
        {"cash at 10^26",
         replaced(text, "<integer>12345</integer>", "<integer>100000000000000000000000000</integer>"), true,
         "values out of range under jgeuufjbn1"},
        {"cash at -10^26",
         replaced(text, "<integer>12345</integer>", "<integer>-100000000000000000000000000</integer>"), true,
         "values out of range under jgeuufjbn1"},
        {"level as text", replaced(text, "<integer>7</integer>", "<string>seven</string>"), true,
         "of a kind its fields do not take under gndjeud5"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(path("dkkkvdnhgjtd.damaged"));
        writeRaw(kGeneral, c.bytes);
        log.clear();
        restart();
        EXPECT_EQ(data()->currentCashAmount(), 12345) << c.what;
        EXPECT_EQ(data()->currentPremiumCurrencyAmount(), 10) << c.what;
        EXPECT_EQ(data()->playerLevel(), 7) << c.what;
        EXPECT_TRUE(log.contains(c.logged)) << c.what;
        EXPECT_EQ(exists("dkkkvdnhgjtd.damaged"), c.keptAside) << c.what;
        data()->saveGeneralData(); // the earlier copy holds the progress again
    }

    // A key that no copy holds is a save of an older release: its default, saved again.
    std::filesystem::remove(path("dkkkvdnhgjtd.damaged"));
    good.erase("gndjeud40");
    storeFile(kGeneral, good);
    storeFile("dkkkvdnhgjtd.previous", good);
    restart();
    EXPECT_EQ(data()->getGeneralInfo()->openedZombieCardAmount, 1);
    EXPECT_EQ(data()->currentCashAmount(), 12345);
    EXPECT_FALSE(exists("dkkkvdnhgjtd.damaged"));
}

// The kiosk and the machine records keep their last text beside the files: damage on the Java side loses
// neither the stored zombie nor the machine.
TEST_F(SaveSafety, KioskAndMachineDamageReadsTheKeptCopy) {
    auto game = data();
    game->increaseZombieInStorage(ZombieIds(101));
    auto machine = game->machineDataWithIdString(kSecondMachine);
    machine->isBought = true;
    machine->productsMade = 12;
    game->saveMachineDataWithObject(machine);
    ASSERT_EQ(game->getKioskInfo()->storedZombies.size(), 1u);
    ValueMap kiosk;
    ASSERT_TRUE(javaStored(kKiosk, kiosk));
    const std::string text = gn::propertyListText(kiosk);
    ASSERT_NE(text.find("<key>gngjjgde3</key>"), std::string::npos);

    struct Case {
        const char* what;
        std::string kioskText;
        std::string machineText;
        bool keptAside;
    };
    const Case cases[] = {
        {"empty dictionaries", kHead + "<dict/></plist>", kHead + "<dict/></plist>", true},
        {"broken texts", text.substr(0, text.size() / 2), "<plist><dict><key>hjdu1</key>", true},
        {"empty texts", "", "", false},
        {"numbers beyond 32 bits",
         replaced(text, "<integer>1</integer>", "<integer>99999999999</integer>"),
         replaced(gn::propertyListText(game->createMachineDataDictionaryWithData(machine)), "<integer>12</integer>",
                  "<integer>100000000000000000000000</integer>"),
         true},
        {"damaged key names", replaced(text, "<key>gngjjgde3</key>", "<key>gngj\xff\xfe" "3</key>"),
         replaced(gn::propertyListText(game->createMachineDataDictionaryWithData(machine)), "<key>hjdu1</key>",
                  "<key>hj\xffu1</key>"),
         false},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(path("ujfhvndjnjn.damaged"));
        storeTextOnJavaSide(kKiosk, c.kioskText);
        storeTextOnJavaSide(kSecondMachine, c.machineText);
        log.clear();
        restart();
        auto stored = data()->getKioskInfo()->storedZombies;
        ASSERT_EQ(stored.size(), 1u) << c.what;
        EXPECT_EQ(stored[0]->zombieId, 101) << c.what;
        EXPECT_EQ(stored[0]->zombieCount, 1) << c.what;
        auto second = data()->machineDataWithIdString(kSecondMachine);
        EXPECT_TRUE(second->isBought) << c.what;
        EXPECT_EQ(second->productsMade, 12) << c.what;
        EXPECT_EQ(exists("ujfhvndjnjn.damaged"), c.keptAside) << c.what;
        EXPECT_TRUE(log.contains("GameData: the kiosk group (ujfhvndjnjn)")) << c.what;
        // Saved again, as the session would: the Java side holds the progress once more.
        data()->saveKioskData();
        data()->saveMachineDataWithObject(second);
    }

    // A progress reset forgets the kept copies with the rest.
    data()->emptyCurrentGameProgress();
    EXPECT_FALSE(exists("ujfhvndjnjn.kept"));
    EXPECT_FALSE(exists("x_jmbuenmbjjv.kept"));
}

// Values beyond what the rules' sums can hold, and with no earlier copy to give them, are brought to the bound:
// the sums that read them stay in range.
TEST_F(SaveSafety, NumbersBeyondTheBoundsAreBroughtToThem) {
    const std::string huge = "<integer>100000000000000000000000000</integer>";
    std::string general = kHead + "<dict>";
    for (const char* key : {"jgeuufjbn1", "jgeuufjbn2", "jgeuufjbn5", "jgeuufjbn6", "jgeuufjbn7", "gndjeud11"})
        general += std::string("<key>") + key + "</key>" + huge;
    writeRaw(kGeneral, general + "<key>gndjeud2</key><string>LONG99999999999999999999999</string></dict></plist>");
    storeTextOnJavaSide(kMisc, kHead + "<dict><key>gkmnff12</key><string>LONG99999999999999999999</string>"
                                       "</dict></plist>");
    log.clear();
    restart();
    auto g = data()->getGeneralInfo();
    EXPECT_EQ(g->cashAmount, 1000000000);
    EXPECT_EQ(g->machinePart1Amount, 1000000000);
    EXPECT_EQ(g->cashEarnedTotal, int64_t(1) << 62);
    EXPECT_EQ(data()->getMiscData()->secondsPlayed, int64_t(1) << 62);
    EXPECT_TRUE(exists("dkkkvdnhgjtd.damaged"));
    // The rules that add to them run without overflow (the UBSan build checks it).
    data()->addCashWithAmount(5000, true);
    data()->secondPassed();
    EXPECT_EQ(g->cashAmount, 1000005000);
    EXPECT_GE(data()->randomMachinePartId(), 0);

    // Negative cash, which play can produce, is kept.
    writeRaw(kGeneral, kHead + "<dict><key>jgeuufjbn1</key><integer>-40</integer></dict></plist>");
    restart();
    EXPECT_EQ(data()->currentCashAmount(), -40);
}

} // namespace
