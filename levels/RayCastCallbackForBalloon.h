#pragma once

#include "gameplay/NearestBlockerRayCast.h"

// A hanging zombie's balloon looks up for ground: the level, breakable spawn objects and custom obstacles stop it.
class RayCastCallbackForBalloon : public NearestBlockerRayCast {
protected:
    bool blocks(BodyKind kind) const override {
        return kind == BodyKind::Level || kind == BodyKind::BreakableSpawnObject || kind == BodyKind::CustomObstacle;
    }
};
