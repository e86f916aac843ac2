#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Sprite.h"

#include <box2d/box2d.h>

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

    std::string typeName() const override { return "LevelHazard"; }
};
