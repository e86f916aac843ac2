/*
 * Assembles one row of an upgrade popup from parts it makes itself and parts handed in by the
 * caller. The icon holder, labels, caption and pointer are children of the block and use
 * coordinates relative to it. The boxes and the buy button are only placed, at positions that
 * include the block's own, and the star bar is added to the popup window. Creation ends by sending
 * the given strings through the same update methods that later refresh the row, and each of these
 * lays out the labels again. As the parts hang under different parents, removeSelf detaches them
 * one by one.
 */
#include "ui/UpgradeBlock.h"

#include "app/Allocators.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "engine/actions/Actions.h"
#include "ui/BuyButton.h"
#include "ui/ScalableBgSprite.h"
#include "ui/UpgradeProgressBar.h"
#include "ui/detail/BlankFrame.h"
#include "ui/detail/BlankSprite.h"

namespace {

constexpr float kBoxWidth = 472, kBoxHeight = 148;
// Both button offsets count from the block's position. At the maximum level, where the caption is
// hidden, the button sits 10 points higher.
const engine::Vec2 kButtonOffset(136, 6);
const engine::Vec2 kMaxLevelButtonOffset(136, 16);
// Counted from the button's position, so the stars move up with it at the maximum level.
constexpr float kStarsBelowButton = 54;
const engine::Vec2 kTitlePosition(-110, 9);
const engine::Vec2 kValuePosition(-110, -19);

// Left alignment lets updateLabelPositions treat a label's x as its left edge when it adds up
// widths. The value and unit labels get a width of 0, since their fit is judged there for the line
// as a whole.
std::shared_ptr<TextContainer> leftBottomText(const std::string& text, TextStyles style, float scale, float width) {
    return TextContainer::create(true, text, style, scale, true, width, 0, engine::TextHAlign::Left,
                                 engine::TextVAlign::Bottom, "");
}

} // namespace

// The result is empty when the base init fails or one of the five title, value and unit labels
// cannot be made.
std::shared_ptr<UpgradeBlock> UpgradeBlock::createWithPosition(
    const engine::Vec2& position, const std::shared_ptr<engine::Node>& popupWindow,
    const std::shared_ptr<BuyButton>& buyButton, const std::shared_ptr<ScalableBgSprite>& fillBox,
    const std::shared_ptr<ScalableBgSprite>& gradientBox, const std::shared_ptr<ScalableBgSprite>& borderBox,
    const std::shared_ptr<engine::Sprite>& icon, const std::string& title, const std::string& currentValue,
    const std::string& currentUnit, const std::string& addedValue, const std::string& addedUnit, int currentLevel,
    int maxLevel) {
    auto block = gn_vantic_allocator<UpgradeBlock>::alloc();
    if (!block->initWithPosition(position, popupWindow, buyButton, fillBox, gradientBox, borderBox, icon, title,
                                 currentValue, currentUnit, addedValue, addedUnit, currentLevel, maxLevel))
        return {};
    return block;
}

UpgradeBlock::~UpgradeBlock() = default;

bool UpgradeBlock::init() {
    if (!GNBase<engine::Sprite>::init()) return false;
    ui_detail::applyBlankFrame(*this, "empty_popup.png");
    return true;
}

bool UpgradeBlock::initWithPosition(const engine::Vec2& p, const std::shared_ptr<engine::Node>& popupWindow,
                                    const std::shared_ptr<BuyButton>& buyButton,
                                    const std::shared_ptr<ScalableBgSprite>& fillBox,
                                    const std::shared_ptr<ScalableBgSprite>& gradientBox,
                                    const std::shared_ptr<ScalableBgSprite>& borderBox,
                                    const std::shared_ptr<engine::Sprite>& icon, const std::string& title,
                                    const std::string& currentValue, const std::string& currentUnit,
                                    const std::string& addedValue, const std::string& addedUnit, int currentLevel,
                                    int maxLevel) {
    if (!init()) return false;
    setPosition(p);
    _buyButton = buyButton;
    _popupWindow = popupWindow;
    _fillBox = fillBox;
    _gradientBox = gradientBox;
    _borderBox = borderBox;
    // The boxes are not children of the block, so they need its position themselves. Each of them
    // may be null.
    for (const auto& box : {_fillBox, _gradientBox, _borderBox})
        if (box) box->setPosition(p);

    const bool atMaximum = currentLevel == maxLevel;
    // Without a button the size is zero: the caption gets a width of 0 and lies 17 above the
    // block's position.
    const engine::Size buttonSize = _buyButton ? _buyButton->buttonRect.size : engine::Size();
    if (_buyButton) _buyButton->setPosition(p + (atMaximum ? kMaxLevelButtonOffset : kButtonOffset));
    // Centred over the button, 11 points above its top edge.
    _upgradeCaption =
        TextContainer::create(TextManager::sharedManager()->localizedStringForKey("TEXT_SHOP_UPGRADE_ITEM"),
                              TextStyleGrey, 0.3f, true, buttonSize.width);
    if (_upgradeCaption) {
        // The caption is a child of the block, so p must not be added. The 17 is the button's own
        // lift of 6 plus the gap of 11: a button 60 high has its top edge at 36, and the caption
        // lies at 47.
        _upgradeCaption->setPosition(kButtonOffset.x, buttonSize.height / 2 + 17);
        addChild(_upgradeCaption);
        _upgradeCaption->setVisible(!atMaximum);
    }
    for (const auto& box : {_fillBox, _gradientBox, _borderBox})
        if (box) box->updateDimensionsWithWidth(kBoxWidth, kBoxHeight);

    _iconHolder = ui_detail::blankSprite("empty_popup.png", engine::Vec2(-170, 0));
    if (_iconHolder) {
        addChild(_iconHolder);
        if (auto bg = ui_detail::framedSprite("upgrade_icon_bg.png")) _iconHolder->addChild(bg.get());
        if (auto glow = ui_detail::framedSprite("upgrade_icon_bg_glow.png")) _iconHolder->addChild(glow.get());
    }

    _starBar = UpgradeProgressBar::createWithCurrentLevel(currentLevel, maxLevel, 150);
    if (_starBar && _popupWindow) {
        // With p at (0, 0) the stars lie at y = 6 - 54 = -48, or at 16 - 54 = -38 at the maximum
        // level. Without a button they are placed 54 below p itself.
        const engine::Vec2 button = _buyButton ? _buyButton->position() : p;
        _starBar->setPosition(button.x, button.y - kStarsBelowButton);
        _popupWindow->addChild(_starBar.get());
    }
    // Comes after the holder has its background and glow, so that the icon is added after them.
    updateIconWithSprite(icon);

    // Must be set before the first layout below: with the initial 0, the added pair would go to a
    // second line whatever the texts.
    _textWidthLimit = kTextWidthLimit;
    _valueScale = kValueScale;
    _unitScale = kUnitScale;
    _titleLabel = leftBottomText(title, TextStyleGrey, 0.3f, kTextWidthLimit);
    _currentValueLabel = leftBottomText("", TextStyleDefault, _valueScale, 0);
    _currentUnitLabel = leftBottomText("", TextStyleDefault, _unitScale, 0);
    _addedValueLabel = leftBottomText("", TextStyleDefault, _valueScale, 0);
    _addedUnitLabel = leftBottomText("", TextStyleDefault, _unitScale, 0);
    // The update methods use these labels without a check, so a block that lacks one is refused.
    if (!_titleLabel || !_currentValueLabel || !_currentUnitLabel || !_addedValueLabel || !_addedUnitLabel)
        return false;
    for (const auto& label : {_titleLabel, _currentValueLabel, _currentUnitLabel, _addedValueLabel, _addedUnitLabel})
        addChild(label);
    updateCurrentPropertyString(currentValue, currentUnit);
    updateAddedPropertyString(addedValue, addedUnit);
    updateLabelPositions();

    _missionHelperIcon = ui_detail::framedSprite("mission_pointer_icon_popup.png", engine::Vec2(240, 20));
    if (_missionHelperIcon) {
        addChild(_missionHelperIcon);
        // Swings between -6 and 6 degrees, 1.2 seconds for a full cycle. Showing and hiding the
        // pointer changes only its visibility and leaves this action alone.
        _missionHelperIcon->run(
            engine::act::forever(engine::act::sequence({engine::act::sineInOut(engine::act::rotateTo(0.6f, -6)),
                                                        engine::act::sineInOut(engine::act::rotateTo(0.6f, 6))})));
        _missionHelperIcon->setVisible(false);
    }
    return true;
}

// Detaches the old icon first, so the holder does not show two at once. A null icon just clears
// the place.
void UpgradeBlock::updateIconWithSprite(const std::shared_ptr<engine::Sprite>& icon) {
    if (_icon) _icon->removeFromParent();
    _icon.reset();
    if (!icon) return;
    _icon = icon;
    if (_iconHolder) _iconHolder->addChild(_icon.get());
}

// Also ends an earlier highlight, since passing false turns value and unit white again.
void UpgradeBlock::updateCurrentPropertyString(const std::string& value, const std::string& unit) {
    updateCurrentPropertyString(value, unit, false);
}

void UpgradeBlock::updateCurrentPropertyString(const std::string& value, const std::string& unit, bool highlight) {
    const engine::Color3B colour = highlight ? addedColour() : engine::Color3B(255, 255, 255);
    _currentValueLabel->updateColor(colour);
    _currentUnitLabel->updateColor(colour);
    // The texts have to change before the layout, which reads their new widths.
    _currentValueLabel->updateText(value);
    _currentUnitLabel->updateText(unit);
    updateLabelPositions();
}

void UpgradeBlock::updateAddedPropertyString(const std::string& value, const std::string& unit) {
    _addedValueLabel->updateColor(addedColour());
    _addedUnitLabel->updateColor(addedColour());
    _addedValueLabel->updateText(value);
    _addedUnitLabel->updateText(unit);
    updateLabelPositions();
}

// Chains the four parts from x = -110 with gaps of 2, 10 and 2, then checks the total. Widths of
// 40, 15, 30 and 15 put them at -110, -68, -43 and -11 and take 99 + 15 = 114, within the limit of
// 156. The gaps use up 14, so widths adding up to 142 still fit on one line.
void UpgradeBlock::updateLabelPositions() {
    _titleLabel->setPosition(kTitlePosition);
    const engine::Vec2 value = kValuePosition;
    _currentValueLabel->setPosition(value);
    const float unitX = value.x + _currentValueLabel->contentWidth() + 2;
    _currentUnitLabel->setPosition(unitX, value.y);
    const float addedX = unitX + _currentUnitLabel->contentWidth() + 10;
    _addedValueLabel->setPosition(addedX, value.y);
    const float addedUnitX = addedX + _addedValueLabel->contentWidth() + 2;
    _addedUnitLabel->setPosition(addedUnitX, value.y);
    if ((addedUnitX - value.x) + _addedUnitLabel->contentWidth() <= _textWidthLimit) return;
    // For a current value 20 high this is -19 - 14 - 10 = -43. The added pair starts again at the
    // left edge there, while the current pair stays where it was put.
    const float secondLine = value.y - 14 - _currentValueLabel->contentHeight() / 2;
    _addedValueLabel->setPosition(value.x, secondLine);
    _addedUnitLabel->setPosition(value.x + _addedValueLabel->contentWidth() + 2, secondLine);
}

void UpgradeBlock::updateProgressBarToLevel(int level) {
    if (_starBar) _starBar->updateCurrentLevel(level);
}

void UpgradeBlock::showMissionHelperIcon() {
    if (_missionHelperIcon) _missionHelperIcon->setVisible(true);
}

void UpgradeBlock::hideMissionHelperIcon() {
    if (_missionHelperIcon) _missionHelperIcon->setVisible(false);
}

// Taking out the block alone would leave the boxes and stars behind, because they are not its
// children. Null parts are skipped, so a block built without boxes or stars can be removed too.
void UpgradeBlock::removeSelf() {
    for (engine::Node* node : std::initializer_list<engine::Node*>{_fillBox.get(), _borderBox.get(), _gradientBox.get(),
                                                                   _iconHolder.get(), _starBar.get()})
        if (node) node->removeFromParent();
    removeFromParent();
}
