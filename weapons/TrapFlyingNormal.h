#pragma once

#include "weapons/Trap.h"

// The flying tesla trap.
class TrapFlyingNormal : public Trap {
public:
    b2Fixture* triggerFixture = nullptr;

    bool init() override {
        if (!Trap::init()) return false;
        equipmentId = EquipmentIdTeslaTrap;
        return true;
    }
    bool isTriggeringFixture(b2Fixture* fixture) const override { return fixture && fixture == triggerFixture; }
    std::string typeName() const override { return "TrapFlyingNormal"; }
};
