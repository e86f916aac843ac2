/*
 * Declares the spent net, a GraphicItem with no fields of its own.
 */
#pragma once

#include "weapons/GraphicItem.h"

// A spent net, folded, that tumbles to the ground.
class PickableNet : public GraphicItem {
public:
    // The pointer is set even when set-up fails. The water arguments go straight to the base
    // set-up.
    static std::shared_ptr<PickableNet> createWithWorld(b2World* world, const std::shared_ptr<PickableItemsInfo>& info,
                                                        const engine::Vec2& position, const b2Vec2& velocity,
                                                        bool waterEnabled, float waterLine);

    std::string typeName() const override { return "PickableNet"; }

protected:
    BodyKind bodyKind() const override { return BodyKind::Pickable; }
};
