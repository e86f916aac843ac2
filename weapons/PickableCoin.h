#pragma once

#include "weapons/GraphicItem.h"

// A coin the player collects: it hovers and spins with a glow, and carries the collect-coins challenge icon.
class PickableCoin : public GraphicItem {
public:
    // The limits-fall flag is the city world's.
    static std::shared_ptr<PickableCoin> createWithWorld(b2World* world, const std::shared_ptr<PickableItemsInfo>& info,
                                               const engine::Vec2& position, const b2Vec2& velocity, bool limitsFall);
    bool initWithWorld(b2World* world, const std::shared_ptr<PickableItemsInfo>& info, const engine::Vec2& position,
                       const b2Vec2& velocity, bool limitsFall);
    static std::shared_ptr<PickableCoin> create();

    void update(float dt) override;
    void pickedUp() override;

    engine::Vec2 _dropPosition;
    bool _limitsFall = false;

    std::string typeName() const override { return "PickableCoin"; }

protected:
    BodyKind bodyKind() const override { return BodyKind::Pickable; }
};
