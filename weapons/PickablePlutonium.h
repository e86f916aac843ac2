/*
 * Declares plutonium as a GraphicItem that also remembers where it was dropped and whether its
 * fall is limited.
 */
#pragma once

#include "weapons/GraphicItem.h"

// Plutonium, the premium currency: it hovers, rocks and shines.
class PickablePlutonium : public GraphicItem {
public:
    // The limits-fall flag is the city world's.
    static std::shared_ptr<PickablePlutonium> createWithWorld(b2World* world, const std::shared_ptr<PickableItemsInfo>& info,
                                               const engine::Vec2& position, const b2Vec2& velocity, bool limitsFall);
    // Returns false when the holder or a sprite is missing; the fall settings are stored even
    // then.
    bool initWithWorld(b2World* world, const std::shared_ptr<PickableItemsInfo>& info, const engine::Vec2& position,
                       const b2Vec2& velocity, bool limitsFall);
    static std::shared_ptr<PickablePlutonium> create();

    void update(float dt) override;
    void pickedUp() override;

    // The height from which update measures the fall, set once by initWithWorld.
    engine::Vec2 _dropPosition;
    bool _limitsFall = false;

    std::string typeName() const override { return "PickablePlutonium"; }

protected:
    BodyKind bodyKind() const override { return BodyKind::Pickable; }
};
