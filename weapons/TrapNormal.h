#pragma once

#include "weapons/Trap.h"

// The jaw trap: a base, a trigger fixture and bait fixtures.
class TrapNormal : public Trap {
public:
    b2Fixture* triggerFixture = nullptr;

    bool isTriggeringFixture(b2Fixture* fixture) const override { return fixture && fixture == triggerFixture; }
    std::string typeName() const override { return "TrapNormal"; }
};
