#pragma once

#include "engine/base/Value.h"

#include <map>
#include <string>

// Configuration of the platform game services and the leaderboard score service: the platform's achievement and
// leaderboard ids and the score service's shared secret. Nothing secret is built in; the values come from a
// settings file (or are set by the host or a test).
class GameServicesSettings {
public:
    static GameServicesSettings& shared();

    // Keys: "achievementIds" (a map from the achievement number as text to its platform id), "leaderboardId",
    // "leaderboardSecret". Missing keys keep the current values.
    void load(const engine::ValueMap& settings);
    // The same from a property-list file, found through the search paths or in the writable folder; false when
    // there is none or it holds no dictionary.
    bool loadFromFile(const std::string& name);

    // The configured id, else "achievement_<n>"; "" outside 1..38.
    std::string achievementPlatformId(int achievementId) const;
    const std::string& leaderboardId() const { return _leaderboardId; }
    // Empty until configured: the score service then gets no submissions.
    const std::string& leaderboardSecret() const { return _leaderboardSecret; }

    void setAchievementPlatformId(int achievementId, const std::string& platformId);
    void setLeaderboardId(const std::string& id) { _leaderboardId = id; }
    void setLeaderboardSecret(const std::string& secret) { _leaderboardSecret = secret; }

    // The file the game services read at start.
    static constexpr const char* kSettingsFile = "game-services.plist";
    // The engine HTTP client's service name of the score service's base address.
    static constexpr const char* kLeaderboardService = "leaderboard";

    // Back to the built-in values.
    void reset();

private:
    std::map<int, std::string> _achievementIds;
    std::string _leaderboardId = "leaderboard_score";
    std::string _leaderboardSecret;
};
