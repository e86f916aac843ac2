// The built-in defaults of both store flavours. They go straight into the holder: nothing is registered with
// the SDK, so a key the server did not deliver reads as static and leaves these in place.
#include "services/FirebaseRCWrapper.h"

#include "engine/io/Files.h"
#include "services/FirebaseRCHelper.h"
#include "services/JsonReaders.h"

namespace gn {

namespace {

// Same for terms and privacy in the Amazon build, which never fetches newer ones.
const char* const kAmazonConsentChecksum = "5f2b8c1e9a7d4036b1e8c2f94d7a6e03";

// Used where a parser takes the raw text; loadDocument covers the files the holder keeps as parsed
// documents.
std::string assetText(const char* name) {
    return engine::Files::shared().readText(name);
}

// A missing file or text that does not parse hands over a document that holds null.
void loadDocument(const char* name, void (FirebaseRCHelper::*setter)(rapidjson::Document&)) {
    // The setter takes this local by non-const reference and may empty it, so do not read it after
    // the call.
    rapidjson::Document document;
    JsonReaders::parse(document, assetText(name));
    (FirebaseRCHelper::sharedHelper().get()->*setter)(document);
}

} // namespace

// Call this after setIsAmazonBuild and before any server values are applied, because it overwrites
// the holder's settings without looking at what is there.
void FirebaseRCWrapper::setDefaults() {
    if (_isAmazonBuild)
        setAmazonDefaults();
    else
        setPlayDefaults();
    // Sent once the chosen flavour is fully stored, so listeners do not meet half-filled settings.
    sendCustomEvent("REMOTE_CONFIG_UPDATED");
}

// Documents are loaded first and single values written afterwards, so where both set the same
// field, the value written here wins. These numbers hold until the server delivers the matching
// key.
void FirebaseRCWrapper::setPlayDefaults() {
    using H = FirebaseRCHelper;
    loadDocument("firebase-data/interstitialData.txt", &H::setInterstitialData);
    parseMoreGamesData(assetText("firebase-data/moreGamesData.txt"));
    parseInAppData(assetText("firebase-data/inAppData.txt"));
    parseFreeCoinsData(assetText("firebase-data/freeCoinsRewardData.txt"));
    loadDocument("firebase-data/offerwallData.txt", &H::setOfferWallData);
    loadDocument("firebase-data/moreGamesPlacements.txt", &H::setMoreGamePlacements);
    loadDocument("firebase-data/miniGameData.txt", &H::setMiniGameData);
    loadDocument("firebase-data/dronemetadata.txt", &H::setDroneMetaData);
    loadDocument("firebase-data/dronetimerdata.txt", &H::setDroneTimerMetaData);
    loadDocument("firebase-data/droneRestMeta.txt", &H::setDroneResetMetaData);
    loadDocument("firebase-data/additionalRankUpRewards.txt", &H::setAdditionalRankUpRewardData);

    auto helper = FirebaseRCHelper::sharedHelper();
    // The delay, daily limit and unlock level of each place belong together; the keys
    // frequencyMap, limitPerDayMap and levelWhenUnlocksMap can replace these three later.
    helper->setDelayBetweenAdsPlace1(1200);
    helper->setAdsPerDayLimitPlace1(6);
    helper->setLevelWhenAdsUnlockAtPlace1(4);
    helper->setDelayBetweenAdsPlace2(30);
    helper->setAdsPerDayLimitPlace2(10);
    helper->setLevelWhenAdsUnlockAtPlace2(7);
    helper->setDelayBetweenAdsPlace3(1200);
    helper->setAdsPerDayLimitPlace3(10);
    helper->setLevelWhenAdsUnlockAtPlace3(12);
    // Both ad kinds start switched off in this flavour and appear only once the server sends true
    // for enableBannerAds or enableInterstitialAds.
    helper->setEnableBannerAds(false);
    helper->setEnableInterstitialAds(false);
    helper->setLevelWhenBundleOfferShown(7);
    helper->setRewardedAmountForBundle(420);
    helper->setAlternativeRewardedAmountForBundle(400);
    helper->setMinLevelToShowInterstitial(6);
    helper->setMinLevelforActivateBanner(6);
    helper->setMaxDronePurchaseCount(6);
    helper->setIsRVAvailableInTutorial(true);
    helper->setReducedPercentageTimerForDrone(20);
    helper->setMinRemainingTimeToFinish(60);
    helper->setReducedPercentageTimerForSqueezer(20);
    // These hold until terms_checksum and privacy_policy_checksum arrive from the server.
    helper->setTermsChecksum("123");
    helper->setPrivacyPolicyChecksum("456");
    // Written after the free-coins document set its own unlock level: 1 is what stays.
    helper->setFreeCoinsUnlockLevel(1);
    // Also written after the free-coins document, so these win over anything it set; a server
    // limit can still replace the 5.
    helper->setFreeCoinsRewardedAdVideoLimit(5);
    helper->setFreeCoinsRewardedVideoRewardAmount(300);
}

// This flavour never fetches, so what is stored here applies for the whole run and new numbers
// need a new build. The order is the reverse of the other flavour: single values first, documents
// after, so a field set by both keeps what the parser wrote.
void FirebaseRCWrapper::setAmazonDefaults() {
    using H = FirebaseRCHelper;
    auto helper = FirebaseRCHelper::sharedHelper();
    helper->setDelayBetweenAdsPlace1(1200);
    helper->setAdsPerDayLimitPlace1(20);
    // All three places unlock at level 84 here, against 4, 7 and 12 in the other flavour.
    helper->setLevelWhenAdsUnlockAtPlace1(84);
    helper->setDelayBetweenAdsPlace2(30);
    helper->setAdsPerDayLimitPlace2(10);
    helper->setLevelWhenAdsUnlockAtPlace2(84);
    helper->setDelayBetweenAdsPlace3(1200);
    helper->setAdsPerDayLimitPlace3(10);
    helper->setLevelWhenAdsUnlockAtPlace3(84);
    // Both ad kinds are on from the start, since no server value could enable them later.
    helper->setEnableBannerAds(true);
    helper->setEnableInterstitialAds(true);
    helper->setLevelWhenBundleOfferShown(7);
    helper->setRewardedAmountForBundle(420);
    helper->setAlternativeRewardedAmountForBundle(400);
    helper->setMinLevelToShowInterstitial(6);
    helper->setMinLevelforActivateBanner(6);
    helper->setMinLevelForDoubleZombies(5);
    helper->setMaxDronePurchaseCount(6);
    helper->setIsRVAvailableInTutorial(true);
    helper->setReducedPercentageTimerForDrone(20);
    helper->setMinRemainingTimeToFinish(60);
    helper->setReducedPercentageTimerForSqueezer(20);
    // No free-coins document is loaded in this flavour, so the limit and the amount come from
    // these two calls.
    helper->setFreeCoinsRewardedAdVideoLimit(5);
    helper->setFreeCoinsRewardedVideoRewardAmount(300);

    // The files differ from the other flavour's, but the same setters and getters handle them.
    // Keep the key names identical in both sets, or a lookup silently gives its fallback.
    loadDocument("firebase-data/interstitialData_amazon.txt", &H::setInterstitialData);
    parseInAppData(assetText("firebase-data/inAppData_amazon.txt"));
    parseMoreGamesData(assetText("firebase-data/moreGamesData_amazon.txt"));
    loadDocument("firebase-data/offerwallData_amazon.txt", &H::setOfferWallData);
    loadDocument("firebase-data/moreGamesPlacements_amazon.txt", &H::setMoreGamePlacements);
    loadDocument("firebase-data/miniGameData_amazon.txt", &H::setMiniGameData);
    loadDocument("firebase-data/dronemetadata_amazon.txt", &H::setDroneMetaData);
    loadDocument("firebase-data/dronetimerdata_amazon.txt", &H::setDroneTimerMetaData);
    loadDocument("firebase-data/droneRestMeta_amazon.txt", &H::setDroneResetMetaData);
    loadDocument("firebase-data/additionalRankUpRewards_amazon.txt", &H::setAdditionalRankUpRewardData);

    // Both consents share one constant, so changing it alters the terms and the privacy checksum
    // together.
    helper->setTermsChecksum(kAmazonConsentChecksum);
    helper->setPrivacyPolicyChecksum(kAmazonConsentChecksum);
}

} // namespace gn
