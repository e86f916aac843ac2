/*
 * Declares the spent tranquilizer dart, which keeps no state beyond GraphicItem.
 */
#pragma once

#include "weapons/GraphicItem.h"

// A spent tranquilizer dart lying where it fell or stuck.
class PickableTranquilizerArrow : public GraphicItem {
public:
    // Pass the ground body for a stuck dart so that it can be welded; for a free dart it is
    // ignored.
    static std::shared_ptr<PickableTranquilizerArrow> createWithWorld(b2World* world, const std::shared_ptr<PickableItemsInfo>& info,
                                               const engine::Vec2& position, const b2Vec2& velocity, float angle,
                                               bool stuck, b2Body* ground, bool waterEnabled, float waterLine);

    std::string typeName() const override { return "PickableTranquilizerArrow"; }

protected:
    BodyKind bodyKind() const override { return BodyKind::Pickable; }
};
