/*
 * Follows a game through its running life: played time, server settings, clearing and resetting
 * progress, the consent flag, and how often each group is saved. Time is driven by moving the
 * fixture's clock and then stepping frames, since the game counts only when a frame runs. Network
 * answers are scripted, or held in a queue whose contents are inspected. Saves are counted from
 * the calls the activity logged, and taking that log empties it, so the tests take it just before
 * the step they measure.
 */
#include "app/ConnectionHandler.h"
#include "app/GNUtils.h"
#include "content/AccessoryInfo.h"
#include "content/EquipmentIds.h"
#include "content/MachineIds.h"
#include "engine/director/Director.h"
#include "engine/net/Http.h"
#include "engine/net/ScriptedTransport.h"
#include "platform/JNIDevice.h"
#include "services/AnalyticsHelper.h"
#include "services/AnalyticsTracker.h"
#include "state/GameDataForAccessory.h"
#include "state/GameDataForEquipment.h"
#include "state/GameDataForGeneralInfo.h"
#include "state/GameDataForMachine.h"
#include "state/GameDataForMiscData.h"
#include "tests/state/GameDataFixture.h"
#include "tests/support/Jvm.h"

using engine::Value;
using engine::ValueMap;

namespace {

// The minutes and hours events follow their schedule; the misc group is saved every minute.
TEST_F(GameDataTest, PlayedMinutesReportOnTheirSchedule) {
    struct Case {
        int minute;
        const char* event; // nullptr: none
    };
    // Up to 120 the events name minutes, later ones name hours: 180 is hour 3 and 6000 is hour
    // 100. No event is due at 6060, which is hour 101, or at 181, which is no full hour.
    const Case cases[] = {
        {1, "GameplayTime:Minutes1"},
        {5, "GameplayTime:Minutes5"},
        {6, nullptr},
        {7, nullptr},
        {10, "GameplayTime:Minutes10"},
        {30, "GameplayTime:Minutes30"},
        {31, nullptr},
        {45, "GameplayTime:Minutes45"},
        {120, "GameplayTime:Minutes120"},
        {135, nullptr},
        {180, "GameplayTime:Hours3"},
        {6000, "GameplayTime:Hours100"},
        {6060, nullptr},
        {181, nullptr},
    };
    // Events of every priority wait in the event log's queue while the network is down.
    engine::Http::shared().setBaseAddress(AnalyticsTracker::kEventLogService, "https://events.test/");
    AnalyticsTracker::resetForTesting();
    AnalyticsTracker& tracker = AnalyticsTracker::instance();
    // The limit of 1000 lies far above the eight events that the cases send.
    tracker.parseResponseOnAnalyticsLimitTag("{\"level\":\"low\",\"limits\":{\"low\":1000}}");
    AnalyticsHelper::sessionStarted = true;
    auto game = data();
    for (const Case& c : cases) {
        // Set one short of the wanted minute, so a single call lands on it without waiting.
        game->getMiscData()->minutesPlayed = c.minute - 1;
        testing_support::Jvm::takeCalls();
        // The queue keeps the events of earlier cases, so only its growth is compared.
        std::size_t held = tracker.heldRequests(0).size();
        game->minutePassed();
        EXPECT_EQ(game->getMiscData()->minutesPlayed, c.minute);
        EXPECT_EQ(tracker.heldRequests(0).size(), held + (c.event ? 1 : 0)) << c.minute;
        // The size is checked again because the expectation above does not stop the test, and the
        // queue may have no new request to look at.
        if (c.event && tracker.heldRequests(0).size() > held) {
            const std::string& body = tracker.heldRequests(0).requests().back()->data();
            EXPECT_NE(body.find(std::string("\"eventId\":\"") + c.event + "\""), std::string::npos) << c.minute;
        }
        // Exactly one save is due each minute, also in the minutes without an event.
        EXPECT_EQ(javaSaves("kfkjbnn44gfkj"), 1) << c.minute;
    }
}

// Trusted time counts seconds and minutes frame by frame; the background counts nothing.
TEST_F(GameDataTest, PlayedTimeFollowsTheTrustedClockOutsideTheBackground) {
    auto game = data();
    auto misc = game->getMiscData();
    // One whole second is counted. The remaining half second must not be rounded up.
    advanceClock(1.5);
    stepFrames(1);
    EXPECT_EQ(misc->secondsPlayed, 1);
    EXPECT_FALSE(isJavaStored("kfkjbnn44gfkj")) << "a second alone is not saved";

    // The application pauses the engine in the background; ten minutes pass.
    GNUtils::dispatchCustomEvent("DID_ENTER_BACKGROUND");
    engine::Director::shared().pause();
    advanceClock(600);
    stepFrames(30);
    // Even direct calls must count nothing while the game is in the background.
    game->minutePassed();
    game->secondPassed();
    EXPECT_EQ(misc->secondsPlayed, 1);
    EXPECT_EQ(misc->minutesPlayed, 0);
    EXPECT_FALSE(isJavaStored("kfkjbnn44gfkj"));

    // Back in the foreground the time away is dropped: the first frame adds at most one second.
    engine::Director::shared().resume();
    GNUtils::dispatchCustomEvent("DID_ENTER_FOREGROUND");
    advanceClock(0.5);
    stepFrames(1);
    EXPECT_LE(misc->secondsPlayed, 2);
    // Only foreground time adds up: 1.5, 0.5 and 57 seconds make 59, just short of a minute.
    advanceClock(57);
    stepFrames(1);
    EXPECT_EQ(misc->minutesPlayed, 0) << "the background time did not count toward a minute";

    // A long stall is worked off one unit per frame.
    advanceClock(150);
    stepFrames(1);
    EXPECT_EQ(misc->minutesPlayed, 1);
    const int64_t seconds = misc->secondsPlayed;
    // The foreground total is now 209 seconds, which holds three full minutes. The three frames
    // add the two minutes still owed and one second each.
    stepFrames(3);
    EXPECT_EQ(misc->minutesPlayed, 3);
    EXPECT_EQ(misc->secondsPlayed, seconds + 3);
    ValueMap saved;
    ASSERT_TRUE(javaStored("kfkjbnn44gfkj", saved));
    EXPECT_EQ(saved.at("gkmnff6"), Value(3));

    // A clock that jumps back counts nothing until it has caught up again.
    stepFrames(300);
    const int64_t before = misc->secondsPlayed;
    const int minutesBefore = misc->minutesPlayed;
    // Thirty back and twenty forward leaves the clock ten seconds behind the latest time it had
    // reached, so neither frame may count.
    advanceClock(-30);
    stepFrames(1);
    advanceClock(20);
    stepFrames(1);
    EXPECT_EQ(misc->secondsPlayed, before);
    EXPECT_EQ(misc->minutesPlayed, minutesBefore);
}

// Adds scripted network answers. The transport belongs to the Http object, and the pointer is only
// borrowed. Answers have to be in place before the first call of data(), because creating the game
// sends the settings request.
class ServerSettingsTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        transport = &engine::Http::shared().useScriptedTransport();
        engine::Http::shared().setBaseAddress("fileStore", "https://files.test/");
    }
    engine::ScriptedTransport* transport = nullptr;
};

TEST_F(ServerSettingsTest, OnlyStarterPackOneEnablesTheBundle) {
    struct Case {
        engine::ScriptedTransport::Answer answer;
        bool enabled;
    };
    // Only the integer 1 in a successful answer enables the pack. The text "1", a broken body, and
    // the right body with status 500 all leave it off.
    const Case cases[] = {
        {engine::ScriptedTransport::Answer::ok("{\"StarterPack1\": 1}"), true},
        {engine::ScriptedTransport::Answer::ok("{\"StarterPack1\": 2}"), false},
        {engine::ScriptedTransport::Answer::ok("{\"StarterPack1\": \"1\"}"), false},
        {engine::ScriptedTransport::Answer::ok("{\"Other\": 1}"), false},
        {engine::ScriptedTransport::Answer::ok("[1, 2"), false},
        {engine::ScriptedTransport::Answer::reply(500, "{\"StarterPack1\": 1}"), false},
        {engine::ScriptedTransport::Answer::noConnection(), false},
    };
    for (const Case& c : cases) {
        // A new instance is needed for each case, since the request is sent when the game is
        // created. The responders are cleared too, so the previous answer cannot be given again.
        GameData::resetSharedDataForTesting();
        transport->clearResponders();
        transport->clearLog();
        transport->respond("https://files.test/settings/gn_info_android.txt", c.answer);
        auto game = data();
        // The request is already logged before any frame has run.
        ASSERT_EQ(transport->requests().size(), 1u);
        EXPECT_TRUE(harness->runUntil([&] { return engine::Http::shared().pendingCount() == 0; }, 120));
        stepFrames(1);
        EXPECT_EQ(game->isStarterPackEnabled(), c.enabled) << c.answer.body;
        // Made once per start: nothing retries it.
        stepFrames(5);
        EXPECT_EQ(transport->requests().size(), 1u);
    }
}

TEST_F(ServerSettingsTest, OtherRequestsAndOtherValuesLeaveTheFlag) {
    // The settings answer is held back, so the only answer carrying the key while the frames run
    // comes from the other address. The flag must not react to it.
    transport->respond("https://files.test/settings/", engine::ScriptedTransport::Answer::ok("{}").after(30));
    transport->respond("https://other.test/", engine::ScriptedTransport::Answer::ok("{\"StarterPack1\": 1}"));
    auto game = data();
    ConnectionHandler::sharedHandler()->sendRequestToAddress("https://other.test/x", false, "", 5, true);
    stepFrames(5);
    EXPECT_FALSE(game->isStarterPackEnabled());

    game->handleSettingsWithDictionary({{"StarterPack1", Value(2)}});
    EXPECT_FALSE(game->isStarterPackEnabled());
    game->handleSettingsWithDictionary({{"StarterPack1", Value(1)}});
    EXPECT_TRUE(game->isStarterPackEnabled());
}

TEST_F(GameDataTest, EmptyClearsEveryKeyIncludingPreloadedOnes) {
    auto game = data();
    // Progress is spread over the file and several groups on the Java side, so that clearing just
    // one kind of storage would be noticed.
    game->getGeneralInfo()->cashAmount = 777;
    game->saveGeneralData();
    game->updateTutorialAsCompleted("jjdibdsf5");
    game->machineDataArray();
    game->buyAccessoryWithId(AccessoryIds(3));
    game->saveMiscData();
    restart(); // everything preloaded from the Java side now
    game = data();
    EXPECT_EQ(game->getGeneralInfo()->cashAmount, 777);

    testing_support::Jvm::takeCalls();
    game->emptyCurrentGameProgress();
    const std::string calls = testing_support::Jvm::takeCalls();
    // The list of save keys comes from the game itself, so a key added there is checked here
    // without a change.
    for (const std::string& key : game->getDataSaveKeys())
        EXPECT_NE(calls.find("deleteDictionary(" + key + ")"), std::string::npos) << key;
    EXPECT_FALSE(isJavaStored("gkdmmbb36ddk"));
    ValueMap ignored;
    EXPECT_FALSE(fileStored("dkkkvdnhgjtd", ignored));

    // No restart comes first: the running game must have dropped its loaded groups too, and gives
    // new-game values on the next access.
    EXPECT_EQ(game->getGeneralInfo()->cashAmount, 50);
    EXPECT_FALSE(game->isTutorialCompleted("jjdibdsf5"));
    EXPECT_FALSE(game->accessoryDataWithId(AccessoryIds(3))->isOwned);
    EXPECT_EQ(game->getMiscData()->selectedAccessoryId, 0);
    EXPECT_FALSE(game->machineDataWithIdNumber(MachineIds(2))->isBought);
}

TEST_F(GameDataTest, ResetGivesANewGameWithTheConsentGiven) {
    auto game = data();
    EXPECT_FALSE(game->isGDPRCached());
    game->getGeneralInfo()->playerLevel = 30;
    game->saveGeneralData();
    game->updateTutorialAsCompleted("jjdibdsf1");
    auto net = game->equipmentDataWithId(EquipmentIdNetGun);
    net->isOwned = true;
    game->saveEquipmentData();

    // Unlike emptying, the reset writes a new game's groups back and turns the consent flag on,
    // although it was off before.
    game->resetCurrentGameProgressWithDefaultData();
    EXPECT_TRUE(game->isGDPRCached());
    EXPECT_EQ(game->playerLevel(), 1);
    EXPECT_EQ(game->getGeneralInfo()->cashAmount, 50);
    EXPECT_EQ(game->getGeneralInfo()->premiumCurrencyAmount, 10);
    EXPECT_FALSE(game->equipmentDataWithId(EquipmentIdNetGun)->isOwned);
    EXPECT_FALSE(game->isTutorialCompleted("jjdibdsf1"));
    ValueMap tutorials;
    EXPECT_TRUE(javaStored("gkdmmbb36ddk", tutorials));
    // The tutorial group is stored but has no entries, whereas after emptying it is not stored at
    // all.
    EXPECT_TRUE(tutorials.empty());
    ValueMap general;
    ASSERT_TRUE(fileStored("dkkkvdnhgjtd", general));
    EXPECT_EQ(general.at("gdpropen"), Value(1));
    EXPECT_EQ(general.at("gndjeud5"), Value(1));
    // Every machine came back as a new game's, stored again.
    EXPECT_TRUE(isJavaStored("x_kasdmmaserq"));
    restart();
    // The flag was saved with the new general group, so it outlives the process.
    EXPECT_TRUE(data()->isGDPRCached());
}

TEST_F(GameDataTest, ConsentFlagIsSavedWithTheGeneralGroup) {
    // Given before anything loaded the general group: the new game's defaults do not undo it.
    auto game = data();
    game->setGDPRCached();
    EXPECT_TRUE(game->isGDPRCached());
    // Setting the flag saves it without a further call, which the restart shows. The same holds
    // for resetting it below.
    restart();
    EXPECT_TRUE(data()->isGDPRCached());
    data()->resetGDPRCacheing();
    restart();
    EXPECT_FALSE(data()->isGDPRCached());

    // The cloud form carries the version name and the currencies, never the consent flag; the plain form neither.
    ValueMap cloud = data()->createGeneralDataDictionary(true);
    EXPECT_EQ(cloud.at("gndjeud28"), Value(JNI::getVersionName()));
    EXPECT_EQ(cloud.at("jgeuufjbn1"), Value(50));
    EXPECT_EQ(cloud.count("gdpropen"), 0u);
    ValueMap plain = data()->createGeneralDataDictionary(false);
    for (const char* key : {"gndjeud28", "gdpropen", "jgeuufjbn1", "jgeuufjbn7", "gndjeud5", "gndjeud511"})
        EXPECT_EQ(plain.count(key), 0u) << key;
    // One ordinary key must be present, so that an empty dictionary would not pass the checks
    // above.
    EXPECT_EQ(plain.count("gndjeud40"), 1u);

    // A stored general group without the flag leaves the flag as it is.
    data()->setGDPRCached();
    ValueMap stored;
    ASSERT_TRUE(fileStored("dkkkvdnhgjtd", stored));
    // The key is removed and not set to 0, because an absent flag and a stored "no" are different
    // cases.
    stored.erase("gdpropen");
    data()->updateGeneralDataWithDictionary(stored);
    EXPECT_TRUE(data()->isGDPRCached());
}

TEST_F(GameDataTest, TutorialsAreSavedOnlyWhenTheSetChanges) {
    auto game = data();
    // Loads the group before the log is emptied, so a save made by loading is not counted.
    game->completedTutorials();
    testing_support::Jvm::takeCalls();
    game->updateTutorialAsCompleted("jjdibdsf7");
    game->updateTutorialAsCompleted("jjdibdsf7");
    // The second call finds the tutorial already in the set, so two calls make one save.
    EXPECT_EQ(javaSaves("gkdmmbb36ddk"), 1);
    game->removeCompletedTutorial("jjdibdsf8");
    EXPECT_EQ(javaSaves("gkdmmbb36ddk"), 0);
    game->removeCompletedTutorial("jjdibdsf7");
    EXPECT_EQ(javaSaves("gkdmmbb36ddk"), 1);
    EXPECT_FALSE(game->isTutorialCompleted("jjdibdsf7"));
}

// Groups kept on the Java side get a file copy every tenth save; the general group only has its file.
TEST_F(GameDataTest, TheMiscGroupGetsAFileCopyEveryTenthSave) {
    auto game = data();
    testing_support::Jvm::takeCalls();
    ValueMap file;
    int copies = 0;
    for (int i = 1; i <= 25; ++i) {
        // Each save gets its own number. A file left by save 10 holds 10 and does not match when i
        // is 11, so only a copy made by this very save is counted.
        game->getMiscData()->minutesPlayed = i;
        game->saveMiscData();
        if (fileStored("kfkjbnn44gfkj", file) && file.at("gkmnff6") == Value(i)) ++copies;
    }
    // Of 25 saves the tenth and the twentieth write a copy, and the last five do not reach the
    // next one.
    EXPECT_EQ(copies, 2);
    EXPECT_EQ(javaSaves("kfkjbnn44gfkj"), 25);
    game->saveGeneralData();
    // The count before took the log, so only the general save could appear here, and it does not
    // go to the Java side.
    EXPECT_EQ(javaSaves("dkkkvdnhgjtd"), 0);
}

} // namespace
