// Prices paid inside a popup, and the ways out when the player cannot pay.
#include "ui/PopupController.h"

#include "app/Allocators.h"
#include "app/SoundPlayer.h"
#include "content/MachineInfo.h"
#include "services/AnalyticsHelper.h"
#include "state/GameData.h"
#include "ui/BuyButton.h"
#include "ui/GNButtonData.h"

// Checks a buy button's price in currency and machine parts, then either takes the payment and
// calls itemBought, or reports what is lacking. Payment goes through the buySomething methods,
// which change GameData, and the two currency ones also announce the new balance. A shortage ends
// in playerHasNotEnoughCurrency, which dispatches an event and minimizes the popup. The later step
// to the shop is playerWantsToBuyResources, which closes the popup.
void PopupController::onBuyButtonAction(const std::shared_ptr<GNButtonData>& button) {
    if (!button) return;
    auto buyButton = std::dynamic_pointer_cast<BuyButton>(button->getContainerNode());
    if (!buyButton || buyButton->isBlocked) return;
    const int price = buyButton->price;
    auto missing = gn_managed_allocator<MachinePartsInfo>::alloc();
    bool partsSuffice = true;
    const std::shared_ptr<MachinePartsInfo>& cost = buyButton->neededMachineParts;
    std::shared_ptr<GameData> data = GameData::sharedData();
    if (cost) {
        const int owned[3] = {data->currentMachinePart1Amount(), data->currentMachinePart2Amount(),
                              data->currentMachinePart3Amount()};
        const int needed[3] = {cost->part1Count, cost->part2Count, cost->part3Count};
        int* short_[3] = {&missing->part1Count, &missing->part2Count, &missing->part3Count};
        for (int kind = 0; kind < 3; ++kind) {
            // Records the shortfall per part, not the full need: 5 needed and 3 owned gives 2
            // missing.
            if (needed[kind] <= owned[kind]) continue;
            *short_[kind] = needed[kind] - owned[kind];
            partsSuffice = false;
        }
    }
    const bool premium = buyButton->currencyType == CurrencyTypePremium;
    const CurrencyTypes currency = premium ? CurrencyTypePremium : CurrencyTypeCash;
    const int owned = premium ? data->currentPremiumCurrencyAmount() : data->currentCashAmount();
    // Nothing is taken unless both currency and parts suffice, so a purchase is never half paid.
    // itemBought runs after the deductions and sees the new balances.
    if (owned >= price && partsSuffice) {
        if (cost) buySomethingForMachineParts(cost);
        if (premium)
            buySomethingForPremiumCurrencyAmount(price, buyButton->playsPurchaseSound);
        else
            buySomethingForCashAmount(price, buyButton->playsPurchaseSound);
        itemBought(button->buttonId);
        return;
    }
    const bool currencySuffices = (premium ? data->currentPremiumCurrencyAmount() : data->currentCashAmount()) >= price;
    // The amount reported is the full price, not the gap: with 300 owned and a price of 500 it is
    // 500. The parts go along if they are short as well; if they alone are short, the currency is
    // none and the amount 0.
    if (!currencySuffices)
        playerHasNotEnoughCurrency(currency, price, partsSuffice ? nullptr : missing);
    else
        playerHasNotEnoughCurrency(CurrencyTypeNone, 0, missing);
}

void PopupController::buySomethingForCashAmount(int amount, bool playSound) {
    GameData::sharedData()->removeCashWithAmount(amount, true);
    _dispatchPopupEvent("CASH_AMOUNT_UPDATED", this);
    if (playSound) SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("menu_purchase.aifc", 1.0f);
}

void PopupController::buySomethingForPremiumCurrencyAmount(int amount, bool playSound) {
    GameData::sharedData()->removePremiumCurrencyWithAmount(amount, true);
    // Shares its event name with the cash payment, so listeners must refresh both currencies.
    _dispatchPopupEvent("CASH_AMOUNT_UPDATED", this);
    if (playSound) SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("plutonium_purchase.aifc", 1.0f);
}

void PopupController::buySomethingForMachineParts(const std::shared_ptr<MachinePartsInfo>& parts) {
    if (parts) GameData::sharedData()->removeMachineParts(parts);
}

void PopupController::playerHasNotEnoughCurrency(CurrencyTypes currency, int amount,
                                                 const std::shared_ptr<MachinePartsInfo>& missing) {
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("menu_purchase_nocredit.aifc", 1.0f);
    // Lives only during the dispatch: listeners copy what they need.
    NotEnoughResourcesInfo info{currency, amount, missing};
    _dispatchPopupEvent("NOT_ENOUGH_RESOURCES", &info);
    // Comes after the dispatch, so listeners run while the popup is not yet minimized by this
    // call.
    minimizePopup();
}

void PopupController::playerHasNotEnoughCurrency(CurrencyTypes currency, int amount) {
    playerHasNotEnoughCurrency(currency, amount, nullptr);
}

void PopupController::playerHasNotEnoughMachineParts(const std::shared_ptr<MachinePartsInfo>& missing) {
    playerHasNotEnoughCurrency(CurrencyTypeNone, 0, missing);
}

// Expects the full price as amount, because the current balance is subtracted for tracking: 500
// wanted with 300 owned is tracked as 200. The event itself carries the 500.
void PopupController::playerWantsToBuyResources(int amount, CurrencyTypes currency) {
    std::shared_ptr<GameData> data = GameData::sharedData();
    if (currency == CurrencyTypePremium)
        AnalyticsHelper::trackNavigationGetMorePlutonium(amount - data->currentPremiumCurrencyAmount());
    else if (currency == CurrencyTypeCash)
        AnalyticsHelper::trackNavigationGetMoreCoins(amount - data->currentCashAmount());
    // One record for the process: the shop opens after this dispatch and reads it then.
    static NotEnoughResourcesInfo shopRequest;
    // Each request overwrites the previous one, so a reader that needs the values for longer must
    // copy them.
    shopRequest = NotEnoughResourcesInfo{currency, amount, nullptr};
    _dispatchPopupEvent("OPEN_SHOP_TO_BUY_RESOURCES", &shopRequest);
    animateOut();
}
