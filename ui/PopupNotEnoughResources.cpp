/*
 * Works out what a purchase lacks, then builds a popup around it with one button that leads to the
 * shop. createWithPrice runs initWithPrice, which stores the price and currency and picks the
 * title before handing over to init for the button, glow and icon. The stored pair is used again
 * when the button is clicked.
 */
#include "ui/PopupNotEnoughResources.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/TextManager.h"
#include "state/GameData.h"
#include "ui/ButtonGraphics.h"
#include "ui/detail/BlankSprite.h"

namespace {
constexpr ButtonGraphicTypes kGetMoreCoinsButton = ButtonGraphicTypes(28);
constexpr ButtonGraphicTypes kGetMorePlutoniumButton = ButtonGraphicTypes(29);
const engine::Vec2 kButtonPosition(110, -30);
const engine::Vec2 kIconPosition(-120, -30);
} // namespace

std::shared_ptr<PopupNotEnoughResources> PopupNotEnoughResources::createWithPrice(int price, CurrencyTypes currency) {
    auto popup = gn_vantic_allocator<PopupNotEnoughResources>::alloc();
    if (!popup->initWithPrice(price, currency)) return {};
    return popup;
}

bool PopupNotEnoughResources::initWithPrice(int price, CurrencyTypes currency) {
    _price = price;
    _currencyType = currency;
    std::shared_ptr<GameData> data = GameData::sharedData();
    auto texts = TextManager::sharedManager();
    if (currency == CurrencyTypePremium) {
        // The title tells the shortage, not the price: a price of 500 with 320 in hand gives 180.
        _title = GNUtils::textWithNumber(texts->localizedStringForKey("TEXT_UI_MISSING_PLUTONIUM"),
                                         price - data->currentPremiumCurrencyAmount());
    } else if (currency == CurrencyTypeCash) {
        _title = GNUtils::textWithNumber(texts->localizedStringForKey("TEXT_UI_MISSING_COINS"),
                                         price - data->currentCashAmount());
    } else {
        // Only machine parts are short: no amount to tell, the parts title instead.
        _titleImageType = TitleImageTypeMissingIngredients;
    }
    // Comes last because init reads _currencyType to choose the button and icon.
    return init();
}

bool PopupNotEnoughResources::init() {
    _popupType = kPopupType;
    if (!PopupController::init()) return false;
    // There are two looks only: a currency that is neither premium nor cash, as with missing
    // machine parts, gets the coin button and the coin icon.
    const bool premium = _currencyType == CurrencyTypePremium;
    _buyButton = createButtonWithType(premium ? kGetMorePlutoniumButton : kGetMoreCoinsButton, kShopButtonId);
    const char* iconFrame = premium ? "select_button_icon_plutonium.png" : "select_button_icon_coins.png";
    if (_buyButton) {
        highlightButtonWithButtonItem(_buyButton);
        _buyButton->setPosition(kButtonPosition);
    }
    if (auto glow = ui_detail::framedSprite("big_icon_glow.png", kIconPosition)) {
        glow->setOpacity(127);
        _window->addChild(glow.get());
    }
    if (auto icon = ui_detail::framedSprite(iconFrame, kIconPosition)) _window->addChild(icon.get());
    return true;
}

void PopupNotEnoughResources::buttonClicked(int buttonId) {
    // The request carries the full price, not the shortage told in the title; other button ids do
    // nothing here.
    if (buttonId == kShopButtonId) playerWantsToBuyResources(_price, _currencyType);
}
