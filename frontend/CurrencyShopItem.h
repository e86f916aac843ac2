/*
 * Declares a shop card that can be built in three ways: by a pack's button tag, as an offerwall
 * item or as a free-coins item. Each way pairs a static factory with a virtual initialiser that
 * takes the same arguments. The caller passes in the buy button and the plain button as shared
 * pointers, while the getters hand out the parts by reference without giving up the item's own
 * hold. The parts start out empty, so a reader must test a pointer before using it.
 */
#pragma once

#include "frontend/ShopItem.h"
#include "frontend/ShopViews.h"

#include <memory>

namespace engine {
class Label;
}
// Names are enough here, since these types appear just behind shared pointers and references; code
// that makes or uses one of them needs its full header.
class BuyButton;
class ButtonGraphics;
class GNButtonData;
class ScalableBgSprite;
class TextContainer;
struct CurrencyPackInfo;

// One currency pack of the shop's currency views as a tall card: box, picture, name plate, amount, stickers and
// the store price button; or the offerwall or free-coins item with a plain button.
class CurrencyShopItem : public ShopItem {
public:
    static constexpr int kGiftButtonId = 56892;

    // Each is empty when the item cannot be built (its frame is missing or no pack answers to it).
    static std::shared_ptr<CurrencyShopItem> createWithButtonTag(int tag, const std::shared_ptr<BuyButton>& buyButton,
                                                                 bool bundleLayout,
                                                                 const std::shared_ptr<ButtonGraphics>& plainButton);
    static std::shared_ptr<CurrencyShopItem>
    createOfferwallWithTabId(TabButtons tab, const std::shared_ptr<BuyButton>& buyButton, bool bundleLayout,
                             const std::shared_ptr<ButtonGraphics>& plainButton);
    // Takes no bundleLayout, unlike the other two factories, so a caller cannot ask for that
    // layout here.
    static std::shared_ptr<CurrencyShopItem>
    createFreeCoinsTabWithTabId(TabButtons tab, const std::shared_ptr<BuyButton>& buyButton,
                                const std::shared_ptr<ButtonGraphics>& plainButton);
    // Being virtual, the initialisers can be overridden by a derived card; an override has to keep
    // the parameter list exactly, or it becomes a separate overload.
    virtual bool initOfferwallWithTabId(TabButtons tab, const std::shared_ptr<BuyButton>& buyButton, bool bundleLayout,
                                        const std::shared_ptr<ButtonGraphics>& plainButton);
    virtual bool initFreeCoinsTabWithTabId(TabButtons tab, const std::shared_ptr<BuyButton>& buyButton,
                                           const std::shared_ptr<ButtonGraphics>& plainButton);
    virtual bool initWithButtonTag(int tag, const std::shared_ptr<BuyButton>& buyButton, bool bundleLayout,
                                   const std::shared_ptr<ButtonGraphics>& plainButton);
    bool init() override;

    // A button over the gift icon that opens the pack's gift popup.
    void addGiftButton();
    // Like the pointer getters below, this returns a reference to the member itself: it changes
    // when the member does and ends with the item, so copy the pointer to keep the sprite longer.
    const std::shared_ptr<engine::Sprite>& getGiftAccessory() const { return _giftIcon; }

    TabButtons tabId() const { return _tabId; }
    int buttonTag() const { return _buttonTag; }
    bool bundleLayout() const { return _bundleLayout; }
    const std::shared_ptr<engine::Sprite>& icon() const { return _icon; }
    const std::shared_ptr<engine::Sprite>& saleSticker() const { return _saleSticker; }
    const std::shared_ptr<engine::Sprite>& noAdsBadge() const { return _noAdsBadge; }
    const std::shared_ptr<engine::Sprite>& amountIcon() const { return _amountIcon; }
    const std::shared_ptr<engine::Node>& valueSticker() const { return _valueSticker; }
    const std::shared_ptr<ScalableBgSprite>& boxFill() const { return _boxFill; }
    const std::shared_ptr<ScalableBgSprite>& boxShade() const { return _boxShade; }
    const std::shared_ptr<ScalableBgSprite>& boxBorder() const { return _boxBorder; }
    const std::shared_ptr<ScalableBgSprite>& namePlate() const { return _namePlate; }
    const std::shared_ptr<engine::Label>& amountLabel() const { return _amountLabel; }
    const std::shared_ptr<engine::Label>& oldPriceLabel() const { return _oldPriceLabel; }
    const std::shared_ptr<BuyButton>& buyButton() const { return _buyButton; }
    const std::shared_ptr<ButtonGraphics>& plainButton() const { return _plainButton; }
    const std::shared_ptr<GNButtonData>& giftButton() const { return _giftButton; }

protected:
    // Protected, so outside code goes through a factory and does not get hold of an item that was
    // constructed but not initialised.
    CurrencyShopItem() = default;

private:
    void _addOldPrice(const CurrencyPackInfo& pack, const engine::Vec2& at, bool saleBundle);
    void _addName(const CurrencyPackInfo& pack, float plateWidth);

    std::shared_ptr<engine::Sprite> _iconHolder;
    std::shared_ptr<engine::Sprite> _icon;
    std::shared_ptr<engine::Sprite> _saleSticker;
    std::shared_ptr<engine::Sprite> _noAdsBadge;
    std::shared_ptr<engine::Sprite> _amountIcon;
    std::shared_ptr<engine::Node> _valueSticker;
    std::shared_ptr<engine::Sprite> _giftIcon;
    std::shared_ptr<ScalableBgSprite> _boxFill;
    std::shared_ptr<ScalableBgSprite> _boxShade;
    std::shared_ptr<ScalableBgSprite> _boxBorder;
    std::shared_ptr<ScalableBgSprite> _namePlate;
    std::shared_ptr<engine::Label> _amountLabel;
    std::shared_ptr<BuyButton> _buyButton;
    std::shared_ptr<ButtonGraphics> _plainButton;
    bool _bundleLayout = false;
    std::shared_ptr<TextContainer> _nameText;
    // The starting values of a constructed item; tabId() and buttonTag() report them until
    // something sets the fields.
    TabButtons _tabId = TabButtonNone;
    int _buttonTag = 0;
    std::shared_ptr<engine::Node> _contentNode;
    std::shared_ptr<engine::Label> _oldPriceLabel;
    std::shared_ptr<GNButtonData> _giftButton;
};
