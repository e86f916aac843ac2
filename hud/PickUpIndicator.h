#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <string>

// Over the player's head for each ammunition or trap pick-up: the item's icon pops up with a rising plus one. Each
// pick-up adds its own pair, which removes itself.
class PickUpIndicator : public GNBase<engine::Sprite> {
public:
    static std::shared_ptr<PickUpIndicator> create();
    // An `EquipmentIds` value.
    void addPickedUpItemWithId(int id);

    std::string typeName() const override { return "PickUpIndicator"; }

protected:
    PickUpIndicator() = default;
};
