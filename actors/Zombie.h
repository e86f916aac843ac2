#pragma once

#include "actors/Humanoid.h"

// A zombie of a hunt.
class Zombie : public Humanoid {
public:
    std::string typeName() const override { return "Zombie"; }
};
