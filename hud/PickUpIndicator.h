#pragma once

#include "app/GNBase.h"
#include "content/EquipmentIds.h"
#include "engine/nodes/Node.h"

#include <memory>
#include <vector>

// The icon of a picked-up item that floats over the player (least form: the items shown are recorded).
class PickUpIndicator : public GNBase<engine::Node> {
public:
    static std::shared_ptr<PickUpIndicator> create();
    void addPickedUpItemWithId(EquipmentIds id) { _shownItems.push_back(id); }

    std::vector<EquipmentIds> _shownItems;
    std::string typeName() const override { return "PickUpIndicator"; }

protected:
    PickUpIndicator() = default;
};
