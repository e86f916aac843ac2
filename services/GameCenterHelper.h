#pragma once

#include "app/EventListenerHandle.h"
#include "engine/base/Value.h"
#include "services/AchievementData.h"

#include <memory>
#include <string>
#include <vector>

enum EquipmentIds : int;
struct ConnectionResult;

// The game's front to the platform game services (sign-in, achievements, the platform leaderboard) and to the
// game's own leaderboard score service. Game thread only.
class GameCenterHelper {
public:
    static std::shared_ptr<GameCenterHelper> sharedHelper();
    bool init();

    // --- sign-in -------------------------------------------------------------------------------------------------
    bool isGameCenterAvailable();
    bool isPlayerLoggedIn();
    // Asks the player to sign in when the platform would sign in automatically and has not; true when asked.
    bool handleGooglePlayAutologin();
    void loggedToGooglePlay();

    // --- platform screens (the caller opens them) ----------------------------------------------------------------
    void openGameCenterForAchievements();
    void openGameCenterForLeaderboard();

    // --- achievements --------------------------------------------------------------------------------------------
    // The record of the id, created when there is none.
    std::shared_ptr<AchievementData> achievementDataWithAchievementId(AchievementIds achievementId);
    // Stores the value when it raises the progress (or, once per run, when it completes the achievement) and
    // queues the record; nothing is sent or saved yet.
    void updateAchievementScoreWithId(AchievementIds achievementId, int value);
    // Sends the queued records in order and empties the queue (on every scene change).
    void registerCachedAchievements();
    void saveAchievementWithData(const std::shared_ptr<AchievementData>& data);
    // Makes sure the record exists; the platform's own progress is not asked for here.
    float progressForAchievement(AchievementIds achievementId);
    void checkCompletedAchievements();

    // --- counters ------------------------------------------------------------------------------------------------
    void armorBroken();
    void animalKilled();
    void headshotWithHarpoon();
    void zombieCardShared();
    void productsSold(int count);
    void caughtZombieWithEquipmentId(EquipmentIds equipmentId);

    // --- persistence ---------------------------------------------------------------------------------------------
    void loadAchievements();
    void loadDefaultAchievementData();
    void saveAchievementData();
    void saveAchievementCustomData();
    engine::ValueMap createAchievementDataDictionary();
    engine::ValueMap createAchievementCustomDataDictionary();
    // The two maps for the cloud image.
    engine::ValueMap getAchievementProgressDataDictionary();
    void updateAchievementDataWithDictionary(const engine::ValueMap& dictionary);
    void updateAchievementCustomDataWithDictionary(const engine::ValueMap& dictionary);
    // Replaces everything with what the cloud image holds; saves nothing.
    void updateAchievementProgressDataWithDictionary(const engine::ValueMap& image);
    void resetToDefaultProgress();
    void resetAchievements();

    // --- leaderboard score and the score service -----------------------------------------------------------------
    void increaseCurrentScore(int points);
    int currentScore() const { return _currentScore; }
    void updateCurrentScoreForDebug(int score);
    void checkIfLeaderboardServerIsResponding();
    void tryToSubmitCurrentScoreToLeaderboardServer();
    void connectionFinished(ConnectionResult* result);
    void checkGpsScore();
    void checkRealLeaderboardScore(int platformScore);
    bool showGlobalRank();
    std::string playerIdStringForLeaderboardServer();
    void serverHealthCheckFailed();
    void serverHealthCheckSuccessful();
    std::string trophyIconFrameWithHighScore(int score);
    std::string currentTrophyIconFrame();

    // Saved dictionaries and the cloud image key.
    static constexpr const char* kProgressDictionary = "jfjdhn3gmpxo";
    static constexpr const char* kCountersDictionary = "jfjdhn3gmpxm";
    static constexpr const char* kCloudImageKey = "jfjdhn3gmpxc";
    static constexpr const char* kStatusChangedEvent = "GOOGLE_PLAY_STATUS_CHANGED";

    // Read by tests.
    const std::vector<std::shared_ptr<AchievementData>>& achievements() const { return _achievements; }
    const std::vector<std::shared_ptr<AchievementData>>& queuedAchievements() const { return _queuedAchievements; }
    int carriedOverScore() const { return _carriedOverScore; }
    bool isServerChecked() const { return _serverChecked; }
    bool isServerResponding() const { return _serverResponding; }
    bool hasLeaderboardServerFailed() const { return _leaderboardServerFailed; }
    bool isScoreSubmitPending() const { return _scoreSubmitPending; }
    bool isRequestPending() const { return _versionRequest || _leaderboardRequest; }
    // Tests only: a fresh helper in place of the shared one (the old one stops listening).
    static void resetForTesting();

private:
    bool servicesOff();
    bool isAmazonBuild();
    void clearProgress();

    std::vector<std::shared_ptr<AchievementData>> _achievements;
    std::vector<std::shared_ptr<AchievementData>> _queuedAchievements;
    // EquipmentIds 0, 1, 4, 5, 8, 7 and 13, in that order.
    bool _equipmentUsed[7] = {};
    int _productsSold = 0;
    int _animalsKilled = 0;
    int _armorsBroken = 0;
    int _harpoonHeadshots = 0;
    int _currentScore = 0;
    int _carriedOverScore = 0;

    bool _serverChecked = false;
    bool _serverResponding = false;
    bool _leaderboardServerFailed = false;
    bool _scoreSubmitPending = false;
    std::shared_ptr<ConnectionResult> _leaderboardRequest;
    std::shared_ptr<ConnectionResult> _versionRequest;
    EventListenerHandle _requestFinishedListener;

    // Never destroyed, so that nothing of it runs during exit.
    static std::shared_ptr<GameCenterHelper>& _sharedHelper;
};
