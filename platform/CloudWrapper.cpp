/*
 * Keeps a local cache file of the cloud saved game and runs uploads, downloads and deletion one at
 * a time. A save goes to the cache first and is uploaded from there; a download overwrites the
 * cache unless a save came in between. While asyncOp is set, a new save or refresh is only noted,
 * and _operationEnded starts it once the answer arrives. Every request's answer must therefore end
 * in _operationEnded, or all later ones would wait. The dialog texts and callbacks are kept
 * separately from this.
 */
#include "platform/CloudWrapper.h"

#include "app/ResetRegistry.h"
#include "engine/io/Files.h"
#include "platform/JNIGameServices.h"
#include "platform/JNISavedGames.h"
#include "platform/NativeDialog.h"
#include "platform/PropertyListText.h"

#include <android/log.h>
#include <utility>
#include <vector>

#define CLOUD_LOG(...) __android_log_print(ANDROID_LOG_INFO, "CloudWrapper", __VA_ARGS__)

namespace gn {

bool CloudWrapper::asyncOp = false;
// Set by a successful download or upload, even a download with no bytes; cleared by a successful
// deletion.
bool CloudWrapper::avail = false;
std::function<void()> CloudWrapper::stateChangeCallback;
std::function<void(AlertViews, int)> CloudWrapper::alertViewCallback;
std::string CloudWrapper::_titles[3];
std::string CloudWrapper::_messages[3];
std::string CloudWrapper::_cancelTexts[3];
std::string CloudWrapper::_otherTexts[3];
// One slot, not a queue: with saves B and C made during upload A, only C's values are sent, along
// with the cache as C left it.
CloudWrapper::Upload CloudWrapper::_queuedUpload;
bool CloudWrapper::_refreshAsked = false;
// Counts cache writes by saveCloudData, so that a download can tell whether its data has been
// overtaken.
uint64_t CloudWrapper::_cacheGeneration = 0;

namespace {
const ResetRegistry::AtLoad registerReset("CloudWrapper", &CloudWrapper::resetForTesting);
}

namespace {

// Guards the indexing of the three-slot text arrays.
bool isDialog(AlertViews view) {
    return view >= kAlertViewNewerSave && view <= kAlertViewProgressLoaded;
}

} // namespace

std::string CloudWrapper::_cachePath() {
    return engine::Files::shared().writableFolder() + kCacheFileName;
}

void CloudWrapper::init() {
    CLOUD_LOG("%s", "init");
    _updateCloudCache();
}

void CloudWrapper::preloadDataFromCloud() {
    CLOUD_LOG("%s", "preloadDataFromCloud");
    _updateCloudCache();
}

// Answers with the sign-in state, not with avail. Signed in but without a successful transfer yet,
// it also asks for a refresh, whose result comes later through stateChangeCallback.
bool CloudWrapper::isCloudAvailable() {
    CLOUD_LOG("%s: %d", "isCloudAvailable", avail ? 1 : 0);
    const bool signedIn = JNI::isSignedIn();
    if (signedIn && !avail) _updateCloudCache();
    return signedIn;
}

// Reads the local cache only and starts no download; without a cache file the map is empty.
engine::ValueMap CloudWrapper::getCloudSaveDictionary() {
    CLOUD_LOG("%s", "getCloudSaveDictionary");
    engine::ValueMap image;
    const std::string path = _cachePath();
    if (engine::Files::shared().exists(path)) readPropertyListFile(engine::Files::shared().readText(path), image);
    return image;
}

void CloudWrapper::saveCloudData(const engine::ValueMap& image, bool flag, int64_t progressValue, int64_t playedTime) {
    CLOUD_LOG("%s", "saveCloudData");
    if (!engine::Files::shared().writeText(_cachePath(), propertyListText(image))) {
        // The cache still holds an older image: uploading it would pass that off as this save.
        CLOUD_LOG("%s", "saveCloudData: the cache could not be written; nothing uploaded");
        return;
    }
    // Raised before the asyncOp check, because a download may be the very operation outstanding
    // and must see that its data is now old.
    ++_cacheGeneration;
    const Upload upload{true, flag, progressValue, playedTime};
    if (asyncOp) {
        // Sent when the outstanding request ends, so the cloud never keeps an older image than the cache.
        CLOUD_LOG("%s", "saveCloudData: another cloud operation is outstanding; the upload follows it");
        _queuedUpload = upload;
        return;
    }
    _upload(upload);
}

// Sends the raw bytes of the cache file; the parsed map serves only as a check. Returning early
// leaves asyncOp false, which _operationEnded relies on to go on to a waiting refresh.
void CloudWrapper::_upload(const Upload& upload) {
    const std::vector<unsigned char> bytes = engine::Files::shared().readBytes(_cachePath());
    engine::ValueMap check;
    const bool readable =
        !bytes.empty() && readPropertyListFile(std::string(bytes.begin(), bytes.end()), check) && !check.empty();
    if (!readable) {
        // An empty saved game would replace the player's progress in the cloud.
        CLOUD_LOG("%s", "saveCloudData: the cache is empty or unreadable; nothing uploaded");
        return;
    }
    asyncOp = true;
    // The byte vector is local to this method, so the pointer is valid only until the method
    // returns.
    JNI::saveSnapshot(kSavedGameName, bytes.data(), static_cast<int>(bytes.size()), upload.flag, upload.progressValue,
                      upload.playedTime, [](bool success) {
                          CLOUD_LOG("callback@%s : %d", "operator()", success ? 1 : 0);
                          if (success) avail = true;
                          _operationEnded();
                      });
}

void CloudWrapper::clearCloudData() {
    CLOUD_LOG("%s", "clearCloudData");
    // A deletion is not queued: during another request the call does nothing and the cache stays.
    if (asyncOp) return;
    asyncOp = true;
    // The cache goes at once, whatever the cloud answers; avail changes only on success.
    engine::Files::shared().remove(_cachePath());
    JNI::deleteSnapshot(kSavedGameName, true, [](bool success) {
        CLOUD_LOG("callback@%s : %d", "operator()", success ? 1 : 0);
        if (success) {
            avail = false;
            // Runs while asyncOp is still set, so a save made inside the callback is queued and
            // sent by _operationEnded just after.
            if (stateChangeCallback) stateChangeCallback();
        }
        _operationEnded();
    });
}

void CloudWrapper::_updateCloudCache() {
    CLOUD_LOG("%s", "updateCloudCache");
    if (asyncOp) {
        // Dropped, its caller would wait for a cloud state that never comes (cloud sync pushes only after one).
        _refreshAsked = true;
        return;
    }
    asyncOp = true;
    // Captured by value for the later comparison. Asked at generation 4, with a save during the
    // download making it 5, the answer finds 4 != 5 and leaves the newer cache alone.
    const uint64_t askedAt = _cacheGeneration;
    JNI::loadSnapshot(false, kSavedGameName, false, [askedAt](bool success, unsigned char* bytes, int length) {
        CLOUD_LOG("callback@%s : %d   len: %d", "operator()", success ? 1 : 0, length);
        if (success) {
            if (length > 0 && bytes) {
                if (askedAt == _cacheGeneration) {
                    if (!engine::Files::shared().writeBytes(_cachePath(),
                                                            std::vector<unsigned char>(bytes, bytes + length)))
                        CLOUD_LOG("%s", "updateCloudCache: the cache could not be written; the old one stays");
                } else {
                    CLOUD_LOG("%s", "updateCloudCache: a save wrote the cache after the download was asked; it stays");
                }
            }
            avail = true;
            if (stateChangeCallback) stateChangeCallback();
        }
        // This download also answers refreshes asked while it ran, even if it failed. It also
        // stops a loop: a stateChangeCallback that asks for a refresh would otherwise start
        // another download after each success.
        _refreshAsked = false;
        _operationEnded();
    });
}

void CloudWrapper::_operationEnded() {
    // Cleared first, since _updateCloudCache would otherwise only note the refresh again and
    // return.
    asyncOp = false;
    if (_queuedUpload.queued) {
        const Upload upload = _queuedUpload;
        // Emptied before the upload starts, so that the end of that upload does not send it a
        // second time.
        _queuedUpload = Upload();
        _upload(upload);
    }
    // The queued upload goes ahead of the refresh. If it started, the refresh stays noted until it
    // ends; if it was refused, asyncOp is still false and the refresh starts now.
    if (asyncOp || !_refreshAsked) return;
    _refreshAsked = false;
    _updateCloudCache();
}

// Uses the texts stored by initAlertView, which has to come first. False for a view outside the
// dialog range.
bool CloudWrapper::showAlertView(AlertViews view) {
    CLOUD_LOG("%s", "showAlertView");
    if (!isDialog(view)) return false;
    return NativeDialog::show(_titles[view], _messages[view], _cancelTexts[view], _otherTexts[view],
                              [view](int button) {
                                  // The callback is looked up when a button is pressed, so one set
                                  // after the dialog opened is the one called.
                                  if (alertViewCallback) alertViewCallback(view, button);
                              });
}

void CloudWrapper::initAlertView(AlertViews view, const std::string& title, const std::string& message,
                                 const std::string& cancelText, const std::string& otherText) {
    CLOUD_LOG("%s", "initAlertView");
    if (!isDialog(view)) return;
    _titles[view] = title;
    _messages[view] = message;
    _cancelTexts[view] = cancelText;
    _otherTexts[view] = otherText;
}

void CloudWrapper::setAlertViewCallback(const std::function<void(AlertViews, int)>& callback) {
    CLOUD_LOG("%s", "setAlertViewCallback");
    alertViewCallback = callback;
}

void CloudWrapper::setStateChangeCallback(const std::function<void()>& callback) {
    CLOUD_LOG("%s", "setStateChangeCallback");
    stateChangeCallback = callback;
}

void CloudWrapper::setDefaultStoreValue(const std::string&, const std::string&) {
    CLOUD_LOG("%s", "setDefaultStoreValue");
}

void CloudWrapper::resetForTesting() {
    asyncOp = false;
    avail = false;
    stateChangeCallback = nullptr;
    alertViewCallback = nullptr;
    for (int i = 0; i < 3; ++i) {
        _titles[i].clear();
        _messages[i].clear();
        _cancelTexts[i].clear();
        _otherTexts[i].clear();
    }
    _queuedUpload = Upload();
    _refreshAsked = false;
    _cacheGeneration = 0;
}

} // namespace gn
