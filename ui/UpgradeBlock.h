#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <string>

class BuyButton;
class ScalableBgSprite;
class TextContainer;
class UpgradeProgressBar;

// One row of an upgrade popup: three boxes, the item's icon in a glowing holder, a title, the property's current
// value and what the next level adds, a row of level stars and a buy button with a caption above it, and a rocking
// pointer a mission can show. The boxes and stars live in the popup's window node and the button in its content
// root, so a block goes through PopupController::removeAllUpgradeBlocks (or removeSelf plus removeBuyButton).
class UpgradeBlock : public GNBase<engine::Sprite> {
public:
    static constexpr float kTextWidthLimit = 156;
    static constexpr float kValueScale = 0.4f, kUnitScale = 0.3f;
    static engine::Color3B addedColour() { return {90, 235, 90}; }

    static std::shared_ptr<UpgradeBlock>
    createWithPosition(const engine::Vec2& position, const std::shared_ptr<engine::Node>& popupWindow,
                       const std::shared_ptr<BuyButton>& buyButton, const std::shared_ptr<ScalableBgSprite>& fillBox,
                       const std::shared_ptr<ScalableBgSprite>& gradientBox,
                       const std::shared_ptr<ScalableBgSprite>& borderBox, const std::shared_ptr<engine::Sprite>& icon,
                       const std::string& title, const std::string& currentValue, const std::string& currentUnit,
                       const std::string& addedValue, const std::string& addedUnit, int currentLevel, int maxLevel);
    ~UpgradeBlock() override;
    bool init() override;
    virtual bool
    initWithPosition(const engine::Vec2& position, const std::shared_ptr<engine::Node>& popupWindow,
                     const std::shared_ptr<BuyButton>& buyButton, const std::shared_ptr<ScalableBgSprite>& fillBox,
                     const std::shared_ptr<ScalableBgSprite>& gradientBox,
                     const std::shared_ptr<ScalableBgSprite>& borderBox, const std::shared_ptr<engine::Sprite>& icon,
                     const std::string& title, const std::string& currentValue, const std::string& currentUnit,
                     const std::string& addedValue, const std::string& addedUnit, int currentLevel, int maxLevel);

    // The caller places and scales the new icon.
    void updateIconWithSprite(const std::shared_ptr<engine::Sprite>& icon);
    void updateCurrentPropertyString(const std::string& value, const std::string& unit);
    void updateCurrentPropertyString(const std::string& value, const std::string& unit, bool highlight);
    void updateAddedPropertyString(const std::string& value, const std::string& unit);
    // One line when it fits the width limit, else the added pair on a second line.
    void updateLabelPositions();
    void updateProgressBarToLevel(int level);
    void showMissionHelperIcon();
    void hideMissionHelperIcon();
    // Everything but the buy button leaves its parent.
    void removeSelf();
    // The golden look of a row has no drawing of its own.
    void tintBgToGolden() {}

    std::string typeName() const override { return "UpgradeBlock"; }
    const std::shared_ptr<BuyButton>& buyButton() const { return _buyButton; }
    const std::shared_ptr<UpgradeProgressBar>& starBar() const { return _starBar; }
    const std::shared_ptr<TextContainer>& titleLabel() const { return _titleLabel; }
    const std::shared_ptr<TextContainer>& currentValueLabel() const { return _currentValueLabel; }
    const std::shared_ptr<TextContainer>& currentUnitLabel() const { return _currentUnitLabel; }
    const std::shared_ptr<TextContainer>& addedValueLabel() const { return _addedValueLabel; }
    const std::shared_ptr<TextContainer>& addedUnitLabel() const { return _addedUnitLabel; }
    const std::shared_ptr<TextContainer>& upgradeCaption() const { return _upgradeCaption; }
    const std::shared_ptr<engine::Sprite>& missionHelperIcon() const { return _missionHelperIcon; }
    const std::shared_ptr<engine::Sprite>& iconHolder() const { return _iconHolder; }
    const std::shared_ptr<ScalableBgSprite>& fillBox() const { return _fillBox; }

protected:
    UpgradeBlock() = default;

private:
    std::shared_ptr<engine::Node> _popupWindow;
    std::shared_ptr<engine::Sprite> _icon;
    std::shared_ptr<engine::Sprite> _iconHolder;
    std::shared_ptr<engine::Sprite> _missionHelperIcon;
    std::shared_ptr<ScalableBgSprite> _fillBox, _borderBox, _gradientBox;
    std::shared_ptr<UpgradeProgressBar> _starBar;
    std::shared_ptr<TextContainer> _titleLabel;
    std::shared_ptr<TextContainer> _currentValueLabel, _currentUnitLabel;
    std::shared_ptr<TextContainer> _addedValueLabel, _addedUnitLabel;
    std::shared_ptr<TextContainer> _upgradeCaption;
    float _textWidthLimit = 0;
    float _valueScale = 0, _unitScale = 0;
    std::shared_ptr<BuyButton> _buyButton;
};
