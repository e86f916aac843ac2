#pragma once

#include "app/GNBase.h"
#include "engine/base/Value.h"
#include "engine/nodes/Node.h"
#include "platform/CloudWrapper.h"

#include <memory>
#include <string>

// Keeps the player's progress in step with the one saved game in the platform's cloud: pushes the local image a
// moment after it is asked for (at most once a minute unless forced), tells whether the cloud holds newer
// progress, offers to load it or warns of a conflict, and restores from it. Transport is gn::CloudWrapper's.
// Game thread only; lives for the process.
class CloudUtil : public GNBase<engine::Node> {
public:
    static std::shared_ptr<CloudUtil> sharedUtil();

    bool init() override;
    void update(float dt) override;

    void start();
    void enteredForeground();
    void enteredBackground();
    // Forgets the last cloud state and asks the wrapper to refresh its cache.
    void preloadDataFromCloud();

    bool isCloudAvailable();
    engine::ValueMap currentCloudSaveDictionary();
    // 0 nothing to do, 1 newer progress of another device, 2 conflict, 3 the image the player declined.
    int currentCloudStatus();
    bool shouldDisplayNoticeIcon();
    bool openCloudPopupIfNeeded();
    // Cloud is newer by player level, then by minutes played; tieResult when both are equal.
    bool hasNewerSaveOnTheCloudWithLocalDict(const engine::ValueMap& local, const engine::ValueMap& cloud,
                                             bool tieResult);
    bool isSyncingThisDeviceToCloud();
    bool cloudHasNoSave();

    void tryToUpdateCurrentGameStateToCloud(bool force);
    void tryToUpdateCurrentGameStateToCloud() { tryToUpdateCurrentGameStateToCloud(false); }
    void handleCloudUpdate() { tryToUpdateCurrentGameStateToCloud(false); }
    void saveLocalDataToCloud(float dt);
    // Replaces the local progress by a cached cloud image that is as new or newer; false when nothing was replaced.
    bool updateCurrentStateFromCloud();
    void cloudStateChanged();

    // Each is true when its dialog is shown; one that cannot be shown sets no pause reason, since no answer comes.
    bool openLoadFromCloudDialog();
    bool openCloudConflictDialog();
    bool openCloudLoadedSuccessfullyPopup();
    void alertView(gn::AlertViews view, int button);
    void updateAlertViews();

    void updateLastIgnoredSaveId();
    void userDidResetProgress() { updateLastIgnoredSaveId(); }
    // Whether the cloud is still known to hold the image a dialog showed, so that the player's answer may act on it:
    // false while a cache refresh asked for (a return to the foreground, a sign-in) has not answered, and once the
    // cached image is another.
    bool cloudStillHolds(const engine::ValueMap& image);

    bool isSaveDelayRunning() const { return _saveDelayRunning; }
    void savedToCloud();
    void foundSaveFromCloud() { _saveDelayRunning = false; }
    void timerDelayEnded() { _saveDelayRunning = false; }
    void clearCloudUbiquitousStore();

    static int playerLevelFromDictionary(const engine::ValueMap& image);
    static int playerPlutonimFromDictionary(const engine::ValueMap& image);
    static int timePlayedFromDictionary(const engine::ValueMap& image);
    static int64_t secondsPlayedFromDictionary(const engine::ValueMap& image);
    static double timeStampFromDictionary(const engine::ValueMap& image);
    static std::string deviceIdFromDictionary(const engine::ValueMap& image);
    static int saveVersionFromDictionary(const engine::ValueMap& image);

    static constexpr const char* kCloudSyncNotification = "kCloudSyncNotification";
    static constexpr const char* kCloudUserCanceledCloudDialog = "kCloudUserCanceledCloudDialog";
    static constexpr const char* kCloudUserWantsToLoadFromCloud = "kCloudUserWantsToLoadFromCloud";

    // Tests: drops the instance, as a new process starts without one.
    static void resetSharedUtilForTesting();

    ~CloudUtil() override;


private:
    void _startSaveDelay();
    bool _openCloudDialog(gn::AlertViews view);
    // The part of a push request that reads the cloud: it holds no save, or this device's image that is not newer
    // than the local progress.
    bool _cloudMayTakeThisDevicesProgress();
    void _schedulePush();
    void _scheduledPushFired();
    // What a push that a cache refresh overtook checks once the new state has come.
    bool _overtakenPushMayGo();

    bool _cloudStateReceived = false;
    bool _started = false;
    engine::ValueMap _cachedCloudImage;
    bool _saveDelayRunning = false;
    float _saveDelayLeft = 0;    // seconds
    float _saveDelayLength = 60; // seconds
    // Cache refreshes asked for (foreground, preloadDataFromCloud), and their count when the scheduled push was
    // last asked for: a push asked under an older cloud state must look at the new one before it goes.
    uint64_t _refreshesAsked = 0;
    uint64_t _pushAskedAtRefresh = 0;
    // The cloud image the scheduled push was last asked against.
    engine::ValueMap _pushAskedAgainst;
    // A push that a refresh overtook, waiting for the state that refresh brings.
    bool _pushWaitsForState = false;
    // The cloud image the newer-save or conflict dialog showed: its cancel declines that image only.
    engine::ValueMap _imageOfCloudDialog;

    // Never destroyed, so that nothing of it runs during exit.
    static std::shared_ptr<CloudUtil>& _sharedUtil;
};
