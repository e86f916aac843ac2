/*
 * Builds a button face with a price on it and switches it between number, store text, free text,
 * maximum level, locked and loading. The labels and marks are made once in initWithBuyButtonType;
 * later calls show, hide or refill them. A blocking state switches on its own marks and sets
 * isBlocked. updatePrice is the common way back: it clears the marks and the block, then lets
 * updateAppearance choose between the number and the free text. That choice rests on _isFree,
 * which a positive price ends.
 */
#include "ui/BuyButton.h"

#include "app/Allocators.h"
#include "app/DravikMathUtil.h"
#include "app/DravikUtil.h"
#include "app/GNUtils.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "engine/actions/Actions.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Sprite.h"
#include "ui/ScalableBgSprite.h"
#include "ui/detail/NodeVisibility.h"

namespace {

const char* const kNumberFont = "double_font.fnt";
const char* const kStorePriceFont = "fonts/Roboto-Bold.ttf";
constexpr float kStorePriceSize = 25;
constexpr uint8_t kDisabledPriceOpacity = 127;
// Room kept free at the button's left edge when the price is fitted.
constexpr float kPriceMargin = 16;

// Where a type puts its price: the currency it charges, the price scale s and the offset c of the labels from
// the button's right half.
struct PriceLayout {
    int type;
    int currencyType;
    float scale;
    float offset;
};

const PriceLayout kPriceLayouts[] = {
    {48, 0, 0.75f, -58}, {49, 0, 0.5f, -50}, {52, 0, 0.6f, -58},  {53, 1, 0.5f, -58},
    {54, 1, 0.6f, -58},  {58, 1, 0.4f, -42}, {59, 1, 0.65f, -68}, {60, 2, 0.5f, 0},
};
// Returned for a type without a row, never matched by its own type field. Such a button charges
// premium currency (1) at a price scale of 0.5.
const PriceLayout kOtherPriceLayout = {-1, 1, 0.5f, -50};

const PriceLayout& priceLayoutForType(ButtonGraphicTypes type) {
    for (const PriceLayout& layout : kPriceLayouts)
        if (layout.type == type) return layout;
    return kOtherPriceLayout;
}

// The store item of type 60 centres its price on the button.
bool centresPrice(ButtonGraphicTypes type) {
    return type == 60;
}

// These types start without a price string, and stay free until updatePrice is given a positive
// price.
bool startsFree(ButtonGraphicTypes type) {
    return type == 142 || type == 143;
}

std::shared_ptr<engine::Label> numberLabel(engine::TextHAlign alignment) {
    return gn_vantic_allocator<engine::Label>::wrap(engine::Label::createWithBMFont(kNumberFont, "", alignment));
}

// An empty child is skipped, so the result of a failed creation can be passed in unchecked. The
// child starts hidden and waits for its state to show it.
template <typename Node> void addHidden(engine::Node& parent, const std::shared_ptr<Node>& child) {
    if (!child) return;
    parent.addChild(child.get());
    child->setVisible(false);
}

} // namespace

std::shared_ptr<BuyButton> BuyButton::createWithBuyButtonType(ButtonGraphicTypes type, int price,
                                                              const std::string& iconFrameName) {
    std::shared_ptr<BuyButton> button = gn_vantic_allocator<BuyButton>::alloc();
    if (!button->initWithBuyButtonType(type, price, iconFrameName)) return {};
    return button;
}

bool BuyButton::initWithBuyButtonType(ButtonGraphicTypes type, int price, const std::string& iconFrameName) {
    // Has to come first: the code below reads buttonRect and adds labels to _textLayer, which must
    // exist by then.
    if (!initWithType(type, iconFrameName)) return false;
    this->price = price;
    if (startsFree(type))
        _isFree = true;
    else
        _priceString = DravikMathUtil::numberFormatWithCommas(price);
    playsPurchaseSound = true;
    const PriceLayout& layout = priceLayoutForType(type);
    _priceScale = layout.scale;
    currencyType = layout.currencyType;
    const float width = buttonRect.size.width;
    // The offset counts from the right edge. On a face 160 wide, an offset of -58 gives -58 + 80 =
    // 22 right of the centre, which leaves 58 for the currency icon.
    const engine::Vec2 pricePosition = centresPrice(type) ? engine::Vec2() : engine::Vec2(layout.offset + width / 2, 0);

    _priceTTFLabel =
        gn_vantic_allocator<engine::Label>::wrap(engine::Label::createWithTTF("", kStorePriceFont, kStorePriceSize));
    if (_priceTTFLabel) {
        _priceTTFLabel->setPosition(pricePosition);
        _priceTTFLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        addHidden(*_textLayer, _priceTTFLabel);
    }

    // The number's right edge sits at the price position, left of the currency icon.
    _priceLabel = numberLabel(engine::TextHAlign::Right);
    if (_priceLabel) {
        _priceLabel->setDimensions(-1, _priceLabel->dimensions().height);
        _textLayer->addChild(_priceLabel.get());
        _priceLabel->setScale(_priceScale);
        // With the anchor at the right edge, a longer number grows to the left, away from the
        // icon. The centred type grows to both sides.
        _priceLabel->setAnchorPoint(centresPrice(type) ? engine::Vec2(0.5f, 0.4f) : engine::Vec2(1, 0.4f));
        _priceLabel->setPosition(pricePosition);
    }
    // On the same face 160 wide this is -58 + 160 - 16 = 86. A number that ends at 22 then reaches
    // left to -64, which is 16 inside the edge at -80.
    _priceMaxWidth = layout.offset + width - kPriceMargin;

    _freeLabel = numberLabel(engine::TextHAlign::Center);
    if (_freeLabel) {
        _freeLabel->setScale(_priceScale);
        _freeLabel->setAnchorPoint(engine::Vec2(0.5f, 0.4f));
        addHidden(*_textLayer, _freeLabel);
    }

    // The plate and the marks made after it are children of the button itself, not of buttonNode,
    // so they can still be seen when a state hides buttonNode.
    _lockPlate =
        ScalableBgSprite::createWithEmptySpriteName("empty_popup.png", "shop_number_bg", 140, 36, 10, std::string(), 0);
    if (_lockPlate) {
        _lockPlate->setPosition(-6, 0);
        _lockPlate->tintToColor(engine::Color3B(0, 0, 0));
        _lockPlate->updateOpacity(0.4f);
        addHidden(*this, _lockPlate);
    }

    const auto centre = engine::TextHAlign::Center;
    const auto middle = engine::TextVAlign::Center;
    _unlockText = TextContainer::create("", TextStyleDefault, _priceScale * 0.65f, true, 120, centre, middle);
    if (_unlockText) {
        _unlockText->setPosition(-8, 0);
        addHidden(*this, _unlockText);
    }
    _lockIcon = GNUtils::createSprite("general_hud_lock.png", engine::Vec2(64, 4), 0.5f);
    addHidden(*this, _lockIcon);
    _maxLevelText = TextContainer::create("", TextStyleGrey, _priceScale * 0.8f, true, 200, 0, centre, middle);
    addHidden(*this, _maxLevelText);

    _runningLabel = numberLabel(engine::TextHAlign::Center);
    if (_runningLabel) {
        _runningLabel->setScale(_priceScale);
        _runningLabel->setAnchorPoint(engine::Vec2(0.5f, 0.4f));
        addHidden(*this, _runningLabel);
    }
    _loader = GNUtils::createSprite("small_loader_icon.png");
    if (_loader) {
        // One turn a second, started once here. showLoader and hideLoader just switch the icon's
        // visibility and never restart the action.
        _loader->run(engine::act::forever(engine::act::rotateBy(1, 360)));
        addHidden(*this, _loader);
    }

    // Comes last because it needs the labels, _priceScale and _priceMaxWidth set above.
    updateAppearance();
    return true;
}

void BuyButton::updatePrice(int price) {
    // A price of 0 leaves the flag as it is: a free button stays free after updatePrice(0), but
    // shows a number after updatePrice(250).
    if (price > 0) _isFree = false;
    this->price = price;
    _priceString = DravikMathUtil::numberFormatWithCommas(price);
    isBlocked = false;
    ui_detail::setNodesVisible({_priceTTFLabel.get(), _maxLevelText.get(), _unlockText.get(), _lockIcon.get(),
                                _lockPlate.get(), _runningLabel.get(), _loader.get()},
                               false);
    ui_detail::setNodesVisible({_priceLabel.get(), _iconLayer.get(), buttonNode.get()}, true);
    // Must follow the line that shows the price label and the icon layer, because for a free
    // button it hides both again.
    updateAppearance();
}

void BuyButton::updatePriceString(const std::string& text) {
    // The reset comes first, since it hides the store text and shows the number; the other way
    // round it would undo the swap below. The price field is 0 afterwards, so the amount exists
    // only as text.
    updatePrice(0);
    ui_detail::setNodesVisible({_priceLabel.get()}, false);
    ui_detail::setNodesVisible({_priceTTFLabel.get()}, true);
    if (_priceTTFLabel) _priceTTFLabel->setString(text);
}

void BuyButton::updateAsFreeWithText(const std::string& text) {
    _freeText = text;
    if (_freeLabel) _freeLabel->setString(text);
    // Set before updatePrice(0), which keeps the flag for 0 and so ends in the free branch of
    // updateAppearance. The label already holds the new text by then, so the fit is made for the
    // right words.
    _isFree = true;
    updatePrice(0);
}

// updatePrice brings the number, the icon layer and buttonNode back; a store price text has to be
// set again with updatePriceString.
void BuyButton::_hidePriceAndFace() {
    ui_detail::setNodesVisible({_priceTTFLabel.get(), _priceLabel.get(), _iconLayer.get(), buttonNode.get()}, false);
}

void BuyButton::updateToMaxLevel() {
    // Set whether or not the text could be made, so the block does not depend on what is drawn.
    isBlocked = true;
    if (_maxLevelText) {
        _maxLevelText->updateText(TextManager::sharedManager()->localizedStringForKey("TEXT_BUY_BUTTON_MAX_UPGRADE"));
        _maxLevelText->setVisible(true);
    }
    _hidePriceAndFace();
}

void BuyButton::updateToUnlockedAtLevel(int level) {
    isBlocked = true;
    if (_unlockText) {
        const std::string text = TextManager::sharedManager()->localizedStringForKey("TEXT_SHOP_UNLOCKS_AT_LEVEL");
        _unlockText->updateText(GNUtils::textWithNumber(text, level));
        _unlockText->setVisible(true);
    }
    ui_detail::setNodesVisible({_lockIcon.get(), _lockPlate.get()}, true);
    _hidePriceAndFace();
}

void BuyButton::updateToMachineRunning() {
    isBlocked = true;
    if (_runningLabel) {
        _runningLabel->setString("");
        _runningLabel->setVisible(true);
    }
    _hidePriceAndFace();
}

void BuyButton::showLoader() {
    ui_detail::setNodesVisible({_loader.get()}, true);
    isBlocked = true;
    // The number label is left out, because updatePriceString has already hidden it on a button
    // with a store price.
    ui_detail::setNodesVisible({_priceTTFLabel.get(), _iconLayer.get(), buttonNode.get()}, false);
}

void BuyButton::hideLoader() {
    ui_detail::setNodesVisible({_loader.get()}, false);
    isBlocked = false;
    ui_detail::setNodesVisible({_priceTTFLabel.get(), _iconLayer.get(), buttonNode.get()}, true);
}

// The deltas add up: two calls with a dx of 5 move the number and the icon layer by 10. The width
// allowed for the number does not change.
void BuyButton::repositionPriceLAbelsWithDeltas(float dx, float dy) {
    const engine::Vec2 delta(dx, dy);
    if (_priceLabel) _priceLabel->setPosition(_priceLabel->position() + delta);
    if (_iconLayer) _iconLayer->setPosition(_iconLayer->position() + delta);
}

// Changes only the look and leaves isBlocked alone; disableButtonWithState does both. The number
// belongs to this class, so it is dimmed here, to 127 of 255 or about half.
void BuyButton::showDisabledState() {
    ButtonGraphics::showDisabledState();
    if (_priceLabel) _priceLabel->setOpacity(kDisabledPriceOpacity);
}

void BuyButton::showEnabledState() {
    ButtonGraphics::showEnabledState();
    if (_priceLabel) _priceLabel->setOpacity(255);
}

void BuyButton::disableButtonWithState() {
    // Naming the base class skips virtual dispatch, so this does not run a subclass's override of
    // showDisabledState.
    ButtonGraphics::showDisabledState();
    isBlocked = true;
    if (_priceLabel) _priceLabel->setOpacity(kDisabledPriceOpacity);
}

void BuyButton::enableButtonWithState() {
    ButtonGraphics::showEnabledState();
    isBlocked = false;
    if (_priceLabel) _priceLabel->setOpacity(255);
}

void BuyButton::updateAppearance() {
    if (_isFree) {
        if (_priceLabel) {
            _priceLabel->setString("");
            _priceLabel->setVisible(false);
        }
        ui_detail::setNodesVisible({_iconLayer.get()}, false);
        ui_detail::setNodesVisible({_freeLabel.get()}, true);
        // The fit depends on the text, so the string has to be set before this call.
        if (_freeLabel) DravikUtil::scaleLabel(_freeLabel, _priceMaxWidth, _priceScale);
        return;
    }
    // The icons are shown again here, but the number label is not: updatePrice does that. A
    // separate call therefore cannot bring back a number that updatePriceString has hidden.
    ui_detail::setNodesVisible({_iconLayer.get()}, true);
    if (_priceLabel) {
        _priceLabel->setString(_priceString);
        DravikUtil::scaleLabel(_priceLabel, _priceMaxWidth, _priceScale);
    }
    ui_detail::setNodesVisible({_freeLabel.get()}, false);
}
