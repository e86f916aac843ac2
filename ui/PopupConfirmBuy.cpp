/*
 * Sets up a purchase popup that keeps a price and a currency until its call-to-action button is
 * clicked, then passes both to playerWantsToBuyResources.
 */
#include "ui/PopupConfirmBuy.h"

#include "app/Allocators.h"

std::shared_ptr<PopupConfirmBuy> PopupConfirmBuy::createWithPrice(int price, CurrencyTypes currency) {
    auto popup = gn_vantic_allocator<PopupConfirmBuy>::alloc();
    if (!popup->initWithPrice(price, currency)) return {};
    return popup;
}

std::shared_ptr<PopupConfirmBuy> PopupConfirmBuy::create() {
    auto popup = gn_vantic_allocator<PopupConfirmBuy>::alloc();
    if (!popup->init()) return {};
    return popup;
}

// Fills in the price, currency and title before init, which runs the base set-up.
bool PopupConfirmBuy::initWithPrice(int price, CurrencyTypes currency) {
    _price = price;
    _currencyType = currency;
    _title = "What are you buying";
    return init();
}

bool PopupConfirmBuy::init() {
    _popupType = kPopupType;
    if (!PopupController::init()) return false;
    // Added only once the base init has succeeded.
    createCtaButtonWithType(CtaButtonTypeWide);
    return true;
}

void PopupConfirmBuy::buttonClicked(int buttonId) {
    // Clicks with other ids do nothing here.
    if (buttonId == kCtaButtonId) playerWantsToBuyResources(_price, _currencyType);
}
