#pragma once

#include "ui/PopupController.h"

#include <memory>

class BuyButton;

// A small purchase popup for one more search droid in a world (popup type 0): the droid's picture and name and
// one buy button. A purchase adds the droid and tells the map with "DROID_BOUGHT"; at the most droids a player
// may own the button is disabled, so nothing is charged. No screen opens it: the map sells droids through its
// droid-shop element and the shop.
class PopupDroidShop : public PopupController {
public:
    static constexpr int kBuyButtonId = 1;
    static constexpr int kPrice = 100;

    static std::shared_ptr<PopupDroidShop> createWithTheme(int theme);
    static std::shared_ptr<PopupDroidShop> create();
    bool init() override;
    void initWithTheme(int theme);

    void itemBought(int buttonId) override;
    void buttonClicked(int) override {}
    using PopupController::buttonClicked;

    int theme() const { return _theme; }
    int ownedDroids() const { return _ownedDroids; }
    int maximumDroids() const { return _maximumDroids; }
    BuyButton* buyButton() const { return _buyButton.get(); }
    std::string typeName() const override { return "PopupDroidShop"; }

protected:
    PopupDroidShop() = default;

private:
    std::shared_ptr<BuyButton> _buyButton;
    int _droidType = 100; // DroidTypes
    int _theme = 0;       // WorldThemes
    int _ownedDroids = 0;
    int _maximumDroids = 0;
};
