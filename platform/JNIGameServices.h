#pragma once

#include "platform/JNIAnswers.h"

#include <functional>
#include <string>

// The platform's game services: sign-in, achievements and leaderboards, reached through the activity.
namespace JNI {

using ScoreAnswer = std::function<void(int)>;

// Looks its method up again on every call, so an activity without it answers false.
bool isSignedIn();
std::string getPlayerId();
bool isAutoLoginEnabled();
// Answered once with (success, player id).
void signIn(const TextAnswer& answer);
void setSignInCallback(const TextAnswer& answer);
// The Java side forgets the callback set last.
void resetSignInCallback();
void signOut();

void unlockAchievement(const std::string& achievementId, const SuccessAnswer& answer);
void incrementAchievement(const std::string& achievementId, int steps, const SuccessAnswer& answer);
void setAchievementSteps(const std::string& achievementId, int steps, const SuccessAnswer& answer);
void showAchievements(const SuccessAnswer& answer);
void showLeaderboard(const std::string& leaderboardId, const SuccessAnswer& answer);
void submitScore(const std::string& leaderboardId, int score, const SuccessAnswer& answer);
void getPlayerScoreOnLeaderboard(const std::string& leaderboardId, const ScoreAnswer& answer);

} // namespace JNI
