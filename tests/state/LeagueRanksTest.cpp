/*
 * Checks how a stored score becomes a league rank, how the rank table answers lookups, and how
 * passed ranks hand out accessories. The tests first set the score in the shared player data and
 * then build a GameDataForRankInfo, which works out the standing as it is created, so a later
 * score needs a new object. Rank ids run from 0 to 18, and the top rank is full at 1960 points.
 */
#include "state/GameDataForRankInfo.h"
#include "content/AccessoryInfo.h"
#include "state/GameDataForAccessory.h"
#include "state/GameDataForMiscData.h"
#include "tests/state/EconomyFixture.h"

namespace {

class LeagueRanksTest : public EconomyTest {
protected:
    bool owns(int accessory) { return data()->accessoryDataWithId(AccessoryIds(accessory))->isOwned; }
};

TEST_F(LeagueRanksTest, TheScoreGivesTheStanding) {
    // Rank 2 starts at 15 and rank 3 at 40, so 39 points give rank 2 with 39 - 15 = 24 in it and
    // one point missing. The top rank starts at 1760 and its points are not capped: 5000 gives
    // 5000 - 1760 = 3240.
    const struct {
        int score;
        int rank;
        int inRank;
        bool onePointFromNext;
        bool topFull;
    } cases[] = {
        {0, 0, 0, false, false},      {4, 0, 4, true, false},       {5, 1, 0, false, false},
        {39, 2, 24, true, false},     {1759, 17, 199, true, false}, {1760, 18, 0, false, false},
        {1959, 18, 199, true, false}, {1960, 18, 200, false, true}, {5000, 18, 3240, false, true},
    };
    for (const auto& c : cases) {
        data()->updateRankScore(c.score);
        auto standing = GameDataForRankInfo::createWithStatus(false);
        EXPECT_EQ(standing->rankId, c.rank) << c.score;
        EXPECT_EQ(standing->scoreInRank, c.inRank) << c.score;
        EXPECT_EQ(standing->isOnePointFromNextRank, c.onePointFromNext) << c.score;
        EXPECT_EQ(standing->isTopRankFull, c.topFull) << c.score;
        EXPECT_EQ(standing->totalScore, c.score);
    }
    data()->updateRankScore(39);
    // With true the standing is that of the following rank, here 3 instead of 2, with nothing
    // scored in it yet. Badge and title numbers count from 1, so rank 3 shows a 4.
    auto ahead = GameDataForRankInfo::createWithStatus(true);
    EXPECT_EQ(ahead->rankId, 3);
    EXPECT_EQ(ahead->scoreInRank, 0);
    EXPECT_EQ(ahead->rankSpan, 30);
    EXPECT_EQ(ahead->rewardAccessoryId, 18);
    EXPECT_EQ(ahead->badgeFrame, "rank_badge_4.png");
    EXPECT_EQ(ahead->badgeBackgroundFrame, "rank_badge_wood.png");
    EXPECT_EQ(ahead->title, "TEXT_RANK_TITLE_4");
}

TEST_F(LeagueRanksTest, AnOlderLeaderboardScoreSeedsAnEmptyRankScore) {
    GameCenterHelper::sharedHelper()->updateCurrentScoreForDebug(120);
    // Creating the standing also writes the leaderboard score into the player data and its
    // storage, so it must come before the checks on both.
    auto standing = GameDataForRankInfo::createWithStatus(false);
    EXPECT_EQ(standing->rankId, 5);
    EXPECT_EQ(data()->currentRankScore(), 120);
    EXPECT_EQ(storedGeneral().at("gndjeud511"), engine::Value(120));
}

TEST_F(LeagueRanksTest, RankTableLookups) {
    EXPECT_EQ(GameDataForRankInfo::scoreForRank(LeagueRankIds(19)), 0);
    EXPECT_EQ(GameDataForRankInfo::scoreForRank(LeagueRankIds(-1)), 0);
    // This is the number of points the rank takes, not the score it starts at: rank 9 already
    // starts at 370.
    EXPECT_EQ(GameDataForRankInfo::scoreForRank(LeagueRankIds(11)), 120);
    EXPECT_EQ(GameDataForRankInfo::rankIdForReward(24), 15);
    EXPECT_EQ(GameDataForRankInfo::rankIdForReward(1), 0);
    auto rank = GameDataForRankInfo::createWithRankId(LeagueRankIds(9));
    EXPECT_EQ(rank->calculateStartingPerfectHunts(), 370);
    EXPECT_EQ(rank->premiumReward, 40);
    EXPECT_EQ(rank->rewardIconFrame, "rank_reward_icon_sausage.png");
    EXPECT_EQ(rank->getTotalDankScore(), 1960);
    EXPECT_EQ(rank->getTotalDankScore(), 1960);

    // Ids beyond the table read as the top rank; ids below it as the first.
    auto beyond = GameDataForRankInfo::createWithRankId(LeagueRankIds(25));
    EXPECT_EQ(beyond->badgeFrame, "rank_badge_19.png");
    EXPECT_EQ(beyond->rewardAccessoryId, 29);
    auto below = GameDataForRankInfo::createWithRankId(LeagueRankIds(-3));
    EXPECT_EQ(below->badgeFrame, "rank_badge_1.png");
    EXPECT_EQ(below->calculateStartingPerfectHunts(), 0);
}

TEST_F(LeagueRanksTest, PassedRanksGiveTheirRewardAccessories) {
    auto game = data();
    game->setPlayerLevel(10);
    game->updateRankScore(220); // rank 7
    game->checkLeagueRewards();
    EXPECT_TRUE(owns(18));
    EXPECT_TRUE(owns(19));
    EXPECT_FALSE(owns(20)) << "the rank reached is not passed yet";
    EXPECT_EQ(game->getMiscData()->selectedAccessoryId, 19) << "the last reward is worn";

    // A reward already owned is left as it is.
    game->updateSelectedAccessoryWithId(AccessoryIdCowboyHat);
    game->checkLeagueRewards();
    EXPECT_EQ(game->getMiscData()->selectedAccessoryId, AccessoryIdCowboyHat);

    // At 1960 the top rank is full and counts as passed, so its own reward, 29, is given as well.
    game->updateRankScore(1960);
    game->checkLeagueRewards();
    for (int accessory : {20, 21, 22, 23, 24, 25, 26, 28, 29})
        EXPECT_TRUE(owns(accessory)) << accessory;
    EXPECT_EQ(game->getMiscData()->selectedShipId, 24) << "ship rewards are flown";
}

} // namespace
