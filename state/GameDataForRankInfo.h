#pragma once

#include <memory>
#include <string>

// The league ranks the rank score climbs.
enum LeagueRankIds : int {
    LeagueRankIdFirst = 0,
    LeagueRankIdLast = 18,
};

// One league rank: by id, or the player's current standing in it.
class GameDataForRankInfo {
public:
    // The player's standing; with `next`, one point ahead of the score.
    static std::shared_ptr<GameDataForRankInfo> createWithStatus(bool next);
    static std::shared_ptr<GameDataForRankInfo> createWithRankId(LeagueRankIds rankId);
    bool initWithStatus(bool next);
    bool initWithRankId(LeagueRankIds rankId);
    // Title, badges and rewards of `rankId` from the rank table.
    void addBasicInfo();

    // Points the rank spans; 0 outside the table.
    static int scoreForRank(LeagueRankIds rankId);
    static std::string nameForRank(LeagueRankIds rankId);
    // The first rank that rewards the accessory; 0 when none does.
    static LeagueRankIds rankIdForReward(int accessoryId);
    // Score at which `rankId` starts.
    int calculateStartingPerfectHunts() const;
    // All spans together, computed once.
    int getTotalDankScore();
    int calculateTotalRankScore();

    int cachedTotalScore = 0;
    int rankId = 0; // LeagueRankIds
    std::string title;
    std::string singleLineTitle;
    int rankSpan = 0;
    int scoreInRank = 0;
    int totalScore = 0;
    bool isOnePointFromNextRank = false;
    bool isTopRankFull = false;
    int premiumReward = 0;
    int rewardAccessoryId = 0; // AccessoryIds; 0 none
    std::string rewardIconFrame;
    std::string badgeFrame;
    std::string badgeBackgroundFrame;
};
