/*
 * Describes a pickable as a type code plus a few fields, of which each kind uses its own: a coin
 * its value, a machine part its part id. The factories fill in what their kind needs and leave the
 * rest at the defaults.
 */
#pragma once

#include "content/MachineIds.h"

#include <memory>
#include <string>

// What a pickable is; the catching level applies its type code when the player collects it.
class PickableItemsInfo {
public:
    // Type codes.
    static constexpr int kAmmo = 1;
    static constexpr int kWeapon = 2;
    // Codes 1, 2 and 6 have no factory below; start from create() and set the type and fields by
    // hand.
    static constexpr int kGadget = 6;
    static constexpr int kNet = 7;
    static constexpr int kCoin = 9;
    static constexpr int kTranquilizerArrow = 11;
    static constexpr int kTeslaAmmo = 12;
    static constexpr int kMachinePart = 13;
    static constexpr int kFreezerArrow = 14;
    static constexpr int kPlutonium = 15;
    // The codes have gaps, so they do not serve as array indexes.
    static constexpr int kBossTranquilizerArrow = 16;

    static std::shared_ptr<PickableItemsInfo> create();
    static std::shared_ptr<PickableItemsInfo> createWithPickableMachinePart(MachinePartIds part);
    static std::shared_ptr<PickableItemsInfo> createWithPickableNet();
    static std::shared_ptr<PickableItemsInfo> createWithPickableCoin(int value);
    static std::shared_ptr<PickableItemsInfo> createWithPickablePlutonium();
    static std::shared_ptr<PickableItemsInfo> createWithPickableTranquilizerArrow();
    static std::shared_ptr<PickableItemsInfo> createWithPickableBossTranquilizerArrow();
    static std::shared_ptr<PickableItemsInfo> createWithPickableFreezerAmmo();
    static std::shared_ptr<PickableItemsInfo> createWithPickableTeslaAmmo();

    int type = 0;
    int gadgetId = -2; // type 6: 1 the jetpack, 2 the laser sight
    int amount = 0;
    int coinValue = 0;
    int machinePartId = 0; // `MachinePartIds`
    // PickableEquipment draws this sprite and shows a blank one when it is empty.
    std::string spriteName;
    int equipmentId = -2; // `EquipmentIds`, types 1 and 2
};
