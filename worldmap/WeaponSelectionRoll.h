#pragma once

#include "app/GNBase.h"
#include "content/AccessoryInfo.h"
#include "content/EquipmentIds.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <vector>

class BuyButton;
class ButtonGraphics;
class CircleTimer;
struct GameDataForAccessory;
class ItemsInfo;
class MachineBuildButton;
class MaskedContainer;
class RefillIndicator;
class ScrollController;
class TextContainer;
class WeaponSelectionItem;
struct GameDataForEquipment;

// One chooser of the droid popup's equipment view: a clipped column of entries the player drags; the entry at rest
// in the middle is the choice. Entries squash and fade away from the middle, the roll glides off entries that
// cannot be used, and for the chosen weapon it runs the restock timer and shows the restock purchase. The popup
// owns the buttons and texts it shows and hides and supplies the scroll controller.
class WeaponSelectionRoll : public GNBase<engine::Sprite> {
public:
    static constexpr float kItemSpacing = 110;     // points between entries
    static constexpr float kAreaWidth = 176;       // the visible window, points
    static constexpr float kAreaHeight = 218;
    static constexpr float kFadeDistance = 60;     // points from the middle at which a name has faded out
    static constexpr float kFlattenDistance = 200; // points from the middle at which an entry is flattest
    static constexpr float kRestDistance = 30;     // points off the middle that count as fully moving
    static constexpr float kAtRest = 0.01f;        // rest ratios below this count as still
    static constexpr int kSettleFrames = 30;       // still frames on an unusable entry before the glide
    static constexpr int kTimerFrames = 20;        // the restock figures are refreshed every 20th frame

    // Empty when the node cannot be made. The offer button may be empty.
    static std::shared_ptr<WeaponSelectionRoll>
    createWithEquipmentType(EquipmentTypes kind, const std::shared_ptr<MaskedContainer>& mask,
                            const std::shared_ptr<BuyButton>& stockButton, const std::shared_ptr<TextContainer>& stockText,
                            const std::shared_ptr<RefillIndicator>& indicator,
                            const std::shared_ptr<MachineBuildButton>& upgradeButton,
                            const std::shared_ptr<ButtonGraphics>& offerButton);

    static engine::Rect rollArea() { return {-kAreaWidth / 2, -kAreaHeight / 2, kAreaWidth, kAreaHeight}; }
    static float itemSpacing() { return kItemSpacing; }
    float contentHeight() const;
    void addScrollController(const std::shared_ptr<ScrollController>& controller) { _scrollController = controller; }

    // Jumps to the first entry of that id; to the last entry when none has it.
    void equipItem(EquipmentIds id);
    // Jumps to the first entry of that accessory (0: the none entry); stays when none has it.
    void equipAccessoryItem(AccessoryIds id);
    EquipmentIds selectedEquipment() const;
    // What closing the popup stores: the chosen item when owned, else the last owned entry's; empty for none.
    std::shared_ptr<GameDataForEquipment> gamedataForUsableItem() const;
    std::shared_ptr<GameDataForAccessory> accessoryDataForUsableItem() const;

    // The restock arithmetic of the chosen weapon; changes its record in memory only.
    void updateTimer();
    // After the popup sold a restock.
    void itemAmmoStocked();
    void switchToUsableItem();
    void updateSelectedItem(const std::shared_ptr<WeaponSelectionItem>& item);
    void showAndEnable();
    void hideAndDisable();
    void updateEquipmentUpgradeButton();
    void showUpgradeButton();
    void hideUpgradeButton();
    void hideUpgradeButtonForTutorial();
    void removeAllItems();
    // The popup has read the choice: the roll lets go of it and stops.
    void animatedOut();

    void update(float dt) override;

    EquipmentTypes kind() const { return _kind; }
    const std::vector<std::shared_ptr<WeaponSelectionItem>>& items() const { return _items; }
    const std::shared_ptr<WeaponSelectionItem>& selectedItem() const { return _selectedItem; }
    const std::shared_ptr<GameDataForEquipment>& equipmentRecord() const { return _equipmentRecord; }
    const std::shared_ptr<engine::Sprite>& content() const { return _content; }
    CircleTimer* circleTimer() const { return _circleTimer.get(); }
    TextContainer* title() const { return _title.get(); }
    ScrollController* scrollController() const { return _scrollController.get(); }
    bool allUnlimited() const { return _allUnlimited; }
    bool stockOffered() const { return _stockOffered; }
    int stockPrice() const { return _stockPrice; }
    bool isActive() const { return _active; }
    bool isHidden() const { return _hidden; }
    std::string typeName() const override { return "WeaponSelectionRoll"; }

protected:
    WeaponSelectionRoll() = default;

private:
    bool initWithEquipmentType(EquipmentTypes kind, const std::shared_ptr<MaskedContainer>& mask,
                               const std::shared_ptr<BuyButton>& stockButton,
                               const std::shared_ptr<TextContainer>& stockText,
                               const std::shared_ptr<RefillIndicator>& indicator,
                               const std::shared_ptr<MachineBuildButton>& upgradeButton,
                               const std::shared_ptr<ButtonGraphics>& offerButton);
    void _fillWeaponEntries();
    void _fillAccessoryEntries();
    void _addEntry(const std::shared_ptr<WeaponSelectionItem>& item);
    void _showStockControls(bool shown, bool withText);
    bool _isOwned(const WeaponSelectionItem& item) const;
    int _middleIndex() const;
    bool isAccessoryRoll() const { return _kind == EquipmentTypeAccessory; }

    EquipmentTypes _kind = EquipmentTypeNone;
    std::shared_ptr<engine::Sprite> _background, _content;
    std::shared_ptr<MaskedContainer> _mask;
    std::vector<std::shared_ptr<WeaponSelectionItem>> _items; // entry i at (0, kItemSpacing x i)
    std::shared_ptr<WeaponSelectionItem> _selectedItem;
    std::shared_ptr<GameDataForEquipment> _equipmentRecord;
    std::shared_ptr<ItemsInfo> _equipmentInfo;
    std::shared_ptr<CircleTimer> _circleTimer;
    std::shared_ptr<TextContainer> _title;
    std::shared_ptr<BuyButton> _stockButton;
    std::shared_ptr<ButtonGraphics> _offerButton;
    std::shared_ptr<TextContainer> _stockText;
    std::shared_ptr<RefillIndicator> _refillIndicator;
    std::shared_ptr<MachineBuildButton> _upgradeButton;
    std::shared_ptr<ScrollController> _scrollController;
    bool _allUnlimited = false;
    bool _timerHidden = false;
    bool _stockOffered = false;
    int _stockPrice = 1;
    int _settleCounter = 0; // still frames on an unusable entry
    bool _timerRunOnce = false;
    bool _upgradeHiddenForTutorial = false;
    bool _hidden = false;
    bool _active = false;
};
