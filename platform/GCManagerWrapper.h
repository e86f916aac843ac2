/*
 * Answers the game-service calls with fixed values and does no work, so shared game code can call
 * them without a platform check.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace gn {

// The other platform's game services; nothing on this one.
class GCManagerWrapper {
public:
    // The callback is never called, so no caller may wait for it.
    static void init(const std::function<void(bool)>&) {}
    static void saveAndReportScore(int64_t, const std::string&) {}
    static void saveAndReportAchievement(const std::string&, float) {}
    static float progressForAchievement(const std::string&) { return 0.0f; }
    static void resetAchievements() {}
    static bool gameCenterFullyFunctional() { return false; }
    static void presentGameCenterControllerWithDelegateAchievements() {}
    static void presentGameCenterControllerWithDelegateLeaderBoards(const std::string&) {}
    // Empty means there is no player id to use.
    static std::string getLocalPlayerId() { return std::string(); }
    static std::string getHash(const std::string&) { return std::string(); }
};

} // namespace gn
