/*
 * Builds the gift popup in two steps: init lays out the box, the artwork and a default
 * description, then showGiftDetails fills in a pack's texts and adds a column for each gift.
 * lookOf turns a gift's type and value into icon, amount and name, and addText makes the text
 * nodes. Everything hangs on the content root, so the opening scale moves it as one piece.
 */
#include "kiosk/IAPGiftPopup.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/HardwareDetection.h"
#include "app/TextContainer.h"
#include "content/AccessoryInfo.h"
#include "content/ItemsInfo.h"
#include "engine/actions/Actions.h"
#include "engine/base/Ref.h"
#include "services/CurrencyPackInfo.h"
#include "ui/ScalableBgSprite.h"

namespace {

namespace act = engine::act;
// Stands in the description until showGiftDetails supplies the pack's own text; without a pack it
// stays.
constexpr const char* kOfferText = "Buy this package and get the following items for free!";

// What one gift column shows; an empty string means that the part has nothing to display.
struct GiftLook {
    std::string icon, amount, name;
};

// The meaning of value depends on the type. For types 0 and 1 it is an amount, so 50 reads "+50";
// for type 2 it is an accessory id and must not be shown as a number. Other types keep the amount
// but get no icon or name.
GiftLook lookOf(const InAppGift& gift) {
    const std::string plus = GNUtils::sprintf("+%d", gift.value);
    switch (gift.type) {
    case 0: return {"premium_amount_icon_currency.png", plus, "Plutonium"};
    case 1: return {"cash_amount_icon_currency.png", plus, "Coins"};
    case 2: {
        // One accessory, whatever the value; one the tables do not know has no icon and no name.
        auto accessory = ItemsInfo::accessoryInfoWithId(AccessoryIds(gift.value));
        return {accessory ? accessory->tabFrame : "", "+1", accessory ? accessory->name : ""};
    }
    default: break;
    }
    return {"", plus, ""};
}

// The result may be empty, in which case nothing was added to the parent.
std::shared_ptr<TextContainer> addText(engine::Node& parent, const std::string& text, TextStyles style, float scale,
                                       const engine::Vec2& at) {
    auto node = TextContainer::create(text, style, scale, false, 400, engine::TextHAlign::Center,
                                      engine::TextVAlign::Center);
    if (node) {
        node->setPosition(at);
        parent.addChild(node.get());
    }
    return node;
}

} // namespace

std::shared_ptr<IAPGiftPopup> IAPGiftPopup::create() {
    auto popup = gn_vantic_allocator<IAPGiftPopup>::alloc();
    if (!popup->init()) return {};
    return popup;
}

bool IAPGiftPopup::init() {
    // Type and size are set ahead of the base init, while the content root is used only after that
    // init has succeeded.
    _popupType = kPopupType;
    _size = engine::Size(530, 430);
    if (!PopupController::init()) return false;
    _giftBox = ScalableBgSprite::createWithEmptySpriteName("empty_popup.png", "popup_box_color", 450, 280, 16, 0);
    if (_giftBox) {
        _giftBox->tintToColor({97, 98, 92});
        _giftBox->setPosition(0, -40);
        _contentRoot->addChild(_giftBox.get());
    }
    _giftBoxBorder = ScalableBgSprite::createWithEmptySpriteName("empty_popup.png", "popup_box_border", 450, 280, 16, 0);
    if (_giftBoxBorder) {
        _giftBoxBorder->setPosition(0, -40);
        _contentRoot->addChild(_giftBoxBorder.get());
    }
    _giftDescription = addText(*_contentRoot, kOfferText, TextStyleOutlinedGrey, 0.3f, {0, 0});
    if (auto glow = GNUtils::createSprite("gift_glow.png", {0, 80}, 0.9f)) _contentRoot->addChild(glow.get());
    if (auto icon = GNUtils::createSprite("gift_icon.png", {0, 90}, 0.7f)) _contentRoot->addChild(icon.get());
    return true;
}

// Columns are added without removing earlier ones, so a second call would draw another set over
// the first. The pack and type are stored even when the pack is empty.
void IAPGiftPopup::showGiftDetails(const std::shared_ptr<CurrencyPackInfo>& pack, IAPGiftPopupType type) {
    _pack = pack;
    _giftType = type;
    if (!pack) return;
    const InAppGiftModel& gift = pack->gift;
    updateTitleTextWithImage(TitleImageTypeGift, gift.giftTitle);
    if (_giftDescription)
        _giftDescription->updateText(type == IAPGiftPopupTypeOffer ? gift.giftOfferText : gift.giftReceivedText);

    static const float kOne[] = {0}, kTwo[] = {-60, 60}, kThree[] = {-120, 0, 120};
    const std::size_t n = gift.gifts.size();
    // With no gifts, or more than three, there is no column layout and the popup keeps just its
    // title and description.
    const float* columns = n == 1 ? kOne : n == 2 ? kTwo : n == 3 ? kThree : nullptr;
    if (!columns) return;
    for (std::size_t i = 0; i < n; ++i) {
        // For the last of three gifts x is 120: the icon sits at (120, -80), the amount at (150,
        // -100) and the name at (120, -140).
        const float x = columns[i];
        const GiftLook look = lookOf(gift.gifts[i]);
        if (auto glow = GNUtils::createSprite("big_icon_glow.png", {x, -80}, 0.5f)) _contentRoot->addChild(glow.get());
        auto icon = GNUtils::createSpriteOrBlank(look.icon);
        if (icon) {
            icon->setPosition(x, -80);
            icon->setScale(n == 3 && i == 2 ? 0.9f : 1);
            _contentRoot->addChild(icon.get());
        }
        // Pushed even when empty, as are the texts below, so one index refers to the same gift in
        // all three lists.
        _giftIcons.push_back(icon);
        _amountTexts.push_back(addText(*_contentRoot, look.amount, TextStyleBitmap, 0.6f, {x + 30, -100}));
        _nameTexts.push_back(addText(*_contentRoot, look.name, TextStyleOutlinedGrey, 0.3f, {x, -140}));
    }
}

bool IAPGiftPopup::touchBegan(engine::Touch*, engine::Event*) {
    return true; // nothing under the popup gets the touch
}

void IAPGiftPopup::touchMoved(engine::Touch*, engine::Event*) {}
void IAPGiftPopup::touchCancelled(engine::Touch*, engine::Event*) {}
void IAPGiftPopup::touchEnded(engine::Touch*, engine::Event*) {}

void IAPGiftPopup::onKeyReleased(engine::KeyCode key, engine::Event* event) {
    // The back key stops here: the popup stays and the scene below never hears it.
    if (key == engine::KeyCode::Back && event) event->stop();
}

void IAPGiftPopup::animateIn() {
    _animatedIn = true;
    // The resting scale is smaller on the iPhone X class of screens, 0.85 instead of 1.
    _contentRoot->run(act::backOut(act::scaleTo(0.2f, HardwareDetection::isIphoneX() ? 0.85f : 1.0f)));
}

void IAPGiftPopup::animateOut() {
    _contentRoot->stopAllActions();
    _contentRoot->run(act::backIn(act::scaleTo(0.15f, 0.01f)));
    // Gone at once; the scale above never shows. The close button's press is still on the stack.
    engine::RefGuard keep(this);
    removeFromParent(true);
}
