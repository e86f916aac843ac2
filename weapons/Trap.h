#pragma once

#include "app/GNBase.h"
#include "content/EquipmentIds.h"
#include "engine/nodes/Sprite.h"

#include <box2d/box2d.h>

#include <memory>
#include <vector>

class Actor;

// A trap the player sets (jaw trap 13, flying tesla trap 14). Contacts only set its requests; the hunt's step
// acts on them after the physics step.
class Trap : public GNBase<engine::Sprite> {
public:
    // `EquipmentIds`: the trap or the tesla trap.
    int equipmentId = EquipmentIdTrap;
    bool armed = false;
    // Frames of opening; fully open above 6.
    int openCounter = 0;
    bool holdingCatch = false;
    b2Body* body = nullptr;
    bool triggeredRequest = false;
    std::vector<std::weak_ptr<Actor>> caughtActors;

    // Whether the fixture is the one that springs the trap; none in the base class.
    virtual bool isTriggeringFixture(b2Fixture*) const { return false; }
    bool isTrapFullyOpened() const { return openCounter > 6; }
    // Marks the trap triggered; the per-frame step then acts.
    virtual void trapTriggered() { triggeredRequest = true; }
    // An impulse on the trap's body away from a point in pixels.
    virtual void addForceFromPoint(float strength, const engine::Vec2& point);
    virtual void catchZombiesToTrap(const std::vector<std::shared_ptr<Actor>>& actors);

    std::string typeName() const override { return "Trap"; }
};
