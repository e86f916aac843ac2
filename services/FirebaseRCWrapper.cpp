/*
 * Brings server configuration into the shared FirebaseRCHelper, on top of the defaults already
 * stored there. A fetch finishes in an SDK callback, which posts the remaining work to the game
 * thread: activate the fetched values, read the keys, then compare the consent checksums. Typed
 * read helpers pair each key with a holder setter or a parser and pass on just the values whose
 * source is the server. The build flavour has to be set before initialisation and fetching, since
 * the Amazon build skips both and stays on its defaults.
 */
#include "services/FirebaseRCWrapper.h"

#include "app/GNUtils.h"
#include "engine/base/GameThread.h"
#include "platform/GNLOG.h"
#include "platform/JNIDevice.h"
#include "services/FirebaseAppHelper.h"
#include "services/FirebaseRCHelper.h"
#include "services/JsonReaders.h"

#include <cstddef>
#include <cstdint>

namespace rc = sdk::remote_config;

namespace gn {

namespace {

using Holder = FirebaseRCHelper;

// The gate that protects the defaults: a key the server did not deliver still returns some value
// from the SDK, and applying it would overwrite the built-in one.
bool isRemote(const rc::ValueInfo& info) {
    return info.source == rc::ValueSource::Remote;
}

void readReal(const char* key, void (Holder::*setter)(double)) {
    rc::ValueInfo info;
    double value = rc::getDouble(key, &info);
    GNLOG::LOG("FirebaseRCWrapper: Get %s %f %s", key, value, FirebaseRCWrapper::ValueSourceToString(info.source));
    // The setter is a pointer to member, and ->* needs a plain pointer on its left, hence get().
    if (isRemote(info)) (FirebaseRCHelper::sharedHelper().get()->*setter)(value);
}

// The log names the value; for most keys that is the key itself.
void readWhole(const char* key, const char* logName, void (Holder::*setter)(int32_t)) {
    rc::ValueInfo info;
    int64_t value = rc::getLong(key, &info);
    // The log shows the full 64-bit number, while the holder receives the narrowed one: 4294967301
    // is logged as such and stored as 5. The cast to long long matches %lld whatever type int64_t
    // is on the platform.
    GNLOG::LOG("FirebaseRCWrapper: Get %s %lld %s", logName, static_cast<long long>(value),
               FirebaseRCWrapper::ValueSourceToString(info.source));
    // A number beyond 32 bits keeps its low 32 bits.
    if (isRemote(info))
        (FirebaseRCHelper::sharedHelper().get()->*setter)(static_cast<int32_t>(static_cast<uint32_t>(value)));
}

void readWhole(const char* key, void (Holder::*setter)(int32_t)) {
    readWhole(key, key, setter);
}

void readFlag(const char* key, void (Holder::*setter)(bool)) {
    rc::ValueInfo info;
    bool value = rc::getBoolean(key, &info);
    GNLOG::LOG("FirebaseRCWrapper: Get %s %d %s", key, value ? 1 : 0,
               FirebaseRCWrapper::ValueSourceToString(info.source));
    if (isRemote(info)) (FirebaseRCHelper::sharedHelper().get()->*setter)(value);
}

// Server texts above this many bytes are refused whole: parsing one would stall a frame and the document would
// hold its memory (and slow every lookup) for the rest of the run. The largest real documents are a few KiB.
constexpr std::size_t kMaxRemoteTextBytes = 1024 * 1024;

// A server text over the limit is logged and dropped: the built-in default stays.
bool refusedAsTooLarge(const char* key, const rc::ValueInfo& info, const std::string& text) {
    // The limit itself is accepted: 1048576 bytes pass and 1048577 are refused. The size counts
    // bytes, not characters, and text from other sources is not limited.
    if (!isRemote(info) || text.size() <= kMaxRemoteTextBytes) return false;
    GNLOG::LOG("FirebaseRCWrapper: %s refused: %zu bytes is over the limit of %zu; the built-in default stays", key,
               text.size(), kMaxRemoteTextBytes);
    return true;
}

void readText(const char* key, void (Holder::*setter)(std::string)) {
    rc::ValueInfo info;
    std::string value = rc::getString(key, &info);
    // Checked before the log line, so an oversized text is not written to the log either.
    if (refusedAsTooLarge(key, info, value)) return;
    GNLOG::LOG("FirebaseRCWrapper: Get %s %s %s", key, value.c_str(),
               FirebaseRCWrapper::ValueSourceToString(info.source));
    // The move comes after logging, because the string's content is unspecified once it has been
    // moved from.
    if (isRemote(info)) (FirebaseRCHelper::sharedHelper().get()->*setter)(std::move(value));
}

// Returns whether the document was handed over.
bool readDocument(const char* key, void (Holder::*setter)(rapidjson::Document&)) {
    rc::ValueInfo info;
    std::string text = rc::getString(key, &info);
    if (refusedAsTooLarge(key, info, text)) return false;
    GNLOG::LOG("FirebaseRCWrapper: Get %s %s %s", key, text.c_str(),
               FirebaseRCWrapper::ValueSourceToString(info.source));
    rapidjson::Document document;
    // The parse outcome is not checked here. Server text that does not parse is handed over as a
    // document holding null, and the lookups then answer with their own fallbacks instead of the
    // packaged document.
    JsonReaders::parse(document, text);
    // False tells the caller that the holder's document is unchanged, so work depending on a new
    // one can be skipped.
    if (!isRemote(info)) return false;
    (FirebaseRCHelper::sharedHelper().get()->*setter)(document);
    return true;
}

void readForParser(const char* key, void (*parser)(std::string)) {
    rc::ValueInfo info;
    std::string text = rc::getString(key, &info);
    // The parser stores its results itself, so there is no setter. The defaults go through the
    // same parsers, so server text must have the same layout as the packaged files.
    if (isRemote(info) && !refusedAsTooLarge(key, info, text)) parser(std::move(text));
}

} // namespace

void FirebaseRCWrapper::sendCustomEvent(const char* name) {
    // The event carries no data; listeners read the new values from the holder, so send it after
    // storing them.
    GNUtils::dispatchCustomEvent(name, nullptr);
}

const char* FirebaseRCWrapper::ValueSourceToString(rc::ValueSource source) {
    static const char* const kSourceToString[] = {"Static", "Remote", "Default"};
    // The names follow the enum's numeric order, so a reordered enum needs a reordered table. The
    // unsigned cast turns a negative value into a large index, which then ends as "Unknown".
    auto index = static_cast<unsigned>(source);
    return index < 3 ? kSourceToString[index] : "Unknown";
}

// Run this before setDefaults, initRemoteConfig and fetchValues, which all branch on the flag.
void FirebaseRCWrapper::setIsAmazonBuild() {
    _isAmazonBuild = false;
    if (JNI::isAmazonBuild()) _isAmazonBuild = true;
}

void FirebaseRCWrapper::initRemoteConfig() {
    // The Amazon build reports itself initialised without touching the SDK, so code waiting for
    // the flag can go on.
    if (_isAmazonBuild) {
        _remoteConfigInitialised = true;
        return;
    }
    int result = rc::initialize(FirebaseAppHelper::sharedHelper()->getFirebaseApp());
    GNLOG::LOG("FirebaseRCWrapper: InitRemoteConfig Result: %d", result);
    // Only result 0 sets the flag; after any other result it keeps its earlier value.
    if (result == 0) _remoteConfigInitialised = true;
    rc::setConfigSetting(rc::ConfigSetting::DeveloperMode, "0");
}

void FirebaseRCWrapper::fetchValues() {
    if (_isAmazonBuild) return;
    GNLOG::LOG("FirebaseRCWrapper: Fetch...");
    // Zero is the accepted cache age in seconds, so the SDK asks the server instead of reusing an
    // earlier fetch.
    sdk::Future future = rc::fetch(0);
    future.onCompletion(&FirebaseRCWrapper::OnFetchCompletionCallback);
    // Release the handle only after the callback is registered on it.
    future.release();
}

void FirebaseRCWrapper::OnFetchCompletionCallback(const sdk::Future& future) {
    // Validity is tested first, since the status of an invalid future says nothing about a fetch.
    // On this path nothing is read and no update event is sent.
    if (!future.isValid() || future.status() != sdk::FutureStatus::Complete) {
        GNLOG::LOG("FirebaseRCWrapper: Fetch Incomplete");
        return;
    }
    GNLOG::LOG("FirebaseRCWrapper: Fetch Complete");
    // The rest touches the holder, the key-value store and the event dispatcher.
    engine::GameThread::post([] {
        // Activation comes before reading, because fetched values are not visible to the getters
        // until then. Its result is only logged: the reads and events below follow either way.
        bool activated = rc::activateFetched();
        GNLOG::LOG("FirebaseRCWrapper: ActivateFetched %s", activated ? "succeeded" : "failed");
        rc::ConfigInfo info = rc::getInfo();
        // The year serves the log alone and is approximate; a fetch time of 0 shows as 1970.00.
        float year = static_cast<float>(info.fetchTime) / 31536001024.0f + 1970.0f;
        GNLOG::LOG("FirebaseRCWrapper: Info last_fetch_time_ms=%llu (year %.2f) fetch_status=%d failure_reason=%d "
                   "throttled_end_time=%llu",
                   static_cast<unsigned long long>(info.fetchTime), static_cast<double>(year),
                   static_cast<int>(info.lastFetchStatus), static_cast<int>(info.lastFetchFailureReason),
                   static_cast<unsigned long long>(info.throttledEndTime));
        getValues(false);
        // Must follow getValues, which stores the checksums this step examines.
        updateChecksum();
    });
}

void FirebaseRCWrapper::getValues(bool skipReading) {
    if (!skipReading) {
        // The three ad places share one pattern of delay, daily limit and unlock level: the Map
        // keys feed place 1, Squeezer place 2 and Zombies place 3.
        readReal("frequencyMap", &Holder::setDelayBetweenAdsPlace1);
        readWhole("limitPerDayMap", &Holder::setAdsPerDayLimitPlace1);
        readWhole("levelWhenUnlocksMap", &Holder::setLevelWhenAdsUnlockAtPlace1);
        readReal("frequencySqueezer", &Holder::setDelayBetweenAdsPlace2);
        readWhole("limitPerDaySqueezer", &Holder::setAdsPerDayLimitPlace2);
        readWhole("levelWhenUnlocksSqueezer", &Holder::setLevelWhenAdsUnlockAtPlace2);
        readReal("frequencyZombies", &Holder::setDelayBetweenAdsPlace3);
        readWhole("limitPerDayZombies", &Holder::setAdsPerDayLimitPlace3);
        readWhole("levelWhenUnlocksZombies", &Holder::setLevelWhenAdsUnlockAtPlace3);
        readFlag("enableBannerAds", &Holder::setEnableBannerAds);
        readFlag("enableInterstitialAds", &Holder::setEnableInterstitialAds);
        readWhole("levelWhenBundleOfferShown", &Holder::setLevelWhenBundleOfferShown);
        readWhole("bundleCurrencyAmount", &Holder::setRewardedAmountForBundle);
        readWhole("bundleCurrencyAlternativeAmount", &Holder::setAlternativeRewardedAmountForBundle);
        readWhole("minLevelToShowInterstitial", &Holder::setMinLevelToShowInterstitial);
        readWhole("minLevelforActivateBanner", &Holder::setMinLevelforActivateBanner);
        readWhole("minLevelForDoubleZombiesPopup", &Holder::setMinLevelForDoubleZombies);
        readDocument("interstitialPlacements", &Holder::setInterstitialData);
        readForParser("iapData", &FirebaseRCWrapper::parseInAppData);
        readText("terms_checksum", &Holder::setTermsChecksum);
        readText("privacy_policy_checksum", &Holder::setPrivacyPolicyChecksum);
        readDocument("offerwallPlacements", &Holder::setOfferWallData);
        readWhole("maxDronePurchaseCount", &Holder::setMaxDronePurchaseCount);
        // Key strings must match the server's spelling exactly, here without a second "e". A
        // mistyped key raises no error: it just never reads as remote, and the default stays.
        readDocument("droneRestMeta", &Holder::setDroneResetMetaData);
        readDocument("additionalRankUpRewardsMeta", &Holder::setAdditionalRankUpRewardData);
        readDocument("droneMetaData", &Holder::setDroneMetaData);
        readDocument("droneLevelTimer", &Holder::setDroneTimerMetaData);
        readWhole("reducedPercentageTimerForDrone", &Holder::setReducedPercentageTimerForDrone);
        readWhole("reducedPercentageTimerForSqueezer", &Holder::setReducedPercentageTimerForSqueezer);
        readWhole("minRemainingTimeToFinish", &Holder::setMinRemainingTimeToFinish);
        readFlag("isRVAvailableInTutorial", &Holder::setIsRVAvailableInTutorial);
        readDocument("miniGameData", &Holder::setMiniGameData);
        // The server sends only the switches here, not the game list, so new placements have to be
        // applied to the stored games. The step is skipped when no document was handed over.
        if (readDocument("moreGamesPlacements", &Holder::setMoreGamePlacements))
            FirebaseRCHelper::sharedHelper()->updateMoreGamesDataWithPlacements();
        readForParser("freeCoinsRewardAmounts", &FirebaseRCWrapper::parseFreeCoinsData);
        readWhole("freeCoinsRewardedVideoLimitPerDay", "freeCoinsRewardedVideoLimit",
                  &Holder::setFreeCoinsRewardedAdVideoLimit);
    }
    // Both events follow the last read, so listeners see the complete set. They are sent even if
    // no key was remote or reading was skipped; setDefaults sends only the first, so the second
    // marks this pass.
    sendCustomEvent("REMOTE_CONFIG_UPDATED");
    sendCustomEvent("REMOTE_CONFIG_UPDATE_FROM_FIRE_BASE_KEY");
}

} // namespace gn
