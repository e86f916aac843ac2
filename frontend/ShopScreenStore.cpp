/*
 * Locks the shop while a store purchase is under way, unlocks it when the answer comes, and pays
 * out the free-coins video. Success and failure both end in IAPTransactionFinished, which undoes
 * what IAPTransactionStarted did. The flag _waitingForStore pairs the two: a second start or an
 * end without a start is ignored. The video takes a separate path whose callback may run after the
 * shop has closed.
 */
#include "frontend/ShopScreen.h"

#include "app/GNUtils.h"
#include "app/GameState.h"
#include "frontend/CurrencyShopItem.h"
#include "services/AnalyticsJSONBuilder.h"
#include "services/AnalyticsTracker.h"
#include "services/FirebaseAnalyticsHelper.h"
#include "services/FirebaseRCHelper.h"
#include "services/IAPInfo.h"
#include "services/IAPTransactionInfo.h"
#include "services/IronSourceHelper.h"
#include "state/GameData.h"
#include "ui/BuyButton.h"
#include "ui/ButtonGraphics.h"
#include "ui/GNButtonData.h"

namespace {

void sendAnalytics(const std::string& body, const char* tag) {
    AnalyticsTracker::instance().sendRequest(AnalyticsTracker::eventLogAddress().c_str(), body.c_str(), tag, true,
                                             engine::HttpMethod::Post);
}

// Store packs only: the offerwall and free-coins items have no product id.
template <typename Visit> void forStorePackButtons(const PopupController& popup, Visit visit) {
    const auto packs = IAPInfo::sharedInfo()->packs;
    for (const auto& pack : packs) {
        if (!pack || pack->productId.empty()) continue;
        // A pack's tag is also its button's id, which is why it can be compared with
        // _pendingStoreButtonId later. Packs without a button on this popup are passed over.
        if (auto button = popup.buttonWithId(pack->tag)) visit(*pack, button);
    }
}

// Changes the look alone; callers switch the button itself on or off. A container that isn't a
// ButtonGraphics is left as it is.
void showLook(const std::shared_ptr<GNButtonData>& button, bool enabled) {
    auto graphics = std::dynamic_pointer_cast<ButtonGraphics>(button->getContainerNode());
    if (!graphics) return;
    if (enabled)
        graphics->showEnabledState();
    else
        graphics->showDisabledState();
}

} // namespace

void ShopScreen::IAPTransactionStarted() {
    // A repeated start would lock and show the loader again while the first purchase is still
    // open.
    if (_waitingForStore) return;
    forStorePackButtons(*this, [](const CurrencyPackInfo&, const std::shared_ptr<GNButtonData>& button) {
        showLook(button, false);
        button->disableButton();
    });
    if (auto pending = buyButtonWithButtonId(_pendingStoreButtonId)) pending->showLoader();
    _lockOwnButtonsForStore(true);
    _waitingForStore = true;
    disableButtons();
}

void ShopScreen::IAPTransactionFinished(bool success) {
    if (!_waitingForStore) return;
    forStorePackButtons(*this, [&](const CurrencyPackInfo& pack, const std::shared_ptr<GNButtonData>& button) {
        // Looked up afresh by product id, so that the gift check uses the pack's present data and
        // not the entry from the list.
        const auto current = IAPInfo::sharedInfo()->updatedCurrencyPackInfoWithProductId(pack.productId);
        const auto& container = button->getContainerNode();
        // The gift ending applies to the pack that was pressed and only on success. Other packs,
        // and a gift pack whose purchase failed, get their buttons back below.
        if (success && current && current->hasGift && pack.tag == _pendingStoreButtonId && container) {
            // A gift pack is bought once: its button gives way to a check mark.
            if (auto check = GNUtils::createSprite("popup_check_icon.png", container->position());
                check && container->parent()) {
                container->parent()->addChild(check.get());
            }
            container->setVisible(false);
            // Tells listeners about the gift with the event that the accessory page also sends.
            GNUtils::dispatchCustomEvent("ACCESSORY_BOUGHT", this);
            return;
        }
        showLook(button, true);
        button->enableButton();
    });
    if (auto pending = buyButtonWithButtonId(_pendingStoreButtonId)) pending->hideLoader();
    _lockOwnButtonsForStore(false);
    // Cleared after a failure too, or the next start would be ignored.
    _waitingForStore = false;
    enableButtons();
}

void ShopScreen::_lockOwnButtonsForStore(bool locked) {
    auto lock = [locked](const std::shared_ptr<GNButtonData>& button) {
        if (!button) return;
        if (locked)
            button->disableButton();
        else
            button->enableButton();
    };
    // Closing now would leave the purchase's answer to no shop.
    lock(_closeButton);
    // The list can hold other kinds of item, so the cast picks out the currency packs. A pack
    // without a gift button passes null, which the lambda skips.
    for (const auto& item : _bigItems)
        if (auto pack = std::dynamic_pointer_cast<CurrencyShopItem>(item)) lock(pack->giftButton());
}

// The pointer comes untyped from the event, so the sender must pass an IAPTransactionInfo or null.
// With null the shop is still unlocked and refreshed, and just the analytics report is left out.
void ShopScreen::IAPTransactionSuccess(void* record) {
    _dispatchPopupEvent("CASH_AMOUNT_UPDATED", this);
    IAPTransactionFinished(true);
    // The sender owns the record and keeps it until the dispatch returns.
    if (const auto* purchase = static_cast<const IAPTransactionInfo*>(record)) {
        sendAnalytics(AnalyticsJSONBuilder::instance().buildIapPurchaseEvent(
                          purchase->bundleId, purchase->currencyTypeName, purchase->currencyAmount,
                          purchase->transactionCurrency, purchase->price, purchase->playerLevel),
                      "iapTag");
    }
}

// Unlocks the shop in the same way, with no gift check mark and no purchase report.
void ShopScreen::IAPTransactionFail() { IAPTransactionFinished(false); }

void ShopScreen::_playFreeCoinsVideo() {
    const auto ads = IronSourceHelper::sharedHelper();
    if (!ads->canPlayAdWithPlacementId(FAVideoPlacementFreeCoins)) return;
    // The callback holds the screen weakly, so a running video doesn't keep a closed shop alive.
    std::weak_ptr<ShopScreen> weakScreen = std::static_pointer_cast<ShopScreen>(weak_from_this().lock());
    ads->playAdWithPlacementId(FAVideoPlacementFreeCoins, [weakScreen](bool rewarded) {
        // The video is over however it ended: the kiosk and the map handle the background again.
        GameState::sharedState()->externalScreenOpen = false;
        if (!rewarded) return;
        // A watched video always pays, even when the shop has closed meanwhile.
        const auto data = GameData::sharedData();
        data->cashBoughtWithAmount(FirebaseRCHelper::sharedHelper()->getFreeCoinsRewardedVideoRewardAmount());
        // Holding the screen from here on keeps it alive until the callback ends. If it is already
        // gone, the update is sent without a sender under the name CASH_AMOUNT_UPDATED_0.
        auto screen = weakScreen.lock();
        if (screen)
            screen->_dispatchPopupEvent("CASH_AMOUNT_UPDATED", screen.get());
        else
            GNUtils::dispatchCustomEvent(GNUtils::sprintf("%s_%d", "CASH_AMOUNT_UPDATED", 0), nullptr);
        sendAnalytics(AnalyticsJSONBuilder::instance().buildAdRewardEvent(data->playerLevel(), "Free Coins Reward"),
                      "adTag");
        // Asked after the reward, so the item disappears as soon as this video was the last one
        // allowed.
        if (screen && IronSourceHelper::sharedHelper()->limitReachedWithPlacementId(FAVideoPlacementFreeCoins))
            screen->removeFreeCoinsShopItem();
        FirebaseAnalyticsHelper::sharedHelper()->logEvent(FirebaseAnalyticsHelper::rewardedAdImpresionLogEventName,
                                                          std::string("free coins"));
    });
}
