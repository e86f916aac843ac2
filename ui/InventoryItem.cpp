/*
 * Builds one inventory slot as a blank sprite with the visible icon as its child, so the state
 * methods restyle the icon and leave the slot's own opacity and scale alone. The item id decides
 * the kind, the limit and the group once, at creation. usesLeftForItem later combines these with
 * the use counts of all slots passed in.
 */
#include "ui/InventoryItem.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"

#include <algorithm>

namespace {

constexpr uint8_t kSelectedOpacity = 102;
constexpr uint8_t kDisabledOpacity = 2;
constexpr float kRestingScale = 0.6f;
constexpr float kPressedScale = 0.3f;

} // namespace

std::shared_ptr<InventoryItem> InventoryItem::createWithItemId(EquipmentIds itemId, int count) {
    auto item = gn_vantic_allocator<InventoryItem>::alloc();
    if (!item->initWithFrameName("empty_hud.png")) return {};
    item->initWithItemId(itemId, count);
    return item;
}

bool InventoryItem::initWithItemId(EquipmentIds itemId, int count) {
    setAnchorPoint(engine::Vec2(0, 0));
    _itemId = itemId;
    _count = count;
    _usedCount = 0;

    const char* iconFrame = nullptr;
    // The range test relies on the weapon ids lying between these two enumerators; their icon
    // child is the blank frame.
    if (itemId >= EquipmentIdHarpoon1 && itemId <= EquipmentIdBossHarpoon) {
        iconFrame = "empty_hud.png";
        _isWeapon = true;
        _usageLimit = kNoLimit;
        _usageGroup = kNoGroup;
    } else if (itemId == EquipmentIdBait) {
        iconFrame = "inventory_bait_normal.png";
        _isBait = true;
        _usageLimit = 3;
        _usageGroup = 1;
    } else if (itemId == EquipmentIdTrap || itemId == EquipmentIdTeslaTrap) {
        iconFrame = itemId == EquipmentIdTrap ? "inventory_trap_normal.png" : "inventory_trap_flying.png";
        _isTrap = true;
        _usageLimit = 2;
        _usageGroup = 2;
    }
    // Other ids have no icon; callers pass only weapons, bait and traps.
    if (!iconFrame) return true;
    _icon = GNUtils::createSprite(iconFrame);
    if (_icon) {
        addChild(_icon);
        _icon->setScale(kRestingScale);
    }
    return true;
}

void InventoryItem::selectItem() {
    if (_icon) _icon->setOpacity(kSelectedOpacity);
}

void InventoryItem::deselectItem() {
    if (_icon) _icon->setOpacity(255);
}

void InventoryItem::disableItem() {
    if (_icon) _icon->setOpacity(kDisabledOpacity);
}

void InventoryItem::itemPressed() {
    if (_icon) _icon->setScale(kPressedScale);
}

void InventoryItem::itemReleased() {
    if (_icon) _icon->setScale(kRestingScale);
}

int InventoryItem::usesLeftForItem(const std::vector<std::shared_ptr<InventoryItem>>& slots, EquipmentIds itemId) {
    auto slot = std::find_if(slots.begin(), slots.end(), [itemId](const std::shared_ptr<InventoryItem>& each) {
        return each && each->_itemId == itemId;
    });
    if (slot == slots.end()) return 0;
    const InventoryItem& item = **slot;
    // Unlimited items leave before the subtraction, because -1 minus the uses would be clamped to
    // 0 and read as used up.
    if (item._usageLimit == kNoLimit) return kNoLimit;
    int used = item._usedCount;
    if (item._usageGroup != kNoGroup) {
        used = 0;
        // Uses are summed over the group: with one trap and one tesla trap used, either id gives 2
        // - 2 = 0.
        for (const auto& each : slots)
            if (each && each->_usageGroup == item._usageGroup) used += each->_usedCount;
    }
    return std::max(0, item._usageLimit - used);
}
