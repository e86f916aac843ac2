/*
 * Compares the progress summary as one exact string, for an untouched new game and for one whose
 * shared game data the test has changed. The text is built anew from that shared data at each
 * call, so the second test edits the machine and challenge records in place and asks again.
 */
#include "app/TimerController.h"
#include "content/MachineIds.h"
#include "content/ZombieInfoForGameplay.h"
#include "engine/testkit/Harness.h"
#include "host/native/ProgressSummary.h"
#include "state/ChallengeTypes.h"
#include "state/GameData.h"
#include "state/GameDataForChallengeItem.h"
#include "state/GameDataForMachine.h"
#include "tests/support/BridgeTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A new game's progress, changed as a session would, then summed up.
class ProgressSummaryTest : public testing_support::BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        harness = std::make_unique<engine::Harness>(harnessConfig());
        // A pinned clock keeps timed parts of the game data from moving between two readings.
        TimerController::setClockForTesting([] { return 1700000000.0; });
    }
    void TearDown() override {
        // The harness goes first, the reverse of SetUp, so it never outlives what the base class
        // prepared.
        harness.reset();
        BridgeTest::TearDown();
    }
    // The template only serves to build the info; the id set afterwards is what the storage line
    // shows, so one template yields both 101 and 104.
    static std::shared_ptr<ZombieInfoForGameplay> zombie(int id) {
        auto info = ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(1));
        info->setZombieId(ZombieIds(id));
        return info;
    }
    std::unique_ptr<engine::Harness> harness;
};

TEST_F(ProgressSummaryTest, ANewGame) {
    EXPECT_EQ(ProgressSummary::text(), "cash: 50\n"
                                       "premium: 10\n"
                                       "player level: 1\n"
                                       "machines: 1 (machine 1 product level 0 speed level 0)\n"
                                       "zombies in storage: 0\n"
                                       "daily challenge: locked until player level 15\n");
}

TEST_F(ProgressSummaryTest, AGrownGameWithItsMachinesStorageAndEachStateOfItsChallenge) {
    const auto data = GameData::sharedData();
    data->updateCurrentCashAmount(1234);
    data->updateCurrentPremiumCurrencyAmount(56);
    // Level 16 is past the 15 named in a new game's locked line, so the challenge's own state can
    // show.
    data->setPlayerLevel(16);
    const auto second = data->machineDataWithIdNumber(MachineIds(2));
    data->buyMachine(second);
    // Set after the purchase on the record fetched before it; the expected machine 2 entry shows
    // these values.
    second->productLevel = 2;
    second->speedLevel = 1;
    data->addZombieToStorageWithZombieInfo(zombie(101), 2);
    data->addZombieToStorageWithZombieInfo(zombie(104), 1);
    // The storage total counts zombies, not kinds: 2 and 1 make 3. The string stops before the
    // challenge's words, which each case adds.
    const std::string grown = "cash: 1234\n"
                              "premium: 56\n"
                              "player level: 16\n"
                              "machines: 2 (machine 1 product level 0 speed level 0, "
                              "machine 2 product level 2 speed level 1)\n"
                              "zombies in storage: 3 (zombie 101 x2, zombie 104 x1)\n"
                              "daily challenge: ";
    const auto challenge = data->getCurrentChallengeData();
    ASSERT_TRUE(challenge);
    struct Case {
        int state;
        bool claimed;
        const char* line;
    };
    // The unset state prints no score, although 3 of 10 is filled in for it too.
    const Case cases[] = {
        {ChallengeStateUnset, false, "none"},
        {ChallengeStateNew, false, "new, score 3 of 10"},
        {ChallengeStateInProgress, false, "in progress, score 3 of 10"},
        {ChallengeStateSuccess, true, "won, score 3 of 10, reward claimed"},
        {ChallengeStateFailed, false, "failed, score 3 of 10"},
    };
    for (const Case& c : cases) {
        challenge->state = c.state;
        challenge->currentScore = 3;
        challenge->targetAmount = 10;
        // Written on each pass because the cases share one record: the won case's claimed reward
        // would otherwise carry over into the failed one.
        challenge->rewardClaimed = c.claimed;
        EXPECT_EQ(ProgressSummary::text(), grown + c.line + "\n") << c.line;
    }
}

} // namespace
