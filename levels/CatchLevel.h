#pragma once

#include "levels/Level.h"

// The hunting level: what the loose items and traps ask of it (least form: explosions).
class CatchLevel : public Level {
public:
    // Plays the grenade blast and queues the explosion for after the physics step; `hitsPlayer` false for the
    // blasts that spare the player.
    virtual void addExplosionAtPosition(const engine::Vec2& position, bool hitsPlayer);

    std::string typeName() const override { return "CatchLevel"; }
};
