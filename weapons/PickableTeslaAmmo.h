#pragma once

#include "weapons/GraphicItem.h"

// A spent tesla charge: it rises and hovers with a flash.
class PickableTeslaAmmo : public GraphicItem {
public:
    static std::shared_ptr<PickableTeslaAmmo> create();
    // The ground body is not used.
    static std::shared_ptr<PickableTeslaAmmo> createWithWorld(b2World* world,
                                                              const std::shared_ptr<PickableItemsInfo>& info,
                                                              const engine::Vec2& position, const b2Vec2& velocity,
                                                              float angle, b2Body* ground);

    void startHoveringAnimation();

    std::string typeName() const override { return "PickableTeslaAmmo"; }

protected:
    BodyKind bodyKind() const override { return BodyKind::Pickable; }
};
