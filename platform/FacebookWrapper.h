#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gn {

// The result of a Facebook login; all empty or false when the login failed.
struct UserInfo {
    std::string userId;
    std::string token;
    bool error = false;  // the authentication failed
    bool cancel = false; // the player backed out
};

// One friend's score.
struct FacebookScoreData {
    int64_t points = 0;
    std::string userId;
    std::string name; // left empty by the bridge
};

// The Java side's Facebook calls. The four listeners are registered once and answered any number of times.
class FacebookWrapper {
public:
    using LoginListener = std::function<void(bool, UserInfo)>;
    using BestScoreListener = std::function<void(int64_t)>;
    using ScoresListener = std::function<void(bool, std::vector<std::shared_ptr<FacebookScoreData>>)>;
    using ShareListener = std::function<void()>;

    static void initFacebook();
    static void fbLogin();
    static void fbLogout();
    static bool isLoginOnGoing();
    static void requestPostPermission();
    // An empty listener is registered all the same and simply hears nothing.
    static void SetCallBacks(LoginListener login, BestScoreListener bestScore, ScoresListener scores,
                             ShareListener shared);
    static bool hasUserGrantedPublishPermissions();
    static void setPreferredProfilePictureSize(int size);
    static void postScore(int64_t score, bool flag);
    static void requestScoresFromServer(bool flag);
    static void shareUrl(const std::string& address);
};

} // namespace gn
