#pragma once

#include "app/GNBase.h"
#include "content/EquipmentIds.h"
#include "engine/nodes/Node.h"

#include <memory>

// One entry of a hunt's level inventory: a weapon with its ammunition, or bait or a trap with its uses.
class PlayerInventoryItem : public GNBase<engine::Node> {
public:
    static std::shared_ptr<PlayerInventoryItem> createWithId(EquipmentIds id, int count);
    bool initWithId(EquipmentIds id, int count);

    std::string typeName() const override { return "PlayerInventoryItem"; }

    // -2: no item.
    EquipmentIds id = EquipmentIds(-2);
    int count = 0;
};
