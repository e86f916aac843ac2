/*
 * Checks how the game state keeps its cash and premium balances, the spent, bought and earned
 * counters beside them, and values that follow from such totals, like zombie rewards and
 * achievements. The tests change the state through data() or its general info, then compare up to
 * three views: the live getters, the general group as its file holds it, and the number of cloud
 * pushes asked for. These views can differ, since a counter may move in memory without a save. The
 * expected balances build on a new game's 50 cash and 10 premium.
 */
#include "tests/state/EconomyFixture.h"

#include "state/GameDataForGeneralInfo.h"
#include "tests/support/CloudPushes.h"

using engine::Value;
using engine::ValueMap;

namespace {

// With the cloud ready, so that a push request is heard.
class CurrenciesTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        testing_support::CloudPushes::readyCloud();
    }
    int pushes() { return _pushes.count(); }

private:
    // GoogleTest builds a new fixture object for each test, so this counter exists before SetUp
    // runs. The tests compare with a count they took earlier, not with 0.
    testing_support::CloudPushes _pushes;
};

TEST_F(CurrenciesTest, RemovalsStopAtZeroButCountTheWholeAmount) {
    auto game = data();
    EXPECT_EQ(game->currentCashAmount(), 50);
    // There is just 50 to take, so the balance stops at 0, yet both spent counters rise by the
    // full 80 asked for.
    game->removeCashWithAmount(80, true);
    EXPECT_EQ(game->currentCashAmount(), 0);
    EXPECT_EQ(game->getGeneralInfo()->cashSpentSinceLevelup, 80);
    EXPECT_EQ(game->getGeneralInfo()->cashSpentTotal, 80);
    EXPECT_EQ(storedGeneral().at("jgeuufjbn1"), Value(0));

    game->removeCashWithAmount(0, true);
    game->removeCashWithAmount(-5, true);
    EXPECT_EQ(game->getGeneralInfo()->cashSpentTotal, 80) << "amounts below 1 are ignored";

    // A removal of 30 would stop at 0 here; the negative add goes through to 10 - 30 = -20.
    game->updateCurrentCashAmount(10);
    game->addCashWithAmount(-30, false);
    EXPECT_EQ(game->currentCashAmount(), -20) << "adds do not clamp";

    game->updateCurrentPremiumCurrencyAmount(0);
    // Taken after the balance is set, so that a push caused by that line cannot be mistaken for
    // one from the removal.
    const int before = pushes();
    game->removePremiumCurrencyWithAmount(5, true);
    EXPECT_EQ(game->currentPremiumCurrencyAmount(), 0);
    EXPECT_EQ(pushes(), before) << "nothing changed, nothing pushed";
    EXPECT_EQ(game->getGeneralInfo()->premiumCurrencySpentTotal, 5);
    EXPECT_EQ(game->getGeneralInfo()->premiumCurrencySpentSinceLevelup, 5);
    EXPECT_EQ(storedGeneral().at("gndjeud7"), Value(0)) << "the counters wait for the next save";

    // With 12 held, removing 20 leaves 0. Passing false takes the amount without counting it, so
    // the spent total keeps the 5 from before.
    game->addPremiumCurrencyWithAmount(12);
    game->removePremiumCurrencyWithAmount(20, false);
    EXPECT_EQ(game->currentPremiumCurrencyAmount(), 0);
    EXPECT_EQ(game->getGeneralInfo()->premiumCurrencySpentTotal, 5) << "not spent";
}

TEST_F(CurrenciesTest, EveryPremiumChangeSavesAndAsksForACloudPush) {
    auto game = data();
    const int start = pushes();
    // An amount of 0 is no change and asks for no push; the 1 that follows takes the balance from
    // 10 to 11 and does.
    game->addPremiumCurrencyWithAmount(0);
    EXPECT_EQ(pushes(), start);
    game->addPremiumCurrencyWithAmount(1);
    EXPECT_EQ(pushes(), start + 1);
    EXPECT_EQ(storedGeneral().at("jgeuufjbn2"), Value(11));

    game->premiumCurrencyBoughtWithAmount(100);
    EXPECT_EQ(pushes(), start + 2);
    EXPECT_EQ(game->getGeneralInfo()->premiumCurrencyBoughtTotal, 100);
    EXPECT_EQ(game->getGeneralInfo()->premiumCurrencyBoughtSinceLevelup, 100);

    game->addCashWithAmount(500, true);
    game->cashBoughtWithAmount(200);
    EXPECT_EQ(pushes(), start + 2) << "cash never pushes";
    // 50 + 500 + 200 = 750. The 500 alone counts as earned, because bought cash goes to a counter
    // of its own.
    EXPECT_EQ(game->currentCashAmount(), 750);
    EXPECT_EQ(game->earnedCashSinceLastLevelup(), 500);
    EXPECT_EQ(game->getGeneralInfo()->cashBoughtTotal, 200);

    game->addCashWithAmount(0, true);
    game->addEarnedPremiumCurrencyFromRankUp(5);
    // 10 + 1 + 100 = 111, so the rank-up's 5 did not reach the balance: the call by itself grants
    // nothing.
    EXPECT_EQ(game->currentPremiumCurrencyAmount(), 111) << "a rank-up reward is only reported";
    game->addEarnedPremiumCurrencyFromZombies(3);
    game->addEarnedPremiumCurrencyFromLevelups(0);
    EXPECT_EQ(storedGeneral().at("gndjeud9"), Value(3));
    EXPECT_EQ(game->getGeneralInfo()->premiumCurrencyFromLevelups, 0);
}

TEST_F(CurrenciesTest, LevelUpsRaiseTheLevelAndClearTheSinceLevelUpCounters) {
    auto game = data();
    game->setPlayerLevel(5);
    game->addCashWithAmount(300, true);
    game->removeCashWithAmount(100, true);
    game->cashBoughtWithAmount(7);
    game->premiumCurrencyBoughtWithAmount(4);
    game->removePremiumCurrencyWithAmount(2, true);
    game->raiseCaughtZombiesCount();
    game->raiseLevelStartTimeCount();

    // Run after both level-ups below. It fetches the general info anew and reads the file too, so
    // it also shows that a level-up saves what it cleared.
    auto expectCleared = [&](int level, int caughtTotal) {
        auto g = game->getGeneralInfo();
        EXPECT_EQ(g->playerLevel, level);
        EXPECT_EQ(g->cashEarnedSinceLevelup, 0);
        EXPECT_EQ(g->cashSpentSinceLevelup, 0);
        EXPECT_EQ(g->cashBoughtSinceLevelup, 0);
        EXPECT_EQ(g->premiumCurrencyBoughtSinceLevelup, 0);
        EXPECT_EQ(g->premiumCurrencySpentSinceLevelup, 0);
        EXPECT_EQ(g->zombiesCaughtSinceLevelup, 0);
        EXPECT_EQ(g->levelStartsSinceLevelup, 0);
        EXPECT_EQ(g->cashEarnedTotal, 300) << "totals stay";
        EXPECT_EQ(g->zombiesCaughtTotal, caughtTotal);
        EXPECT_EQ(storedGeneral().at("gndjeud5"), Value(level));
        // This entry is stored as text with LONG before the number, so it is compared with a
        // string and not with Value(0).
        EXPECT_EQ(storedGeneral().at("gndjeud3"), Value("LONG0"));
    };
    game->playerLeveledUp();
    expectCleared(6, 1);
    // The level-up's reward: the kiosk adds it and records where it came from.
    game->addPremiumCurrencyWithAmount(5);
    game->addEarnedPremiumCurrencyFromLevelups(5);
    EXPECT_EQ(storedGeneral().at("gndjeud29"), engine::Value(5));
    EXPECT_EQ(storedGeneral().at("jgeuufjbn2"), engine::Value(game->currentPremiumCurrencyAmount()));

    // 82 is the top level: levelling up there leaves the level alone but still clears the
    // counters, including the zombie caught just before.
    game->setPlayerLevel(82);
    game->raiseCaughtZombiesCount();
    game->playerLeveledUp();
    expectCleared(82, 2);
}

TEST_F(CurrenciesTest, ZombiesNeededForTheNextPremiumReward) {
    auto game = data();
    // The need grows in steps with the premium already earned from zombies. Pairs with the same
    // earned count sit on the edge of a step: at 3 the current reward needs 3 zombies and the one
    // after it 4, at 30 they need 9 and 10. The row with 200 shows that the need stays at 10 from
    // there.
    const struct {
        int earned;
        bool next;
        int needed;
    } cases[] = {{0, false, 3}, {3, false, 3},  {3, true, 4},   {6, false, 4},  {7, false, 5},   {14, false, 6},
                 {18, true, 8}, {24, false, 8}, {30, false, 9}, {30, true, 10}, {200, false, 10}};
    for (const auto& c : cases) {
        game->getGeneralInfo()->premiumCurrencyFromZombies = c.earned;
        EXPECT_EQ(game->neededZombieCountForPremiumCurrency(c.next), c.needed) << c.earned << " " << c.next;
    }
    game->updateCurrentZombieCountForPremiumCurrency(-4);
    EXPECT_EQ(game->currentZombieCountForPremiumCurrency(), 0);
}

TEST_F(CurrenciesTest, RankScoreAndMoreGameRewardsSurviveARestart) {
    auto game = data();
    game->addCurrentRankScore(7);
    game->addCurrentRankScore(0);
    EXPECT_FALSE(game->isMoreGameItemRewardedWithId("game_a"));
    game->updateMoreGameItemRecordWithId("game_a");
    // The checks below call data() again instead of using game, which was fetched before the
    // restart.
    restart();
    EXPECT_EQ(data()->currentRankScore(), 7);
    EXPECT_TRUE(data()->isMoreGameItemRewardedWithId("game_a"));
    EXPECT_FALSE(data()->isMoreGameItemRewardedWithId("game_b"));
    EXPECT_FLOAT_EQ(data()->globalMoneyRatio(), 1.0f);
}

TEST_F(CurrenciesTest, AchievementsReportTheTotals) {
    auto game = data();
    // Chosen to need more than 32 bits: 5000000000 - 4294967296 = 705032704 is what the
    // achievements report.
    game->getGeneralInfo()->cashEarnedTotal = 5000000000LL;
    game->getGeneralInfo()->zombiesCaughtTotal = 41;
    game->setPlayerLevel(12);
    game->updateAchievements();
    for (int id : {13, 14, 15})
        EXPECT_EQ(achievement(id), 705032704) << "the low 32 bits";
    for (int id : {16, 17, 18})
        EXPECT_EQ(achievement(id), 41);
    for (int id : {10, 11, 12})
        EXPECT_EQ(achievement(id), 12);
    EXPECT_EQ(achievement(1), 1) << "the free droid";
    EXPECT_GE(achievement(31), 1);
}

} // namespace
