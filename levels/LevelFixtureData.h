#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"
#include "levels/LevelMaterialTypes.h"

#include <cstdint>
#include <memory>

// The Box2D user data of a ground or obstacle fixture: its material. A hidden child of the level (or obstacle)
// keeps it alive as long as the fixture; the fixture holds its address.
class LevelFixtureData : public GNBase<engine::Node> {
public:
    // Material ground.
    static std::shared_ptr<LevelFixtureData> create();
    static std::shared_ptr<LevelFixtureData> createWithMaterialType(LevelMaterialTypes material);
    bool initWithMaterialType(LevelMaterialTypes material);

    LevelMaterialTypes _materialType = LevelMaterialGround;

    std::string typeName() const override { return "LevelFixtureData"; }
};
