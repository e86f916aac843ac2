#pragma once

#include "app/GNBase.h"
#include "content/EquipmentIds.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <vector>

namespace engine {
class Label;
}

// One slot of the hunt's inventory: the icon of a weapon, bait or trap, its count and how many of its kind may be
// used in one hunt. The owner links the count label, raises and lowers the counts and adds up the uses of a
// group: slots of one group share its limit (the trap and the tesla trap share their two uses).
class InventoryItem : public GNBase<engine::Sprite> {
public:
    static constexpr int kNoLimit = -1;
    static constexpr int kNoGroup = -1;

    // Empty when the blank frame cannot make the sprite.
    static std::shared_ptr<InventoryItem> createWithItemId(EquipmentIds itemId, int count);
    bool initWithItemId(EquipmentIds itemId, int count);

    std::shared_ptr<engine::Label> getLinkedLabel() const { return _linkedLabel.lock(); }
    void linkLabel(const std::shared_ptr<engine::Label>& label) { _linkedLabel = label; }

    void selectItem();
    void deselectItem();
    void disableItem();
    void itemPressed();
    void itemReleased();

    EquipmentIds itemId() const { return _itemId; }
    bool isWeapon() const { return _isWeapon; }
    bool isBait() const { return _isBait; }
    bool isTrap() const { return _isTrap; }
    int usageLimit() const { return _usageLimit; }
    int usageGroup() const { return _usageGroup; }
    const std::shared_ptr<engine::Sprite>& icon() const { return _icon; }
    std::string typeName() const override { return "InventoryItem"; }

    // Items left; the owner raises and lowers it.
    int count() const { return _count; }
    void setCount(int count) { _count = count; }
    // Items of this slot used in this hunt.
    int usedCount() const { return _usedCount; }
    void itemUsed() { ++_usedCount; }
    void itemUseGivenBack() { --_usedCount; }

    // Uses left in this hunt for the slot of that id among the owner's slots: kNoLimit for weapons; 0 for an id no
    // slot holds, and never below 0, so that an overspent slot does not read as unlimited.
    static int usesLeftForItem(const std::vector<std::shared_ptr<InventoryItem>>& slots, EquipmentIds itemId);

protected:
    InventoryItem() = default;

private:
    std::weak_ptr<engine::Label> _linkedLabel;
    std::shared_ptr<engine::Sprite> _icon;
    bool _isWeapon = false;
    bool _isBait = false;
    bool _isTrap = false;
    EquipmentIds _itemId = static_cast<EquipmentIds>(-2);
    int _count = 0;
    int _usedCount = 0;
    int _usageLimit = kNoLimit;
    int _usageGroup = kNoGroup;
};
