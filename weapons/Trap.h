#pragma once

#include "app/FrameCount.h"
#include "app/GNBase.h"
#include "content/EquipmentIds.h"
#include "engine/nodes/Sprite.h"
#include "gameplay/BodyHandle.h"

#include <box2d/box2d.h>

#include <memory>
#include <vector>

class Actor;

// The base of a trap the player throws (the jaw trap, the flying tesla mine): its main body, arming and trigger
// state, water behaviour, sounds and caught actors. Contacts only set its requests; the hunt's step acts on them.
class Trap : public GNBase<engine::Sprite> {
public:
    static std::shared_ptr<Trap> create();
    // Every trap leaves the world through here; a trap that failed to initialise has no body.

    bool init() override;
    // Runs the init, makes the body at the throw and sends it off in a small arc; false when the init fails.
    virtual bool initWithWorld(b2World* world, const engine::Vec2& position, bool facingRight, bool hasWater,
                               float waterLine);
    void update(float dt) override;

    virtual bool isTriggeringFixture(b2Fixture*) const { return false; }
    virtual void createTrapBody() {}
    // Clears the catch, destroys the body and stops the updates: the one way a trap's bodies leave the world.
    virtual void removeTrapBody();
    virtual void catchZombiesToTrap(const std::vector<std::shared_ptr<Actor>>& actors);
    virtual void triggerTrap();
    virtual void armTrap();
    virtual void updateSpeed(const b2Vec2& velocity);
    virtual void addForceFromPoint(float, const engine::Vec2&) {}

    // Frames after arming during which the plate stays dead.
    static constexpr float kOpeningFrames = 6;
    bool isTrapFullyOpened() const { return frameCountExceeds(_openingCounter, kOpeningFrames); }
    void trapTriggered() { _triggerPending = true; }
    void startedReelingInToShip();

    float _openingCounter = 0;
    float _timeSinceTrigger = 0;
    float _armingDelay = 120;
    bool _armingStarted = false;
    bool _delayArmingDone = false;
    float _restTime = 0;
    bool _hasWater = false;
    float _waterLine = 0;
    bool _waterStateKnown = false;
    bool _underWater = false;
    b2Fixture* _triggerFixture = nullptr;
    b2Fixture* _bodyFixture = nullptr;
    int _equipmentId = -2; // `EquipmentIds`
    bool _splashPending = false;
    b2Vec2 _crossingVelocity{0, 0};
    float _age = 0;
    bool _baseSounds = true; // the snap's sound; the arming sound always plays
    bool _triggerPending = false;
    bool _armed = false;
    bool _reeledIn = false;
    bool _quickRetrigger = false;
    bool _holding = false;
    // A zombie's melee attack broke the trap: it no longer snaps, and the hunt removes it unless it holds a catch.
    bool _struckByZombie = false;
    std::vector<std::shared_ptr<Actor>> _caughtActors;
    b2Body* _body = nullptr;
    b2World* _world = nullptr;

    std::string typeName() const override { return "Trap"; }

protected:
    // Puts the trap (and its parts) in the world's body table; the factories call it with the trap they made.
    virtual void registerBodies(const std::shared_ptr<Trap>& self);
    virtual BodyKind bodyKind() const { return BodyKind::Trap; }
    // Destroys a body of the trap and takes its handle out of the table.
    void destroyBody(b2Body*& body, BodyHandle& handle);
    // Water damping of the main body when it crosses the line; the jaw trap's only.
    virtual void waterDampingChanged(bool) {}

    BodyHandle _bodyHandle;
};
