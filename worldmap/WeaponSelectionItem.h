#pragma once

#include "app/GNBase.h"
#include "content/AccessoryInfo.h"
#include "content/EquipmentIds.h"
#include "engine/nodes/Sprite.h"

#include <memory>

class TextContainer;

// One entry of an equipment roll: an item's icon and name, or the none entry. It knows whether the player may
// choose it and fades and flattens as the roll turns it away from the middle.
class WeaponSelectionItem : public GNBase<engine::Sprite> {
public:
    static constexpr EquipmentIds kNoEquipment = EquipmentIds(-2);
    static constexpr uint8_t kDimmedIconOpacity = 102;

    // Empty when the node cannot be made. Id -2 (and accessory id 0) make the none entry.
    static std::shared_ptr<WeaponSelectionItem> createWithEquipmentId(EquipmentIds id);
    static std::shared_ptr<WeaponSelectionItem> createWithAccessoryId(AccessoryIds id);

    // a: the label's fade (0 opaque .. 1 gone), b: the flattening (0 full height .. 1 at 80 %); both clamped.
    void updateAppearanceWithFadeRatio(float a, float b);
    void updateAppearanceAsUsable();
    void updateAppearanceAsNoAmmo();
    void updateAppearanceAsNotBought();
    void updateAppearanceAsLocked(int level);

    bool isNoneEntry() const { return isEquipmentEntry ? equipmentId == kNoEquipment : accessoryId == AccessoryIdNone; }

    EquipmentIds equipmentId = kNoEquipment;
    AccessoryIds accessoryId = AccessoryIdNone;
    bool isEquipmentEntry = false;
    // An owned equipment entry: the roll runs its restock timer.
    bool boughtEquipment = false;
    // Owned, or the none entry.
    bool usable = false;

    float iconOpacityFactor() const { return _iconOpacityFactor; }
    float labelOpacityFactor() const { return _labelOpacityFactor; }
    engine::Sprite* icon() const { return _icon.get(); }
    TextContainer* nameLabel() const { return _nameLabel.get(); }
    std::string typeName() const override { return "WeaponSelectionItem"; }

protected:
    WeaponSelectionItem() = default;

private:
    bool localInit();
    void initWithEquipmentId(EquipmentIds id);
    void initWithAccessoryId(AccessoryIds id);
    void _setNoneLabel();
    void _setLook(uint8_t iconOpacity, float iconFactor, float labelFactor);

    std::shared_ptr<engine::Sprite> _icon;
    std::shared_ptr<TextContainer> _nameLabel;
    float _iconScale = 0.6f;
    float _iconOpacityFactor = 1, _labelOpacityFactor = 1;
};
