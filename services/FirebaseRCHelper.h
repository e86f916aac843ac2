/*
 * Holds the remotely tunable settings in three forms: plain numbers and flags, lists of records,
 * and JSON rule documents that are queried through typed getters. initRemoteConfig creates the
 * reader, then setDefaults and fetchValues drive it, and game code asks the getters. Until a
 * setter has run, a plain setting is zero, false or empty. Some setters check their input, while
 * others store it as it comes, so a reader cannot assume a range for every value.
 */
#pragma once

#include "services/FreeCoinsRewardModel.h"
#include "services/InAppModel.h"
#include "services/MoreGamesModel.h"

#include <rapidjson/document.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gn {
// Declared only, so that users of this header need not include the reader's own header; the price
// is that the special members below must be defined in the source file.
class FirebaseRCWrapper;
}

// The one holder of every remotely tunable value and rule document. Values come from the build flavour's
// built-in defaults and then from the server (through gn::FirebaseRCWrapper); readers only use the getters.
// Game thread only.
class FirebaseRCHelper {
public:
    // Made and registered with ResetRegistry on the first call; later calls return the same
    // holder.
    static std::shared_ptr<FirebaseRCHelper> sharedHelper();
    // A separate holder, not the shared one.
    static std::shared_ptr<FirebaseRCHelper> create();
    // Cannot fail, and create does not look at the result.
    bool init() { return true; }

    // Not defaulted in the class: the code for destroying _reader needs the complete
    // gn::FirebaseRCWrapper, which is known only in the source file.
    FirebaseRCHelper();
    ~FirebaseRCHelper();
    // Declared explicitly because a declared destructor suppresses the implicit moves. Copying is
    // not possible, as the unique_ptr and the JSON documents cannot be copied. A holder that was
    // moved from has given its reader away.
    FirebaseRCHelper(FirebaseRCHelper&&) noexcept;
    FirebaseRCHelper& operator=(FirebaseRCHelper&&) noexcept;

    // Once a start has succeeded, further calls only log. After a failure another call tries again
    // with a new reader.
    void initRemoteConfig();
    // This and fetchValues need only a reader, not a successful start: they are still passed on
    // after a start that failed, and do nothing before the first one.
    void setDefaults();
    void fetchValues();

    // --- rewarded videos: place 1 the world map, 2 the squeezer machine, 3 the free-zombies offer ---
    void setDelayBetweenAdsPlace1(double seconds) { _delayBetweenAdsPlace1 = seconds; }
    // Limits, levels and delays of the three places are stored unchecked, so a negative number
    // from the configuration reaches the getters as it is.
    void setAdsPerDayLimitPlace1(int32_t limit) { _adsPerDayLimitPlace1 = limit; }
    void setLevelWhenAdsUnlockAtPlace1(int32_t level) { _levelWhenAdsUnlockAtPlace1 = level; }
    void setDelayBetweenAdsPlace2(double seconds) { _delayBetweenAdsPlace2 = seconds; }
    void setAdsPerDayLimitPlace2(int32_t limit) { _adsPerDayLimitPlace2 = limit; }
    void setLevelWhenAdsUnlockAtPlace2(int32_t level) { _levelWhenAdsUnlockAtPlace2 = level; }
    void setDelayBetweenAdsPlace3(double seconds) { _delayBetweenAdsPlace3 = seconds; }
    void setAdsPerDayLimitPlace3(int32_t limit) { _adsPerDayLimitPlace3 = limit; }
    void setLevelWhenAdsUnlockAtPlace3(int32_t level) { _levelWhenAdsUnlockAtPlace3 = level; }
    double getDelayBetweenAdsPlace1() const { return _delayBetweenAdsPlace1; }
    int32_t getAdsPerDayLimitPlace1() const { return _adsPerDayLimitPlace1; }
    int32_t getLevelWhenAdsUnlockAtPlace1() const { return _levelWhenAdsUnlockAtPlace1; }
    double getDelayBetweenAdsPlace2() const { return _delayBetweenAdsPlace2; }
    int32_t getAdsPerDayLimitPlace2() const { return _adsPerDayLimitPlace2; }
    int32_t getLevelWhenAdsUnlockAtPlace2() const { return _levelWhenAdsUnlockAtPlace2; }
    double getDelayBetweenAdsPlace3() const { return _delayBetweenAdsPlace3; }
    int32_t getAdsPerDayLimitPlace3() const { return _adsPerDayLimitPlace3; }
    int32_t getLevelWhenAdsUnlockAtPlace3() const { return _levelWhenAdsUnlockAtPlace3; }

    // --- banners, interstitials, bundle offer ---
    void setEnableBannerAds(bool enable) { _enableBannerAds = enable; }
    // Switches interstitials as a whole: while it is off, isInterstitialLevelPlayEnable answers
    // false without looking at level or document.
    void setEnableInterstitialAds(bool enable) { _enableInterstitialAds = enable; }
    void setMinLevelforActivateBanner(int32_t level) { _minLevelforActivateBanner = level; }
    // Works together with getMinUserLevelToShowLevelPlayAd from the interstitial document; a
    // played level has to satisfy both.
    void setMinLevelToShowInterstitial(int32_t level) { _minLevelToShowInterstitial = level; }
    void setLevelWhenBundleOfferShown(int32_t level) { _levelWhenBundleOfferShown = level; }
    void setRewardedAmountForBundle(int32_t amount) { _rewardedAmountForBundle = amount; }
    void setAlternativeRewardedAmountForBundle(int32_t amount) { _alternativeRewardedAmountForBundle = amount; }
    bool isBannerAdEnable() const { return _enableBannerAds; }
    // Just the stored switch. isInterstitialLevelPlayEnable adds the paid-user test, the two level
    // limits and the document's own flag.
    bool isInterstitialAdEnable() const { return _enableInterstitialAds; }
    int32_t getMinLevelforActivateBanner() const { return _minLevelforActivateBanner; }
    int32_t getMinLevelToShowInterstitial() const { return _minLevelToShowInterstitial; }
    int32_t getLevelWhenBundleOfferShown() const { return _levelWhenBundleOfferShown; }
    int32_t getRewardedAmountForBundle() const { return _rewardedAmountForBundle; }
    int32_t getAlternativeRewardedAmountForBundle() const { return _alternativeRewardedAmountForBundle; }
    // Whether an interstitial may follow a played level.
    bool isInterstitialLevelPlayEnable();

    // --- droid and machine timers ---
    // Out-of-range remote numbers fall back to the defaults (20 %, 60 s, 6 droids).
    void setReducedPercentageTimerForDrone(int32_t percent) {
        // Both ends are allowed. A number outside is replaced, not clamped: 150 becomes 20, not
        // 100, and so does -1.
        _reducedPercentageTimerForDrone = percent >= 0 && percent <= 100 ? percent : 20;
    }
    void setReducedPercentageTimerForSqueezer(int32_t percent) {
        // Checked separately from the droid percentage, so one bad number does not affect the
        // other.
        _reducedPercentageTimerForSqueezer = percent >= 0 && percent <= 100 ? percent : 20;
    }
    // 0 is a valid value and is kept; -5 becomes 60.
    void setMinRemainingTimeToFinish(int32_t seconds) { _minRemainingTimeToFinish = seconds >= 0 ? seconds : 60; }
    // A limit of 0 is not accepted and becomes 6, so once this has run at least one purchase is
    // allowed.
    void setMaxDronePurchaseCount(int32_t count) { _maxDronePurchaseCount = count >= 1 ? count : 6; }
    // Share of the remaining time that a video removes: the stored percent / 100 (20 gives 0.2).
    double getReducedPercentageTimerForDrone() const { return _reducedPercentageTimerForDrone / 100.0; }
    // Dividing by 100.0 rather than 100 keeps the fraction; in whole numbers 20 / 100 would be 0.
    double getReducedPercentageTimerForSqueezer() const { return _reducedPercentageTimerForSqueezer / 100.0; }
    // The 60-second fallback belongs to the setter. Before the setter has run this returns 0, and
    // the same holds for the purchase limit below.
    int32_t getMinRemainingTimeToFinish() const { return _minRemainingTimeToFinish; }
    int32_t getMaxDronePurchaseCount() const { return _maxDronePurchaseCount; }

    // --- tutorial, double zombies, free coins ---
    void setIsRVAvailableInTutorial(bool available) { _isRVAvailableInTutorial = available; }
    void setMinLevelForDoubleZombies(int32_t level) { _minLevelForDoubleZombies = level; }
    void setFreeCoinsUnlockLevel(int32_t level) { _freeCoinsUnlockLevel = level; }
    void setFreeCoinsRewardedAdVideoLimit(int32_t limit) { _freeCoinsRewardedAdVideoLimit = limit; }
    // A starting amount only: getFreeCoinsRewardedVideoRewardAmount overwrites it as soon as a row
    // for the player's level gives an amount.
    void setFreeCoinsRewardedVideoRewardAmount(int32_t coins) { _freeCoinsRewardedVideoRewardAmount = coins; }
    bool isRVAvailableInTutorial() const { return _isRVAvailableInTutorial; }
    int32_t getMinLevelForDoubleZombies() const { return _minLevelForDoubleZombies; }
    int32_t getFreeCoinsUnlockLevel() const { return _freeCoinsUnlockLevel; }
    int32_t getFreeCoinsRewardedAdVideoLimit() const { return _freeCoinsRewardedAdVideoLimit; }
    // The coins of one free-coins video at the player's level (the matching row's current variant); keeps and
    // answers the last amount when no row matches.
    int32_t getFreeCoinsRewardedVideoRewardAmount();

    // --- consent checksums ---
    void setTermsChecksum(std::string checksum) { _termsChecksum = std::move(checksum); }
    // Taken by value and moved into place, so a caller that passes a temporary pays for no copy.
    void setPrivacyPolicyChecksum(std::string checksum) { _privacyPolicyChecksum = std::move(checksum); }
    std::string getTermsChecksum() const { return _termsChecksum; }
    std::string getPrivacyPolicyChecksum() const { return _privacyPolicyChecksum; }

    // --- records ---
    void setInAppData(std::map<std::string, InAppModel> data) { _inAppData = std::move(data); }
    // Returns a copy of the whole map: changes to it do not reach the holder, and code that needs
    // several offers does better to fetch it once.
    std::map<std::string, InAppModel> getInAppData() const { return _inAppData; }
    // Replaces all rows at once. Their order matters when two rows have the same player level,
    // because the search stops at the first. The amount already in force is left alone until the
    // next lookup.
    void setFreeCoinsData(std::vector<FreeCoinsRewardModel> rows) { _freeCoinsData = std::move(rows); }
    std::vector<FreeCoinsRewardModel> getFreeCoinsData() const { return _freeCoinsData; }
    // Sorted by order, ascending; entries of equal order in no fixed order.
    void setMoreGamesData(std::vector<MoreGamesModel> games);
    // A copy in sorted order, which stays as it was when the list is replaced later.
    std::vector<MoreGamesModel> getMoreGamesData() const { return _moreGamesData; }
    void updateMoreGamesDataWithPlacements();
    // True as soon as one entry is enabled; an empty list gives false.
    bool isMoreGameAvailable() const;
    // The first entry with the tag, else the first entry (an empty entry when there is none).
    MoreGamesModel getMoreGameUnitWithTag(int32_t tag) const;

    // --- rule documents: each setter swaps contents with the caller's document ---
    void setInterstitialData(rapidjson::Document& document) { _interstitialData.Swap(document); }
    // After the call the caller's document holds the previous rules. RapidJSON swaps the
    // allocators along with the values, so each tree stays with the memory it lives in and nothing
    // is copied. The argument has to be a named document, since a temporary does not bind to this
    // reference.
    void setOfferWallData(rapidjson::Document& document) { _offerWallData.Swap(document); }
    void setMiniGameData(rapidjson::Document& document) { _miniGameData.Swap(document); }
    void setDroneMetaData(rapidjson::Document& document) { _droneMetaData.Swap(document); }
    void setDroneTimerMetaData(rapidjson::Document& document) { _droneTimerMetaData.Swap(document); }
    void setDroneResetMetaData(rapidjson::Document& document) { _droneResetMetaData.Swap(document); }
    void setAdditionalRankUpRewardData(rapidjson::Document& document) { _additionalRankUpRewardData.Swap(document); }
    void setMoreGamePlacements(rapidjson::Document& document) { _moreGamePlacements.Swap(document); }

    // Interstitial document.
    int32_t getInterstitialLevelUpInterval() const;
    int32_t getTimeSpentInSessionInterval() const;
    bool isInterstitialOnLevelUpEnable() const;
    int32_t getInterstitialLevelPlayInterval() const;
    // The second level limit in isInterstitialLevelPlayEnable, next to the plain setting
    // _minLevelToShowInterstitial.
    int32_t getMinUserLevelToShowLevelPlayAd() const;
    bool isInterstitialOnFirstTimeBundleEnable() const;

    // Offerwall document.
    bool isDriveThuruOfferWallEnable() const;
    bool isSqueezerOfferWallEnable() const;
    bool isAmmoRefillOfferWallEnable() const;
    bool isInAppOfferWallEnable() const;
    bool isSpenderOfferWallEnable() const;
    int32_t getMinLevelforShowOffwerWall() const;
    int32_t getMinSecondsLeftOnSqueezer() const;

    // Slot mini-game document.
    int32_t getPriceForPlayMiniGame() const;
    float getOnePartWinProb() const;
    float getTwoPartsWinProb() const;
    float getThreePartsWinProb() const;
    float getNoPartWinProb() const;
    float getDoublePartsWinProb() const;
    float getEmptySlotProb() const;
    float getPlutoWinProb() const;
    float getZombieWinProb() const;
    float getCoinsWinProb() const;
    float getTwoPlutoWinProb() const;
    float getFourPlutoWinProb() const;
    float getFivePlutoWinProb() const;
    float getCoinsFirstPrizeWinProb() const;
    float getCoinsSecondPrizeWinProb() const;
    float getCoinsThirdPrizeWinProb() const;
    float getCoinsFourthPrizeWinProb() const;
    std::vector<int32_t> getLagoonCoinsPrizes() const;
    std::vector<int32_t> getCityCoinsPrizes() const;
    std::vector<int32_t> getSnowCoinsPrizes() const;
    std::vector<int32_t> getBeachCoinsPrizes() const;
    std::vector<int32_t> getDefaultCoinsPrizes() const;
    int32_t getAdsPerDayLimitMiniGame() const;
    double getDelayBetweenAdsMiniGame() const;
    int32_t getLevelWhenAdsUnlockAtMiniGame() const;

    // More-games placements document.
    int32_t minLevelForMoreGame() const;
    int32_t maxLevelForMoreGame() const;
    int32_t getAndroidRewardForInstallGame() const;
    int32_t getIOSRewardForInstallGame() const;

    // Table lookups: the first row whose range holds the argument wins.
    int32_t getDroneTimerByLevel(int32_t level) const; // seconds; 600 without a row or below 1 s
    int32_t getDroneResetNumberByLevel(int32_t level) const;                     // 1 without a row
    int32_t getAdditionalRankUpRewardByTotalPerfectCatches(int32_t total) const; // 1 without a row
    // The price of the droid with this ordinal number; 1 when the document has none.
    int32_t getDronePriceByDroneId(int32_t number) const;

private:
    // Null until the first initRemoteConfig. It stays set after a failed start, so a reader being
    // present does not mean that configuration is running.
    std::unique_ptr<gn::FirebaseRCWrapper> _reader;
    // Taken from the reader's own report after each attempt; only true blocks a further attempt.
    bool _initialised = false;
    double _delayBetweenAdsPlace1 = 0;
    int32_t _adsPerDayLimitPlace1 = 0;
    int32_t _levelWhenAdsUnlockAtPlace1 = 0;
    double _delayBetweenAdsPlace2 = 0;
    int32_t _adsPerDayLimitPlace2 = 0;
    int32_t _levelWhenAdsUnlockAtPlace2 = 0;
    double _delayBetweenAdsPlace3 = 0;
    int32_t _adsPerDayLimitPlace3 = 0;
    int32_t _levelWhenAdsUnlockAtPlace3 = 0;
    bool _enableBannerAds = false;
    // Off by default, so no interstitial follows a level before a configured value has switched it
    // on.
    bool _enableInterstitialAds = false;
    int32_t _minLevelforActivateBanner = 0;
    int32_t _minLevelToShowInterstitial = 0;
    int32_t _levelWhenBundleOfferShown = 0;
    int32_t _rewardedAmountForBundle = 0;
    int32_t _alternativeRewardedAmountForBundle = 0;
    // Within 0 to 100 at all times: it starts at 0 and the setter lets nothing else through.
    int32_t _reducedPercentageTimerForDrone = 0;    // percent
    int32_t _reducedPercentageTimerForSqueezer = 0; // percent
    int32_t _minRemainingTimeToFinish = 0;          // seconds
    // A default-constructed RapidJSON document holds null, not an empty object, so until a
    // document is swapped in, a getter has no members to look up. The same is true of the other
    // rule documents here.
    rapidjson::Document _interstitialData;
    int32_t _maxDronePurchaseCount = 0;
    std::string _termsChecksum;
    std::string _privacyPolicyChecksum;
    rapidjson::Document _offerWallData;
    rapidjson::Document _miniGameData;
    rapidjson::Document _droneMetaData;
    rapidjson::Document _droneTimerMetaData;
    rapidjson::Document _droneResetMetaData;
    std::map<std::string, InAppModel> _inAppData;
    // Searched from the front by getFreeCoinsRewardedVideoRewardAmount for an exact match with the
    // player's level, not for a range.
    std::vector<FreeCoinsRewardModel> _freeCoinsData;
    int32_t _freeCoinsUnlockLevel = 0;
    // setMoreGamesData keeps this sorted by order. Code that changes it in another way has to keep
    // the lowest order first, because the tag lookup falls back to the first entry.
    std::vector<MoreGamesModel> _moreGamesData;
    rapidjson::Document _moreGamePlacements;
    bool _isRVAvailableInTutorial = false;
    int32_t _minLevelForDoubleZombies = 0;
    rapidjson::Document _additionalRankUpRewardData;
    int32_t _freeCoinsRewardedAdVideoLimit = 0;
    // Both a setting and the memory of the last lookup: the getter writes it, which is why that
    // getter is not const. If level 4 gave 80 and level 5 has no row, the answer stays 80.
    int32_t _freeCoinsRewardedVideoRewardAmount = 0;
};
