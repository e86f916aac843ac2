#pragma once

#include "actors/HumanoidWithGuns.h"

// The player character (team 1).
class Player : public HumanoidWithGuns {
public:
    std::string typeName() const override { return "Player"; }
};
