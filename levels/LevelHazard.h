#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Sprite.h"

#include <box2d/box2d.h>

#include <memory>

class Bait;

// An animal of a level (bat, snake, pelican, crab, wolf, owl, pigeon, jellyfish, shark, pig boss).
class LevelHazard : public GNBase<engine::Sprite> {
public:
    enum Kinds : int { Bat = 0, Snake, Pelican, Crab, Wolf, Owl, Pigeon, Jellyfish, Shark, PigBoss };

    int kind = Bat;
    bool killed = false;
    bool electrocuted = false;
    // Set with the electrocuted flag when a tesla chain reaches the hazard.
    bool electrocutedMark = false;
    bool scared = false;
    bool zombieOnBack = false;
    b2Body* body = nullptr;

    virtual void playDeathSound() {}
    virtual void hazardScared() { scared = true; }
    virtual bool hasZombieOnBack() const { return zombieOnBack; }
    // A hit animation at a world point in pixels.
    virtual void gotHitByHarpoonAtWorldPosition(const engine::Vec2&) {}

    // --- as the mount a zombie rides (least forms: the hazard keeps what its rider tells it) ---
    virtual void spawningFromGroundWithZombiePosition(const engine::Vec2& position) {
        _spawningFromGround = true;
        _riderPosition = position;
    }
    virtual void notSpawningFromGroundAnymore() { _spawningFromGround = false; }
    virtual engine::Vec2 riderPosition() const { return _riderPosition; }
    virtual void updateDirectionInstantly(bool right) { _facingRight = right; }
    virtual void riderUpdatedMovingDirection(bool right) { _facingRight = right; }
    virtual void zombieCaught() { zombieOnBack = false; }
    virtual void killHazardAfterZombieCaught() { killed = true; }
    virtual void zombiePaniced() { _riderPanicked = true; }
    virtual void updateBaitOnGround(const std::shared_ptr<Bait>& bait) { _baitOnGround = bait; }
    virtual void baitRemoved() { _baitOnGround.reset(); }

    bool _spawningFromGround = false;
    engine::Vec2 _riderPosition; // px
    bool _facingRight = true;
    bool _riderPanicked = false;
    std::shared_ptr<Bait> _baitOnGround;
    // Set by a rider that was removed at once.
    bool _riderRemovedInstantly = false;

    std::string typeName() const override { return "LevelHazard"; }
};
