#pragma once

#include "gameplay/NearestBlockerRayCast.h"

// A zombie's line of sight: only level ground, breakable objects and obstacles block it.
class RayCastCallbackForZombieVision : public NearestBlockerRayCast {
protected:
    bool blocks(BodyKind kind) const override {
        return kind == BodyKind::Level || kind == BodyKind::BreakableSpawnObject || kind == BodyKind::CustomObstacle;
    }
};
