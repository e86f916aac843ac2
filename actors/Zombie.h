#pragma once

#include "actors/Humanoid.h"

// A zombie of a hunt.
class Zombie : public Humanoid {
public:
    bool init() override {
        if (!Humanoid::init()) return false;
        typeNumber = 2;
        return true;
    }
    std::string typeName() const override { return "Zombie"; }
};
