#pragma once

#include "levels/LevelMaterialTypes.h"

#include <memory>

// The user data of a level or obstacle fixture: its material. Owned by the level (a shared-pointer record); the
// fixture keeps its address.
class LevelFixtureData {
public:
    static std::shared_ptr<LevelFixtureData> createWithMaterial(LevelMaterialTypes material);

    LevelMaterialTypes material = LevelMaterialNone;
};
