#pragma once

#include <box2d/box2d.h>

#include <memory>

namespace engine {
class Node;
}
class Bullet;
class Level;
class GraphicItem;
class Humanoid;

// The hunt's contact listener. Its callbacks run inside b2World::Step and never change the world: they set
// request flags, velocities and filters on the objects they find, and the hunt's step acts afterwards. Every
// object found is held for the whole callback.
class ContactListener : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    // Disables, for this step only, contacts that must not push back (balloons, boards under tesla and freezer).
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    // Ground touches of actors and bounces and settling of loose items.
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    // The hunt's level; only its hazard list is read (to hand a hazard to the tesla chain).
    std::shared_ptr<Level> level;

private:
    void projectileContact(b2Contact* contact, const std::shared_ptr<Bullet>& bullet, b2Fixture* bulletFixture,
                           engine::Node* other, b2Fixture* otherFixture);
    void trapContact(engine::Node* trapNode, b2Fixture* trapFixture, engine::Node* other);
    void netSensorContact(engine::Node* sensorNode, b2Fixture* sensorFixture, engine::Node* other);
    void thrownWeaponContact(engine::Node* weaponNode, b2Fixture* weaponFixture, engine::Node* other);
    void bubbleContact(engine::Node* bubbleNode, engine::Node* other);
    void itemRule(b2Contact* contact, GraphicItem* item, b2Fixture* itemFixture, bool onLevel);
};
