#pragma once

#include "actors/HumanoidWithGuns.h"

// The player character.
class Player : public HumanoidWithGuns {
public:
    bool init() override {
        if (!HumanoidWithGuns::init()) return false;
        typeNumber = 1;
        return true;
    }
    std::string typeName() const override { return "Player"; }
};
