#pragma once

#include "actors/Humanoid.h"

// A humanoid that carries guns: the player.
class HumanoidWithGuns : public Humanoid {
public:
    std::string typeName() const override { return "HumanoidWithGuns"; }
};
