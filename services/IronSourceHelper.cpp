/*
 * Carries a rewarded video from request to reward: a request passes the limit and availability
 * checks, the SDK listeners only store the outcome in one pending slot, and update() later hands
 * it to onPlayed(), which counts and saves a watched video and calls the held callback. The
 * counters are loaded once and written back together as one dictionary. Interstitials take a
 * separate path, where the listeners pause and restore the sound and restart the session timer at
 * closing. initSDK() has to run before these listeners can hear anything.
 */
#include "services/IronSourceHelper.h"

#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "app/PauseManager.h"
#include "app/ResetRegistry.h"
#include "app/SoundPlayer.h"
#include "app/TimerController.h"
#include "engine/io/KeyValueStore.h"
#include "platform/GNLOG.h"
#include "platform/IronSourceWrapper.h"
#include "platform/SaveLoadWrapper.h"
#include "services/FirebaseAnalyticsHelper.h"
#include "services/FirebaseRCHelper.h"
#include "state/GameData.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace {

// Names of saved data: kAdDataKey is the dictionary, the next two are entries in it, and the last
// one lives in the key-value store. Under a changed name the value saved before is no longer
// found.
const char* const kAdDataKey = "gjdjbdjjds";
const char* const kDayKey = "cfdng1";
const char* const kIntervalKey = "cfdng10";
const char* const kPlayedLevelsKey = "tap_count_catch_zombies";

// Stored keys of the last counted play and the plays today of placements 1, 2, 3, 5 and 4, in reading order.
struct CounterKeys {
    FAVideoPlacementIds placement;
    const char* time;
    const char* count;
};
// Loading, the change of day and saving all walk this table, so a placement with a counter of its
// own needs a row here or its counts end with the run. Placements 6 and 7 have none because they
// share the counter of 3.
const CounterKeys kCounterKeys[] = {{FAVideoPlacementMapTimer, "cfdng2", "cfdng3"},
                                    {FAVideoPlacementSqueezer, "cfdng6", "cfdng7"},
                                    {FAVideoPlacementFreeZombies, "cfdng13", "cfdng14"},
                                    {FAVideoPlacementMiniGame, "cfdng19", "cfdng20"},
                                    {FAVideoPlacementFreeCoins, "cfdng19odasojdi", "cfdng21d1d0"}};

// The text goes out with the impression event; nullptr makes the closing listener log nothing.
const char* interstitialPlaceText(FAInterstitialPlaces place) {
    switch (place) {
    case FAInterstitialPlaceBundleSale: return "bundleSaleFirstShowUp";
    case FAInterstitialPlaceLevelUp: return "levelUp";
    case FAInterstitialPlaceGameplay: return "tapZombiesCount";
    default: return nullptr;
    }
}

// The day of the month of the device clock, in the game's calendar, without the trusted offset.
int deviceDayOfMonth() {
    const time_t seconds = static_cast<time_t>(TimerController::currentTimeStampInternal());
    return TimerController::calendarTime(seconds).tm_mday;
}

// Empty until the first sharedHelper() call. progressEmptied() reads it directly, to learn whether
// a helper exists without making one.
std::shared_ptr<IronSourceHelper>& sharedInstance() {
    static std::shared_ptr<IronSourceHelper> helper;
    return helper;
}

} // namespace

std::shared_ptr<IronSourceHelper> IronSourceHelper::sharedHelper() {
    std::shared_ptr<IronSourceHelper>& helper = sharedInstance();
    if (!helper) {
        // init() runs while the holder is still empty, so nothing reached from it may call
        // sharedHelper(): that would find no helper and start creating another.
        helper = create();
        ResetRegistry::addHolder("IronSourceHelper", helper);
    }
    return helper;
}

std::shared_ptr<IronSourceHelper> IronSourceHelper::create() {
    auto helper = gn_managed_allocator<IronSourceHelper>::alloc();
    if (!helper->init()) return {};
    return helper;
}

bool IronSourceHelper::init() {
    // With ads off nothing is loaded and both mini-game numbers keep their 0, so no automatic
    // offer is available either (0 < 0 is false).
    if (_adsOff()) return true;
    _savedInterval = _defaultInterval;
    _clearCounters();
    _miniGameMaximum = 2;
    _miniGameCount = 0;
    loadLocalAdData();
    return true;
}

bool IronSourceHelper::_adsOff() const {
    return DebugVariables::sharedVariables()->adsOff;
}

int32_t IronSourceHelper::_wholeSecondsNow() const {
    return static_cast<int32_t>(TimerController::currentTimeStamp());
}

// Plays at 6 and 7 land in the counter of 3. Those two are never limited themselves, yet they use
// up the allowance of 3: with a limit of 5, two plays at 3 and three at 6 block placement 3.
IronSourceHelper::Counter& IronSourceHelper::_counter(FAVideoPlacementIds placement) {
    switch (placement) {
    case FAVideoPlacementMapTimer: return _place1;
    case FAVideoPlacementSqueezer: return _place2;
    case FAVideoPlacementFreeCoins: return _place4;
    case FAVideoPlacementMiniGame: return _place5;
    default: return _place3; // 3, 6, 7 and anything else
    }
}

const IronSourceHelper::Counter& IronSourceHelper::_counter(FAVideoPlacementIds placement) const {
    // The cast keeps the mapping in one switch; the reference goes back as const, so the caller
    // cannot write through it.
    return const_cast<IronSourceHelper*>(this)->_counter(placement);
}

int IronSourceHelper::playsToday(FAVideoPlacementIds placement) const {
    return _counter(placement).playsToday;
}

double IronSourceHelper::lastCountedPlay(FAVideoPlacementIds placement) const {
    return _counter(placement).lastPlay;
}

// --- stored counters -----------------------------------------------------------------------------------------------

void IronSourceHelper::loadLocalAdData() {
    if (_dataLoaded) return;
    const engine::ValueMap stored = gn::SaveLoadWrapper::loadDictionary(kAdDataKey);
    if (!stored.empty()) {
        const double now = TimerController::currentTimeStamp();
        double newest = 0;
        for (const CounterKeys& keys : kCounterKeys) {
            Counter& counter = _counter(keys.placement);
            // Times are stored as reals and read back as whole seconds; one in the future means the clock went back.
            counter.lastPlay = GNUtils::getValueFromDictionaryOrDefault<int>(stored, keys.time, 0);
            // Left alone, a future time would block the placement until the clock caught up: with
            // now at 1000 and a stored 5000, the difference of -4000 is below every delay that is
            // not negative.
            if (counter.lastPlay > now) counter.lastPlay = 0;
            counter.playsToday = GNUtils::getValueFromDictionaryOrDefault<int>(stored, keys.count, 0);
            newest = std::max(newest, counter.lastPlay);
        }
        _savedInterval = _defaultInterval;
        // Days are told apart by their day of the month; a newest play a day old also starts a new day, so that
        // a start on the same day of a later month does not keep old counts.
        const bool newDay = deviceDayOfMonth() != GNUtils::getValueFromDictionaryOrDefault<int>(stored, kDayKey, 0) ||
                            (newest > 0 && now - newest >= kDaySeconds);
        // A play on the 5th and a start on the 5th of the next month agree in the day number, but
        // the play is about 30 days old, so the counts clear. Apart from placement 4, the last
        // play times stay, so that a delay begun before midnight still runs its full length.
        if (newDay) {
            for (const CounterKeys& keys : kCounterKeys)
                _counter(keys.placement).playsToday = 0;
            _place4.lastPlay = 0;
        }
        _sessionTimerStart = _wholeSecondsNow();
    }
    // Must be set before the save: saveAdData() loads first while this is false, and the two would
    // call each other without end.
    _dataLoaded = true;
    saveAdData();
}

void IronSourceHelper::progressEmptied() {
    const std::shared_ptr<IronSourceHelper>& helper = sharedInstance();
    if (helper) helper->_clearCounters();
}

// Leaves _dataLoaded as it is, so on a loaded helper the next save writes these zeros and does not
// read the store again.
void IronSourceHelper::_clearCounters() {
    _place1 = _place2 = _place3 = _place4 = _place5 = Counter();
}

void IronSourceHelper::saveAdData() {
    if (!_dataLoaded) {
        // Loading ends with a save of its own, so nothing is left to write here.
        loadLocalAdData();
        return;
    }
    engine::ValueMap map;
    map[kDayKey] = engine::Value(deviceDayOfMonth());
    map[kIntervalKey] = engine::Value(_savedInterval);
    for (const CounterKeys& keys : kCounterKeys) {
        const Counter& counter = _counter(keys.placement);
        map[keys.time] = engine::Value(counter.lastPlay);
        map[keys.count] = engine::Value(counter.playsToday);
    }
    gn::SaveLoadWrapper::writeDictionary(map, kAdDataKey, true);
}

// --- rewarded videos -----------------------------------------------------------------------------------------------

bool IronSourceHelper::limitReachedWithPlacementId(FAVideoPlacementIds placement) {
    auto rc = FirebaseRCHelper::sharedHelper();
    switch (placement) {
    case FAVideoPlacementFreeCoins: return _place4.playsToday >= rc->getFreeCoinsRewardedAdVideoLimit();
    case FAVideoPlacementDoubleZombies:
    case FAVideoPlacementLevelEndSecond: return false;
    default: break;
    }
    int32_t limit = 0;
    double delay = 0;
    switch (placement) {
    case FAVideoPlacementMapTimer:
        limit = rc->getAdsPerDayLimitPlace1();
        delay = rc->getDelayBetweenAdsPlace1();
        break;
    case FAVideoPlacementSqueezer:
        limit = rc->getAdsPerDayLimitPlace2();
        delay = rc->getDelayBetweenAdsPlace2();
        break;
    case FAVideoPlacementMiniGame:
        limit = rc->getAdsPerDayLimitMiniGame();
        delay = rc->getDelayBetweenAdsMiniGame();
        break;
    default:
        limit = rc->getAdsPerDayLimitPlace3();
        delay = rc->getDelayBetweenAdsPlace3();
        break;
    }
    const Counter& counter = _counter(placement);
    if (counter.playsToday >= limit) return true;
    // With a delay of 300, a play 120 seconds ago still blocks and one exactly 300 seconds ago
    // does not. A lastPlay of 0 makes the difference the whole timestamp, so a placement without a
    // play is not held back by any ordinary delay.
    return TimerController::currentTimeStamp() - counter.lastPlay < delay;
}

bool IronSourceHelper::canPlayAdWithPlacementId(FAVideoPlacementIds placement) {
    if (_adsOff()) return false;
    const bool limited = limitReachedWithPlacementId(placement);
    const bool available = gn::IronSourceWrapper::hasVideosAvailable();
    return available && !limited;
}

bool IronSourceHelper::_play(FAVideoPlacementIds placement) {
    if (_adsOff()) return false;
    const bool limited = limitReachedWithPlacementId(placement);
    const bool available = gn::IronSourceWrapper::hasVideosAvailable();
    if (!available || limited) return false;
    // Set only once the checks have passed, because onPlayed() counts at this placement: a request
    // refused by them must not move the count of a video still under way.
    _currentPlacement = placement;
    if (!gn::IronSourceWrapper::isInitialised()) return false;
    return _playAd();
}

bool IronSourceHelper::_playAd() {
    if (_videoListenersRefused) {
        GNLOG::LOG("IronSourceHelper: the activity holds no video listeners; no video is asked for");
        return false;
    }
    // Raised before the request, so that a listener called during playAd() would already find the
    // game marked as covered. After a successful request it stays raised here.
    GameState::sharedState()->externalScreenOpen = true;
    if (gn::IronSourceWrapper::playAd()) return true;
    // No listener will hear of a video the activity was never asked for: nothing covers the game.
    GameState::sharedState()->externalScreenOpen = false;
    return false;
}

// A refusal is silent here: no result becomes pending, and a callback held from before stays held.
void IronSourceHelper::playAdWithPlacementId(FAVideoPlacementIds placement) {
    _play(placement);
}

void IronSourceHelper::playAdWithPlacementId(FAVideoPlacementIds placement, std::function<void(bool)> callback) {
    // Stored before the play, so that the next outcome, a refusal included, meets this callback
    // and not an earlier one.
    _callback = std::move(callback);
    // Refused: answered "not watched" on the next update as a real result would be, so that the requester takes
    // its not-watched path and no later video pays for this one.
    if (!_play(placement)) {
        _resultPending = true;
        _resultWatched = false;
    }
}

void IronSourceHelper::setCallback(std::function<void(bool)> callback) {
    _callback = std::move(callback);
}

// Leaves _currentPlacement and the held callback untouched, so a watched video counts at the
// placement _play() set last and answers whichever callback is held.
void IronSourceHelper::showRewardedVideo() {
    if (!gn::IronSourceWrapper::isInitialised()) return;
    _playAd();
}

void IronSourceHelper::rewardedVideoControllerDidStartVideo() {
    PauseManager::sharedManager()->ironSourcePaused();
}

void IronSourceHelper::rewardedVideoControllerFailedToStartVideo() {
    auto pause = PauseManager::sharedManager();
    // The pause is asked for by the start listener, which a failed video may never have reached;
    // hence the check before resuming.
    if (pause->isGamePaused()) pause->ironSourceResumed();
    _resultPending = true;
    _resultWatched = false;
}

// Only notes the outcome; counting and the callback wait for update() and so run outside the SDK's
// listener. There is one slot: a second outcome before that update replaces the first.
void IronSourceHelper::rewardedVideoControllerVideoEnded(bool watched) {
    _resultPending = true;
    _resultWatched = watched;
    PauseManager::sharedManager()->ironSourceResumed();
}

void IronSourceHelper::update() {
    if (!_resultPending) return;
    onPlayed(_resultWatched);
    _resultPending = false;
}

void IronSourceHelper::onPlayed(bool watched) {
    // An unwatched video uses up neither the daily count nor the delay, but the callback still
    // hears of it.
    if (watched) {
        Counter& counter = _counter(_currentPlacement);
        counter.playsToday += 1;
        counter.lastPlay = TimerController::currentTimeStamp();
        saveAdData();
    }
    if (_callback) {
        // The call runs on a copy, since the callback may itself reach setCallback() and replace
        // _callback while it is running.
        std::function<void(bool)> callback = _callback;
        callback(watched);
        _callback = nullptr;
    }
}

// --- session timer and mini-game offers ----------------------------------------------------------------------------

void IronSourceHelper::resetTimeSpentInSessionTimer() {
    _sessionTimerStart = _wholeSecondsNow();
}

// With a start of 1000 and an interval of 60, the timer is up from 1060 on.
bool IronSourceHelper::isTimeSpentInSessionTimerUp() const {
    return _wholeSecondsNow() - _sessionTimerStart >= FirebaseRCHelper::sharedHelper()->getTimeSpentInSessionInterval();
}

bool IronSourceHelper::minigamePerSessionIsAvailalbe() const {
    return _miniGameCount < _miniGameMaximum;
}

// With the maximum of 2 from init(), offers are available at counts 0 and 1. Further calls move
// the count between 2 and 3, so it never drops low enough to open offers again.
void IronSourceHelper::increaseMinigamePerSessionCount() {
    if (_miniGameCount > _miniGameMaximum)
        _miniGameCount = _miniGameMaximum;
    else
        _miniGameCount += 1;
}

int IronSourceHelper::levelWhenAdsUnlockAtPlace1() {
    return FirebaseRCHelper::sharedHelper()->getLevelWhenAdsUnlockAtPlace1();
}

int IronSourceHelper::levelWhenAdsUnlockAtPlace2() {
    return FirebaseRCHelper::sharedHelper()->getLevelWhenAdsUnlockAtPlace2();
}

int IronSourceHelper::levelWhenAdsUnlockAtPlace3() {
    return FirebaseRCHelper::sharedHelper()->getLevelWhenAdsUnlockAtPlace3();
}

// --- the SDK, interstitials and the banner -------------------------------------------------------------------------

void IronSourceHelper::initSDK() {
    if (_sdkStarted || _adsOff()) return;
    // Makes every later call return at once. A call while ads are off leaves it false, so a later
    // one can still start the SDK.
    _sdkStarted = true;
    gn::IronSourceWrapper::initSDK();
    // The listeners reach the helper of the moment, so that a stale one never hears an answer.
    const bool registered = gn::IronSourceWrapper::setCallbacks(
        [] { sharedHelper()->rewardedVideoControllerDidStartVideo(); },
        [] { sharedHelper()->rewardedVideoControllerFailedToStartVideo(); },
        [](bool watched) { sharedHelper()->rewardedVideoControllerVideoEnded(watched); },
        [] { sharedHelper()->intersititalVideoDidStart(); }, [] { sharedHelper()->interstitialVideoDidFail(); },
        [](bool shown) { sharedHelper()->interstitialVideoDidClose(shown); });
    // Without them a video would play and its end would never be heard.
    _videoListenersRefused = !registered;
}

// Relies on the fail or the close listener to bring the sound back.
void IronSourceHelper::intersititalVideoDidStart() {
    auto sound = SoundPlayer::sharedPlayer();
    sound->pauseBackgroundMusic();
    sound->setAllEffectsPaused(true);
}

void IronSourceHelper::interstitialVideoDidFail() {
    auto sound = SoundPlayer::sharedPlayer();
    sound->resumeBackgroundMusic();
    sound->setAllEffectsPaused(false);
}

void IronSourceHelper::interstitialVideoDidClose(bool shown) {
    interstitialVideoDidFail(); // the sound comes back the same way
    saveAdData();
    // Only the event depends on shown; the session timer and the stored count under
    // kPlayedLevelsKey start over after every closing.
    if (shown) {
        if (const char* place = interstitialPlaceText(_currentInterstitialPlace))
            FirebaseAnalyticsHelper::sharedHelper()->logEvent(
                FirebaseAnalyticsHelper::interstitialAdImpressionLogEventName, place);
    }
    resetTimeSpentInSessionTimer();
    engine::KeyValueStore::shared().setInt(kPlayedLevelsKey, 0);
}

// With a remote minimum of 5, level 4 is refused and level 5 passes. A refusal is silent and
// leaves the session timer running.
void IronSourceHelper::showIronSourceInterstitial() {
    auto rc = FirebaseRCHelper::sharedHelper();
    if (!rc->isInterstitialAdEnable()) return;
    auto game = GameData::sharedData();
    if (game->isPaidUser()) return;
    if (game->playerLevel() < rc->getMinLevelToShowInterstitial()) return;
    gn::IronSourceWrapper::showIronSourceInterstitial();
}

// The paying and level checks are made here only; showBanner() looks at the remote switch alone.
void IronSourceHelper::loadIronSourceBanner() {
    auto rc = FirebaseRCHelper::sharedHelper();
    if (!rc->isBannerAdEnable()) return;
    auto game = GameData::sharedData();
    if (game->isPaidUser()) return;
    if (game->playerLevel() < rc->getMinLevelforActivateBanner()) return;
    gn::IronSourceWrapper::loadIronSourceBanner();
}

void IronSourceHelper::showBanner() {
    if (FirebaseRCHelper::sharedHelper()->isBannerAdEnable()) gn::IronSourceWrapper::showBanner();
}

// Not tied to the remote switch, so a banner can still be hidden after the switch has gone off.
void IronSourceHelper::hideBanner() {
    gn::IronSourceWrapper::hideBanner();
}

void IronSourceHelper::destroyIronSourceBanner() {
    gn::IronSourceWrapper::destroyBanner();
}
