#pragma once

#include "engine/base/Value.h"

#include <cstdint>
#include <functional>
#include <string>

namespace gn {

// The three dialogs of the cloud flow.
enum AlertViews {
    kAlertViewNewerSave = 0,
    kAlertViewConflict = 1,
    kAlertViewProgressLoaded = 2,
};

// Moves the whole progress image between the device and the platform's saved game "clouddata", through a local
// copy in "cloudcache" in the writable folder. One saved-game request is outstanding at a time.
class CloudWrapper {
public:
    static void init();
    static void preloadDataFromCloud();
    // Signed in to the platform; refreshes the cache when the cloud has not answered yet.
    static bool isCloudAvailable();
    // The cached image; empty when there is no cache.
    static engine::ValueMap getCloudSaveDictionary();
    // Writes the cache and uploads it; while another request is outstanding, the upload follows when it ends.
    static void saveCloudData(const engine::ValueMap& image, bool flag, int64_t progressValue, int64_t playedTime);
    static void clearCloudData();

    // False when the dialog could not be shown: no answer will come.
    static bool showAlertView(AlertViews view);
    static void initAlertView(AlertViews view, const std::string& title, const std::string& message,
                              const std::string& cancelText, const std::string& otherText);
    static void setAlertViewCallback(const std::function<void(AlertViews, int)>& callback);
    static void setStateChangeCallback(const std::function<void()>& callback);
    static void setDefaultStoreValue(const std::string& key, const std::string& value);

    static constexpr const char* kSavedGameName = "clouddata";
    static constexpr const char* kCacheFileName = "cloudcache";

    // Tests only: back to the state at start (no file is touched).
    static void resetForTesting();
    static bool isOperationPending() { return asyncOp; }
    static bool isUploadQueued() { return _queuedUpload.queued; }

private:
    struct Upload {
        bool queued = false;
        bool flag = false;
        int64_t progressValue = 0;
        int64_t playedTime = 0;
    };

    static void _updateCloudCache();
    static void _upload(const Upload& upload);
    // Clears the guard and starts a save that waited for it.
    static void _operationEnded();
    static std::string _cachePath();

    static bool asyncOp;
    static bool avail;
    static std::function<void()> stateChangeCallback;
    static std::function<void(AlertViews, int)> alertViewCallback;
    static std::string _titles[3];
    static std::string _messages[3];
    static std::string _cancelTexts[3];
    static std::string _otherTexts[3];
    static Upload _queuedUpload;
    // A refresh asked while an upload or delete was outstanding: it follows when that ends (a download answers it).
    static bool _refreshAsked;
    // Counts cache writes by saves, so that a download asked for before a save cannot replace what it wrote.
    static uint64_t _cacheGeneration;
};

} // namespace gn
