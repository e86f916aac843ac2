#include "state/CloudUtil.h"

#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/GameSettings.h"
#include "app/PauseManager.h"
#include "app/ResetRegistry.h"
#include "app/TextManager.h"
#include "engine/director/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "frontend/SettingsScene.h"
#include "platform/GNLOG.h"
#include "platform/JNIDevice.h"
#include "services/GameCenterHelper.h"
#include "state/GameData.h"
#include "state/GameDataValues.h"
#include "state/SaveFieldKeys.h"
#include "state/SaveGroupKeys.h"

#include <cmath>

namespace {

const char* const kSaveKey = "saveLocalDataToCloud";
// The wrapper's cache holds an image adopted from another device under this key.
const char* const kWrappedImageKey = "fhhnvsjajdda";
constexpr float kSaveScheduleDelay = 0.5f; // seconds

bool cloudSwitchedOff() {
    return DebugVariables::sharedVariables()->cloudDisabled;
}

bool cloudSaveEnabled() {
    return GameSettings::sharedSettings()->isCloudSaveEnabled();
}

// The entry of the image under `group`, when that entry is a value map.
const engine::ValueMap* group(const engine::ValueMap& image, const char* key) {
    auto it = image.find(key);
    return it != image.end() && it->second.kind() == engine::Value::Kind::Map ? &it->second.map() : nullptr;
}

bool intAt(const engine::ValueMap& image, const char* groupKey, const char* key, int& out) {
    const engine::ValueMap* map = group(image, groupKey);
    return map && GameDataValues::readInt(*map, key, out);
}

int64_t truncatedId(double timeStamp) {
    if (!std::isfinite(timeStamp) || std::fabs(timeStamp) > 9.0e18) return -1;
    return int64_t(timeStamp);
}

} // namespace

std::shared_ptr<CloudUtil>& CloudUtil::_sharedUtil = *new std::shared_ptr<CloudUtil>();

std::shared_ptr<CloudUtil> CloudUtil::sharedUtil() {
    if (!_sharedUtil) {
        _sharedUtil = gn_managed_allocator<CloudUtil>::alloc();
        ResetRegistry::addHolder("CloudUtil", _sharedUtil);
        _sharedUtil->init();
    }
    return _sharedUtil;
}

void CloudUtil::resetSharedUtilForTesting() {
    _sharedUtil.reset();
}

CloudUtil::~CloudUtil() {
    // The wrapper's callbacks reach this instance only.
    gn::CloudWrapper::setStateChangeCallback({});
    gn::CloudWrapper::setAlertViewCallback({});
    engine::Director::shared().scheduler().removeFrameUpdate(this);
    engine::Director::shared().scheduler().unscheduleAll(this);
}

bool CloudUtil::init() {
    if (!engine::Node::init()) return false;
    engine::Director::shared().scheduler().addFrameUpdate(this, -1, [this](float dt) { update(dt); });
    gn::CloudWrapper::init();
    gn::CloudWrapper::setStateChangeCallback([this] { cloudStateChanged(); });
    gn::CloudWrapper::setAlertViewCallback([this](gn::AlertViews view, int button) { alertView(view, button); });
    updateAlertViews();
    return true;
}

void CloudUtil::update(float dt) {
    if (!_saveDelayRunning) return;
    _saveDelayLeft -= dt;
    if (_saveDelayLeft <= 0) timerDelayEnded();
}

// --- lifecycle ---------------------------------------------------------------------------------------------------

void CloudUtil::start() {
    if (_started || !isCloudAvailable()) return;
    _started = true;
    const std::shared_ptr<DebugVariables> variables = DebugVariables::sharedVariables();
    if (variables->clearCloudOnStart) {
        // The test reset never reaches a player's cloud save: normal play routing refuses it.
        if (!variables->releaseBuild) gn::CloudWrapper::clearCloudData();
        return;
    }
    gn::CloudWrapper::setDefaultStoreValue("initialSync", "init");
}

void CloudUtil::enteredForeground() {
    GNLOG::LOG("CloudUtil: enteredForeground");
    if (cloudSwitchedOff() || !isCloudAvailable() || !cloudSaveEnabled()) return;
    if (!JNI::isAmazonBuild()) {
        _cloudStateReceived = false;
        ++_refreshesAsked;
        gn::CloudWrapper::preloadDataFromCloud();
    }
    if (isSyncingThisDeviceToCloud()) savedToCloud();
}

void CloudUtil::enteredBackground() {
    GNLOG::LOG("CloudUtil: enteredBackground");
    tryToUpdateCurrentGameStateToCloud(false);
}

void CloudUtil::preloadDataFromCloud() {
    _cloudStateReceived = false;
    ++_refreshesAsked;
    gn::CloudWrapper::preloadDataFromCloud();
}

// --- what the cloud holds ----------------------------------------------------------------------------------------

bool CloudUtil::isCloudAvailable() {
    return gn::CloudWrapper::isCloudAvailable();
}

engine::ValueMap CloudUtil::currentCloudSaveDictionary() {
    if (_cachedCloudImage.empty()) _cachedCloudImage = gn::CloudWrapper::getCloudSaveDictionary();
    return _cachedCloudImage;
}

bool CloudUtil::isSyncingThisDeviceToCloud() {
    return deviceIdFromDictionary(currentCloudSaveDictionary()) == GameData::sharedData()->currentDeviceId();
}

bool CloudUtil::cloudHasNoSave() {
    return deviceIdFromDictionary(currentCloudSaveDictionary()).empty();
}

bool CloudUtil::hasNewerSaveOnTheCloudWithLocalDict(const engine::ValueMap& local, const engine::ValueMap& cloud,
                                                    bool tieResult) {
    if (local.empty() || cloud.empty()) return false;
    const int localLevel = playerLevelFromDictionary(local);
    const int cloudLevel = playerLevelFromDictionary(cloud);
    if (cloudLevel != localLevel) return cloudLevel > localLevel;
    const int localMinutes = timePlayedFromDictionary(local);
    const int cloudMinutes = timePlayedFromDictionary(cloud);
    if (cloudMinutes != localMinutes) return cloudMinutes > localMinutes;
    return tieResult;
}

int CloudUtil::currentCloudStatus() {
    if (!cloudSaveEnabled()) return 0;
    if (cloudSwitchedOff() || !isCloudAvailable()) return 0;
    const engine::ValueMap cloud = currentCloudSaveDictionary();
    if (cloud.empty()) return 0;
    if (truncatedId(timeStampFromDictionary(cloud)) == GameSettings::sharedSettings()->lastIgnoredSaveId()) return 3;
    const engine::ValueMap local = GameData::sharedData()->getGameProgressDictionary();
    if (local.empty()) return 0;
    const bool thisDevice = isSyncingThisDeviceToCloud();
    const bool newer = hasNewerSaveOnTheCloudWithLocalDict(local, cloud, !thisDevice);
    if (thisDevice) return newer ? 2 : 0;
    return newer ? 1 : 2;
}

bool CloudUtil::shouldDisplayNoticeIcon() {
    return currentCloudStatus() != 0;
}

bool CloudUtil::openCloudPopupIfNeeded() {
    GNLOG::LOG("CloudUtil: openCloudPopupIfNeeded");
    switch (currentCloudStatus()) {
    case 1:
        return openLoadFromCloudDialog();
    case 2:
        return openCloudConflictDialog();
    default:
        return false;
    }
}

// --- pushing -----------------------------------------------------------------------------------------------------

void CloudUtil::tryToUpdateCurrentGameStateToCloud(bool force) {
    if (!isCloudAvailable() || !_cloudStateReceived) return;
    if (DebugVariables::sharedVariables()->clearCloudOnStart || cloudSwitchedOff()) return;
    if (!force) {
        if (_saveDelayRunning || !cloudSaveEnabled()) return;
        if (!_cloudMayTakeThisDevicesProgress()) return;
    }
    _schedulePush();
}

bool CloudUtil::_cloudMayTakeThisDevicesProgress() {
    if (cloudHasNoSave()) return true;
    return isSyncingThisDeviceToCloud() &&
           !hasNewerSaveOnTheCloudWithLocalDict(GameData::sharedData()->getGameProgressDictionary(),
                                                currentCloudSaveDictionary(), false);
}

void CloudUtil::_schedulePush() {
    // The request just passed against the state there is now, whether or not a push is already waiting.
    _pushAskedAtRefresh = _refreshesAsked;
    _pushAskedAgainst = currentCloudSaveDictionary();
    auto& scheduler = engine::Director::shared().scheduler();
    if (scheduler.isScheduled(this, kSaveKey)) return;
    scheduler.scheduleOnce(this, kSaveKey, kSaveScheduleDelay, [this](float) { _scheduledPushFired(); });
}

void CloudUtil::_scheduledPushFired() {
    if (_pushAskedAtRefresh == _refreshesAsked) {
        saveLocalDataToCloud(kSaveScheduleDelay);
        return;
    }
    // A refresh was asked for after this push (a return to the foreground, a sign-in): the cloud may now hold
    // another device's newer save, which the push would overwrite and hide.
    if (!_cloudStateReceived) {
        GNLOG::LOG("CloudUtil: a cloud refresh overtook the push; it waits for the new cloud state");
        _pushWaitsForState = true;
        return;
    }
    if (!_overtakenPushMayGo()) {
        GNLOG::LOG("CloudUtil: a cloud refresh overtook the push, and the cloud no longer takes it; nothing uploaded");
        return;
    }
    saveLocalDataToCloud(kSaveScheduleDelay);
}

bool CloudUtil::_overtakenPushMayGo() {
    if (!isCloudAvailable() || !_cloudStateReceived) return false;
    if (DebugVariables::sharedVariables()->clearCloudOnStart || cloudSwitchedOff() || !cloudSaveEnabled()) return false;
    // The cloud holds what the push was asked against (a forced push after a load, a confirmed save): it goes as
    // asked. Once it holds another image, a forced choice no longer stands: only the cloud's own rule counts. The
    // save delay is left out either way: it throttles new requests, and this one was let through.
    if (currentCloudSaveDictionary() == _pushAskedAgainst) return true;
    return _cloudMayTakeThisDevicesProgress();
}

void CloudUtil::saveLocalDataToCloud(float) {
    // Before the saved progress has arrived the image would be a new game's, and would replace the player's.
    if (GameData::isSavedProgressPending()) {
        GNLOG::LOG("CloudUtil: the saved progress has not arrived yet; nothing uploaded");
        return;
    }
    const engine::ValueMap image = GameData::sharedData()->getGameProgressDictionary();
    if (image.empty()) return;
    _startSaveDelay();
    _cachedCloudImage = image;
    const int level = playerLevelFromDictionary(image);
    const int minutes = timePlayedFromDictionary(image);
    int64_t seconds = secondsPlayedFromDictionary(image);
    if (seconds < 1) seconds = int64_t(minutes) * 60;
    const int64_t progress = seconds + int64_t(int32_t(level * 10000000));
    gn::CloudWrapper::saveCloudData(image, false, progress, seconds * 1000);
}

void CloudUtil::savedToCloud() {
    _startSaveDelay();
}

void CloudUtil::_startSaveDelay() {
    _saveDelayRunning = true;
    _saveDelayLeft = _saveDelayLength;
}

// --- answers of the wrapper --------------------------------------------------------------------------------------

void CloudUtil::cloudStateChanged() {
    _cloudStateReceived = true;
    const bool pushWaited = _pushWaitsForState;
    _pushWaitsForState = false;
    if (!cloudSaveEnabled() || cloudSwitchedOff()) {
        if (pushWaited) GNLOG::LOG("CloudUtil: cloud save is off; the push that waited for the cloud state is dropped");
        return;
    }
    const engine::ValueMap cache = gn::CloudWrapper::getCloudSaveDictionary();
    const engine::ValueMap* wrapped = cache.empty() ? nullptr : group(cache, kWrappedImageKey);
    if (wrapped) {
        _cachedCloudImage = *wrapped;
        if (!isSyncingThisDeviceToCloud()) foundSaveFromCloud();
    } else {
        // The refreshed cache is what the cloud holds now. An image read before it (the title reads the last run's
        // cache before the first download answers) may be this device's older one: pushing against it would
        // overwrite another device's newer progress, and that progress would never be offered.
        _cachedCloudImage = cache;
        tryToUpdateCurrentGameStateToCloud(false);
    }
    if (pushWaited) {
        if (_overtakenPushMayGo()) {
            _schedulePush();
        } else {
            GNLOG::LOG("CloudUtil: the new cloud state no longer takes the push that waited for it; nothing uploaded");
        }
    }
    GNUtils::dispatchCustomEvent(kCloudSyncNotification);
}

bool CloudUtil::updateCurrentStateFromCloud() {
    if (_cachedCloudImage.empty()) return false;
    auto data = GameData::sharedData();
    if (!hasNewerSaveOnTheCloudWithLocalDict(data->getGameProgressDictionary(), _cachedCloudImage, true)) return false;
    const engine::ValueMap image = _cachedCloudImage;
    if (!data->updateGameProgressWithDictionary(image)) return false;
    GameCenterHelper::sharedHelper()->updateAchievementProgressDataWithDictionary(image);
    return true;
}

void CloudUtil::updateLastIgnoredSaveId() {
    const engine::ValueMap cloud = currentCloudSaveDictionary();
    if (cloud.empty()) return;
    GameSettings::sharedSettings()->updateLastIgnoredSave(truncatedId(timeStampFromDictionary(cloud)));
}

bool CloudUtil::cloudStillHolds(const engine::ValueMap& image) {
    // Until the refresh answers, the cloud may hold another device's save that the player never saw. A launch's first
    // download is no refresh asked for: answers before any return act as they always did.
    if (_refreshesAsked > 0 && !_cloudStateReceived) return false;
    return currentCloudSaveDictionary() == image;
}

void CloudUtil::clearCloudUbiquitousStore() {
    gn::CloudWrapper::clearCloudData();
}

// --- dialogs -----------------------------------------------------------------------------------------------------

bool CloudUtil::openLoadFromCloudDialog() {
    return _openCloudDialog(gn::kAlertViewNewerSave);
}

bool CloudUtil::openCloudConflictDialog() {
    return _openCloudDialog(gn::kAlertViewConflict);
}

bool CloudUtil::openCloudLoadedSuccessfullyPopup() {
    return _openCloudDialog(gn::kAlertViewProgressLoaded);
}

bool CloudUtil::_openCloudDialog(gn::AlertViews view) {
    if (view != gn::kAlertViewProgressLoaded) _imageOfCloudDialog = currentCloudSaveDictionary();
    // A dialog the platform could not show never answers: a pause held for it would never end, and nobody
    // declined the save it offers, so it is offered again at the next check.
    if (!gn::CloudWrapper::showAlertView(view)) {
        GNLOG::LOG("CloudUtil: cloud dialog %d could not be shown", int(view));
        return false;
    }
    PauseManager::sharedManager()->cloudPopupPaused();
    return true;
}

void CloudUtil::alertView(gn::AlertViews view, int button) {
    PauseManager::sharedManager()->cloudPopupResumed();
    if (view != gn::kAlertViewNewerSave && view != gn::kAlertViewConflict) return;
    if (button == -2) {
        // The player declined the save the dialog showed. A save that a return's download brought while it was open
        // was never seen: it is offered at the next check. A download still on its way changes nothing here: the
        // decline names the shown save by its time stamp, so it hides no other, and the same save brought again
        // stays declined.
        if (currentCloudSaveDictionary() == _imageOfCloudDialog) {
            updateLastIgnoredSaveId();
        } else {
            GNLOG::LOG("CloudUtil: the cloud save changed since its dialog opened; nothing declined");
        }
        GNUtils::dispatchCustomEvent(kCloudUserCanceledCloudDialog);
    } else {
        SettingsScene::updateToCloudSettingsView(CloudInitialViewCompare);
        GNUtils::dispatchCustomEvent(kCloudUserWantsToLoadFromCloud);
    }
}

void CloudUtil::updateAlertViews() {
    auto text = [](const char* key) { return TextManager::sharedManager()->localizedStringForKey(key); };
    gn::CloudWrapper::initAlertView(gn::kAlertViewNewerSave, text("TEXT_GOOGLE_PLAY_NOTIFICATION_TITLE"),
                                    text("TEXT_GOOGLE_PLAY_NOTIFICATION_NEWER_SAVE_FOUND"), text("TEXT_BUTTON_CANCEL"),
                                    text("TEXT_BUTTON_LOAD"));
    gn::CloudWrapper::initAlertView(gn::kAlertViewConflict, text("TEXT_GOOGLE_PLAY_NOTIFICATION_TITLE"),
                                    text("TEXT_GOOGLE_PLAY_NOTIFICATION_CONFLICT"), text("TEXT_BUTTON_CANCEL"),
                                    text("TEXT_BUTTON_ICLOUD_SETTINGS"));
    gn::CloudWrapper::initAlertView(gn::kAlertViewProgressLoaded, "",
                                    text("TEXT_GOOGLE_PLAY_PROGRESS_LOADED_SUCCESSFULLY"),
                                    text("TEXT_ICLOUD_NOTIFICATION_OK"), "");
}

// --- readers of an image -----------------------------------------------------------------------------------------

int CloudUtil::playerLevelFromDictionary(const engine::ValueMap& image) {
    int level = 1;
    return intAt(image, kGeneralSaveKey, kPlayerLevelKey, level) ? level : 1;
}

int CloudUtil::playerPlutonimFromDictionary(const engine::ValueMap& image) {
    int amount = 1;
    return intAt(image, kGeneralSaveKey, kPremiumCurrencyKey, amount) ? amount : 1;
}

int CloudUtil::timePlayedFromDictionary(const engine::ValueMap& image) {
    int minutes = 1;
    if (!intAt(image, kMiscSaveKey, kMinutesPlayedKey, minutes)) return 1;
    return minutes < 2 ? 1 : minutes;
}

int64_t CloudUtil::secondsPlayedFromDictionary(const engine::ValueMap& image) {
    const engine::ValueMap* misc = group(image, kMiscSaveKey);
    int64_t seconds = 0;
    return misc && GameDataValues::readLong(*misc, kSecondsPlayedKey, seconds) ? seconds : 0;
}

double CloudUtil::timeStampFromDictionary(const engine::ValueMap& image) {
    const engine::ValueMap* meta = group(image, kCloudMetaKey);
    double stamp = -1;
    return meta && GameDataValues::readDouble(*meta, kCloudTimeStampKey, stamp) ? stamp : -1;
}

std::string CloudUtil::deviceIdFromDictionary(const engine::ValueMap& image) {
    const engine::ValueMap* meta = group(image, kCloudMetaKey);
    std::string id;
    return meta && GameDataValues::readString(*meta, kCloudDeviceIdKey, id) ? id : "";
}

int CloudUtil::saveVersionFromDictionary(const engine::ValueMap& image) {
    int version = 103;
    return intAt(image, kCloudMetaKey, kCloudVersionKey, version) ? version : 103;
}
