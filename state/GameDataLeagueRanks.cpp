/*
 * Turns a running league score into a rank with its title, badge and rewards, using one fixed
 * table, and hands out the accessories of completed ranks. A rank starts where the spans of all
 * earlier rows end, so every threshold follows from the table. A rank record is built either from
 * the player's score, which also fills the progress fields, or from a given rank id, which fills
 * just the table data. checkLeagueRewards uses the first kind to find how far the player has come
 * and the second to read each rank's reward.
 */
#include "app/Allocators.h"
#include "app/TextManager.h"
#include "content/AccessoryInfo.h"
#include "content/ItemsInfo.h"
#include "services/GameCenterHelper.h"
#include "state/GameData.h"
#include "state/GameDataForAccessory.h"
#include "state/GameDataForMiscData.h"
#include "state/GameDataForRankInfo.h"

#include <algorithm>

namespace {

// One rank; its id is the row's index. The span is the number of points needed to cross this rank
// alone, not a running total.
struct RankRow {
    int span;
    const char* badgeBackground;
    int premiumReward;
    int rewardAccessory; // 0 none
    const char* rewardIcon;
};

// The order matters, since thresholds are sums over the rows: the first ranks start at 0, 5, 15,
// 40 and 70. Changing one span moves the start of every later rank.
const RankRow kRanks[] = {
    {5, "rank_badge_wood.png", 2, 0, ""},
    {10, "rank_badge_wood.png", 5, 0, ""},
    {25, "rank_badge_wood.png", 10, 0, ""},
    {30, "rank_badge_wood.png", 10, 18, "rank_reward_icon_stalker.png"},
    {40, "rank_badge_wood.png", 15, 0, ""},
    {50, "rank_badge_metal.png", 20, 19, "rank_reward_icon_exterminator_1.png"},
    {60, "rank_badge_metal.png", 25, 0, ""},
    {70, "rank_badge_metal.png", 30, 20, "rank_reward_icon_exterminator_2.png"},
    {80, "rank_badge_metal.png", 35, 0, ""},
    {90, "rank_badge_metal.png", 40, 21, "rank_reward_icon_sausage.png"},
    {100, "rank_badge_gold.png", 45, 0, ""},
    {120, "rank_badge_gold.png", 50, 22, "rank_reward_icon_ship.png"},
    {140, "rank_badge_gold.png", 60, 0, ""},
    {160, "rank_badge_gold.png", 70, 23, "rank_reward_icon_dobb.png"},
    {180, "rank_badge_black.png", 80, 25, "rank_reward_icon_scifi.png"},
    {200, "rank_badge_black.png", 90, 24, "rank_reward_icon_ship_3.png"},
    {200, "rank_badge_black.png", 100, 26, "rank_reward_icon_seamonster.png"},
    {200, "rank_badge_black.png", 100, 28, "rank_reward_icon_mutant.png"},
    {200, "rank_badge_black.png", 100, 29, "rank_reward_icon_pilot.png"},
};
// Index of the last of the 19 rows. It bounds the loops and clamps here, so it has to change
// together with the table.
constexpr int kTopRank = 18;

// Rank ids come from callers and saved screens: anything outside the table reads as its nearest row.
int rowOf(int rankId) {
    return std::clamp(rankId, 0, kTopRank);
}

// Adds up the spans before the given rank: rank 3 starts at 5 + 10 + 25 = 40. An argument of
// kTopRank + 1 is allowed and gives the sum of the whole table, 1960.
int startOf(int rankId) {
    int start = 0;
    for (int r = 0; r < std::min(rankId, kTopRank + 1); ++r)
        start += kRanks[r].span;
    return start;
}

std::string titleKey(int rankId) {
    // Text keys count from 1 while rank ids count from 0, as do the badge frames built in
    // addBasicInfo.
    return "TEXT_RANK_TITLE_" + std::to_string(rowOf(rankId) + 1);
}

} // namespace

std::shared_ptr<GameDataForRankInfo> GameDataForRankInfo::createWithStatus(bool next) {
    auto info = gn_managed_allocator<GameDataForRankInfo>::alloc();
    info->initWithStatus(next);
    return info;
}

std::shared_ptr<GameDataForRankInfo> GameDataForRankInfo::createWithRankId(LeagueRankIds rankId) {
    auto info = gn_managed_allocator<GameDataForRankInfo>::alloc();
    info->initWithRankId(rankId);
    return info;
}

bool GameDataForRankInfo::initWithRankId(LeagueRankIds id) {
    rankId = id;
    totalScore = 0;
    addBasicInfo();
    return true;
}

bool GameDataForRankInfo::initWithStatus(bool next) {
    auto game = GameData::sharedData();
    int score = game->currentRankScore();
    if (score == 0) {
        // A player from before the league ranks starts from the leaderboard score.
        score = GameCenterHelper::sharedHelper()->currentScore();
        if (score != 0) game->updateRankScore(score);
    }
    // With next set, one extra point shows the standing after one more point; that point is not
    // saved.
    totalScore = score + (next ? 1 : 0);

    int r = 0;
    // A score of 17 passes 5 and 15 but not 40, so the rank is 2 with 2 of 25 points. The loop
    // stops at the top rank however high the score is.
    while (r < kTopRank && totalScore >= startOf(r) + kRanks[r].span)
        ++r;
    rankId = r;
    rankSpan = kRanks[r].span;
    scoreInRank = totalScore - startOf(r);
    isOnePointFromNextRank = scoreInRank + 1 >= rankSpan;
    isTopRankFull = false;
    // Only the top rank can hold its full span or more, because the loop moves on from any other.
    // It starts at 1760, so it is full from 1960 on, and there is no next rank to be one point
    // from.
    if (r == kTopRank && scoreInRank >= rankSpan) {
        isOnePointFromNextRank = false;
        isTopRankFull = true;
    }
    addBasicInfo();
    return true;
}

void GameDataForRankInfo::addBasicInfo() {
    const RankRow& row = kRanks[rowOf(rankId)];
    title = TextManager::sharedManager()->localizedStringForKey(titleKey(rankId));
    singleLineTitle = title;
    std::replace(singleLineTitle.begin(), singleLineTitle.end(), '\n', ' ');
    badgeFrame = "rank_badge_" + std::to_string(rowOf(rankId) + 1) + ".png";
    badgeBackgroundFrame = row.badgeBackground;
    premiumReward = row.premiumReward;
    rewardAccessoryId = row.rewardAccessory;
    rewardIconFrame = row.rewardIcon;
}

int GameDataForRankInfo::scoreForRank(LeagueRankIds id) {
    // Ids outside the table give 0 here; they are not moved to the nearest row as the titles are.
    if (id < 0 || id > kTopRank) return 0;
    return kRanks[id].span;
}

std::string GameDataForRankInfo::nameForRank(LeagueRankIds id) {
    return TextManager::sharedManager()->localizedStringForKey(titleKey(id));
}

LeagueRankIds GameDataForRankInfo::rankIdForReward(int accessoryId) {
    // Rows without a reward are skipped, so asking for accessory 0 doesn't match the first of them
    // but falls through to the first rank.
    for (int r = 0; r <= kTopRank; ++r)
        if (kRanks[r].rewardAccessory != 0 && kRanks[r].rewardAccessory == accessoryId) return LeagueRankIds(r);
    return LeagueRankIdFirst;
}

int GameDataForRankInfo::calculateStartingPerfectHunts() const {
    return startOf(std::max(rankId, 0));
}

int GameDataForRankInfo::getTotalDankScore() {
    if (cachedTotalScore == 0) cachedTotalScore = startOf(kTopRank + 1);
    return cachedTotalScore;
}

int GameDataForRankInfo::calculateTotalRankScore() {
    cachedTotalScore += startOf(kTopRank + 1);
    return cachedTotalScore;
}

void GameData::checkLeagueRewards() {
    auto standing = GameDataForRankInfo::createWithStatus(false);
    // The current rank's reward is due once the rank is complete, so the walk ends one before it,
    // unless the top rank is full. In rank 0 the end is -1 and nothing is granted.
    const int last = standing->isTopRankFull ? standing->rankId : standing->rankId - 1;
    // Starts from the first rank each time, so a reward missed earlier is still granted on a later
    // call.
    for (int r = 0; r <= last; ++r) {
        auto rank = GameDataForRankInfo::createWithRankId(LeagueRankIds(r));
        if (rank->rewardAccessoryId == 0) continue;
        const AccessoryIds reward = AccessoryIds(rank->rewardAccessoryId);
        auto owned = accessoryDataWithId(reward);
        // A reward already owned is left as it is: the player may have chosen to wear something else.
        if (!owned || owned->isOwned) continue;
        buyAccessoryWithId(reward);
        // At player level 1 the reward is owned but not put on.
        if (playerLevel() == 1) continue;
        // Ships are selected through the misc data, other accessories through their own method.
        // When several ships are granted in one call, the one from the highest rank stays
        // selected.
        if (ItemsInfo::accessoryInfoWithId(reward)->shipAccessory) {
            getMiscData()->selectedShipId = reward;
            saveMiscData();
        } else {
            updateSelectedAccessoryWithId(reward);
        }
    }
}
