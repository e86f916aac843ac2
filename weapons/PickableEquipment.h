#pragma once

#include "weapons/GraphicItem.h"

// Ammunition, a weapon or a gadget lying upright; shown by its record's sprite.
class PickableEquipment : public GraphicItem {
public:
    // Empty when the second phase fails.
    static std::shared_ptr<PickableEquipment> createWithWorld(b2World* world,
                                                              const std::shared_ptr<PickableItemsInfo>& info,
                                                              const engine::Vec2& position, const b2Vec2& velocity);

    std::string typeName() const override { return "PickableEquipment"; }

protected:
    BodyKind bodyKind() const override { return BodyKind::Pickable; }
};
