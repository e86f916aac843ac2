#pragma once

#include "ui/PopupController.h"

#include <memory>

// Asks "What are you buying" and offers the shop through its call-to-action button (popup type 4). It has no
// close button and ignores outside taps: its button or the back key close it.
class PopupConfirmBuy : public PopupController {
public:
    static constexpr int kPopupType = 4;

    static std::shared_ptr<PopupConfirmBuy> createWithPrice(int price, CurrencyTypes currency);
    static std::shared_ptr<PopupConfirmBuy> create();

    bool initWithPrice(int price, CurrencyTypes currency);
    bool init() override;
    void buttonClicked(int buttonId) override;
    using PopupController::buttonClicked;

    std::string typeName() const override { return "PopupConfirmBuy"; }
    int price() const { return _price; }
    CurrencyTypes currencyType() const { return _currencyType; }

protected:
    PopupConfirmBuy() = default;

private:
    int _price = 0;
    CurrencyTypes _currencyType = CurrencyTypeNone;
};
