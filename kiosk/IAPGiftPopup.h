#pragma once

#include "ui/PopupController.h"

#include <memory>
#include <string>

class ScalableBgSprite;
class TextContainer;
struct CurrencyPackInfo;

// Which description the gift popup shows: the shop's offer, or what a purchase just brought.
enum IAPGiftPopupType : int {
    IAPGiftPopupTypeOffer = 0,
    IAPGiftPopupTypeAfterPurchase = 1,
};

// The free gifts of a currency pack (popup type 15): up to three columns of icon, amount and name under the pack's
// gift title and description. Its openers add it to the running scene at z 10000, outside any popup hosting. It
// claims every touch and the back key, and leaves only through its close button, at once and without the
// framework's closing events. It only shows: the purchase grants the gifts.
class IAPGiftPopup : public PopupController {
public:
    static constexpr int kPopupType = 15;
    static constexpr int kZOrder = 10000;

    static std::shared_ptr<IAPGiftPopup> create();
    bool init() override;
    // Once, after create.
    void showGiftDetails(const std::shared_ptr<CurrencyPackInfo>& pack, IAPGiftPopupType type);

    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchMoved(engine::Touch* touch, engine::Event* event) override;
    void touchCancelled(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::KeyCode key, engine::Event* event) override;
    void animateIn() override;
    void animateOut() override;

    const std::shared_ptr<CurrencyPackInfo>& pack() const { return _pack; }
    IAPGiftPopupType giftType() const { return _giftType; }
    bool animatedIn() const { return _animatedIn; }
    const std::shared_ptr<TextContainer>& giftDescription() const { return _giftDescription; }
    // The gift columns' amount and name texts, left to right.
    const std::vector<std::shared_ptr<TextContainer>>& amountTexts() const { return _amountTexts; }
    const std::vector<std::shared_ptr<TextContainer>>& nameTexts() const { return _nameTexts; }
    const std::vector<std::shared_ptr<engine::Sprite>>& giftIcons() const { return _giftIcons; }
    std::string typeName() const override { return "IAPGiftPopup"; }

protected:
    IAPGiftPopup() = default;

private:
    std::shared_ptr<TextContainer> _giftDescription;
    std::shared_ptr<ScalableBgSprite> _giftBox, _giftBoxBorder;
    std::shared_ptr<CurrencyPackInfo> _pack;
    IAPGiftPopupType _giftType = IAPGiftPopupTypeOffer;
    bool _animatedIn = false;
    std::vector<std::shared_ptr<TextContainer>> _amountTexts, _nameTexts;
    std::vector<std::shared_ptr<engine::Sprite>> _giftIcons;
};
