#pragma once

#include "platform/FacebookWrapper.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class HttpReply;
class Sprite;
class Texture;
} // namespace engine

namespace gn {

// The player's Facebook login state for the game: user id and token, the friends' scores with their profile
// pictures, the best score. Turns the bridge's answers into the custom events "FacebookConnectAuthError",
// "FacebookConnectUserCancelled", "FacebookConnectLoggedOut", "FacebookConnectUserAuthenticated",
// "FacebookScoresReadRequestSuccessful" and "FacebookScoresReadRequestFailed". Pictures come from the HTTP service
// "facebookGraph". Nothing in the shipped game obtains it; a menu can.
class FacebookHelper {
public:
    // Facebook user ids as they may appear in a path: 1 to 64 of [0-9A-Za-z_-].
    static bool isValidUserId(const std::string& userId);

    static FacebookHelper* sharedInstance();

    virtual void saveScores() {}
    virtual void loadScores() {}
    virtual bool isLoggedIn() const;
    virtual void setPreferredProfilePictureSize(int pixels) = 0;
    virtual void requestPostPermission() = 0;
    virtual void login() = 0;
    virtual void logout() = 0;
    virtual void postScore(int64_t score, bool flag) = 0;
    virtual bool hasUserGrantedPostScorePermission() = 0;
    virtual bool hasUserDeclinedPostScorePermission() { return !hasUserGrantedPostScorePermission(); }
    virtual void reloadScores() { reloadData(false); }
    virtual void refreshImages() { reloadData(true); }
    virtual void reloadData(bool flag) = 0;
    virtual void didBecomeActive() { reloadData(true); }
    virtual bool didFinishLaunching() = 0;
    // A sprite of the user's stored picture; empty when there is none.
    virtual std::shared_ptr<engine::Sprite> getProfileImageForUser(const std::string& userId);
    virtual engine::Texture* textureFromNativeImage() { return nullptr; }
    virtual bool isLoginOnGoing() { return false; }
    virtual bool isLoginOngoing() = 0;
    // After the operations, so that they keep their slots from the first.
    virtual ~FacebookHelper() = default;

    // The bridge's answers.
    void loginAnswered(bool success, const UserInfo& user);
    void bestScoreAnswered(int64_t score) { _bestScore = score; }
    void scoresAnswered(bool success, const std::vector<std::shared_ptr<FacebookScoreData>>& scores);
    void shareSucceeded();

    const std::string& userId() const { return _userId; }
    const std::string& accessToken() const { return _accessToken; }
    int64_t bestScore() const { return _bestScore; }
    const std::vector<std::shared_ptr<FacebookScoreData>>& scores() const { return _scores; }
    const std::map<std::string, std::string>& pictureFiles() const { return _pictureFiles; }
    // Pixels of a picture side: 108 at a content scale of 2 or more, else 54.
    static int pictureSize();

protected:
    void _updateUser(const std::string& userId, const std::string& token);
    void _loadPicture(const std::string& userId);
    void _pictureAnswered(const std::string& userId, const engine::HttpReply& reply);

    static std::unique_ptr<FacebookHelper> _fbHelperInstance;
    std::string _userId;
    std::string _accessToken;
    int64_t _bestScore = 0;
    std::vector<std::shared_ptr<FacebookScoreData>> _scores;
    std::map<std::string, std::string> _pictureFiles; // user id -> full path of the saved picture
};

// The helper over the Java activity's Facebook calls.
class FacebookHelperAndroid : public FacebookHelper {
public:
    void setPreferredProfilePictureSize(int pixels) override;
    void requestPostPermission() override;
    void login() override;
    void logout() override;
    void postScore(int64_t score, bool flag) override;
    bool hasUserGrantedPostScorePermission() override;
    void reloadData(bool flag) override;
    bool didFinishLaunching() override;
    bool isLoginOngoing() override;
};

} // namespace gn
