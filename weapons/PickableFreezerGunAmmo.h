/*
 * Declares the spent freezer dart, which adds no state of its own to GraphicItem.
 */
#pragma once

#include "weapons/GraphicItem.h"

// A spent freezer dart lying where it fell or stuck.
class PickableFreezerGunAmmo : public GraphicItem {
public:
    // The ground body matters just for a stuck dart; without one, the dart keeps its stuck look
    // but is not welded.
    static std::shared_ptr<PickableFreezerGunAmmo> createWithWorld(b2World* world, const std::shared_ptr<PickableItemsInfo>& info,
                                               const engine::Vec2& position, const b2Vec2& velocity, float angle,
                                               bool stuck, b2Body* ground, bool waterEnabled, float waterLine);

    std::string typeName() const override { return "PickableFreezerGunAmmo"; }

protected:
    BodyKind bodyKind() const override { return BodyKind::Pickable; }
};
