#pragma once

#include "gameplay/BodyHandle.h"

#include <box2d/box2d.h>

#include <memory>

class Actor;
class BodyTable;

// The nearest fixture a humanoid can stand on along a ray: ground, level objects, traps, the cage ship, thrown
// weapons, scenery, and the bodies of other living actors (never the owner's own, never the dead). Without an
// owner, everything but the player's bodies. Fixtures that collide with nothing are passed over.
class RayCastCallbackForTouchingGround : public b2RayCastCallback {
public:
    RayCastCallbackForTouchingGround(const BodyTable& bodies, std::weak_ptr<Actor> owner)
        : _bodies(bodies), _owner(std::move(owner)) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override;

    // Whether a body of this kind can stand under a humanoid: every fixture reported is of such a body.
    static bool takes(BodyKind kind) {
        switch (kind) {
        case BodyKind::ActorBodyPart:
        case BodyKind::Level:
        case BodyKind::LevelObject:
        case BodyKind::CageShip:
        case BodyKind::TrapPart:
        case BodyKind::Trap:
        case BodyKind::TrapNormal:
        case BodyKind::TrapFlyingNormal:
        case BodyKind::ThrownZombieWeapon:
        case BodyKind::DetailObject:
        case BodyKind::BreakableSpawnObject:
        case BodyKind::CustomObstacle:
        case BodyKind::SceneryItem:
            return true;
        default:
            return false;
        }
    }

    b2Fixture* fixture = nullptr;
    b2Vec2 point{0, 0};
    b2Vec2 normal{0, 0};
    float fraction = 0;

private:
    bool accepts(b2Fixture* fixture) const;

    const BodyTable& _bodies;
    std::weak_ptr<Actor> _owner;
};
