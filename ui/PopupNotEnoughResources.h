#pragma once

#include "ui/PopupController.h"

#include <memory>

class ButtonGraphics;

// Tells the player how many coins or how much plutonium a purchase lacks and offers the shop (popup type 2).
// When only machine parts were short it shows the missing-ingredients title instead of an amount.
class PopupNotEnoughResources : public PopupController {
public:
    static constexpr int kPopupType = 2;
    static constexpr int kShopButtonId = 1;

    static std::shared_ptr<PopupNotEnoughResources> createWithPrice(int price, CurrencyTypes currency);

    bool init() override;
    void buttonClicked(int buttonId) override;
    using PopupController::buttonClicked;
    virtual bool initWithPrice(int price, CurrencyTypes currency);

    std::string typeName() const override { return "PopupNotEnoughResources"; }
    int price() const { return _price; }
    CurrencyTypes currencyType() const { return _currencyType; }
    const std::shared_ptr<ButtonGraphics>& buyButton() const { return _buyButton; }

protected:
    PopupNotEnoughResources() = default;

private:
    int _price = 0;
    CurrencyTypes _currencyType = CurrencyTypeNone;
    std::shared_ptr<ButtonGraphics> _buyButton;
};
