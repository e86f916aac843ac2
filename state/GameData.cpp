/*
 * Holds the player's progress groups in memory, counts played time and applies the settings
 * fetched from the static file store. The first sharedData() call builds the instance, and _init()
 * then loads the misc group, subscribes to events and registers the per-frame update. That update
 * turns differences between time stamps into played minutes and seconds, which are not counted
 * while the background flag is set. A settings request is answered later through the
 * request-finished event, matched by its id. A reset clears storage and memory first and only then
 * loads the groups again.
 */
#include "state/GameData.h"
#include "app/GNUtils.h"
#include "app/ResetRegistry.h"
#include "state/GameDataForMiscData.h"
#include "state/MachineSaveKeys.h"
#include "state/SaveGroupKeys.h"

#include "app/Allocators.h"
#include "app/ConnectionHandler.h"
#include "app/DebugVariables.h"
#include "app/TimerController.h"
#include "content/ZombieInfoForGameplay.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/net/Http.h"
#include "engine/scheduler/Scheduler.h"
#include "platform/GNLOG.h"
#include "platform/SaveLoadWrapper.h"
#include "services/AnalyticsHelper.h"
#include "services/IronSourceHelper.h"

#include <cmath>

namespace {

// The HTTP service whose base address (from the settings) serves the game's static files.
const char* const kFileStoreService = "fileStore";
const char* const kServerSettingsPath = "settings/gn_info_android.txt";
constexpr float kServerSettingsTimeout = 15; // seconds

} // namespace

std::shared_ptr<GameData> GameData::_sharedData;

namespace {

// A new save group must be added here: emptyCurrentGameProgress() clears storage by this list
// alone, so a key left out would survive a reset.
std::vector<std::string> allSaveKeys() {
    std::vector<std::string> keys = {
        kTimeRecordSaveKey, kMiscSaveKey,    kEquipmentSaveKey, kAccessoriesSaveKey, kGeneralSaveKey,
        kKioskSaveKey,      kDroidsSaveKey,  kTutorialsSaveKey, kCompetitionSaveKey,
    };
    keys.insert(keys.end(), std::begin(kMachineSaveKeys), std::end(kMachineSaveKeys)); // machines 1 to 38
    keys.push_back(kAdCountersSaveKey);
    return keys;
}

} // namespace

// Built at library load: the preloader asks for every one, a progress reset clears every one.
const std::vector<std::string> GameData::_dataSaveKeys = allSaveKeys();

// The pointer is set before init() and _init() run, so a sharedData() call made from inside them
// gets this instance and does not build a second one. When init() fails, the instance is still
// returned, but without the listeners and the frame update that _init() adds.
std::shared_ptr<GameData> GameData::sharedData() {
    if (_sharedData) return _sharedData;
    _sharedData = gn_vantic_allocator<GameData>::alloc();
    ResetRegistry::addHolder("GameData", _sharedData);
    if (_sharedData->init()) _sharedData->_init();
    return _sharedData;
}

// The next sharedData() call builds and loads a new instance. The old one is destroyed only once
// no other shared_ptr holds it.
void GameData::resetSharedDataForTesting() {
    _sharedData.reset();
}

// The frame update and the droid sync task both keep a raw pointer to this object, so they must
// leave the scheduler before it is gone.
GameData::~GameData() {
    engine::Director::shared().scheduler().removeFrameUpdate(this);
    engine::Director::shared().scheduler().unscheduleAll(this);
}

void GameData::_init() {
    _initMachineIds();
    loadMiscData();

    // A group asked for before its dictionary arrived loads again once it has.
    _listenerHandles.push_back(
        GNUtils::addCustomEventListenerCallWithVoid("DICTIONARY_PRELOADED", [this] { _reloadGroupsReadTooEarly(); }));
    _listenerHandles.push_back(
        GNUtils::addCustomEventListenerCallWithVoid("DID_ENTER_BACKGROUND", [this] { enteredBackground(); }));
    _listenerHandles.push_back(
        GNUtils::addCustomEventListenerCallWithVoid("DID_ENTER_FOREGROUND", [this] { enteredForeground(); }));
    // Lives as long as the process; it reaches whichever instance is current.
    engine::Director::shared().eventDispatcher().onCustom(
        "REMOTE_CONFIG_UPDATE_FROM_FIRE_BASE_KEY", [](engine::CustomEvent*) {
            if (!_sharedData) return;
            GameData* data = _sharedData.get();
            engine::Director::shared().scheduler().schedule(data, "syncDroidsWithFirebase", 0, engine::kRepeatForever,
                                                            0, [data](float dt) { data->syncDroidsWithFirebase(dt); });
        });

    _machineData.clear();
    _challengeHistoryLimit = 5;
    _storeEnabled = !DebugVariables::sharedVariables()->storeOff;

    // Before the scenes' updates, after the frame-time filter (-10). Never on a scene, so scheduled directly.
    engine::Director::shared().scheduler().addFrameUpdate(this, -1, [this](float dt) { update(dt); });
    // The first update() measures from this stamp; without it the first difference would start
    // from whatever the field held before.
    _lastTimeStamp = TimerController::currentTimeStamp();
    loadServerSideSettings();

    // An event of this name must carry a ConnectionResult or null as its user data;
    // connectionFinished() ignores the null.
    _listenerHandles.push_back(GNUtils::addCustomEventListenerCallWithEventCustom(
        ConnectionHandler::kRequestFinishedEvent,
        [this](engine::CustomEvent* event) { connectionFinished(static_cast<ConnectionResult*>(event->userData())); }));
}

// --- played time --------------------------------------------------------------------------------------------------

void GameData::update(float) {
    const double now = TimerController::currentTimeStamp();
    _minuteTimer = float(double(_minuteTimer) + (now - _lastTimeStamp));
    _secondTimer = float(double(_secondTimer) + (now - _lastTimeStamp));
    _lastTimeStamp = now;

    // One unit of each per frame at most: a longer gap is worked off frame by frame.
    if (_minuteTimer > 60) {
        // Subtracting keeps the remainder: a timer at 60.02 goes on from 0.02, so late frames do
        // not make the count drift.
        _minuteTimer -= 60;
        minutePassed();
    }
    if (_secondTimer > 1) {
        // After a gap of 3.5 seconds the timer falls to about 2.5, 1.5 and 0.5 over three frames,
        // and each of them counts one second.
        _secondTimer -= 1;
        secondPassed();
    }
}

void GameData::minutePassed() {
    // update() has already taken the 60 seconds off the timer, so a minute completed in the
    // background is dropped, not postponed.
    if (_isInBackground) return;
    auto misc = getMiscData();
    const int minutes = ++misc->minutesPlayed;
    // Reports thin out as play time grows: minutes 1 to 5, then 10, 15, 20, 25 and 30, then 45,
    // 60, 75, 90, 105 and 120, then full hours from 180 minutes on. Minutes 60 and 120 are
    // therefore reported as minutes, not as hours.
    if (minutes <= 5) {
        AnalyticsHelper::trackGameplayTimePassedInMinutes(minutes);
    } else if (minutes <= 30) {
        if (minutes % 5 == 0) AnalyticsHelper::trackGameplayTimePassedInMinutes(minutes);
    } else if (minutes <= 120) {
        if (minutes % 15 == 0) AnalyticsHelper::trackGameplayTimePassedInMinutes(minutes);
    } else if (minutes % 60 == 0) {
        // The division is exact here, since minutes is a multiple of 60. 6000 minutes give 100,
        // the last hour reported; 6060 give 101 and are only counted.
        const int hours = int(std::lround(minutes / 60.0));
        if (hours <= 100) AnalyticsHelper::trackGameplayTimePassedInHours(hours);
    }
    // Also writes the seconds that secondPassed() has added in memory since the last misc save.
    saveMiscData();
}

void GameData::secondPassed() {
    if (_isInBackground) return;
    // Reaches storage with the next misc save.
    getMiscData()->secondsPlayed += 1;
}

void GameData::enteredBackground() {
    _isInBackground = true;
}

void GameData::enteredForeground() {
    _isInBackground = false;
    // Time spent in the background is not played time.
    _lastTimeStamp = TimerController::currentTimeStamp();
}

// --- server-side settings -----------------------------------------------------------------------------------------

void GameData::loadServerSideSettings() {
    // A pending request doubles as the guard, so one settings request is under way at a time.
    if (_serverSettingsRequest) return;
    const std::string base = engine::Http::shared().baseAddress(kFileStoreService);
    if (base.empty()) {
        GNLOG::LOG("GameData: no address is set for the static file store; server-side settings not loaded");
        return;
    }
    // The path is appended as it stands, so the base address has to end with a slash.
    _serverSettingsRequest = ConnectionHandler::sharedHandler()->sendRequestToAddress(base + kServerSettingsPath, false,
                                                                                      "", kServerSettingsTimeout, true);
}

void GameData::connectionFinished(ConnectionResult* result) {
    // The event also arrives for requests of other callers; only the id tells which answer belongs
    // here.
    if (!result || !_serverSettingsRequest || result->requestId != _serverSettingsRequest->requestId) return;
    if (!result->failed && !result->jsonData.empty()) handleSettingsWithDictionary(result->jsonData);
    // Released after a failed or empty answer too, so that a later loadServerSideSettings() can
    // send again.
    _serverSettingsRequest.reset();
}

void GameData::handleSettingsWithDictionary(const engine::ValueMap& settings) {
    // This only switches the flag on: a missing key or another value leaves it as it was.
    if (GNUtils::getValueFromDictionaryOrDefault<int>(settings, "StarterPack1", 0) == 1) _starterPackEnabled = true;
}

// --- consent ------------------------------------------------------------------------------------------------------

void GameData::setGDPRCached() {
    // Loaded first: a new game's defaults would clear the flag again.
    loadGeneralInfo();
    _gdprCached = 1;
    saveGeneralData();
}

bool GameData::isGDPRCached() {
    loadGeneralInfo();
    return _gdprCached == 1;
}

void GameData::resetGDPRCacheing() {
    loadGeneralInfo();
    _gdprCached = 0;
    saveGeneralData();
}

// --- empty and reset ----------------------------------------------------------------------------------------------

void GameData::emptyCurrentGameProgress() {
    // Storage must be empty before the reload at the end of this method, or a group loaded there
    // could bring the old progress back.
    for (const std::string& key : _dataSaveKeys)
        gn::SaveLoadWrapper::clearData(key);
    IronSourceHelper::progressEmptied();
    _equipmentData.clear();
    _accessoryData.clear();
    _droidData.clear();
    _machineData.clear();
    _completedTutorials.reset();
    _generalInfo.reset();
    _kioskInfo.reset();
    _miscData.reset();
    _competitionInfo.reset();
    _reloadGroupsReadTooEarly();
}

void GameData::resetCurrentGameProgressWithDefaultData() {
    emptyCurrentGameProgress();
    completedTutorials();
    loadGeneralInfo();
    loadEquipmentData();
    loadAccessoryData();
    loadDroidData();
    loadMachineData();
    loadKioskInfo();
    loadMiscData();
    loadCompetitionInfo();
    // Set after loadGeneralInfo(), whose defaults would clear it, so the flag is 1 after a reset
    // whatever it was before.
    _gdprCached = 1;
    saveGeneralData();
}

// --- cash of a caught zombie --------------------------------------------------------------------------------------

int GameData::cashAmountForZombieInfo(const std::shared_ptr<ZombieInfoForGameplay>& zombie) {
    if (!zombie) return 10;
    const int t = int(zombie->zombieTemplate);
    switch (t) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 7:
    case 12:
    case 15:
        return 20;
    case 8:
        return 0;
    case 18:
        return 40;
    case 20:
        return 60;
    case 21:
        return 80;
    // From 22 to 41 the amounts repeat every five values as 40, 60, 80, 100, 120. For example, 33
    // is 11 past 22, one step into its cycle, and pays 60.
    case 22:
    case 27:
    case 32:
    case 37:
        return 40;
    case 23:
    case 28:
    case 33:
    case 38:
        return 60;
    case 24:
    case 29:
    case 34:
    case 39:
        return 80;
    case 25:
    case 30:
    case 35:
    case 40:
        return 100;
    case 26:
    case 31:
    case 36:
    case 41:
        return 120;
    default:
        break;
    }
    // Without this check 42 to 51 would fall through to the 10 below; 51 pays 0 and 52 pays 10.
    if (t >= 42 && t <= 51) return 0;
    return 10; // 6, 9, 10, 11, 13, 14, 16, 17, 19 and anything outside 1..51
}
