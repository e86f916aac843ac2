#pragma once

#include "platform/JNIAnswers.h"

#include <functional>
#include <string>

// The platform's game services: sign-in, achievements and leaderboards, reached through the activity.
namespace JNI {

using ScoreAnswer = std::function<void(int)>;
// How the callback table holds a score answer: a type of its own, since a dialog's answer has the same (int) form,
// and a score carrying a dialog's id must not press its button, nor a button code pass for a score.
using HeldScoreAnswer = std::function<void(const int&)>;

// Looks its method up again on every call, so an activity without it answers false.
bool isSignedIn();
std::string getPlayerId();
bool isAutoLoginEnabled();
// How the callback table holds a sign-in answer or listener: a type of its own, since the saved-dictionary and
// store-connection answers share the (success, text) form, and one carrying a sign-in id must not reach it (nor a
// sign-in answer hand a player id to a dictionary's preload).
using HeldSignInAnswer = std::function<void(const bool&, const std::string&)>;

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
