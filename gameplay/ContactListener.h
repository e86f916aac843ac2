#pragma once

#include "gameplay/BodyHandle.h"

#include <box2d/box2d.h>

#include <memory>
#include <vector>

class Actor;
class BodyTable;
class Bullet;
class Humanoid;
class Level;
class GraphicItem;

// The hunt's contact listener. Its callbacks run inside b2World::Step and never change the world: they set
// request flags, velocities and filters on the objects they find, and the hunt's step acts afterwards. Objects
// are found through the world owner's body table, which keeps each one alive for as long as its body has it as
// user data; dispatch switches on the bodies' kinds and neither casts at run time nor allocates.
class ContactListener : public b2ContactListener {
public:
    explicit ContactListener(const BodyTable& bodies);

    void BeginContact(b2Contact* contact) override;
    // Disables, for this step only, contacts that must not push back (balloons, boards under tesla and freezer).
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    // Ground touches of actors and bounces and settling of loose items.
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    // Takes the actors that contacts of the last step caught at once (plutonium zombies) out of play. The world's
    // owner calls it right after every step: removal may change the world, which callbacks must not.
    void runRemovalsAfterStep();

    // The hunt's level; only its hazard list is read (to hand a hazard to the tesla chain).
    std::shared_ptr<Level> level;

    // One side of a contact: its fixture and its body's handle (empty when the body has no live entry).
    struct Side {
        b2Fixture* fixture = nullptr;
        BodyHandle handle;
    };

private:
    Side side(b2Fixture* fixture) const;

    void projectileContact(b2Contact* contact, const Side& bullet, const Side& other);
    void trapContact(const Side& trap, const Side& other);
    void netSensorContact(const Side& sensor, const Side& other);
    void thrownWeaponContact(const Side& weapon, const Side& other);
    void bubbleContact(const Side& bubble, const Side& other);
    void itemRule(b2Contact* contact, GraphicItem& item, b2Fixture* itemFixture, bool onLevel);

    const BodyTable& _bodies;
    std::vector<std::shared_ptr<Actor>> _instantRemovals;
};
