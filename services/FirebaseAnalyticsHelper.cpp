/*
 * Passes user properties and named events on to the platform's analytics wrapper. The shared
 * helper is made on first use, but nothing is forwarded until initAnalytics has succeeded, so that
 * call has to come before any property or event that matters.
 */
#include "services/FirebaseAnalyticsHelper.h"

#include "app/Allocators.h"
#include "app/ResetRegistry.h"
#include "platform/FirebaseAnalyticsWrapper.h"

const std::string FirebaseAnalyticsHelper::rewardedAdImpresionLogEventName = "RewardedVideoImpression";
const std::string FirebaseAnalyticsHelper::interstitialAdImpressionLogEventName = "InterstitialImpression";
const std::string FirebaseAnalyticsHelper::levelUpLogEventName = "LevelUp";
const std::string FirebaseAnalyticsHelper::huntStartedLogEventName = "HuntStarted";
const std::string FirebaseAnalyticsHelper::rankupLogEventName = "RankUp";

std::shared_ptr<FirebaseAnalyticsHelper> FirebaseAnalyticsHelper::_sharedHelper;

// Defined here, where the wrapper's full type is known: the header only declares it, and
// unique_ptr needs the complete type to delete it.
FirebaseAnalyticsHelper::FirebaseAnalyticsHelper() = default;
FirebaseAnalyticsHelper::~FirebaseAnalyticsHelper() = default;

std::shared_ptr<FirebaseAnalyticsHelper> FirebaseAnalyticsHelper::sharedHelper() {
    if (!_sharedHelper) {
        _sharedHelper = gn_managed_allocator<FirebaseAnalyticsHelper>::alloc();
        ResetRegistry::addHolder("FirebaseAnalyticsHelper", _sharedHelper);
    }
    return _sharedHelper;
}

void FirebaseAnalyticsHelper::initAnalytics() {
    if (initialized) return;
    // After a failed start a retry comes through here again and replaces the earlier wrapper with
    // a new one.
    _wrapper = std::make_unique<gn::FirebaseAnalyticsWrapper>();
    _wrapper->initAnalytics();
    initialized = _wrapper->isAnalyticsInitialised();
}

void FirebaseAnalyticsHelper::setUserPropertyLevel(int level) {
    // The flag can be true only after the wrapper was made, so no separate null test is needed.
    if (initialized) _wrapper->setUserPropertyLevel(level);
}

void FirebaseAnalyticsHelper::setUserPropertyCountry(std::string country) {
    if (initialized) _wrapper->setUserPropertyCountry(std::move(country));
}

void FirebaseAnalyticsHelper::logEvent(std::string name, std::string text) {
    if (initialized) _wrapper->logEvent(std::move(name), std::move(text));
}

void FirebaseAnalyticsHelper::logEvent(std::string name, int value) {
    if (initialized) _wrapper->logEvent(std::move(name), value);
}
