/*
 * Builds one card of the currency shop: box, icon, name plate, amount, stickers, gift line and
 * button. Each create function stores its arguments through an init variant and then runs the
 * shared init, which picks the pack by tab or button tag and lays out the card from the pack's
 * fields. The box and icon go into _contentNode, while most labels, stickers and the button are
 * children of the item itself. _bundleLayout chooses the wide card and its own positions
 * throughout. addGiftButton is a separate step after init, because it replaces the gift icon that
 * init made.
 */
#include "frontend/CurrencyShopItem.h"

#include "app/Allocators.h"
#include "app/DravikMathUtil.h"
#include "app/GNUtils.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/labels/Label.h"
#include "engine/nodes/FrameCache.h"
#include "engine/nodes/Scene.h"
#include "kiosk/IAPGiftPopup.h"
#include "services/FirebaseRCHelper.h"
#include "services/IAPInfo.h"
#include "ui/BuyButton.h"
#include "ui/ButtonGraphics.h"
#include "ui/GNButtonData.h"
#include "ui/ScalableBgSprite.h"

#include <algorithm>

namespace {

constexpr const char* kEmptyFrame = "empty_popup.png";
constexpr float kBoxHeight = 476;
constexpr float kBoxCorner = 16;
// Above the card's other parts, which are added at z 0, except for the no-ads badge.
constexpr int kButtonZ = 10;
constexpr int kBadgeZ = 10000;
// An order among the running scene's children, not within the card.
constexpr int kGiftPopupZ = 10000;
const engine::Vec2 kButtonPosition(0, -142);
const engine::Vec2 kPlatePosition(0, 192);
const engine::Vec2 kBundlePlatePosition(0, 182);
const engine::Vec2 kStickerPosition(0, -206);
constexpr int kGiftButtonGraphic = 145;
constexpr int kBundleGiftButtonGraphic = 146;

// Zero is cash; every other currency type counts as plutonium.
bool isPlutonium(const CurrencyPackInfo& pack) { return pack.currencyType != 0; }

const char* currencyIcon(const CurrencyPackInfo& pack) {
    return isPlutonium(pack) ? "premium_amount_icon_currency.png" : "cash_amount_icon_currency.png";
}

std::shared_ptr<ScalableBgSprite> box(const char* family, float width, float height, const std::string& overlay,
                                      float overlayInset) {
    return ScalableBgSprite::createWithEmptySpriteName(kEmptyFrame, family, width, height, kBoxCorner, overlay,
                                                       overlayInset);
}

// Swings between 4 and -4 degrees, 0.6 seconds each way, for as long as the node runs actions. The
// angles are absolute, so repeating the pair does not make the node drift round.
void wobble(engine::Node& node) {
    namespace act = engine::act;
    node.run(act::forever(
        act::sequence({act::sineInOut(act::rotateTo(0.6f, 4)), act::sineInOut(act::rotateTo(0.6f, -4))})));
}

std::shared_ptr<engine::Label> bitmapLabel(const std::string& text) {
    return gn_vantic_allocator<engine::Label>::wrap(engine::Label::createWithBMFont("double_font.fnt", text));
}

// Skips an empty child, so callers can pass the result of a create call unchecked. They still need
// their own check before touching the child themselves.
void addTo(engine::Node& parent, const std::shared_ptr<engine::Node>& child, const engine::Vec2& at, int z = 0) {
    if (!child) return;
    child->setPosition(at);
    parent.addChild(child.get(), z);
}

// A localised sticker text where the picture carries English words.
std::shared_ptr<engine::Node> sticker(const char* picture, const char* textKey, float maxWidth) {
    if (TextManager::sharedManager()->isEnglish()) return GNUtils::createSprite(picture);
    // maxWidth limits this text only; the English picture keeps its own size.
    return TextContainer::create(TextManager::sharedManager()->localizedStringForKey(textKey), TextStyleTitle, 0.45f,
                                 true, maxWidth, engine::TextHAlign::Center, engine::TextVAlign::Center);
}

} // namespace

std::shared_ptr<CurrencyShopItem> CurrencyShopItem::createWithButtonTag(
    int tag, const std::shared_ptr<BuyButton>& buyButton, bool bundleLayout,
    const std::shared_ptr<ButtonGraphics>& plainButton) {
    auto item = gn_vantic_allocator<CurrencyShopItem>::alloc();
    if (!item->initWithButtonTag(tag, buyButton, bundleLayout, plainButton)) return {};
    return item;
}

std::shared_ptr<CurrencyShopItem> CurrencyShopItem::createOfferwallWithTabId(
    TabButtons tab, const std::shared_ptr<BuyButton>& buyButton, bool bundleLayout,
    const std::shared_ptr<ButtonGraphics>& plainButton) {
    auto item = gn_vantic_allocator<CurrencyShopItem>::alloc();
    if (!item->initOfferwallWithTabId(tab, buyButton, bundleLayout, plainButton)) return {};
    return item;
}

std::shared_ptr<CurrencyShopItem> CurrencyShopItem::createFreeCoinsTabWithTabId(
    TabButtons tab, const std::shared_ptr<BuyButton>& buyButton, const std::shared_ptr<ButtonGraphics>& plainButton) {
    auto item = gn_vantic_allocator<CurrencyShopItem>::alloc();
    if (!item->initFreeCoinsTabWithTabId(tab, buyButton, plainButton)) return {};
    return item;
}

bool CurrencyShopItem::initWithButtonTag(int tag, const std::shared_ptr<BuyButton>& buyButton, bool bundleLayout,
                                         const std::shared_ptr<ButtonGraphics>& plainButton) {
    // init reads these fields to find the pack and to choose the layout, so they must be set
    // before it runs.
    _buttonTag = tag;
    _buyButton = buyButton;
    _plainButton = plainButton;
    _bundleLayout = bundleLayout;
    return init();
}

bool CurrencyShopItem::initOfferwallWithTabId(TabButtons tab, const std::shared_ptr<BuyButton>& buyButton,
                                              bool bundleLayout, const std::shared_ptr<ButtonGraphics>& plainButton) {
    _tabId = tab;
    _buyButton = buyButton;
    _plainButton = plainButton;
    _bundleLayout = bundleLayout;
    return init();
}

bool CurrencyShopItem::initFreeCoinsTabWithTabId(TabButtons tab, const std::shared_ptr<BuyButton>& buyButton,
                                                 const std::shared_ptr<ButtonGraphics>& plainButton) {
    _tabId = tab;
    _buyButton = buyButton;
    _plainButton = plainButton;
    _bundleLayout = false;
    return init();
}

// Returns false when the blank frame, the sprite set-up or the pack is missing, and the create
// functions then return an empty pointer. Missing pictures for the box, icon or stickers only
// leave those parts out.
bool CurrencyShopItem::init() {
    // The engine's frame init calls init again: take the frame by hand.
    engine::Frame* frame = engine::FrameCache::shared().frame(kEmptyFrame);
    if (!frame || !engine::Sprite::init()) return false;
    setFrame(frame);
    setAnchorPoint(engine::Vec2(0, 0));

    const auto store = IAPInfo::sharedInfo();
    std::shared_ptr<CurrencyPackInfo> pack;
    if (_tabId == TabButtonOfferwall) {
        pack = store->getOfferwallPackage();
    } else if (_tabId == TabButtonFreeCoins) {
        pack = store->getFreeCoinsPackage();
        // The reward amount goes into the pack before the price and amount are read from it
        // further down.
        if (pack) pack->updateFreeCoinsItemPriceInfo(FirebaseRCHelper::sharedHelper()->getFreeCoinsRewardedVideoRewardAmount());
    } else {
        pack = store->updatedCurrencyPackInfoWithButtonTag(_buttonTag);
    }
    // Nothing to show or to sell.
    if (!pack) return false;

    _contentNode = gn_vantic_allocator<engine::Node>::wrap(engine::Node::create());
    _contentNode->setAnchorPoint(engine::Vec2(0, 0));
    addChild(_contentNode.get());

    const float innerWidth = _bundleLayout ? 494 : 344;
    const float width = innerWidth + 20;
    // The coloured sale box belongs to the narrow card. A bundle on sale keeps the dark box and
    // shows its sale through the sticker and old price instead.
    const bool saleLook = !_bundleLayout && pack->isSale;
    const char* overlay = !saleLook             ? "popup_box_gradient.png"
                          : isPlutonium(*pack) ? "popup_box_gradient_green.png"
                                               : "popup_box_gradient_gold.png";

    // The parts are added from back to front: fill, shade, sale gradient, border, then the icon
    // holder. The fill is 2 points narrower than the shade and border.
    _boxFill = box("popup_box_color", width - 2, kBoxHeight, overlay, 5);
    _boxShade = box("popup_box_color", width, kBoxHeight, "", 0);
    if (_boxFill) {
        _contentNode->addChild(_boxFill.get());
        _boxFill->tintToColor(_bundleLayout ? engine::Color3B(24, 24, 26)
                              : !saleLook   ? engine::Color3B(55, 55, 55)
                              : isPlutonium(*pack) ? engine::Color3B(38, 110, 38)
                                                   : engine::Color3B(149, 131, 68));
    }
    if (_boxShade) {
        _contentNode->addChild(_boxShade.get());
        if (_bundleLayout) {
            _boxShade->updateOpacity(0.05f);
            _boxShade->tintToColor(engine::Color3B(255, 255, 255));
        } else if (saleLook) {
            _boxShade->setVisible(false);
        } else {
            _boxShade->updateOpacity(0.1f);
        }
    }
    if (saleLook) {
        if (auto gradient = GNUtils::createSprite(overlay)) {
            // saleLook implies the narrow card, so the width is 364 and the scale is (364 - 12) /
            // 5 = 70.4.
            gradient->setScaleX((width - 12) / 5);
            gradient->setScaleY(3.5546875f);
            _contentNode->addChild(gradient.get());
        }
    }
    _boxBorder = box("popup_box_border", width, kBoxHeight, "", 0);
    if (_boxBorder) {
        _boxBorder->setColour(engine::Color3B(0, 255, 0));
        _contentNode->addChild(_boxBorder.get());
    }
    // Holds the icon and the sale sticker, so that both can be moved and scaled together.
    _iconHolder = GNUtils::createSpriteOrBlank(kEmptyFrame);
    _iconHolder->setAnchorPoint(engine::Vec2(0, 0));
    addTo(*_contentNode, _iconHolder, engine::Vec2(0, 46));

    engine::Vec2 amountAt(-28, -60);
    // All three conditions are needed: a bundle that is not on sale takes the other branch and
    // gets its icon alone, with no sticker or old price.
    if (_bundleLayout && pack->isBundle && pack->isSale) {
        _iconHolder->setScale(0.8f);
        _iconHolder->setPosition(0, 30);
        _icon = GNUtils::createSprite(pack->iconName);
        addTo(*_iconHolder, _icon, engine::Vec2());
        _saleSticker = GNUtils::createSprite(pack->saleImageName);
        if (_saleSticker) {
            // Undoes the holder's scale: 1 / 0.8 = 1.25, and 1.25 * 0.8 = 1. The sticker's
            // position is still scaled, so -180 ends up 144 points left of the holder.
            _saleSticker->setScale(1 / _iconHolder->scaleX());
            addTo(*_iconHolder, _saleSticker, engine::Vec2(-180, 0));
            wobble(*_saleSticker);
        }
        // A non-zero sale type shows an old amount, level with the new amount at -60. Type 0 shows
        // an old price, level with the button at -142, which carries the new price.
        _addOldPrice(*pack, pack->saleType != 0 ? engine::Vec2(-160, -60) : engine::Vec2(-160, -142), true);
    } else {
        if (pack->isSale && !pack->isBundle) {
            _saleSticker = GNUtils::createSprite(pack->saleImageName);
            if (_saleSticker) {
                addTo(*_iconHolder, _saleSticker, engine::Vec2(120, 40));
                wobble(*_saleSticker);
            }
            engine::Vec2 oldPriceAt(-130, -140);
            // Here the old amount goes under the new one, so the new amount moves up from -60 to
            // -45 to make room. An old price sits beside the button and leaves the amount where it
            // was.
            if (pack->saleType != 0) {
                oldPriceAt = engine::Vec2(-28, -85);
                amountAt = engine::Vec2(-28, -45);
            }
            _addOldPrice(*pack, oldPriceAt, false);
        }
        _icon = GNUtils::createSprite(pack->iconName);
        if (_icon) {
            _icon->setScale(pack->isOfferwall ? pack->iconScale : 0.7f);
            _iconHolder->addChild(_icon.get());
        }
    }

    float plateWidth = 220, plateHeight = 50;
    if (_bundleLayout) {
        plateWidth = TextManager::sharedManager()->isEnglish() ? 320 : 380;
        plateHeight = 70;
    }
    // Makes room for the no-ads badge, which is centred near the plate's lower edge. On the narrow
    // card the plate is 50 + 20 + 4 = 74 high, so its edge is 37 below the centre and the badge is
    // 40 below.
    if (pack->isNoMoreAdItem) plateHeight += 20;
    _namePlate = ScalableBgSprite::createWithEmptySpriteName(kEmptyFrame, "shop_number_bg", plateWidth + 4,
                                                             plateHeight + 4, 10, "", 0);
    if (_namePlate) {
        addTo(*_contentNode, _namePlate, _bundleLayout ? kBundlePlatePosition : kPlatePosition);
        _namePlate->tintToColor(engine::Color3B(0, 0, 0));
        _namePlate->updateOpacity(0.4f);
    }
    _addName(*pack, plateWidth);
    const engine::Vec2 plateAt = _bundleLayout ? kBundlePlatePosition : kPlatePosition;
    if (pack->isNoMoreAdItem) {
        _noAdsBadge = GNUtils::createSprite("noMoreAds.png");
        if (_noAdsBadge) {
            if (pack->isBundle) _noAdsBadge->setScale(1.2f);
            addTo(*this, _noAdsBadge, plateAt + engine::Vec2(0, pack->isBundle ? -45.0f : -40.0f), kBadgeZ);
        }
    }

    // Only the first reward is shown as the amount; a pack without rewards shows 0.
    const int amount = pack->rewardAmounts.empty() ? 0 : pack->rewardAmounts.front();
    _amountLabel = bitmapLabel(DravikMathUtil::numberFormatWithCommas(amount));
    if (_amountLabel) {
        _amountLabel->setAnchorPoint(engine::Vec2(0.5f, 0.4f));
        _amountLabel->setScale(0.7f);
        addTo(*this, _amountLabel, amountAt);
        _amountIcon = GNUtils::createSprite(currencyIcon(*pack));
        if (_amountIcon) {
            _amountIcon->setScale(0.85f);
            // The label is centred on x -28, so this puts the icon's centre 34 points past the
            // label's right edge. A label 200 wide at scale 0.7 ends at -28 + 70 = 42, and the
            // icon goes to 70 + 6 = 76.
            addTo(*this, _amountIcon,
                  engine::Vec2(_amountLabel->contentSize().width * _amountLabel->scaleX() / 2 + 6, amountAt.y));
        }
        if (_tabId == TabButtonOfferwall) {
            _amountLabel->setVisible(false);
            if (_amountIcon) _amountIcon->setVisible(false);
        }
    }

    // One sticker at most: best value wins when a pack has both flags.
    if (pack->bestValue)
        _valueSticker = sticker("best_value_sticker.png", "TEXT_SHOP_BEST_VALUE_ITEM", innerWidth - 80);
    else if (pack->mostPopular)
        _valueSticker = sticker("most_popular_sticker.png", "TEXT_SHOP_MOST_POPULAR_ITEM", innerWidth - 80);
    addTo(*this, _valueSticker, kStickerPosition);

    if (pack->hasGift) {
        auto giftText = TextContainer::create(pack->gift.giftLabel, TextStyleGrey, 0.3f, true, 360,
                                              engine::TextHAlign::Center, engine::TextVAlign::Center);
        const engine::Vec2 textAt(-34, -206);
        addTo(*this, giftText, textAt);
        const float textWidth = giftText ? giftText->contentWidth() : 0;
        _giftIcon = GNUtils::createSprite("gift_icon.png");
        // The icon follows the end of the text but never comes further left than 130. A text 200
        // wide gives -34 + 100 + 46 = 112, so 130 is used; one 300 wide gives 162.
        addTo(*this, _giftIcon, engine::Vec2(std::max(textAt.x + textWidth / 2 + 46, 130.0f), -193));
    }

    // The buy button has priority, and the plain one is the fallback. Only the buy button gets the
    // price and the bundle colour. The button is handed in by the caller and may still hang on
    // another node, so it is detached before it is added here.
    std::shared_ptr<ButtonGraphics> button = _buyButton;
    if (!button) button = _plainButton;
    if (button) {
        // Keep its frame update and its loader turning.
        button->removeFromParent(false);
        addTo(*this, button, kButtonPosition, kButtonZ);
        if (_buyButton) {
            if (_bundleLayout) _buyButton->updateBgColor(engine::Color3B(55, 166, 166));
            _buyButton->updatePriceString(pack->priceString);
        }
    }
    return true;
}

// Draws what the sale replaces, crossed out. For sale type 0 that is the price of the original
// pack, looked up by product id; for other types it is the pack's saleOldAmount, and type 1 adds a
// currency icon. Nothing is drawn, not even the cross, when the original pack or the label is
// missing.
void CurrencyShopItem::_addOldPrice(const CurrencyPackInfo& pack, const engine::Vec2& at, bool saleBundle) {
    std::string text = pack.saleOldAmount;
    if (pack.saleType == 0) {
        // The price the pack replaced; no such pack, no old price.
        const auto original = IAPInfo::sharedInfo()->updatedCurrencyPackInfoWithProductId(pack.saleOriginalPId);
        if (!original) return;
        text = original->priceString;
    }
    _oldPriceLabel = GNUtils::createTTFLabel(text, "fonts/Roboto-Bold.ttf", 25);
    if (!_oldPriceLabel) return;
    addTo(*this, _oldPriceLabel, at);
    if (saleBundle) {
        _oldPriceLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        _oldPriceLabel->setOpacity(200);
    } else if (text.size() >= 8) {
        // Shrinks long texts to about the width of seven characters: 8 give a scale of 0.875, 14
        // give 0.5. The length is counted in bytes, so a multi-byte currency sign counts more than
        // once.
        _oldPriceLabel->setScale(7.0f / float(text.size()));
    }
    if (pack.saleType == 1) {
        if (auto icon = GNUtils::createSprite(currencyIcon(pack))) {
            icon->setScale(0.4f);
            const float labelWidth = _oldPriceLabel->contentSize().width;
            // Both positions derive from the label's width, which contentSize gives unscaled. On
            // the narrow card the shrinking above must therefore be multiplied in: a width of 100
            // at scale 1 puts the icon at 50 - 10 = 40.
            addTo(*this, icon,
                  saleBundle ? engine::Vec2(at.x + labelWidth - 6, -60)
                             : engine::Vec2(labelWidth * _oldPriceLabel->scaleX() / 2 - 10, at.y));
        }
    }
    if (auto cross = GNUtils::createSprite("sale_price_cross.png")) {
        cross->setScale(saleBundle ? 1.0f : 0.8f);
        addTo(*this, cross, at);
    }
}

// The narrow card has one line, the item name. A bundle has two: its title, a picture in English
// and a text otherwise, with the main title text above it. In a translated bundle both texts pass
// through _nameText, which ends up pointing at the main title.
void CurrencyShopItem::_addName(const CurrencyPackInfo& pack, float plateWidth) {
    const engine::Vec2 plateAt = _bundleLayout ? kBundlePlatePosition : kPlatePosition;
    auto text = [&](const std::string& value, TextStyles style, float size, const engine::Vec2& at) {
        _nameText = TextContainer::create(value, style, size, false, plateWidth - 10, engine::TextHAlign::Center,
                                          engine::TextVAlign::Center);
        addTo(*this, _nameText, at);
    };
    if (!_bundleLayout) {
        text(pack.itemName, TextStyleGrey, 0.3f, plateAt);
    } else if (TextManager::sharedManager()->isEnglish()) {
        if (auto title = GNUtils::createSprite(pack.bundleTitle)) {
            title->setScale(0.6f);
            addTo(*this, title, plateAt + engine::Vec2(0, -9));
        }
        text(pack.bundleMainTitleText, TextStyleGrey, 0.3f, plateAt + engine::Vec2(0, 20));
    } else {
        text(pack.bundleTitleText, TextStyleTitle, 0.4f, plateAt + engine::Vec2(0, -9));
        text(pack.bundleMainTitleText, TextStyleGrey, 0.3f, plateAt + engine::Vec2(0, 16));
    }
}

// Call it after init has succeeded. Without a pack for the button tag, or without the gift icon
// that init makes only for packs with a gift, it does nothing.
void CurrencyShopItem::addGiftButton() {
    const auto pack = IAPInfo::sharedInfo()->updatedCurrencyPackInfoWithButtonTag(_buttonTag);
    if (!pack || !_giftIcon) return;
    auto graphic = ButtonGraphics::create(ButtonGraphicTypes(pack->isBundle ? kBundleGiftButtonGraphic : kGiftButtonGraphic), "");
    if (!graphic) return;
    _giftButton = GNButtonData::create();
    _giftButton->updateButtonWithSize(graphic->buttonRect, graphic, graphic->buttonNode, kGiftButtonId);
    // The listener captures the tag by value and not the item, so a tap does not depend on the
    // card still existing.
    const int tag = _buttonTag;
    _giftButton->addOnButtonActionListener(
        [tag](engine::Ref*) {
            // The popup shows the pack as it is now.
            const auto current = IAPInfo::sharedInfo()->updatedCurrencyPackInfoWithButtonTag(tag);
            auto popup = IAPGiftPopup::create();
            engine::Scene* scene = engine::Director::shared().runningScene();
            if (!current || !popup || !scene) return;
            scene->addChild(popup.get(), kGiftPopupZ);
            popup->showGiftDetails(current, IAPGiftPopupTypeOffer);
            popup->animateIn();
        },
        true);
    // The button takes over the icon's place. The icon is hidden, not removed, so _giftIcon stays
    // valid.
    addTo(*this, graphic, _giftIcon->position());
    _giftIcon->setVisible(false);
}
