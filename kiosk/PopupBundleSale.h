#pragma once

#include "ui/PopupController.h"

#include <memory>
#include <string>

class ButtonGraphics;

// Advertises the shop's bundle pack (popup type 12): its picture, the sale badge and title, the premium currency it
// gives, its free-gift line and no-ads badge, and one pulsing button. It sells nothing itself: the button asks the
// host to open the premium-currency shop once the popup has closed.
class PopupBundleSale : public PopupController {
public:
    static constexpr int kPopupType = 12;
    static constexpr int kBuyButtonId = 1;
    static constexpr const char* kBuyEventToken = "tb4kx2";

    // Empty when there is no bundle pack or the frame cannot be built.
    static std::shared_ptr<PopupBundleSale> create();
    bool init() override;
    void buttonClicked(int buttonId) override;
    using PopupController::buttonClicked;

    const std::shared_ptr<ButtonGraphics>& buyButton() const { return _buyButton; }
    const std::shared_ptr<engine::Label>& amountLabel() const { return _amountLabel; }
    std::string typeName() const override { return "PopupBundleSale"; }

protected:
    PopupBundleSale() = default;

private:
    std::shared_ptr<ButtonGraphics> _buyButton;
    std::shared_ptr<engine::Label> _amountLabel;
};
