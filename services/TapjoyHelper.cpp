/*
 * Starts the Tapjoy SDK once the remote flags allow it, opens the offerwall with the game paused
 * and pays out what the offers earned. Control runs from initSDK over a scheduled call into
 * initTapJoy, which registers the callbacks that later bring connection, reward and close events
 * back into the shared helper. _sdkStarted and _connected must both be true before the offerwall
 * opens or a balance is asked for. _alertPending and _earnedAmount carry an unconfirmed reward
 * across screens until its popup is closed.
 */
#include "services/TapjoyHelper.h"

#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "app/PauseManager.h"
#include "app/ResetRegistry.h"
#include "app/TextManager.h"
#include "engine/base/GameThread.h"
#include "engine/director/Director.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scheduler/Scheduler.h"
#include "frontend/PopupInGame.h"
#include "platform/GNLOG.h"
#include "platform/JNIDevice.h"
#include "platform/TapjoyWrapper.h"
#include "services/FirebaseRCHelper.h"
#include "state/GameData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

const char* const kStartKey = "initTapJoy";
// Stored on the device under this text, so a changed key would show the one-time note again to
// players who have already seen it.
const char* const kOpenedOnceKey = "isTapjoyOfferOpenedOnce";

} // namespace

std::shared_ptr<TapjoyHelper> TapjoyHelper::sharedHelper() {
    static std::shared_ptr<TapjoyHelper> helper;
    // Tested on every call and not just at the first, so a holder that has been emptied gets a new
    // helper, which is registered again. A failed init leaves it empty and the next call tries
    // once more.
    if (!helper) {
        helper = create();
        ResetRegistry::addHolder("TapjoyHelper", helper);
    }
    return helper;
}

std::shared_ptr<TapjoyHelper> TapjoyHelper::create() {
    auto helper = gn_managed_allocator<TapjoyHelper>::alloc();
    if (!helper->init()) return {};
    return helper;
}

TapjoyHelper::~TapjoyHelper() {
    // The start is scheduled with this object as its target, so the entry must go before the
    // pointer dies.
    engine::Director::shared().scheduler().unscheduleAll(this);
}

bool TapjoyHelper::init() {
    return engine::Node::init();
}

bool TapjoyHelper::isAmazonBuild() const {
    return JNI::isAmazonBuild();
}

bool TapjoyHelper::isOfferWallEnable() const {
    auto rc = FirebaseRCHelper::sharedHelper();
    return rc->isDriveThuruOfferWallEnable() || rc->isSqueezerOfferWallEnable() || rc->isInAppOfferWallEnable() ||
           rc->isAmmoRefillOfferWallEnable();
}

void TapjoyHelper::_scheduleStart() {
    // Repeats on every tick until initTapJoy unschedules it under the same key, so in effect it
    // runs once. The callback looks the helper up again instead of capturing this.
    engine::Director::shared().scheduler().schedule(this, kStartKey, 0, engine::kRepeatForever, 0,
                                                    [](float dt) { sharedHelper()->initTapJoy(dt); });
}

void TapjoyHelper::initSDK() {
    // _sdkStarted turns true only when the scheduled start has run, and a failed connection clears
    // it, so a later call can try again.
    if (_sdkStarted || DebugVariables::sharedVariables()->offerwallOff) return;
    // The Amazon build reads the flags right now and listens to no update; other builds wait for
    // the event.
    if (isAmazonBuild()) {
        if (isOfferWallEnable()) _scheduleStart();
        return;
    }
    // Only this helper's own listener goes with it.
    _remoteConfigListeners.push_back(
        GNUtils::addCustomEventListenerCallWithEventCustom("REMOTE_CONFIG_UPDATED", [this](engine::CustomEvent*) {
            // An update with all four places off starts nothing, but the listener stays and a
            // later update can still start the SDK.
            if (isOfferWallEnable()) _scheduleStart();
        }));
}

void TapjoyHelper::initTapJoy(float) {
    // Must be undone here, because the entry repeats forever and would start the SDK again on each
    // tick.
    engine::Director::shared().scheduler().unschedule(this, kStartKey);
    gn::TapjoyWrapper::initSDK();
    _sdkStarted = true;
    // The listeners reach the helper of the moment, so that a stale one never hears an answer.
    gn::TapjoyWrapper::setCallbacks([](int64_t amount) { sharedHelper()->updateCurrencyWithTapjoy(amount); },
                                    [] { sharedHelper()->tapJoyConnectSuccess(); },
                                    [] { sharedHelper()->tapJoyConnectFailure(); },
                                    [] { sharedHelper()->tapJoyClose(); });
}

void TapjoyHelper::updateCurrencyWithTapjoy(int64_t amount) {
    // The amount comes from an advertiser's server: nothing, or a negative amount, is no reward.
    if (amount <= 0) {
        GNLOG::LOG("TapjoyHelper: an earned amount of %lld is ignored", static_cast<long long>(amount));
        return;
    }
    // At most what the 32-bit balance can still take.
    auto game = GameData::sharedData();
    // A negative balance counts as zero, so the room never exceeds INT32_MAX and the cast below
    // cannot lose bits. With a balance of 2147483600 the room is 47, and an amount of 100 is
    // granted as 47.
    const int64_t room = int64_t(std::numeric_limits<int32_t>::max()) - std::max(0, game->currentPremiumCurrencyAmount());
    const int32_t granted = static_cast<int32_t>(std::min(amount, room));
    game->addPremiumCurrencyWithAmount(granted);
    GNUtils::dispatchCustomEvent("TAPJOY_CURRENCY_UPDATED");
    // Both fields are set before the popup is shown, so that tapJoyClose or
    // updateTapjoyCurrencyBalance can bring the alert back. The currency itself is already added,
    // and showing the alert again grants nothing.
    _alertPending = true;
    _earnedAmount = granted;
    showEarnedCurrencyAlert(granted);
}

void TapjoyHelper::tapJoyConnectSuccess() {
    _connected = true;
    gn::TapjoyWrapper::updateCurrency();
}

void TapjoyHelper::tapJoyConnectFailure() {
    // Clearing the start flag as well lets initSDK pass its first check again.
    _sdkStarted = false;
    _connected = false;
}

void TapjoyHelper::tapJoyClose() {
    // Undoes the flag and the pause set by showOfferwall before listeners hear of the close, so
    // they find the game resumed.
    GameState::sharedState()->externalScreenOpen = false;
    PauseManager::sharedManager()->tapJoyResumed();
    GNUtils::dispatchCustomEvent("TAPJOY_OFFER_CLOSE", this);
    // While an alert waits no new balance is asked for, since another grant would overwrite the
    // amount it shows.
    if (_alertPending) {
        showEarnedCurrencyAlert(_earnedAmount);
    } else if (_sdkStarted && _connected) {
        gn::TapjoyWrapper::updateCurrency();
    }
}

void TapjoyHelper::updateTapjoyCurrencyBalance() {
    if (_alertPending) {
        showEarnedCurrencyAlert(_earnedAmount);
    } else if (_sdkStarted && _connected) {
        gn::TapjoyWrapper::updateCurrency();
    }
}

void TapjoyHelper::showOfferwall() {
    if (!_sdkStarted || !_connected) return;
    auto& store = engine::KeyValueStore::shared();
    if (!store.getBool(kOpenedOnceKey, false)) {
        // Stored before the note appears, because closing the note calls showOfferwall again and
        // that second call must get past this check.
        store.setBool(kOpenedOnceKey, true);
        showFirstOfferWallMessagePopup();
        return;
    }
    GameState::sharedState()->externalScreenOpen = true;
    PauseManager::sharedManager()->tapJoyPaused();
    // Read once, so that the alert and the fallback close below act on the same answer.
    const bool ready = gn::TapjoyWrapper::isOfferwallReady();
    if (!ready) {
        GameState::sharedState()->externalScreenOpen = false;
        PauseManager::sharedManager()->tapJoyResumed();
        showNoOfferWallPopup();
    }
    // An offerwall the activity could not open never reports its close: it is closed here, on a later turn of the
    // game thread as the activity's close would come, so that the game resumes and the places stop waiting. With no
    // offer ready the game has resumed already.
    if (!gn::TapjoyWrapper::showOfferwall() && ready) {
        GNLOG::LOG("TapjoyHelper: the offerwall could not be opened; it counts as closed");
        engine::GameThread::post([] { sharedHelper()->tapJoyClose(); });
    }
}

bool TapjoyHelper::isOfferwallReady() const {
    return gn::TapjoyWrapper::isOfferwallReady();
}

bool TapjoyHelper::canShowOfferwallForType(OfferwallType type) const {
    auto rc = FirebaseRCHelper::sharedHelper();
    auto game = GameData::sharedData();
    // The level and spender rules apply to every place and come before its own flag. A paying
    // player needs both the spender flag and the flag of the place.
    if (game->playerLevel() < rc->getMinLevelforShowOffwerWall()) return false;
    if (game->isPaidUser() && !rc->isSpenderOfferWallEnable()) return false;
    switch (type) {
    case OfferwallTypeDriveThru: return rc->isDriveThuruOfferWallEnable();
    case OfferwallTypeSqueezer: return rc->isSqueezerOfferWallEnable();
    case OfferwallTypeAmmoRefill: return rc->isAmmoRefillOfferWallEnable();
    case OfferwallTypeCurrencyShop: return rc->isInAppOfferWallEnable();
    default: return false;
    }
}

void TapjoyHelper::showEarnedCurrencyAlert(int amount) {
    PopupInGame::showCentred(TextManager::sharedManager()->localizedStringForKey("TEXT_TAPJOY_CONGRATULATIONS"),
                             kEarnedAlertTag, "You've just earned " + std::to_string(amount) + " Plutonium!",
                             [] { sharedHelper()->currencyPopupClose(); });
}

void TapjoyHelper::showNoOfferWallPopup() {
    PopupInGame::showCentred(TextManager::sharedManager()->localizedStringForKey("TEXT_TAPJOY_OOPS"), kNoOffersAlertTag,
                             "No offers available.", [] { sharedHelper()->currencyPopupClose(); });
}

void TapjoyHelper::showFirstOfferWallMessagePopup() {
    PopupInGame::showCentred("Note!", kFirstTimeNoteTag,
                             "Tapjoy rewards can take a while to process. You can check the status under the Tapjoy "
                             "menu point \"reward status\"",
                             [] { sharedHelper()->showOfferwall(); });
}

void TapjoyHelper::currencyPopupClose() {
    // Confirming the popup ends the pending reward, after which the balance is asked for again
    // instead of the alert returning.
    _alertPending = false;
    _earnedAmount = 0;
}
