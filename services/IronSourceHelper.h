#pragma once

#include <cstdint>
#include <functional>
#include <memory>

// Where a rewarded video is offered. 1 to 5 have a daily allowance; 6 and 7 count as placement 3.
enum FAVideoPlacementIds : int32_t {
    FAVideoPlacementMapTimer = 1,
    FAVideoPlacementSqueezer = 2,
    FAVideoPlacementFreeZombies = 3,
    FAVideoPlacementFreeCoins = 4,
    FAVideoPlacementMiniGame = 5,
    FAVideoPlacementDoubleZombies = 6,
    FAVideoPlacementLevelEndSecond = 7,
};

// Where the next interstitial is shown, for the analytics of its closing.
enum FAInterstitialPlaces : int32_t {
    FAInterstitialPlaceBundleSale = 0,
    FAInterstitialPlaceLevelUp = 1,
    FAInterstitialPlaceGameplay = 2,
};

// The game's one front to the ad network: rewarded videos under per-placement daily limits and delays that
// survive restarts (saved dictionary "gjdjbdjjds"), results delivered by the per-frame update, interstitials
// for non-paying players, the banner, the session timer the interstitial rules read and the per-run count of
// automatic mini-game offers. It grants nothing: callers check unlock levels and grant in their callbacks.
class IronSourceHelper {
public:
    // Seconds in a day: counts of plays older than that clear at the next start.
    static constexpr double kDaySeconds = 24 * 60 * 60;

    static std::shared_ptr<IronSourceHelper> sharedHelper();
    static std::shared_ptr<IronSourceHelper> create();
    bool init();

    // --- stored counters ----------------------------------------------------------------------------------------
    void loadLocalAdData();
    void saveAdData();
    // The player's progress was emptied and the stored counters with it: a helper already made forgets the
    // counters it loaded, so that its next save does not write them back.
    static void progressEmptied();

    // --- rewarded videos ------------------------------------------------------------------------------------
    // Another video must not be played at the placement now.
    bool limitReachedWithPlacementId(FAVideoPlacementIds placement);
    // A video is loaded and the placement allows one.
    bool canPlayAdWithPlacementId(FAVideoPlacementIds placement);
    void playAdWithPlacementId(FAVideoPlacementIds placement);
    // The callback hears once, on a later update, whether the video was watched to its reward; a refused play
    // hears false there.
    void playAdWithPlacementId(FAVideoPlacementIds placement, std::function<void(bool)> callback);
    // Replaces the held callback; an empty one clears it (popups do so when they close).
    void setCallback(std::function<void(bool)> callback);
    // A video without placement, limit or availability check.
    void showRewardedVideo();
    void rewardedVideoControllerDidStartVideo();
    void rewardedVideoControllerFailedToStartVideo();
    void rewardedVideoControllerVideoEnded(bool watched);
    // Called every frame by the kiosk, the world map and the level-end popup: delivers a pending result.
    void update();
    void onPlayed(bool watched);

    // --- session timer and automatic mini-game offers --------------------------------------------------------
    void resetTimeSpentInSessionTimer();
    // The start, in whole seconds of trusted time (not the time elapsed).
    int getTimeSpentInSessionTimer() const { return _sessionTimerStart; }
    bool isTimeSpentInSessionTimerUp() const;
    bool minigamePerSessionIsAvailalbe() const;
    void increaseMinigamePerSessionCount();

    // Player levels from which videos are offered at placements 1 to 3.
    int levelWhenAdsUnlockAtPlace1();
    int levelWhenAdsUnlockAtPlace2();
    int levelWhenAdsUnlockAtPlace3();
    void printCurrentLimits() {}

    // --- the SDK, interstitials and the banner --------------------------------------------------------------
    // Starts the SDK once and registers the helper's listeners.
    void initSDK();
    void intersititalVideoDidStart();
    void interstitialVideoDidFail();
    void interstitialVideoDidClose(bool shown);
    void setCurrentInterstitialPlace(FAInterstitialPlaces place) { _currentInterstitialPlace = place; }
    // Only for non-paying players from the remote minimum level, while interstitials are enabled remotely.
    void showIronSourceInterstitial();
    void loadIronSourceBanner();
    void showBanner();
    void hideBanner();
    void destroyIronSourceBanner();

    bool isSdkStarted() const { return _sdkStarted; }
    FAVideoPlacementIds currentPlacement() const { return _currentPlacement; }
    int playsToday(FAVideoPlacementIds placement) const;
    double lastCountedPlay(FAVideoPlacementIds placement) const;

private:
    // The counters of one placement, each time beside its count; the stored keys and their reading order are the
    // table in the source file.
    struct Counter {
        double lastPlay = 0; // seconds of trusted time; 0 for none
        int32_t playsToday = 0;
    };
    Counter& _counter(FAVideoPlacementIds placement);
    void _clearCounters();
    const Counter& _counter(FAVideoPlacementIds placement) const;
    // A play the SDK was asked for; false when refused.
    bool _play(FAVideoPlacementIds placement);
    // Asks the activity for a video with the game covered; false, uncovered again, when it could not be asked or
    // holds no listeners to tell of it (logged).
    bool _playAd();
    bool _adsOff() const;
    int32_t _wholeSecondsNow() const;

    int32_t _miniGameMaximum = 0;
    int32_t _miniGameCount = 0;
    int32_t _sessionTimerStart = 0;
    FAInterstitialPlaces _currentInterstitialPlace = FAInterstitialPlaceBundleSale;
    FAVideoPlacementIds _currentPlacement = FAVideoPlacementIds(0);
    bool _sdkStarted = false;
    bool _videoListenersRefused = false;
    double _savedInterval = 0;
    double _defaultInterval = 300.0;
    Counter _place1, _place2, _place3, _place4, _place5;
    bool _dataLoaded = false;
    bool _resultPending = false;
    bool _resultWatched = false;
    std::function<void(bool)> _callback;
};
