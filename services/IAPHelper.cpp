/*
 * Carries a store purchase from the buy call to the granted goods. buyIAPWithProductId marks the
 * purchase as running, and the store wrapper later answers through the callbacks set by
 * registerCallbacks. A success grants the pack found in IAPInfo, then shows a dialog whose
 * dismissal ends the purchase and schedules the gift popup. A failure ends the purchase too, at
 * once or when its dialog is dismissed. Every path must clear purchaseInProgress, because the buy
 * call sets it and nothing here times it out.
 */
#include "services/IAPHelper.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "app/ResetRegistry.h"
#include "app/TextManager.h"
#include "content/AccessoryInfo.h"
#include "engine/director/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/nodes/Scene.h"
#include "kiosk/IAPGiftPopup.h"
#include "platform/GNLOG.h"
#include "platform/IAPWrapper.h"
#include "platform/NativeDialog.h"
#include "services/AdjustHelper.h"
#include "services/AnalyticsHelper.h"
#include "services/IAPInfo.h"
#include "services/IronSourceHelper.h"
#include "state/CloudUtil.h"
#include "state/GameData.h"

#include <cctype>

namespace {

const char* const kGiftStepKey = "showGiftDialogue";
constexpr int kGiftPopupZ = 10000;
// Failure kinds that show no dialog.
constexpr int kSilentFailureA = 2;
constexpr int kSilentFailureB = 4;

std::string localized(const char* key) {
    return TextManager::sharedManager()->localizedStringForKey(key);
}

// The cast to unsigned char is needed because toupper is undefined for negative values, which a
// plain char can hold.
std::string upperCased(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

std::shared_ptr<IAPHelper> IAPHelper::_instance;

std::shared_ptr<IAPHelper> IAPHelper::sharedHelper() {
    if (!_instance) {
        _instance = gn_vantic_allocator<IAPHelper>::alloc();
        _instance->init();
        ResetRegistry::addHolder("IAPHelper", _instance);
    }
    return _instance;
}

IAPHelper::IAPHelper() {
    gn::IAPWrapper::sharedWrapper();
}

IAPHelper::~IAPHelper() {
    // The gift step is scheduled with this object as its target, so it must not outlive it.
    engine::Director::shared().scheduler().unscheduleAll(this);
}

// Placeholders of the attribution revenue tokens; the real ones are configuration of a release build.
std::string IAPHelper::plutoniumRevenueToken() {
    return std::string("rv") + "plu" + "t";
}

std::string IAPHelper::coinsRevenueToken() {
    return std::string("rv") + "coi" + "n";
}

// Both callbacks look up the shared helper when they run, so the wrapper keeps no pointer to this
// object. Only the first of the three success strings, the product id, is used.
void IAPHelper::registerCallbacks() {
    gn::IAPWrapper::sharedWrapper()->registerCallbacks(
        [](std::string productId, std::string, std::string) { sharedHelper()->purchaseSucceeded(productId); },
        [](gn::IAPWrapperError kind, std::string message) { sharedHelper()->purchaseFailed(kind, message); });
}

void IAPHelper::buyIAPWithProductId(const std::string& productId) {
    auto state = GameState::sharedState();
    // Both flags are set before the store is called, so an answer that arrives during the call
    // finds them in place and its clearing is not overwritten.
    state->purchaseInProgress = true;
    state->skipNextForeground = true;
    gn::IAPWrapper::sharedWrapper()->buyIAPWithId(productId);
}

bool IAPHelper::canMakePurchases() const {
    return gn::IAPWrapper::sharedWrapper()->isPurchasesEnabled();
}

bool IAPHelper::purchasesPossible() const {
    return GameData::sharedData()->isStoreEnabled() && canMakePurchases();
}

// Grants first, then confirms and reports. When no pack has this product id, the grant is skipped
// but the dialog, the event and the analytics still run, so listeners can receive a record with
// default values.
void IAPHelper::purchaseSucceeded(const std::string& productId) {
    auto pack = IAPInfo::sharedInfo()->updatedCurrencyPackInfoWithProductId(productId);
    IAPTransactionInfo record;
    std::string message;
    if (pack) {
        // Kept for showGiftDialogue, which runs later and has no other way to know what was
        // bought.
        _lastPurchasedProductId = productId;
        auto game = GameData::sharedData();
        // Stays 0 when the pack lists no amounts; calling front() on an empty list would be
        // undefined.
        int amount = 0;
        if (pack->rewardAmounts.empty())
            GNLOG::LOG("IAPHelper: pack %s has no amount; it grants 0", productId.c_str());
        else
            amount = pack->rewardAmounts.front();
        // Type 0 means coins; every other value is granted and reported as plutonium.
        const bool coins = pack->currencyType == 0;
        if (coins) {
            game->cashBoughtWithAmount(amount);
        } else {
            game->premiumCurrencyBoughtWithAmount(amount);
        }
        message = GNUtils::textWithNumber(
            localized(coins ? "TEXT_IAP_CURRENCY_ADDED_COINS" : "TEXT_IAP_CURRENCY_ADDED_PLUTONIUM"), amount);
        AdjustHelper::sharedHelper()->trackRevenue(coins ? coinsRevenueToken() : plutoniumRevenueToken(), pack->price,
                                                   upperCased(pack->currency));
        // Gifts come on top of the amount granted above, and before the cloud update below.
        if (pack->hasGift) handleGiftForInApp(pack);
        if (pack->isNoMoreAdItem) {
            game->setIsPaidUser(1);
            IronSourceHelper::sharedHelper()->destroyIronSourceBanner();
        }
        record.bundleId = productId;
        record.currencyTypeName = coins ? "Coins" : "Plutonium";
        record.currencyAmount = amount;
        record.transactionCurrency = pack->currency;
        record.price = pack->price;
        // Read after the grants, so it is the level the player has once the goods are in.
        record.playerLevel = game->playerLevel();
        // Every granted pack removes the banner, but only a no-more-ads pack also marks the player
        // as paid.
        IronSourceHelper::sharedHelper()->destroyIronSourceBanner();
        // Comes after all grants, so the pushed progress includes them.
        CloudUtil::sharedUtil()->handleCloudUpdate();
    }
    const bool shown = NativeDialog::show(localized("TEXT_IAP_CURRENCY_ADDED_TITLE"), message,
                                          localized("TEXT_IAP_CURRENCY_ADDED_BUTTON"), "",
                                          [](int button) { sharedHelper()->dialogDismissedSuccess(button); });
    // A dialog that cannot be shown is never dismissed: the purchase ends here as its dismissal would end it.
    if (!shown) _successDialogEnded();
    GNUtils::dispatchCustomEvent("EVENT_IAP_TRANSACTION_SUCCESS", &record);
    AnalyticsHelper::trackPurchaseEventWithInAppPurchaseItemId(productId);
}

// Grants each gift by type: 0 is plutonium, 1 is coins and 2 is an accessory, whose value is its
// id and not an amount. For example, type 1 with value 500 adds 500 coins. Other types are skipped
// without a log entry.
void IAPHelper::handleGiftForInApp(const std::shared_ptr<CurrencyPackInfo>& pack) {
    if (!pack) return;
    auto game = GameData::sharedData();
    for (const InAppGift& gift : pack->gift.gifts) {
        switch (gift.type) {
        case 0: game->premiumCurrencyBoughtWithAmount(gift.value); break;
        case 1: game->cashBoughtWithAmount(gift.value); break;
        case 2:
            if (pack->isBundle)
                game->giftAwardedForBundleWithAccessoryItem(AccessoryIds(gift.value));
            else
                game->giftAwardedWithAccessoryItem(AccessoryIds(gift.value));
            break;
        default: break;
        }
    }
}

void IAPHelper::purchaseFailed(int kind, const std::string& message) {
    // Tested first in the condition below, so a silent kind never opens the dialog.
    const bool silent = kind == kSilentFailureA || kind == kSilentFailureB;
    // No dialog will be dismissed to end the purchase: these kinds show none, and one that cannot be shown never
    // answers.
    if (silent || !NativeDialog::show(localized("TEXT_IAP_PURCHASE_FAILED_TITLE"), message,
                                      localized("TEXT_IAP_CURRENCY_ADDED_BUTTON"), "",
                                      [](int button) { sharedHelper()->dialogDismissedFailure(button); }))
        GameState::sharedState()->purchaseInProgress = false;
    // Sent for silent kinds as well, so listeners hear of every failure.
    GNUtils::dispatchCustomEvent("EVENT_IAP_TRANSACTION_FAIL");
}

void IAPHelper::dialogDismissedSuccess(int) {
    _successDialogEnded();
}

// Shared by the dismissed dialog and the one that could not be shown. The step is scheduled to
// repeat on every frame; showGiftDialogue makes it run once by removing it.
void IAPHelper::_successDialogEnded() {
    GameState::sharedState()->purchaseInProgress = false;
    engine::Director::shared().scheduler().schedule(this, kGiftStepKey, 0, engine::kRepeatForever, 0,
                                                    [](float dt) { sharedHelper()->showGiftDialogue(dt); });
}

void IAPHelper::dialogDismissedFailure(int) {
    GameState::sharedState()->purchaseInProgress = false;
}

void IAPHelper::showGiftDialogue(float) {
    // Must come before the early returns below, or a purchase without gifts would leave this step
    // running every frame.
    engine::Director::shared().scheduler().unschedule(this, kGiftStepKey);
    if (_lastPurchasedProductId.empty()) return;
    // Looked up again by id, because the pack list may have been rebuilt since the purchase. If
    // the pack is gone, no popup appears.
    auto pack = IAPInfo::sharedInfo()->updatedCurrencyPackInfoWithProductId(_lastPurchasedProductId);
    if (!pack || !pack->hasGift) return;
    engine::Scene* scene = engine::Director::shared().runningScene();
    auto popup = IAPGiftPopup::create();
    if (!scene || !popup) return;
    scene->addChild(popup.get(), kGiftPopupZ);
    popup->showGiftDetails(pack, IAPGiftPopupTypeAfterPurchase);
    popup->animateIn();
}
