/*
 * Starts the game on the preloading scene over the bridge and follows it until it hands over to
 * the main menu. The scene requests its dictionaries, counts the answers that arrive through the
 * Java queue, and tries to leave on a timer that needs both the full count and the write
 * permission. Answers and time move separately: pumping the queue delivers answers, stepping the
 * harness runs the timer, and the tests use that to hold one back while the other advances.
 */
#include "app/PreloaderScene.h"
#include "engine/director/Director.h"
#include "engine/io/Files.h"
#include "engine/testkit/Harness.h"
#include "platform/SaveLoadWrapper.h"
#include "services/AchievementData.h"
#include "services/GameCenterHelper.h"
#include "state/GameData.h"
#include "tests/support/BridgeTest.h"

#include <sstream>

namespace {

class Preloader : public testing_support::BridgeTest {
protected:
    // The permission is granted by default; a test that wants it refused overwrites the setting
    // before it calls start().
    void SetUp() override {
        BridgeTest::SetUp();
        testing_support::Jvm::setSetting("writePermission", "true");
    }
    // The pointer does not own the scene, so it is dropped before the harness goes, and the
    // harness goes before the bridge that the scene talks to.
    void TearDown() override {
        preloader = nullptr;
        harness.reset();
        BridgeTest::TearDown();
    }
    void start() {
        harness = std::make_unique<engine::Harness>();
        preloader = PreloaderScene::createScene();
        ASSERT_TRUE(preloader);
        engine::Director::shared().start(preloader);
    }
    static std::string running() {
        engine::Scene* scene = engine::Director::shared().runningScene();
        return scene ? scene->typeName() : "";
    }
    // rfind with position 0 can match only at the start of a line, so a prefix in the middle of a
    // call's arguments is not counted.
    static int countLines(const std::string& text, const std::string& prefix) {
        std::istringstream lines(text);
        int count = 0;
        for (std::string line; std::getline(lines, line);)
            count += line.rfind(prefix, 0) == 0;
        return count;
    }

    std::unique_ptr<engine::Harness> harness;
    PreloaderScene* preloader = nullptr;
};

TEST_F(Preloader, AsksForTheAdditionalDictionaryThenEverySaveGroupInOrder) {
    start();
    std::istringstream calls(testing_support::Jvm::takeCalls());
    std::vector<std::string> names;
    // The prefix has 18 characters, and the name runs from there to the first comma: in
    // "preloadDictionary(abc,..." the comma is at 21, so three characters are taken.
    for (std::string line; std::getline(calls, line);)
        if (line.rfind("preloadDictionary(", 0) == 0) names.push_back(line.substr(18, line.find(',') - 18));
    std::vector<std::string> expected = {"apsjpadu0989", "jfjdhn3gmpxo", "jfjdhn3gmpxm"};
    for (const std::string& key : GameData::dataSaveKeys())
        expected.push_back(key);
    // Three fixed names come first and 48 save keys follow. The scene waits for 48 answers, not
    // 51, so waiting for the number of requests would never end.
    EXPECT_EQ(expected.size(), 51u);
    EXPECT_EQ(names, expected);
    EXPECT_EQ(preloader->expectedAnswerCount(), 48);
}

TEST_F(Preloader, LeavesForTheMainMenuAtTheFirstTickOnceEverythingAnswered) {
    start();
    // Only the queue is pumped and no frame runs, so the leave timer has not moved when the
    // counting below begins.
    ASSERT_TRUE(testing_support::Jvm::pumpUntil([&] { return preloader->answerCount() == 48; }));
    // Only the 48 save groups answer: the additional dictionary sends no event.
    testing_support::Jvm::flushAnswers();
    testing_support::Jvm::pump();
    EXPECT_EQ(preloader->answerCount(), 48);
    // The network listener asks for the reachability when it starts (then once a second, in frames).
    EXPECT_GE(countLines(testing_support::Jvm::takeCalls(), "isReachable()"), 1);
    EXPECT_TRUE(log.contains("no address is set for the locationTag request")); // the country lookup

    // The timer ticks each half second, which is 30 frames at 60 a second: after 29 it has not
    // fired, after 31 it has.
    harness->stepFrames(29);
    EXPECT_EQ(running(), "PreloaderScene");
    harness->stepFrames(2);
    EXPECT_EQ(running(), "MainMenu");
    const std::string calls = testing_support::Jvm::takeCalls();
    EXPECT_EQ(countLines(calls, "hasWritePermission()"), 1);
    EXPECT_EQ(countLines(calls, "discardSplashDialog(750)"), 1);
    EXPECT_FALSE(engine::Director::shared().isTransitioning()); // replaced without a transition
}

TEST_F(Preloader, WithoutWritePermissionItPollsEveryHalfSecond) {
    testing_support::Jvm::setSetting("writePermission", "false");
    start();
    ASSERT_TRUE(testing_support::Jvm::pumpUntil([&] { return preloader->answerCount() == 48; }));
    testing_support::Jvm::takeCalls();
    // Ticks fall at 0.5, 1.0, 1.5 and 2.0 seconds, hence four permission checks; the extra
    // hundredth keeps the last one from being lost to rounding. The calls made before were taken
    // off the list above.
    harness->stepSeconds(2.01f);
    EXPECT_EQ(running(), "PreloaderScene");
    EXPECT_EQ(countLines(testing_support::Jvm::takeCalls(), "hasWritePermission()"), 4);

    testing_support::Jvm::setSetting("writePermission", "true");
    harness->stepSeconds(0.51f);
    EXPECT_EQ(running(), "MainMenu");
}

TEST_F(Preloader, WaitsForEveryDictionaryEvenWithThePermission) {
    start();
    // Nothing has answered yet: the answers wait in the game thread's queue.
    preloader->tryLeavingScene();
    EXPECT_LT(preloader->answerCount(), 48);
    // An attempt made too early changes nothing and leaves the timer in place, so the scene keeps
    // trying by itself.
    EXPECT_TRUE(preloader->hasTimer("leave_scene"));
    EXPECT_EQ(countLines(testing_support::Jvm::takeCalls(), "discardSplashDialog("), 0);

    ASSERT_TRUE(testing_support::Jvm::pumpUntil([&] { return preloader->answerCount() == 48; }));
    preloader->tryLeavingScene();
    // Once the scene leaves, the timer has to go, or a later tick would try to leave again.
    EXPECT_FALSE(preloader->hasTimer("leave_scene"));
    EXPECT_EQ(countLines(testing_support::Jvm::takeCalls(), "discardSplashDialog(750)"), 1);
}

// The achievement records live on the Java side (a file copy comes only with every tenth write): the next start
// preloads them, so the progress, the counters and the leaderboard score of the last run come back.
TEST_F(Preloader, TheLastRunsAchievementsAndScoreComeBackAtTheNextStart) {
    {
        auto centre = GameCenterHelper::sharedHelper();
        centre->armorBroken();
        centre->armorBroken();
        // This 75 comes back at the end of the test as the current score.
        centre->updateAchievementCustomDataWithDictionary({{"sda14", engine::Value(75)}});
        centre->headshotWithHarpoon(); // saves the counters with the score
        centre->updateAchievementScoreWithId(AchievementIds(24), 1);
        centre->registerCachedAchievements(); // saves the progress
    }
    // A new run: nothing of the last one in memory, no file copies.
    GameCenterHelper::resetForTesting();
    // Both layers have to forget, the helper's own values and the dictionaries the wrapper keeps;
    // otherwise the checks below could be met from memory. The missing files rule out the other
    // source, which leaves the Java side.
    gn::SaveLoadWrapper::resetForTesting();
    for (const char* name : {GameCenterHelper::kProgressDictionary, GameCenterHelper::kCountersDictionary})
        ASSERT_FALSE(engine::Files::shared().exists(engine::Files::shared().writableFolder() + name)) << name;

    start();
    // Each round also steps a frame, because the scene needs the answers from the queue and a
    // timer tick to leave.
    ASSERT_TRUE(testing_support::Jvm::pumpUntil([&] {
        harness->step();
        return running() == "MainMenu";
    }));
    auto centre = GameCenterHelper::sharedHelper();
    const engine::ValueMap counters = centre->createAchievementCustomDataDictionary();
    // Two broken armors and one harpoon headshot were reported in the first run.
    EXPECT_EQ(counters.at("sda8").toInt(), 2);
    EXPECT_EQ(counters.at("sda12").toInt(), 1);
    EXPECT_EQ(centre->currentScore(), 75);
    EXPECT_EQ(centre->achievementDataWithAchievementId(AchievementIds(24))->_progress, 1);
}

TEST_F(Preloader, RequestsThePlatformNeverTookStillAnswer) {
    // The failure is switched on only around start(), where the requests go out. A refused request
    // has to count as answered, or the scene would wait forever; 0.6 seconds leaves room for one
    // tick, at 0.5.
    testing_support::Jvm::setSetting("fail", "preloadDictionary");
    start();
    testing_support::Jvm::setSetting("fail", "");
    harness->stepSeconds(0.6f);
    EXPECT_EQ(running(), "MainMenu");
    EXPECT_TRUE(log.contains("JNI Exception detected in preloadDictionary"));
}

} // namespace
