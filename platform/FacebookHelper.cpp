/*
 * Keeps the Facebook login, the scores and the downloaded pictures in one shared helper and
 * reports changes as custom events. didFinishLaunching registers the listeners through which the
 * Java side's answers arrive, so it has to run before a login or score request can be answered. A
 * successful login stores the user and requests the scores; their arrival starts one picture
 * download for each usable entry. Each saved picture is recorded by user id, which is where
 * getProfileImageForUser finds it.
 */
#include "platform/FacebookHelper.h"

#include "app/GNUtils.h"
#include "app/ResetRegistry.h"
#include "engine/director/Director.h"
#include "engine/io/DownloadedImage.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "engine/net/HttpCall.h"
#include "engine/net/HttpReply.h"
#include "engine/nodes/Sprite.h"
#include "platform/GNLOG.h"
#include "services/GameCenterHelper.h"

#include <cctype>
#include <cstdio>

namespace gn {

namespace {

const char* const kGraphService = "facebookGraph";
constexpr std::size_t kMaxUserIdLength = 64;

const ResetRegistry::AtLoad registerReset("FacebookHelper", [] {
    // Reached through the class so the holder stays private.
    struct Access : FacebookHelper {
        // The next sharedInstance call creates a new helper with no user, scores or pictures.
        static void reset() { _fbHelperInstance.reset(); }
    };
    Access::reset();
});

// RFC 3986 unreserved characters stay, every other byte becomes %XX.
std::string percentEncoded(const std::string& text) {
    std::string encoded;
    // The unsigned type matters: std::isalnum is undefined for negative values, which bytes above
    // 127 could give as plain char. A space becomes "%20", which with its terminator fills the
    // four-byte buffer.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", c);
            encoded += escape;
        }
    }
    return encoded;
}

} // namespace

std::unique_ptr<FacebookHelper> FacebookHelper::_fbHelperInstance;

FacebookHelper* FacebookHelper::sharedInstance() {
    if (!_fbHelperInstance) _fbHelperInstance = std::make_unique<FacebookHelperAndroid>();
    return _fbHelperInstance.get();
}

bool FacebookHelper::isValidUserId(const std::string& userId) {
    if (userId.empty() || userId.size() > kMaxUserIdLength) return false;
    for (unsigned char c : userId)
        if (!std::isalnum(c) && c != '_' && c != '-') return false;
    return true;
}

bool FacebookHelper::isLoggedIn() const {
    return !_userId.empty() && !_accessToken.empty();
}

int FacebookHelper::pictureSize() {
    return engine::Director::shared().contentScaleFactor() >= 2 ? 108 : 54;
}

std::shared_ptr<engine::Sprite> FacebookHelper::getProfileImageForUser(const std::string& userId) {
    auto found = _pictureFiles.find(userId);
    // A picture is known only after its download was saved, so callers must expect an empty result
    // until then.
    if (found == _pictureFiles.end()) return {};
    return GNUtils::createSprite(found->second, engine::Vec2(), 1, engine::Vec2(0.5f, 0.5f), true);
}

void FacebookHelper::loginAnswered(bool success, const UserInfo& user) {
    if (success) {
        // The user is stored before the scores are requested, because reloadData sends nothing
        // unless isLoggedIn already holds.
        _updateUser(user.userId, user.token);
        reloadScores();
        return;
    }
    if (user.error)
        GNUtils::dispatchCustomEvent("FacebookConnectAuthError");
    else if (user.cancel)
        GNUtils::dispatchCustomEvent("FacebookConnectUserCancelled");
    // A failed answer also ends the stored login: the empty token makes _updateUser send
    // "FacebookConnectLoggedOut".
    _updateUser("", "");
}

void FacebookHelper::_updateUser(const std::string& userId, const std::string& token) {
    if (userId != _userId || token != _accessToken) {
        for (const auto& [id, path] : _pictureFiles)
            std::remove(path.c_str());
    }
    _userId = userId;
    _accessToken = token;
    // The token decides: an empty one means logged out, whatever the id. A token with an empty id
    // is stored, but neither event is sent and isLoggedIn stays false.
    if (token.empty()) {
        GNUtils::dispatchCustomEvent("FacebookConnectLoggedOut");
    } else if (!userId.empty()) {
        _loadPicture(userId);
        GNUtils::dispatchCustomEvent("FacebookConnectUserAuthenticated");
    }
}

void FacebookHelper::scoresAnswered(bool success, const std::vector<std::shared_ptr<FacebookScoreData>>& scores) {
    // A failed request leaves the previous scores in place.
    if (!success) {
        GNUtils::dispatchCustomEvent("FacebookScoresReadRequestFailed");
        return;
    }
    _scores = scores;
    saveScores();
    // The downloads are only queued here, so a listener to the success event may still find
    // pictures missing.
    for (const auto& score : _scores)
        if (score) _loadPicture(score->userId);
    GNUtils::dispatchCustomEvent("FacebookScoresReadRequestSuccessful");
}

void FacebookHelper::shareSucceeded() {
    GameCenterHelper::sharedHelper()->zombieCardShared();
}

void FacebookHelper::_loadPicture(const std::string& userId) {
    // The id ends up in a request path and a file name: anything else than a plain id is refused.
    if (!isValidUserId(userId)) {
        GNLOG::LOG("FacebookHelper: a user id of %zu characters is not a Facebook id; no picture", userId.size());
        return;
    }
    engine::HttpCall* request = engine::HttpCall::create();
    request->setMethod(engine::HttpMethod::Get);
    const int size = pictureSize();
    request->setService(kGraphService,
                        GNUtils::sprintf("/%s/picture?width=%d&height=%d", percentEncoded(userId).c_str(), size, size));
    request->setTag(userId);
    // The callback captures the id by value and goes through the shared holder instead of `this`.
    // A reply that arrives after a reset therefore never touches a destroyed helper.
    request->setCallback([userId](engine::Http&, const engine::HttpReply& reply) {
        if (_fbHelperInstance) _fbHelperInstance->_pictureAnswered(userId, reply);
    });
    engine::Http::shared().enqueue(request);
}

void FacebookHelper::_pictureAnswered(const std::string& userId, const engine::HttpReply& reply) {
    // Either a reported success or status 200 is enough to go on; a reply with neither is dropped.
    if (!reply.succeeded() && reply.status() != 200) return;
    const std::string name = userId + ".jpg";
    if (!engine::DownloadedImage::save(reply.body(), name)) return;
    // Reached only after a successful save, so a failed one keeps any earlier entry. User "42"
    // maps to "42.jpg" in the writable folder; the full path is kept because std::remove and the
    // sprite creation both take it.
    _pictureFiles[userId] = engine::Files::shared().writableFolder() + name;
}

// --- over the Java activity ----------------------------------------------------------------------------------------

void FacebookHelperAndroid::setPreferredProfilePictureSize(int pixels) {
    FacebookWrapper::setPreferredProfilePictureSize(pixels);
}

void FacebookHelperAndroid::requestPostPermission() {
    FacebookWrapper::requestPostPermission();
}

void FacebookHelperAndroid::login() {
    FacebookWrapper::fbLogin();
}

void FacebookHelperAndroid::logout() {
    FacebookWrapper::fbLogout();
}

void FacebookHelperAndroid::postScore(int64_t score, bool flag) {
    FacebookWrapper::postScore(score, flag);
}

bool FacebookHelperAndroid::hasUserGrantedPostScorePermission() {
    return FacebookWrapper::hasUserGrantedPublishPermissions();
}

void FacebookHelperAndroid::reloadData(bool flag) {
    // Without a login nothing is requested, so no score event follows.
    if (isLoggedIn()) FacebookWrapper::requestScoresFromServer(flag);
}

// The listeners are registered before Facebook is initialised, so an answer during initialisation
// already has a receiver. They look the helper up on each call, which creates a new one if it was
// reset meanwhile.
bool FacebookHelperAndroid::didFinishLaunching() {
    // The listeners reach the helper of the moment.
    FacebookWrapper::SetCallBacks(
        [](bool success, UserInfo user) { sharedInstance()->loginAnswered(success, user); },
        [](int64_t score) { sharedInstance()->bestScoreAnswered(score); },
        [](bool success, std::vector<std::shared_ptr<FacebookScoreData>> scores) {
            sharedInstance()->scoresAnswered(success, scores);
        },
        [] { sharedInstance()->shareSucceeded(); });
    FacebookWrapper::initFacebook();
    // Asks the Java side for the same side length, 108 or 54, that _loadPicture puts in its own
    // requests.
    setPreferredProfilePictureSize(pictureSize());
    return true;
}

bool FacebookHelperAndroid::isLoginOngoing() {
    return FacebookWrapper::isLoginOnGoing();
}

} // namespace gn
