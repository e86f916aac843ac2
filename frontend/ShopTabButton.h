#pragma once

#include "app/GNBase.h"
#include "content/AccessoryInfo.h"
#include "content/EquipmentIds.h"
#include "content/MachineIds.h"
#include "engine/nodes/Sprite.h"
#include "frontend/ShopViews.h"

#include <memory>

namespace engine {
class Label;
}
class ScalableBgSprite;
class TextContainer;
class UpgradeProgressBar;

// One tab of the shop's equipment, extras and squeezer strips: the item's icon with its shadow, its state (price,
// lock with the unlock level, check mark, upgrade stars) and the selected or unselected look.
class ShopTabButton : public GNBase<engine::Sprite> {
public:
    // Given for liking the game's page: its tab and page show no price.
    static constexpr AccessoryIds kLikeUsAccessory = AccessoryIdHuntingHat;

    // Empty when the sprite cannot be made.
    static std::shared_ptr<ShopTabButton> createWithItemId(TabButtons tab);
    virtual bool initWithItemId(TabButtons tab);
    bool init() override;

    // Shows the tab selected or not, and the item's current state.
    void subViewUpdated(TabButtons selected);
    // Takes the mission pointer off the tab, when it has one.
    void removeHelperIcon();

    // Tabs 47 to 83 give tab - 45; every other value gives machine 1.
    static MachineIds machineIdWithTabId(TabButtons tab);
    // Machines 2 to 38 give machine + 45; every other value gives tab 46.
    static TabButtons tabButtonIdWithMachineId(MachineIds machine);
    // The jetpacks and every unlisted value give tab 1.
    static TabButtons tabButtonIdWithEquipmentId(EquipmentIds equipment);

    TabButtons tabId() const { return _tabId; }
    EquipmentIds equipmentId() const { return _equipmentId; }
    AccessoryIds accessoryId() const { return _accessoryId; }
    MachineIds machineId() const { return _machineId; }
    ShopSubViewTypes subViewType() const { return _subViewType; }
    bool hasPointer() const { return _hasPointer; }

    // The mission pointer is placed by the shop; the tab only holds it.
    void setMissionPointer(const std::shared_ptr<engine::Node>& pointer);

    const std::shared_ptr<engine::Node>& contentNode() const { return _contentNode; }
    const std::shared_ptr<engine::Sprite>& iconHolder() const { return _iconHolder; }
    const std::shared_ptr<engine::Sprite>& icon() const { return _icon; }
    const std::shared_ptr<engine::Sprite>& shadow() const { return _shadow; }
    const std::shared_ptr<engine::Sprite>& lockIcon() const { return _lockIcon; }
    const std::shared_ptr<engine::Sprite>& checkMark() const { return _checkMark; }
    const std::shared_ptr<engine::Sprite>& currencyIcon() const { return _currencyIcon; }
    const std::shared_ptr<engine::Sprite>& likeUsIcon() const { return _likeUsIcon; }
    const std::shared_ptr<ScalableBgSprite>& colourBackground() const { return _colourBackground; }
    const std::shared_ptr<ScalableBgSprite>& border() const { return _border; }
    const std::shared_ptr<ScalableBgSprite>& pressedBorder() const { return _pressedBorder; }
    const std::shared_ptr<engine::Node>& shine() const { return _shine; }
    const std::shared_ptr<ScalableBgSprite>& numberPlate() const { return _numberPlate; }
    // A bitmap-font label, or the like-us text's container.
    const std::shared_ptr<engine::Node>& priceLabel() const { return _priceLabel; }
    const std::shared_ptr<TextContainer>& unlockText() const { return _unlockText; }
    const std::shared_ptr<UpgradeProgressBar>& upgradeStars() const { return _upgradeStars; }

protected:
    ShopTabButton() = default;

private:
    void _buildSqueezerElements();
    void _buildAccessoryElements();
    void _buildEquipmentElements();
    void _addIconAndShadow(const std::string& frame, float scale);
    void _addPriceLabel(int price, float x);
    void _addUnlockText(const std::string& text, float x);
    void _hideStateElements();
    void _refreshSqueezer();
    void _refreshAccessory();
    void _refreshEquipment();

    bool _hasPointer = false;
    TabButtons _tabId = TabButtonNone;
    EquipmentIds _equipmentId = static_cast<EquipmentIds>(-2);
    AccessoryIds _accessoryId = AccessoryIdNone;
    MachineIds _machineId = MachineIdNone;
    ShopSubViewTypes _subViewType = ShopSubViewNone;

    std::shared_ptr<engine::Node> _contentNode;
    std::shared_ptr<engine::Node> _missionPointer;
    std::shared_ptr<engine::Sprite> _iconHolder;
    std::shared_ptr<engine::Sprite> _icon;
    std::shared_ptr<engine::Sprite> _shadow;
    std::shared_ptr<engine::Sprite> _lockIcon;
    std::shared_ptr<engine::Sprite> _checkMark;
    std::shared_ptr<engine::Sprite> _currencyIcon;
    std::shared_ptr<ScalableBgSprite> _colourBackground;
    std::shared_ptr<ScalableBgSprite> _border;
    std::shared_ptr<ScalableBgSprite> _pressedBorder;
    std::shared_ptr<engine::Node> _shine;
    std::shared_ptr<ScalableBgSprite> _shineBackground;
    std::shared_ptr<ScalableBgSprite> _numberPlate;
    std::shared_ptr<engine::Sprite> _likeUsIcon;
    std::shared_ptr<engine::Node> _priceLabel;
    std::shared_ptr<TextContainer> _unlockText;
    std::shared_ptr<UpgradeProgressBar> _upgradeStars;

    engine::Vec2 _shadowOffset;
    engine::Vec2 _iconHolderRestPosition;
    engine::Vec2 _shineRestPosition;
};
