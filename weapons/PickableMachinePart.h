#pragma once

#include "weapons/GraphicItem.h"

// A machine part (1 to 3): its icon rocks inside a turning glow and carries the machine-parts challenge icon.
class PickableMachinePart : public GraphicItem {
public:
    // The limits-fall flag is the city world's.
    static std::shared_ptr<PickableMachinePart> createWithWorld(b2World* world, const std::shared_ptr<PickableItemsInfo>& info,
                                               const engine::Vec2& position, const b2Vec2& velocity, bool limitsFall);
    bool initWithWorld(b2World* world, const std::shared_ptr<PickableItemsInfo>& info, const engine::Vec2& position,
                       const b2Vec2& velocity, bool limitsFall);

    void update(float dt) override;
    void pickedUp() override;

    engine::Vec2 _dropPosition;
    bool _limitsFall = false;

    std::string typeName() const override { return "PickableMachinePart"; }

protected:
    BodyKind bodyKind() const override { return BodyKind::Pickable; }
};
