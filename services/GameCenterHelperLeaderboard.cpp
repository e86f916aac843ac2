// The leaderboard score of GameCenterHelper: the platform leaderboard and the game's own score service.
#include "app/ConnectionHandler.h"
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "engine/net/Http.h"
#include "platform/GNLOG.h"
#include "platform/JNIGameServices.h"
#include "platform/JNILanguage.h"
#include "services/GameCenterHelper.h"
#include "services/GameServicesSettings.h"
#include "state/GameData.h"

#include <chrono>
#include <cstdio>

namespace {

// Passed with both requests, the version check and the score submission.
constexpr float kRequestTimeout = 15;

// The score service's address of a path; empty (logged) while no base address is set.
std::string serviceAddress(const char* path) {
    const std::string base = engine::Http::shared().baseAddress(GameServicesSettings::kLeaderboardService);
    if (base.empty()) {
        GNLOG::LOG("GameCenterHelper: no base address is set for the \"%s\" service",
                   GameServicesSettings::kLeaderboardService);
        return std::string();
    }
    return base + path;
}

// Fixed notation with six decimals, so 1700000000.25 becomes "1700000000.250000". The text never
// switches to an exponent, whatever the size of the number.
std::string printedNonce(double seconds) {
    char text[64];
    std::snprintf(text, sizeof text, "%F", seconds);
    return text;
}

} // namespace

// Passing 0 adds nothing but sends the current total again; connectionFinished and
// checkRealLeaderboardScore use it that way. Below the unlock level the points are dropped, not
// kept for later.
void GameCenterHelper::increaseCurrentScore(int points) {
    auto gameData = GameData::sharedData();
    if (gameData->playerLevel() < gameData->levelWhenLeaderboardsUnlocks()) return;
    _currentScore += points;
    updateAchievementScoreWithId(AchievementIdScore1, _currentScore);
    updateAchievementScoreWithId(AchievementIdScore2, _currentScore);
    updateAchievementScoreWithId(AchievementIdScore3, _currentScore);
    // The platform gets the running total, not the points just added, and its answer is ignored.
    if (!servicesOff()) JNI::submitScore(GameServicesSettings::shared().leaderboardId(), _currentScore, [](bool) {});
    tryToSubmitCurrentScoreToLeaderboardServer();
    saveAchievementCustomData();
}

// Replaces the total and saves it, without touching achievements or either leaderboard.
void GameCenterHelper::updateCurrentScoreForDebug(int score) {
    _currentScore = score;
    saveAchievementCustomData();
}

void GameCenterHelper::checkIfLeaderboardServerIsResponding() {
    // The server-check switch: set in the shipped configuration, so the service is never asked.
    if (DebugVariables::sharedVariables()->skipInitializeHelper || _versionRequest || _serverChecked) return;
    const std::string address = serviceAddress("/version");
    // A missing address counts as a finished, failed check, so later calls stop at the guard above
    // and submissions stay off.
    if (address.empty()) {
        serverHealthCheckFailed();
        return;
    }
    _versionRequest =
        ConnectionHandler::sharedHandler()->sendRequestToAddress(address, false, "check=1", kRequestTimeout, false);
}

// Sends the total only after a successful version check and with no other submission pending. A
// call that returns early loses nothing, because each request carries the whole total: if 100 is
// on its way and 20 more points arrive, the next submission that passes the checks sends 120.
void GameCenterHelper::tryToSubmitCurrentScoreToLeaderboardServer() {
    if (_leaderboardServerFailed || servicesOff() || isAmazonBuild() || !JNI::isSignedIn()) return;
    if (!_serverChecked || !_serverResponding || _leaderboardRequest) return;
    const std::string& secret = GameServicesSettings::shared().leaderboardSecret();
    if (secret.empty()) {
        GNLOG::LOG("GameCenterHelper: the score service's shared secret is not configured; no submission");
        return;
    }
    const std::string address = serviceAddress("/leaderboard");
    if (address.empty()) return;

    const std::string player = playerIdStringForLeaderboardServer();
    const double nonceSeconds =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    // Printed once and used in both the digest and the form, so the two carry the same text.
    const std::string nonce = printedNonce(nonceSeconds);
    const std::string score = std::to_string(_currentScore);
    // The digest covers the raw values; only the form encodes them.
    const std::string hash = JNI::getSHA256(player + "&" + score + "&" + nonce + "&" + secret);
    // The score is plain decimal text and goes in unencoded; the other values may hold characters
    // that a form reserves.
    const std::string body = "player=" + GNUtils::formEncoded(player) + "&score=" + score +
                             "&nonce=" + GNUtils::formEncoded(nonce) + "&hash=" + GNUtils::formEncoded(hash);
    _leaderboardRequest =
        ConnectionHandler::sharedHandler()->sendRequestToAddress(address, true, body, kRequestTimeout, true);
}

// Answers are told apart by request id; one that matches neither pending request is ignored.
void GameCenterHelper::connectionFinished(ConnectionResult* result) {
    if (!result) return;
    if (_leaderboardRequest && result->requestId == _leaderboardRequest->requestId) {
        if (result->failed) {
            // From here on tryToSubmitCurrentScoreToLeaderboardServer returns at its first test
            // while this flag stays set.
            _leaderboardServerFailed = true;
        } else if (!result->jsonData.empty()) {
            // The defaults stand in for missing keys: a reply with only a rank of 3 is stored as 3
            // of 20. An empty reply leaves the stored rank alone.
            const int rank = GNUtils::getValueFromDictionaryOrDefault<int>(result->jsonData, "rank", 10);
            const int total = GNUtils::getValueFromDictionaryOrDefault<int>(result->jsonData, "total", 20);
            GameData::sharedData()->updatePlayerGlobalRank(rank, total);
        }
        // Cleared after success and failure alike, since a held request blocks the next
        // submission.
        _leaderboardRequest.reset();
        return;
    }
    if (_versionRequest && result->requestId == _versionRequest->requestId) {
        _versionRequest.reset();
        if (result->failed) {
            serverHealthCheckFailed();
        } else {
            // Read before the call below, which sets _serverChecked itself.
            const bool wasChecked = _serverChecked;
            serverHealthCheckSuccessful();
            // Sends a score that checkRealLeaderboardScore raised while the check was still open.
            if (!wasChecked && _scoreSubmitPending) increaseCurrentScore(0);
        }
    }
}

// The first verdict stands: once _serverChecked is set, neither this method nor
// serverHealthCheckSuccessful changes _serverResponding.
void GameCenterHelper::serverHealthCheckFailed() {
    if (_serverChecked) return;
    _serverChecked = true;
    _serverResponding = false;
}

void GameCenterHelper::serverHealthCheckSuccessful() {
    if (_serverChecked) return;
    _serverChecked = true;
    _serverResponding = true;
}

// The score arrives through a callback, which fetches the shared helper when it runs instead of
// capturing this one.
void GameCenterHelper::checkGpsScore() {
    if (isAmazonBuild() || !JNI::isSignedIn()) return;
    JNI::getPlayerScoreOnLeaderboard(GameServicesSettings::shared().leaderboardId(), [](int score) {
        GameCenterHelper::sharedHelper()->checkRealLeaderboardScore(score);
    });
}

// Raises the total to the highest of three values and never lowers it. With a total of 50, a
// platform score of 80 and a carried-over score of 100, it goes to 80, then to 100, and the
// carried-over score becomes 0.
void GameCenterHelper::checkRealLeaderboardScore(int platformScore) {
    // The platform-score switch.
    if (!DebugVariables::sharedVariables()->realLeaderboardScore) return;
    bool raised = false;
    if (_currentScore < platformScore) {
        _currentScore = platformScore;
        raised = true;
    }
    if (_currentScore < _carriedOverScore) {
        _currentScore = _carriedOverScore;
        _carriedOverScore = 0;
        raised = true;
    }
    if (raised) {
        // Without a positive server check the raise is only marked as pending; connectionFinished
        // sends it when the check succeeds.
        if (_serverChecked && _serverResponding) {
            increaseCurrentScore(0);
        } else {
            _scoreSubmitPending = true;
        }
    }
    saveAchievementCustomData();
}

// Depends on the version check, not on how earlier submissions ended.
bool GameCenterHelper::showGlobalRank() {
    return !servicesOff() && !isAmazonBuild() && JNI::isSignedIn() && _serverChecked && _serverResponding;
}

// The prefix is part of the id that is both sent and hashed, so a platform id of "p7" goes out as
// "Googlep7".
std::string GameCenterHelper::playerIdStringForLeaderboardServer() {
    if (isAmazonBuild()) return "Amazon Id";
    return "Google" + JNI::getPlayerId();
}

// The score is ignored: every score gets the same icon.
std::string GameCenterHelper::trophyIconFrameWithHighScore(int) {
    return "button_icon_trophy_golden.png";
}

std::string GameCenterHelper::currentTrophyIconFrame() {
    return trophyIconFrameWithHighScore(_currentScore);
}
