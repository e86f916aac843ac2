#pragma once

#include "gameplay/NearestBlockerRayCast.h"

// An explosion's spike of fire: only the level's own ground cuts it short.
class RayCastCallbackForExplosions : public NearestBlockerRayCast {
protected:
    bool blocks(BodyKind kind) const override { return kind == BodyKind::Level; }
};
