#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

#include <box2d/box2d.h>

#include <memory>
#include <vector>

class Actor;

// A projectile of any gun (harpoons, net, darts, bomb, tesla and freezer shots) with its one body. Only the state
// and operations that contact dispatch uses are here.
class Bullet : public GNBase<engine::Sprite> {
public:
    // `EquipmentIds` of the gun (7 for a tesla trap's shot too).
    int type = 0;
    // Types 0, 1, 2 and 10.
    bool harpoon = false;
    bool net = false;
    // Zombies a net shot may still take (3 for a net shot).
    int netCatchesLeft = 0;
    // Frames since firing, ratio units.
    float flightFrames = 0;
    bool hitDone = false;
    bool hitFirstObject = false;
    bool missed = false;
    bool stuck = false;
    // Radians.
    float stuckAngle = 0;
    // `LevelMaterialTypes` of the last surface touched.
    int lastSurfaceMaterial = 0;
    float damage = 1;
    // Lowered by 1 by every instant catch.
    float remainingPower = 1;
    // The rope's piece count as the flight code last stored it, and its limit.
    int ropePiecesInUse = 0;
    int ropePieceLimit = 5;
    bool ropeDropped = false;
    // The harpoon pulls its rope in: the harpooned actor shortens and drops rope pieces.
    bool reelingIn = false;
    bool fromTeslaTrap = false;
    bool netDelivered = false;
    // Life-time scaling is on until the first object is hit or the projectile bounces.
    bool lifeTimeScaling = true;
    b2Body* body = nullptr;
    std::weak_ptr<Actor> shooter;
    std::vector<std::shared_ptr<engine::Sprite>> electrocuteTargets;

    // The hit is final: the projectile becomes harmless; the flight code removes it.
    virtual void bulletHit();
    // First-hit bookkeeping: life-time scaling is reset once.
    virtual void bulletHitFirstObject();
    virtual void bounceFromSurface() { lifeTimeScaling = false; }
    // A target of the tesla chain; the first one stops the projectile and switches its collisions off.
    virtual void addElectrocuteTarget(const std::shared_ptr<engine::Sprite>& target);

    std::string typeName() const override { return "Bullet"; }
};
